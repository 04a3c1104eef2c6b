#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <memory>

#include "platform/services.hpp"

class QProgressDialog;
class QWidget;

namespace zelto {

class QImageCanvas;
class HelpWindow;

// What the services need of the main window.
class WindowSurface {
public:
    virtual ~WindowSurface() = default;
    virtual QWidget* Widget() = 0;
    // The backing image of the client area; drawing on it ends with Flush.
    virtual QImage& Backing() = 0;
    virtual void Flush() = 0;
    virtual void SetFieldText(int id, const QString& text) = 0;
};

// The services on the Qt desktop. Texts cross between the calculator and Qt
// as local 8-bit bytes (UTF-8 on today's desktops): the same codec for the
// clipboard, message boxes, captions and the list-file name, which is a file
// name and so wants the local encoding.
class QtServices final : public Services {
public:
    QtServices();
    ~QtServices() override;

    // Until the window exists, boxes have no owner and drawing goes nowhere.
    void AttachWindow(WindowSurface* window);

    void MessageBox(BoxOwner owner, const Text& text, const Text& caption) override;
    void SetControlText(int id, const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void SetClipboardText(const std::string& text) override;
    std::optional<std::string> ClipboardText() override;
    std::unique_ptr<Canvas> CreatePicture(int width, int height) override;
    void SetClipboardPicture(std::unique_ptr<Canvas> picture) override;
    Canvas& BeginWindowDrawing() override;
    void EndWindowDrawing() override;
    void ShowHelpIndex() override;
    void ShowHelpContext(int context) override;
    bool StartPaintProgram() override;
    void Beep() override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& initial, int maxLength) override;

    void BeginWork(const Text& text) override;
    bool WorkGoesOn(double done) override;
    void EndWork() override;

    HelpWindow* Help() const;

private:
    QWidget* Owner(BoxOwner owner) const;
    HelpWindow& EnsureHelp();

    WindowSurface* window_ = nullptr;
    QImage scratch_;  // drawing target before the window exists
    std::unique_ptr<QImageCanvas> drawing_;
    int drawingDepth_ = 0;
    QPointer<HelpWindow> help_;

    // Long work: its progress dialog, made once the work is late.
    int workDepth_ = 0;
    QString workText_;
    QElapsedTimer workTimer_;
    qint64 lastEvents_ = 0;
    bool workCancelled_ = false;
    QPointer<QProgressDialog> progress_;
};

}  // namespace zelto

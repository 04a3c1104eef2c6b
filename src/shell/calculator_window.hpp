#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "commands/keypad.hpp"
#include "shell/history_window.hpp"
#include "shell/qt_services.hpp"
#include "shell/ring_cache.hpp"

class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace zelto {
class SpokenText;
}

namespace zelto {

class Zelto;
struct ProgramValues;

// The one window: the keypad, the three fields and the painted surface. It
// turns keys, clicks and pop-up commands into calls of the calculator and
// keeps its client area as a backing image that every drawing paints into.
class CalculatorWindow final : public QWidget, public WindowSurface {
public:
    CalculatorWindow(ProgramValues& values, QtServices& services);
    ~CalculatorWindow() override;

    Zelto& App() { return *zelto_; }

    // WindowSurface
    QWidget* Widget() override { return this; }
    QImage& Backing() override { return backing_; }
    void Flush() override {
        drawnOnSurface_ = true;
        update();
    }
    void SetFieldText(int id, const QString& text) override;

    // Shows the keypad button of the command pressed for a moment; Enter shows "=".
    void FlashButton(KeyCode code);
    // A left click on the surface at client pixels (also through the fields).
    void ClickAt(QPoint position);
    // Opens the "calculator" pop-up at a global position.
    void OpenMenu(QPoint globalPosition);
    // Takes back the list-file name and the position of the last run, and
    // keeps them from now on. Windows that never call it remember nothing.
    void RestoreRemembered();
    // The window's about box text.
    QString AboutText() const;
    // The fields as Ctrl+C copies them: "(a ; b ; c)" as shown.
    QString FieldsText();
    // The whole window at percent (100, 150, 200 or 300; others are ignored):
    // the layout stays 340 x 250 client pixels of the calculator, each drawn
    // as percent / 100 pixels of the screen, sharp as on a denser screen.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    // Device pixels per client pixel of the calculator: the screen's ratio times the zoom.
    qreal SurfaceRatio() const { return devicePixelRatio() * zoom_ / 100.0; }
    static constexpr int ZoomSteps[] = {100, 150, 200, 300};

    // Opens the history window (pop-up "history…", Ctrl+H).
    void ShowHistory();
    HistoryWindow* History() const { return history_.data(); }
    HistoryKeeping& Keeping() { return *keeping_; }

    // The controls, in the order of the keypad table.
    const std::vector<QPushButton*>& Buttons() const { return buttons_; }
    QLabel* Field(int index) const { return fields_[index]; }
    QMenu* Menu() const { return menu_; }
    const QImage& BackingImage() const { return backing_; }

    static constexpr int FlashMilliseconds = 100;
    // The widest text a field shows: a sign and fifteen characters.
    static constexpr const char* WidestFieldText = "-888888888888888";
    // The fields' bold drawing font, in pixels: the largest size of up to 14 in
    // which WidestFieldText fits a field less a pixel each side. Found once for
    // the bundled font (a test keeps it true) rather than measured at every start.
    static constexpr int FieldFontPixels = 10;
    // The band at the bottom that holds the hint line, in client pixels.
    static constexpr int HintBandTop = 218;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildKeypad();
    void BuildMenu();
    void BuildZoomKeys();
    // Places the controls for the zoom.
    void LayOut();
    // The next zoom step up (+1) or down (-1).
    void StepZoom(int direction);
    bool HandleKeyPress(const QKeyEvent& event);
    void RunAccelerator(KeyCode code);
    void ButtonClicked(KeyCode code);
    void RunSystemCommand(MenuCommand id);
    // After every call into the calculator: a new hint shows at once.
    void AfterCalculator();
    void PaintBackground();
    void PaintHintBand();
    void ReleaseFlash();
    void ShowAboutBox();
    // The painted parts' texts for screen readers, after every change.
    void UpdateSpoken();
    void AnnounceResult(KeyCode code);
    void CopyFields();
    void PasteText();
    void RememberListFileName();

    ProgramValues& values_;
    QtServices& services_;
    std::unique_ptr<Zelto> zelto_;
    // After zelto_, so that its last write still finds the tape.
    std::unique_ptr<HistoryKeeping> keeping_;
    QPointer<HistoryWindow> history_;
    std::vector<QPushButton*> buttons_;
    QLabel* fields_[FieldCount] = {};
    QMenu* menu_ = nullptr;
    QImage backing_;
    QImage hintBand_;  // the rings under the hint line, as first painted
    bool backgroundPainted_ = false;
    int hintShown_ = 0;  // the PaintbrushHint that the hint line shows
    QTimer flashTimer_;
    QPushButton* flashed_ = nullptr;
    bool remembering_ = false;
    SpokenText* operandSpoken_ = nullptr;
    SpokenText* operatorSpoken_ = nullptr;
    SpokenText* activeSpoken_ = nullptr;
    SpokenText* resultSpoken_ = nullptr;
    int zoom_ = 100;                       // percent
    std::map<int, QAction*> zoomActions_;  // the pop-up's zoom items by percent
    bool drawnOnSurface_ = false;          // the marker or the label has been drawn since the background
};

}  // namespace zelto

#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "commands/keypad.hpp"
#include "shell/desktop_clipboard.hpp"
#include "shell/diagram_window.hpp"
#include "shell/history_placement.hpp"
#include "shell/history_window.hpp"
#include "shell/qt_services.hpp"
#include "shell/spoken_parts.hpp"
#include "shell/surface_image.hpp"
#include "shell/window_memory.hpp"
#include "shell/window_zoom.hpp"
#include "shell/working_view.hpp"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace zelto {

class Zelto;
struct ProgramValues;

// The one window: it builds the keypad, the three fields and the pop-up, and
// routes keys, clicks and pop-up commands to the calculator and to the parts
// that do the window's own jobs: the zoom (WindowZoom), the painted surface
// (SurfaceImage), the spoken texts (SpokenParts), Ctrl+C and Ctrl+V
// (DesktopClipboard), the history window (HistoryPlacement), what is kept
// for the next run (WindowMemory) and the about box (AboutBox).
class CalculatorWindow final : public QWidget, public WindowSurface {
public:
    CalculatorWindow(ProgramValues& values, QtServices& services);
    ~CalculatorWindow() override;

    Zelto& App() { return *zelto_; }

    // WindowSurface
    QWidget* Widget() override { return this; }
    QImage& Backing() override { return surface_.Image(); }
    void Flush() override {
        surface_.Drawn();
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
    // The whole window at percent (100, 150, 200 or 300; others are ignored):
    // the layout stays 340 x 250 client pixels of the calculator, each drawn
    // as percent / 100 pixels of the screen, sharp as on a denser screen.
    void SetZoom(int percent) { zoom_.Set(percent); }
    int Zoom() const { return zoom_.Percent(); }
    // Device pixels per client pixel of the calculator: the screen's ratio times the zoom.
    qreal SurfaceRatio() const { return devicePixelRatio() * Zoom() / 100.0; }

    // Opens the history window (pop-up "history…", Ctrl+H).
    void ShowHistory() { history_->Show({diagram_.get(), working_.get()}); }
    HistoryWindow* History() const { return history_ ? history_->Window() : nullptr; }
    HistoryKeeping& Keeping() { return *keeping_; }
    // The diagram window (pop-up "diagram…", Ctrl+D), made at its first use.
    void ShowDiagram() { Diagram().Open({History(), working_.get()}); }
    DiagramWindow& Diagram();
    DiagramWindow* DiagramIfMade() const { return diagram_.get(); }
    // The working window (pop-up "working…"), made at its first use.
    WorkingView& Working();
    WorkingView* WorkingIfMade() const { return working_.get(); }

    // The controls, in the order of the keypad table.
    const std::vector<QPushButton*>& Buttons() const { return buttons_; }
    QLabel* Field(int index) const { return fields_[index]; }
    QMenu* Menu();
    const QImage& BackingImage() const { return surface_.Image(); }
    const SpokenParts& Spoken() const { return *spoken_; }

    static constexpr int FlashMilliseconds = 100;
    // The widest text a field shows: a sign and fifteen characters.
    static constexpr const char* WidestFieldText = "-888888888888888";
    // The fields' bold drawing font, in pixels: the largest size of up to 14 in
    // which WidestFieldText fits a field less a pixel each side. Found once for
    // the bundled font (a test keeps it true) rather than measured at every start.
    static constexpr int FieldFontPixels = 10;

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
    void BuildCommandKeys();
    QAction* CommandAction(const MenuEntry& entry);
    // Places the controls for the zoom.
    void LayOut();
    void ZoomChanged(int percent);
    bool HandleKeyPress(const QKeyEvent& event);
    // A key in the diagram or the history window, before that window sees
    // it: Ctrl+W closes it, Ctrl+Q quits, F1 opens the help, and with typing
    // (the diagram) every other key of the calculator reaches the calculator,
    // the pop-up's keys among them.
    bool HandleCompanionKey(const QKeyEvent& event, QWidget& companion, bool typing);
    void RunAccelerator(KeyCode code);
    void ButtonClicked(KeyCode code);
    void RunSystemCommand(MenuCommand id);
    // After every call into the calculator: a new hint shows at once.
    void AfterCalculator();
    void ReleaseFlash();
    void UpdateSpoken();
    void PasteText();

    ProgramValues& values_;
    QtServices& services_;
    WindowZoom zoom_;
    WindowMemory memory_;
    SurfaceImage surface_;
    std::unique_ptr<Zelto> zelto_;
    // After zelto_, so that its last write still finds the tape.
    std::unique_ptr<HistoryKeeping> keeping_;
    std::unique_ptr<HistoryPlacement> history_;
    std::unique_ptr<DesktopClipboard> clipboard_;
    std::unique_ptr<SpokenParts> spoken_;
    std::unique_ptr<DiagramWindow> diagram_;
    std::unique_ptr<WorkingView> working_;
    // The computations that have been announced.
    unsigned long long announced_ = 0;
    std::vector<QPushButton*> buttons_;
    QLabel* fields_[FieldCount] = {};
    QMenu* menu_ = nullptr;
    std::map<MenuCommand, QAction*> commandActions_;  // the pop-up's items with keys of their own
    QTimer flashTimer_;
    QPushButton* flashed_ = nullptr;
};

}  // namespace zelto

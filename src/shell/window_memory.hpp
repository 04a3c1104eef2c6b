#pragma once

class QWidget;

namespace zelto {

class HistoryKeeping;
class WindowZoom;
struct ProgramValues;

// What the calculator window takes back from the last run and keeps for the
// next: the list-file name, the position, the zoom and whether the history is
// kept. Nothing is kept until Restore is called, so windows that never call
// it (the tests') remember nothing. It does not read or write the file itself
// (remembered.hpp does) nor keep the history (HistoryKeeping does).
class WindowMemory {
public:
    explicit WindowMemory(ProgramValues& values) : values_(values) {}

    // Takes back the zoom, the list-file name and the position, starts the
    // history's keeping, and keeps them from now on.
    void Restore(QWidget& window, WindowZoom& zoom, HistoryKeeping& keeping);
    // Told after the list-file name may have changed, the zoom changed, and
    // when the window closes.
    void ListFileNameChanged();
    void ZoomChanged(int percent);
    void Closing(const QWidget& window);

private:
    ProgramValues& values_;
    bool remembering_ = false;
};

}  // namespace zelto

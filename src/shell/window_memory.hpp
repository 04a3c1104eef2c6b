#pragma once

#include <QPoint>
#include <QString>
#include <QVariant>

class QWidget;

namespace zelto {

class HistoryKeeping;
class Services;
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
    // history's keeping, and keeps them from now on. A file that cannot be
    // read is left as it is, and this run remembers nothing; a damaged one is
    // set aside. Either says so in a box, as does the first failed write.
    void Restore(QWidget& window, WindowZoom& zoom, HistoryKeeping& keeping, Services& services);
    // Told after the list-file name may have changed, the zoom changed, and
    // when the window closes.
    void ListFileNameChanged();
    void ZoomChanged(int percent);
    void Closing(const QWidget& window);

private:
    void Keep(const char* key, const QVariant& value);

    ProgramValues& values_;
    Services* services_ = nullptr;
    bool remembering_ = false;
    bool failureShown_ = false;  // one message a run for a failed write
    QPoint restoredPosition_;    // where the window began: an unmoved window writes no position
};

}  // namespace zelto

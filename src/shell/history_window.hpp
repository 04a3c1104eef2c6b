#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/result.hpp"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace zelto {

class Zelto;
class Services;
class Text;
struct HistoryEntry;

// The history kept across starts, for the window: read once at the start,
// written a moment after each change (a burst of keys makes one write) and
// when the window closes, never when nothing changed. A write adds this
// window's new entries to what the file holds then, so windows open at once
// keep each other's; a Clear writes this window's (empty) tape over it. It
// keeps nothing until Start is called, so a window of the tests never touches
// the file.
class HistoryKeeping {
    Q_DECLARE_TR_FUNCTIONS(HistoryKeeping)

public:
    HistoryKeeping(Zelto& zelto, Services& services);
    ~HistoryKeeping();

    // Reads the kept file when keeping is on; a damaged or foreign file is
    // set aside with a message. path: the file, or nothing for no place.
    void Start(std::optional<std::string> path, bool keep);
    bool Keeping() const { return keep_; }
    // Turning it off removes the kept file: nothing of this run stays.
    void SetKeeping(bool keep);
    // Told when the user turns keeping on or off.
    void OnKeepingChanged(std::function<void(bool)> changed) { keepingChanged_ = std::move(changed); }
    // The tape has changed.
    void Changed();
    // Writes a change that is still waiting.
    void Flush();
    // The window closes: writes what is still waiting, also what a failed
    // write left, and says so when that fails again.
    void Closing();

    static constexpr int SaveDelayMilliseconds = 500;

private:
    void Save();
    // Writes the tape's news into the kept file; a failure says why.
    Result Write();
    bool HasNews() const;

    Zelto& zelto_;
    Services& services_;
    std::optional<std::string> path_;
    bool started_ = false;
    bool keep_ = false;
    bool blocked_ = false;       // the file could not be read: it is not overwritten
    bool failureShown_ = false;  // one message per run for a failed write
    bool replace_ = false;       // the next write replaces the file with the tape
    std::uint64_t appendedWritten_ = 0;
    std::uint64_t clearsWritten_ = 0;
    QTimer saveTimer_;
    std::function<void(bool)> keepingChanged_;
};

// The history window: the entries, newest last. Ctrl+C (or Copy) copies the
// selected entry's text, Enter or a double click (or Put back) puts its
// result into the fields, Clear empties the history.
class HistoryWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HistoryWindow)

public:
    HistoryWindow(Zelto& zelto, Services& services, HistoryKeeping& keeping, QWidget* parent);

    // Lists the tape anew (after every change of it).
    void Refresh();
    // Called after an entry has been put back into the fields.
    void OnPutBack(std::function<void()> done) { putBackDone_ = std::move(done); }
    // Shows the working of the entry at an index ("Working").
    void OnShowWorking(std::function<void(std::size_t)> show) { showWorking_ = std::move(show); }

    QListWidget* List() const { return list_; }
    QCheckBox* KeepBox() const { return keep_; }
    void CopySelected();
    void PutBackSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Zelto& zelto_;
    Services& services_;
    QListWidget* list_ = nullptr;
    QCheckBox* keep_ = nullptr;
    std::function<void()> putBackDone_;
    std::function<void(std::size_t)> showWorking_;
};

}  // namespace zelto

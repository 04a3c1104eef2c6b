/*
 * Saves the calculator's tape of computations to a file and shows it in a window that can copy
 * entries or put them back. Start sets the baseline counters and loads the file. After that
 * Changed starts a timer, whose timeout runs Save and then Write. Flush and Closing cut that wait
 * short. The appended and clear counters noted at the last successful write decide whether there
 * is anything to write, and whether it is merged in or replaces the file. The window keeps no
 * entries of its own: a list row is an index into the tape, so Refresh must follow each change.
 */
#include "shell/history_window.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/zelto.hpp"
#include "history/kept_history.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// The size is passed along, so the conversion does not depend on a terminating zero.
QString FromBytes(const std::string& bytes) {
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

constexpr const char* InputErrorCaption = ZELTO_TEXT("zelto", "zelto: file input error");
constexpr const char* OutputErrorCaption = ZELTO_TEXT("zelto", "zelto: file output error");

}  // namespace

HistoryKeeping::HistoryKeeping(Zelto& zelto, Services& services) : zelto_(zelto), services_(services) {
    // Starting a running timer begins its wait again: changes at 0 ms and 300 ms lead to one save
    // at 800 ms.
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(SaveDelayMilliseconds);
    // The timer is a member, so this connection ends with the object and the captured pointer
    // cannot outlive it.
    QObject::connect(&saveTimer_, &QTimer::timeout, [this] { Save(); });
}

// A waiting save still reads the tape here, so the Zelto and Services objects must outlive this
// one.
HistoryKeeping::~HistoryKeeping() { Flush(); }

void HistoryKeeping::Start(std::optional<std::string> path, bool keep) {
    path_ = std::move(path);
    started_ = true;
    keep_ = keep;
    // What the tape holds before Start counts as written; only later changes of the counters are
    // news.
    appendedWritten_ = zelto_.History().Appended();
    clearsWritten_ = zelto_.History().Clears();
    // started_ is already set, so keeping can still be turned on later in a run that began without
    // it.
    if (!keep_ || !path_) return;
    const KeptHistoryLoad load = LoadKeptHistory(*path_);
    switch (load.status) {
        case KeptHistoryLoad::Read: zelto_.RestoreHistory(load.entries); break;
        // blocked_ stays false here, so later saves go to the usual path.
        case KeptHistoryLoad::SetAside:
            services_.MessageBox(
                BoxOwner::MainWindow,
                Text(ZELTO_TEXT("zelto",
                                "The kept history\n%1\nis damaged or not a history of Zelto. It has been "
                                "set aside as\n%2\nand a new history begins."),
                     {*path_, load.setAsideAs}),
                InputErrorCaption);
            break;
        case KeptHistoryLoad::Failed:
            // What cannot be read is not overwritten either.
            blocked_ = true;
            services_.MessageBox(
                BoxOwner::MainWindow,
                Text(ZELTO_TEXT("zelto",
                                "The kept history cannot be read:\n%1\nIt is left as it is; this run "
                                "keeps no history."),
                     {load.error}),
                InputErrorCaption);
            break;
    }
}

void HistoryKeeping::SetKeeping(bool keep) {
    // Setting the same value again neither calls back nor touches the file.
    if (keep == keep_) return;
    keep_ = keep;
    // The callback comes before the checks below, so it is told of the choice even before Start,
    // without a path or when blocked.
    if (keepingChanged_) keepingChanged_(keep);
    if (!started_ || !path_ || blocked_) return;
    if (keep_) {
        // The file was removed when keeping went off: it starts again as the tape.
        replace_ = true;
        // replace_ alone makes HasNews true, so this writes at once, without the timer, even if no
        // entry was added.
        Save();
        return;
    }
    saveTimer_.stop();
    // If the removal fails, keeping stays off all the same and the user is told why.
    if (const Result removed = RemoveKeptHistory(*path_); !removed)
        services_.MessageBox(
            BoxOwner::FocusWindow,
            Text(ZELTO_TEXT("zelto", "The kept history could not be removed:\n%1"), {removed.Reason()}),
            OutputErrorCaption);
}

// Compares counters, not entries: after a Clear the tape may be empty, yet the changed clear count
// still calls for a write.
bool HistoryKeeping::HasNews() const {
    const HistoryTape& tape = zelto_.History();
    return replace_ || tape.Clears() != clearsWritten_ || tape.Appended() != appendedWritten_;
}

void HistoryKeeping::Changed() {
    if (started_ && keep_ && path_ && !blocked_ && HasNews()) saveTimer_.start();
}

void HistoryKeeping::Flush() {
    // The timer is idle after a failed save, so Flush does not retry that one; the next Changed or
    // Closing does.
    if (saveTimer_.isActive()) {
        saveTimer_.stop();
        Save();
    }
}

void HistoryKeeping::Closing() {
    saveTimer_.stop();
    // Calls Write itself rather than Save, because Save stays silent once a failure has been shown
    // in this run.
    if (!started_ || !keep_ || !path_ || blocked_ || !HasNews()) return;
    // A write that failed (another window held the lock, the disk was full)
    // left entries waiting: one more try, bounded by the lock's wait.
    const Result written = Write();
    if (written) return;
    services_.MessageBox(BoxOwner::MainWindow,
                         Text(ZELTO_TEXT("zelto", "The newest entries of the history could not be kept:\n%1"),
                              {written.Reason()}),
                         OutputErrorCaption);
}

void HistoryKeeping::Save() {
    // The state is checked again because keeping may have changed since the timer was started.
    if (!started_ || !keep_ || !path_ || blocked_ || !HasNews()) return;
    const Result written = Write();
    if (written || failureShown_) return;
    // Once a run: a full disk would otherwise bring a box after every key.
    failureShown_ = true;
    services_.MessageBox(BoxOwner::MainWindow,
                         Text(ZELTO_TEXT("zelto",
                                         "The history could not be kept:\n%1\nIt is written again with "
                                         "the next computation."),
                              {written.Reason()}),
                         OutputErrorCaption);
}

// The callers check that path_ is set before they come here. The counters move on only after a
// successful write.
Result HistoryKeeping::Write() {
    const HistoryTape& tape = zelto_.History();
    const auto& entries = tape.Entries();
    Result written;
    // After a Clear, merging would leave the cleared entries in the file, so the whole tape
    // replaces it.
    if (replace_ || tape.Clears() != clearsWritten_) {
        written = SaveKeptHistory(*path_, {entries.begin(), entries.end()});
    } else {
        // Only the entries added since the last write; older ones are in the file already.
        const std::size_t news = static_cast<std::size_t>(
            std::min<std::uint64_t>(tape.Appended() - appendedWritten_, entries.size()));
        // With 10 entries written and 13 appended, the last 3 go out. The minimum above keeps the
        // start within the tape: 250 new ones against 100 held gives 100, not an iterator before
        // the beginning.
        written =
            MergeKeptHistory(*path_, {entries.end() - static_cast<std::ptrdiff_t>(news), entries.end()});
    }
    // The early return leaves replace_ and both counters alone, so the next attempt covers the
    // same news and any added since.
    if (!written) return written;
    replace_ = false;
    appendedWritten_ = tape.Appended();
    clearsWritten_ = tape.Clears();
    return written;
}

HistoryWindow::HistoryWindow(Zelto& zelto, Services& services, HistoryKeeping& keeping, QWidget* parent)
    : QWidget(parent, Qt::Window), zelto_(zelto), services_(services) {
    setWindowTitle(tr("Zelto: history"));
    resize(420, 300);

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setAccessibleName(tr("computations, newest last"));
    // The filter sees the list's keys before the list does, which eventFilter needs to take over
    // Enter and Escape.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { PutBackSelected(); });

    auto* copy = new QPushButton(tr("&Copy"), this);
    auto* putBack = new QPushButton(tr("&Put back"), this);
    auto* clear = new QPushButton(tr("C&lear"), this);
    auto* working = new QPushButton(tr("&Working"), this);
    connect(working, &QPushButton::clicked, this, [this] {
        // The row is -1 when the list has no current item.
        const int row = list_->currentRow();
        if (row >= 0 && showWorking_) showWorking_(static_cast<std::size_t>(row));
    });
    keep_ = new QCheckBox(tr("&Keep the history for the next start"), this);
    // Set before toggled is connected below, so showing the present state does not count as a
    // choice of the user.
    keep_->setChecked(keeping.Keeping());
    connect(copy, &QPushButton::clicked, this, &HistoryWindow::CopySelected);
    connect(putBack, &QPushButton::clicked, this, &HistoryWindow::PutBackSelected);
    connect(clear, &QPushButton::clicked, this, [this] { zelto_.ClearHistory(); });
    // The keeping object is captured by reference and must live as long as this window can be
    // toggled.
    connect(keep_, &QCheckBox::toggled, this, [&keeping](bool on) { keeping.SetKeeping(on); });
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(copyKey, &QShortcut::activated, this, &HistoryWindow::CopySelected);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(putBack);
    buttons->addWidget(clear);
    buttons->addWidget(working);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    layout->addWidget(keep_);
    Refresh();
}

// Adds the entries in tape order, so that row i is entry i; the copy, put back and working actions
// rely on this.
void HistoryWindow::Refresh() {
    list_->clear();
    for (const HistoryEntry& e : zelto_.History().Entries()) list_->addItem(FromBytes(e.text));
    if (list_->count() > 0) {
        // The newest, at the bottom, is selected and in view.
        list_->setCurrentRow(list_->count() - 1);
        list_->scrollToBottom();
    }
}

void HistoryWindow::CopySelected() {
    const int row = list_->currentRow();
    const auto& entries = zelto_.History().Entries();
    // The tape may have become shorter since the last Refresh, so the row is checked against the
    // tape and not the list.
    if (row < 0 || static_cast<std::size_t>(row) >= entries.size()) return;
    services_.SetClipboardText(entries[static_cast<std::size_t>(row)].text);
}

void HistoryWindow::PutBackSelected() {
    const int row = list_->currentRow();
    const auto& entries = zelto_.History().Entries();
    if (row < 0 || static_cast<std::size_t>(row) >= entries.size()) return;
    // The fields are filled first, so the callback already finds the result in them.
    zelto_.PutBack(entries[static_cast<std::size_t>(row)]);
    if (putBackDone_) putBackDone_();
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PutBackSelected();
            // Returning true ends the key here, so the list does not act on it as well.
            return true;
        }
        // The list keeps Escape for itself; here it closes the window as elsewhere in it.
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zelto

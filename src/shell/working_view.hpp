#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "engine/computation.hpp"
#include "working/working.hpp"

class QLabel;
class QPlainTextEdit;

namespace zelto {

class Zelto;

// The working of a computation in a window of its own: the lines as plain
// text that a screen reader reads and a mouse selects, copied as plain text
// or as LaTeX. While it is shown it follows the calculator (Follow after
// every key, button and pop-up command) and shows the latest computation
// tried, with or without a result; a history entry's working replaces it
// until the next computation. While it is hidden it does nothing: the
// working is made only when shown.
class WorkingView final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(WorkingView)

public:
    WorkingView(Zelto& zelto, QWidget* calculator);

    // Shows the window, raised, with the latest computation's working;
    // placed beside the calculator where it covers none of avoid.
    void Open(const std::vector<const QWidget*>& avoid = {});
    // Looks at the calculator again, when shown; a new computation is shown.
    void Follow();
    // Shows the working of the history entry at index (on the tape).
    void ShowEntry(std::size_t index, const std::vector<const QWidget*>& avoid = {});

    // The lines shown, and the same as LaTeX (what the copies put on the clipboard).
    QString PlainLines() const;
    QString Latex() const;
    void CopyPlain();
    void CopyLatex();
    // What a screen reader reads, and the line above it.
    const QPlainTextEdit* TextView() const { return text_; }
    QString Heading() const;

private:
    void Show(const Computation* done, Outcome outcome);
    void Place(const std::vector<const QWidget*>& avoid);
    void ShowLatest();

    Zelto& zelto_;
    QLabel* heading_;
    QPlainTextEdit* text_;
    unsigned long long shownTried_ = 0;
    bool placed_ = false;
    Working working_;
    std::vector<std::string> words_;  // each line's words, translated (UTF-8)
};

}  // namespace zelto

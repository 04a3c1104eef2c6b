/*
 * Shows how a computation was worked out, in a window that belongs to the calculator. Opening,
 * following and showing a history entry all end in Show, which rebuilds the heading, the lines and
 * the stored words together. The copies read that stored state, so they match what is on display
 * even after the calculator has moved on. shownTried_ holds the Tried() value last taken in, and
 * Follow redraws only when the two differ.
 */
#include "shell/working_view.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "commands/zelto.hpp"
#include "history/history_entry.hpp"
#include "shell/history_placement.hpp"
#include "shell/window_text.hpp"

namespace zelto {

WorkingView::WorkingView(Zelto& zelto, QWidget* calculator) : QWidget(calculator, Qt::Window), zelto_(zelto) {
    setWindowTitle(tr("Zelto: working"));
    resize(460, 260);
    heading_ = new QLabel(this);
    heading_->setTextFormat(Qt::PlainText);
    heading_->setWordWrap(true);
    text_ = new QPlainTextEdit(this);
    // Comes before the flags below, because setReadOnly sets interaction flags of its own and
    // would drop the selection by keyboard.
    text_->setReadOnly(true);
    // Read with the keyboard too: a screen reader walks it line by line.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setAccessibleName(tr("working of the computation"));
    heading_->setBuddy(text_);
    auto* copy = new QPushButton(tr("Copy as &text"), this);
    auto* latex = new QPushButton(tr("Copy as &LaTeX"), this);
    connect(copy, &QPushButton::clicked, this, &WorkingView::CopyPlain);
    connect(latex, &QPushButton::clicked, this, &WorkingView::CopyLatex);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing only hides the window, as nothing here asks for deletion on close, so a later Open
    // reuses it with placed_ still set.
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(latex);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    Show(nullptr, Outcome::Result);
}

// Its content is set first, so that it is placed at the size it shows at.
void WorkingView::Place(const std::vector<const QWidget*>& avoid) {
    // A window already on screen stays where the user has it.
    if (isVisible() || !parentWidget()) return;
    adjustSize();
    PlaceBeside(*parentWidget(), *this, avoid, !placed_);
    placed_ = true;
}

void WorkingView::Open(const std::vector<const QWidget*>& avoid) {
    ShowLatest();
    Place(avoid);
    show();
    raise();
    activateWindow();
}

void WorkingView::Follow() {
    if (isVisible() && zelto_.Tried() != shownTried_) ShowLatest();
}

void WorkingView::ShowLatest() {
    shownTried_ = zelto_.Tried();
    Show(zelto_.LastTried(), zelto_.LastTriedFailed() ? Outcome::NoResult : Outcome::Result);
}

void WorkingView::ShowEntry(std::size_t index, const std::vector<const QWidget*>& avoid) {
    Show(zelto_.ComputationOfEntry(index), Outcome::Result);
    // While hidden, Follow takes nothing in, so the value is brought up to date here, before
    // show() makes the window visible. Closed at 5 and opened on an entry at 8, it stores 8, and
    // Follow leaves the entry alone until Tried() gives another value, such as 9.
    if (!isVisible()) shownTried_ = zelto_.Tried();
    Place(avoid);
    show();
    raise();
    activateWindow();
}

void WorkingView::Show(const Computation* done, Outcome outcome) {
    working_ = done ? WorkOut(*done, outcome) : Working{};
    // Refilled in step with working_.lines, one string for each line, as LatexText takes both.
    words_.clear();
    QString lines;
    for (const WorkingLine& line : working_.lines) {
        const std::string words = WindowTextUtf8(line.words);
        words_.push_back(words);
        lines += QString::fromStdString(words) + QLatin1Char('\n');
    }
    // The null case is tested first, since the last branch reads *done.
    if (!done)
        heading_->setText(tr("No computation yet: the working of the next one is shown here."));
    else if (outcome == Outcome::NoResult)
        heading_->setText(tr("The last computation gave no result:"));
    else
        heading_->setText(QString::fromStdString(MakeHistoryEntry(*done).text));
    text_->setPlainText(lines);
}

QString WorkingView::Heading() const { return heading_->text(); }

QString WorkingView::PlainLines() const { return QString::fromStdString(PlainText(words_)); }

QString WorkingView::Latex() const { return QString::fromStdString(LatexText(working_, words_)); }

void WorkingView::CopyPlain() { QGuiApplication::clipboard()->setText(PlainLines()); }

void WorkingView::CopyLatex() { QGuiApplication::clipboard()->setText(Latex()); }

}  // namespace zelto

// The working window opened from the calculator window and from the history.

#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "commands/zelto.hpp"
#include "shell/history_window.hpp"
#include "shell/working_view.hpp"

#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

// Both tests reach the working view through the calculator window: one by its menu, the other by a
// button of the history.
class WorkingViewTest : public WindowTest {
protected:
    void SetUp() override {
        // Switched off twice: in the fixture's values before the base SetUp, and in those of the
        // window's App() once that window exists.
        values.AngleHintEnabled = 0;
        WindowTest::SetUp();
        window->App().Values().AngleHintEnabled = 0;
    }
    // The check is an EXPECT because gtest's ASSERT macros return void and cannot stand in a
    // function that returns a reference.
    WorkingView& Open() {
        ActionOf(window->Menu(), MenuCommand::Working)->trigger();
        EXPECT_TRUE(window->WorkingIfMade() && window->WorkingIfMade()->isVisible());
        // Activation and focus go back to the calculator, so that a test can type on while the
        // view stays open.
        window->activateWindow();
        window->Buttons().front()->setFocus();
        return *window->WorkingIfMade();
    }
};

TEST_F(WorkingViewTest, FollowsEveryComputationAndCopiesTextAndLatex) {
    Type("1;2;3+4;5;6=");
    EXPECT_EQ(window->WorkingIfMade(), nullptr);  // nothing made while it was never opened
    WorkingView& working = Open();
    EXPECT_EQ(working.Heading(), "(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)");
    EXPECT_TRUE(working.PlainLines().contains("= (1 + 4 ; 2 + 5 ; 3 + 6)"));
    // The view is not opened again: the same reference must show the new angle. For (1 ; 0 ; 0)
    // and (1 ; 1 ; 0) the cosine is 1/√2 = √2/2, hence the pi/4 below.
    Type("c1;0;0,1;1;0=");
    const QString lines = working.PlainLines();
    // The literal is split because a hex escape takes every hex digit after it: "\x9A2" would be
    // read as one escape.
    EXPECT_TRUE(
        lines.contains(QString::fromUtf8("= \xE2\x88\x9A"
                                         "2/2")))
        << lines.toStdString();
    // What the screen reader reads is the text itself.
    EXPECT_EQ(working.TextView()->toPlainText(), lines);
    EXPECT_TRUE(working.TextView()->isReadOnly());
    EXPECT_FALSE(working.TextView()->accessibleName().isEmpty());
    working.CopyPlain();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lines);
    working.CopyLatex();
    const QString latex = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(latex.startsWith("\\begin{align*}")) << latex.toStdString();
    EXPECT_TRUE(latex.contains("\\frac{\\pi}{4}")) << latex.toStdString();
    // A computation without a result says why.
    Type("c1;2;3/;0=");
    EXPECT_EQ(working.Heading(), "The last computation gave no result:");
    EXPECT_TRUE(working.PlainLines().endsWith("no result: division by zero\n"))
        << working.PlainLines().toStdString();
}

TEST_F(WorkingViewTest, TheHistoryShowsTheWorkingOfAnEntry) {
    Type("1;2+3;4=c3;4x");
    window->ShowHistory();
    HistoryWindow* history = window->History();
    ASSERT_NE(history, nullptr);
    // Row 0 is the sum, although c3;4x was typed after it; the heading below proves which entry
    // was taken.
    history->List()->setCurrentRow(0);
    QPushButton* button = nullptr;
    // text() keeps the ampersand that marks the shortcut letter, so the comparison needs it.
    for (QPushButton* b : history->findChildren<QPushButton*>())
        if (b->text() == "&Working") button = b;
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_NE(window->WorkingIfMade(), nullptr);
    WorkingView& working = *window->WorkingIfMade();
    EXPECT_TRUE(working.isVisible());
    // Beside the calculator, not over it.
    EXPECT_FALSE(working.frameGeometry().intersects(window->frameGeometry()));
    // Components not typed count as 0: 1;2 becomes (1 ; 2 ; 0).
    EXPECT_EQ(working.Heading(), "(1 ; 2 ; 0) + (3 ; 4 ; 0) = (4 ; 6 ; 0)");
    EXPECT_TRUE(working.PlainLines().contains("= (1 + 3 ; 2 + 4 ; 0 + 0)"))
        << working.PlainLines().toStdString();
}

}  // namespace
}  // namespace zelto

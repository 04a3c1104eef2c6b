// Ctrl+C, Ctrl+V and the pop-up's copy commands of the window.

#include <QClipboard>

#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

TEST_F(WindowTest, PopupCopyCommandsReachTheClipboard) {
    Type("1;2;3");
    ActionOf(window->Menu(), MenuCommand::CopyVectorText)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "(1.00 ; 2.00 ; 3.00)");
    EXPECT_TRUE(boxes->texts.isEmpty());
    ActionOf(window->Menu(), MenuCommand::CopyVectorPicture)->trigger();
    const QImage picture = QApplication::clipboard()->image();
    EXPECT_EQ(picture.size(), QSize(75, 70));
    // The pasted task is evaluated by the next "=".
    QApplication::clipboard()->setText("(1;2;3)+(4;5;6)");
    ActionOf(window->Menu(), MenuCommand::Paste)->trigger();
    Type("=");
    EXPECT_EQ(FieldText(0), "5");
    EXPECT_EQ(FieldText(2), "9");
}

// A picture of the vector or the task marks the operand column as shown: the
// window shows it at once, as the next repaint of its background would.
TEST_F(WindowTest, APictureCommandShowsTheOperandColumnAtOnce) {
    const QRect operandArea(10, 2, 80, 68);
    for (MenuCommand command : {MenuCommand::CopyVectorPicture, MenuCommand::CopyTaskPicture}) {
        SCOPED_TRACE(static_cast<int>(command));
        window.reset();
        window = std::make_unique<CalculatorWindow>(values, *services);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->Buttons().front()->setFocus();
        Type("1;2;3");
        ASSERT_FALSE(HasInk(operandArea));
        ActionOf(window->Menu(), command)->trigger();
        EXPECT_TRUE(HasInk(operandArea));
        const QImage shown = window->BackingImage().copy(operandArea);
        // The whole surface painted anew gives the same column.
        window->SetZoom(150);
        window->SetZoom(100);
        EXPECT_EQ(window->BackingImage().copy(operandArea), shown);
    }
}

TEST_F(WindowTest, DesktopKeysCopyPasteClearAndClose) {
    QClipboard* clipboard = QApplication::clipboard();
    Type("1.5;2_");
    ASSERT_TRUE(WaitFor([&] { return DownButtons().empty(); }));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "(1.5 ; -2 ; 0)");
    EXPECT_TRUE(DownButtons().empty()) << "Ctrl+C is no accelerator";
    Type("C1/;3=");
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "(0 ; 0.3333333 ; 0)") << "all seven decimals, as shown";
    Press(Qt::Key_Escape);
    EXPECT_EQ(DownButtons(), std::vector<QPushButton*>{ButtonOf("C")});
    EXPECT_EQ(FieldText(0), "0");
    Type("<");  // two components
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "(0 ; 0)");
    Type("<");

    struct Case {
        const char* name;
        const char* clipboard;
        QString fields[3];
    } const cases[] = {
        {"number trimmed", "  42\n", {"42", "0", "0"}},
        {"decimal comma", "\t3,25\r\n", {"3.25", "0", "0"}},
        {"negative", "-0.5", {"-0.5", "0", "0"}},
        {"leading point", ".5", {"0.5", "0", "0"}},
        {"vector as t pastes", "(1 ; 2 ; 3)", {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        Press(Qt::Key_Escape);
        clipboard->setText(c.clipboard);
        Press(Qt::Key_V, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(FieldText(i), c.fields[i]) << c.name << " field " << i;
    }
    // Pasted into the active field as if typed over what it held, its sign
    // from the text; what a field cannot hold as "t" writes it.
    struct Onto {
        const char* keys;
        const char* clipboard;
        QString fields[3];
        const char* after;  // keys after the paste
    } const onto[] = {
        {"7", "25", {"25", "0", "0"}, ""},
        {"1.5", "2.5", {"2.5", "0", "0"}, ""},
        {"5_", "-3", {"-3", "0", "0"}, ""},
        {"5_", "3", {"3", "0", "0"}, ""},
        {"", "12345678901234567890", {"Error", "0", "0"}, ""},
        {"", "12345678901234567890", {"Error", "0", "0"}, "5+"},  // only C is accepted
        {"", "0.12345678901234567", {"0.1234568", "0", "0"}, ""},
        {"10+", "-2,5", {"7.5", "0", "0"}, "="},
        {"1;2", "9", {"1", "9", "0"}, ""},  // last: C keeps the active field
    };
    for (const Onto& c : onto) {
        Press(Qt::Key_Escape);
        Type(c.keys);
        clipboard->setText(c.clipboard);
        Press(Qt::Key_V, Qt::ControlModifier);
        Type(c.after);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(FieldText(i), c.fields[i]) << c.keys << " " << c.clipboard << " " << i;
    }

    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->Buttons().front()->setFocus();
    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zelto

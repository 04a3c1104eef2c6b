// The history window opened from the calculator window.

#include <QClipboard>
#include <QListWidget>

#include "commands/zelto.hpp"

#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

TEST_F(WindowTest, HistoryWindowListsCopiesAndPutsBack) {
    Type("1;2;3+4;5;6=");
    Type("c3;4x");
    // The length box has taken the activation; the calculator gets it back.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Press(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return window->History() && window->History()->isVisible(); }, 2000));
    HistoryWindow& history = *window->History();
    QListWidget* list = history.List();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)");
    EXPECT_EQ(list->item(1)->text(), "|(3 ; 4 ; 0)| = 5");
    EXPECT_EQ(list->currentRow(), 1);  // the newest, last, is selected

    // Ctrl+C copies the selected entry as text.
    list->setCurrentRow(0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)");

    // Enter puts its result into the fields; a new computation is listed at once.
    Type("c");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(QStringList({FieldText(0), FieldText(1), FieldText(2)}), QStringList({"5", "7", "9"}));
    window->App().HandleKey(KeyCode::Equals);  // nothing pending: no entry
    window->App().HandleKey(KeyCode::Plus);
    window->App().HandleKey(KeyCode::Digit1);
    window->App().HandleKey(KeyCode::Equals);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "(5 ; 7 ; 9) + (0 ; 1 ; 0) = (5 ; 8 ; 9)");

    // A double click puts back too: the length lands in the middle field.
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(QStringList({FieldText(0), FieldText(1), FieldText(2)}), QStringList({"0", "5", "0"}));

    // Clear empties the list; the pop-up command opens the same window again.
    QPushButton* clear = nullptr;
    for (QPushButton* b : history.findChildren<QPushButton*>())
        if (b->text().remove('&') == "Clear") clear = b;
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(window->App().History().Size(), 0u);
    QTest::keyClick(list, Qt::Key_Escape);  // closes it
    EXPECT_FALSE(history.isVisible());
    ActionOfText(window->Menu(), QString::fromUtf8("history\u2026"))->trigger();
    EXPECT_EQ(window->History(), &history);
    EXPECT_TRUE(history.isVisible());
}

TEST(PlaceBeside, TakesTheFirstFreePlaceOnTheScreen) {
    const QRect calculator(400, 300, 340, 250), screen(0, 0, 1600, 1000);
    const QSize size(480, 430);
    const struct {
        const char* what;
        QRect room;
        std::vector<QRect> avoid;
        QPoint expected;
    } cases[] = {
        {"right", screen, {}, {748, 300}},
        {"left when the right runs off", QRect(-100, 0, 1200, 1000), {}, {-88, 300}},
        {"left of a shown window on the right",
         QRect(-200, 0, 1800, 1000),
         {{748, 300, 420, 300}},
         {-88, 300}},
        {"below when both sides run off", QRect(200, 0, 900, 1100), {}, {400, 558}},
        {"below, flush right, clear of a window on the right", screen, {{748, 300, 480, 430}}, {260, 558}},
        {"above", QRect(200, -500, 900, 1100), {}, {400, -138}},
        {"covering the other window rather than the calculator",
         QRect(300, 0, 1000, 800),
         {{748, 300, 300, 300}},
         {748, 300}},
        {"right when nothing fits", QRect(0, 0, 500, 400), {}, {748, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBeside(calculator, size, c.room, c.avoid), c.expected) << c.what;
}

}  // namespace
}  // namespace zelto

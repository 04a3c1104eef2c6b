// The zoom of the whole window: its steps, keys, pop-up items and the surface drawn at each.

#include <QClipboard>
#include <QLabel>
#include <functional>

#include "qtcanvas/qimage_canvas.hpp"
#include "shell/window_text.hpp"
#include "support/ring_cache.hpp"
#include "surface/window_drawing.hpp"

#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

TEST_F(WindowTest, ZoomMultipliesThePixelsAndKeepsTheLayout) {
    struct Step {
        const char* name;
        std::function<void()> choose;
        int percent;
    } const steps[] = {
        {"pop-up 200 %", [&] { ActionOfText(window->Menu(), "200 %")->trigger(); }, 200},
        {"Ctrl++", [&] { Press(Qt::Key_Plus, Qt::ControlModifier); }, 300},
        {"Ctrl++ at the largest", [&] { Press(Qt::Key_Plus, Qt::ControlModifier); }, 300},
        {"Ctrl+-", [&] { Press(Qt::Key_Minus, Qt::ControlModifier); }, 200},
        {"Ctrl+=", [&] { Press(Qt::Key_Equal, Qt::ControlModifier); }, 300},
        {"Ctrl+0", [&] { Press(Qt::Key_0, Qt::ControlModifier); }, 100},
        {"Ctrl+- at the smallest", [&] { Press(Qt::Key_Minus, Qt::ControlModifier); }, 100},
        {"pop-up 150 %", [&] { ActionOfText(window->Menu(), "150 %")->trigger(); }, 150},
    };
    for (const Step& step : steps) {
        step.choose();
        const qreal z = step.percent / 100.0;
        ASSERT_EQ(window->Zoom(), step.percent) << step.name;
        EXPECT_EQ(window->size(), QSize(qRound(340 * z), qRound(250 * z))) << step.name;
        EXPECT_TRUE(ActionOfText(window->Menu(), QString("%1 %").arg(step.percent))->isChecked())
            << step.name;
        // The same layout, every coordinate multiplied.
        const KeyDescription& seven = Keypad()[11];
        ASSERT_STREQ(seven.caption, "7");
        EXPECT_EQ(window->Buttons()[11]->geometry(),
                  QRect(qRound(14 * z), qRound(110 * z), qRound(28 * z), qRound(24 * z)))
            << step.name;
        EXPECT_EQ(window->Field(2)->geometry(),
                  QRect(qRound(116 * z), qRound(52 * z), qRound(100 * z), qRound(16 * z)))
            << step.name;
        // The surface: 340 x 250 client pixels of as many device pixels as the
        // window has, drawn at that density (the very pixels of a screen of
        // that ratio), not an enlarged picture.
        const QImage& backing = window->BackingImage();
        EXPECT_EQ(backing.size(), window->size()) << step.name;
        EXPECT_EQ(backing.devicePixelRatio(), z) << step.name;
        RingCache fresh;
        QImage expected = fresh.Rings(QSize(340, 250), z, values.RingStep);
        {
            QImageCanvas canvas(expected);
            PaintHintLine(canvas, values, WindowSentenceUtf8);
        }
        const QRect keypadFree(0, qRound(220 * z), qRound(340 * z), qRound(30 * z));  // the hint band
        EXPECT_EQ(backing.copy(keypadFree), expected.copy(keypadFree)) << step.name;
        const QRect rings(qRound(220 * z), 0, qRound(120 * z), qRound(80 * z));  // right of the fields
        EXPECT_EQ(backing.copy(rings), expected.copy(rings)) << step.name;
        // A click in the band of field 2 on the screen selects field 2.
        values.ActiveField = 0;
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(qRound(300 * z), qRound(60 * z)));
        EXPECT_EQ(values.ActiveField, 2) << step.name;
    }
    // Pictures for the clipboard keep their sizes.
    ActionOfText(window->Menu(), "300 %")->trigger();
    Type("1;2;3");
    ActionOf(window->Menu(), MenuCommand::CopyVectorPicture)->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(75, 70));
    Type("+4;5;6");
    ActionOf(window->Menu(), MenuCommand::CopyTaskPicture)->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(150, 70));
}

TEST_F(WindowTest, TheZoomMenuShowsItsKeysAndStepsBySmallerAndLarger) {
    QMenu* zoom = ActionOfText(window->Menu(), "zoom")->menu();
    ASSERT_NE(zoom, nullptr);
    QStringList items;
    for (QAction* a : zoom->actions())
        if (!a->isSeparator()) items << a->text() + " [" + a->shortcut().toString() + "]";
    EXPECT_EQ(items, QStringList({"100 % [Ctrl+0]", "150 % []", "200 % []", "300 % []", "larger [Ctrl++]",
                                  "smaller [Ctrl+-]"}));
    const struct {
        const char* item;
        int percent;
    } steps[] = {{"larger", 150}, {"larger", 200}, {"smaller", 150}, {"100 %", 100}};
    for (const auto& step : steps) {
        ActionOfText(zoom, step.item)->trigger();
        EXPECT_EQ(window->Zoom(), step.percent) << step.item;
    }
    // With the menu made, the keys still work from the window.
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->Zoom(), 100);
}

}  // namespace
}  // namespace zelto

// The diagram window opened from the calculator window.

#include <QClipboard>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QTabBar>
#include <QTemporaryDir>
#include <fstream>
#include <functional>

#include "commands/zelto.hpp"
#include "diagram/capital_chart.hpp"
#include "diagram/vector_diagram.hpp"
#include "shell/help_window.hpp"

#include "shell/window_text.hpp"
#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

// Drives the calculator and its diagram window together: keys typed into the calculator change
// what the diagram describes, draws, copies and saves, and keys typed into the diagram either turn
// or close it or go on to the calculator. Most checks read the diagram's one-line description
// instead of its pixels; the sizes are checked on grabbed images. Open shows the diagram by Ctrl+D
// and hands it to the test, and what was computed before that is not traced for the capital tab.
class DiagramWindowTest : public WindowTest {
protected:
    // The hint is switched off before the base SetUp runs, so whatever is made there already finds
    // it off.
    void SetUp() override {
        values.AngleHintEnabled = 0;
        WindowTest::SetUp();
    }
    DiagramWindow& Open() {
        Press(Qt::Key_D, Qt::ControlModifier);
        // The pointer is tested before it is used because it stays null until the diagram is first
        // opened.
        EXPECT_TRUE(
            WaitFor([&] { return window->DiagramIfMade() && window->DiagramIfMade()->isVisible(); }, 2000));
        // The calculator is made the active window again, as the tests go on typing into it after
        // the diagram has appeared.
        window->activateWindow();
        return *window->DiagramIfMade();
    }
};

TEST_F(DiagramWindowTest, CtrlDOpensItAndItFollowsEveryKey) {
    Type("1;0;0,");
    EXPECT_EQ(window->DiagramIfMade(), nullptr);  // nothing made or drawn while it was never opened
    DiagramWindow& diagram = Open();
    EXPECT_EQ(diagram.Description().toStdString(),
              "operand (1 ; 0 ; 0), entry (0 ; 0 ; 0), the zero vector, pending operator ,");
    Type("0;1;0=");
    EXPECT_EQ(diagram.Description().toStdString(),
              "operand (1 ; 0 ; 0), entry (0 ; 1 ; 0), angle 90 degrees");
    // After "=" the fields hold the result, here with pi/2 = 1.5707963 and 90 degrees in
    // components 2 and 3. The 7 replaces only the first component, and the operand and the angle
    // leave the description.
    Type("7");
    EXPECT_EQ(diagram.Description().toStdString(), "entry (7 ; 1.5707963 ; 90)");
    // The pop-up item opens it too.
    diagram.hide();
    // Hidden just before, the diagram can be visible again only through the menu item.
    ActionOf(window->Menu(), MenuCommand::Diagram)->trigger();
    EXPECT_TRUE(diagram.isVisible());
}

TEST_F(DiagramWindowTest, ArrowKeysAndDraggingTurnItAndHomeGoesBack) {
    Type("1;2;3");
    DiagramWindow& diagram = Open();
    const ViewAngles home;
    QTest::keyClick(&diagram, Qt::Key_Right);
    QTest::keyClick(&diagram, Qt::Key_Up);
    EXPECT_EQ(diagram.Follower().view, (ViewAngles{home.azimuth + 5, home.elevation + 5}));
    const QImage turned = diagram.Picture();
    QTest::keyClick(&diagram, Qt::Key_Home);
    EXPECT_EQ(diagram.Follower().view, home);
    EXPECT_NE(diagram.Picture(), turned);
    QTest::mousePress(&diagram, Qt::LeftButton, {}, QPoint(200, 200));
    // A move event carries no button of its own; the left button is passed as held down, which
    // makes the move a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(220, 190), QPointF(220, 190), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&diagram, &move);
    // Half a unit for each pixel: 20 to the right gives azimuth -10, and 10 upwards gives
    // elevation -5. Both run against the arrow keys, where Right and Up add 5.
    EXPECT_EQ(diagram.Follower().view, (ViewAngles{home.azimuth - 10, home.elevation - 5}));
}

TEST_F(DiagramWindowTest, CopiesAsPngAndAsSvgText) {
    Type("1;2;3k4;5;6=");
    // Copying works without the diagram window having been opened: this test never calls Open.
    ActionOf(window->Menu(), MenuCommand::CopyDiagramPicture)->trigger();
    const QImage image = QApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(DiagramWidth, DiagramHeight));
    ActionOf(window->Menu(), MenuCommand::CopyDiagramSvg)->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->data("image/svg+xml").startsWith("<?xml"));
    // The product by components: 2*6-3*5 = -3, 3*4-1*6 = 6, 1*5-2*4 = -3.
    EXPECT_TRUE(data->text().contains("a x b = (-3 ; 6 ; -3)"));
}

TEST_F(DiagramWindowTest, SavesSvgAndPngAndAFailureKeepsTheOldFile) {
    QTemporaryDir dir;
    Type("3;4;0");
    DiagramWindow& diagram = Open();
    ASSERT_TRUE(diagram.SaveAs(dir.filePath("d.svg")));
    ASSERT_TRUE(diagram.SaveAs(dir.filePath("d.png")));
    QFile svg(dir.filePath("d.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("b  entry (3 ; 4 ; 0)"));
    EXPECT_EQ(QImage(dir.filePath("d.png")).size(), QSize(DiagramWidth, DiagramHeight));
    QDir(dir.path()).mkdir("folder.svg");
    const Result folder = diagram.SaveAs(dir.filePath("folder.svg"));
    EXPECT_FALSE(folder);
    EXPECT_EQ(WindowText(folder.Reason()), "not a regular file");
    // The kind comes from the name's ending in any case, as for the batch
    // mode's --diagram-out, and with its reasons.
    ASSERT_TRUE(diagram.SaveAs(dir.filePath("D.PNG")));
    // The format is named so that the content itself must be PNG, whatever the ending in capitals
    // suggests.
    EXPECT_EQ(QImage(dir.filePath("D.PNG"), "PNG").size(), QSize(DiagramWidth, DiagramHeight));
    QDir(dir.path()).mkdir("folder.png");
    const struct {
        const char* name;
        const char* reason;
    } refused[] = {
        {"folder.png", "Filename refers to a directory"},
        {"d.gif", "the name ends neither in .svg nor in .png"},
    };
    for (const auto& r : refused) {
        const Result saved = diagram.SaveAs(dir.filePath(r.name));
        EXPECT_FALSE(saved) << r.name;
        EXPECT_EQ(WindowText(saved.Reason()), r.reason);
    }
    // A refused ending must not leave an empty or partial file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("d.gif")));
}

TEST_F(DiagramWindowTest, TheCapitalTabFollowsTheCapitalComputations) {
    QTemporaryDir dir;
    values.ListFileName = dir.filePath("plan.dat").toStdString();
    // Each year adds 5 percent and then the payment of 100: 1000 becomes 1050 + 100 = 1150, then
    // 1207.5 + 100 = 1307.5, the figure expected below.
    std::ofstream(values.ListFileName) << "5 2 100 *\n";
    Type("1000l");  // read while the diagram was never opened: not followed
    DiagramWindow& diagram = Open();
    // The capital tab is in front because the last computation was one of capital, even though
    // there is no trace of it to draw.
    EXPECT_EQ(diagram.Tabs()->currentIndex(), 1);
    EXPECT_EQ(diagram.Description().toStdString(), chart_text::Untraced);
    Type("c1000l");
    EXPECT_EQ(diagram.Description().toStdString(), "capital from 1000 to 1307.5 in 2 years, 2 payments");
    Type("c1;2;3+1;1;1=");
    EXPECT_EQ(diagram.Tabs()->currentIndex(), 0);
    // The user's tab (Ctrl+Page Down from the keyboard) stays until the next computation.
    QTest::keyClick(&diagram, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(diagram.Tabs()->currentIndex(), 1);
    EXPECT_EQ(diagram.Description().toStdString(), "capital from 1000 to 1307.5 in 2 years, 2 payments");
    // Closed, it follows nothing.
    diagram.close();
    // The same computation as before, but made while the diagram is closed: on reopening, the old
    // trace must be gone too, not shown as if it were current.
    Type("c1000l");
    diagram.Open();
    EXPECT_EQ(diagram.Description().toStdString(), chart_text::Untraced);
}

TEST_F(DiagramWindowTest, KeysTypedInItReachTheCalculatorAndItsOwnStayItsOwn) {
    DiagramWindow& diagram = Open();
    QTest::keyClicks(&diagram, "7;8;9");
    EXPECT_EQ(QStringList({FieldText(0), FieldText(1), FieldText(2)}), QStringList({"7", "8", "9"}));
    EXPECT_EQ(diagram.Description().toStdString(), "entry (7 ; 8 ; 9)");
    // Arrow keys, F10 and Escape are not passed on as input: the fields still read 7 at the end.
    QTest::keyClick(&diagram, Qt::Key_Right);
    EXPECT_NE(diagram.Follower().view, ViewAngles{});
    QTest::keyClick(&diagram, Qt::Key_F10);  // the calculator's pop-up, over the diagram
    EXPECT_TRUE(window->Menu()->isVisible());
    window->Menu()->close();
    QTest::keyClick(&diagram, Qt::Key_Escape);
    EXPECT_FALSE(diagram.isVisible());
    EXPECT_EQ(FieldText(0), "7");  // Escape closed the diagram, it did not clear
}

TEST_F(DiagramWindowTest, CtrlWClosesItCtrlQQuitsAndF1HelpsInTheDiagramAndTheHistory) {
    const struct {
        const char* window;
        // Called twice for each companion, since Ctrl+W closes the window in between. For the
        // history the keys go to its list, so the checks reach the window itself through
        // keys->window().
        std::function<QWidget*()> open;  // gives the widget that has the keys
    } companions[] = {
        {"diagram", [&]() -> QWidget* { return &Open(); }},
        {"history",
         [&]() -> QWidget* {
             window->ShowHistory();
             return window->History()->List();
         }},
    };
    for (const auto& c : companions) {
        QWidget* keys = c.open();
        QTest::keyClick(keys, Qt::Key_F1);
        ASSERT_TRUE(services->Help()) << c.window;
        EXPECT_TRUE(services->Help()->isVisible()) << c.window;
        services->Help()->close();
        QTest::keyClick(keys, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(keys->window()->isVisible()) << c.window;
        EXPECT_TRUE(window->isVisible()) << c.window;
        keys = c.open();
        QTest::keyClick(keys, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(window->isVisible()) << c.window;
        // Ctrl+Q has hidden the calculator, and the next companion needs it visible again.
        window->show();
    }
}

// The extent of what is drawn on the background of its top left pixel.
QRect InkOf(const QImage& image) {
    // The top left pixel must be blank, or the drawing would be taken for the background. An image
    // of one colour gives an empty rectangle.
    const QColor background = image.pixelColor(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_F(DiagramWindowTest, OpensBesideTheCalculatorAndGrowsWithItsZoomAndWithItsFrame) {
    Type("3;4;0");
    DiagramWindow& diagram = Open();
    EXPECT_FALSE(diagram.frameGeometry().intersects(window->frameGeometry()));
    const int tabs = diagram.Tabs()->height();
    EXPECT_EQ(diagram.size(), QSize(DiagramWidth, tabs + DiagramHeight));
    // The tab bar is cut off before measuring, because its height need not double with the zoom as
    // the drawing does.
    const QRect ink = InkOf(diagram.grab(QRect(0, tabs, DiagramWidth, DiagramHeight)).toImage());
    ASSERT_FALSE(ink.isEmpty());
    window->SetZoom(200);
    const int zoomedTabs = diagram.Tabs()->height();
    EXPECT_GT(zoomedTabs, tabs);
    EXPECT_EQ(diagram.size(), QSize(2 * DiagramWidth, zoomedTabs + 2 * DiagramHeight));
    // Twice the size, the drawing is twice as large; a copy keeps its size.
    const QRect zoomed =
        InkOf(diagram.grab(QRect(0, zoomedTabs, 2 * DiagramWidth, 2 * DiagramHeight)).toImage());
    // A few pixels of tolerance allow for rounding and smoothed edges at the larger size.
    EXPECT_NEAR(zoomed.width(), 2 * ink.width(), 4);
    EXPECT_NEAR(zoomed.height(), 2 * ink.height(), 4);
    EXPECT_EQ(diagram.Picture().size(), QSize(DiagramWidth, DiagramHeight));
    // A frame wider than the drawing centres it at the size its height allows.
    window->SetZoom(100);
    // Three times the width at the height for scale 1 leaves two drawing widths over. Half of that
    // goes on each side, so the ink keeps its size and moves right by one DiagramWidth.
    diagram.resize(3 * DiagramWidth, diagram.Tabs()->height() + DiagramHeight);
    const QRect wide =
        InkOf(diagram.grab(QRect(0, diagram.Tabs()->height(), 3 * DiagramWidth, DiagramHeight)).toImage());
    EXPECT_NEAR(wide.width(), ink.width(), 2);
    EXPECT_NEAR(wide.left(), ink.left() + DiagramWidth, 2);
}

}  // namespace
}  // namespace zelto

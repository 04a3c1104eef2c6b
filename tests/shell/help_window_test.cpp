// The help window: its pages, keys, search, zoom and colours.

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>

#include "commands/zelto.hpp"
#include "shell/help_window.hpp"

#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

// No fixture starts the application for a plain TEST, so the first line does. The loop shows that
// the known contexts do not fall back to the index, and context 1, which has no page, shows that
// an unknown one does.
TEST(HelpPages, EveryContextHasARealPage) {
    testing::TestApp();
    for (int context : {HelpContextMain, HelpContextClipboard, HelpContextCommandLine})
        EXPECT_NE(HelpWindow::PageForContext(context), HelpWindow::IndexPage()) << context;
    EXPECT_EQ(HelpWindow::PageForContext(1), HelpWindow::IndexPage());
    // Every page linked from the index exists and says something.
    HelpWindow help;
    help.ShowIndex();
    const QString html = help.Browser()->toHtml();
    int links = 0;
    for (qsizetype at = html.indexOf("href=\""); at >= 0; at = html.indexOf("href=\"", at + 1)) {
        const qsizetype end = html.indexOf('"', at + 6);
        const QString target = html.mid(at + 6, end - at - 6);
        // Web links have no page in the program's resources. The continue also passes over the
        // counter, so the minimum of eight below counts built-in pages alone.
        if (target.startsWith("http")) continue;
        QFile page(":/help/" + target.section('#', 0, 0));
        EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << target.toStdString();
        // The minimum size catches a page that exists but is empty or a mere stub. A page that
        // failed to open has size 0 or its file size, so opening is checked separately above.
        EXPECT_GT(page.size(), 500) << target.toStdString();
        ++links;
    }
    EXPECT_GE(links, 8);
}

// One window goes through all the steps, so it also has to come back properly after being closed
// twice. The keys are sent to the browser, the widget with the text, and the window still has to
// react to them.
TEST_F(WindowTest, HelpWindowClosesFindsAndZooms) {
    HelpWindow help;
    help.ShowIndex();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTest::keyClick(help.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible()) << "Escape closes";
    help.ShowContext(HelpContextMain);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTest::keyClick(help.Browser(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(help.isVisible()) << "Ctrl+W closes";

    help.ShowContext(HelpContextMain);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    // A field can receive the keyboard focus only in an active window, and activation may take a
    // moment, hence the wait for hasFocus below.
    help.activateWindow();
    QTest::keyClick(help.Browser(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(help.FindField()->isVisible());
    ASSERT_TRUE(WaitFor([&] { return help.FindField()->hasFocus(); }));
    // The search runs while typing: the match is already selected before Enter is pressed. It is
    // compared in lower case because the page may write the word with a capital.
    QTest::keyClicks(help.FindField(), "pop-up");
    EXPECT_EQ(help.Browser()->textCursor().selectedText().toLower(), "pop-up");
    const int first = help.Browser()->textCursor().position();
    QTest::keyClick(help.FindField(), Qt::Key_Return);
    EXPECT_NE(help.Browser()->textCursor().position(), first) << "Enter finds the next place";
    // This goes into the same find field, whose content then occurs nowhere on the page, so
    // FindNext has to report failure.
    QTest::keyClicks(help.FindField(), "zzqq");
    EXPECT_FALSE(help.FindNext());
    // The same key closed the whole window when it was sent to the browser above; here the focus
    // in the find field makes the difference.
    QTest::keyClick(help.FindField(), Qt::Key_Escape);
    EXPECT_FALSE(help.FindField()->isVisible()) << "Escape in the find field closes only the find bar";
    EXPECT_TRUE(help.isVisible());

    const qreal size = help.Browser()->font().pointSizeF();
    QTest::keyClick(help.Browser(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(help.Browser()->font().pointSizeF(), size);
    // Two steps down after one step up end below the starting size, which shows that zooming out
    // is not limited to undoing the zoom in.
    QTest::keyClick(help.Browser(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(help.Browser(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(help.Browser()->font().pointSizeF(), size);
}

TEST_F(WindowTest, HelpPagesFollowThePaletteAndShowMenuNamesWithoutMarkers) {
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, QColor(120, 170, 255));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    const QString css = HelpWindow::StyleSheet(dark);
    // The colours are the palette's in hexadecimal: the link colour 120, 170, 255 is #78aaff, and
    // the button colours 60 and 240 are 3c and f0 in the table heads.
    EXPECT_TRUE(css.contains("h1 { color: #78aaff")) << css.toStdString();
    EXPECT_TRUE(css.contains("th { background-color: #3c3c3c; color: #f0f0f0")) << css.toStdString();
    EXPECT_FALSE(css.contains("#0000c0"));

    // Static state that the finance page shows. It is set back at the end, or help windows in
    // later tests would still name this path.
    HelpWindow::SetSettingsFileRead("/etc/xdg/zelto/zelto.ini");
    HelpWindow help;
    for (const char* page : {"index", "main", "keys", "operators", "fractions", "vectors", "finance",
                             "clipboard", "commandline"}) {
        help.Browser()->setSource(QUrl(QString("qrc:/help/%1.html").arg(page)));
        const QString text = help.Browser()->toPlainText();
        // Finds quoted names that contain an ampersand, as a menu name copied with its access
        // marker would. The one quotation allowed is "&" itself, where a page means the character.
        static const QRegularExpression marked("\"[^\"]*&[^\"]*\"");
        for (const auto& m : marked.globalMatch(text))
            EXPECT_EQ(m.captured(0), "\"&\"") << page << ": " << m.captured(0).toStdString();
        if (QString(page) == "finance") {
            EXPECT_TRUE(text.contains("settings file read was: /etc/xdg/zelto/zelto.ini"))
                << text.toStdString();
        }
    }
    HelpWindow::SetSettingsFileRead("");
}

// The web's accessibility guidelines' contrast of two colours, 1 to 21.
double ContrastOf(const QColor& a, const QColor& b) {
    // The luminance of a colour weighs its linear red, green and blue; the weights add up to 1, so
    // white has 1 and black 0.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour is always on top, so the order of the arguments does not matter. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Reads the link colour back out of the generated style sheet. If the rule is missing or written
// differently, the result is an invalid colour, which the caller has to check for.
QColor LinkOf(const QString& css) {
    static const QRegularExpression link("a \\{ color: (#[0-9a-f]{6}); \\}");
    return QColor(link.match(css).captured(1));
}

// 4.5 is the guidelines' minimum for normal text. Blue on white reaches 1.05 / 0.1222, about 8.6,
// and has to stay as the palette has it; yellow on white reaches about 1.07 and has to be
// replaced. The last field of each case tells which of the two is expected, so needless changes
// fail as well.
TEST(HelpPages, LinksStandOutOnAnyBackground) {
    const struct {
        const char* name;
        QColor base, link;
        bool kept;  // legible as it is
    } cases[] = {
        {"a light theme's blue", Qt::white, QColor(0, 0, 255), true},
        {"a dark theme's own", QColor(30, 30, 30), QColor(120, 170, 255), true},
        {"blue on a dark style sheet", QColor(0x23, 0x26, 0x29), QColor(0, 0, 255), false},
        {"blue on black", Qt::black, QColor(0, 0, 238), false},
        {"yellow on white", Qt::white, QColor(255, 255, 0), false},
        {"grey on mid grey", QColor(119, 119, 119), QColor(136, 136, 136), false},
        {"the base itself", QColor(200, 30, 30), QColor(200, 30, 30), false},
    };
    for (const auto& c : cases) {
        QPalette palette;
        palette.setColor(QPalette::Base, c.base);
        palette.setColor(QPalette::Link, c.link);
        const QColor link = LinkOf(HelpWindow::StyleSheet(palette));
        ASSERT_TRUE(link.isValid()) << c.name;
        EXPECT_GE(ContrastOf(link, c.base), 4.5) << c.name << ": " << link.name().toStdString();
        EXPECT_EQ(link == c.link, c.kept) << c.name;
    }
}

TEST_F(WindowTest, HelpLinksStandOutUnderADarkStyleSheet) {
    // The style sheet applies to the whole application, so it has to be removed at the end or the
    // later tests would run dark. The checks in between are expectations and not assertions, so a
    // failure does not skip that last line.
    qApp->setStyleSheet("QWidget { background-color: #232629; color: #eff0f1; }");
    HelpWindow help;
    help.ShowIndex();
    const QPalette shown = help.Browser()->palette();
    // Checks the premise first: the style sheet's background has reached the palette from which
    // the help window's colours are computed.
    EXPECT_EQ(shown.color(QPalette::Base), QColor(0x23, 0x26, 0x29));
    EXPECT_GE(ContrastOf(LinkOf(HelpWindow::StyleSheet(shown)), shown.color(QPalette::Base)), 4.5);
    qApp->setStyleSheet(QString());
}

}  // namespace
}  // namespace zelto

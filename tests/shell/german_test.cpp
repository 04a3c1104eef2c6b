// The window under a German desktop (LANG=de_DE.UTF-8): its pop-up, boxes,
// dialogs and help window speak German; the button captions stay.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "diagram/vector_diagram.hpp"
#include "engine/program_values.hpp"
#include "finance/settings.hpp"
#include "shell/calculator_window.hpp"
#include "shell/help_window.hpp"
#include "shell/history_window.hpp"
#include "shell/qt_services.hpp"
#include "shell/window_text.hpp"
#include "support/asked_tool_tip.hpp"
#include "test_app.hpp"
#include "window_fixture.hpp"

namespace zelto {
namespace {

using testing::WaitFor;

// The boxes keep their buttons and the dialogs their labels: they are translated too.
class GermanTest : public testing::WindowTest {
protected:
    // Button captions such as [OK], Durchsuchen… and Abbrechen appear in the expectations below,
    // so the closer has to record them along with each box's caption and message. The constructor
    // is early enough for that, because googletest runs it before SetUp.
    GermanTest() { boxDetail = testing::BoxCloser::Detail::Everything; }
};

// The steps build on one another: boxes->texts only grows here, and each wait asks for the running
// total (1, 2, 3, then 5). A new step that opens a box has to raise the counts of the waits after
// it.
TEST_F(GermanTest, PopupBoxesAndDialogsAreGermanAndCaptionsStay) {
    QMenu* menu = window->Menu();
    EXPECT_EQ(menu->title(), "Rechner");
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text();
    // The expected item texts include the & that marks the access letter, so moving a letter in
    // the translation fails here as well.
    EXPECT_EQ(items.front(), "&Vektorlänge berechnen");
    EXPECT_TRUE(items.contains("&Über Zelto / Urheberrecht")) << items.join(" / ").toStdString();
    // Buttons() and Keypad() run in parallel: button i shows the caption of key i. The later tests
    // about spoken names and tooltips rely on the same order when they turn a key into its button.
    for (std::size_t i = 0; i < window->Buttons().size(); ++i)
        EXPECT_EQ(window->Buttons()[i]->text(), QString::fromLatin1(Keypad()[i].caption));

    // An angle: its usage hint, then a second comma in the same task.
    Type("1;0;0,0;1;0=");
    // An assertion and not an expectation, because back() on an empty list is undefined and the
    // next lines call it.
    ASSERT_TRUE(WaitFor([&] { return !boxes->texts.isEmpty(); }));
    EXPECT_TRUE(boxes->texts.back().startsWith("zelto: Bedienhinweis: Nach einem Klick auf 'OK'"))
        << boxes->texts.back().toStdString();
    // A word from further inside the hint shows that its body is translated too and not just its
    // beginning.
    EXPECT_TRUE(boxes->texts.back().contains("Malprogramm")) << boxes->texts.back().toStdString();
    // The c empties the fields first, so both commas fall into one fresh task and it is the second
    // one that brings the message.
    Type("c1,,");
    ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() >= 2; }));
    EXPECT_TRUE(boxes->texts.back().startsWith("zelto: Meldung: Das Komma wurde bereits eingegeben."))
        << boxes->texts.back().toStdString();

    // A text made around a name: its words translated, the name kept.
    values.ListFileName = "fehlt/nirgends.dat";
    // The folder in the name does not exist either, so reading the list fails wherever the test is
    // run.
    Type("cl");
    ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() >= 3; }));
    EXPECT_TRUE(boxes->texts.back().startsWith(
        "zelto: Datei kann nicht geöffnet werden: Listendatei 'fehlt/nirgends.dat' nicht gefunden"))
        << boxes->texts.back().toStdString();

    // The items are found by their translated texts. If a translation changes, nothing is
    // triggered and the wait for five texts fails, rather than this loop.
    for (QAction* a : menu->actions()) {
        if (a->text() == "&Über Zelto / Urheberrecht") a->trigger();
        if (a->text() == "&Optionen: Dateiname...") a->trigger();
    }
    ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() >= 5; }));
    // The two boxes are looked up by caption because the test does not assume which one is
    // recorded first. With no match, value(0) gives an empty string, so the expectations fail
    // without reading past the end.
    const QString about = boxes->texts.filter("Über Zelto: ").value(0);
    // Just the major version is compared, so a new minor version leaves the test valid.
    EXPECT_TRUE(about.startsWith("Über Zelto: Zelto 1.")) << about.toStdString();
    EXPECT_TRUE(about.contains("Gelesene Einstellungsdatei: keine gefunden")) << about.toStdString();
    const QString options = boxes->texts.filter("Optionen | ").value(0);
    EXPECT_TRUE(options.startsWith("Optionen | Name der Listendatei für [KnL]?")) << options.toStdString();
    EXPECT_TRUE(options.contains("Durchsuchen…")) << options.toStdString();
    EXPECT_TRUE(options.contains("Abbrechen")) << "Qt's own buttons in German: " << options.toStdString();

    Type("h");
    // The help window is read from its widgets and not from boxes->texts. The pointer is checked
    // first because everything after it goes through it.
    HelpWindow* help = services->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Zelto-Hilfe");
    QStringList helpButtons;
    for (auto* b : help->findChildren<QPushButton*>()) helpButtons << b->text();
    EXPECT_TRUE(helpButtons.contains("&Zurück") && helpButtons.contains("&Schließen"))
        << helpButtons.join(",").toStdString();
}

// The help pages are German too: every context, the index and what it links
// to, with the settings file that was read in German words.
TEST_F(GermanTest, TheDiagramSpeaksGerman) {
    // An angle brings up a usage hint, as the first test shows, and that box would come between
    // this computation and the diagram. The switch is turned off both in the fixture's values and
    // in those the window's own App() hands out.
    values.AngleHintEnabled = 0;
    window->App().Values().AngleHintEnabled = 0;
    // The two vectors are perpendicular: their product is 1*0 + 0*1 + 0*0 = 0, which gives the 90
    // degrees expected below.
    Type("1;0;0,0;1;0=");
    window->ShowDiagram();
    DiagramWindow& diagram = window->Diagram();
    EXPECT_EQ(diagram.windowTitle(), "Zelto: Diagramm");
    EXPECT_EQ(diagram.Tabs()->tabText(0), "Vektoren");
    EXPECT_EQ(diagram.Tabs()->tabText(1), "Kapital");
    EXPECT_EQ(diagram.Description(), "Operand (1 ; 0 ; 0), Eingabe (0 ; 1 ; 0), Winkel 90 Grad");
    // Words are translated but numbers keep their decimal point, so the scale text reads 0.5 and
    // not 0,5.
    const std::string svg = diagram.Svg();
    for (const char* text : {"a  Operand (1 ; 0 ; 0)", "Winkel = 90 Grad", "ein Teilstrich: 0.5"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    // 1000 at 5 % over 10 years is 1000 * 1.05^10 = 1628.8946268. ShowDiagram is not called again,
    // so this also checks that the open diagram follows a new computation.
    Type("c1000;5;10z");
    EXPECT_EQ(diagram.Description(), "Kapital von 1000 auf 1628.8946268 in 10 Jahren, 0 Zahlungen");
    // The capital tab's German texts stay inside the drawing (7 pixels a character).
    const QString chart = QString::fromStdString(diagram.Svg());
    // The optional minus sign matters: without it a text starting left of the drawing would not
    // match at all and would be skipped instead of failing the check for zero.
    static const QRegularExpression text(QStringLiteral("<text x=\"(-?\\d+)\"[^>]*>([^<]*)</text>"));
    int texts = 0;
    for (auto match = text.globalMatch(chart); match.hasNext(); ++texts) {
        const auto m = match.next();
        EXPECT_GE(m.captured(1).toInt(), 0) << m.captured(2).toStdString();
        // The width is an estimate from the number of characters: a text of 20 characters at x =
        // 100 is taken to end at 100 + 7 * 20 = 240. A longer translation can therefore fail here
        // although the code that draws it has not changed.
        EXPECT_LE(m.captured(1).toInt() + 7 * m.captured(2).size(), DiagramWidth)
            << m.captured(2).toStdString();
    }
    // Guards the loop above: if the SVG were written differently and the pattern matched nothing,
    // no text would be measured and the loop would pass.
    EXPECT_GT(texts, 5);
}

// A diagram that cannot be saved says why in German, as the box shows it.
TEST_F(GermanTest, AFailedDiagramSaveSaysWhyInGerman) {
    window->ShowDiagram();
    DiagramWindow& diagram = window->Diagram();
    QTemporaryDir dir;
    // Folders that bear the names of pictures have an accepted ending, so SaveAs gets past the
    // check of the name and fails on the target itself. Both formats are tried because each gives
    // a different reason for the same obstacle.
    QDir(dir.path()).mkdir("folder.svg");
    QDir(dir.path()).mkdir("folder.png");
    const struct {
        const char* name;
        QString reason;
    } cases[] = {
        {"d.gif", "der Name endet weder auf .svg noch auf .png"},
        {"folder.svg", "keine reguläre Datei"},
        {"folder.png", "der Dateiname bezeichnet einen Ordner"},
    };
    for (const auto& c : cases) {
        // SaveAs returns a Result that converts to false on failure. Its reason is still a text to
        // be translated, and WindowText turns it into the words a user would read.
        const Result saved = diagram.SaveAs(dir.filePath(c.name));
        EXPECT_FALSE(saved) << c.name;
        EXPECT_EQ(WindowText(saved.Reason()), c.reason) << c.name;
    }
}

TEST_F(GermanTest, TheWorkingSpeaksGerman) {
    // The semicolon straight after the operator makes the next number a plain factor and not a
    // vector, so this divides (1 ; 2 ; 3) by the number 0.
    Type("1;2;3/;0=");
    WorkingView& working = window->Working();
    working.Open();
    EXPECT_EQ(working.windowTitle(), "Zelto: Rechenweg");
    EXPECT_EQ(working.Heading(), "Die letzte Rechnung ergab kein Ergebnis:");
    // The cause closes the working, after whatever lines come before it, hence the comparison with
    // the end of the text.
    EXPECT_TRUE(working.PlainLines().endsWith("kein Ergebnis: Division durch null\n"))
        << working.PlainLines().toStdString();
}

// There is no window fixture here, so the test creates the application and installs the
// translations itself before it asks for a page.
TEST(GermanHelp, PagesAndTheirLinksAreGerman) {
    testing::TestApp();
    InstallTranslations();
    for (int context : {HelpContextMain, HelpContextClipboard, HelpContextCommandLine})
        EXPECT_TRUE(HelpWindow::PageForContext(context).startsWith(":/help/de/")) << context;
    // The name is static state shared by the help windows of this program. It is set before the
    // finance page is loaded below, so that a name left by another test cannot appear there.
    HelpWindow::SetSettingsFileRead("");
    HelpWindow help;
    help.ShowIndex();
    EXPECT_TRUE(help.Browser()->source().toString().endsWith("help/de/index.html"));
    EXPECT_TRUE(help.Browser()->toPlainText().contains("Tasten und Knöpfe"));
    const QString html = help.Browser()->toHtml();
    int links = 0;
    // The marker href=" is six characters long, so the target starts at at + 6 and runs to the
    // next quote. What follows a # is cut off, so main.html#top would be looked up as main.html.
    // Web addresses are not skipped: one in the German index would fail to open as a page.
    for (qsizetype at = html.indexOf("href=\""); at >= 0; at = html.indexOf("href=\"", at + 1), ++links) {
        const QString target = html.mid(at + 6, html.indexOf('"', at + 6) - at - 6).section('#', 0, 0);
        QFile page(":/help/de/" + target);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << target.toStdString();
        // The language attribute shows that the page is a German one and not an English page
        // stored in the German folder.
        EXPECT_TRUE(page.readAll().contains("<html lang=\"de\">")) << target.toStdString();
    }
    // Without a lower bound, an index with no links would pass the loop unchecked.
    EXPECT_GE(links, 8);
    help.Browser()->setSource(QUrl("qrc:/help/de/finance.html"));
    EXPECT_TRUE(help.Browser()->toPlainText().contains(
        "gelesen: keine gefunden, daher gelten die eingebauten Kurse 1.95583 und 0.9"))
        << help.Browser()->toPlainText().toStdString();
}

// Each menu's access letters are its own: Alt and a letter picks one item.
TEST_F(GermanTest, AccessLettersAreUniqueInEachMenu) {
    // A named std::function and not a plain lambda with auto, because the body calls itself for
    // submenus and needs a name it can capture.
    std::function<void(QMenu*)> check = [&](QMenu* menu) {
        // The map belongs to one call and so to one menu: the same letter may appear again in a
        // submenu.
        QMap<QChar, QString> letters;
        for (QAction* a : menu->actions()) {
            if (a->menu()) check(a->menu());
            const QString text = a->text();
            const qsizetype at = text.indexOf('&');
            // Items without a marker have no access letter to compare, and a marker at the very
            // end has no letter after it to read.
            if (at < 0 || at + 1 >= text.size()) continue;
            // Access letters work without regard to case, so &Optionen and an item marked &o would
            // clash.
            const QChar letter = text[at + 1].toLower();
            EXPECT_FALSE(letters.contains(letter))
                << menu->title().toStdString() << ": " << letters.value(letter).toStdString() << " and "
                << text.toStdString();
            // The whole item text is kept, not just its letter, so that a failure can name both
            // items that clash.
            letters[letter] = text;
        }
    };
    check(window->Menu());
}

// A screen reader hears the buttons' names and their keys in German, the keys
// with a name too.
TEST_F(GermanTest, ButtonsAreSpokenInGerman) {
    // The cases cover one key (Taste) and several (Tasten, joined by oder), as well as keys that
    // need a German name, such as Eingabetaste for Enter.
    struct Case {
        const char* caption;
        QString name, description;
    } const cases[] = {
        {"s.p.", "Skalarprodukt", "Taste: s"},
        {"C", "löschen", "Tasten: c oder Esc"},
        {"=", "gleich", "Tasten: = oder Eingabetaste"},
        {"<-", "Rücktaste", "Taste: Rücktaste"},
        {"?", "Hilfe", "Tasten: ? oder h oder F1"},
        {".", "Dezimalpunkt", "Tasten: . oder die Dezimaltaste des Ziffernblocks"},
    };
    for (const Case& c : cases) {
        const KeyDescription* key = FindButtonByCaption(c.caption);
        ASSERT_NE(key, nullptr) << c.caption;
        // FindButtonByCaption returns a pointer into the Keypad() array, so subtracting the start
        // of the array gives the key's index, which is also the button's.
        QPushButton* button = window->Buttons()[static_cast<std::size_t>(key - Keypad().data())];
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(i->text(QAccessible::Name), c.name) << c.caption;
        EXPECT_EQ(i->text(QAccessible::Description), c.description) << c.caption;
    }
}

// Every button's tooltip is German: what it does, what it takes, its keys.
TEST_F(GermanTest, TooltipsAreGerman) {
    // A tip is the caption, a dash, what the key does and then its keyboard keys. Kn also lists
    // what it takes, separated by semicolons, and M2 shows that the key part is left out entirely
    // for a button without one.
    const struct {
        const char* caption;
        QString tip;
    } cases[] = {
        {"Kn", "Kn \u2014 Zinseszins: Kapital ; Zinssatz in % pro Jahr ; Jahre. Taste z"},
        {"C",
         "C \u2014 leert die Felder und den anstehenden Operator; das aktive Feld bleibt. Tasten c oder Esc"},
        {"M2", "M2 \u2014 speichert Eingabe und Operand in Speicher 2 (das Kontextmenü holt sie zurück)."},
    };
    for (const auto& c : cases) {
        const KeyDescription* key = FindButtonByCaption(c.caption);
        ASSERT_NE(key, nullptr) << c.caption;
        EXPECT_EQ(testing::AskedToolTip(window->Buttons()[static_cast<std::size_t>(key - Keypad().data())]),
                  c.tip)
            << c.caption;
    }
}

// A pattern is translated, its arguments filled in as they are or, where they
// are texts themselves, translated as well; the named sentences in the
// window's words.
TEST_F(GermanTest, PatternsAndTheirArguments) {
    // The type of an argument decides its treatment: a std::string goes in as it is, a Text is
    // translated first. In the nested case "a FIFO" becomes "ein FIFO", which fills "keine
    // reguläre Datei (ein FIFO)", which in turn fills the outer pattern. For the file named %2,
    // filling the places one after another would replace the name as well and give Listendatei
    // '3000'.
    struct Case {
        const char* name;
        Text text;
        QString shown;
    } const cases[] = {
        {"length", Text(ZELTO_TEXT("zelto", "%1 length units"), {std::string("5.00")}),
         "5.00 Längeneinheiten"},
        {"a cause within a pattern",
         Text(ZELTO_TEXT("zelto", "list file '%1' cannot be read: %2"),
              {std::string("x.dat"),
               Text(ZELTO_TEXT("zelto", "not a regular file (%1)"), {Text(ZELTO_TEXT("zelto", "a FIFO"))})}),
         "Listendatei 'x.dat' kann nicht gelesen werden: keine reguläre Datei (ein FIFO)"},
        {"an argument's own %2 stays",
         Text(ZELTO_TEXT("zelto", "list file '%1' has more than %2 rows: too many for a picture"),
              {std::string("%2"), std::string("3000")}),
         "Listendatei '%2' hat mehr als 3000 Zeilen: zu viele für ein Bild"},
        {"a size",
         Text(ZELTO_TEXT("zelto", "larger than %1"),
              {Text(ZELTO_TEXT("zelto", "%1 bytes"), {std::string("7")})}),
         "größer als 7 Bytes"},
        {"bytes are not translated", std::string("division by zero"), "division by zero"},
        {"a named sentence", Sentence::PopUpHint, "Rechtsklick/Menü/F10 für weitere Befehle"},
    };
    // The plain string "division by zero" stays English although the working has German words for
    // it: being marked as a text, not its wording, makes it translatable.
    for (const Case& c : cases) EXPECT_EQ(WindowText(c.text), c.shown) << c.name;
}

// The boxes whose texts were English before: the length, the paste refused,
// a list file that is a folder.
TEST_F(GermanTest, BoxesOnceLeftInEnglish) {
    // The length of (3 ; 4 ; 0) is the square root of 9 + 16, so 5, shown with two decimals.
    Type("3;4x");
    ASSERT_TRUE(WaitFor([&] { return !boxes->texts.isEmpty(); }));
    // The whole recorded text is compared, down to the [OK], so an English remainder anywhere in
    // the box would fail.
    EXPECT_EQ(boxes->texts.back(), "Länge des angezeigten Vektors:: 5.00 Längeneinheiten [OK]");
    QApplication::clipboard()->setText("abc");
    window->activateWindow();
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() >= 2; }));
    EXPECT_EQ(
        boxes->texts.back(),
        "Bedienfehler: der kopierte Text ist keine Zahl, kein Vektor und keine Aufgabe aus Zahlen [OK]");
    QTemporaryDir folder;
    // The folder exists, so this reaches the refusal of something that is no regular file, not the
    // "not found" message of the first test. It has to live until the list has been read.
    values.ListFileName = folder.path().toStdString();
    Type("cl");
    ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() >= 3; }));
    EXPECT_EQ(boxes->texts.back(), "zelto: Datei kann nicht geöffnet werden: Listendatei '" + folder.path() +
                                       "' kann nicht gelesen werden: keine reguläre Datei (ein Ordner) [OK]");
}

// The kept files' causes are German as well: a kept history in a linked folder.
TEST_F(GermanTest, KeptHistoryCauses) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    ASSERT_TRUE(QFile::link(dir.filePath("real"), dir.filePath("link")));
    // This second calculator shares the fixture's services, so its messages go through the same
    // box closer and arrive in boxes->texts.
    Zelto zelto{values, *services};
    HistoryKeeping keeping{zelto, *services};
    // The path leads through the link to a real, usable folder. The refusal is therefore about the
    // link itself, and the message names the link and not the history file beneath it.
    keeping.Start((dir.filePath("link") + "/history").toStdString(), true);
    ASSERT_TRUE(WaitFor([&] { return !boxes->texts.isEmpty(); }));
    EXPECT_EQ(boxes->texts.back(),
              "zelto: Fehler beim Lesen der Datei: Der gespeicherte Verlauf kann nicht gelesen werden:\n" +
                  dir.filePath("link") +
                  " ist eine symbolische Verknüpfung\nEr bleibt, wie er ist; dieser Lauf speichert "
                  "keinen Verlauf. [OK]");
}

// The settings file is read before the window exists: its boxes->texts are German too.
TEST(GermanStart, SettingsBoxesBeforeTheWindow) {
    // The application has to exist before the timer and the boxes below can work.
    testing::TestApp();
    QTemporaryDir dir;
    QFile ini(dir.filePath("zelto.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The first line is the euro rate and the second the dollar rate. "abc" spoils the first,
    // while 1.1 is accepted without a box of its own.
    ini.write("abc\n1.1\n");
    ini.close();
    QStringList boxes;
    QTimer closer;
    // A message box runs its own event loop and holds up ReadSettings until it is closed. The
    // timer fires inside that loop, records the box and accepts it; without it the test would wait
    // forever. When no box is open, a tick does nothing.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + ": " + box->text();
            box->accept();
        }
    });
    closer.start(10);
    QtServices services;
    ProgramValues values;
    ReadSettings(values, services, dir.filePath("zelto.ini").toStdString());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], "zelto: Fehler in der .ini-Datei: Eintrag für die Euro-Umrechnung fehlt");

    // A number that is no rate says why, in German as well.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Now the euro rate is good and the dollar rate is 0: it can be read as a number but not used
    // as a rate, which leads to a different message from the one for "abc".
    ini.write("1.1\n0\n");
    ini.close();
    // Emptied so that the count below refers to the second reading alone.
    boxes.clear();
    ReadSettings(values, services, dir.filePath("zelto.ini").toStdString());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              "zelto: Fehler in der .ini-Datei: Der Kurs für die Dollar-Umrechnung ist nicht verwendbar "
              "(0, negativ oder nicht endlich): der voreingestellte Kurs bleibt");
}

}  // namespace
}  // namespace zelto

// The window under a desktop of another language (built once per translation,
// ZELTO_TEST_LANGUAGE, run with LANG set to it): every text a user meets in
// the window, its pop-up, boxes, dialogs, diagram, history and help is in
// that language, and each menu's access letters are its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>
#include <functional>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "engine/program_values.hpp"
#include "shell/calculator_window.hpp"
#include "shell/diagram_window.hpp"
#include "shell/help_window.hpp"
#include "shell/history_window.hpp"
#include "shell/window_text.hpp"
#include "shell/working_view.hpp"
#include "support/asked_tool_tip.hpp"
#include "test_app.hpp"
#include "window_fixture.hpp"

namespace zelto {
namespace {

using testing::WaitFor;

const QString Language = QStringLiteral(ZELTO_TEST_LANGUAGE);

// A few texts in the language's own words: proof that its translation, and
// not another, is the one the window took.
struct Expected {
    const char* language;
    QString menuTitle, firstItem, helpTitle, diagramTitle, commaBox, angleDescription;
    // The language's words that are English ones too.
    QStringList sameAsEnglish;
};
const Expected Languages[] = {
    {"de",
     "Rechner",
     "&Vektorlänge berechnen",
     "Zelto-Hilfe",
     "Zelto: Diagramm",
     "zelto: Meldung: Das Komma wurde bereits eingegeben.",
     "Operand (1 ; 0 ; 0), Eingabe (0 ; 1 ; 0), Winkel 90 Grad",
     {"plus", "minus", "%1 MiB"}},
    {"fr",
     "calculatrice",
     "Calculer la &longueur du vecteur",
     "Aide de Zelto",
     "Zelto\u00a0: diagramme",
     "zelto\u00a0: message: la virgule a déjà été saisie.",
     "opérande (1 ; 0 ; 0), saisie (0 ; 1 ; 0), angle 90 degrés",
     {"Options", "plus", "fraction", "angle", "quotient %1", "capital"}},
    {"es",
     "calculadora",
     "Calcular la &longitud del vector",
     "Ayuda de Zelto",
     "Zelto: diagrama",
     "zelto: mensaje: la coma ya se ha introducido.",
     "operando (1 ; 0 ; 0), entrada (0 ; 1 ; 0), ángulo 90 grados",
     {"error", "%1 MiB", "%1 bytes", "capital"}},
};

const Expected& Wanted() {
    for (const Expected& e : Languages)
        if (Language == e.language) return e;
    ADD_FAILURE() << "no expectations for the language " << Language.toStdString();
    return Languages[0];
}

QString WithoutAccessLetter(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

// The English a translated text must not hold: the sources of the
// translation file, whole, filled in or in pieces of several words; not
// formulas such as "a + b = %1", nor the words the language shares.
struct EnglishSources {
    QStringList whole, pieces;
    QList<QRegularExpression> filled;  // a source with placeholders, filled in
};
EnglishSources ReadSources() {
    EnglishSources english;
    QFile file(QStringLiteral(ZELTO_TRANSLATIONS_DIR "/zelto_") + Language + ".ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() != u"source") continue;
        const QString source = WithoutAccessLetter(xml.readElementText());
        static const QRegularExpression word("[A-Za-z]{2}");
        if (!source.contains(word) || Wanted().sameAsEnglish.contains(source)) continue;
        english.whole << source;
        const QStringList literal = source.split(QRegularExpression("%\\d"));
        if (literal.size() > 1) {
            QStringList escaped;
            for (const QString& piece : literal) escaped << QRegularExpression::escape(piece);
            english.filled << QRegularExpression("^" + escaped.join(".*") + "$",
                                                 QRegularExpression::DotMatchesEverythingOption);
        }
        for (const QString& piece : source.split(QRegularExpression("%\\d")))
            if (piece.trimmed().count(' ') >= 2 && piece.trimmed().size() >= 12)
                english.pieces << piece.trimmed();
    }
    return english;
}

// Words that only English uses, so that a text the code writes around the
// translation shows as well.
const QRegularExpression EnglishWords(
    "\\b(the|of|and|is|are|not|cannot|with|from|to|for|has|press|click|computation)\\b",
    QRegularExpression::UseUnicodePropertiesOption);

void ExpectNoEnglish(const QString& where, const QString& text, const EnglishSources& english) {
    // The copyright holders' name is a name.
    const QString checked = QString(text).remove("The Zelto developers");
    const QString plain = WithoutAccessLetter(checked);
    // The buttons' captions stay in every language.
    if (!FindButtonByCaption(plain.toLatin1().constData())) {
        EXPECT_FALSE(english.whole.contains(plain)) << where.toStdString() << ": " << text.toStdString();
    }
    for (const QRegularExpression& filled : english.filled)
        EXPECT_FALSE(filled.match(plain).hasMatch()) << where.toStdString() << ": " << text.toStdString();
    for (const QString& piece : english.pieces)
        EXPECT_FALSE(plain.contains(piece))
            << where.toStdString() << ": '" << piece.toStdString() << "' in " << text.toStdString();
    const auto match = EnglishWords.match(plain);
    EXPECT_FALSE(match.hasMatch()) << where.toStdString() << ": '" << match.captured().toStdString()
                                   << "' in " << text.toStdString();
}

// The texts a widget shows or says: its own, its children's, its actions'.
void CollectTexts(QWidget* top, QStringList& texts) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        texts << w->windowTitle() << testing::AskedToolTip(w) << w->accessibleName()
              << w->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i) << tabs->tabToolTip(i);
        for (QAction* a : w->actions()) texts << a->text() << a->toolTip();
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
            texts << i->text(QAccessible::Name) << i->text(QAccessible::Description);
    }
}

class LanguageTest : public testing::WindowTest {
protected:
    LanguageTest() { boxDetail = testing::BoxCloser::Detail::Everything; }
    // Runs the keys and waits for the box they bring.
    void TypeForBox(const char* keys) {
        const qsizetype before = boxes->texts.size();
        Type(keys);
        ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() > before; })) << keys;
    }
};

TEST_F(LanguageTest, TheWindowTookThisLanguage) {
    const Expected& wanted = Wanted();
    EXPECT_TRUE(WindowLanguage().startsWith(Language)) << WindowLanguage().toStdString();
    EXPECT_EQ(window->Menu()->title(), wanted.menuTitle);
    EXPECT_EQ(window->Menu()->actions().front()->text(), wanted.firstItem);
    values.AngleHintEnabled = 0;
    window->App().Values().AngleHintEnabled = 0;
    TypeForBox("1;0;0,0;1;0=c1,,");
    EXPECT_TRUE(boxes->texts.back().startsWith(wanted.commaBox)) << boxes->texts.back().toStdString();
    Type("c1;0;0,0;1;0=");
    window->ShowDiagram();
    EXPECT_EQ(window->Diagram().windowTitle(), wanted.diagramTitle);
    EXPECT_EQ(window->Diagram().Description(), wanted.angleDescription);
    Type("h");
    ASSERT_NE(services->Help(), nullptr);
    EXPECT_EQ(services->Help()->windowTitle(), wanted.helpTitle);
    for (int context : {HelpContextMain, HelpContextClipboard, HelpContextCommandLine})
        EXPECT_TRUE(HelpWindow::PageForContext(context).startsWith(":/help/" + Language + "/")) << context;
}

// Everything the window shows, says and writes in boxes after a tour of its
// commands: nothing of it left in English.
TEST_F(LanguageTest, NoEnglishLeftInTheWindowItsBoxesDiagramAndHistory) {
    const EnglishSources english = ReadSources();
    ASSERT_GT(english.whole.size(), 100);
    QStringList texts;

    std::function<void(QMenu*)> menuTexts = [&](QMenu* menu) {
        texts << menu->title();
        for (QAction* a : menu->actions()) {
            texts << a->text() << a->toolTip();
            if (a->menu()) menuTexts(a->menu());
        }
    };
    menuTexts(window->Menu());
    for (const Sentence s : {Sentence::PopUpHint, Sentence::PopUpHintShort, Sentence::PaintHint,
                             Sentence::PaintTip, Sentence::LicenceWhere})
        texts << WindowText(s);

    // Boxes: the angle's hint, a second comma, the length, normalising the
    // zero vector, a refused paste, a missing list file, about, the licence
    // and the options dialog.
    TypeForBox("1;0;0,0;1;0=");
    TypeForBox("c1,,");
    TypeForBox("c3;4x");
    for (MenuCommand command : {MenuCommand::Normalise}) {
        Type("c");
        const qsizetype before = boxes->texts.size();
        testing::ActionOf(window->Menu(), command)->trigger();
        ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() > before; }));
    }
    QApplication::clipboard()->setText("abc");
    window->activateWindow();
    const qsizetype beforePaste = boxes->texts.size();
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() > beforePaste; }));
    values.ListFileName = "missing/nowhere.dat";
    TypeForBox("cl");
    for (MenuCommand command : {MenuCommand::About, MenuCommand::Licence, MenuCommand::ListFileName}) {
        const qsizetype before = boxes->texts.size();
        testing::ActionOf(window->Menu(), command)->trigger();
        ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() > before; })) << static_cast<int>(command);
    }
    for (const QString& box : boxes->texts)
        texts << QString(box).remove(values.ListFileName.c_str()).remove("missing/nowhere.dat");

    // The window itself, then the diagram of a scalar product, an angle, capital
    // and the zero vector.
    Type("c1;2;3s4;5;6=");
    CollectTexts(window.get(), texts);
    window->ShowDiagram();
    DiagramWindow& diagram = window->Diagram();
    auto diagramTexts = [&] {
        CollectTexts(&diagram, texts);
        texts << diagram.Description();
        const QString svg = QString::fromStdString(diagram.Svg());
        static const QRegularExpression text("<text[^>]*>([^<]*)</text>");
        for (auto it = text.globalMatch(svg); it.hasNext();) texts << it.next().captured(1);
    };
    diagramTexts();
    values.AngleHintEnabled = 0;
    window->App().Values().AngleHintEnabled = 0;
    Type("c1;0;0,0;1;0=");
    diagramTexts();
    Type("c1000;5;10z");
    diagramTexts();
    Type("c0;0;0+0;0;0=");
    diagramTexts();

    window->ShowHistory();
    ASSERT_NE(window->History(), nullptr);
    CollectTexts(window->History(), texts);
    testing::ActionOf(window->Menu(), MenuCommand::Working)->trigger();
    ASSERT_NE(window->WorkingIfMade(), nullptr);
    CollectTexts(window->WorkingIfMade(), texts);

    texts.removeAll(QString());
    ASSERT_GT(texts.size(), 100);
    for (const QString& text : texts) ExpectNoEnglish("window", text, english);
}

// Every help page of the language, and what the help window says around it.
TEST(LanguageHelp, NoEnglishLeftInTheHelp) {
    testing::TestApp();
    InstallTranslations();
    const EnglishSources english = ReadSources();
    HelpWindow::SetSettingsFileRead("");
    HelpWindow help;
    help.ShowIndex();
    EXPECT_TRUE(help.Browser()->source().toString().endsWith("help/" + Language + "/index.html"));
    QStringList texts;
    CollectTexts(&help, texts);
    const QStringList pages = QDir(":/help/" + Language).entryList({"*.html"});
    EXPECT_EQ(pages.size(), QDir(":/help").entryList({"*.html"}).size()) << "every page translated";
    for (const QString& page : pages) {
        QFile file(":/help/" + Language + "/" + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains("<html lang=\"" + Language + "\">")) << page.toStdString();
        help.Browser()->setSource(QUrl("qrc:/help/" + Language + "/" + page));
        EXPECT_GT(help.Browser()->toPlainText().size(), 300) << page.toStdString();
        // Literal code (commands, file contents, the batch mode's English
        // lines) stays as it is typed.
        QTextDocument prose;
        prose.setHtml(QString(html).remove(QRegularExpression(
            "<pre>.*?</pre>|<code>.*?</code>", QRegularExpression::DotMatchesEverythingOption)));
        for (const QString& line : prose.toPlainText().split('\n')) ExpectNoEnglish(page, line, english);
    }
    for (const QString& text : texts)
        if (!text.isEmpty()) ExpectNoEnglish("help window", text, english);
}

// Each menu's and each window's access letters are its own: Alt and a letter
// picks one item.
TEST_F(LanguageTest, AccessLettersAreUniqueInEachMenuAndWindow) {
    auto expectUnique = [](const QString& where, const QStringList& texts) {
        QMap<QChar, QString> letters;
        for (const QString& text : texts) {
            const qsizetype at = text.indexOf(QRegularExpression("&(?!&)"));
            if (at < 0 || at + 1 >= text.size()) continue;
            const QChar letter = text[at + 1].toLower();
            EXPECT_FALSE(letters.contains(letter))
                << where.toStdString() << ": " << letters.value(letter).toStdString() << " and "
                << text.toStdString();
            letters[letter] = text;
        }
    };
    std::function<void(QMenu*)> menus = [&](QMenu* menu) {
        QStringList items;
        for (QAction* a : menu->actions()) {
            items << a->text();
            if (a->menu()) menus(a->menu());
        }
        expectUnique(menu->title(), items);
    };
    menus(window->Menu());
    window->ShowHistory();
    testing::ActionOf(window->Menu(), MenuCommand::Working)->trigger();
    Type("h");
    for (QWidget* w :
         std::initializer_list<QWidget*>{window->History(), window->WorkingIfMade(), services->Help()}) {
        ASSERT_NE(w, nullptr);
        QStringList buttons;
        for (auto* b : w->findChildren<QAbstractButton*>()) buttons << b->text();
        expectUnique(w->windowTitle(), buttons);
    }
}

}  // namespace
}  // namespace zelto

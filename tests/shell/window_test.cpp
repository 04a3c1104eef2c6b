// The desktop window under the offscreen platform: keys, flashes, clicks,
// the pop-up and what the window paints.

#include <QFile>
#include <QFontMetrics>
#include <QPointer>
#include <QProgressDialog>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>

#include "commands/zelto.hpp"
#include "platform/translatable.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "shell/app_icon.hpp"
#include "shell/help_window.hpp"
#include "shell/window_text.hpp"

#include "diagram/vector_diagram.hpp"
#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

// Drives a shown CalculatorWindow with synthetic keys and clicks and checks field texts,
// calculator state, the shared ProgramValues and painted pixels. Typed keys go to whichever widget
// has the focus, at first the button "1", so a test that opens a menu or another window gives the
// focus back before it types on. Flashes, menus and started programs need the event loop, hence
// the WaitFor calls between an action and its check. The tests of the font and the icon build no
// window and only create the application.
TEST_F(WindowTest, TheTemplate) {
    EXPECT_EQ(window->windowTitle(), " Zelto");
    EXPECT_EQ(window->size(), QSize(340, 250));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowIcon().isNull());
    const auto keypad = Keypad();
    ASSERT_EQ(window->Buttons().size(), keypad.size());
    for (std::size_t i = 0; i < keypad.size(); ++i) {
        QPushButton* b = window->Buttons()[i];
        EXPECT_EQ(b->text(), QString::fromLatin1(keypad[i].caption));
        // The keypad table counts in dialog units, two pixels each both ways. Buttons() must keep
        // the table's order, since ButtonOf finds a button by its index there.
        EXPECT_EQ(b->geometry(),
                  QRect(keypad[i].x * 2, keypad[i].y * 2, keypad[i].width * 2, keypad[i].height * 2));
    }
    // Tab goes row by row, left to right, through all forty buttons.
    std::vector<QPushButton*> grid = window->Buttons();
    std::stable_sort(grid.begin(), grid.end(),
                     [](auto* a, auto* b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        // The chain may also hold widgets that take no focus; they are passed over until one that
        // Tab could reach.
        QWidget* next = grid[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
        EXPECT_EQ(next, grid[i + 1]) << grid[i]->text().toStdString();
    }
    EXPECT_EQ(grid.front()->text(), "C");
    EXPECT_EQ(grid.back()->text(), "$");
    EXPECT_EQ(window->Field(0)->geometry(), QRect(116, 12, 100, 16));
    EXPECT_EQ(window->Field(2)->geometry(), QRect(116, 52, 100, 16));
    EXPECT_TRUE(window->Field(1)->alignment() & Qt::AlignRight);
}

TEST_F(WindowTest, TypedTaskComputes) {
    // A semicolon moves to the next field and the operator starts the second vector: 1 + 4 = 5, 2
    // + 5 = 7, 3 + 6 = 9.
    Type("1;2;3+4;5;6=");
    EXPECT_EQ(FieldText(0), "5");
    EXPECT_EQ(FieldText(1), "7");
    EXPECT_EQ(FieldText(2), "9");
}

// A memory keeps the pending operand along with the fields. M1 is pressed with (1; 2; 3) waiting
// and 4, 5, 6 in the fields, M2 with (7; 0; 0) waiting and 9, 8, 0 in them; each recall must bring
// back both halves.
TEST_F(WindowTest, CtrlDigitRecallsMemory) {
    Type("1;2;3+4;5;6");
    ButtonOf("M1")->click();
    Type("c7+9;8");
    ButtonOf("M2")->click();
    Type("c");
    const QRect operandArea(10, 2, 80, 68);
    // Taken after the clear, when the column still shows (7; 0; 0), so the picture after the
    // second recall can be compared with it.
    const QImage before = window->BackingImage().copy(operandArea);
    Press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(QStringList({FieldText(0), FieldText(1), FieldText(2)}), QStringList({"4", "5", "6"}));
    EXPECT_EQ(window->App().Calc().Operand[0][2], 3.0);
    EXPECT_EQ(window->App().Calc().EntryState, EntryIdle);
    EXPECT_NE(window->BackingImage().copy(operandArea), before);  // the operand column is painted
    Press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(QStringList({FieldText(0), FieldText(1), FieldText(2)}), QStringList({"9", "8", "0"}));
    EXPECT_EQ(window->BackingImage().copy(operandArea), before);  // (7, 0, 0) as before the first recall
}

TEST_F(WindowTest, EnterIsAnOperatorAndPressesNoFocusedButton) {
    ASSERT_EQ(QApplication::focusWidget(), ButtonOf("1"));
    Type("1+2");
    Press(Qt::Key_Return);
    // Enter evaluated the sum into the operand and cleared the fields; a click
    // of the focused "1" button would have typed a 1.
    EXPECT_EQ(window->App().Calc().Operand[0][0], 3.0);
    EXPECT_EQ(FieldText(0), "0");
    Type("5");
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    // The 5 starts afresh because no operator was pending: were the earlier sum still in play, the
    // result would be 3 + 5 = 8.
    EXPECT_EQ(window->App().Calc().Operand[0][0], 5.0);
}

// Each key must hold down exactly one button for a short while. Most cases are keys whose
// character differs from the caption, such as x for "|x|" or K for "v.p."; Return and Backspace
// are sent by key code.
TEST_F(WindowTest, AcceleratorFlashesItsButtonForAMoment) {
    struct Case {
        Qt::Key key;
        const char* typed;  // or a key of its own
        const char* flashed;
    } const cases[] = {
        {Qt::Key_N, "n", "N"},
        {Qt::Key_Return, nullptr, "="},
        {Qt::Key_Backspace, nullptr, "<-"},
        {Qt::Key_X, "x", "|x|"},
        {Qt::Key_K, "K", "v.p."},
        {Qt::Key_Less, "<", "2<->3"},
        {Qt::Key_Underscore, "_", "+/-"},
        {Qt::Key_7, "7", "7"},
    };
    for (const Case& c : cases) {
        if (c.typed)
            Type(c.typed);
        else
            Press(c.key);
        const auto down = DownButtons();
        ASSERT_EQ(down.size(), 1u) << c.flashed;
        EXPECT_EQ(down[0], ButtonOf(c.flashed)) << c.flashed;
        // The flash must be over before the next key, or two buttons could be down at once and the
        // count above would fail.
        EXPECT_TRUE(WaitFor([&] { return DownButtons().empty(); })) << c.flashed;
    }
}

TEST_F(WindowTest, KeysOutsideTheTableKeepTheDialogKeyboard) {
    Type("q");
    EXPECT_TRUE(DownButtons().empty());
    EXPECT_EQ(FieldText(0), "0");
    // Tab moves on, the space bar presses the focused button: a click, no flash.
    Press(Qt::Key_Tab);
    // The focus began on "1", so Tab leads to "2", and the space bar then types that digit.
    EXPECT_EQ(QApplication::focusWidget(), window->Buttons()[1]);
    Press(Qt::Key_Space);
    EXPECT_EQ(FieldText(0), "2");
}

TEST_F(WindowTest, ButtonClickSendsItsIdWithoutFlash) {
    Type("10");
    // The flashes of the typed 1 and 0 must have ended; a button still down from them would be
    // taken for a flash of the click.
    ASSERT_TRUE(WaitFor([&] { return DownButtons().empty(); }));
    ButtonOf("$")->click();  // the "$" button has the id of "N": the dollar conversion
    EXPECT_TRUE(DownButtons().empty());
    const QString dollar = FieldText(0);
    Type("C10n");
    EXPECT_EQ(FieldText(0), dollar);
    // Guards against both ways doing nothing, which would also give equal texts.
    EXPECT_NE(dollar, "10");
}

// With three components the bands are y below 30, 30 to 49 and 50 to 69, whatever x is. The cases
// run in order and lean on each other: at y 70, and at y 50 with two components, the expected 2 is
// the field left by the case before.
TEST_F(WindowTest, ClickBandsSelectFieldsAtAnyX) {
    struct Case {
        int components, x, y, field;
    } const cases[] = {
        {3, 300, 29, 0}, {3, 5, 30, 1}, {3, 150, 49, 1},
        {3, 330, 50, 2}, {3, 0, 69, 2}, {3, 200, 70, 2},  // below the fields the field stays
        {2, 200, 50, 2},  // with two components there is no third band: the field stays
        {2, 200, 10, 0},
    };
    for (const Case& c : cases) {
        window->App().Calc().ComponentCount = c.components;
        window->ClickAt(QPoint(c.x, c.y));
        EXPECT_EQ(values.ActiveField, c.field) << c.y;
    }
}

TEST_F(WindowTest, ClickOnAFieldLabelReachesTheSurfaceAndDrawsTheMarker) {
    // The label stands at (116, 52), so its point (50, 8) is (166, 60) in the window, inside the
    // third band.
    QTest::mouseClick(window->Field(2), Qt::LeftButton, {}, QPoint(50, 8));
    EXPECT_EQ(values.ActiveField, 2);
    // The green strip left of the fields, with ">" at y 51.
    EXPECT_EQ(Pixel(106, 3), QColor(0, 255, 0));
    EXPECT_EQ(Pixel(114, 68), QColor(0, 255, 0));
    // The marker stands at y 11 for the first field and y 51 for the third; looking at both rows
    // shows that the old one is wiped when it moves.
    EXPECT_TRUE(HasInk(QRect(107, 51, 8, 12)));
    EXPECT_FALSE(HasInk(QRect(107, 11, 8, 12)));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(values.ActiveField, 0);
    EXPECT_TRUE(HasInk(QRect(107, 11, 8, 12)));
    EXPECT_FALSE(HasInk(QRect(107, 51, 8, 12)));
}

// HasInk counts a pixel that is not pure blue, red or green, so on the bare discs it finds none.
// Typing the operator makes both areas appear, before a second operand is entered.
TEST_F(WindowTest, OperatorLabelAndOperandColumn) {
    // Both lie inside the green disc, so only their ink shows.
    EXPECT_FALSE(HasInk(QRect(97, 31, 8, 14))) << "no label before the first operator";
    EXPECT_FALSE(HasInk(QRect(10, 2, 80, 68))) << "no operand before the first operator";
    Type("1;2;3*");
    EXPECT_TRUE(HasInk(QRect(97, 31, 8, 14)));
    EXPECT_TRUE(HasInk(QRect(10, 2, 80, 68)));
}

// The marker, the operator label and the hint texts are drawn as a fresh
// device context draws text: black on an opaque white box as wide as the
// text, on the green strip, the green label box and the discs.
TEST_F(WindowTest, TextsOfTheSurfaceAreBlackOnWhiteBoxesAsWideAsTheText) {
    // The paint-program hint needs this flag and is painted while a key is handled, so the flag
    // comes before the typing.
    values.PaintbrushHint = 1;
    Type("1;2;3*");
    const QFontMetrics metrics(QImageCanvas::DrawingFont());
    struct Row {
        const char* name;
        QPoint at;
        const char* text;
    } rows[] = {
        {"marker", {107, 11}, ">"},
        {"operator label", {97, 31}, "*"},
        {"hint", {12, 222}, "system menu for more cmds"},
        {"paint-program hint", {220, 222}, "[start PBRUSH]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The expected box comes from the drawing font's own metrics. QRect's right() and bottom()
        // are the last pixels inside, so the - 1 and + 1 below reach the first ones outside.
        const QRect box(row.at,
                        QSize(metrics.horizontalAdvance(QString::fromLatin1(row.text)), metrics.height()));
        int dark = 0, coloured = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = Pixel(x, y);
                // Both counters add a bool and so count pixels: dark ones must exist, as ink,
                // while ones with unequal channels must not.
                dark += qGray(c.rgb()) < 128;
                // The glyphs' smoothed edges are grey; no disc colour shows through.
                coloured += c.red() != c.green() || c.green() != c.blue();
            }
        EXPECT_GT(dark, 0);
        EXPECT_EQ(coloured, 0);
        EXPECT_EQ(Pixel(box.left(), box.top()), QColor(255, 255, 255));
        EXPECT_EQ(Pixel(box.right(), box.bottom()), QColor(255, 255, 255));
        // The box is no wider and no taller than the text.
        EXPECT_NE(Pixel(box.left() - 1, box.top()), QColor(255, 255, 255));
        EXPECT_NE(Pixel(box.left(), box.bottom() + 1), QColor(255, 255, 255));
    }
    // Right of the marker's box the green strip shows.
    EXPECT_EQ(Pixel(107 + metrics.horizontalAdvance(">"), 12), QColor(0, 255, 0));
}

TEST_F(WindowTest, FieldsAreYellowOnBlack) {
    Type("8");
    const QImage shot = window->grab().toImage();
    const QRect field(116, 12, 100, 16);
    EXPECT_EQ(shot.pixelColor(field.topLeft() + QPoint(1, 1)), QColor(0, 0, 0));
    bool yellow = false;
    // The last 13 columns of the field, x 203 to 215: right-aligned, a single digit must fall
    // there.
    for (int x = field.right() - 12; x <= field.right(); ++x)
        for (int y = field.top(); y <= field.bottom(); ++y)
            yellow = yellow || shot.pixelColor(x, y) == QColor(255, 255, 0);
    EXPECT_TRUE(yellow) << "the digit stands at the right end";
}

// A dark style sheet as users of dark desktops give one with -stylesheet: the
// objects a screen reader reads paint nothing over the surface, and the
// diagram draws as it does without one.
TEST_F(WindowTest, ADarkStyleSheetCoversNothingThatIsPainted) {
    qApp->setStyleSheet("QWidget { background-color: #232629; color: #eff0f1; }");
    Type("1;2;3+4;5;6=+");  // an operand column, an operator, the marker and a result
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage backing = window->BackingImage().convertToFormat(QImage::Format_RGB32);
    const struct {
        const char* part;
        QRect place;
    } painted[] = {
        {"operand column", {10, 2, 80, 68}},
        {"operator", {89, 30, 16, 20}},
        {"marker", {105, 2, 10, 68}},
        {"below the fields", {116, 70, 100, 10}},
    };
    for (const auto& p : painted) EXPECT_EQ(shot.copy(p.place), backing.copy(p.place)) << p.part;
    window->ShowDiagram();
    DiagramWindow& diagram = *window->DiagramIfMade();
    const int tabs = diagram.Tabs()->height();
    diagram.resize(DiagramWidth, tabs + DiagramHeight);
    const QImage drawing = diagram.grab(QRect(0, tabs, DiagramWidth, DiagramHeight))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawing, diagram.Picture().convertToFormat(QImage::Format_RGB32));
    qApp->setStyleSheet(QString());
}

TEST_F(WindowTest, HintAppearsAtOnceAndItsClickStartsThePaintProgram) {
    QTemporaryDir dir;
    const QString log = dir.filePath("started.txt");
    const QString program = dir.filePath("paint.sh");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each start appends one line, the number of its arguments, so counting lines counts starts.
    script.write(QString("#!/bin/sh\necho \"$#\" >> '%1'\n").arg(log).toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("ZELTO_PAINT_PROGRAM", program.toLocal8Bit());

    EXPECT_FALSE(HasInk(QRect(310, 222, 20, 14)));
    values.PaintbrushHint = 1;  // as the payment table or an angle sets it
    Type("C");                  // the hint line is painted anew after the calculator's next call
    EXPECT_EQ(values.HintX, 220);
    EXPECT_EQ(values.HintY, 222);
    EXPECT_TRUE(HasInk(QRect(310, 222, 20, 14))) << "[start PAINT.SH] is shown";

    // Clicks on the hint's left edge, x 220, and on its top edge, y 222, must start nothing; the
    // third click, one pixel inside both, does.
    window->ClickAt(QPoint(220, 223));
    window->ClickAt(QPoint(300, 222));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(221, 223));
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(log); }));
    // The log exists after the first start; the extra wait lets any further start show up in the
    // count.
    QTest::qWait(200);
    QFile started(log);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll().count('\n'), 1);
    qunsetenv("ZELTO_PAINT_PROGRAM");
}

TEST_F(WindowTest, PopupHoldsTheMenuTable) {
    QMenu* menu = window->Menu();
    EXPECT_EQ(menu->title(), "calculator");
    QStringList shown;
    auto walk = [&](auto&& self, QMenu* m) -> void {
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                shown << "-";
            else if (a->menu()) {
                shown << "[" + a->text();
                self(self, a->menu());
                shown << "]";
            } else
                shown << a->text();
        }
    };
    walk(walk, menu);
    QStringList expected;
    bool zoom = false;
    for (const MenuEntry& e : CalculatorMenu()) {
        switch (e.kind) {
            case MenuEntry::Item:
                expected << e.text;
                zoom = zoom || ZoomPercentOf(e.id);
                break;
            case MenuEntry::Separator: expected << "-"; break;
            case MenuEntry::BeginPopup: expected << QString("[") + e.text; break;
            case MenuEntry::EndPopup:
                // The zoom menu ends with the window's own steps.
                if (zoom)
                    expected << "-"
                             << "larger"
                             << "smaller";
                zoom = false;
                expected << "]";
                break;
        }
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(WindowTest, PopupOpensFromMouseAndKeyboard) {
    struct Opener {
        const char* name;
        std::function<void()> open;
    } const openers[] = {
        {"right click", [&] { QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(300, 10)); }},
        {"right click on a button",
         [&] {
             // Sent straight to the button, with its local and its global point, to show that a
             // button lying over the surface does not keep the request to itself.
             QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3),
                                 window->Buttons()[5]->mapToGlobal(QPoint(3, 3)));
             QApplication::sendEvent(window->Buttons()[5], &e);
         }},
        {"Menu key", [&] { Press(Qt::Key_Menu); }},
        {"F10", [&] { Press(Qt::Key_F10); }},
        {"Alt+Space", [&] { Press(Qt::Key_Space, Qt::AltModifier); }},
    };
    for (const Opener& o : openers) {
        o.open();
        EXPECT_TRUE(WaitFor([&] { return window->Menu()->isVisible(); }, 2000)) << o.name;
        window->Menu()->close();
        ASSERT_TRUE(WaitFor([&] { return !window->Menu()->isVisible(); }, 2000));
        window->Buttons().front()->setFocus();
    }
}

// The menu's help entries must work while the calculator is in the error state, though the F1 key
// does not. Each trigger loads its page into the help window; the last one, commandline.html, then
// serves to show whether F1 did anything.
TEST_F(WindowTest, PopupHelpCommandsOpenTheirPagesAlsoInTheErrorState) {
    window->App().Calc().SetFieldError();
    ASSERT_EQ(window->App().Calc().EntryState, EntryError);
    const struct {
        MenuCommand id;
        const char* page;
    } cases[] = {{MenuCommand::MainHelp, "main.html"},
                 {MenuCommand::ClipboardHelp, "clipboard.html"},
                 {MenuCommand::CommandLineHelp, "commandline.html"}};
    for (const auto& c : cases) {
        QAction* action = ActionOf(window->Menu(), c.id);
        ASSERT_NE(action, nullptr) << c.page;
        action->trigger();
        ASSERT_NE(services->Help(), nullptr);
        EXPECT_TRUE(services->Help()->isVisible());
        EXPECT_TRUE(services->Help()->Browser()->source().toString().endsWith(c.page)) << c.page;
        EXPECT_FALSE(services->Help()->Browser()->toPlainText().trimmed().isEmpty());
    }
    window->activateWindow();
    window->Buttons().front()->setFocus();
    Press(Qt::Key_F1);  // the help key is refused in the error state
    EXPECT_TRUE(services->Help()->Browser()->source().toString().endsWith("commandline.html"));
    Type("C");
    window->activateWindow();
    window->Buttons().front()->setFocus();
    Press(Qt::Key_F1);
    EXPECT_TRUE(services->Help()->Browser()->source().toString().endsWith("index.html"));
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    // The filter sees the events of this widget alone, not of its children. Qt drops it when the
    // counter is destroyed, so the counter may die before the widget.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the widget still paints itself.
        return false;
    }
};

TEST_F(WindowTest, ALongListFileShowsProgressAndCancelLeavesTheCalculatorAsItWas) {
    // BoxCloser rejects a modal dialog as soon as its timer fires, which would end the progress
    // dialog before the test could watch it.
    boxes.reset();  // this test answers the dialog itself
    QTemporaryDir dir;
    QFile file(dir.filePath("long.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Some 3 billion rounds with a multiply and an add each: seconds of work.
    QByteArray lines;
    for (int i = 0; i < 100000; ++i) lines += "K0 = 1000\n1 32767 1 *\n";
    file.write(lines);
    file.close();
    values.ListFileName = file.fileName().toStdString();

    Type("7;8;9");
    Calculator& calc = window->App().Calc();
    calc.ListRate = 4;
    const QStringList shown = {FieldText(0), FieldText(1), FieldText(2)};
    const std::vector<std::string> fields(std::begin(calc.FieldText), std::end(calc.FieldText));
    const double capital = calc.ListCapital, rate = calc.ListRate, addition = calc.ListAddition;
    const auto state = calc.EntryState;

    PaintCounter counter(window.get());
    // A QPointer turns null when the dialog is deleted, so the check after the run does not touch
    // a dead object.
    QPointer<QProgressDialog> dialog;
    int paintsWhenShown = -1;
    bool clicked = false;
    QTimer watch;
    // This runs inside Type("l"), whenever the calculation lets events through. The first tick
    // that finds the dialog notes the paint count and asks for a repaint; a later tick clicks
    // Cancel only once the count has grown. If no repaint comes, clicked stays false and the
    // assertion after the run fails.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!dialog)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) dialog = d;
        if (!dialog || clicked) return;
        // The window keeps being painted while the work goes on; then Cancel.
        if (paintsWhenShown < 0) {
            paintsWhenShown = counter.paints;
            window->update();
        } else if (counter.paints > paintsWhenShown) {
            // Its one button is Cancel.
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                // Set before the click, because handling it may run further events and with them
                // this handler.
                clicked = true;
                QTest::mouseClick(b, Qt::LeftButton);
            }
        }
    });
    watch.start(20);
    Type("l");  // returns once the work has ended
    watch.stop();

    ASSERT_TRUE(clicked) << "no progress dialog with Cancel, or no repaint while it showed";
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_EQ(std::vector<std::string>(std::begin(calc.FieldText), std::end(calc.FieldText)), fields);
    EXPECT_EQ((QStringList{FieldText(0), FieldText(1), FieldText(2)}), shown);
    EXPECT_EQ(calc.ListCapital, capital);
    EXPECT_EQ(calc.ListRate, rate);
    EXPECT_EQ(calc.ListAddition, addition);
    EXPECT_EQ(calc.EntryState, state);

    // A short file shows no dialog and computes as always.
    QFile shortFile(dir.filePath("short.dat"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("5 2\n");
    shortFile.close();
    values.ListFileName = shortFile.fileName().toStdString();
    bool shownAgain = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) shownAgain = true;
    });
    watch.start(1);
    Type("l");
    watch.stop();
    EXPECT_FALSE(shownAgain);
    // Two rounds at 5 percent on the 7 in the first field: 7 * 1.05 * 1.05 = 7.7175. It also shows
    // that the cancelled run left the starting amount alone.
    EXPECT_EQ(FieldText(0), "7.7175");
}

TEST_F(WindowTest, KeypadDecimalKeyIsThePointOnEveryLayout) {
    // A German or French layout's keypad key sends a comma.
    Type("1");
    // With the keypad modifier the comma counts as the decimal point, giving 1.5, and must not
    // raise CommaEntered, which the main keyboard's comma sets.
    Press(Qt::Key_Comma, Qt::KeypadModifier);
    Type("5");
    EXPECT_EQ(FieldText(0), "1.5");
    EXPECT_EQ(values.CommaEntered, 0);
    // A second point within the number is ignored: the 2 is simply appended, 1.5 becoming 1.52.
    Press(Qt::Key_Period, Qt::KeypadModifier);
    Type("2");
    EXPECT_EQ(FieldText(0), "1.52");
    // The main keyboard's comma stays the angle key.
    Type(",");
    EXPECT_EQ(values.CommaEntered, 1);
}

TEST_F(WindowTest, FocusRingShowsOnTheFocusedButton) {
    for (const char* caption : {"C", "1", "Euro", "M2"}) {
        QPushButton* button = ButtonOf(caption);
        button->setFocus();
        // The same button is pictured with the focus and again after "?" has taken it. The ring's
        // black line is sought in row 1, or in row 0 for a button less than 6 pixels high, and its
        // white line in row 2.
        const QImage focused = button->grab().toImage();
        ButtonOf("?")->setFocus();
        const QImage plain = button->grab().toImage();
        // Black and white both on the ring: one stands out on any colour.
        bool black = false, white = false;
        for (int x = 0; x < focused.width(); ++x) {
            const QColor c = focused.pixelColor(x, focused.height() / 2 > 2 ? 1 : 0);
            black = black || c == Qt::black;
        }
        for (int x = 3; x < focused.width() - 3; ++x) white = white || focused.pixelColor(x, 2) == Qt::white;
        EXPECT_TRUE(black && white) << caption;
        EXPECT_NE(focused, plain) << caption;
    }
}

// The fields' font size is a constant worked out for the bundled font: it is
// still the largest of up to 14 pixels in which the widest text fits each field.
TEST(FieldFont, IsTheLargestInWhichTheWidestTextFits) {
    testing::TestApp();
    QFont font = QImageCanvas::DrawingFont();
    font.setBold(true);
    for (const FieldControl& field : FieldControls()) {
        SCOPED_TRACE(field.id);
        const int room = field.width * PixelsPerDialogUnit - 2;
        int fits = 0;
        // Sizes are tried from 14 down to 7, stopping at the first that fits, which is therefore
        // the largest. If none fits, fits stays 0 and the constant must be 7. The same constant
        // has to pass for each field.
        for (int pixels = 14; pixels > 6 && !fits; --pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).horizontalAdvance(CalculatorWindow::WidestFieldText) <= room)
                fits = pixels;
        }
        EXPECT_EQ(CalculatorWindow::FieldFontPixels, fits ? fits : 7);
    }
}

// The window's icon is read from bitmaps rendered at build time: each size
// offered is there and is the drawing itself.
TEST(WindowIcon, OffersTheRenderedDrawingAtEachSize) {
    testing::TestApp();
    const QIcon icon = AppIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes.size(), 5);
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        // Both images are converted to one format, so that the comparison is about the pixels and
        // not about how each image is stored.
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, RenderAppIcon(size.width()).convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(WindowTest, WindowWordsSayWhatIsTrueHere) {
    // A fixed program gives known names: TRUE in the short hint, True and 'true' in the longer
    // tip.
    qputenv("ZELTO_PAINT_PROGRAM", "/bin/true");
    const Text tableHint = Text(ZELTO_TEXT("zelto",
                                           "The table of annual payments or withdrawals\nhas just "
                                           "been copied as bitmap to the clipboard.")) +
                           Sentence::PaintTip;
    // Sentences about the menu and the paint program are reworded for this window, patterns get
    // their parts, other texts pass unchanged. In the case with %2.dat, filling %1 first and %2
    // afterwards would turn the file name itself into gone.dat.
    struct Case {
        const char* name;
        Text source;
        QString shown;
    } const cases[] = {
        {"long hint", Sentence::PopUpHint, "use right click/Menu/F10 for more commands"},
        {"short hint", Sentence::PopUpHintShort, "right click for more cmds"},
        {"paint hint", Sentence::PaintHint, "[start TRUE]"},
        {"table hint", tableHint,
         "The table of annual payments or withdrawals\nhas just been copied as bitmap to the clipboard."
         "\nYou can use a paint-program like True ('true') to view it."},
        {"other texts stay", ZELTO_TEXT("zelto", "division by zero"), "division by zero"},
        {"a pattern filled", Text(ZELTO_TEXT("zelto", "list file '%1' not found"), {std::string("a b.dat")}),
         "list file 'a b.dat' not found"},
        {"two parts",
         Text(ZELTO_TEXT("zelto", "list file '%1' has more than %2 rows: too many for a picture"),
              {std::string("x"), std::string("9")}),
         "list file 'x' has more than 9 rows: too many for a picture"},
        {"a part's own %2 stays",
         Text(ZELTO_TEXT("zelto", "list file '%1' cannot be read: %2"),
              {std::string("%2.dat"), std::string("gone")}),
         "list file '%2.dat' cannot be read: gone"},
        {"bytes stay", std::string("(1 ; 2 ; 3)"), "(1 ; 2 ; 3)"},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowText(c.source), c.shown) << c.name;
    qputenv("ZELTO_PAINT_PROGRAM", "/nonexistent/paint");
    const QByteArray path = qgetenv("PATH");
    // PATH is replaced too, so that no paint program can be found by searching it when the named
    // one does not exist.
    qputenv("PATH", "/nonexistent");
    EXPECT_EQ(WindowSentence(Sentence::PaintHint), "[no paint app]");
    EXPECT_TRUE(WindowText(std::string("x") + Sentence::PaintTip)
                    .endsWith("none was found here: set ZELTO_PAINT_PROGRAM)."));
    qputenv("PATH", path);
    qunsetenv("ZELTO_PAINT_PROGRAM");
    // The batch mode's texts are the calculator's own.
    EXPECT_EQ(QString(ZELTO_TEXT("zelto", "calculator")), "calculator");
}

}  // namespace
}  // namespace zelto

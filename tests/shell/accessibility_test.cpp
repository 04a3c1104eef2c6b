// What a screen reader finds in the window, walked through Qt's accessibility
// interfaces as the AT-SPI bridge walks them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "commands/keypad.hpp"
#include "engine/program_values.hpp"
#include "shell/accessibility.hpp"
#include "shell/calculator_window.hpp"
#include "shell/qt_services.hpp"
#include "support/asked_tool_tip.hpp"
#include "test_app.hpp"
#include "window_fixture.hpp"

namespace zelto {
namespace {

// Checks the names, descriptions, values and texts that the window exposes through Qt's
// accessibility interfaces. Walk() flattens the tree below the window into a snapshot of these
// nodes keyed by name, and Only() picks the one node that should carry a name. A snapshot does not
// follow later changes, so the tests type keys or trigger a command and then walk again.
// Announcements are counted separately, through the window's Spoken() object, and positions are
// read from a live interface.
struct Node {
    QAccessible::Role role;
    QString name, description, value, text;
};

// Every object below the window by its name (several buttons may share one:
// the last one wins, which the tests below do not rely on).
std::multimap<QString, Node> Walk(QWidget* window) {
    // Nodes that share a name all stay in the map, which lets Only() insist on a count of one.
    std::multimap<QString, Node> found;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    // Interfaces still to be visited; taking them from the back walks the tree depth first without
    // recursion.
    std::vector<QAccessibleInterface*> todo{root};
    while (!todo.empty()) {
        QAccessibleInterface* i = todo.back();
        todo.pop_back();
        for (int c = 0; c < i->childCount(); ++c)
            if (QAccessibleInterface* child = i->child(c)) todo.push_back(child);
        // The window itself is left out, but its children have been queued by now.
        if (i == root) continue;
        Node n{i->role(),
               i->text(QAccessible::Name),
               i->text(QAccessible::Description),
               i->text(QAccessible::Value),
               {}};
        // The text interface is optional: a node without one keeps an empty text.
        if (QAccessibleTextInterface* t = i->textInterface()) n.text = t->text(0, t->characterCount());
        found.emplace(n.name, n);
    }
    return found;
}

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Widgets need a running application object, so this comes before the window is built.
        testing::TestApp();
        services = std::make_unique<QtServices>();
        window = std::make_unique<CalculatorWindow>(values, *services);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Type() sends its keys to the focused widget, so one button gets the focus at the start.
        window->Buttons().front()->setFocus();
    }
    void Type(const char* keys) {
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), keys);
    }
    // A missing name is reported and yields a blank node, so the caller's comparison can go on
    // without touching the end iterator.
    Node Only(const std::multimap<QString, Node>& nodes, const QString& name) {
        EXPECT_EQ(nodes.count(name), 1u) << name.toStdString();
        auto it = nodes.find(name);
        return it == nodes.end() ? Node{} : it->second;
    }

    // Members are destroyed in reverse order: the window goes first, then the services and values
    // it was built with.
    ProgramValues values;
    std::unique_ptr<QtServices> services;
    std::unique_ptr<CalculatorWindow> window;
};

TEST_F(AccessibilityTest, ButtonsHaveNamesInWordsAndTheirKeys) {
    struct Case {
        const char* caption;
        QString name, description;
    } const cases[] = {
        {"s.p.", "scalar product", "key: s"},
        {"v.p.", "vector product", "key: k"},
        {"|x|", "length", "key: x"},
        {"C", "clear", "keys: c or Escape"},
        {"+/-", "change sign", "key: _"},
        {"a_b/c", "fraction", "key: a"},
        {"=", "equals", "keys: = or Enter"},
        {"<-", "backspace", "key: Backspace"},
        {"?", "help", "keys: ? or h or F1"},
        {".", "decimal point", "keys: . or the keypad's decimal key"},
        {"+ r *", "entry to operand", "no key of its own; click it, or Tab to it and press Space"},
        {"N", "dollar conversion, button N", "key: n"},
        {"$", "dollar conversion", "no key of its own; click it, or Tab to it and press Space"},
        {"7", "7", "key: 7"},
    };
    for (const Case& c : cases) {
        const KeyDescription* key = FindButtonByCaption(c.caption);
        ASSERT_NE(key, nullptr) << c.caption;
        QPushButton* button = window->Buttons()[static_cast<std::size_t>(key - Keypad().data())];
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(i->role(), QAccessible::Button) << c.caption;
        EXPECT_EQ(i->text(QAccessible::Name), c.name) << c.caption;
        EXPECT_EQ(i->text(QAccessible::Description), c.description) << c.caption;
    }
    // No button is left to be read as its bare sign.
    const auto nodes = Walk(window.get());
    int buttons = 0;
    for (const auto& [name, node] : nodes) {
        if (node.role != QAccessible::Button) continue;
        ++buttons;
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(node.description.isEmpty()) << name.toStdString();
        for (const char* sign :
             {"s.p.", "v.p.", "|x|", "+ r *", "a_b/c", "e.v.", "<-", "+/-", "2<->3", ";", ","})
            EXPECT_NE(name, sign);
    }
    EXPECT_EQ(buttons, 40);
}

// Every button has a tooltip from its row of the key table, led by its caption.
TEST_F(AccessibilityTest, EveryButtonHasATooltipFromTheKeyTable) {
    for (const KeyDescription& key : Keypad()) {
        char buffer[16];
        const QString caption = QString::fromLatin1(PlainCaption(key, buffer).data());
        const QString tip =
            testing::AskedToolTip(window->Buttons()[static_cast<std::size_t>(&key - Keypad().data())]);
        EXPECT_TRUE(tip.startsWith(caption + " \u2014 ")) << tip.toStdString();
        EXPECT_GT(tip.size(), caption.size() + 12) << tip.toStdString();
    }
    const KeyDescription* key = FindButtonByCaption("v.p.");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(testing::AskedToolTip(window->Buttons()[static_cast<std::size_t>(key - Keypad().data())]),
              "v.p. \u2014 vector product of the operand and the entry (three components). Key k");
}

TEST_F(AccessibilityTest, FieldsAndThePaintedPartsAreTextThatChanges) {
    auto nodes = Walk(window.get());
    for (int i = 1; i <= 3; ++i) {
        const Node field = Only(nodes, QString("component %1").arg(i));
        EXPECT_EQ(field.role, QAccessible::StaticText);
        EXPECT_EQ(field.value, "0");
        EXPECT_EQ(field.text, "0");
    }
    EXPECT_EQ(Only(nodes, "operand").value, "none");
    EXPECT_EQ(Only(nodes, "pending operator").value, "none");
    EXPECT_EQ(Only(nodes, "active field").value, "component 1");
    EXPECT_EQ(Only(nodes, "result").value, "");
    // No object is named by a field's bare text any more.
    EXPECT_EQ(nodes.count("0"), 1u) << "only the digit button";

    // The "_" changes the sign of the second field, and the last ";" moves on to the third, which
    // still reads 0.
    Type("1;2_;");
    nodes = Walk(window.get());
    EXPECT_EQ(Only(nodes, "component 1").value, "1");
    EXPECT_EQ(Only(nodes, "component 2").text, "-2");
    EXPECT_EQ(Only(nodes, "active field").value, "component 3");
    // The operator moves the entry into the operand and resets the fields; adding 4, 5 and 6 below
    // then gives 1+4, -2+5 and 0+6.
    Type("+");
    nodes = Walk(window.get());
    EXPECT_EQ(Only(nodes, "operand").value, "(1 ; -2 ; 0)");
    EXPECT_EQ(Only(nodes, "pending operator").value, "+");
    EXPECT_EQ(Only(nodes, "component 1").value, "0");
    Type("4;5;6=");
    nodes = Walk(window.get());
    EXPECT_EQ(Only(nodes, "result").value, "(5 ; 3 ; 6)");
    EXPECT_EQ(Only(nodes, "result").text, "(5 ; 3 ; 6)");
}

// The result reads what was computed, also after Enter, which clears the
// fields, and is spoken once for each computation, whichever key made it.
TEST_F(AccessibilityTest, EachComputationIsAnnouncedOnceWithItsValue) {
    struct Case {
        const char* keys;
        bool enter;  // Enter after the keys
        int announced;
        QString result;  // what the result reads afterwards
        QString firstField;
    } const cases[] = {
        {"1;2;3+4;5;6=", false, 1, "(5 ; 7 ; 9)", "5"},
        {"1+2", true, 1, "(3 ; 0 ; 0)", "0"},  // the new operand; the fields read 0
        {"1;2;3s4;5;6=", false, 1, "32", "0"},
        {"1+2+3=", false, 2, "(6 ; 0 ; 0)", "6"},
        {"1+1=", true, 1, "(2 ; 0 ; 0)", "0"},   // Enter after "=" computes nothing
        {"1+1=", false, 1, "(2 ; 0 ; 0)", "2"},  // the same value again is spoken again
        {"1000;5;10z", false, 1, "1628.8946268", "1628.8946268"},
        {"2;1;0k0;0;1-", false, 1, "(1 ; -2 ; 0)", "0"},
        {"5+", false, 0, "(1 ; -2 ; 0)", "0"},  // nothing pending: nothing computed
        {"1;2;3/;0=", false, 1, "none", "0"},   // an error: there is no result
        {"1;1;1", false, 0, "none", "1"},       // typing is no result
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Type("c");
        values.ActiveField = 0;  // "c" keeps it
        const int before = window->Spoken().Announcements();
        Type(c.keys);
        if (c.enter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(window->Spoken().Announcements() - before, c.announced);
        const auto nodes = Walk(window.get());
        EXPECT_EQ(Only(nodes, "result").text, c.result);
        EXPECT_EQ(Only(nodes, "component 1").value, c.firstField);
    }
    // A pop-up command that computes is announced too.
    values.ActiveField = 0;
    Type("c3;4");
    const int before = window->Spoken().Announcements();
    testing::ActionOf(window->Menu(), MenuCommand::Normalise)->trigger();
    EXPECT_EQ(window->Spoken().Announcements() - before, 1);
    EXPECT_EQ(Only(Walk(window.get()), "result").text, "(0.6 ; 0.8 ; 0)");
}

// A reader speaks a notification when it starts showing, wherever the focus
// is: each announcement is a new one with its words as its name, in place of
// the one before, which is never hidden (the AT-SPI end-to-end test listens
// for them on the bus).
class ShowCounter final : public QObject {
public:
    std::vector<QString> shown;
    int hidden = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!dynamic_cast<Announcement*>(watched)) return false;
        if (event->type() == QEvent::Show)
            shown.push_back(QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name));
        hidden += event->type() == QEvent::Hide;
        return false;
    }
};

TEST_F(AccessibilityTest, AnnouncementsAreNotificationsThatShowAnew) {
    ShowCounter counter;
    qApp->installEventFilter(&counter);
    QWidget* focus = QApplication::focusWidget();
    const struct {
        const char* keys;
        std::vector<QString> spoken;
    } cases[] = {
        {"1;2;3s4;5;6=", {"32"}},
        {"c1;2;3s4;5;6=", {"32"}},  // the same words again
        {"c7+", {}},
        {"c1/;0=", {"Error: no result"}},
        {"5", {}},  // the error goes on: said once
        {"c2*;3=", {"(6 ; 0 ; 0)"}},
    };
    for (const auto& c : cases) {
        counter.shown.clear();
        Type(c.keys);
        EXPECT_EQ(counter.shown, c.spoken) << c.keys;
        ASSERT_NE(window->Spoken().Announced(), nullptr) << c.keys;
        QAccessibleInterface* i =
            QAccessible::queryAccessibleInterface(const_cast<Announcement*>(window->Spoken().Announced()));
        EXPECT_EQ(i->role(), QAccessible::Notification) << c.keys;
        // One at a time, however many were made.
        const auto children = window->findChildren<QWidget*>();
        EXPECT_EQ(std::count_if(children.begin(), children.end(),
                                [](QWidget* w) { return dynamic_cast<Announcement*>(w) != nullptr; }),
                  1)
            << c.keys;
    }
    EXPECT_EQ(counter.hidden, 0);
    EXPECT_EQ(QApplication::focusWidget(), focus);  // the focus did not move
    qApp->removeEventFilter(&counter);
}

TEST_F(AccessibilityTest, SpokenPartsLieOverTheirPaintedPlacesAtEveryZoom) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
    QAccessibleInterface* operand = nullptr;
    // The spoken part is looked up among the window's direct children, and the interface found
    // here is used again after each zoom.
    for (int c = 0; c < root->childCount(); ++c)
        if (root->child(c)->text(QAccessible::Name) == "operand") operand = root->child(c);
    ASSERT_NE(operand, nullptr);
    for (int percent : {100, 200}) {
        window->SetZoom(percent);
        const qreal z = percent / 100.0;
        // An accessible rectangle is in screen coordinates; taking off the window's origin makes
        // it comparable with the painted place. At 200 percent the column at (10, 2), 80 by 68,
        // must lie at (20, 4) and measure 160 by 136.
        const QRect place(operand->rect().topLeft() - window->mapToGlobal(QPoint(0, 0)),
                          operand->rect().size());
        EXPECT_EQ(place, QRect(qRound(10 * z), qRound(2 * z), qRound(80 * z), qRound(68 * z))) << percent;
    }
}

}  // namespace
}  // namespace zelto

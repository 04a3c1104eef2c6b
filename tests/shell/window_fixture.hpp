#pragma once

// What the window's tests share: a window on the offscreen platform, a
// closer for the boxes it shows, and the pop-up's items by text or command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <vector>

#include "commands/keypad.hpp"
#include "engine/program_values.hpp"
#include "shell/calculator_window.hpp"
#include "shell/qt_services.hpp"
#include "shell/window_text.hpp"
#include "test_app.hpp"

namespace zelto::testing {

// Answers every modal box with OK and keeps its text, so that commands that
// show one do not wait for a user. With Detail::Everything it keeps the
// buttons' texts too, and a dialog's title, labels and buttons, for the tests
// of a translation.
class BoxCloser {
public:
    enum class Detail { Text, Everything };
    explicit BoxCloser(Detail detail = Detail::Text) {
        QObject::connect(&timer_, &QTimer::timeout, [this, detail] {
            QWidget* modal = QApplication::activeModalWidget();
            const bool everything = detail == Detail::Everything;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QString text = box->windowTitle() + ": " + box->text();
                if (everything) {
                    QStringList buttons;
                    for (QAbstractButton* b : box->buttons()) buttons << b->text();
                    text += " [" + buttons.join(",") + "]";
                }
                texts.push_back(text);
                box->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                if (everything) {
                    QStringList parts{dialog->windowTitle()};
                    for (auto* label : dialog->findChildren<QLabel*>()) parts << label->text();
                    for (auto* button : dialog->findChildren<QPushButton*>()) parts << button->text();
                    texts.push_back(parts.join(" | "));
                }
                dialog->reject();
            }
        });
        timer_.start(10);
    }
    QStringList texts;

private:
    QTimer timer_;
};

inline QAction* ActionOfText(QMenu* menu, const QString& text) {
    QList<QMenu*> menus{menu};
    while (!menus.isEmpty()) {
        QMenu* m = menus.takeFirst();
        for (QAction* a : m->actions()) {
            if (a->menu()) menus << a->menu();
            if (a->text() == text) return a;
        }
    }
    return nullptr;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApp();
        boxes = std::make_unique<BoxCloser>(boxDetail);  // its timer needs the application
        services = std::make_unique<QtServices>();
        window = std::make_unique<CalculatorWindow>(values, *services);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        window->Buttons().front()->setFocus();
    }
    void TearDown() override {
        window.reset();
        services.reset();
    }

    QWidget* Focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : window.get(); }
    void Type(const char* keys) { QTest::keyClicks(Focus(), keys); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focus(), key, modifiers);
    }
    QString FieldText(int i) { return window->Field(i)->text(); }
    QPushButton* ButtonOf(const char* caption) {
        const KeyDescription* key = FindButtonByCaption(caption);
        return key ? window->Buttons()[static_cast<std::size_t>(key - Keypad().data())] : nullptr;
    }
    std::vector<QPushButton*> DownButtons() {
        std::vector<QPushButton*> down;
        for (QPushButton* b : window->Buttons())
            if (b->isDown()) down.push_back(b);
        return down;
    }
    QColor Pixel(int x, int y) { return window->BackingImage().pixelColor(x, y); }
    // Whether the rectangle holds a pixel of neither the three disc colours nor blue.
    bool HasInk(QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = Pixel(x, y);
                if (c != QColor(0, 0, 255) && c != QColor(255, 0, 0) && c != QColor(0, 255, 0)) return true;
            }
        return false;
    }

    ProgramValues values;
    std::unique_ptr<QtServices> services;
    std::unique_ptr<CalculatorWindow> window;
    std::unique_ptr<BoxCloser> boxes;
    BoxCloser::Detail boxDetail = BoxCloser::Detail::Text;  // set before SetUp runs
};

inline QAction* ActionOf(QMenu* menu, MenuCommand id) {
    // Items keep the menu table's order; find the text of the id, then the
    // action of that text in the window's language.
    const char* text = nullptr;
    for (const MenuEntry& e : CalculatorMenu())
        if (e.kind == MenuEntry::Item && e.id == id) text = e.text;
    QList<QMenu*> menus{menu};
    while (!menus.isEmpty()) {
        QMenu* m = menus.takeFirst();
        for (QAction* a : m->actions()) {
            if (a->menu()) menus << a->menu();
            if (text && a->text() == WindowText(QString::fromUtf8(text))) return a;
        }
    }
    return nullptr;
}

}  // namespace zelto::testing

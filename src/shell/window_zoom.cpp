/*
 * Keeps one zoom percent and passes every change of it through Set, which checks the matching menu
 * item and then tells the owner. InstallKeys makes the step actions and the key list that
 * AddStepItems and AddMenuItem read, so it has to run before them for the menu to show its step
 * items and keys.
 */
#include "shell/window_zoom.hpp"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <span>

#include "platform/translatable.hpp"
#include "shell/window_text.hpp"

namespace zelto {

void WindowZoom::Set(int percent) {
    if (std::find(std::begin(ZoomSteps), std::end(ZoomSteps), percent) == std::end(ZoomSteps)) return;
    // Done even when the percent is unchanged, so that the item in use is checked again; the
    // exclusive group then unchecks the others.
    if (auto it = actions_.find(percent); it != actions_.end()) it->second->setChecked(true);
    if (percent == percent_) return;
    // Stored before the call, so an owner that asks Percent() inside it gets the new value.
    percent_ = percent;
    if (changed_) changed_(percent);
}

// Only the sign of direction counts: +1 and +5 both move one step, and 0 moves none.
void WindowZoom::Step(int direction) {
    const auto steps = std::span(ZoomSteps);
    auto at = std::find(steps.begin(), steps.end(), percent_);
    if (at == steps.end()) return;
    if (direction > 0 && at + 1 != steps.end()) Set(*(at + 1));
    if (direction < 0 && at != steps.begin()) Set(*(at - 1));
}

void WindowZoom::AddMenuItem(MenuCommand id, QAction* action) {
    // By their ids, whatever language their texts are in.
    const int percent = ZoomPercentOf(id);
    if (!percent) return;
    actions_[percent] = action;
    action->setCheckable(true);
    action->setChecked(percent == percent_);
    if (group_) group_->addAction(action);
    if (percent == ZoomSteps[0]) {
        // Shown in the menu and working while it is open; the window's own
        // action takes the keys everywhere else, so the two never compete.
        action->setShortcuts(backKeys_);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
}

void WindowZoom::AddStepItems(QMenu& zoomMenu) {
    if (!larger_ || !smaller_) return;
    larger_->setText(WindowText(QString(ZELTO_TEXT("zelto", "larger"))));
    smaller_->setText(WindowText(QString(ZELTO_TEXT("zelto", "smaller"))));
    zoomMenu.addSeparator();
    zoomMenu.addAction(larger_);
    zoomMenu.addAction(smaller_);
}

void WindowZoom::InstallKeys(QWidget& window) {
    group_ = new QActionGroup(&window);
    for (auto& [percent, action] : actions_) group_->addAction(action);
    QAction* back = nullptr;
    struct ZoomKey {
        QList<QKeySequence> keys;
        int direction;  // 0: back to 100 %
    } const keys[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
         +1},
        {{QKeySequence(Qt::CTRL | Qt::Key_Minus),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
         -1},
        {{QKeySequence(Qt::CTRL | Qt::Key_0),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)},
         0},
    };
    for (const ZoomKey& k : keys) {
        auto* action = new QAction(&window);
        action->setShortcuts(k.keys);
        (k.direction > 0 ? larger_ : k.direction < 0 ? smaller_ : back) = action;
        if (k.direction == 0) backKeys_ = k.keys;
        const int direction = k.direction;
        // The window is the connection's context, but the lambda uses this object, which therefore
        // has to live as long as the window can trigger the action.
        QObject::connect(action, &QAction::triggered, &window, [this, direction] {
            if (direction == 0)
                Set(ZoomSteps[0]);
            else
                Step(direction);
        });
        window.addAction(action);
    }
}

QRect WindowZoom::Scaled(QRect r, int percent) {
    // Each number is rounded on its own: at 150 %, x 3 and width 7 become 5 and 11, which ends at
    // 16, while a neighbour starting at 10 lands on 15.
    const qreal z = percent / 100.0;
    return QRect(qRound(r.x() * z), qRound(r.y() * z), qRound(r.width() * z), qRound(r.height() * z));
}

}  // namespace zelto

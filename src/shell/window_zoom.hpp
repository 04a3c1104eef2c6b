#pragma once

#include <QKeySequence>
#include <QList>
#include <QRect>
#include <functional>
#include <map>

#include "commands/keypad.hpp"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace zelto {

// The window's zoom: the percent in use, the pop-up's zoom items that show it
// checked, and the keys Ctrl++ (also Ctrl+=), Ctrl+- and Ctrl+0 that step it.
// It neither lays out nor paints: it tells its owner of a change, and the
// owner places the controls and draws the surface anew.
class WindowZoom {
public:
    // changed: called with the new percent after every change.
    explicit WindowZoom(std::function<void(int)> changed) : changed_(std::move(changed)) {}

    int Percent() const { return percent_; }
    // One of ZoomSteps; others are ignored.
    void Set(int percent);
    // The next step up (+1) or down (-1); nothing past either end.
    void Step(int direction);

    // Keeps a pop-up zoom item, checked while its zoom is in use (the pop-up
    // is made after InstallKeys, when first wanted).
    void AddMenuItem(MenuCommand id, QAction* action);
    // Makes the items one exclusive group and gives the window the zoom keys.
    void InstallKeys(QWidget& window);
    // Adds "larger" and "smaller" with their keys to the pop-up's zoom menu,
    // after its items (100 % shows its own key, Ctrl+0).
    void AddStepItems(QMenu& zoomMenu);

    // A rectangle of client pixels of the calculator as pixels of the window.
    static QRect Scaled(QRect r, int percent);

private:
    std::function<void(int)> changed_;
    int percent_ = 100;
    std::map<int, QAction*> actions_;  // the pop-up's zoom items by percent
    QActionGroup* group_ = nullptr;    // which makes them exclusive
    QAction* larger_ = nullptr;        // the keys' actions, made by InstallKeys
    QAction* smaller_ = nullptr;
    QList<QKeySequence> backKeys_;  // to 100 %
};

}  // namespace zelto

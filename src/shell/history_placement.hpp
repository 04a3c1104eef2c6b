#pragma once

#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

#include "shell/history_window.hpp"

namespace zelto {

class QtServices;

// Where a window of frame size goes beside the calculator's frame: to its
// right, else its left, below or above (flush with its left edge, else with
// its right one), the first place inside room that
// covers neither the calculator nor a window of avoid; else the first inside
// room that leaves the calculator free; else to the right, room or not.
QPoint PlaceBeside(QRect calculator, QSize size, QRect room, const std::vector<QRect>& avoid);
// The same for a window about to be shown beside the calculator window: the
// first time, and again when where it stood now covers the calculator or a
// shown window of avoid (a place the user chose is kept otherwise).
void PlaceBeside(const QWidget& calculator, QWidget& window, const std::vector<const QWidget*>& avoid,
                 bool first);

// The calculator window's history window: made on first use and placed
// beside the calculator where it covers none of it, listed anew and brought
// to the front each time it is asked for. It does not list the tape
// (HistoryWindow does) nor keep it across starts (HistoryKeeping does).
class HistoryPlacement {
public:
    // afterPutBack: called when an entry was put back into the calculator.
    HistoryPlacement(QWidget& calculator, Zelto& zelto, QtServices& services, HistoryKeeping& keeping,
                     std::function<void()> afterPutBack);
    ~HistoryPlacement();

    // avoid: other windows beside the calculator that a new window should not cover.
    void Show(const std::vector<const QWidget*>& avoid = {});
    // The tape changed: a shown window is listed anew (a hidden one when it is shown).
    void TapeChanged();
    void Close();
    HistoryWindow* Window() const { return window_.data(); }
    // What the window's "Working" button does with an entry's index.
    void OnShowWorking(std::function<void(std::size_t)> show) { showWorking_ = std::move(show); }

private:
    QWidget& calculator_;
    Zelto& zelto_;
    QtServices& services_;
    HistoryKeeping& keeping_;
    std::function<void()> afterPutBack_;
    std::function<void(std::size_t)> showWorking_;
    QPointer<HistoryWindow> window_;
};

}  // namespace zelto

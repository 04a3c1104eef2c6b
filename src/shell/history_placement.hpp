#pragma once

#include <QPointer>
#include <functional>

#include "shell/history_window.hpp"

namespace zelto {

class QtServices;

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

    void Show();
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

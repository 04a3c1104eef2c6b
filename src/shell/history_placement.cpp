#include "shell/history_placement.hpp"

#include <QScreen>

#include "shell/qt_services.hpp"

namespace zelto {

HistoryPlacement::HistoryPlacement(QWidget& calculator, Zelto& zelto, QtServices& services,
                                   HistoryKeeping& keeping, std::function<void()> afterPutBack)
    : calculator_(calculator),
      zelto_(zelto),
      services_(services),
      keeping_(keeping),
      afterPutBack_(std::move(afterPutBack)) {}

// The history window works on the tape, which goes before the calculator's
// child widgets do.
HistoryPlacement::~HistoryPlacement() { delete window_.data(); }

void HistoryPlacement::Show() {
    if (!window_) {
        window_ = new HistoryWindow(zelto_, services_, keeping_, &calculator_);
        window_->OnShowWorking([this](std::size_t index) {
            if (showWorking_) showWorking_(index);
        });
        window_->OnPutBack([this] {
            if (afterPutBack_) afterPutBack_();
            // Typing goes on in the calculator.
            calculator_.activateWindow();
        });
        // Beside the calculator, where it covers none of it, if the screen has room.
        const QRect frame = calculator_.frameGeometry();
        QPoint place(frame.right() + 8, frame.top());
        if (const QScreen* s = calculator_.screen()) {
            const QRect room = s->availableGeometry();
            if (place.x() + window_->width() > room.right())
                place.setX(qMax(room.left(), frame.left() - window_->width() - 8));
        }
        window_->move(place);
    }
    window_->Refresh();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void HistoryPlacement::TapeChanged() {
    if (window_ && window_->isVisible()) window_->Refresh();
}

void HistoryPlacement::Close() {
    if (window_) window_->close();
}

}  // namespace zelto

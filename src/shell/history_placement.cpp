#include "shell/history_placement.hpp"

#include <QScreen>
#include <algorithm>

#include "shell/qt_services.hpp"

namespace zelto {

namespace {
constexpr int Gap = 8;  // pixels between the frames
}  // namespace

QPoint PlaceBeside(QRect calculator, QSize size, QRect room, const std::vector<QRect>& avoid) {
    // Below and above, flush with its left edge or with its right one.
    const int below = calculator.bottom() + 1 + Gap, above = calculator.top() - Gap - size.height();
    const int flushRight = calculator.right() + 1 - size.width();
    const QPoint places[] = {
        {calculator.right() + 1 + Gap, calculator.top()},
        {calculator.left() - Gap - size.width(), calculator.top()},
        {calculator.left(), below},
        {flushRight, below},
        {calculator.left(), above},
        {flushRight, above},
    };
    const auto free = [&](QPoint at, bool others) {
        const QRect r(at, size);
        if (!room.contains(r) || r.intersects(calculator)) return false;
        if (others)
            for (const QRect& a : avoid)
                if (r.intersects(a)) return false;
        return true;
    };
    for (const bool others : {true, false})
        for (const QPoint& at : places)
            if (free(at, others)) return at;
    return places[0];
}

void PlaceBeside(const QWidget& calculator, QWidget& window, const std::vector<const QWidget*>& avoid,
                 bool first) {
    std::vector<QRect> taken;
    for (const QWidget* w : avoid)
        if (w && w != &window && w->isVisible()) taken.push_back(w->frameGeometry());
    const QRect now = window.frameGeometry();
    const auto covers = [&now](const QRect& r) { return now.intersects(r); };
    if (!first && !covers(calculator.frameGeometry()) && std::none_of(taken.begin(), taken.end(), covers))
        return;
    const QScreen* screen = calculator.screen();
    // Without a screen to ask, any place beside it will do.
    const QRect room = screen ? screen->availableGeometry() : QRect(-100000, -100000, 200000, 200000);
    // The frame is as large as the window's until it is shown the first time.
    const QSize frame = window.frameGeometry().size().expandedTo(window.size());
    window.move(PlaceBeside(calculator.frameGeometry(), frame, room, taken));
}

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

void HistoryPlacement::Show(const std::vector<const QWidget*>& avoid) {
    const bool first = !window_;
    if (first) {
        window_ = new HistoryWindow(zelto_, services_, keeping_, &calculator_);
        window_->OnShowWorking([this](std::size_t index) {
            if (showWorking_) showWorking_(index);
        });
        window_->OnPutBack([this] {
            if (afterPutBack_) afterPutBack_();
            // Typing goes on in the calculator.
            calculator_.activateWindow();
        });
    }
    if (!window_->isVisible()) PlaceBeside(calculator_, *window_, avoid, first);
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

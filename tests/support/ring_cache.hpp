#pragma once

#include <QImage>
#include <QSize>

namespace zelto {

// The rendered background rings of the last client size, pixel ratio and ring
// step asked for: a pure function of the three, so it is rendered once. The
// window paints its rings itself; tests and benchmarks compare against these.
class RingCache {
public:
    const QImage& Rings(QSize size, qreal devicePixelRatio, double ringStep);
    int Renderings() const { return renderings_; }

private:
    QSize size_;
    qreal ratio_ = 0;
    double step_ = 0;
    QImage image_;
    int renderings_ = 0;
};

}  // namespace zelto

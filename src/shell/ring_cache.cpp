/*
 * Keeps one finished picture of the rings and hands it out again until the size, pixel ratio or
 * ring step differs.
 */
#include "shell/ring_cache.hpp"

#include <QtMath>

#include "shell/canvas/qimage_canvas.hpp"
#include "shell/rings.hpp"

namespace zelto {

QImage ClientImage(QSize size, qreal devicePixelRatio) {
    // Rounded up, so that a part of a pixel still gets a whole one: 301 at ratio 1.25 is 376.25,
    // hence 377.
    QImage image(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    return image;
}

// The reference is to the kept image, which the next call with other values replaces.
const QImage& RingCache::Rings(QSize size, qreal devicePixelRatio, double ringStep) {
    if (!image_.isNull() && size == size_ && devicePixelRatio == ratio_ && ringStep == step_) return image_;
    QImage image = ClientImage(size, devicePixelRatio);
    {
        QImageCanvas canvas(image);
        PaintRingsQuickly(canvas, size.width(), size.height(), ringStep);
    }
    image_ = image;
    size_ = size;
    ratio_ = devicePixelRatio;
    step_ = ringStep;
    ++renderings_;
    return image_;
}

}  // namespace zelto

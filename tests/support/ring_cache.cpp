/*
 * Renders the rings anew only when size, ratio or step differs from the last request.
 */
#include "support/ring_cache.hpp"

#include "qtcanvas/qimage_canvas.hpp"
#include "surface/rings.hpp"

namespace zelto {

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
    // The reference is to the member, so the next rendering changes the image seen through it.
    return image_;
}

}  // namespace zelto

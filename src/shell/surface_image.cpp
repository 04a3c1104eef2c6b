#include "shell/surface_image.hpp"

#include <QPainter>

#include "engine/calculator.hpp"
#include "engine/program_values.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "shell/window_text.hpp"
#include "surface/rings.hpp"
#include "surface/window_drawing.hpp"

namespace zelto {

namespace {
const QSize ClientSize(ClientWidth, ClientHeight);
}

SurfaceImage::SurfaceImage(ProgramValues& values, qreal ratio)
    : values_(values), image_(ClientImage(ClientSize, ratio)) {}

void SurfaceImage::PaintRings(QImage& image) const {
    QImageCanvas rings(image);
    PaintRingsQuickly(rings, ClientWidth, ClientHeight, values_.RingStep);
}

void SurfaceImage::EnsurePainted(qreal ratio, const Calculator& calc) {
    // On a screen of another pixel ratio the surface is painted anew, sharp.
    if (image_.devicePixelRatio() != ratio) painted_ = false;
    if (!painted_) PaintBackground(ratio, calc);
}

bool SurfaceImage::UpdateHint() {
    if (!painted_ || values_.PaintbrushHint == hintShown_) return false;
    PaintHintBand();
    return true;
}

bool SurfaceImage::UpdateOperand(const Calculator& calc) {
    if (!painted_ || operandShown_ || calc.OperandShown != 1) return false;
    // Once is enough: from then on whoever changes the operand paints it.
    operandShown_ = true;
    QImageCanvas canvas(image_);
    PaintOperand(canvas, calc);
    return true;
}

void SurfaceImage::Redraw(qreal ratio, bool visible, const Calculator& calc) {
    const bool marks = drawn_;
    painted_ = false;
    image_ = ClientImage(ClientSize, ratio);
    if (!visible) return;
    PaintBackground(ratio, calc);
    // What a repaint would lose the user has seen; it is drawn again.
    QImageCanvas canvas(image_);
    if (marks) PaintMarker(canvas, calc);
    if (marks && !calc.OpLabel.empty()) PaintOpLabel(canvas, calc);
    drawn_ = marks;
}

void SurfaceImage::PaintBackground(qreal ratio, const Calculator& calc) {
    // The rings are painted straight into the one image of the window, white
    // first as a new image is; the image of the start is used again, not
    // made twice.
    if (image_.devicePixelRatio() == ratio && image_.size() == ClientImageSize(ClientSize, ratio))
        image_.fill(Qt::white);
    else
        image_ = ClientImage(ClientSize, ratio);
    PaintRings(image_);
    drawn_ = false;
    QImageCanvas canvas(image_);
    PaintHintLine(canvas, values_, WindowSentenceUtf8);
    hintShown_ = values_.PaintbrushHint;
    if (calc.OperandShown == 1) PaintOperand(canvas, calc);
    operandShown_ = calc.OperandShown == 1;
    painted_ = true;
}

void SurfaceImage::PaintHintBand() {
    constexpr int Top = HintBandTop;
    const qreal ratio = image_.devicePixelRatio();
    const int height = ClientHeight - Top;
    {
        // The rings under the hint line are painted again on a scratch image
        // (a hint changes after an angle computation, seldom): keeping that
        // strip for the window's life would cost more than painting it.
        QImage rings = ClientImage(ClientSize, ratio);
        PaintRings(rings);
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(0, Top, ClientWidth, height), rings,
                          QRectF(0, Top * ratio, ClientWidth * ratio, height * ratio));
    }
    QImageCanvas canvas(image_);
    PaintHintLine(canvas, values_, WindowSentenceUtf8);
    hintShown_ = values_.PaintbrushHint;
}

}  // namespace zelto

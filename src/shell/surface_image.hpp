#pragma once

#include <QImage>

namespace zelto {

class Calculator;
struct ProgramValues;

// The window's client area as one backing image that every drawing paints
// into: the rings with the hint line and the operand column over them,
// painted once per pixel density, and what the calculator draws on top (the
// marker and the operator label). It does not show the image on the screen;
// the window copies it in its paint event.
class SurfaceImage {
public:
    SurfaceImage(ProgramValues& values, qreal ratio);

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    // The calculator has drawn on the image since the background.
    void Drawn() { drawn_ = true; }

    // Paints the background unless it is painted at ratio already.
    void EnsurePainted(qreal ratio, const Calculator& calc);
    // Paints the hint line anew when its hint changed; true when it did.
    bool UpdateHint();
    // Paints the operand column once it counts as shown (OperandShown) and
    // the image lacks it, as the next repaint of the background would: a
    // picture of a vector marks it shown without painting it. true when it did.
    bool UpdateOperand(const Calculator& calc);
    // Draws everything anew at another density, never scaled; visible: what
    // the user has seen (the marker, the label) is drawn again, else the
    // background waits for the window to be shown.
    void Redraw(qreal ratio, bool visible, const Calculator& calc);

private:
    void PaintBackground(qreal ratio, const Calculator& calc);
    void PaintHintBand();
    void PaintRings(QImage& image) const;

    ProgramValues& values_;  // the hint line sets where its hint is
    QImage image_;
    bool painted_ = false;
    int hintShown_ = 0;  // the PaintbrushHint that the hint line shows
    bool drawn_ = false;
    bool operandShown_ = false;  // OperandShown when the column was last made sure of
};

}  // namespace zelto

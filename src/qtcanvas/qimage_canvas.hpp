#pragma once

#include <QByteArrayView>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>

#include "platform/canvas.hpp"

namespace zelto {

// A canvas that paints on a QImage with QPainter (QtGui only). Coordinates are
// logical pixels; an image with a device pixel ratio of 2 is painted sharp at
// twice the size.
class QImageCanvas : public Canvas {
public:
    // A white picture of its own, width x height logical pixels.
    QImageCanvas(int width, int height, qreal devicePixelRatio = 1.0);
    // Paints on the caller's image, which must outlive the canvas.
    explicit QImageCanvas(QImage& target);
    ~QImageCanvas() override;

    int Width() const override;
    int Height() const override;
    void FillRect(int left, int top, int right, int bottom, Rgb colour) override;
    void DrawText(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight() override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(const std::vector<Point>& points) override;
    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    void SetTextColour(Rgb colour) override;

    // Ends painting and gives the image (of its own, or a copy of the target).
    QImage TakeImage();

    // The font of pictures and of the window's drawing: a sans-serif of about
    // 7 pixels per character.
    static QFont DrawingFont();

private:
    void Begin();

    QImage own_;          // the picture, when the canvas has its own
    QImage* target_;      // what is painted on: own_ or the caller's image
    int width_, height_;  // logical pixels
    bool valid_ = false;  // the image could be allocated
    QPainter painter_;    // open for the canvas's life, until TakeImage
    int ascent_ = 0;
    QPoint current_;
    Pen pen_;
    Brush brush_;
    Rgb textColour_ = colours::Black;
};

// A white client-area image of that logical size, sharp at the pixel ratio,
// and the size in pixels it has.
QImage ClientImage(QSize size, qreal devicePixelRatio);
QSize ClientImageSize(QSize size, qreal devicePixelRatio);

}  // namespace zelto

#include "shell/app_icon.hpp"

#include <QPainter>
#include <QPainterPath>

namespace zelto {

namespace {

// The drawing lives on a 64 x 64 grid, like the scalable icon.
constexpr qreal Grid = 64.0;

// Segments of a seven-segment digit in a 4 x 7 cell: a, b, c, d, e, f, g.
constexpr QRectF SegmentRects[7] = {
    {0.5, 0, 3, 1}, {3, 0.5, 1, 3}, {3, 3.5, 1, 3}, {0.5, 6, 3, 1},
    {0, 3.5, 1, 3}, {0, 0.5, 1, 3}, {0.5, 3, 3, 1},
};
// Which segments light for the digits shown: 1, 2 and 3.
constexpr bool DigitSegments[3][7] = {
    {false, true, true, false, false, false, false},
    {true, true, false, true, true, false, true},
    {true, true, true, true, false, false, true},
};

void DrawKeySymbol(QPainter& p, const QRectF& key, int index) {
    const QPointF c = key.center();
    const qreal w = key.width() * 0.28;
    p.fillRect(QRectF(c.x() - w, c.y() - 0.5, 2 * w, 1.0), Qt::black);  // every symbol has a bar
    if (index % 4 == 3) p.fillRect(QRectF(c.x() - 0.5, c.y() - w, 1.0, 2 * w), Qt::black);
}

void DrawIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, Grid, Grid), QColor(0, 0, 255));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QPointF(0, 0), 34, 34);
    p.setBrush(QColor(0, 255, 0));
    p.drawEllipse(QPointF(0, 0), 20, 20);

    const QRectF body(16, 6, 42, 54);
    p.setBrush(QColor(48, 48, 48));
    p.setPen(QPen(QColor(16, 16, 16), 1.5));
    p.drawRoundedRect(body, 4, 4);
    p.setPen(Qt::NoPen);

    const QRectF display(20, 10, 34, 13);
    p.fillRect(display, Qt::black);
    for (int d = 0; d < 3; ++d) {
        const QPointF origin(display.right() - 3 - (3 - d) * 6.5 + 1.5, display.top() + 3);
        for (int s = 0; s < 7; ++s)
            if (DigitSegments[d][s]) p.fillRect(SegmentRects[s].translated(origin), QColor(255, 255, 0));
    }

    p.setBrush(QColor(192, 192, 192));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const QRectF key(20 + col * 8.75, 28 + row * 10.5, 7.5, 8.5);
            p.drawRoundedRect(key, 1.2, 1.2);
            DrawKeySymbol(p, key, row * 4 + col);
        }
}

}  // namespace

QImage RenderAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / Grid, size / Grid);
    DrawIcon(p);
    return image;
}

}  // namespace zelto

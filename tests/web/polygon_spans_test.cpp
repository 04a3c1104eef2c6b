// The page's polygons and patterned lines, against the desktop's canvas.
#include "web/polygon_spans.hpp"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "qtcanvas/qimage_canvas.hpp"

namespace zelto {
namespace {

// The application is built on the first call and never deleted. argc and argv are static because
// Qt keeps references to them.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "polygon_spans_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}

// A rectangle, a triangle and a diamond: upright edges, uneven slopes and symmetrical slopes.
TEST(PolygonSpans, FillWhatTheDesktopFillsInside) {
    App();
    const std::vector<std::vector<Point>> shapes = {
        {{2, 2}, {30, 2}, {30, 20}, {2, 20}},
        {{5, 3}, {35, 10}, {12, 28}},
        {{20, 1}, {38, 15}, {20, 29}, {2, 15}},
    };
    for (const auto& shape : shapes) {
        std::vector<PixelSpan> spans;
        FilledPolygonSpans(shape, 1.0, 40, 30, spans);
        QImage mask(40, 30, QImage::Format_RGB32);
        mask.fill(Qt::white);
        // A span covers x up to but not including x + length.
        for (const PixelSpan& s : spans)
            for (int x = s.x; x < s.x + s.length; ++x) mask.setPixel(x, s.y, qRgb(0, 0, 0));
        QImageCanvas canvas(40, 30);
        canvas.SelectPen(Pen{true});
        canvas.SelectBrush(Brush{false, colours::Black});
        canvas.Polygon(shape);
        const QImage desktop = canvas.TakeImage();
        // Interior pixels agree; the aliased edge may differ by a pixel.
        int differ = 0, inside = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                inside += mask.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
                // Counts both pixels the spans miss and pixels they add.
                differ += mask.pixel(x, y) != desktop.pixel(x, y) ? 1 : 0;
            }
        EXPECT_GT(inside, 100);
        // The tolerance grows with the shape: the 28 by 18 rectangle covers about 504 pixels, so
        // about a hundred may differ.
        EXPECT_LT(differ, inside / 5);
    }
    std::vector<PixelSpan> none;
    // Two points enclose no area and must give no span. The vector is therefore still empty for
    // the next call.
    FilledPolygonSpans({{1, 1}, {5, 5}}, 1.0, 40, 30, none);
    EXPECT_TRUE(none.empty());
    // This triangle reaches far outside the 40 by 30 image, so its spans must be cut to fit.
    FilledPolygonSpans({{-10, -10}, {100, -10}, {100, 100}}, 1.0, 40, 30, none);
    for (const PixelSpan& s : none) {
        EXPECT_GE(s.x, 0);
        // The end is exclusive, so 40 itself is allowed.
        EXPECT_LE(s.x + s.length, 40);
        EXPECT_LT(s.y, 30);
    }
}

TEST(PenPieces, DashesAndDotsInPenWidths) {
    // Lengths scale with the pen's width: a dash is 6 long at width 1 and 12 at width 2, so the
    // same line of 100 holds 10 pieces, then 5.
    const struct {
        PenStyle style;
        int width;
        std::size_t pieces;
        double firstLength;
    } cases[] = {
        {PenStyle::Solid, 1, 1, 100},
        {PenStyle::Dashed, 1, 10, 6},
        {PenStyle::Dashed, 2, 5, 12},
        {PenStyle::Dotted, 1, 25, 1},
    };
    for (const auto& c : cases) {
        std::vector<LinePiece> pieces;
        PenPieces(0, 0, 100, 0, Pen{false, colours::Black, c.width, c.style}, pieces);
        // Stops on a wrong count, because the lines below read the first and last piece.
        ASSERT_EQ(pieces.size(), c.pieces);
        EXPECT_DOUBLE_EQ(pieces[0].x1 - pieces[0].x0, c.firstLength);
        // The pattern must not run past the end of the line.
        EXPECT_LE(pieces.back().x1, 100);
    }
}

}  // namespace
}  // namespace zelto

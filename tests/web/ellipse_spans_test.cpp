#include "web/ellipse_spans.hpp"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <string>

#include "qtcanvas/qimage_canvas.hpp"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

struct Box {
    const char* name;
    int left, top, right, bottom;  // as the window's drawing passes them to Ellipse
};

// Small boxes of every parity, long thin ones, boxes cut by the image's edges,
// and the background's own discs, which start outside the client area.
constexpr Box Boxes[] = {
    {"one pixel", 5, 5, 6, 6},
    {"two pixels", 5, 5, 7, 7},
    {"three by five", 4, 6, 7, 11},
    {"ten by seven", 3, 3, 13, 10},
    {"eleven by eleven", 2, 2, 13, 13},
    {"wide", 1, 20, 120, 30},
    {"tall", 40, 1, 47, 99},
    {"cut left", -30, 10, 30, 50},
    {"cut right and bottom", 100, 60, 190, 140},
    {"red disc t=0", -85, -85, 0, 0},
    {"red disc t=0.5", -85, -85, 127, 127},
    {"red disc t=0.9", -85, -85, 229, 229},
    {"red disc t=1", -85, -85, 255, 255},
    {"green disc t=0.7", -85, -85, 178, 178},
    {"even square", -84, -84, 200, 200},
};

class EllipseSpansTest : public ::testing::TestWithParam<double> {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "web_ellipse_spans_test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
};

// Every box: the rows, filled into a white image, give the pixels that the
// desktop's canvas paints for the same ellipse, at the same pixel ratio.
TEST_P(EllipseSpansTest, RowsGiveTheDesktopsPixels) {
    const double ratio = GetParam();
    constexpr int ImageWidth = 200, ImageHeight = 150;
    for (const Box& box : Boxes) {
        SCOPED_TRACE(std::string(box.name) + " at pixel ratio " + std::to_string(ratio));
        zelto::QImageCanvas canvas(ImageWidth, ImageHeight, ratio);
        canvas.SelectPen(zelto::Pen{true});
        canvas.SelectBrush(zelto::Brush{false, zelto::colours::Red});
        canvas.Ellipse(box.left, box.top, box.right, box.bottom);
        const QImage desktop = canvas.TakeImage().convertToFormat(QImage::Format_RGB32);

        QImage rows(desktop.size(), QImage::Format_RGB32);
        rows.fill(Qt::white);
        std::vector<zelto::PixelSpan> spans;
        const int s = static_cast<int>(ratio);
        zelto::FilledEllipseSpans(box.left * s, box.top * s, (box.right - box.left) * s,
                                  (box.bottom - box.top) * s, rows.width(), rows.height(), spans);
        for (const auto& span : spans)
            for (int x = span.x; x < span.x + span.length; ++x) rows.setPixel(x, span.y, qRgb(255, 0, 0));

        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < rows.height(); ++y)
            for (int x = 0; x < rows.width(); ++x)
                if (rows.pixel(x, y) != desktop.pixel(x, y) && differing++ == 0) firstX = x, firstY = y;
        EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, EllipseSpansTest, ::testing::Values(1.0, 2.0), [](const auto& info) {
    return info.param == 1.0 ? std::string("x1") : std::string("x2");
});

}  // namespace

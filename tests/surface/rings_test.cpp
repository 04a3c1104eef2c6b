// The quick background must give exactly the pixels of drawing every circle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QGuiApplication>

#include "qtcanvas/qimage_canvas.hpp"
#include "surface/rings.hpp"
#include "surface/window_drawing.hpp"

namespace zelto {
namespace {

// Only width, height and step reach the two painters. ratio goes to ClientImage alone, so the same
// drawing calls are compared on images of different pixel ratios.
struct RingCase {
    int width, height;
    double step;
    qreal ratio;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RingCase's own namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const RingCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " step " << c.step << " ratio " << c.ratio;
}

class QuickRings : public ::testing::TestWithParam<RingCase> {
protected:
    static void SetUpTestSuite() {
        // Painting needs an application object, one per process, kept to the end.
        static int argc = 1;
        // QGuiApplication keeps references to argc and argv, so all three are static and outlive
        // this function.
        static char name[] = "surface_rings_test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
};

TEST_P(QuickRings, SamePixelsAsEveryCircle) {
    const RingCase c = GetParam();
    QImage slow = ClientImage(QSize(c.width, c.height), c.ratio);
    // The deep copy is taken before either painter runs, so both start from equal pixels and one
    // that neither touches cannot count as a difference.
    QImage quick = slow.copy();
    {
        QImageCanvas canvas(slow);
        PaintRings(canvas, c.width, c.height, c.step);
    }
    {
        QImageCanvas canvas(quick);
        PaintRingsQuickly(canvas, c.width, c.height, c.step);
    }
    // A mismatch must stop the test here, because the loop below reads quick within slow's bounds.
    ASSERT_EQ(slow.size(), quick.size());
    int differing = 0;
    // QImage's width and height count device pixels, so the whole image is compared at ratios
    // above 1 too.
    for (int y = 0; y < slow.height(); ++y)
        for (int x = 0; x < slow.width(); ++x) differing += slow.pixel(x, y) != quick.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuickRings,
                         ::testing::Values(RingCase{340, 250, 0.0002, 1}, RingCase{340, 250, 0.1, 1},
                                           RingCase{340, 250, 0.0002, 2}, RingCase{340, 250, 0.1, 2},
                                           RingCase{340, 250, 0.0002, 1.5}, RingCase{120, 400, 0.0002, 1},
                                           RingCase{40, 30, 0.1, 1}, RingCase{341, 251, 0.003, 1}),
                         [](const ::testing::TestParamInfo<RingCase>& info) {
                             // e.g. 340x250_step0_0002_ratio1_5
                             std::string name = std::to_string(info.param.width) + "x" +
                                                std::to_string(info.param.height) + "_step" +
                                                QString::number(info.param.step).toStdString() + "_ratio" +
                                                QString::number(info.param.ratio).toStdString();
                             // Test names may hold only letters, digits and underscores. Only the
                             // dot is replaced, so a new step must print without a sign or
                             // exponent: 0.0002 does, while 0.00001 would print as 1e-05.
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

TEST(QuickRingsWork, DrawsFewOfTheThousandsOfCircles) {
    // 0.0002 makes some 8500 circles; almost all repeat or hide behind the largest.
    EXPECT_LT(QuickRingDrawCount(340, 250, 0.0002), 100);
    // 17 is what PaintRings itself draws at this step, ten red discs and seven green, so the quick
    // way may never draw more.
    EXPECT_LE(QuickRingDrawCount(340, 250, 0.1), 17);
    // A step that cannot advance the single-precision sum ends instead of hanging.
    EXPECT_GE(QuickRingDrawCount(340, 250, 1e-12), 1);
    EXPECT_GE(QuickRingDrawCount(340, 250, -0.1), 1);
}

}  // namespace
}  // namespace zelto

// The background is rendered once per client size, pixel ratio and ring step.
#include "support/ring_cache.hpp"

#include <gtest/gtest.h>

#include "test_app.hpp"

namespace zelto {
namespace {

TEST(RingCacheTest, RendersOncePerSizeRatioAndStep) {
    testing::TestApp();
    RingCache cache;
    const QImage first = cache.Rings(QSize(340, 250), 1, 0.0002);
    cache.Rings(QSize(340, 250), 1, 0.0002);
    EXPECT_EQ(cache.Renderings(), 1);
    const QImage sharp = cache.Rings(QSize(340, 250), 2, 0.0002);
    EXPECT_EQ(sharp.size(), QSize(680, 500));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    cache.Rings(QSize(340, 250), 2, 0.1);
    EXPECT_EQ(cache.Renderings(), 3);
    // Blue beyond the red disc, red beyond the green one, green in the corner.
    EXPECT_EQ(first.pixelColor(330, 5), QColor(0, 0, 255));
    EXPECT_EQ(first.pixelColor(200, 10), QColor(255, 0, 0));
    EXPECT_EQ(first.pixelColor(5, 5), QColor(0, 255, 0));
}

}  // namespace
}  // namespace zelto

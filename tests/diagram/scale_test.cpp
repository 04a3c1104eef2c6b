/*
 * Checks the arithmetic behind the diagram's axes and view with tables of inputs and expected
 * results. NiceStep rounds a wanted spacing up to a readable one, TicksBetween lists the multiples
 * of a step within a range, and Projection turns a point into right, up and depth as seen from a
 * ViewAngles. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "diagram/projection.hpp"
#include "diagram/scale.hpp"

namespace zelto {
namespace {

// The step is rounded up, not to the nearest: 2.01 gives 5 and 5.5 gives 10, while 2 stays 2.
// Zero, negative, infinite and NaN inputs give 1, so the result is positive and finite for them
// too.
TEST(NiceStepTest, IsTheSmallestOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double wanted, step;
    } cases[] = {
        {1, 1},
        {1.1, 2},
        {2, 2},
        {2.01, 5},
        {5, 5},
        {5.5, 10},
        {7, 10},
        {0.3, 0.5},
        {0.1, 0.1},
        {0.25, 0.5},
        {0.02, 0.02},
        {12, 20},
        {1e14 / 4, 5e13},
        {3e-8, 5e-8},
        {0, 1},
        {-3, 1},
        {std::numeric_limits<double>::infinity(), 1},
        {std::nan(""), 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NiceStep(c.wanted), c.step) << c.wanted;
}

TEST(TicksTest, AreTheMultiplesOfTheStepInTheRange) {
    const struct {
        double low, high, step;
        std::vector<double> ticks;
    } cases[] = {
        {-1.2, 3.1, 1, {-1, 0, 1, 2, 3}},
        {0, 1, 0.2, {0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}},
        {0.5, 0.9, 1, {}},
        {2, 1, 1, {}},    // an empty range
        {0, 1e6, 1, {}},  // too many ticks for the range: none, not a million
        {-1e14, 1e14, 5e13, {-1e14, -5e13, 0, 5e13, 1e14}},
    };
    for (const auto& c : cases) {
        const std::vector<double> ticks = TicksBetween(c.low, c.high, c.step);
        // The loop below indexes both lists with one counter, so a different count must end the
        // test here.
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.low << " " << c.high;
        // The tolerance grows with the step: 2e-10 for a step of 0.2, but 50000 for one of 5e13.
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-9 * c.step);
    }
}

TEST(ProjectionTest, TheDefaultViewAndThePlane) {
    const struct {
        ViewAngles view;
        int components;
        Vec3 point;
        Projected seen;
    } cases[] = {
        // Two components: the plane as it is, whatever the view.
        {{}, 2, {3, 4, 0}, {3, 4, 0}},
        {{123, -45}, 2, {-1, 2, 0}, {-1, 2, 0}},
        // From straight in front of x (azimuth 0, elevation 0): y to the right, z up, x at the viewer.
        {{0, 0}, 3, {1, 0, 0}, {0, 0, 1}},
        {{0, 0}, 3, {0, 1, 0}, {1, 0, 0}},
        {{0, 0}, 3, {0, 0, 1}, {0, 1, 0}},
        // From straight above: z points at the viewer.
        {{0, 90}, 3, {0, 0, 1}, {0, 0, 1}},
        {{0, 90}, 3, {1, 0, 0}, {0, -1, 0}},
        // The default view: x leans to the left and down, towards the viewer.
        {{},
         3,
         {1, 0, 0},
         {-0.5, -std::sqrt(3.0) / 2 * std::sin(20 * 3.141592653589793 / 180),
          std::sqrt(3.0) / 2 * std::cos(20 * 3.141592653589793 / 180)}},
    };
    for (const auto& c : cases) {
        const Projected p = Projection(c.view, c.components)(c.point);
        EXPECT_NEAR(p.x, c.seen.x, 1e-12);
        EXPECT_NEAR(p.y, c.seen.y, 1e-12);
        EXPECT_NEAR(p.depth, c.seen.depth, 1e-12);
    }
}

TEST(ProjectionTest, KeepsLengthsAtEveryView) {
    for (double azimuth : {0.0, 30.0, 170.0, 300.0})
        for (double elevation : {-90.0, -10.0, 20.0, 90.0}) {
            // (2, -3, 6) has length 7, as 4 + 9 + 36 = 49, and a pure rotation keeps it at the
            // poles as well.
            const Projected p = Projection({azimuth, elevation}, 3)({2, -3, 6});
            EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.depth * p.depth), 7, 1e-12);
        }
}

// Each case starts from the default view, azimuth 30 and elevation 20. Azimuth wraps round: 30 +
// 340 gives 10 and 30 - 40 gives 350. Elevation is clamped: 20 + 100 gives 90.
TEST(ProjectionTest, TurningGoesRoundAndStopsAtThePoles) {
    const struct {
        double byAzimuth, byElevation, azimuth, elevation;
    } cases[] = {
        {10, 5, 40, 25}, {340, 0, 10, 20}, {-40, 0, 350, 20}, {0, 100, 30, 90}, {0, -200, 30, -90},
    };
    for (const auto& c : cases) {
        ViewAngles view;
        view.Turn(c.byAzimuth, c.byElevation);
        EXPECT_DOUBLE_EQ(view.azimuth, c.azimuth);
        EXPECT_DOUBLE_EQ(view.elevation, c.elevation);
        view.Reset();
        EXPECT_EQ(view, ViewAngles{});
    }
}

}  // namespace
}  // namespace zelto

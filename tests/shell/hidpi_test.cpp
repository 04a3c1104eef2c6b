// A screen of twice the pixel density: the same window, twice as many pixels.
#include <gtest/gtest.h>

#include "engine/program_values.hpp"
#include "shell/calculator_window.hpp"
#include "test_app.hpp"

namespace zelto {
namespace {

TEST(HighDensityScreen, SameWindowSharpBackingImage) {
    // Before the application exists, which is why this test has a program of its own.
    qputenv("QT_SCALE_FACTOR", "2");
    testing::TestApp();
    ProgramValues values;
    QtServices services;
    CalculatorWindow window(values, services);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatio(), 2);
    EXPECT_EQ(window.size(), QSize(340, 250));
    const QImage& backing = window.BackingImage();
    EXPECT_EQ(backing.size(), QSize(680, 500));
    EXPECT_EQ(backing.devicePixelRatio(), 2);
    // The rings are drawn at the full density: a disc edge is one device pixel sharp.
    int mixed = 0;
    for (int x = 0; x < backing.width(); ++x) {
        const QColor c = backing.pixelColor(x, 300);
        mixed += c != QColor(0, 0, 255) && c != QColor(255, 0, 0) && c != QColor(0, 255, 0);
    }
    EXPECT_EQ(mixed, 0);
    window.ClickAt(QPoint(10, 55));
    EXPECT_EQ(backing.pixelColor(2 * 106, 2 * 60), QColor(0, 255, 0));
}

}  // namespace
}  // namespace zelto

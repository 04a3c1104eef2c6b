/*
 * Runs the window's paint functions against a RecordingCanvas, which keeps the drawing calls in
 * order, and checks their coordinates, colours and texts. Most tests first put the fixture's
 * calculator or its program values into a known state, then paint, then search the recorded calls.
 * Filled looks for one exact rectangle anywhere in the recording, while OnWhiteBox also depends on
 * the order of calls. A fresh canvas is used for each painting, so calls from an earlier one
 * cannot satisfy a later check.
 */
#include "surface/window_drawing.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "clipboard/clipboard_fixture.hpp"
#include "support/recording_canvas.hpp"

namespace zelto_clipboard_tests {
namespace {

using zelto::testing::RecordingCanvas;

bool Filled(const RecordingCanvas& canvas, int l, int t, int r, int b, zelto::Rgb colour) {
    // A recorded call keeps its four coordinates in a to d, here left, top, right and bottom. All
    // four and the colour must match exactly; a larger fill that covers the box does not count.
    for (const auto& c : canvas.Of("fill"))
        if (c.a == l && c.b == t && c.c == r && c.d == b && c.colour == colour) return true;
    return false;
}

// Whether the text was drawn at (x, y) in the context's default colours:
// black, on a white box as wide as the text and one line high filled just before.
bool OnWhiteBox(const RecordingCanvas& canvas, int x, int y, const std::string& text) {
    // Each character counts as 7 wide, so ">" at x = 107 needs a box that ends at 114.
    const int right = x + 7 * static_cast<int>(text.size());
    const int bottom = y + zelto::Canvas::DefaultTextHeight;
    // Holds the verdict on the latest fill only: any other fill between the box and the text turns
    // it false again.
    bool box = false;
    // Black until a textcolour call says otherwise, so a painter that never sets a colour passes.
    zelto::Rgb colour = zelto::colours::Black;
    for (const auto& c : canvas.calls) {
        if (c.op == "fill")
            box = c.a == x && c.b == y && c.c == right && c.d == bottom && c.colour == zelto::colours::White;
        if (c.op == "textcolour") colour = c.colour;
        // The first matching text decides the result, even if the same text is drawn again later.
        if (c.op == "text" && c.a == x && c.b == y && c.text == text)
            return box && colour == zelto::colours::Black;
    }
    return false;
}

using WindowDrawingTest = ClipboardTest;

// The three fields give marker rows at y = 11, 31 and 51, while the green strip behind them stays
// the same.
TEST_F(WindowDrawingTest, MarkerStandsBesideTheActiveField) {
    for (int field : {0, 1, 2}) {
        RecordingCanvas canvas;
        values.ActiveField = field;
        zelto::PaintMarker(canvas, calc);
        EXPECT_TRUE(Filled(canvas, 105, 2, 115, 70, zelto::colours::Green));
        EXPECT_EQ(canvas.Texts(), std::vector<std::string>{">"});
        EXPECT_TRUE(canvas.HasText(107, 11 + 20 * field, ">")) << field;
        EXPECT_TRUE(OnWhiteBox(canvas, 107, 11 + 20 * field, ">")) << field;
    }
}

TEST_F(WindowDrawingTest, OperatorLabelMovesLeftForMoveToOperand) {
    struct Case {
        char op;
        int depth;
        const char* label;
        int left;
    };
    // The green box always ends at 105 and only its left edge moves. The text starts 4 to the
    // right of that edge: 89 for "+r*", 97 for the others.
    const Case cases[] = {
        {zelto::CharOf(zelto::KeyCode::MoveToOperand), 1, "+r*", 85},
        {'P', 1, ".(", 93},
        {'K', 0, "x", 93},
        {'+', 0, "+", 93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Operator and depth must be set before DrawOpLabel, since the label that PaintOpLabel
        // shows is made from them.
        calc.PendingOp[0] = zelto::CodeOf(c.op);
        calc.ParenDepth = c.depth;
        calc.DrawOpLabel();  // the engine sets the label
        RecordingCanvas canvas;
        zelto::PaintOpLabel(canvas, calc);
        EXPECT_TRUE(Filled(canvas, c.left, 30, 105, 50, zelto::colours::Green));
        EXPECT_TRUE(canvas.HasText(c.left + 4, 31, c.label));
        EXPECT_TRUE(OnWhiteBox(canvas, c.left + 4, 31, c.label));
    }
}

TEST_F(WindowDrawingTest, OperandColumnIsPaintedLeftOfTheFields) {
    SetOperand(1, -2.5, 3);
    RecordingCanvas canvas;
    zelto::PaintOperand(canvas, calc);
    EXPECT_TRUE(Filled(canvas, 10, 2, 90, 70, zelto::colours::Green));
    // Origin (10, 2) plus (20, 1), each number in the context's default
    // colours, as the marker and the operator label: black on a white box.
    EXPECT_TRUE(OnWhiteBox(canvas, 28, 16, "1"));
    // Three components stand 15 apart, at y = 16, 31 and 46; two stand 20 apart, at 22 and 42.
    EXPECT_TRUE(OnWhiteBox(canvas, 28, 31, "-2.5"));
    EXPECT_TRUE(OnWhiteBox(canvas, 28, 46, "3"));
    // Two components, and a number long enough to start further left.
    calc.ComponentCount = 2;
    SetOperand(1234567.5, 0, 0);
    RecordingCanvas two;
    zelto::PaintOperand(two, calc);
    // Six significant digits turn 1234567.5 into these 11 characters, which start 10 further left
    // than the short numbers.
    EXPECT_TRUE(OnWhiteBox(two, 18, 22, "1.23457e+06"));
    EXPECT_TRUE(OnWhiteBox(two, 28, 42, "0"));
    calc.ComponentCount = 3;
    // Painting changes nothing in the calculator: ShowField marks the column shown.
    EXPECT_EQ(calc.OperandShown, 0);
    calc.ShowField(zelto::ShowFlag::Operand, 0);
    EXPECT_EQ(calc.OperandShown, 1);
}

// The window and the page speak the operand with these words; only the
// front end translates "none".
TEST_F(WindowDrawingTest, SpokenOperandGivesTheShownColumnWithFifteenDigits) {
    struct Case {
        int components;
        double x, y, z;
        const char* words;
    };
    // 0.1 + 0.2 is slightly above 0.3 as a double, and fifteen digits round that away. The 7 in
    // the same case must not be spoken, as only two components are in use. Negative zero keeps its
    // sign.
    const Case cases[] = {
        {3, 1, -2, 0, "(1 ; -2 ; 0)"},
        {2, 0.1 + 0.2, 1e20, 7, "(0.3 ; 1e+20)"},
        {3, 1.0 / 3, -0.0, 123456789012345678.0, "(0.333333333333333 ; -0 ; 1.23456789012346e+17)"},
    };
    // No column has been shown yet, so the answer is the translatable pattern and not a list of
    // numbers.
    EXPECT_EQ(zelto::SpokenOperand(calc).GetKind(), zelto::Text::Kind::Pattern);
    EXPECT_EQ(zelto::SpokenOperand(calc).English(), "none");
    for (const Case& c : cases) {
        calc.ComponentCount = c.components;
        SetOperand(c.x, c.y, c.z);
        calc.OperandShown = 1;
        EXPECT_EQ(zelto::SpokenOperand(calc).English(), c.words);
    }
}

TEST(WindowRings, DiscsFollowTheSinglePrecisionSum) {
    RecordingCanvas canvas;
    zelto::PaintRings(canvas, 340, 250, 0.1);
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front().op, "fill");
    EXPECT_TRUE(Filled(canvas, 0, 0, 340, 250, zelto::colours::Blue));

    int red = 0, green = 0;
    RecordingCanvas::Call largestRed;
    for (const auto& e : canvas.Of("ellipse")) {
        EXPECT_TRUE(e.pen.null);
        EXPECT_EQ(e.a, -85);
        EXPECT_EQ(e.b, -85);
        if (e.brush.colour == zelto::colours::Red) {
            ++red;
            // Overwritten by each red disc, so it ends as the last one drawn. That is the largest
            // because the discs grow with t.
            largestRed = e;
        } else if (e.brush.colour == zelto::colours::Green) {
            ++green;
        }
    }
    // t = 0, 0.1, ... 0.9: the tenth sum lies just above 1; green stops at 0.6.
    EXPECT_EQ(red, 10);
    EXPECT_EQ(green, 7);
    EXPECT_EQ(largestRed.c, 229);  // trunc(0.9... x 255)
    EXPECT_EQ(largestRed.c - largestRed.a, static_cast<int>(0.9 * 255) + 85);
    EXPECT_EQ(canvas.Of("ellipse").front().c, 0);
    // The painter must leave the canvas with its default pen and brush, or later drawing would
    // inherit the ring colours.
    EXPECT_EQ(canvas.pen, zelto::Pen{});
    EXPECT_EQ(canvas.brush, zelto::Brush{});

    // The usual step: one circle per step, some five and three and a half thousand.
    RecordingCanvas fine;
    zelto::PaintRings(fine, 340, 250, 0.0002);
    const auto circles = fine.Of("ellipse").size();
    EXPECT_GT(circles, 8400u);
    // Steps of 0.0002 up to 1 give 5000 circles plus the one at t = 0, and up to 0.7 give 3500
    // plus one. The lower bound of 8400 leaves room for rounding in the single-precision sum.
    EXPECT_LE(circles, 5001u + 3501u);
}

TEST(WindowRings, StepsThatCannotAdvanceStillEnd) {
    // Zero never moves the sum, -0.1 moves it away from the limit, 1e-12 gets lost in rounding
    // long before 1, and NaN makes every ordered comparison false.
    for (double step : {0.0, -0.1, 1e-12, std::nan("")}) {
        RecordingCanvas canvas;
        zelto::PaintRings(canvas, 340, 250, step);
        EXPECT_LE(canvas.Of("ellipse").size(), 200000u) << step;
    }
}

TEST(WindowHint, HintLineShowsThePaintProgramOnceAPictureWasMade) {
    zelto::ProgramValues values;
    RecordingCanvas plain;
    zelto::PaintHintLine(plain, values, zelto::Original);
    EXPECT_EQ(plain.Texts(), std::vector<std::string>{"use system menu for more commands"});
    EXPECT_TRUE(plain.HasText(12, 222, "use system menu for more commands"));
    EXPECT_TRUE(OnWhiteBox(plain, 12, 222, "use system menu for more commands"));
    // Painting the plain line leaves the hint position at zero. Only the second form, below,
    // stores where "[start PBRUSH]" was drawn.
    EXPECT_EQ(values.HintX, 0);
    EXPECT_EQ(values.HintY, 0);

    values.PaintbrushHint = 1;
    RecordingCanvas hinted;
    zelto::PaintHintLine(hinted, values, zelto::Original);
    EXPECT_TRUE(hinted.HasText(12, 222, "system menu for more cmds"));
    EXPECT_TRUE(hinted.HasText(220, 222, "[start PBRUSH]"));
    EXPECT_TRUE(OnWhiteBox(hinted, 12, 222, "system menu for more cmds"));
    EXPECT_TRUE(OnWhiteBox(hinted, 220, 222, "[start PBRUSH]"));
    EXPECT_EQ(values.HintX, 220);
    EXPECT_EQ(values.HintY, 222);
}

}  // namespace
}  // namespace zelto_clipboard_tests

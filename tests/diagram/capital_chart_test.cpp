/*
 * Types key sequences and plan files into a calculator and checks the curve of capital over years
 * that comes out: its points, its description in words and its drawing on a recording canvas.
 * Following has to be on before the keys are handled, because the points are gathered while the
 * calculator computes, not afterwards. A refresh then brings the diagram up to date, and chart,
 * words and picture are read from it. Expected end values come mostly from the calculator's own
 * field or list result, so the curve is held to what the user reads.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/diagram_follower.hpp"
#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "diagram/capital_chart.hpp"
#include "diagram/vector_diagram.hpp"
#include "engine/text.hpp"
#include "history/history_entry.hpp"
#include "support/fake_services.hpp"
#include "support/recording_canvas.hpp"

namespace zelto {
namespace {

using testing::FakeServices;
using testing::RecordingCanvas;

class CapitalChartTest : public ::testing::Test {
protected:
    CapitalChartTest() {
        zelto.SetUp();
        zelto.FollowChart(true);
        values.ListFileName = file.string();
    }
    ~CapitalChartTest() override { std::filesystem::remove(file); }

    void Type(const std::string& keys) {
        for (char c : keys)
            if (auto code = AcceleratorCommand(c)) zelto.HandleKey(*code);
    }
    // The temporary stream is closed at the end of the statement, so the text is complete before a
    // following key reads the file. A second call replaces the earlier content.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    std::vector<CapitalPoint> Points() {
        diagram.Refresh();
        return diagram.Chart().points;
    }

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zelto-chart-" + std::to_string(::getpid()) + ".dat");
    // Members are built in this order and destroyed in reverse: the calculator takes the values
    // and services, the diagram takes the calculator, so neither may move above what it is built
    // from.
    ProgramValues values;
    FakeServices services;
    Zelto zelto{values, services};
    DiagramFollower diagram{zelto};
};

TEST_F(CapitalChartTest, KnGivesItsYearsAndEndsInTheFieldsValue) {
    Type("1000;5;10z");
    const std::vector<CapitalPoint> points = Points();
    EXPECT_EQ(diagram.tab, DiagramTab::Capital);
    ASSERT_EQ(points.size(), 11u);
    // Ten years make eleven points, year 0 to year 10. The loop stops before the last one, which
    // holds the value as the field rounds it; the others must equal the plain power formula
    // exactly, starting with 1000 for k = 0.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(points[k].capital, std::pow(1.05, k) * 1000) << k;
    EXPECT_EQ(HistoryNumber(points.back().capital), services.Field(0));
    EXPECT_EQ(diagram.Describe(), "capital from 1000 to 1628.8946268 in 10 years, 0 payments");
}

TEST_F(CapitalChartTest, KnOfPartYearsEndsAtThePart) {
    Type("1000;5;2.5z");
    const std::vector<CapitalPoint> points = Points();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[3].year, 2.5);
    EXPECT_EQ(HistoryNumber(points[3].capital), services.Field(0));
}

TEST_F(CapitalChartTest, EndValueMarksEachPaymentAtTheStartOfItsYear) {
    Type("100;5;3");
    zelto.SystemCommand(MenuCommand::EndValue);
    const std::vector<CapitalPoint> points = Points();
    // One start point and two per year, the payment and the year's end: 0, 100, 105, 205, 215.25,
    // 315.25, 331.0125. The odd indexes are the payments, so index 2 is the first payment with one
    // year's interest.
    ASSERT_EQ(points.size(), 7u);
    EXPECT_TRUE(points[1].payment && points[3].payment && points[5].payment);
    EXPECT_EQ(points[2].capital, 105);
    EXPECT_EQ(HistoryNumber(points.back().capital), services.Field(0));
    EXPECT_EQ(diagram.Describe(), "capital from 0 to 331.0125 in 3 years, 3 payments");
}

// The chart runs the key's own computation and ends in the value the field
// holds, to the last bit: the result as the field rounds it, which the
// history shows too (a year-by-year loop of the chart's own ends elsewhere
// for e.v. of 100 at 5 % for 3 years already).
TEST_F(CapitalChartTest, KnAndEndValueEndInTheFieldsValueToTheLastBit) {
    // A whole term gives one point per year plus the start, a part year adds one more, and a
    // negative term walks backwards, so -2 has the points 0, -1 and -2. The end value has two
    // points per full year and ignores the part: 2.9 years give 1 + 2 * 2 = 5 points ending at
    // year 2, and 0.5 years leave the start alone.
    struct Case {
        const char* keys;
        bool endValue;
        double lastYear;
        std::size_t points;
    } const cases[] = {
        {"1000;5;10", false, 10, 11},
        {"1000;5;2.5", false, 2.5, 4},
        {"1000;5;2_", false, -2, 3},
        {"1000;5;0", false, 0, 1},
        {"1000;5;200", false, 200, 201},
        {"1;0.001;100000", false, 100000, MaxChartYears + 2},
        {"100;5;3", true, 3, 7},
        {"100;3.3;30", true, 30, 61},
        {"100;0.5;1000", true, 1000, 2001},
        {"100;5;2.9", true, 2, 5},
        {"100;5;0.5", true, 0, 1},
        {"100;0;32767", true, 32767, 1 + 2 * 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // One calculator runs all the rows, so the entry is cleared and typing put back to the
        // first field; otherwise the keys could land where the row before stopped.
        Type("c");
        values.ActiveField = 0;
        Type(c.keys);
        if (c.endValue)
            zelto.SystemCommand(MenuCommand::EndValue);
        else
            Type("z");
        const std::vector<CapitalPoint> points = Points();
        ASSERT_EQ(points.size(), c.points);
        // Comparing bit patterns is stricter than ==, which takes 0.0 and -0.0 for equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(points.back().capital),
                  std::bit_cast<std::uint64_t>(zelto.Calc().FieldValue(0)));
        EXPECT_EQ(points.back().year, c.lastYear);
        EXPECT_EQ(diagram.Chart().cut, c.points == MaxChartYears + 2);
    }
}

TEST_F(CapitalChartTest, TheListFilesChartEndsInItsEvaluationToTheLastBit) {
    const char* files[] = {
        "5 2 100 *\n",   "# plan\n5 10\n3 2 50\n",   "K0 = 500\n5 3\n-2 4 -20 *\n",
        "5 -2 0\n4 3\n", "2.5 40 -10 *\n7 1 1000\n",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        Write(text);
        Type("c1000l");
        const std::vector<CapitalPoint> points = Points();
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.back().capital, zelto.Calc().ListCapital);
        EXPECT_EQ(HistoryNumber(points.back().capital), services.Field(0));
        EXPECT_EQ(diagram.tab, DiagramTab::Capital);
    }
}

TEST_F(CapitalChartTest, ThePaymentTablesSumsAreTheChartsValues) {
    Write("K0 = 1000\n5 3 100 *\n4 2\n6 1 -50\n");
    zelto.SystemCommand(MenuCommand::PaymentTable);
    ASSERT_TRUE(services.clipboardPicture);
    std::vector<std::string> sums;
    // The sums are picked by position: texts at x 232 that lie below y 8. A change of the table's
    // layout has to be followed here.
    for (const auto& call : services.clipboardPicture->Of("text"))
        if (call.a == 232 && call.b > 8) sums.push_back(call.text);
    std::vector<std::string> charted;
    // Payments share the chart with the year ends, so they are left out, as are the start and part
    // years. What remains is one value per full year, written with %g to match the table's text.
    // The plan's periods end at years 3, 5 and 6.
    for (const CapitalPoint& p : Points())
        if (!p.payment && p.year > 0 && p.year == std::floor(p.year))
            charted.push_back(Format("%g", p.capital));
    // The table shows the capital at the end of each period; the chart every year.
    for (const std::string& sum : sums)
        EXPECT_NE(std::find(charted.begin(), charted.end(), sum), charted.end()) << sum;
    EXPECT_EQ(diagram.Chart().source, CapitalSeries::Source::PaymentTable);
}

TEST_F(CapitalChartTest, ThirtyTwoThousandStarredYearsDrawOneColumnAtATime) {
    Write("0.01 32767 1 *\n");
    Type("c1000l");
    diagram.Refresh();
    ASSERT_EQ(diagram.Chart().points.size(), 1u + 2 * 32767);
    RecordingCanvas canvas(DiagramWidth, DiagramHeight);
    diagram.Draw(canvas);
    // The curve is recognised by its pen width of 2. Its 65535 points must come down to fewer than
    // three strokes per pixel column, and since y grows downwards, the highest stroke is the one
    // with the smallest b.
    std::size_t steps = 0;
    int highest = DiagramHeight;
    for (const auto& line : canvas.Of("line"))
        if (line.pen.width == 2) {
            ++steps;
            highest = std::min(highest, line.b);
        }
    EXPECT_LT(steps, 3u * DiagramWidth);
    // The last year's value is the highest, and it is drawn.
    EXPECT_LT(highest, DiagramHeight / 3);
    EXPECT_EQ(diagram.Describe().find("in 32767 years, 32767 payments") != std::string::npos, true);
}

TEST_F(CapitalChartTest, AChartOfMoreValuesThanItKeepsIsCutAndSaysSo) {
    std::string plan;
    for (int i = 0; i < 5; ++i) plan += "0.01 32767 1 *\n";  // 327670 values
    Write(plan);
    Type("1000l");
    diagram.Refresh();
    EXPECT_EQ(diagram.Chart().points.size(), CapitalTrace::MaxPoints);
    EXPECT_TRUE(diagram.Chart().cut);
    RecordingCanvas canvas(DiagramWidth, DiagramHeight);
    diagram.Draw(canvas);
    const std::string note =
        "only the first " + std::to_string(CapitalTrace::MaxPoints) + " values are drawn";
    EXPECT_NE(std::find(canvas.Texts().begin(), canvas.Texts().end(), note), canvas.Texts().end());
    // The reading itself is not cut: the field has the whole plan's capital.
    const std::string field = services.Field(0);
    EXPECT_EQ(HistoryNumber(zelto.Calc().ListCapital).substr(0, field.size()), field);
    EXPECT_LT(diagram.Chart().points.back().capital, zelto.Calc().ListCapital);
}

TEST_F(CapitalChartTest, KnOfMoreYearsThanTheChartHoldsEndsInTheFieldsValue) {
    Type("1;0.001;100000z");
    const std::vector<CapitalPoint> points = Points();
    // The last of these points is still year 100000, so the cut drops years before the end and not
    // the end itself.
    ASSERT_EQ(points.size(), static_cast<std::size_t>(MaxChartYears) + 2);
    EXPECT_TRUE(diagram.Chart().cut);
    EXPECT_EQ(points.back().year, 100000);
    EXPECT_EQ(HistoryNumber(points.back().capital), services.Field(0));
}

TEST_F(CapitalChartTest, AListFileReadWhileNobodyFollowedSaysSo) {
    zelto.FollowChart(false);
    Write("5 2\n");
    Type("c1000l");
    diagram.Refresh();
    RecordingCanvas canvas(DiagramWidth, DiagramHeight);
    diagram.Draw(canvas);
    // Broken to the width; it does not send the user to KnL, which would start from another capital.
    std::string said;
    for (const std::string& line : canvas.Texts()) said += (said.empty() ? "" : " ") + line;
    EXPECT_EQ(said, chart_text::Untraced);
    // Nor was anything traced: the reading ran as it always does.
    EXPECT_TRUE(diagram.Chart().points.empty());
}

// Every state of a chart says what is so, inside the frame, and no value
// is ever written as inf or nan.
TEST_F(CapitalChartTest, EveryStateIsChartedHonestly) {
    // The table below keeps a pointer into this string, so it must be complete before the table is
    // built and stay unchanged while the rows run.
    std::string cutPlan;
    for (int i = 0; i < 5; ++i) cutPlan += "0.01 32767 1 *\n";
    // The first two rows fail in different ways. A rate of 1e308 percent is a yearly factor of
    // about 1e306, which takes 1000 past the largest double in year 1. After five years at -100
    // percent the capital is 0, and 0 times 1e306 is still 0 in year 6; over two years the factor
    // is infinite, and 0 times infinity is no number, hence year 7.
    const struct {
        const char* file;  // nullptr: the keys alone
        const char* keys;
        std::vector<std::string> texts;
    } cases[] = {
        {"-100 5\n1e308 5\n", "1000l", {"no result: from year 7 on the capital is no finite number"}},
        {"1e308 5\n", "1000l", {"no result: from year 1 on the capital is no finite number"}},
        {cutPlan.c_str(),
         "1000l",
         {"final value: 143317940825.74", "the chart stops early, at year 131\u00a0072",
          "only the first 262144 values are drawn"}},
        {"5 -2 0\n4 3\n", "1000l", {"final value: 1020.2848073"}},
        {"5 -2 0\n", "1000l", {"final value: 907.0294785"}},
        {nullptr, "1000;5;0z", {"after 0 years: 1000"}},
        {nullptr, "1000;5;0.5z", {"0.1", "0.5"}},
        {nullptr, "1000000;50;5z", {"4\u00a0000\u00a0000", "after 5 years: 7593750"}},
        {"5 3 100 *\n5 2 -50 *\n", "1000l", {"payment added", "payment taken"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys + std::string(" ") + (c.file ? c.file : ""));
        if (c.file) Write(c.file);
        Type("c");
        values.ActiveField = 0;
        Type(c.keys);
        diagram.Refresh();
        RecordingCanvas canvas(DiagramWidth, DiagramHeight);
        diagram.Draw(canvas);
        const std::vector<std::string> texts = canvas.Texts();
        for (const std::string& text : c.texts)
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        // Text width is estimated at 7 pixels per byte. A no-break space takes two bytes in UTF-8,
        // so grouped numbers are measured wider than their characters.
        for (const auto& call : canvas.Of("text")) {
            EXPECT_GE(call.a, 0) << call.text;
            EXPECT_LE(call.a + 7 * static_cast<int>(call.text.size()), DiagramWidth) << call.text;
        }
        const std::string svg = diagram.Svg();
        EXPECT_EQ(svg.find("inf"), std::string::npos);
        EXPECT_EQ(svg.find("nan"), std::string::npos);
        EXPECT_EQ(diagram.Describe().find("nan"), std::string::npos);
    }
}

// The file's start value replaces the field's capital before any time
// passes: the chart starts there, not with a jump from the field's value.
TEST_F(CapitalChartTest, AListFilesChartStartsFromTheFilesStartCapital) {
    Write("K0 = 10000\n5 2\n");
    // The field holds 0, so a curve that began with the field's value would reach down to the zero
    // tick. From the file, 10000 at 5 % for two years gives 11025.
    Type("c0l");
    diagram.Refresh();
    EXPECT_EQ(diagram.Describe(), "capital from 10000 to 11025 in 2 years, 0 payments");
    RecordingCanvas canvas(DiagramWidth, DiagramHeight);
    diagram.Draw(canvas);
    // No step of the curve reaches down to the tick of 0 on the capital's axis.
    int lowest = 0, zeroTick = DiagramHeight;
    for (const auto& line : canvas.Of("line"))
        if (line.pen.width == 2) lowest = std::max(lowest, line.b);
    for (const auto& call : canvas.Of("text")) {
        if (call.text == "0") zeroTick = std::min(zeroTick, call.b);  // the axis of years' is lower
    }
    ASSERT_LT(zeroTick, DiagramHeight);
    EXPECT_LT(lowest, zeroTick - Canvas::DefaultTextHeight);
}

// Payments in point up from below the curve, payments out down from above;
// an addition of 0 has no mark, a dense plan thins them, and the final
// value's dot is drawn after every mark.
TEST_F(CapitalChartTest, PaymentMarksShowTheirDirectionAndLeaveTheCurveSeen) {
    const struct {
        const char* file;
        int in, out;  // marks; -1: at most one every few pixels
    } cases[] = {
        {"5 3 100 *\n", 3, 0},     {"5 3 -100 *\n", 0, 3},      {"5 3 0 *\n", 0, 0},
        {"5 3\n5 1 -500\n", 0, 1}, {"0.01 32767 1 *\n", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file);
        Type("c1000l");
        diagram.Refresh();
        RecordingCanvas canvas(DiagramWidth, DiagramHeight);
        diagram.Draw(canvas);
        int in = 0, out = 0;
        std::size_t lastMark = 0, lastDot = 0;
        // Polygons from the legend's line downwards are left out of the count, which is meant for
        // the marks at the curve.
        const int legendTop = DiagramHeight - 4 - Canvas::DefaultTextHeight;
        for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
            const auto& call = canvas.calls[i];
            if (call.op == "ellipse") lastDot = i;
            if (call.op != "polygon" || call.points[0].y >= legendTop) continue;
            // The first corner is the tip: when it lies above the second, the triangle points up
            // and counts as a payment in.
            lastMark = i;
            (call.points[0].y < call.points[1].y ? in : out) += 1;
        }
        // 32767 yearly payments cannot each have a mark. More than 10 must remain to show them,
        // and fewer than one per 8 pixels of width.
        if (c.in >= 0) {
            EXPECT_EQ(in, c.in);
        } else {
            EXPECT_GT(in, 10);
            EXPECT_LT(in, DiagramWidth / 8);
        }
        EXPECT_EQ(out, c.out);
        EXPECT_GT(lastDot, lastMark);
    }
}

TEST_F(CapitalChartTest, NothingYetIsSaidAndAVectorTaskTurnsBack) {
    diagram.Refresh();
    EXPECT_EQ(DescribeCapitalChart(diagram.Chart()), chart_text::Nothing);
    Type("1000;5;10z");
    diagram.Refresh();
    EXPECT_EQ(diagram.tab, DiagramTab::Capital);
    // The same keypad serves both kinds of task, and the tab goes by the latest computation.
    Type("c1;2;3+1;1;1=");
    diagram.Refresh();
    EXPECT_EQ(diagram.tab, DiagramTab::Vectors);
}

}  // namespace
}  // namespace zelto

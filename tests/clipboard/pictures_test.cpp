/*
 * Draws the calculator's clipboard pictures onto a canvas that records its calls, then compares
 * texts, pens and pixel positions with fixed values. Tests through the fixture set the operand,
 * the entry fields or the pending operator on a calculator, call RenderPicture and read the
 * picture back from the fake services' clipboard; others draw a single part straight onto a local
 * canvas. The payment table tests first write a list file, because its rows decide the height of
 * the picture. Where no picture can be made, the old clipboard text must survive and a message box
 * must appear.
 */
#include "clipboard/pictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "clipboard/vector_column.hpp"
#include "clipboard_fixture.hpp"
#include "support/recording_canvas.hpp"

namespace zelto_clipboard_tests {
namespace {

using zelto::testing::RecordingCanvas;
using Call = RecordingCanvas::Call;

// The lines of the two arches of a bracket pair, each begun by a move.
struct Arches {
    // Calls in drawing order, so front() is the opening move and back() the last step; the tests
    // read the two ends of an arch this way.
    std::vector<Call> left, right;
};

// Collects calls only while the last pen set was blue, so lines drawn with another pen stay out.
// The first move opens the left arch; that list is then no longer empty, so a later move selects
// the right one. The first blue pen call is dropped because current is still null, and the pen
// call that restores the old colour ends the collecting.
Arches BracketArches(const RecordingCanvas& canvas) {
    Arches arches;
    std::vector<Call>* current = nullptr;
    bool blue = false;
    for (const Call& c : canvas.calls) {
        if (c.op == "pen") blue = c.pen.colour == zelto::colours::Blue;
        if (!blue) continue;
        if (c.op == "move") current = arches.left.empty() ? &arches.left : &arches.right;
        if (current) current->push_back(c);
    }
    return arches;
}

int MinX(const std::vector<Call>& calls) {
    // Starts far above the coordinates expected here, so an empty list gives 1048576 and fails the
    // comparison instead of passing for a real position.
    int x = 1 << 20;
    for (const Call& c : calls) x = std::min(x, c.a);
    return x;
}
int MaxX(const std::vector<Call>& calls) {
    int x = -(1 << 20);
    for (const Call& c : calls) x = std::max(x, c.a);
    return x;
}

class PictureTest : public ClipboardTest {
protected:
    // The reference points into the services, so fetch it again after another render or a reset of
    // the clipboard picture.
    const RecordingCanvas& Picture() {
        EXPECT_TRUE(svc.clipboardPicture);
        return *svc.clipboardPicture;
    }
};

TEST_F(PictureTest, VectorPictureHasTheColumnInBlueBrackets) {
    SetFields({"1", "2", "3"});
    ASSERT_TRUE(zelto::RenderPicture(calc, zelto::PictureKind::Vector).made);
    const RecordingCanvas& p = Picture();
    EXPECT_EQ(p.Width(), 75);
    EXPECT_EQ(p.Height(), 70);
    EXPECT_EQ(p.Texts(), (std::vector<std::string>{"1", "2", "3"}));
    // The column's X is 25 here. A one-character text starts 2 pixels left of it, at 23, and the
    // three rows are 15 pixels apart.
    EXPECT_TRUE(p.HasText(23, 13, "1"));
    EXPECT_TRUE(p.HasText(23, 28, "2"));
    EXPECT_TRUE(p.HasText(23, 43, "3"));

    const Arches arches = BracketArches(p);
    ASSERT_EQ(arches.left.size(), 22u);  // a move and 21 steps, the first to the start itself
    ASSERT_EQ(arches.right.size(), 22u);
    EXPECT_EQ(arches.left.front().a, 9);
    EXPECT_EQ(arches.left.front().b, 13);
    EXPECT_EQ(arches.left.back().a, 8);
    EXPECT_EQ(arches.left.back().b, 63);
    EXPECT_EQ(MinX(arches.left), 3);
    // The right arch starts at X + 4m + 16, where m is the longest text's length: 25 + 4 + 16 =
    // 45. The left one starts at X - 16 = 9 whatever the length.
    EXPECT_EQ(arches.right.front().a, 45);
    EXPECT_EQ(arches.right.front().b, 13);
    EXPECT_EQ(arches.right.back().a, 46);
    EXPECT_EQ(arches.right.back().b, 63);
    EXPECT_EQ(MaxX(arches.right), 51);
    for (const Call& line : p.Of("line")) EXPECT_EQ(line.pen, (zelto::Pen{false, zelto::colours::Blue, 2}));
    EXPECT_EQ(p.pen, zelto::Pen{});  // the previous pen is back
    EXPECT_EQ(calc.OperandShown, 1);
}

// A text moves left of X in steps that depend on its length: 6 characters or fewer by 2, 7 by 6,
// and 8 or 16 by 12, so X = 35 gives 33, 29 and 23. Three components start at Y + 13 and are 15
// apart; two start at Y + 19 and are 20 apart.
TEST_F(PictureTest, ColumnPlacesLinesByLengthAndCount) {
    struct Case {
        int count;
        std::string fields[3];
        // Set to 1 where the component has a minus. The sign is kept apart from the field text but
        // counts in the length.
        int negative[3];
        int xs[3];
        int ys[3];
        // Length of the longest component with its sign: 15 digits and a minus give 16.
        int m;
    };
    // Origin (10, 5) plus (25, 0): X = 35, Y = 5.
    const Case cases[] = {
        {3, {"123456", "1234567", "12345678"}, {0, 0, 0}, {33, 29, 23}, {18, 33, 48}, 8},
        {3, {"12345", "1", "1_1/2"}, {1, 0, 0}, {33, 33, 33}, {18, 33, 48}, 6},  // "-12345" is 6
        {3, {"1", "123456789012345", "1"}, {0, 1, 0}, {33, 23, 33}, {18, 33, 48}, 16},
        {2, {"1", "2", "unused"}, {0, 0, 0}, {33, 33, 0}, {24, 44, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields[0]);
        calc.ComponentCount = c.count;
        SetFields(c.fields, c.negative);
        RecordingCanvas canvas;
        zelto::DrawVectorColumn(canvas, calc, zelto::VectorSource::Entry, {10, 5}, 25, 0, false);
        const auto texts = canvas.Of("text");
        // An assertion, because the loop below indexes texts by component. With a count of 2 the
        // third field must not be drawn at all.
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(texts[i].text, (c.negative[i] ? "-" : "") + c.fields[i]);
            EXPECT_EQ(texts[i].a, c.xs[i]) << i;
            EXPECT_EQ(texts[i].b, c.ys[i]) << i;
        }
        // Brackets centred 2m right of X, half-width 2m + 10, same height for any count.
        const Arches arches = BracketArches(canvas);
        // For m = 8 the centre is 51 and the half-width 26, so the arches start at 51 - 26 - 6 =
        // 19 and 51 + 26 + 6 = 83. In the left start 2m cancels out, so only the right bracket
        // moves with the length.
        const int centre = 35 + 2 * c.m, half = 2 * c.m + 10;
        EXPECT_EQ(arches.left.front().a, centre - half - 6);
        EXPECT_EQ(arches.right.front().a, centre + half + 6);
        EXPECT_EQ(arches.left.front().b, 5 + 13);
        EXPECT_EQ(arches.left.back().b, 5 + 63);
    }
}

TEST_F(PictureTest, OperandColumnUsesPercentGAndBarsStandOutside) {
    // %g keeps six significant digits, which cuts 1/3 to 0.333333, and switches to an exponent for
    // 1e20.
    SetOperand(1.0 / 3.0, -2, 1e20);
    RecordingCanvas canvas;
    zelto::DrawVectorColumn(canvas, calc, zelto::VectorSource::Operand, {}, 30, 0, true);
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"0.333333", "-2", "1e+20"}));
    // m = 8: bars at X - 25 and X + 3m + 25, from Y + 11 to Y + 66, in the canvas's
    // own pen, drawn last.
    ASSERT_GE(canvas.calls.size(), 4u);
    // Each bar is a move to its top and a line to its bottom. With X = 30 and m = 8 they stand at
    // 30 - 25 = 5 and 30 + 24 + 25 = 79.
    const std::vector<Call> bars(canvas.calls.end() - 4, canvas.calls.end());
    const int expected[4][2] = {{5, 11}, {5, 66}, {79, 11}, {79, 66}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bars[i].op, i % 2 ? "line" : "move");
        EXPECT_EQ(bars[i].a, expected[i][0]);
        EXPECT_EQ(bars[i].b, expected[i][1]);
    }
    EXPECT_EQ(bars[1].pen, zelto::Pen{});
}

TEST_F(PictureTest, TaskPictureShowsOperandOperatorAndEntry) {
    SetOperand(1.0 / 3.0, 2, 3);
    SetFields({"1_1/2", "0", "4"});
    for (char op : {'+', 'P', 'K'}) {
        SCOPED_TRACE(op);
        calc.PendingOp[0] = zelto::CodeOf(op);
        ASSERT_TRUE(zelto::RenderPicture(calc, zelto::PictureKind::Task).made);
        const RecordingCanvas& p = Picture();
        EXPECT_EQ(p.Width(), 150);
        EXPECT_EQ(p.Height(), 70);
        EXPECT_TRUE(p.HasText(13, 13, "0.333333"));  // 8 characters: 12 left of x = 25
        EXPECT_TRUE(p.HasText(23, 28, "2"));
        EXPECT_TRUE(p.HasText(93, 13, "1_1/2"));  // the field text as typed
        EXPECT_TRUE(p.HasText(93, 43, "4"));
        // The symbol drawn can differ from the key's letter, so it is asked from the calculator. A
        // dot is placed 4 pixels higher than the other symbols.
        const char shown = zelto::Calculator::OperatorSymbol(zelto::CodeOf(op));
        EXPECT_TRUE(p.HasText(60, shown == '.' ? 27 : 31, std::string(1, shown)));
    }
}

TEST_F(PictureTest, AnglePictureDerivesTheAngle) {
    SetOperand(1, 0, 0);
    SetFields({"1", "1", "0"});
    calc.PendingOp[0] = zelto::KeyCode::Angle;
    calc.OperandShown = 0;
    // The first value is the scalar product and becomes the numerator. The other two are the
    // lengths: sqrt(2) for the entry (1, 1, 0) and 1 for the operand (1, 0, 0). The denominator
    // prints them in the opposite order, as "1 * 1.41421".
    ASSERT_TRUE(zelto::RenderPicture(calc, zelto::PictureKind::Angle, {1, std::sqrt(2.0), 1}).made);
    const RecordingCanvas& p = Picture();
    EXPECT_EQ(p.Width(), 607);
    EXPECT_EQ(p.Height(), 175);
    // Drawing "." and "*" leaves the pending operator alone; the columns drawn
    // make the window show the operand column from then on.
    EXPECT_EQ(calc.PendingOp[0], zelto::KeyCode::Angle);
    EXPECT_EQ(calc.OperandShown, 1);

    EXPECT_TRUE(p.HasText(2, 59, "cos(alpha) ="));
    // a . b over |a| * |b|: the task rows at x 87, the second 58 lower.
    EXPECT_TRUE(p.HasText(147, 27, "."));
    EXPECT_TRUE(p.HasText(147, 89, "*"));
    EXPECT_TRUE(p.HasText(110, 13, "1"));
    EXPECT_TRUE(p.HasText(180, 71, "1"));
    // First fraction: "=" at 237, rule at 254, 11 characters wide; the short numerator centred.
    EXPECT_TRUE(p.HasText(237, 59, "="));
    // Characters count as 7 pixels wide: the numerator is shifted by 7 * (11 - 1) / 2 = 35 from
    // 254.
    EXPECT_TRUE(p.HasText(289, 40, "1"));
    EXPECT_TRUE(p.HasText(254, 73, "1 * 1.41421"));
    // Second fraction starts 28 pixels after the first rule.
    EXPECT_TRUE(p.HasText(342, 59, "="));
    EXPECT_TRUE(p.HasText(380, 40, "1"));
    // 254 plus the first rule's 77 pixels plus 28 gives 359.
    EXPECT_TRUE(p.HasText(359, 73, "1.41421"));
    EXPECT_TRUE(p.HasText(415, 59, "= 0.707107"));
    const std::string line = "angle in degrees : alpha = 180.0 * 0.785398 / PI = 45";
    EXPECT_TRUE(p.HasText(99, 154, line));
    // A small "o" serves as the degree sign: it follows directly after the text's last character
    // and sits 5 pixels higher.
    EXPECT_TRUE(p.HasText(99 + 7 * static_cast<int>(line.size()), 149, "o"));

    // Double rules: the bar between the rows and under both fractions.
    auto hasRule = [&](int x, int y, int length) {
        const auto& calls = p.calls;
        // Looks for four consecutive calls, a move and a line at y and then a pair one pixel
        // lower. Writing the bound as i + 3 avoids an unsigned subtraction that would wrap round
        // for fewer than four calls.
        for (std::size_t i = 0; i + 3 < calls.size(); ++i)
            if (calls[i].op == "move" && calls[i].a == x && calls[i].b == y && calls[i + 1].op == "line" &&
                calls[i + 1].a == x + length && calls[i + 1].b == y && calls[i + 2].b == y + 1 &&
                calls[i + 3].a == x + length && calls[i + 3].b == y + 1)
                return true;
        return false;
    };
    EXPECT_TRUE(hasRule(84, 66, 140));
    EXPECT_TRUE(hasRule(254, 66, 77));
    EXPECT_TRUE(hasRule(359, 66, 49));
    // Bars on both sides of both columns of row 1 only.
    int bars = 0;
    // A bar ends 66 pixels below its row's Y, so those of the lower row end at 58 + 66 = 124. Two
    // columns with two bars each give 4.
    for (const Call& c : p.Of("line"))
        if (c.pen == zelto::Pen{} && c.b == 58 + 66) ++bars;
    EXPECT_EQ(bars, 4);
}

TEST_F(PictureTest, AnglePictureOfZeroLengthsStopsAfterTheFractions) {
    SetOperand(0, 0, 0);
    ASSERT_TRUE(
        zelto::RenderPicture(calc, zelto::PictureKind::Angle, {0, 1e-3, 1e-3}).made);  // |a| |b| = 1e-6
    const RecordingCanvas& p = Picture();
    EXPECT_TRUE(p.HasText(254, 73, "0.001 * 0.001"));
    EXPECT_TRUE(p.HasText(2, 59, "cos(alpha) ="));
    for (const std::string& text : p.Texts()) {
        // The final result starts with "= " and a space, while the sign before a fraction is a
        // bare "=", so this finds only the result.
        EXPECT_NE(text.rfind("= ", 0), 0u) << text;
        EXPECT_EQ(text.find("angle in degrees"), std::string::npos);
    }
}

TEST(PictureParts, FractionCentresTheNumeratorOnly) {
    RecordingCanvas canvas;
    // The return value is the width of the wider text, 5 * 7 = 35. The numerator's shift, 7 * (5 -
    // 2) / 2 = 10.5, is cut to 10.
    EXPECT_EQ(zelto::DrawFraction(canvas, 0, 0, "12", "12345"), 35);
    EXPECT_TRUE(canvas.HasText(155 + 10, 0, "12"));
    EXPECT_TRUE(canvas.HasText(155, 33, "12345"));
    EXPECT_TRUE(canvas.HasText(138, 19, "="));
    RecordingCanvas wide;
    // With the numerator wider, the denominator is not centred but stays at the left edge, 10 +
    // 155 = 165.
    EXPECT_EQ(zelto::DrawFraction(wide, 10, 5, "123", "1"), 21);
    EXPECT_TRUE(wide.HasText(165, 5, "123"));
    EXPECT_TRUE(wide.HasText(165, 38, "1"));
}

class PaymentTablePictureTest : public PictureTest {
protected:
    PaymentTablePictureTest() {
        // The test's name is part of the file name, so tests of this fixture do not share a list
        // file.
        path = std::filesystem::temp_directory_path() /
               ("zelto_clipboard_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dat");
        values.ListFileName = path.string();
    }
    ~PaymentTablePictureTest() override { std::filesystem::remove(path); }
    // The comment and the K0 line do not count as rows, so n = 0 gives a readable file with an
    // empty table. Opening truncates what an earlier call wrote, and the stream closes on return,
    // before anything is drawn.
    void WriteRecords(int n) {
        std::ofstream out(path);
        out << "# a yearly plan\nK0 = 1000\n";
        for (int i = 0; i < n; ++i) out << "5 1 100\n";
    }
    std::filesystem::path path;
};

TEST_F(PaymentTablePictureTest, HeightFollowsTheRows) {
    // 1000 is the largest count accepted and gives a height of 18080; the next test shows that
    // 1001 is refused.
    for (int rows : {10, 0, 1000}) {
        SCOPED_TRACE(rows);
        WriteRecords(rows);
        ASSERT_TRUE(zelto::RenderPicture(calc, zelto::PictureKind::PaymentTable).made);
        EXPECT_EQ(Picture().Width(), 500);
        EXPECT_EQ(Picture().Height(), 18 * rows + 80);
        EXPECT_TRUE(Picture().HasText(12, 8, "percentage"));  // drawn by the list reader
        EXPECT_TRUE(svc.boxes.empty());
    }
}

TEST_F(PaymentTablePictureTest, TooManyRowsAreRefusedBeforeAPictureIsMade) {
    WriteRecords(1001);
    svc.clipboardText = "old";
    EXPECT_FALSE(zelto::RenderPicture(calc, zelto::PictureKind::PaymentTable).made);
    EXPECT_EQ(svc.clipboardText, "old");
    EXPECT_FALSE(svc.clipboardPicture);
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].caption, "zelto: file input error");
    EXPECT_NE(svc.boxes[0].text.find(values.ListFileName), std::string::npos);
}

// The table comes from one reading: a file put in its place (or grown) while
// it is read changes neither its rows nor what is drawn.
TEST_F(PaymentTablePictureTest, AFileSwappedWhileItIsReadGivesTheTableOfWhatWasRead) {
    {
        std::ofstream out(path);
        for (int i = 0; i < 200000; ++i) out << "# long enough for the reading to ask whether it goes on\n";
        out << "7 1 100\n";
    }
    bool swapped = false;
    // Runs in the middle of the reading. The flag is set first, so later calls leave the files
    // alone.
    svc.onWork = [&] {
        if (swapped) return;
        swapped = true;
        const auto other = path.string() + ".new";
        std::ofstream(other) << std::string(5000, ' ').replace(0, 7, "3 99 1\n");
        std::ofstream out(other, std::ios::app);
        for (int i = 0; i < 5000; ++i) out << "3 1 1\n";
        // Closing writes out the buffered rows, so the complete file is in place when the rename
        // gives it the list file's name.
        out.close();
        std::filesystem::rename(other, path);
    };
    ASSERT_TRUE(zelto::RenderPicture(calc, zelto::PictureKind::PaymentTable).made);
    svc.onWork = nullptr;
    // Without this check the test would also pass when the hook never ran and nothing was swapped.
    ASSERT_TRUE(swapped);
    // Only the single "7 1 100" row counts. The replacement holds more than 1000 rows, so a second
    // reading would show in the height or as a refusal.
    EXPECT_EQ(Picture().Height(), 18 * 1 + 80);
    EXPECT_TRUE(Picture().HasText(12, 38, "7"));
    EXPECT_TRUE(svc.boxes.empty());
}

// A file that is not there or cannot be read keeps its two boxes and leaves
// the clipboard as it was; a file that is read gives its table, rows or none.
TEST_F(PaymentTablePictureTest, OnlyAFileThatIsReadGivesATable) {
    const std::vector<std::string> twoBoxes{"zelto: file open error", "zelto: file open error"};
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        bool table;
        std::vector<std::string> captions;
    } cases[] = {
        {"missing", [](const std::filesystem::path&) {}, false, twoBoxes},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, false,
         twoBoxes},
        {"empty", [](const std::filesystem::path& p) { std::ofstream{p}; }, true, {}},
        {"comments only",
         [](const std::filesystem::path& p) { std::ofstream{p} << "# none\nK0 = 5\n"; },
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. The folder in particular has to go, or the next case
        // could not create a file under the same name.
        std::filesystem::remove(path);
        c.make(path);
        svc.boxes.clear();
        svc.clipboardPicture.reset();
        svc.clipboardText = "old";
        const zelto::PictureResult table = zelto::RenderPicture(calc, zelto::PictureKind::PaymentTable);
        EXPECT_EQ(table.made, c.table);
        EXPECT_EQ(table.tableRead, c.table);
        EXPECT_EQ(svc.Captions(), c.captions);
        if (c.table) {
            EXPECT_EQ(Picture().Height(), 80);
            // A finished picture replaces the text on the clipboard, so the old text must be gone.
            EXPECT_EQ(svc.clipboardText, std::nullopt);
        } else {
            EXPECT_FALSE(svc.clipboardPicture);
            EXPECT_EQ(svc.clipboardText, "old");
        }
    }
    std::filesystem::remove(path);
}

// Stands for a system that cannot provide a canvas: the null result must lead to a message, not to
// drawing.
struct NoPictureServices : OrderedServices {
    std::unique_ptr<zelto::Canvas> CreatePicture(int, int) override { return nullptr; }
};

TEST(PictureFailure, NoPictureGivesAMessageAndNoClipboardChange) {
    zelto::ProgramValues values;
    NoPictureServices svc;
    FakeHost host;
    zelto::Calculator calc(values, svc, host);
    calc.SetUp();
    svc.clipboardText = "old";
    for (auto kind : {zelto::PictureKind::Vector, zelto::PictureKind::Task, zelto::PictureKind::Angle}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_FALSE(zelto::RenderPicture(calc, kind, {1, 1, 1}).made);
        EXPECT_EQ(svc.clipboardText, "old");
    }
    // The boxes are not cleared between the kinds, so the list must hold exactly one message for
    // each of the three.
    EXPECT_EQ(svc.Captions(), (std::vector<std::string>{"memory error", "memory error", "memory error"}));
}

}  // namespace
}  // namespace zelto_clipboard_tests

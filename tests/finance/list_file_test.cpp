/*
 * Checks how ReadListFile turns a text file of rates, years and additions into a capital and a
 * table. A file can be counted, drawn or evaluated, and the three modes must agree on its rows,
 * which the fixture class checks by running them in turn. The capital starts from field 0, or from
 * a start value in the file, and passes from record to record. Wrong lines cost a row and a
 * message box but do not stop the reading, while a file that cannot be read changes nothing.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "finance/finance_fixture.hpp"
#include "finance/list_file.hpp"

namespace zelto::testing {
namespace {

// Adds the checks that many tests share: one file run through the three modes, a table of such
// files, and a count of the boxes for wrong lines. The boxes add up over the modes, so a caller
// clears them before each file.
class ListFileTest : public FinanceTest {
protected:
    // Runs the file in all three modes over the capital in field 0 and checks
    // that they agree on the rows; returns the rows.
    int ReadAllModes(const std::string& path, double capital) {
        SetFields(capital, 0, 0);
        int counted = ReadListFile(calc, ListFileMode::Count, path).rows;
        // The counted rows give the height of the canvas: 18 for each row and 80 for the rest.
        RecordingCanvas canvas(500, 18 * counted + 80);
        int drawn = ReadListFile(calc, ListFileMode::Draw, path, &canvas).rows;
        // The capital is put in again, so that Evaluate starts from the same number as the modes
        // before it.
        SetFields(capital, 0, 0);
        int evaluated = ReadListFile(calc, ListFileMode::Evaluate, path).rows;
        EXPECT_EQ(counted, drawn);
        EXPECT_EQ(counted, evaluated);
        return evaluated;
    }

    // A file of text over the capital 2: its rows in every mode, the capital
    // shown, and its field errors (two modes show them).
    struct ReadingCase {
        std::string name, text;
        double capital;
        int rows;
        int fieldErrors;
    };
    // N is deduced from the array, so the tests can pass tables of different lengths without
    // giving their size.
    template <std::size_t N>
    void ExpectReadings(const ReadingCase (&cases)[N]) {
        for (const auto& tc : cases) {
            SCOPED_TRACE(tc.name);
            services.boxes.clear();
            EXPECT_EQ(ReadAllModes(WriteFile("list.dat", tc.text), 2), tc.rows);
            EXPECT_EQ(calc.FieldText[0], SevenDecimals(tc.capital));
            // Draw and Evaluate each show a wrong line once and Count shows none, hence twice the
            // number in the table.
            EXPECT_EQ(FieldErrors(), 2u * tc.fieldErrors);
        }
    }

    // Text, caption and owner must match together, so a box that differs in one of them lowers the
    // count and fails the caller's check.
    size_t FieldErrors() const {
        size_t n = 0;
        for (const auto& b : services.boxes)
            if (b.text == "list file field error" && b.caption == "zelto: file input error" &&
                b.owner == BoxOwner::MainWindow)
                ++n;
        return n;
    }
};

TEST_F(ListFileTest, SingleLines) {
    const double c = 2;  // the capital in field 0
    // One file and what it must give, starting from the capital 2. fieldErrors is the number for
    // one mode; the loop below doubles it.
    struct Case {
        std::string line;
        double capital;
        int rows;
        int fieldErrors;  // in Evaluate mode
    };
    // A '#' makes a comment only in the first column: " # text" is a wrong record. A line with '='
    // makes no row, whether or not it sets the capital. Years are read as a whole number and the
    // rest of the text goes on from there, so "5 10.5" means 10 years and an addition of 0.5.
    // Years from -32768 to 32767 are accepted, and negative ones discount.
    const Case cases[] = {
        {"#K0 = 5\n", c, 0, 0},
        {" # text\n", c, 1, 1},
        {"K0=1000\n", 1000, 0, 0},
        {"K0 = 1000 Euro\n", 1000, 0, 0},
        {"start value = 1000\n", 1000, 0, 0},
        {"values = 7\n", 7, 0, 0},
        {"K0 = abc\n", 0, 0, 0},
        {"Start value = 1000\n", c, 0, 0},
        {"x = 5\n", c, 0, 0},
        {"5 10\n", c * Power(1.05, 10), 1, 0},
        {"5 10 100\n", c * Power(1.05, 10) + 100, 1, 0},
        {"5 3 *\n", c * Power(1.05, 3), 1, 0},
        {"* 5 10 100\n", c, 1, 1},
        {"5 10.5\n", c * Power(1.05, 10) + 0.5, 1, 0},
        {"5 -2 0\n", c / 1.05 / 1.05, 1, 0},
        {"5 10\r\n", c * Power(1.05, 10), 1, 0},
        {"5 10", c * Power(1.05, 10), 1, 0},
        {"\n", c, 1, 1},
        {"5 10\n\n", c * Power(1.05, 10), 2, 1},
        {std::string("5 10\0 x = 3\n", 12), c * Power(1.05, 10), 1, 0},
        // Year counts beyond the 16-bit count are wrong lines.
        {"5 32768\n", c, 1, 1},
        {"5 -32769 1\n", c, 1, 1},
        {"5 99999999999999999999999 1 *\n", c, 1, 1},
        {"0 -32768\n", c, 1, 0},
        // The last start value counts for the records after it.
        {"5 10\nK0 = 10\n5 1\nvalue = 20\n4 1 1\n", 20 * 1.04 + 1, 3, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::PrintToString(tc.line));
        services.boxes.clear();
        EXPECT_EQ(ReadAllModes(WriteFile("list.dat", tc.line), c), tc.rows);
        EXPECT_EQ(calc.FieldText[0], SevenDecimals(tc.capital));
        EXPECT_EQ(services.Field(0), SevenDecimals(tc.capital));
        // Draw reports like Evaluate, Count is silent.
        EXPECT_EQ(FieldErrors(), 2u * tc.fieldErrors);
        // The total equals the number of field errors, so no other kind of box has appeared.
        EXPECT_EQ(services.boxes.size(), 2u * tc.fieldErrors);
    }
}

// A star makes the addition count once a year instead of once at the end. Such a record takes one
// row for each year and one more, so ten years give 11 rows.
TEST_F(ListFileTest, StarredRecordsGoYearByYear) {
    struct Case {
        std::string line;
        double capital;
        int rows;
    };
    const double yearly = 1261.0470428;  // 2, then ten times * 1.05 + 100
    // With 0 or negative years the capital stays as it is, with a single row; without the star,
    // negative years would discount. 32767 years give 32768 rows, so the row count must reach
    // further than the 16-bit year count. A rate of -100 makes the factor 0, yet its 30001 rows
    // and the next record's one still add up to 30002.
    const Case cases[] = {
        {"5 10 100 *\n", yearly, 11},
        {"5 10 100*\n", yearly, 11},
        {"5 0 100 *\n", 2, 1},
        {"5 -3 100 *\n", 2, 1},
        {"0 32767 1 *\n", 2 + 32767, 32768},
        // The capital stays 0 after the first year; the rows still count.
        {"-100 30000 0 *\n5 1\n", 0, 30002},
        {"5 2 100 * \n5 1 100 *\n", 317.56525, 5},  // ((2 * 1.05 + 100) * 1.05 + 100) * 1.05 + 100
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.line);
        EXPECT_EQ(ReadAllModes(WriteFile("list.dat", tc.line), 2), tc.rows);
        EXPECT_EQ(calc.FieldText[0], SevenDecimals(tc.capital));
        EXPECT_TRUE(services.boxes.empty());
    }
}

TEST_F(ListFileTest, ManyRatesAndPeriodsGivePowsBits) {
    // More pairs of rate and years than the reading remembers, repeated and
    // interleaved: every record must still compound with pow's own value.
    std::string text;
    // Follows the capital in the same order as the reading should, starting from the 3 in field 0.
    double expected = 3;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 40; ++i) {
            // Steps of 0.25 from -2 to 3.5 are exact in binary and in the printed text, so writing
            // and reading them back loses nothing. Together with the years, 2 to 6, the 40 values
            // of i give 40 different pairs.
            const double rate = 0.25 * (i % 23) - 2;
            const int years = 2 + i % 5;
            char line[64];
            std::snprintf(line, sizeof line, "%g %d %d\n", rate, years, i % 3);
            text += line;
            // The factor comes first and the addition after it, with the same operations on
            // doubles. Another grouping could round differently and break the exact comparison
            // below.
            expected = std::pow(rate / 100 + 1, static_cast<double>(years)) * expected;
            expected = (i % 3) + expected;
        }
    SetFields(3, 0, 0);
    ReadListFile(calc, ListFileMode::Evaluate, WriteFile("list.dat", text));
    // Compares the unrounded capital; the text of field 0, rounded to seven decimals, would hide a
    // difference in the last bits.
    EXPECT_EQ(calc.ListCapital, expected);
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(ListFileTest, EvaluateWritesOnlyFieldZeroAndKeepsTheRegisters) {
    SetFields(1000, 7, 8);
    ReadListFile(calc, ListFileMode::Evaluate, WriteFile("list.dat", "5 2 100 *\n3 1 50\n"));
    EXPECT_EQ(calc.FieldText[0], "1396.725");  // ((1000 * 1.05 + 100) * 1.05 + 100) * 1.03 + 50
    EXPECT_EQ(calc.FieldText[1], "7");
    EXPECT_EQ(calc.FieldText[2], "8");
    // The rate and the addition left behind are those of the last record, not of the starred one
    // before it.
    EXPECT_EQ(calc.ListRate, 3);
    EXPECT_EQ(calc.ListAddition, 50);
}

TEST_F(ListFileTest, DrawsTheTableOfAStarredRecord) {
    SetFields(1000, 0, 0);
    // Three rows for two years: the starred record's extra row counts in the height but stays
    // empty.
    RecordingCanvas canvas(500, 18 * 3 + 80);
    int rows = ReadListFile(calc, ListFileMode::Draw, WriteFile("list.dat", "5 2 100 *\n"), &canvas).rows;
    EXPECT_EQ(rows, 3);
    const char* head[] = {"percentage", "# of years", "sum", "added value"};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(canvas.HasText(12 + 110 * i, 8, head[i])) << head[i];
    // Rows stand 18 apart from 38 on, and columns 110 apart from 12 on. Each row stands for a
    // single year, so the second column shows 1 and not the record's 2.
    for (int y : {38, 56}) {
        EXPECT_TRUE(canvas.HasText(12, y, "5"));
        EXPECT_TRUE(canvas.HasText(122, y, "1"));
        EXPECT_TRUE(canvas.HasText(342, y, "100"));
    }
    // The sum is shown before the year's addition: 1000 * 1.05 = 1050, then (1050 + 100) * 1.05 =
    // 1207.5.
    EXPECT_TRUE(canvas.HasText(232, 38, "1050"));
    EXPECT_TRUE(canvas.HasText(232, 56, "1207.5"));
    EXPECT_EQ(canvas.Texts().size(), 4u + 8u);  // row 3 stays empty, no footer

    auto moves = canvas.Of("move");
    auto lines = canvas.Of("line");
    // One line runs below the headings and four run down the columns. The latter end at 18 * (rows
    // + 2) + 7, which is 97 for three rows.
    ASSERT_EQ(moves.size(), 5u);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ((std::pair{moves[0].a, moves[0].b}), (std::pair{10, 25}));
    EXPECT_EQ((std::pair{lines[0].a, lines[0].b}), (std::pair{440, 25}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((std::pair{moves[i + 1].a, moves[i + 1].b}), (std::pair{10 + 110 * i, 5}));
        EXPECT_EQ((std::pair{lines[i + 1].a, lines[i + 1].b}), (std::pair{10 + 110 * i, 18 * 5 + 7}));
    }
}

TEST_F(ListFileTest, DrawsWrongRowsAndTheStartValue) {
    SetFields(1, 0, 0);
    // Four of the six lines take a row; the start value and the comment take none.
    RecordingCanvas canvas(500, 18 * 4 + 80);
    int rows = ReadListFile(calc, ListFileMode::Draw,
                            WriteFile("list.dat", "abc\nK0 = 1000\n5 2\nbad\n# note\n4 3 25.5\n"), &canvas)
                   .rows;
    EXPECT_EQ(rows, 4);
    // Before any record converted a field: rate and years 0.
    EXPECT_TRUE(canvas.HasText(12, 38, "0"));
    EXPECT_TRUE(canvas.HasText(122, 38, "0"));
    EXPECT_TRUE(canvas.HasText(342, 38, "0"));
    // A two-field record: all four columns, addition 0.
    EXPECT_TRUE(canvas.HasText(12, 56, "5"));
    EXPECT_TRUE(canvas.HasText(122, 56, "2"));
    EXPECT_TRUE(canvas.HasText(232, 56, "1102.5"));
    EXPECT_TRUE(canvas.HasText(342, 56, "0"));
    // A wrong line repeats the rate and years of the record before, no sum.
    EXPECT_TRUE(canvas.HasText(12, 74, "5"));
    EXPECT_TRUE(canvas.HasText(122, 74, "2"));
    EXPECT_TRUE(canvas.HasText(342, 74, "0"));
    // The sum is printed before the addition is made.
    EXPECT_TRUE(canvas.HasText(232, 92, "1240.16"));
    EXPECT_TRUE(canvas.HasText(342, 92, "25.5"));
    // The sum column, at 232, must be empty in the two wrong rows at 38 and 74.
    for (const auto& call : canvas.Of("text"))
        EXPECT_FALSE(call.a == 232 && (call.b == 38 || call.b == 74)) << call.text;
    // The start value is a footer 20 below the end of the column lines, and follows the number of
    // rows like them.
    EXPECT_TRUE(canvas.HasText(10, 18 * 6 + 27, "start value = 1000"));
    EXPECT_EQ(canvas.Of("line").back().b, 18 * 6 + 7);
    // Only Draw has run here, so the two wrong lines give two boxes and not four.
    EXPECT_EQ(FieldErrors(), 2u);
}

TEST_F(ListFileTest, TableOfAFileWithoutRecords) {
    struct Case {
        const char* text;
        bool footer;
    };
    for (const Case& tc : {Case{"", false}, Case{"# only\nx = 1\n", false}, Case{"K0 = 5\n", true}}) {
        SCOPED_TRACE(tc.text);
        RecordingCanvas table(500, 80);
        SetFields(3, 0, 0);
        const ListFileResult empty =
            ReadListFile(calc, ListFileMode::Draw, WriteFile("list.dat", tc.text), &table);
        // A file without records still counts as read; Read() is what separates it from one that
        // could not be opened, as both have 0 rows.
        EXPECT_TRUE(empty.Read());
        EXPECT_EQ(empty.rows, 0);
        // With no rows the columns end at 18 * 2 + 7 = 43, and the footer stands at 63.
        EXPECT_EQ(table.Of("line").back().b, 43);
        EXPECT_EQ(table.HasText(10, 63, "start value = 5"), tc.footer);
        EXPECT_EQ(table.Texts().size(), tc.footer ? 5u : 4u);
    }
}

TEST_F(ListFileTest, EachLineEndEndsALine) {
    const double twoYears = 2 * 1.05 * 1.05;
    // CR LF ends one line, but CR or LF alone ends one too. So "5 1\r\r\n" holds a record and an
    // empty line, and the empty line counts as a wrong record with a row of its own.
    const ReadingCase cases[] = {
        {"LF", "5 1\n5 1\n", twoYears, 2, 0},
        {"CR alone, as old Mac files have it", "5 1\r5 1\r", twoYears, 2, 0},
        {"CR LF", "5 1\r\n5 1\r\n", twoYears, 2, 0},
        {"mixed, the last line without one", "5 1\r5 1\n5 1\r\n5 1", twoYears * 1.05 * 1.05, 4, 0},
        // Not one record with an addition of 5.
        {"CR between numbers", "5 10\r5 10\r", 2 * Power(1.05, 20), 2, 0},
        {"CR CR LF is an empty line", "5 1\r\r\n", 2 * 1.05, 2, 1},
        {"LF CR is two line ends", "5 1\n\r5 1\n", twoYears, 3, 1},
        {"comment and start value", "# plan\rK0 = 10\r5 1 *\r", 10 * 1.05, 1, 0},
    };
    ExpectReadings(cases);
}

TEST_F(ListFileTest, ALineLongerThan254IsOneWrongRecord) {
    // The limit counts the characters before the line end: 250 blanks and "5 10" just fit, and one
    // blank more makes the line wrong. A line over the limit loses its meaning altogether: a long
    // comment becomes a wrong record, and a long "K0 = 9" leaves the capital at 2. Its rest is
    // skipped up to the line end, so a "5 1" standing there does not count.
    const ReadingCase cases[] = {
        {"254 characters are a line", std::string(250, ' ') + "5 10\n", 2 * Power(1.05, 10), 1, 0},
        {"254 characters and CR LF", std::string(250, ' ') + "5 10\r\n5 1", 2 * Power(1.05, 11), 2, 0},
        {"254 characters at the end of the file", std::string(250, ' ') + "5 10", 2 * Power(1.05, 10), 1, 0},
        // Its tail is no record of its own, and the next line is read as usual.
        {"255 characters", std::string(251, ' ') + "5 10\n5 1\n", 2 * 1.05, 2, 1},
        {"a record cut by the limit", std::string(253, ' ') + "5 10 100\n", 2, 1, 1},
        {"300 characters ended by CR", "5 1" + std::string(297, ' ') + "\r5 1\r", 2 * 1.05, 2, 1},
        {"a long comment", "#" + std::string(300, 'x') + "\n", 2, 1, 1},
        {"a long start value", "K0 = 9" + std::string(260, ' ') + "5 1\n", 2, 1, 1},
        {"one line of 1 MB", std::string(1 << 20, '7') + "\n5 1\n", 2 * 1.05, 2, 1},
    };
    ExpectReadings(cases);
}

TEST_F(ListFileTest, ALongLineKeepsItsRowInTheTable) {
    SetFields(1, 0, 0);
    RecordingCanvas canvas(500, 18 * 2 + 80);
    const std::string text = "4 2 7\n" + std::string(400, '1') + "\n";
    EXPECT_EQ(ReadListFile(calc, ListFileMode::Draw, WriteFile("list.dat", text), &canvas).rows, 2);
    // Nothing of it is read: the row repeats the rate and years of the record
    // before, with the addition 0, and has no sum.
    EXPECT_TRUE(canvas.HasText(12, 56, "4"));
    // These are the 4 and 2 of the first record, while its addition of 7 is not repeated.
    EXPECT_TRUE(canvas.HasText(122, 56, "2"));
    EXPECT_TRUE(canvas.HasText(342, 56, "0"));
    for (const auto& call : canvas.Of("text")) EXPECT_FALSE(call.a == 232 && call.b == 56) << call.text;
    EXPECT_EQ(FieldErrors(), 1u);
}

TEST_F(ListFileTest, GarbageFilesStayBoundedAndAskForFewOks) {
    std::string binary;
    // 7919 is odd, so each run of 256 bytes holds every byte value once, line ends included. The
    // product passes two billion, which is why i is a long long.
    for (long long i = 0; i < 300000; ++i) binary += static_cast<char>((i * 7919) % 256);
    const std::string files[] = {std::string(3'000'000, 'x'), std::string(100'000, '\0'), binary,
                                 std::string(20, '\n')};
    // One wrong row per line: the long ones are one each.
    const int rows[] = {1, 1, -1, 20};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        services.boxes.clear();
        SetFields(2, 0, 0);
        int read = ReadListFile(calc, ListFileMode::Evaluate, WriteFile("list.dat", files[i])).rows;
        // The row count of the binary file is marked -1 and not compared; for it only the limit of
        // ten boxes is checked.
        if (rows[i] >= 0) {
            EXPECT_EQ(read, rows[i]);
            EXPECT_EQ(calc.FieldText[0], "2");
            // Twenty empty lines are twenty wrong rows but show ten boxes. The factor 1u makes the
            // number unsigned, to compare with size().
            EXPECT_EQ(services.boxes.size(), std::min(rows[i], 10) * 1u);
        }
        EXPECT_LE(services.boxes.size(), 10u);
    }
}

TEST_F(ListFileTest, FileThatCannotBeReadIsReportedWithItsCauseAndChangesNothing) {
    struct Case {
        std::string what, name, text;
    };
    std::vector<Case> cases;
    // A missing file and a missing folder share one message without a cause, while the unreadable
    // files below add theirs.
    for (const std::string& name :
         {(dir / "absent.dat").string(), (dir / "absent" / "x.dat").string(), std::string()})
        cases.push_back({"missing", name, "list file '" + name + "' not found"});
    for (const auto& file : UnreadableFiles())
        cases.push_back(
            {file.what, file.path, "list file '" + file.path + "' cannot be read: " + file.cause});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what + " " + c.name);
        // Count stays silent about wrong lines but does report a file it cannot read.
        for (auto mode : {ListFileMode::Evaluate, ListFileMode::Draw, ListFileMode::Count}) {
            SCOPED_TRACE(mode == ListFileMode::Evaluate ? "Evaluate"
                         : mode == ListFileMode::Draw   ? "Draw"
                                                        : "Count");
            services.boxes.clear();
            services.controls.clear();
            SetFields(5, 0, 0);
            // Differs from the 5 in field 0, so a reading that took over the capital before
            // opening the file would show.
            calc.ListCapital = 11;
            RecordingCanvas table;
            const ListFileResult result = ReadListFile(calc, mode, c.name, &table);
            EXPECT_EQ(result.outcome, ListFileResult::Outcome::Unreadable);
            EXPECT_EQ(result.rows, 0);
            ASSERT_EQ(services.boxes.size(), 1u);
            EXPECT_EQ(services.boxes[0].text, c.text);
            EXPECT_EQ(services.boxes[0].caption, "zelto: file open error");
            EXPECT_EQ(calc.ListCapital, 11);
            // Neither a field nor the canvas has been touched: the file must be opened before the
            // first output, even the table's headings.
            EXPECT_TRUE(services.controls.empty());
            EXPECT_TRUE(table.calls.empty());
        }
    }
}

TEST_F(ListFileTest, TooManyWrongLinesShowTenBoxes) {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "wrong\n";
    text += "5 1\n";
    SetFields(100, 0, 0);
    // Ten boxes do not end the reading: the remaining 15 wrong lines still take rows, and the
    // record after them still raises 100 to 105.
    EXPECT_EQ(ReadListFile(calc, ListFileMode::Evaluate, WriteFile("list.dat", text)).rows, 26);
    EXPECT_EQ(FieldErrors(), 10u);
    EXPECT_EQ(calc.FieldText[0], "105");
}

}  // namespace
}  // namespace zelto::testing

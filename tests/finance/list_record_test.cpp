/*
 * Checks the conversion of a record's three fields by running sscanf on the same text and
 * comparing the count and the values. ExpectLikeSscanf makes that comparison for fixed texts and
 * for random ones; where the reader refuses a number that sscanf would take, a separate oracle
 * must agree that the refusal is due. Further tests fix what sscanf cannot settle: refused
 * letters, a text that ends before its NUL, a single leading number and years too large for an
 * int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "finance/list_record.hpp"
#include "support/scanf_letter_forms.hpp"

namespace zelto {
namespace {

// The count and the values must be sscanf's, for texts whose year fits an
// int, except where the reader refuses a number that sscanf took from letters
// or cut before a letter.
void ExpectLikeSscanf(const char* text) {
    // Both sides start from the same odd values. A field that was not converted must keep its
    // start value, so writing to a field that is not counted shows up as a difference.
    double rate = -7, addition = -8;
    long long years = -9;
    int yearInt = -9;
    double scanRate = -7, scanAddition = -8;
    int converted = ConvertRecord(text, rate, years, addition);
    if (years < INT_MIN || years > INT_MAX) return;  // where sscanf's %d has no defined result
    int expected = std::sscanf(text, "%lf %d %lf", &scanRate, &yearInt, &scanAddition);
    if (converted == RefusedNumber) {
        // A refusal is never taken on trust: the oracle has to find a reason for it in the text.
        // The return then skips the value checks, as sscanf has no matching result.
        ASSERT_TRUE(oracle::RecordIsRefused(text)) << text;
        return;
    }
    ASSERT_EQ(converted, expected) << text;
    // The bytes are compared because == cannot do the job: it takes -0 and 0 as equal and a NaN as
    // unequal to itself. A result that is off in its last bit fails as well.
    ASSERT_EQ(std::memcmp(&rate, &scanRate, sizeof rate), 0) << text << ": " << rate << " " << scanRate;
    ASSERT_EQ(years, yearInt) << text;
    ASSERT_EQ(std::memcmp(&addition, &scanAddition, sizeof addition), 0) << text;
}

TEST(ConvertRecordTest, CountsFieldsAsSscanfDoes) {
    const char* texts[] = {
        "",
        "   ",
        "\r\n",
        "abc",
        "5",
        "5 ",
        "5 x",
        "5 10",
        "5 10 ",
        "5 10 x",
        "5 10 100",
        "5 10.5",
        "5 -2 0",
        "+5 +3 -1e2",
        "5 - 3",
        "5 +-3",
        "1e3 7 .5",
        "5\t10\r\n",
        "\v5\f10\r1",
        "-.5 3 4e",
        "-.5 3 4e2x",
        "5 10 100 ",
        ". 3 4",
        "5. 3. 4",
        "inf 3 nan",
        "0x10 3 0x1p3",
        "5 010 1",
        "1e400 2 -1e400",
        "5 2147483647 1",
        "5 -2147483648 1",
        "5,5 3",
        "5 3,5",
        "5-3-1",
        "-0 0 -0",
        "0.1 1 0.3",
        "9007199254740993 1 1",
        "9007199254740992.5 1 1",
        "1234567890123456789 1 1",
        "0.0000000000000000000001 1 1",
        "0.00000000000000000000001 1 1",
        "5 3 4.5.6",
        // The edges of the one-pass reading of plain records.
        "5 3 1234567890123456789",
        "5 3 12345678901234567890",
        "5 3 -9007199254740992",
        "5 3 9007199254740993",
        "0.0000000000000000000009 1 1",
        "5 -0 +.25",
        "5\t3\t1\t",
        "5 3 1e",
        "5 3+1",
        "5 3 1-",
        "5.x 3",
        "5 3 0x",
        // scanf takes an exponent mark without digits and drops it.
        "5e 3 1",
        "5e+ 3 1",
        "5e- 3",
        "5.e 3",
        "5.e1 3",
        "5ex 3",
        "1e5x 3",
        "5 1ex",
        "5 3 4e+",
        // Near the forms of letters, but none of them.
        "0x 3",
        "0xp1 3",
        "5 3 0xg",
        "5 3 in",
        "5 3 na",
        "5 0x3 1",
        "5 3 1e99999",
        "-e1 3",
    };
    for (const char* text : texts) ExpectLikeSscanf(text);
}

// Random records built from plain and unusual pieces.
TEST(ConvertRecordTest, RandomRecordsAgreeWithSscanf) {
    // The fixed seed repeats the same texts in each run of a build, so a failure can be found
    // again.
    std::mt19937 random(12345);
    const char* pieces[] = {"", " ", "\t", "-", "+", ".", "e", "E", "e-", "x", "*", "inf", "0x", ",", "\r\n"};
    // The length is drawn from 0 to most, so a number can lack its digits altogether.
    auto digits = [&](unsigned most) {
        std::string d;
        for (unsigned n = random() % (most + 1); n > 0; --n) d += static_cast<char>('0' + random() % 10);
        return d;
    };
    auto piece = [&] { return std::string(pieces[random() % std::size(pieces)]); };
    // Up to 18 digits before the point and sometimes 25 after it reach beyond what a double holds
    // exactly, where rounding has to match sscanf to the last bit. Now and then a stray piece
    // stands in front or behind.
    auto number = [&] {
        std::string n = random() % 4 ? "" : piece();
        n += digits(18);
        if (random() % 2) n += "." + digits(random() % 3 ? 6 : 25);
        if (random() % 6 == 0) n += piece() + digits(3);
        return n;
    };
    for (int i = 0; i < 200000; ++i) {
        // Nine digits alone fit an int. The separators may be empty, though, so the year can run
        // into the digits beside it; texts whose year then leaves the int range are passed over by
        // ExpectLikeSscanf.
        std::string text = number() + (random() % 5 ? " " : piece()) + (random() % 3 ? "" : piece()) +
                           digits(9) + (random() % 5 ? " " : piece()) + number() + piece();
        ExpectLikeSscanf(text.c_str());
    }
}

TEST(ConvertRecordTest, HexadecimalInfAndNanAreNoNumbers) {
    const char* refused[] = {"inf 3 1",   "5 3 nan", "0x10 3 1", "5 3 0x1p3",    "-Infinity 2",
                             "5 3 -0x.8", "0x. 3",   "INF 3",    "+nan(12) 1 1", "5 3 infx"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        double rate = 0, addition = 0;
        long long years = 0;
        // The whole record is refused, wherever the number stands: "5 3 nan" gives RefusedNumber
        // and not a count of 2.
        EXPECT_EQ(ConvertRecord(text, rate, years, addition), RefusedNumber);
        ExpectLikeSscanf(text);
    }
}

// One rule in every field: a letter right after a number makes the field
// wrong, where sscanf would cut the number before it; a blank before the
// letter ends the field as sscanf ends it.
TEST(ConvertRecordTest, ALetterRightAfterANumberMakesTheFieldWrong) {
    // A count says how many fields were read before something unfit. In "5 10.5" the year ends at
    // the point and .5 becomes the addition, which makes 3; in "5 3,5" the comma fits no number,
    // which leaves 2. An exponent mark without digits is dropped if a blank follows, so "5e 3 1"
    // has 3 fields, while "5 3 4ex" is refused.
    struct Case {
        const char* text;
        int fields;
    };
    const Case cases[] = {
        {"5 0x3", RefusedNumber},
        {"5 0x3 1", RefusedNumber},
        {"5 2 0x10", RefusedNumber},
        {"5 3y 1", RefusedNumber},
        {"5 3 4x", RefusedNumber},
        {"5 3 100EUR", RefusedNumber},
        {"5x 3 1", RefusedNumber},
        {"5.x 3", RefusedNumber},
        {"5 3 4ex", RefusedNumber},
        {"5 1ex", RefusedNumber},
        {"5 -3e 1", RefusedNumber},
        {"5 3 4e2X", RefusedNumber},
        {"5 3 100 EUR", 3},
        {"5 3 x", 2},
        {"5 x", 1},
        {"x 3", 0},
        {"5e 3 1", 3},
        {"5 3 4e", 3},
        {"5 3 1e2", 3},
        {"5 10.5", 3},
        {"5 3 4,5", 3},
        {"5 3,5", 2},
        {"5 3 100*", 3},
        {"5 3 100\r\n", 3},
    };
    for (const auto& c : cases) {
        double rate = 0, addition = 0;
        long long years = 0;
        EXPECT_EQ(ConvertRecord(c.text, rate, years, addition), c.fields) << c.text;
        ExpectLikeSscanf(c.text);
    }
}

TEST(ConvertRecordTest, ReadsTheTextUpToItsEnd) {
    // The record ends where its star stands: nothing after it is read.
    const std::string text = "5 3 100* 7";
    double rate = 0, addition = 0;
    long long years = 0;
    // The first four characters are "5 3 ", so only two fields exist. The first six end inside 100
    // and give 10: the end pointer alone stops the reading, even when more digits follow in
    // memory.
    EXPECT_EQ(ConvertRecord(text.data(), text.data() + 4, rate, years, addition), 2);
    EXPECT_EQ(ConvertRecord(text.data(), text.data() + 6, rate, years, addition), 3);
    EXPECT_EQ(addition, 10);
}

TEST(ConvertRecordTest, LeadingNumberReadsAsAtof) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{" 1000 Euro", 1000}, {"abc", 0}, {"", 0},    {"\t-2.5e1x", -25},  {"0x10", 0},
                          {"inf", 0},           {"nan", 0}, {"1,5", 1}, {"1e999", HUGE_VAL}, {"+.5", 0.5}};
    for (const auto& c : cases) {
        const std::string text = c.text;
        // For plain numbers this is what atof gives, with 0 for a text that has none. Letters are
        // treated as in records, so 0x10 gives 0 and inf gives 0.
        EXPECT_EQ(LeadingNumber(text.data(), text.data() + text.size()), c.value) << c.text;
    }
}

// Years are kept in a long long, so 2147483648 arrives whole and a caller can see that it exceeds
// an int. Beyond that range they stop at LLONG_MAX or at -LLONG_MAX, which unlike LLONG_MIN can be
// negated without overflow.
TEST(ConvertRecordTest, YearsBeyondIntSaturate) {
    struct Case {
        const char* text;
        long long years;
    };
    const Case cases[] = {
        {"5 2147483648 1", 2147483648LL},
        {"5 -40000 1", -40000},
        {"5 99999999999999999999999999 1", LLONG_MAX},
        {"5 -99999999999999999999999999 1", -LLONG_MAX},
    };
    for (const auto& c : cases) {
        double rate = 0, addition = 0;
        long long years = 0;
        // All three fields count even when the year is cut to its bound, and the addition after it
        // is still read from the right place.
        EXPECT_EQ(ConvertRecord(c.text, rate, years, addition), 3) << c.text;
        EXPECT_EQ(years, c.years) << c.text;
        EXPECT_EQ(addition, 1) << c.text;
    }
}

}  // namespace
}  // namespace zelto

// The one text of a field's number and of a vector, which the fields, the
// history, the copies and the spoken texts share.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/number_text.hpp"

namespace zelto {
namespace {

// A value is split into a sign flag and digits without a minus: -0.00000006 is -0.6 units of the
// seventh decimal, rounds to -1 and gives "0.0000001" with the flag set. A value that cannot be
// shown has empty digits but keeps its sign, as -1e15 does.
TEST(NumberText, FieldNumberRoundsToSevenDecimalsAndDropsZeros) {
    struct Case {
        double value;
        bool shown, negative;
        const char* digits;
    } const cases[] = {
        {100, true, false, "100"},
        {0.5, true, false, "0.5"},
        {-2.25, true, true, "2.25"},
        {1.23456789, true, false, "1.2345679"},
        {0.00000004, true, false, "0"},
        {-0.00000006, true, true, "0.0000001"},
        {2.0000000001, true, false, "2"},
        {999999999999999.0, true, false, "999999999999999"},
        {1e15, false, false, ""},
        {-1e15, false, true, ""},
        {999999999999999.99999999, false, false, ""},  // rounds up to the limit
        {std::numeric_limits<double>::infinity(), false, false, ""},
        {-std::numeric_limits<double>::infinity(), false, true, ""},
        {1e300, false, false, ""},  // the rounding overflows
    };
    for (const Case& c : cases) {
        const FieldNumber number = FieldNumberOf(c.value);
        EXPECT_EQ(number.shown, c.shown) << c.value;
        EXPECT_EQ(number.negative, c.negative) << c.value;
        EXPECT_EQ(number.digits, c.digits) << c.value;
    }
    // Only the shown flag is fixed for NaN; its sign and digits are left open, which is why it is
    // not a row of the table.
    EXPECT_FALSE(FieldNumberOf(std::nan("")).shown);
}

// The digits are "%0.10f" of the rounded value, zeros and point trimmed, for
// values across the field's range (ties of the rounding, long fractions,
// the largest shown values).
TEST(NumberText, FieldNumberIsPrintfsFixedTen) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const double magnitude =
            std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 100) - 103);
        const double value = i % 2 ? magnitude : -std::floor(magnitude * 2e7) / 2e7;
        const FieldNumber number = FieldNumberOf(value);
        if (!number.shown) continue;
        char text[400];
        std::snprintf(text, sizeof text, "%0.10f", std::floor(value * 10000000.0 + 0.5) / 10000000.0);
        std::string expected = text[0] == '-' ? text + 1 : text;
        expected.erase(expected.find_last_not_of('0') + 1);
        if (expected.back() == '.') expected.pop_back();
        ASSERT_EQ(number.digits, expected) << value;
    }
}

// AfterFirstTwo writes a separator after each of the first two components, so a vector of two ends
// in an empty third place. Between writes them only where another component follows, and the two
// styles agree for three components.
TEST(NumberText, VectorTextsOfTwoAndThreeComponents) {
    const std::vector<std::string> two{"1", "-2.5"}, three{"1", "2", "3"};
    EXPECT_EQ(FormatVector(three, VectorSeparators::AfterFirstTwo), "(1 ; 2 ; 3)");
    EXPECT_EQ(FormatVector(three, VectorSeparators::Between), "(1 ; 2 ; 3)");
    EXPECT_EQ(FormatVector(two, VectorSeparators::AfterFirstTwo), "(1 ; -2.5 ; )");
    EXPECT_EQ(FormatVector(two, VectorSeparators::Between), "(1 ; -2.5)");
}

}  // namespace
}  // namespace zelto

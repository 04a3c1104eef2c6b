/*
 * Checks the reader that takes a decimal number from the start of a character range. ReadDecimal
 * returns the end of the number and stores its value, or returns null when there is none;
 * ScanDecimal must find the same end without a value. The C library's strtod, given just the span
 * that was read, serves as the reference for rounding, overflow and underflow. Further tests cover
 * ranges that end inside a number and the signs of infinities and zeros.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/decimal.hpp"

namespace zelto::testing {
namespace {

// One input with the length the reader must take from it. An incomplete exponent is left unread,
// so "1e+" has length 1 and the value 1.
struct Row {
    const char* name;
    std::string text;
    // Characters of text that make up the number; -1: no number at all.
    int length;
};

std::string LongDigits(int count, char digit) { return std::string(static_cast<std::size_t>(count), digit); }

// Bit patterns, so that -0 and +0 are told apart.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The halfway rows use 9007199254740993, which is 2^53 + 1 and lies between two doubles. Alone it
// rounds to the even neighbour ending in 992; with a 1 after 400 zeros behind the point it must
// round up to 994, so no digit may be dropped. That text has 16 + 1 + 401 = 418 characters.
TEST(DecimalTest, ReadsTheNumberAtTheStartAndRoundsAsStrtod) {
    const Row rows[] = {
        {"integer", "42", 2},
        {"plus sign", "+7", 2},
        {"minus sign", "-7", 2},
        {"minus zero", "-0", 2},
        {"point first", ".5", 2},
        {"signed point first", "-.5", 3},
        {"point last", "5.", 2},
        {"decimals", "3.14159", 7},
        {"exponent", "1e5", 3},
        {"capital exponent", "2.5E-3", 6},
        {"exponent with plus", "1e+2", 4},
        {"point then exponent", "5.e3", 4},
        {"e without digits", "1e", 1},
        {"e and sign without digits", "1e+", 1},
        {"e and minus without digits", "7E-x", 1},
        {"e followed by a letter", "3ex", 1},
        {"hexadecimal is a zero", "0x10", 1},
        {"hexadecimal float is a zero", "0x1p3", 1},
        {"followed by text", "12abc", 2},
        {"followed by a second point", "1.2.3", 3},
        {"followed by a space", "9 8", 1},
        {"followed by a comma", "1,5", 1},
        {"leading zeros", "000123.4500", 11},
        {"overflow", "1e400", 5},
        {"negative overflow", "-1e400", 6},
        {"largest double", "1.7976931348623157e308", 22},
        {"just past the largest double", "1.797693134862315808e308", 24},
        {"underflow", "1e-400", 6},
        {"negative underflow", "-1e-400", 7},
        {"subnormal", "4.9e-324", 8},
        {"smallest normal", "2.2250738585072014e-308", 23},
        {"half of the smallest subnormal", "2.4703282292062327e-324", 23},
        {"just above half of the smallest subnormal", "2.4703282292062328e-324", 23},
        {"halfway case", "9007199254740993", 16},
        {"halfway case decided by a far digit", "9007199254740993." + LongDigits(400, '0') + "1", 418},
        {"long digit string", LongDigits(800, '9'), 800},
        {"long fraction", "0." + LongDigits(1000, '3'), 1002},
        {"huge exponent", "1e99999999999999999999", 22},
        {"huge negative exponent", "1e-99999999999999999999", 23},
        {"zero with huge exponent", "0e99999999999999999999", 22},
        {"sign alone", "-", -1},
        {"point alone", ".", -1},
        {"signed point alone", "+.", -1},
        {"exponent alone", "e5", -1},
        {"two signs", "+-1", -1},
        {"leading space", " 1", -1},
        {"empty", "", -1},
        {"inf", "inf", -1},
        {"infinity", "-infinity", -1},
        {"nan", "nan", -1},
        {"nan with payload", "NAN(123)", -1},
        {"letters", "abc", -1},
        {"Arabic-Indic digits", "\xd9\xa1\xd9\xa2\xd9\xa3", -1},
        {"full-width digits", "\xef\xbc\x94\xef\xbc\x95", -1},
    };
    for (const Row& row : rows) {
        const char* first = row.text.data();
        const char* last = first + row.text.size();
        // A value that no row produces, so a write on the failing path would be noticed.
        double value = 1234.5;
        const char* end = ReadDecimal(first, last, value);
        if (row.length < 0) {
            EXPECT_EQ(end, nullptr) << row.name;
            EXPECT_EQ(value, 1234.5) << row.name << ": the value is left alone";
            EXPECT_EQ(ScanDecimal(first, last), nullptr) << row.name;
            continue;
        }
        ASSERT_NE(end, nullptr) << row.name;
        EXPECT_EQ(end - first, row.length) << row.name;
        EXPECT_EQ(ScanDecimal(first, last), end) << row.name;
        // The test runs in the C locale: strtod of exactly the number's span
        // is the reference, including its infinities and signed zeros.
        const std::string span(first, end);
        char* strtodEnd = nullptr;
        const double expected = std::strtod(span.c_str(), &strtodEnd);
        // strtod must use up the whole span as well; otherwise the two values would stem from
        // different texts.
        EXPECT_EQ(strtodEnd, span.c_str() + span.size()) << row.name;
        // Comparing bits tells -0 from +0, which == would treat as equal.
        EXPECT_TRUE(SameDouble(value, expected)) << row.name << ": " << value << " against " << expected;
    }
}

// The texts go on past the size handed over, so reading too far would change the result: "12345"
// cut to 3 characters must give 123. A cut inside an exponent drops the exponent, so "1e-" reads
// as 1 with length 1.
TEST(DecimalTest, StopsAtTheEndOfTheRangeEvenInsideANumber) {
    struct Cut {
        const char* name;
        const char* text;
        int size;  // characters handed to the reader
        int length;
        double value;
    } cuts[] = {
        {"digits cut", "12345", 3, 3, 123},       {"cut after the point", "1.25", 2, 2, 1},
        {"cut after e", "1e5", 2, 1, 1},          {"cut after the exponent sign", "1e-5", 3, 1, 1},
        {"cut before the number", "5", 0, -1, 0},
    };
    for (const Cut& c : cuts) {
        double value = 0;
        const char* end = ReadDecimal(c.text, c.text + c.size, value);
        if (c.length < 0) {
            EXPECT_EQ(end, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(end, nullptr) << c.name;
        EXPECT_EQ(end - c.text, c.length) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST(DecimalTest, SignsOfInfinitiesAndZeros) {
    double value = 0;
    const char big[] = "-1e400";
    // The lengths 6 here and 7 below leave out the terminating zero of the arrays.
    ReadDecimal(big, big + 6, value);
    EXPECT_EQ(value, -HUGE_VAL);
    const char tiny[] = "-1e-400";
    ReadDecimal(tiny, tiny + 7, value);
    EXPECT_EQ(value, 0.0);
    // -0 equals 0 in a comparison, so only the sign bit shows that the minus survived the
    // underflow.
    EXPECT_TRUE(std::signbit(value));
}

}  // namespace
}  // namespace zelto::testing

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "finance/list_record.hpp"

namespace zelto {
namespace {

// The count and the values must be sscanf's, for texts whose year fits an int.
void ExpectLikeSscanf(const char* text) {
    double rate = -7, addition = -8;
    long long years = -9;
    int yearInt = -9;
    double scanRate = -7, scanAddition = -8;
    int converted = ConvertRecord(text, rate, years, addition);
    if (years < INT_MIN || years > INT_MAX) return;  // where sscanf's %d has no defined result
    int expected = std::sscanf(text, "%lf %d %lf", &scanRate, &yearInt, &scanAddition);
    ASSERT_EQ(converted, expected) << text;
    ASSERT_EQ(std::memcmp(&rate, &scanRate, sizeof rate), 0) << text << ": " << rate << " " << scanRate;
    ASSERT_EQ(years, yearInt) << text;
    ASSERT_EQ(std::memcmp(&addition, &scanAddition, sizeof addition), 0) << text;
}

TEST(ConvertRecordTest, CountsFieldsAsSscanfDoes) {
    const char* texts[] = {
        "", "   ", "\r\n", "abc", "5", "5 ", "5 x", "5 10", "5 10 ", "5 10 x", "5 10 100", "5 10.5",
        "5 -2 0", "+5 +3 -1e2", "5 - 3", "5 +-3", "1e3 7 .5", "5\t10\r\n", "\v5\f10\r1", "-.5 3 4e",
        "-.5 3 4e2x", "5 10 100 ", ". 3 4", "5. 3. 4", "inf 3 nan", "0x10 3 0x1p3", "5 010 1",
        "1e400 2 -1e400", "5 2147483647 1", "5 -2147483648 1", "5,5 3", "5 3,5", "5-3-1", "-0 0 -0",
        "0.1 1 0.3", "9007199254740993 1 1", "9007199254740992.5 1 1", "1234567890123456789 1 1",
        "0.0000000000000000000001 1 1", "0.00000000000000000000001 1 1", "5 3 4.5.6", "5.x 3", "5 3 0x",
    };
    for (const char* text : texts) ExpectLikeSscanf(text);
}

// Random records built from plain and unusual pieces.
TEST(ConvertRecordTest, RandomRecordsAgreeWithSscanf) {
    std::mt19937 random(12345);
    const char* pieces[] = {"", " ", "\t", "-", "+", ".", "e", "E", "e-", "x", "*", "inf", "0x", ",", "\r\n"};
    auto digits = [&](unsigned most) {
        std::string d;
        for (unsigned n = random() % (most + 1); n > 0; --n) d += static_cast<char>('0' + random() % 10);
        return d;
    };
    auto piece = [&] { return std::string(pieces[random() % std::size(pieces)]); };
    auto number = [&] {
        std::string n = random() % 4 ? "" : piece();
        n += digits(18);
        if (random() % 2) n += "." + digits(random() % 3 ? 6 : 25);
        if (random() % 6 == 0) n += piece() + digits(3);
        return n;
    };
    for (int i = 0; i < 200000; ++i) {
        std::string text = number() + (random() % 5 ? " " : piece()) + (random() % 3 ? "" : piece()) + digits(9) +
                           (random() % 5 ? " " : piece()) + number() + piece();
        ExpectLikeSscanf(text.c_str());
    }
}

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
        EXPECT_EQ(ConvertRecord(c.text, rate, years, addition), 3) << c.text;
        EXPECT_EQ(years, c.years) << c.text;
        EXPECT_EQ(addition, 1) << c.text;
    }
}

}  // namespace
}  // namespace zelto

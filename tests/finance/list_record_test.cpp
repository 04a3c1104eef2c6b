#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "finance/list_record.hpp"

namespace zelto {
namespace {

// Texts whose year fits an int: the count and the values must be sscanf's.
TEST(ConvertRecordTest, CountsFieldsAsSscanfDoes) {
    const char* texts[] = {
        "", "   ", "\r\n", "abc", "5", "5 ", "5 x", "5 10", "5 10 ", "5 10 x", "5 10 100", "5 10.5",
        "5 -2 0", "+5 +3 -1e2", "5 - 3", "5 +-3", "1e3 7 .5", "5\t10\r\n", "\v5\f10\r1", "-.5 3 4e",
        "-.5 3 4e2x", "5 10 100 ", ". 3 4", "5. 3. 4", "inf 3 nan", "0x10 3 0x1p3", "5 010 1",
        "1e400 2 -1e400", "5 2147483647 1", "5 -2147483648 1", "5,5 3", "5 3,5",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        double rate = -7, addition = -8;
        long long years = -9;
        int yearInt = -9;
        double scanRate = -7, scanAddition = -8;
        int expected = std::sscanf(text, "%lf %d %lf", &scanRate, &yearInt, &scanAddition);
        EXPECT_EQ(ConvertRecord(text, rate, years, addition), expected);
        EXPECT_EQ(std::memcmp(&rate, &scanRate, sizeof rate), 0) << rate << " " << scanRate;
        EXPECT_EQ(years, yearInt);
        EXPECT_EQ(std::memcmp(&addition, &scanAddition, sizeof addition), 0);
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

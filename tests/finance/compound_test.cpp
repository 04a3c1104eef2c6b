/*
 * Compares CompoundYearByYear bit for bit with a plain loop that takes one step per year. One test
 * lists edge cases by name, the other draws random records, and both go through the same
 * comparison. Equality of bits is demanded because a shortcut that skips years must reproduce each
 * rounding the loop would have made, not just come close.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "finance/compound.hpp"

namespace zelto {
namespace {

// The loop as the list file defines it: pow over one year, then the addition.
double Straightforward(double capital, double rate, double addition, long long years) {
    // Zero or negative years never enter the loop, so the capital comes back unchanged.
    for (long long k = 0; k < years; ++k) {
        // The volatile store keeps the compiler from fusing the product and the addition into one
        // operation, which would round once instead of twice and could change the last bit.
        volatile double product = std::pow(rate / 100 + 1, 1.0) * capital;  // rounded on its own
        capital = addition + product;
    }
    return capital;
}

void ExpectSameBits(double capital, double rate, double addition, long long years) {
    const double expected = Straightforward(capital, rate, addition, years);
    const double got = CompoundYearByYear(capital, rate / 100 + 1, addition, years);
    // Two NaNs count as equal, since their sign and payload bits may differ. A NaN on one side
    // only still fails below.
    if (std::isnan(expected) && std::isnan(got)) return;
    // Comparing bits tells -0.0 from 0.0, which the == operator treats as equal.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
        << "capital " << capital << " rate " << rate << " addition " << addition << " years " << years << ": "
        << got << " instead of " << expected;
}

TEST(CompoundYearByYearTest, EdgesGiveTheLoopsBits) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // From here on neighbouring doubles are 2 apart. Starting at big - 10, ten steps of 1 are
    // exact and reach 2^53; the next sum is a tie that rounds to even, back to 2^53, so the
    // capital stands still from then on.
    const double big = 9007199254740992.0;  // 2^53
    struct Case {
        const char* name;
        double capital, rate, addition;
        long long years;
    };
    const Case cases[] = {
        {"integer steps", 2, 0, 1, 32767},
        {"integer steps to 2^53 and beyond", big - 10, 0, 1, 32767},
        {"steps of 3 past 2^53", big - 7000, 0, 3, 32767},
        {"downward through zero", 100, 0, -1, 32767},
        {"to exactly zero", 5, 0, -1, 5},
        {"negative zero capital", -0.0, 0, 1, 3},
        {"negative zero, then zero", -0.0, 0, 0, 3},
        {"zero addition keeps -0", -0.0, 0, -0.0, 3},
        {"decimal steps round", 1000, 0, 0.1, 32767},
        {"halves", 0.5, 0, 0.25, 32767},
        {"huge capital, tiny steps", 1e300, 0, 1e-300, 32767},
        {"tiny capital, huge steps", 1e-300, 0, 1e300, 3},
        {"near the largest double", 1.7e308, 0, 1e292, 32767},
        {"subnormal steps", 0, 0, 4.9e-324, 32767},
        {"subnormal and normal", 2.2250738585072014e-308, 0, -4.9e-324, 32767},
        {"odd mantissas", 3.0000000000000004, 0, 1.0000000000000002, 32767},
        {"growth to infinity", 1000, 5, 100, 32767},
        {"growth without an end", 1000, 1, 1, 32767},
        {"shrinking to a fixed point", 1000, -3, 10, 32767},
        {"capital gone", 1000, -100, 0, 30000},
        {"negative factor", 1000, -250, 1, 32767},
        {"negative factor, zero addition", 1000, -250, 0, 32767},
        {"infinite capital", inf, 0, 1, 5},
        {"infinite capital, negative factor", inf, -300, 1, 5},
        {"infinite addition", 1, 0, inf, 5},
        {"opposite infinities", inf, 0, -inf, 5},
        {"NaN capital", nan, 5, 1, 5},
        {"NaN rate", 1, nan, 1, 5},
        {"NaN addition", 1, 0, nan, 5},
        {"zero years", 7, 5, 1, 0},
        {"negative years", 7, 5, 1, -3},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        ExpectSameBits(tc.capital, tc.rate, tc.addition, tc.years);
    }
}

TEST(CompoundYearByYearTest, RandomRecordsGiveTheLoopsBits) {
    // The fixed seed lets a failing record be met again on the next run.
    std::mt19937_64 random(2026);
    auto pick = [&](std::initializer_list<double> values) {
        return values.begin()[random() % values.size()];
    };
    for (int i = 0; i < 5000; ++i) {
        // Mostly a factor of 1, where the shortcut of exact sums works.
        const double rate = random() % 3 ? 0 : pick({0.5, -0.5, 5, -99.9, 1e-12});
        // The shift leaves 54 bits, and subtracting 2^53 gives a signed integer that a double
        // holds exactly. Scaling by 2^-60 to 2^19 then only moves the exponent, so full mantissas
        // of many sizes are tried.
        double capital =
            std::ldexp(static_cast<double>(static_cast<std::int64_t>(random() >> 10) - (1LL << 53)),
                       static_cast<int>(random() % 80) - 60);
        // The addition has 24 bits at most, so many sums with the capital are exact while others
        // must round.
        double addition =
            std::ldexp(static_cast<double>(static_cast<std::int64_t>(random() >> 40) - (1LL << 23)),
                       static_cast<int>(random() % 80) - 40);
        if (random() % 4 == 0) addition = pick({0.1, -0.01, 1, 100, 0.0, -0.0, 1e-5});
        if (random() % 4 == 0) capital = pick({0.0, -0.0, 1000, 1e15, 9007199254740991.0});
        // The branches meet as double because pick returns one; values up to 32767 survive the way
        // back to an integer unchanged.
        const long long years = random() % 4 ? static_cast<long long>(random() % 32768) : pick({1, 2, 3});
        ExpectSameBits(capital, rate, addition, years);
        // An ASSERT inside ExpectSameBits returns from that function only, so the loop has to stop
        // itself.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace zelto

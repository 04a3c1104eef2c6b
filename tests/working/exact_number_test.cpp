/*
 * Holds exact fractions, surds and their written forms to the doubles the engine really computed
 * with. A typed text counts as exact only if its fraction agrees with the engine's value, so the
 * first tests pass both and expect an empty optional wherever they part. Roots are then checked by
 * squaring them back, and the spellings by their literal text, once for plain reading and once for
 * LaTeX.
 */
#include "working/exact_number.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/calculator.hpp"
#include "support/fake_host.hpp"
#include "support/fake_services.hpp"

namespace zelto {
namespace {

// The engine's own value of a field text, as a computation reads it.
double EngineValue(const std::string& text, bool negative) {
    // Text and sign go in apart, as the fields keep them, and FieldValue does the parsing. The
    // expected double thus carries the engine's own rounding.
    ProgramValues values;
    testing::FakeServices services;
    testing::FakeHost host;
    Calculator calc(values, services, host);
    calc.FieldText[0] = text;
    calc.FieldNegative[0] = negative ? 1 : 0;
    return calc.FieldValue(0);
}

TEST(ExactOfTyped, TakesTheTypedValueOnlyWhereTheEngineComputedWithIt) {
    struct Case {
        const char* text;
        bool negative;
        bool exact;
        long long numerator, denominator;
    };
    // A leading minus covers the whole mixed number: -3_1/2 is -(3 + 1/2) = -7/2, not -5/2. In
    // single precision 16777217 (2^24 + 1) becomes 16777216, so the engine's value is one less
    // than the text says and the text is refused. Refused rows carry 0 and 1 as fillers that are
    // never compared.
    const Case cases[] = {
        {"0.25", false, true, 1, 4},
        {"12", true, true, -12, 1},
        {"1_1/3", false, true, 4, 3},
        {"2/6", true, true, -1, 3},
        {"1.5/2", false, true, 3, 4},
        {"-3_1/2", false, true, -7, 2},
        {"0.1", false, true, 1, 10},
        {"999999999999999", false, true, 999999999999999, 1},
        // The engine holds a denominator and a whole part in single precision.
        {"1/0.1", false, false, 0, 1},
        {"16777217_1/2", false, false, 0, 1},
        // No value, or none the engine reads as the text says.
        {"1/0", false, false, 0, 1},
        {"Error", false, false, 0, 1},
        {"", false, false, 0, 1},
        {"1e15", false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = ExactOfTyped(TypedText(c.text, c.negative), EngineValue(c.text, c.negative));
        ASSERT_EQ(value.has_value(), c.exact);
        if (c.exact) {
            EXPECT_EQ(*value, Rational(c.numerator, c.denominator));
        }
    }
}

TEST(ExactOfTyped, RefusesATextThatIsNotTheValueAnyMore) {
    // A text kept beside a value that something else wrote since.
    EXPECT_FALSE(ExactOfTyped({"2", false}, 3.0).has_value());
    // Twelve threes after the point miss 4/3 by about 3e-13, so a merely close value does not
    // pass.
    EXPECT_FALSE(ExactOfTyped({"1_1/3", false}, 1.333333333333).has_value());
    EXPECT_FALSE(ExactOfTyped({"1", false}, std::numeric_limits<double>::infinity()).has_value());
}

TEST(ExactOfShortDouble, GivesBackTheDecimalOfFifteenDigitsOrNothing) {
    EXPECT_EQ(ExactOfShortDouble(1.95583), Rational(195583, 100000));
    EXPECT_EQ(ExactOfShortDouble(0.9), Rational(9, 10));
    // Fifteen threes read back as a different double than 1.0 / 3, so no short decimal stands for
    // it.
    EXPECT_FALSE(ExactOfShortDouble(1.0 / 3).has_value());
    EXPECT_FALSE(ExactOfShortDouble(1e300).has_value());
}

TEST(SquareRoot, TakesOutEverySmallSquareAndKeepsTheValue) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 400; ++i) {
        // The added 1 keeps numerator and denominator from being zero. For 8/3 the root is 2/3
        // times the root of 6, and 4/9 * 6 gives 8/3 again.
        const Rational x(Integer(random() % 100000 + 1), Integer(random() % 1000 + 1));
        const Surd s = SquareRoot(x);
        SCOPED_TRACE(x.str());
        EXPECT_EQ(s.coefficient * s.coefficient * Rational(s.radicand), x);
        for (unsigned p = 2; p * p <= s.radicand; ++p) EXPECT_NE(s.radicand % (p * p), 0) << p;
    }
    // A square factor beyond the trial bound, and the root of a large square.
    const Surd big = SquareRoot(Rational(Integer(2003) * 2003 * 3));
    // Only the value is held here; the radicand may keep the square of 2003.
    EXPECT_EQ(big.coefficient * big.coefficient * Rational(big.radicand), Rational(Integer(2003) * 2003 * 3));
    // The square of p is near 10^24, past 64 bits, hence Integer throughout.
    const Integer p = Integer(1000003) * 1000033;
    const Surd square = SquareRoot(Rational(p * p));
    EXPECT_EQ(square.radicand, 1);
    EXPECT_EQ(square.coefficient, Rational(p));
    EXPECT_EQ(SquareRoot(0).coefficient, 0);
}

TEST(Spell, WritesFractionsRootsAndDecimalsInBothSpellings) {
    struct Case {
        Surd value;
        RationalStyle style;
        const char* plain;
        const char* latex;
    };
    // Decimal style still gives 1/3 as a fraction, since its decimal never ends, while 3/4 becomes
    // 0.75. The plain minus and root signs are UTF-8 bytes, and their literals are split because a
    // hex escape would swallow a digit that follows it.
    const Case cases[] = {
        {{Rational(1, 3), 1}, RationalStyle::Decimal, "1/3", "\\frac{1}{3}"},
        {{Rational(3, 4), 1}, RationalStyle::Decimal, "0.75", "0.75"},
        {{Rational(3, 4), 1}, RationalStyle::Fraction, "3/4", "\\frac{3}{4}"},
        {{Rational(-7, 2), 1},
         RationalStyle::Fraction,
         "\xE2\x88\x92"
         "7/2",
         "-\\frac{7}{2}"},
        {{Rational(-3), 1},
         RationalStyle::Decimal,
         "\xE2\x88\x92"
         "3",
         "-3"},
        {{Rational(2, 3), 6},
         RationalStyle::Decimal,
         "2\xE2\x88\x9A"
         "6/3",
         "\\frac{2\\sqrt{6}}{3}"},
        {{Rational(1, 2), 2},
         RationalStyle::Decimal,
         "\xE2\x88\x9A"
         "2/2",
         "\\frac{\\sqrt{2}}{2}"},
        {{Rational(-3), 14},
         RationalStyle::Decimal,
         "\xE2\x88\x92"
         "3\xE2\x88\x9A"
         "14",
         "-3\\sqrt{14}"},
        {{Rational(0), 5}, RationalStyle::Decimal, "0", "0"},
    };
    for (const Case& c : cases) {
        const Spelling s = Spell(c.value, c.style);
        EXPECT_EQ(s.plain, c.plain);
        EXPECT_EQ(s.latex, c.latex);
    }
}

TEST(SpellDecimal, WritesAsAFieldAndNeverInfOrNan) {
    EXPECT_EQ(SpellDecimal(0.70710678118).plain, "0.7071068");
    EXPECT_EQ(SpellDecimal(-2.5).plain,
              "\xE2\x88\x92"
              "2.5");
    // A value that rounds to zero loses its minus sign too.
    EXPECT_EQ(SpellDecimal(-0.00000001).plain, "0");
    EXPECT_EQ(SpellDecimal(std::numeric_limits<double>::infinity()).plain, "?");
    EXPECT_EQ(SpellDecimal(std::nan("")).plain, "?");
    // The size is in bytes, and the minus sign alone takes three.
    EXPECT_LE(SpellDecimal(-1e300).plain.size(), 30u);
}

}  // namespace
}  // namespace zelto

#pragma once

// Exact numbers for the working: rationals (Boost.Multiprecision, header
// only, so the page builds it as the desktop does), square roots with their
// square factors taken out, and the two spellings of both, plain text and
// LaTeX. No floating point decides an exact form here; doubles only check
// that a typed text is the value the engine computed with.

// Boost's integers include <iostream>, whose standard streams libstdc++ sets
// up when the window's program starts (320 KiB of its code made resident at
// every start). Nothing here writes to a standard stream: the stream classes
// are enough, so that header is held back while Boost's are read, and a
// later include of it (a test's) gets it whole.
#include <istream>
#include <ostream>
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#include <boost/multiprecision/cpp_int.hpp>
#undef _GLIBCXX_IOSTREAM
#else
#include <boost/multiprecision/cpp_int.hpp>
#endif
#include <optional>
#include <string>

#include "engine/computation.hpp"

namespace zelto {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// An exact text longer than this is written as its decimal instead.
inline constexpr std::size_t MaxExactLength = 40;

// The exact value of a typed field text (a decimal, a fraction or a mixed
// fraction, as the engine reads them), when the engine's value of that
// field is this number: otherwise (a zero denominator, a whole part or a
// denominator the engine holds in single precision, a text that is not the
// value any more) none.
std::optional<Rational> ExactOfTyped(const TypedText& typed, double engineValue);

// The decimal that a double was written from, when it has at most fifteen
// significant digits (a rate from the settings file): every such decimal
// comes back from its double, so the answer is that decimal or none.
std::optional<Rational> ExactOfShortDouble(double value);

// Whether the text was typed as a fraction: the working then writes its
// rationals as fractions, else as decimals where they end.
bool TypedAsFraction(const TypedText& typed);

// c·√r with r a positive integer; r = 1 is the rational c. Every square
// factor of r up to a bound is taken out, and a rest that is a square
// itself; what is left may still hold a large square factor, which keeps
// the value right, only not in its shortest spelling.
struct Surd {
    Rational coefficient;
    Integer radicand = 1;
};

// √x for x ≥ 0.
Surd SquareRoot(const Rational& x);
// The surd's value as a double (for the decimal beside it).
double ValueOf(const Surd& s);

// A text in both spellings.
struct Spelling {
    std::string plain, latex;
};

// How a rational is written: a fraction "1/3", or, where its decimal ends,
// that decimal "0.75" (an integer is an integer either way).
enum class RationalStyle { Decimal, Fraction };

// The minus sign of the plain spelling (U+2212).
inline constexpr const char* Minus = "\xE2\x88\x92";

Spelling Spell(const Rational& q, RationalStyle style);
// "2√6/3", "√2/2", "−3√14"; a radicand of 1 spells the rational.
Spelling Spell(const Surd& s, RationalStyle style);
// A decimal as a field writes it (seven decimals), with the plain minus;
// beyond the fields' range fifteen significant digits; never inf or nan
// (a value that is not finite is written "?", and no working shows one).
Spelling SpellDecimal(double value);

// The spelling wrapped in parentheses when it is negative or a fraction, for
// a factor or a power's base: "(−3)", "(1/2)".
Spelling AsFactor(const Spelling& s);

}  // namespace zelto

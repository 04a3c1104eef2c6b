/*
 * Turns typed texts and doubles into exact rationals, takes exact square roots of them, and spells
 * the results both as plain text and as LaTeX. A rational is given only when it agrees with the
 * double it came with; otherwise the answer is none. SquareRoot returns a coefficient times the
 * root of an integer, which ValueOf turns back into a double and Spell writes out. AsFactor
 * decides on brackets from the plain spelling alone, so it depends on how the spelling functions
 * write minus signs and fractions.
 */
#include "working/exact_number.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/number_text.hpp"

namespace zelto {

namespace {

// Square factors are looked for among the primes below this bound; the
// rest is tested for being a square itself. Lengths of vectors with
// fifteen-digit components stay well within the time of one working.
constexpr unsigned TrialBound = 2000;

const std::vector<unsigned>& SmallPrimes() {
    static const std::vector<unsigned> primes = [] {
        std::array<bool, TrialBound> composite{};
        std::vector<unsigned> found;
        for (unsigned n = 2; n < TrialBound; ++n) {
            if (composite[n]) continue;
            found.push_back(n);
            // Smaller multiples of n have a smaller prime factor and are crossed out already. With
            // n below 2000, n * n stays under four million and fits an unsigned.
            for (unsigned m = n * n; m < TrialBound; m += n) composite[m] = true;
        }
        return found;
    }();
    return primes;
}

Integer PowerOfTen(unsigned n) {
    Integer p = 1;
    for (unsigned i = 0; i < n; ++i) p *= 10;
    return p;
}

// A decimal "12.5", "-0.25", "3e-4" that is the whole of [first, last):
// digits with at most one point, an optional exponent. Exponents are kept
// small: the working is exact below 10^15 only.
std::optional<Rational> StrictDecimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    Integer digits = 0;
    int scale = 0, count = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // The point only lowers the scale: "12.5" gives digits 125 and scale -1, and "12.5e2" ends
        // with scale 1, so 1250.
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            if (point) --scale;
            ++count;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point has no digits and is refused. Leading and trailing zeros count towards
    // the 40.
    if (count == 0 || count > 40) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool down = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) down = text[i++] == '-';
        int exponent = 0, expDigits = 0;
        // The exponent stops growing once it reaches 1000, so a long run of digits cannot overflow
        // the int; the digits are still consumed, and the bound below refuses the value.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++expDigits)
            if (exponent < 1000) exponent = exponent * 10 + (text[i] - '0');
        if (expDigits == 0 || exponent > 40) return std::nullopt;
        scale += down ? -exponent : exponent;
    }
    if (i != text.size()) return std::nullopt;
    Rational value = scale >= 0 ? Rational(digits * PowerOfTen(static_cast<unsigned>(scale)))
                                : Rational(digits, PowerOfTen(static_cast<unsigned>(-scale)));
    return negative ? -value : value;
}

// The text as the engine reads a field: "W_N/D", "N/D" or a decimal.
std::optional<Rational> StrictFieldText(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return StrictDecimal(text);
    // The sign is taken off first because it covers the whole mixed number: "-2_1/4" is -(2 + 1/4)
    // = -9/4, not -2 + 1/4.
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    Rational whole = 0;
    const std::size_t underscore = text.find('_');
    if (underscore != std::string_view::npos) {
        const auto w = StrictDecimal(text.substr(0, underscore));
        if (!w || *w < 0) return std::nullopt;
        whole = *w;
        text.remove_prefix(underscore + 1);
    }
    const std::size_t bar = text.find('/');
    if (bar == std::string_view::npos) return std::nullopt;
    const auto numerator = StrictDecimal(text.substr(0, bar));
    const auto denominator = StrictDecimal(text.substr(bar + 1));
    // Both parts may be decimals, so "1.5/2" gives 3/4. A second slash ends up in the
    // denominator's text, which StrictDecimal then refuses.
    if (!numerator || !denominator || *denominator == 0) return std::nullopt;
    const Rational value = *numerator / *denominator + whole;
    return negative ? -value : value;
}

// Whether two doubles lie within a few units in the last place: the
// rounding of the engine's fraction (a division, then an addition) and of
// the conversion here, but not a single-precision part nor another text.
bool CloseDoubles(double a, double b) {
    if (a == b) return true;
    // Without this, an infinity would pass against any finite number, since both the difference
    // and the tolerance would be infinite.
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    const double scale = std::max(std::fabs(a), std::fabs(b));
    // For values near 0.1 the tolerance is about 9e-17, while 0.1 rounded to single precision is
    // off by about 1.5e-9 and fails.
    return std::fabs(a - b) <= 4 * scale * std::numeric_limits<double>::epsilon();
}

std::string ToString(const Integer& n) { return n.str(); }

// The rational's decimal digits when its denominator is 2^a·5^b, else none.
std::optional<std::string> EndingDecimal(const Rational& q) {
    Integer d = boost::multiprecision::denominator(q);
    unsigned twos = 0, fives = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++twos;
    }
    while (d % 5 == 0) {
        d /= 5;
        ++fives;
    }
    if (d != 1) return std::nullopt;
    const unsigned places = std::max(twos, fives);
    // Counts the digits after the point; a longer decimal is left to be written as a fraction.
    if (places > MaxExactLength) return std::nullopt;
    // The division leaves no remainder, as the denominator divides 10^places. For 3/8, places is 3
    // and n is 3 * 1000 / 8 = 375. The sign is dropped; Spell puts it back.
    Integer n = boost::multiprecision::abs(boost::multiprecision::numerator(q)) * PowerOfTen(places) /
                boost::multiprecision::denominator(q);
    std::string digits = ToString(n);
    if (places == 0) return digits;
    // Pads so that a digit stands before the point: "375" with three places becomes "0375", then
    // "0.375".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, '.');
    return digits;
}

}  // namespace

std::optional<Rational> ExactOfTyped(const TypedText& typed, double engineValue) {
    if (typed.length == 0 || !std::isfinite(engineValue)) return std::nullopt;
    auto value = StrictFieldText(typed.Text());
    if (!value) return std::nullopt;
    // The sign is held apart from the text, so it is applied on top of whatever the text says.
    if (typed.negative) *value = -*value;
    if (boost::multiprecision::abs(*value) >= Rational(PowerOfTen(15))) return std::nullopt;
    // Ties the text to the number the engine used: a text that stands for another value gives
    // none.
    if (!CloseDoubles(value->convert_to<double>(), engineValue)) return std::nullopt;
    return value;
}

// Finds the decimal of up to fifteen digits that a double stands for. 0.1 prints as "0.1", which
// converts back to the same double, so the result is exactly 1/10. One third prints as
// 0.333333333333333, which is another double, so the result is none.
std::optional<Rational> ExactOfShortDouble(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return std::nullopt;
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    auto exact = StrictDecimal(text);
    if (!exact || exact->convert_to<double>() != value) return std::nullopt;
    return exact;
}

bool TypedAsFraction(const TypedText& typed) { return typed.Text().find('/') != std::string_view::npos; }

// Takes squares out of p·q and keeps outside²·inside·n equal to it throughout. For 8/9, p·q is 72
// = 2³·3²: outside becomes 6, inside 2, and the result is 6/9 = 2/3 times √2. Zero and negative
// input both give coefficient 0 and radicand 1.
Surd SquareRoot(const Rational& x) {
    // √(p/q) = √(p·q)/q, and p·q = k²·m.
    const Integer p = boost::multiprecision::numerator(x), q = boost::multiprecision::denominator(x);
    Integer n = p * q, outside = 1, inside = 1;
    if (n <= 0) return {0, 1};
    for (unsigned prime : SmallPrimes()) {
        // With the smaller primes divided out, what is left is now 1 or a prime, and the square
        // test after the loop puts it on the right side.
        if (Integer(prime) * prime > n) break;
        unsigned times = 0;
        while (n % prime == 0) {
            n /= prime;
            ++times;
        }
        // One factor goes outside for each pair, so three times gives one outside and leaves one
        // for inside.
        for (unsigned t = 0; t + 1 < times; t += 2) outside *= prime;
        if (times % 2) inside *= prime;
    }
    const Integer root = boost::multiprecision::sqrt(n);
    if (root * root == n)
        outside *= root;
    else
        inside *= n;
    return {Rational(outside, q), inside};
}

double ValueOf(const Surd& s) {
    return s.coefficient.convert_to<double>() * std::sqrt(s.radicand.convert_to<double>());
}

Spelling Spell(const Rational& q, RationalStyle style) {
    const bool negative = q < 0;
    const Rational magnitude = negative ? Rational(-q) : q;
    const Integer n = boost::multiprecision::numerator(magnitude),
                  d = boost::multiprecision::denominator(magnitude);
    Spelling s;
    // A whole number is written alike in both styles. 5/2 becomes 2.5 in the decimal style, while
    // 1/3 has no ending decimal and stays a fraction in either.
    if (d == 1) {
        s.plain = s.latex = ToString(n);
    } else if (const auto decimal =
                   style == RationalStyle::Decimal ? EndingDecimal(magnitude) : std::nullopt) {
        s.plain = s.latex = *decimal;
    } else {
        s.plain = ToString(n) + "/" + ToString(d);
        s.latex = "\\frac{" + ToString(n) + "}{" + ToString(d) + "}";
    }
    if (negative) {
        s.plain.insert(0, Minus);
        s.latex.insert(0, "-");
    }
    return s;
}

Spelling Spell(const Surd& root, RationalStyle style) {
    // The style matters only when the root drops out; otherwise the coefficient is written as a
    // fraction even in the decimal style.
    if (root.radicand == 1 || root.coefficient == 0) return Spell(root.coefficient, style);
    const bool negative = root.coefficient < 0;
    const Rational c = negative ? Rational(-root.coefficient) : root.coefficient;
    const Integer n = boost::multiprecision::numerator(c), d = boost::multiprecision::denominator(c);
    const std::string r = ToString(root.radicand);
    // A numerator of 1 is left out, so half of √2 reads √2/2 and not 1√2/2.
    const std::string factor = n == 1 ? "" : ToString(n);
    Spelling s;
    s.plain = factor + "\xE2\x88\x9A" + r + (d == 1 ? "" : "/" + ToString(d));
    const std::string top = factor + "\\sqrt{" + r + "}";
    s.latex = d == 1 ? top : "\\frac{" + top + "}{" + ToString(d) + "}";
    if (negative) {
        s.plain.insert(0, Minus);
        s.latex.insert(0, "-");
    }
    return s;
}

Spelling SpellDecimal(double value) {
    if (!std::isfinite(value)) return {"?", "?"};
    std::string digits;
    bool negative = false;
    const FieldNumber number = FieldNumberOf(value);
    if (number.shown) {
        // Cut as a field cuts it, so that the working shows what the fields show.
        digits = number.digits.substr(0, 15);
        // The cut can leave just "0" of a small negative number, which must not be shown with a
        // minus.
        negative = number.negative && digits != "0";
    } else {
        char text[64];
        // The magnitude is printed without its sign because plain text and LaTeX each get their
        // own minus below.
        std::snprintf(text, sizeof text, "%.15g", std::fabs(value));
        digits = text;
        negative = value < 0;
    }
    if (!negative) return {digits, digits};
    return {Minus + digits, "-" + digits};
}

// Brackets a spelling that could be misread next to another factor: a leading minus or a slash, as
// in −3, 1/2 or 2√2/3. 2.5 and √2 pass unchanged. The plain form is tested because \frac in the
// LaTeX has no slash to look for.
Spelling AsFactor(const Spelling& s) {
    const bool negative = s.plain.rfind(Minus, 0) == 0;
    const bool fraction = s.plain.find('/') != std::string::npos;
    if (!negative && !fraction) return s;
    return {"(" + s.plain + ")", "\\left(" + s.latex + "\\right)"};
}

}  // namespace zelto

#pragma once

// The one reader of decimal numbers: fields, pasted text, list-file records
// and the settings file all read their numbers through it, so that the same
// text has the same value everywhere and no process locale changes it.

#include <cstdint>
#include <string_view>

namespace zelto {

// Reads a decimal number at [first, last): optional sign, digits, optional
// point and digits (at least one digit in all), optional exponent
// (e|E, optional sign, digits — an 'e' not followed by digits is not part
// of the number). No leading white space is skipped. Locale-independent.
// Hexadecimal, inf, infinity and nan are not numbers.
// Returns the end of the number, or nullptr when there is none (value untouched).
// The value is rounded correctly (exactly as strtod in the C locale rounds);
// out of range gives +-HUGE_VAL, underflow gives the correctly rounded
// subnormal or signed 0, as strtod does.
const char* ReadDecimal(const char* first, const char* last, double& value);

namespace decimal_detail {
inline constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
}  // namespace decimal_detail

// The common short number without an exponent, read as ReadDecimal reads it:
// optional sign, digits, optional point and digits, at most 19 digits in all
// whose value is at most 2^53, with at most 22 after the point. A digit string
// m of that size and 10^k are both exact doubles, so m / 10^k rounded once is
// the correctly rounded value. Returns the end of the number, or nullptr when
// the text holds none of this form (a longer number, or none at all; the
// value is untouched); an exponent mark after it is left to the caller. Inline:
// the list records read most of their numbers through it, one per field.
inline const char* ReadPlainDecimal(const char* p, const char* last, double& value) {
    using decimal_detail::IsDigit;
    if (p == last) return nullptr;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char* const digitsStart = p;
    std::uint64_t mantissa = 0;
    for (; p != last && IsDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    int digits = static_cast<int>(p - digitsStart);
    int fraction = 0;
    if (p != last && *p == '.') {
        const char* const fractionStart = ++p;
        for (; p != last && IsDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        fraction = static_cast<int>(p - fractionStart);
        digits += fraction;
    }
    // More than 19 digits may have wrapped the mantissa: the full reader's.
    if (digits == 0 || digits > 19 || fraction > 22 || mantissa > (std::uint64_t{1} << 53)) return nullptr;
    const double v = static_cast<double>(mantissa) / decimal_detail::PowersOfTen[fraction];
    value = negative ? -v : v;
    return p;
}

// The value of the decimal number at the start of the text, 0 when there is
// none (as atof gives, but without skipping white space and without
// hexadecimal, inf or nan); whatever follows the number is ignored.
double LeadingDecimal(std::string_view text);

// The end of the decimal number ReadDecimal would read at [first, last), or
// nullptr when there is none; nothing is converted.
const char* ScanDecimal(const char* first, const char* last);

}  // namespace zelto

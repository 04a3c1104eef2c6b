#include "engine/decimal.hpp"

#include <locale.h>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zelto {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* p, const char* last) {
    while (p != last && IsDigit(*p)) ++p;
    return p;
}

// strtod with "." as the decimal point whatever the process locale says. The
// span has been checked to be a plain decimal number, so strtod reads all of
// it and none of its hexadecimal or "inf" forms can come into play.
double ConvertInCLocale(const char* first, const char* last) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string number(first, last);
    if (cLocale == static_cast<locale_t>(nullptr)) return std::strtod(number.c_str(), nullptr);
    return strtod_l(number.c_str(), nullptr, cLocale);
}

double Convert(const char* first, const char* last) {
#if defined(__cpp_lib_to_chars) && !defined(ZELTO_NO_FLOAT_FROM_CHARS)
    // Floating from_chars reads without copying and without a locale; it
    // takes no '+' and leaves the value alone when it is out of range, where
    // strtod gives the signed infinity or zero.
    const char* start = *first == '+' ? first + 1 : first;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(start, last, value, std::chars_format::general);
    if (ec == std::errc() && end == last) return value;
#endif
    return ConvertInCLocale(first, last);
}

}  // namespace

const char* ScanDecimal(const char* first, const char* last) {
    if (first == nullptr || first == last) return nullptr;
    const char* p = first;
    if (*p == '+' || *p == '-') ++p;
    const char* integerEnd = SkipDigits(p, last);
    bool anyDigit = integerEnd != p;
    p = integerEnd;
    if (p != last && *p == '.') {
        const char* fractionEnd = SkipDigits(p + 1, last);
        anyDigit = anyDigit || fractionEnd != p + 1;
        p = fractionEnd;
    }
    if (!anyDigit) return nullptr;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        const char* exponentEnd = SkipDigits(q, last);
        if (exponentEnd != q) p = exponentEnd;
    }
    return p;
}

// One pass over the number; the common short ones are converted right here.
// With at most 19 digits, a digit string m of at most 2^53 and a power of ten
// 10^k with |k| <= 22 are both exact doubles, so m * 10^k or m / 10^-k,
// rounded once, is the correctly rounded value, as strtod gives it. Longer
// numbers and larger exponents go to the full conversion.
const char* ReadDecimal(const char* first, const char* last, double& value) {
    using decimal_detail::PowersOfTen;
    if (first == nullptr || first == last) return nullptr;
    if (const char* end = ReadPlainDecimal(first, last, value); end && (end == last || (*end | 0x20) != 'e'))
        return end;
    const char* p = first;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    const char* integerStart = p;
    for (; p != last && IsDigit(*p); ++p, ++digits)
        if (digits < 19) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    bool anyDigit = p != integerStart;
    if (p != last && *p == '.') {
        const char* fractionStart = ++p;
        for (; p != last && IsDigit(*p); ++p, ++digits, ++fraction)
            if (digits < 19) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        anyDigit = anyDigit || p != fractionStart;
    }
    if (!anyDigit) return nullptr;
    int exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negativeExponent = q != last && *q == '-';
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            for (; q != last && IsDigit(*q); ++q)
                if (exponent < 100000) exponent = exponent * 10 + (*q - '0');
            if (negativeExponent) exponent = -exponent;
            p = q;
        }
    }
    const int scale = exponent - fraction;
    if (digits <= 19 && mantissa <= (std::uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
        const double m = static_cast<double>(mantissa);
        const double v = scale < 0 ? m / PowersOfTen[-scale] : m * PowersOfTen[scale];
        value = negative ? -v : v;
        return p;
    }
    value = Convert(first, p);
    return p;
}

double LeadingDecimal(std::string_view text) {
    double value = 0;
    ReadDecimal(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace zelto

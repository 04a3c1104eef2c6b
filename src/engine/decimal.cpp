#include "engine/decimal.hpp"

#include <charconv>
#include <cstdlib>
#include <locale.h>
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

const char* ReadDecimal(const char* first, const char* last, double& value) {
    const char* end = ScanDecimal(first, last);
    if (end == nullptr) return nullptr;
    value = Convert(first, end);
    return end;
}

}  // namespace zelto

#include "finance/list_record.hpp"

#include <climits>
#include <cstdio>

namespace zelto {

namespace {

// White space as scanf skips it in the C locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// "%d" into a saturating 64-bit count: optional sign, at least one digit.
const char* ReadYears(const char* p, long long& years) {
    while (IsSpace(*p)) ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (*p < '0' || *p > '9') return nullptr;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        int digit = *p - '0';
        value = value > (LLONG_MAX - digit) / 10 ? LLONG_MAX : value * 10 + digit;
    }
    years = negative ? -value : value;
    return p;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EndsNumber(char c) {
    return !IsDigit(c) && c != '.' && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z');
}

// The common case of a plain decimal, "[sign]digits[.digits]", with few
// enough digits that m / 10^f is exact in its parts and so rounds exactly as
// strtod does. Everything else (exponents, hex, inf, long digit strings) is
// left to sscanf: false means "not decided here", not "no number".
bool ReadPlainDecimal(const char* text, double& value, int& used) {
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = text;
    while (IsSpace(*p)) ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    unsigned long long mantissa = 0;
    int digits = 0, fraction = 0;
    for (; IsDigit(*p); ++p, ++digits) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    if (*p == '.') {
        for (++p; IsDigit(*p); ++p, ++digits, ++fraction) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
    if (digits == 0 || digits > 19 || !EndsNumber(*p) || mantissa > (1ULL << 53) || fraction > 22) return false;
    double v = static_cast<double>(mantissa) / PowersOfTen[fraction];
    value = negative ? -v : v;
    used = static_cast<int>(p - text);
    return true;
}

}  // namespace

int ConvertRecord(const char* text, double& rate, long long& years, double& addition) {
    int used = 0;
    if (!ReadPlainDecimal(text, rate, used)) {
        int converted = std::sscanf(text, "%lf%n", &rate, &used);
        if (converted != 1) return converted;
    }
    const char* rest = ReadYears(text + used, years);
    if (!rest) return 1;
    int ignored = 0;
    return ReadPlainDecimal(rest, addition, ignored) || std::sscanf(rest, "%lf", &addition) == 1 ? 3 : 2;
}

}  // namespace zelto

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

}  // namespace

int ConvertRecord(const char* text, double& rate, long long& years, double& addition) {
    int used = 0;
    int converted = std::sscanf(text, "%lf%n", &rate, &used);
    if (converted != 1) return converted;
    const char* rest = ReadYears(text + used, years);
    if (!rest) return 1;
    return std::sscanf(rest, "%lf", &addition) == 1 ? 3 : 2;
}

}  // namespace zelto

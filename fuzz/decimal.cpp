// The decimal reader against strtod in the C locale.
//
// Input: any bytes. Where the reader finds a number, its span holds only the
// characters of a plain decimal number, strtod reads exactly that span, and
// both give the same bits; where it finds none, the value is left alone.
#include <locale.h>
#include <stdlib.h>
#include <cstring>
#include <string>

#include "engine/decimal.hpp"
#include "fuzz_support.hpp"

using zelto::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const char* first = reinterpret_cast<const char*>(data);
    const char* last = first + size;
    double value = 12.5;
    const char* end = zelto::ReadDecimal(first, last, value);
    Require(end == zelto::ScanDecimal(first, last), "ReadDecimal and ScanDecimal disagree");
    if (!end) {
        Require(std::memcmp(&value, "\0\0\0\0\0\0\x29\x40", sizeof value) == 0,
                "no number, yet the value changed");
        return 0;
    }
    Require(end > first && end <= last, "the number's end lies outside the text");
    bool digit = false;
    for (const char* p = first; p != end; ++p) {
        Require(std::strchr("0123456789+-.eE", *p) != nullptr && *p != '\0',
                "a character of no decimal number");
        digit = digit || (*p >= '0' && *p <= '9');
    }
    Require(digit, "a number without a digit");
    const std::string span(first, end);
    char* strtodEnd = nullptr;
    const double expected = strtod_l(span.c_str(), &strtodEnd, cLocale);
    Require(strtodEnd == span.c_str() + span.size(), "strtod reads the span otherwise");
    Require(std::memcmp(&value, &expected, sizeof value) == 0, "a value other than strtod's");
    return 0;
}

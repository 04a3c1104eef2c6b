#include "engine/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zelto {

namespace {

// The fields' precision: seven decimals.
constexpr double RoundingScale = 10000000.0;

}  // namespace

FieldNumber FieldNumberOf(double value) {
    FieldNumber number;
    const double rounded = std::floor(value * RoundingScale + 0.5) / RoundingScale;
    // Refused before formatting: "%0.10f" of a huge value would need
    // hundreds of characters.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= LargestFieldValue) {
        number.negative = std::signbit(rounded);
        return number;
    }
    char text[64];
#if defined(__cpp_lib_to_chars)
    // The same characters as "%0.10f" gives (to_chars with a precision
    // writes as printf does in the C locale), without printf's long arithmetic.
    const std::string_view written(
        text, std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 10).ptr - text);
#else
    const std::string_view written(text, std::snprintf(text, sizeof text, "%0.10f", rounded));
#endif
    std::string digits(written);
    number.shown = true;
    if (!digits.empty() && digits[0] == '-') {
        digits.erase(0, 1);
        number.negative = true;
    }
    // Trailing zeros go, then one point; the point stops the zeros, so 100
    // keeps its zeros.
    std::size_t end = digits.find_last_not_of('0');
    if (end != std::string::npos && digits[end] == '.') --end;
    digits.erase(end + 1);
    number.digits = std::move(digits);
    return number;
}

std::string FormatVector(std::span<const std::string> components, VectorSeparators separators) {
    std::string text = "(";
    for (std::size_t i = 0; i < components.size(); ++i) {
        text += components[i];
        const bool separated =
            separators == VectorSeparators::AfterFirstTwo ? i < 2 : i + 1 < components.size();
        if (separated) text += " ; ";
    }
    return text + ")";
}

}  // namespace zelto

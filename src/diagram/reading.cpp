/*
 * Writes numbers and messages as the words a diagram shows. ReadingNumber rounds to a number of
 * significant digits, while FieldWords follows the text of a calculator field and falls back on
 * ReadingNumber for a value that a field does not show. WrapText breaks a finished message into
 * lines by the width the canvas measures.
 */
#include "diagram/reading.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/calculator.hpp"
#include "engine/number_text.hpp"
#include "platform/canvas.hpp"

namespace zelto {

namespace {
// Not a plain blank, so WrapText does not take the gap inside a grouped number as a place to end a
// line.
constexpr const char* NoBreakSpace = "\xC2\xA0";
constexpr double SmallestFixed = 1e-4, LargestFixed = 1e12;
}  // namespace

std::string Say(TextWords words, const char* pattern) { return words(Text(pattern)); }
std::string Say(TextWords words, const char* pattern, std::string a) {
    return words(Text(pattern, {std::move(a)}));
}
std::string Say(TextWords words, const char* pattern, std::string a, std::string b) {
    return words(Text(pattern, {std::move(a), std::move(b)}));
}

std::string ReadingNumber(double value, int significant) {
    if (!std::isfinite(value)) return "?";
    if (value == 0) return "0";
    significant = significant < 1 ? 1 : significant > 15 ? 15 : significant;
    char text[64];
    const double size = std::fabs(value);
    if (size < SmallestFixed || size >= LargestFixed) {
        std::snprintf(text, sizeof text, "%.*g", significant, value);
        return text;
    }
    const int exponent = static_cast<int>(std::floor(std::log10(size)));
    // With 6 digits, 1234.5 has exponent 3 and gets 2 decimals. 1234567 would get -1, so 0 is used
    // and the whole part is written in full, not rounded to 6 digits.
    const int decimals = std::max(0, significant - 1 - exponent);
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string digits = text;
    // Zeros are stripped only after a point, or 100 would become 1.
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') digits.pop_back();
    }
    if (digits == "-0") return "0";
    // Thousands apart from five digits on: 2500 stays as it is read.
    const std::size_t sign = digits[0] == '-' ? 1 : 0;
    const std::size_t point = digits.find('.') == std::string::npos ? digits.size() : digits.find('.');
    if (point - sign < 5) return digits;
    std::string grouped = digits.substr(0, sign);
    for (std::size_t i = sign; i < point; ++i) {
        // In 12345 the gap falls at i = 2, where three digits remain. Without i > sign, -123456
        // would get one right after its minus.
        if (i > sign && (point - i) % 3 == 0) grouped += NoBreakSpace;
        grouped += digits[i];
    }
    return grouped + digits.substr(point);
}

std::string FieldWords(double value) {
    FieldNumber number = FieldNumberOf(value);
    if (!number.shown) return ReadingNumber(value, 6);
    if (number.digits.size() > MaxFieldLength) {
        // Rounded to the decimals the field has room for: a value read
        // back from a field gives that field's text again.
        const std::size_t point = number.digits.find('.');
        // A point at index 4 leaves MaxFieldLength - 5 decimals, so digits and point together fill
        // the field; the sign is not counted.
        const int decimals =
            point == std::string::npos ? 0 : static_cast<int>(MaxFieldLength) - 1 - static_cast<int>(point);
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", std::max(0, decimals), std::fabs(value));
        number.digits = text;
        if (number.digits.find('.') != std::string::npos) {
            number.digits.erase(number.digits.find_last_not_of('0') + 1);
            if (number.digits.back() == '.') number.digits.pop_back();
        }
    }
    // Rounding can leave a negative zero, which a field shows as 0.
    return (number.negative && number.digits != "0" ? "-" : "") + number.digits;
}

std::vector<std::string> WrapText(const std::string& text, int width, Canvas& canvas) {
    std::vector<std::string> lines;
    std::string rest = text;
    while (canvas.TextWidth(rest) > width) {
        // The longest head that fits, ended at its last blank if it has
        // one, else between two characters (never inside one); at least one.
        std::size_t fits = 0, blank = 0;
        for (std::size_t i = 1; i <= rest.size(); ++i) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so no cut falls before them.
            if (i < rest.size() && (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80) continue;
            if (fits > 0 && canvas.TextWidth(rest.substr(0, i)) > width) break;
            fits = i;
            if (i < rest.size() && rest[i] == ' ') blank = i;
        }
        // With room for 13 equally wide characters, "final value: 12" has fits = 13 and blank =
        // 12: the line is "final value:", the blank is dropped and "12" goes on to the next.
        const std::size_t end = blank > 0 ? blank : fits;
        lines.push_back(rest.substr(0, end));
        rest.erase(0, blank > 0 ? end + 1 : end);
    }
    lines.push_back(rest);
    return lines;
}

}  // namespace zelto

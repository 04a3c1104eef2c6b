/*
 * Turns a text into a one-line form and back. Both directions go through the text once from left
 * to right, so an escaped backslash is never taken for the start of another escape. Text escaped
 * with everyControl has to be read back with it, or its \xNN escapes are lost.
 */
#include "files/kept_text.hpp"

#include <cstdio>

namespace zelto {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string EscapeKeptText(std::string_view text, bool everyControl) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, because a UTF-8 byte such as 0xc3 could be negative as a char and pass for a
        // control byte.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (everyControl && c == '"') {
            out += "\\\"";
        } else if (everyControl && (byte < 0x20 || byte == 0x7f)) {
            // Four characters, such as \x1f, and the NUL.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string UnescapeKeptText(std::string_view text, bool everyControl) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'n') {
            out += '\n';
        } else if (c == 'r') {
            out += '\r';
        } else if (c == 't') {
            out += '\t';
        } else if (everyControl && c == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // For \x1f this is 1 * 16 + 15 = 31. The two digits are skipped here, and the loop's
            // own step passes the last one.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;  // "\\", "\"" and anything unknown: the character itself
        }
    }
    return out;
}

bool HoldsControlByte(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return true;
    }
    return false;
}

}  // namespace zelto

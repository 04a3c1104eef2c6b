#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zelto {

// A text as a JSON string, for the tables and lists the page's script reads:
// quotes and backslashes escaped, control bytes as \u00XX; other bytes (UTF-8
// included) as they are.
inline void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace zelto

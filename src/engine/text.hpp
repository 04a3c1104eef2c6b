#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace zelto {

// Text buffers hold at most this many characters and a terminator: texts
// exchanged with the clipboard, lines of the list and settings files, the
// list-file name and the texts of a picture.
inline constexpr std::size_t MaxTextLength = 254;

// A printf-style format ("%g", "%.2lf" ...) of a few numbers, cut to
// MaxTextLength characters as the original's text buffers would hold it.
template <typename... Args>
std::string Format(const char* format, Args... args) {
    char text[MaxTextLength + 1];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// A number as the pictures and the payment table print it: printf's "%g",
// six significant digits.
inline std::string PictureNumber(double value) { return Format("%g", value); }

}  // namespace zelto

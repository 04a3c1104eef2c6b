#pragma once

#include <string>
#include <string_view>

namespace zelto {

// How the kept files (the history, the remembered settings) hold a text on
// one line: a backslash, a line feed, a carriage return and a tab as \\ \n \r
// and \t; with everyControl also a quote as \" and every other control byte
// (below 0x20, and 0x7f) as \xNN. Other bytes, UTF-8 included, stand as they
// are.
std::string EscapeKeptText(std::string_view text, bool everyControl);
// The text again: \n \r \t, and with everyControl \xNN (two hex digits),
// read back; a backslash before any other character gives that character,
// and a lone backslash at the end stays. A file whose writer leaves \xNN as
// it is reads it as it is, so that what it reads it writes back the same.
std::string UnescapeKeptText(std::string_view text, bool everyControl);

// Whether the text holds a control byte (below 0x20, or 0x7f): no name a user
// chose does, and one would reach the history's entries and every box.
bool HoldsControlByte(std::string_view text);

}  // namespace zelto

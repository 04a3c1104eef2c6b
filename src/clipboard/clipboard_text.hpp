#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator.hpp"
#include "platform/identity.hpp"

namespace zelto {

class Services;

// Where a pasted vector goes: the fields, or slot 0 of Operand.
enum class PasteTarget { Fields = 0, OperandSlot = 1 };

inline constexpr const char* WebsiteAddress = identity::Homepage;

void CopyTextToClipboard(Services& services, const std::string& text);
// Appends the vector text of the entry or of Operand slot 0.
void VectorText(Calculator& calc, VectorSource source, std::string& text);
void CopyAsText(Calculator& calc, CopyWhat what);
void CopyWebsiteAddress(Calculator& calc);
// What came of a paste.
enum class PasteResult {
    Pasted,
    Nothing,  // no text, or only blanks and line ends: nothing changed, no message
    Refused,  // too long or not a vector: a box said so and nothing changed
};
PasteResult PasteFromClipboard(Calculator& calc);
// The same paste of a text the caller read from the clipboard (nothing: no text).
PasteResult PasteText(Calculator& calc, const std::optional<std::string>& clip);
// The desktop's paste of one number (Ctrl+V): a number as the paste reads
// one, with "," for its point if need be, an optional sign before it, blanks,
// tabs and line ends around. false for any other text, and nothing changes. Otherwise the
// number replaces the active field as the same number typed would, also a
// number being typed, with the sign of the text; one that does not fit a
// field is written as the paste writes it (rounded, or the error state from
// 10^15 on). In the error state it is refused as a typed key is.
bool PasteLoneNumber(Calculator& calc, std::string_view text);

std::string nospaces_at_all(Services& services, std::string_view text);
// Position of the first occurrence outside every pair of parentheses.
std::optional<std::size_t> FindAtDepthZero(std::string_view text, char c);
// Stores one vector text into the target; false, with nothing changed, when
// a component is not a number.
bool ParseVectorText(Calculator& calc, std::string text, PasteTarget target);

}  // namespace zelto

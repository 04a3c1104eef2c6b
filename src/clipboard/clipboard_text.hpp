#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/identity.hpp"

namespace zelto {

class Calculator;
class Services;

enum PasteTarget { Fields = 0, OperandSlot = 1 };

inline constexpr const char* WebsiteAddress = identity::Homepage;

void CopyTextToClipboard(Services& services, const std::string& text);
// Appends the vector text of the entry (source 0) or of Operand slot 0 (source 1).
void VectorText(Calculator& calc, int source, std::string& text);
// what: 0 the vector, 1 the task.
void CopyAsText(Calculator& calc, int what);
void CopyWebsiteAddress(Calculator& calc);
int PasteFromClipboard(Calculator& calc);

std::string nospaces_at_all(Services& services, std::string_view text);
// Position of the first occurrence outside every pair of parentheses.
std::optional<std::size_t> FindAtDepthZero(std::string_view text, char c);
// Stores one vector text into the target; false, with nothing changed, when
// a component is not a number.
bool ParseVectorText(Calculator& calc, std::string text, PasteTarget target);

}  // namespace zelto

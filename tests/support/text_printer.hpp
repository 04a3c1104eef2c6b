#pragma once

#include <ostream>

#include "platform/text.hpp"

namespace zelto {

// A text in a test's message, in English.
inline std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.English(); }

}  // namespace zelto

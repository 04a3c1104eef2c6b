#pragma once

#include <string>

#include "platform/text.hpp"

namespace zelto {

// Puts a pattern of the diagram (marked with ZELTO_TEXT, "%1" ... for its
// arguments) into a front end's words: the window looks it up in its
// translations, the batch mode keeps it as it is. The drawing fills in the
// arguments after the lookup (FillPattern).
using DiagramWords = std::string (*)(const char* pattern);

inline std::string SameWords(const char* pattern) { return pattern; }

}  // namespace zelto

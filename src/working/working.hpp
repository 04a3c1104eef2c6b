#pragma once

// The working of a computation: a few lines that a student could write
// down — the formula in symbols, the numbers put in, the values between,
// the result — exact where the inputs were typed exactly (rationals,
// simplified roots, the standard angles), else with "≈" and the decimals
// the fields show. Made from the record the calculator keeps of each
// computation, and only when someone asks for it: nothing of it runs on the
// key path. Shared by the window, the page and the batch mode; no Qt.

#include <string>
#include <vector>

#include "engine/computation.hpp"
#include "platform/text.hpp"

namespace zelto {

// One line, in words (a pattern a window translates, or plain bytes of
// mathematics) and in LaTeX; a line of words has no LaTeX of its own and
// is set in \text{} by whoever copies it.
struct WorkingLine {
    Text words;
    std::string latex;
};

struct Working {
    std::vector<WorkingLine> lines;
};

// Whether the computation gave its result or stopped without one (the
// working then says why: a division by zero, the zero vector's direction,
// a vector product of two components, a value beyond the fields).
enum class Outcome { Result, NoResult };

Working WorkOut(const Computation& done, Outcome outcome = Outcome::Result);

// The lines in English, one a line, as the batch mode prints them.
std::vector<std::string> EnglishLines(const Working& working);
// The working as plain text of the given words (a front end's translation
// of each line's words), lines ended by "\n".
std::string PlainText(const std::vector<std::string>& lines);
// The working as one LaTeX align* environment; words as \text{}.
std::string LatexText(const Working& working, const std::vector<std::string>& words);

}  // namespace zelto

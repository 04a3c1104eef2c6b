#pragma once

// A computation's record as one line of text and back: how the page's
// calculator hands a computation to the working, which is a WebAssembly
// module of its own (loaded after the first frame, with the exact
// arithmetic). No Boost here: the calculator links this alone.

#include <optional>
#include <string>
#include <string_view>

#include "engine/computation.hpp"

namespace zelto {

// The record and whether it gave a result, as printable text: fields apart
// by tabs, texts with their control characters and backslashes escaped.
std::string RecordOf(const Computation& done, bool gaveResult);

struct ReadRecordResult {
    Computation done;
    bool gaveResult = true;
};
// The record of RecordOf; none for a text that is not one (never a crash:
// the text may come from anywhere).
std::optional<ReadRecordResult> ReadRecord(std::string_view text);

}  // namespace zelto

// The page's working module: a WebAssembly module of its own beside the
// calculator's, with the exact arithmetic, which the page loads after its
// first frame. It turns a computation's record (what the calculator hands
// over) into the lines of its working, as JSON.
#include <emscripten.h>

#include <string>

#include "web/json_text.hpp"
#include "working/computation_record.hpp"
#include "working/working.hpp"

namespace {
std::string out;
}  // namespace

extern "C" {

// {"lines": [{"words": W, "latex": L}, ...], "latex": ALL}, or "" for a text
// that is no record.
EMSCRIPTEN_KEEPALIVE const char* zelto_working_of(const char* record, int length) {
    using namespace zelto;
    out.clear();
    const auto read = ReadRecord(std::string_view(record, length > 0 ? static_cast<std::size_t>(length) : 0));
    if (!read) return out.c_str();
    const Working working = WorkOut(read->done, read->gaveResult ? Outcome::Result : Outcome::NoResult);
    const std::vector<std::string> words = EnglishLines(working);
    out = "{\"lines\":[";
    for (std::size_t i = 0; i < words.size(); ++i) {
        out += i ? ",{\"words\":" : "{\"words\":";
        AppendJsonString(out, words[i]);
        out += ",\"latex\":";
        AppendJsonString(out, working.lines[i].latex);
        out += '}';
    }
    out += "],\"latex\":";
    AppendJsonString(out, LatexText(working, words));
    out += '}';
    return out.c_str();
}

}  // extern "C"

#include "web/web_working_page.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "commands/batch_run.hpp"
#include "commands/zelto.hpp"
#include "working/computation_record.hpp"

namespace zelto {

namespace {

// The lines of a record's working in English, one a line, from the page's
// working module; null when it has none.
EM_JS(char*, zw_working_lines, (const char* record), {
    const working = window.zeltoWorking;
    if (!working) return 0;
    const bytes = new TextEncoder().encode(working.englishLines(UTF8ToString(record)).join('\n'));
    const ptr = _malloc(bytes.length + 1);
    if (!ptr) return 0;
    HEAPU8.set(bytes, ptr);
    HEAPU8[ptr + bytes.length] = 0;
    return ptr;
});
EM_JS(void, zw_working_changed, (), {
    if (window.zeltoWorkingPanel) window.zeltoWorkingPanel.changed();
});

Zelto* app = nullptr;
unsigned long long told = 0;
std::string record;

std::vector<std::string> PageWorkingLines(const Computation& done) {
    std::vector<std::string> lines;
    std::unique_ptr<char, decltype(&std::free)> text(zw_working_lines(RecordOf(done, true).c_str()),
                                                     &std::free);
    if (!text) return lines;
    const std::string all = text.get();
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t end = all.find('\n', start);
        lines.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

void StartPageWorking(Zelto& zelto) { app = &zelto; }

void FollowPageWorking() {
    if (!app || app->Tried() == told) return;
    told = app->Tried();
    zw_working_changed();
}

}  // namespace zelto

extern "C" {

// The page's working module has arrived: the batch mode's --working works from now on.
EMSCRIPTEN_KEEPALIVE void zelto_working_arrived() { zelto::SetWorkingWriter(zelto::PageWorkingLines); }

// The record of the latest computation tried, empty before the first.
EMSCRIPTEN_KEEPALIVE const char* zelto_working_record() {
    using zelto::app;
    const zelto::Computation* done = app ? app->LastTried() : nullptr;
    zelto::record = done ? zelto::RecordOf(*done, !app->LastTriedFailed()) : std::string();
    return zelto::record.c_str();
}

}  // extern "C"

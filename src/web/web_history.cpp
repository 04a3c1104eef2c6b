#include "web/web_history.hpp"

#include <emscripten.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/zelto.hpp"
#include "history/kept_history.hpp"
#include "platform/services.hpp"
#include "web/json_text.hpp"

namespace zelto {

namespace {

// As the diagram's: a panel script that runs after the start finds the
// module on the window.
EM_JS(void, zw_history_attach, (), {
    window.zeltoStarted = Module;
    if (window.zeltoHistoryPanel) window.zeltoHistoryPanel.attach(Module);
});
EM_JS(void, zw_history_changed, (), {
    if (window.zeltoHistoryPanel) window.zeltoHistoryPanel.changed();
});
EM_JS(void, zw_history_open, (), {
    if (window.zeltoHistoryPanel) window.zeltoHistoryPanel.open();
});
EM_JS(void, zw_zoom, (int percent), { Module.zeltoPage.setZoom(percent); });

Zelto* app = nullptr;
Services* services = nullptr;
std::function<void()> afterEntryUsed;
std::string text;

const HistoryEntry* EntryAt(int index) {
    if (!app || index < 0 || static_cast<std::size_t>(index) >= app->History().Size()) return nullptr;
    return &app->History().Entries()[static_cast<std::size_t>(index)];
}

}  // namespace

void StartPageHistory(Zelto& zelto, Services& pageServices, std::function<void()> after) {
    app = &zelto;
    services = &pageServices;
    afterEntryUsed = std::move(after);
    zelto.OnHistoryChanged([] { zw_history_changed(); });
    zw_history_attach();
}

bool RunPageWindowCommand(MenuCommand id) {
    if (id == MenuCommand::History) {
        zw_history_open();
        return true;
    }
    if (const int percent = ZoomPercentOf(id)) {
        zw_zoom(percent);
        return true;
    }
    return false;
}

}  // namespace zelto

using zelto::app;

extern "C" {

// The entries' texts, oldest first, as a JSON array.
EMSCRIPTEN_KEEPALIVE const char* zelto_history_entries() {
    zelto::text = "[";
    if (app)
        for (const auto& entry : app->History().Entries()) {
            if (zelto::text.size() > 1) zelto::text += ',';
            zelto::AppendJsonString(zelto::text, entry.text);
        }
    zelto::text += ']';
    return zelto::text.c_str();
}

// The tape as the window keeps it in its file, for the browser's storage.
EMSCRIPTEN_KEEPALIVE const char* zelto_history_kept() {
    if (!app) return "";
    const auto& entries = app->History().Entries();
    zelto::text = zelto::SerializeHistory({entries.begin(), entries.end()});
    return zelto::text.c_str();
}

// The tape from what the browser kept; 0 when that is no history of ours
// (it is then left out and a new history begins).
EMSCRIPTEN_KEEPALIVE int zelto_history_restore(const char* kept, int length) {
    if (!app) return 0;
    auto entries = zelto::ParseHistory(std::string_view(kept, static_cast<std::size_t>(length)));
    if (!entries) return 0;
    app->RestoreHistory(std::move(*entries));
    return 1;
}

EMSCRIPTEN_KEEPALIVE void zelto_history_clear() {
    if (app) app->ClearHistory();
}

EMSCRIPTEN_KEEPALIVE void zelto_history_copy(int index) {
    const auto* entry = zelto::EntryAt(index);
    if (!entry) return;
    zelto::services->SetClipboardText(entry->text);
    if (zelto::afterEntryUsed) zelto::afterEntryUsed();
}

// Puts the entry's result back into the fields: a finished value, which ends an error.
EMSCRIPTEN_KEEPALIVE int zelto_history_put_back(int index) {
    const auto* entry = zelto::EntryAt(index);
    if (!entry) return 0;
    const zelto::HistoryEntry copy = *entry;
    app->PutBack(copy);
    if (zelto::afterEntryUsed) zelto::afterEntryUsed();
    return 1;
}

}  // extern "C"

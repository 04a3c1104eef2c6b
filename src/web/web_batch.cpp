// zeltoBatch for the page's script: one run of the batch mode on the same
// calculator, giving the text that "zelto --batch" prints for the same
// script, letters, clipboard text and files.
#include <emscripten.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "commands/batch_script.hpp"
#include "commands/zelto.hpp"
#include "engine/program_values.hpp"
#include "finance/settings.hpp"
#include "platform/null_canvas.hpp"
#include "platform/services.hpp"
#include "web/web_canvas.hpp"

namespace zelto {

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// The batch mode's services, writing into a text instead of standard output:
// each box is a line "CAPTION: TEXT" answered with OK, the clipboard is kept
// in memory, pictures are drawn on the page's canvases and only measured.
class PageBatchServices final : public Services {
public:
    explicit PageBatchServices(std::string& out) : out_(out) {}

    void MessageBox(BoxOwner, const std::string& text, const std::string& caption) override {
        out_ += Escaped(caption) + ": " + Escaped(text) + "\n";
    }
    void SetControlText(int id, const std::string& text) override { controls_[id] = text; }
    void SetCaption(const std::string&) override {}
    void SetClipboardText(const std::string& text) override {
        text_ = text;
        pictureWidth_ = 0;
    }
    std::optional<std::string> ClipboardText() override { return text_; }
    std::unique_ptr<Canvas> CreatePicture(int width, int height) override {
        return WebCanvas::CreatePicture(width, height);
    }
    void SetClipboardPicture(std::unique_ptr<Canvas> picture) override {
        if (!picture) return;
        text_.reset();
        pictureWidth_ = picture->Width();
        pictureHeight_ = picture->Height();
    }
    Canvas& BeginWindowDrawing() override { return window_; }
    void EndWindowDrawing() override {}
    void ShowHelpIndex() override {}
    void ShowHelpContext(int) override {}
    bool StartPaintProgram() override { return false; }
    void Beep() override {}
    std::optional<std::string> AskText(const std::string&, const std::string&, const std::string&,
                                       int maxLength) override {
        auto answer = std::exchange(answer_, std::nullopt);
        if (answer && maxLength >= 0 && answer->size() > static_cast<std::size_t>(maxLength))
            answer->resize(static_cast<std::size_t>(maxLength));
        return answer;
    }

    void SetAnswer(std::optional<std::string> answer) { answer_ = std::move(answer); }

    // The lines after the script: the clipboard, then the fields.
    void Finish() {
        if (text_) {
            out_ += "clipboard: " + Escaped(*text_) + "\n";
        } else if (pictureWidth_ > 0) {
            char line[64];
            std::snprintf(line, sizeof line, "clipboard: picture %dx%d\n", pictureWidth_, pictureHeight_);
            out_ += line;
        }
        out_ += "fields: " + Control(400) + " | " + Control(401) + " | " + Control(402) + "\n";
    }

private:
    std::string Control(int id) const {
        auto it = controls_.find(id);
        return it == controls_.end() ? "0" : it->second;
    }

    std::string& out_;
    std::map<int, std::string> controls_;
    std::optional<std::string> text_;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    std::optional<std::string> answer_;
    NullCanvas window_;
};

std::string output;
std::string errors;
int runs = 0;

// Each run reads its own files from a directory of its own, which goes again afterwards.
class RunDirectory {
public:
    RunDirectory() : path_("/batch-" + std::to_string(++runs)) {
        char previous[512];
        previous_ = ::getcwd(previous, sizeof previous) ? previous : "/";
        ok_ = ::mkdir(path_.c_str(), 0700) == 0 && ::chdir(path_.c_str()) == 0;
    }
    ~RunDirectory() {
        for (const auto& name : names_) ::unlink(name.c_str());
        if (::chdir(previous_.c_str()) == 0) ::rmdir(path_.c_str());
    }
    bool Ok() const { return ok_; }
    bool Put(const std::string& name, const char* data, int length) {
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return false;
        std::FILE* f = std::fopen(name.c_str(), "wb");
        if (!f) return false;
        names_.push_back(name);
        const bool written = std::fwrite(data, 1, static_cast<std::size_t>(length), f) == static_cast<std::size_t>(length);
        return std::fclose(f) == 0 && written;
    }

private:
    std::string path_, previous_;
    bool ok_ = false;
    std::vector<std::string> names_;
};

std::unique_ptr<RunDirectory> directory;

}  // namespace

}  // namespace zelto

extern "C" {

// A run in three calls: begin, one call per file, then run.
EMSCRIPTEN_KEEPALIVE int zelto_batch_begin() {
    zelto::directory = std::make_unique<zelto::RunDirectory>();
    return zelto::directory->Ok() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int zelto_batch_file(const char* name, const char* data, int length) {
    return zelto::directory && zelto::directory->Put(name, data, length) ? 1 : 0;
}

// Runs the script; the exit status as "zelto --batch" gives it: 0 after a
// script that ran, 2 for one that names what does not exist (nothing runs).
EMSCRIPTEN_KEEPALIVE int zelto_batch_run(const char* script, int scriptLength, const char* commandLine,
                                         const char* clipboard, int clipboardLength, int hasClipboard) {
    using namespace zelto;
    output.clear();
    errors.clear();
    const BatchScript parsed = ParseBatchScript(std::string_view(script, static_cast<std::size_t>(scriptLength)));
    int status = 0;
    if (!parsed.error.empty()) {
        errors = "zelto: script: " + parsed.error + "\n";
        status = 2;
    } else {
        ProgramValues values;
        ApplySwitches(values, commandLine);
        PageBatchServices services(output);
        if (hasClipboard) services.SetClipboardText(std::string(clipboard, static_cast<std::size_t>(clipboardLength)));
        ReadSettingsFromStandardPlaces(values, services);
        Zelto zelto(values, services);
        zelto.SetUp();
        RunBatchScript(zelto, parsed.actions,
                       [&services](std::optional<std::string> answer) { services.SetAnswer(std::move(answer)); });
        services.Finish();
    }
    directory.reset();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* zelto_batch_output() { return zelto::output.data(); }
EMSCRIPTEN_KEEPALIVE int zelto_batch_output_length() { return static_cast<int>(zelto::output.size()); }
EMSCRIPTEN_KEEPALIVE const char* zelto_batch_errors() { return zelto::errors.c_str(); }

}  // extern "C"

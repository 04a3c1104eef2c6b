// zeltoBatch for the page's script: the batch mode's own runner on a script,
// letters, a clipboard text and files, giving the text that "zelto --batch"
// prints for them. The runner reads standard input and writes standard
// output; in the page both are files of the in-memory file system.
#include <emscripten.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "commands/batch_run.hpp"
#include "commands/batch_script.hpp"
#include "commands/command_line.hpp"
#include "platform/forwarding_canvas.hpp"
#include "platform/picture_canvas.hpp"
#include "web/web_canvas.hpp"

namespace zelto {

namespace {

// Pictures on the page's canvases; the page writes no files.
class WebPicture final : public ForwardingCanvas<PictureCanvas> {
public:
    explicit WebPicture(std::unique_ptr<WebCanvas> canvas)
        : ForwardingCanvas(*canvas), canvas_(std::move(canvas)) {}
    bool SavePng(const std::string&, std::string& error) override {
        error = "the page writes no files";
        return false;
    }

private:
    std::unique_ptr<WebCanvas> canvas_;
};

class WebPictureMaker final : public PictureMaker {
public:
    std::unique_ptr<PictureCanvas> MakePicture(int width, int height) override {
        auto canvas = WebCanvas::CreatePicture(width, height);
        if (!canvas) return nullptr;
        return std::make_unique<WebPicture>(std::move(canvas));
    }
};

constexpr const char* BatchInputPath = "/batch-input";
constexpr const char* ScriptFile = "/batch-input/script";
constexpr const char* ClipboardFile = "/batch-input/clipboard";
constexpr const char* OutputFile = "/batch-input/output";
constexpr const char* ErrorFile = "/batch-input/errors";

std::string output, errors;
int runs = 0;

bool WriteFile(const std::string& name, const char* data, int length) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return false;
    const bool written =
        std::fwrite(data, 1, static_cast<std::size_t>(length), f) == static_cast<std::size_t>(length);
    return std::fclose(f) == 0 && written;
}

std::string ReadFile(const char* name) {
    std::string text;
    if (std::FILE* f = std::fopen(name, "rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// Each run reads its files from a working directory of its own, which goes afterwards.
class RunDirectory {
public:
    RunDirectory() : path_("/batch-" + std::to_string(++runs)) {
        char previous[512];
        previous_ = ::getcwd(previous, sizeof previous) ? previous : "/";
        ::mkdir(BatchInputPath, 0700);
        ok_ = ::mkdir(path_.c_str(), 0700) == 0;
    }
    ~RunDirectory() {
        for (const auto& name : names_) ::unlink((path_ + "/" + name).c_str());
        ::rmdir(path_.c_str());
    }
    bool Ok() const { return ok_; }
    bool Put(const std::string& name, const char* data, int length) {
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return false;
        names_.push_back(name);
        return WriteFile(path_ + "/" + name, data, length);
    }
    bool Enter() const { return ::chdir(path_.c_str()) == 0; }
    void Leave() const { (void)::chdir(previous_.c_str()); }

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

// Runs the script with the arguments (a NUL-separated list of argc strings);
// gives the exit status of "zelto --batch ARGS": 0 after a script that ran, 2
// for one that names what does not exist or for a wrong argument.
EMSCRIPTEN_KEEPALIVE int zelto_batch_run(const char* script, int scriptLength, const char* arguments,
                                         int argc, const char* clipboard, int clipboardLength,
                                         int hasClipboard) {
    using namespace zelto;
    output.clear();
    errors.clear();
    std::vector<const char*> argv = {"zelto", "--batch"};
    for (int i = 0; i < argc; ++i, arguments += std::char_traits<char>::length(arguments) + 1)
        argv.push_back(arguments);
    argv.push_back(nullptr);
    CommandLine line = ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
    if (line.mode != CommandLine::Batch) {
        errors =
            "zelto: " + EscapeControls(line.mode == CommandLine::UsageError ? line.error : "not a batch run");
        directory.reset();
        return 2;
    }
    if (!directory || !WriteFile(ScriptFile, script, scriptLength) ||
        (hasClipboard && !WriteFile(ClipboardFile, clipboard, clipboardLength))) {
        errors = "zelto: the page has no room for the script";
        directory.reset();
        return 2;
    }
    line.clipboardIn.reset();
    if (hasClipboard) line.clipboardIn = ClipboardFile;
    line.pictureOut.reset();

    int status = 2;
    if (std::freopen(ScriptFile, "rb", stdin) && std::freopen(OutputFile, "wb", stdout) &&
        std::freopen(ErrorFile, "wb", stderr) && directory->Enter()) {
        WebPictureMaker pictures;
        status = RunBatch(line, &pictures);
        std::fflush(stdout);
        std::fflush(stderr);
        directory->Leave();
    }
    output = ReadFile(OutputFile);
    errors = ReadFile(ErrorFile);
    if (!errors.empty() && errors.back() == '\n') errors.pop_back();
    directory.reset();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* zelto_batch_output() { return zelto::output.data(); }
EMSCRIPTEN_KEEPALIVE int zelto_batch_output_length() { return static_cast<int>(zelto::output.size()); }
EMSCRIPTEN_KEEPALIVE const char* zelto_batch_errors() { return zelto::errors.c_str(); }

}  // extern "C"

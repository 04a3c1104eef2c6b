// zeltoBatch for the page's script: the batch mode's own runner on a script,
// its arguments, a clipboard text and files, giving the text that
// "zelto --batch" prints for them and the files it writes. The runner reads
// standard input and writes standard output; in the page both are files of
// the in-memory file system.
#include <emscripten.h>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "commands/batch_run.hpp"
#include "commands/batch_script.hpp"
#include "commands/command_line.hpp"
#include "commands/zelto.hpp"
#include "files/output_file.hpp"
#include "platform/forwarding_canvas.hpp"
#include "platform/picture_canvas.hpp"
#include "web/plain_name.hpp"
#include "web/web_canvas.hpp"

namespace zelto {

namespace {

// The PNG bytes of a canvas of the page, in a block of the heap that the
// caller frees; null when the browser gives none.
EM_JS(char*, zw_canvas_png, (int handle, int* length), {
    const bytes = Module.zeltoPage.canvasPng(handle);
    if (!bytes) return 0;
    const ptr = _malloc(bytes.length);
    if (!ptr) return 0;
    HEAPU8.set(bytes, ptr);
    HEAP32[length >> 2] = bytes.length;
    return ptr;
});

bool WriteFile(const std::string& name, const char* data, int length);

// Pictures on the page's canvases, saved as PNG files of the run's directory.
class WebPicture final : public ForwardingCanvas<PictureCanvas> {
public:
    explicit WebPicture(std::unique_ptr<WebCanvas> canvas)
        : ForwardingCanvas(*canvas), canvas_(std::move(canvas)) {}
    Result SavePng(const std::string& fileName) override {
        std::string png;
        if (Result encoded = EncodePng(png); !encoded) return encoded;
        // Through the one checked writer, as on the desktop.
        if (!WriteFileAtomically(fileName, png))
            return Result::Failure(std::string("the page has no room for it"));
        return {};
    }
    Result EncodePng(std::string& png) override {
        int length = 0;
        std::unique_ptr<char, decltype(&std::free)> bytes(zw_canvas_png(canvas_->Handle(), &length),
                                                          &std::free);
        if (!bytes) return Result::Failure(std::string("the browser made no PNG of the picture"));
        png.assign(bytes.get(), static_cast<std::size_t>(length));
        return {};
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

// The files that the last run wrote (--picture-out, --diagram-out), by the names its arguments gave.
struct Written {
    std::string name, bytes;
};
std::vector<Written> written;

// The run's own scratch files in the page's memory (the script, the
// clipboard text), made anew for each run in a folder that goes with it.
bool WriteFile(const std::string& name, const char* data, int length) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return false;
    const bool written =
        std::fwrite(data, 1, static_cast<std::size_t>(length), f) == static_cast<std::size_t>(length);
    return std::fclose(f) == 0 && written;
}

std::string ReadFile(const std::string& name) {
    std::string text;
    if (std::FILE* f = std::fopen(name.c_str(), "rb")) {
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
        if (!IsPlainName(name)) return false;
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

// What "zelto --batch ARGS" prints before any script is read: --help and
// --version, and for a wrong argument the message and the usage.
int AnswerWithoutScript(const CommandLine& line) {
    // The page's arguments always hold --batch: a line is a run or answered at once.
    const ImmediateAnswer answer =
        AnswerWithoutRun(line).value_or(ImmediateAnswer{"", "zelto: not a batch run", 2});
    output = answer.output;
    errors = answer.errors;
    if (!errors.empty() && errors.back() == '\n') errors.pop_back();
    return answer.status;
}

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
    written.clear();
    CommandLine line = ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
    if (line.mode != CommandLine::Batch) {
        directory.reset();
        return AnswerWithoutScript(line);
    }
    std::vector<std::string> outputs;
    if (line.pictureOut) outputs.push_back(*line.pictureOut);
    if (line.diagramOut) outputs.push_back(*line.diagramOut);
    // The page keeps its own files (the kept list file, zelto.ini) beside the
    // runs' directories: what a run writes is a plain name in its own.
    for (const auto& name : outputs)
        if (!IsPlainName(name)) {
            errors =
                "zelto: the page writes files only by plain names, without \"/\": " + EscapeControls(name);
            directory.reset();
            return 2;
        }
    if (!directory || !WriteFile(ScriptFile, script, scriptLength) ||
        (hasClipboard && !WriteFile(ClipboardFile, clipboard, clipboardLength))) {
        errors = "zelto: the page has no room for the script";
        directory.reset();
        return 2;
    }
    // The clipboard text given beside the arguments stands for a last --clipboard-in.
    if (hasClipboard) line.clipboardIn = ClipboardFile;

    int status = 2;
    if (std::freopen(ScriptFile, "rb", stdin) && std::freopen(OutputFile, "wb", stdout) &&
        std::freopen(ErrorFile, "wb", stderr) && directory->Enter()) {
        WebPictureMaker pictures;
        status = RunBatch(line, &pictures);
        std::fflush(stdout);
        std::fflush(stderr);
        for (const auto& name : outputs) {
            if (::access(name.c_str(), F_OK) != 0) continue;
            written.push_back({name, ReadFile(name)});
            ::unlink(name.c_str());
        }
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

// The files that the last run wrote: their number, and each one's name and bytes.
EMSCRIPTEN_KEEPALIVE int zelto_batch_written_count() { return static_cast<int>(zelto::written.size()); }
EMSCRIPTEN_KEEPALIVE const char* zelto_batch_written_name(int i) {
    return i >= 0 && i < zelto_batch_written_count() ? zelto::written[i].name.c_str() : "";
}
EMSCRIPTEN_KEEPALIVE const char* zelto_batch_written_data(int i) {
    return i >= 0 && i < zelto_batch_written_count() ? zelto::written[i].bytes.data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int zelto_batch_written_length(int i) {
    return i >= 0 && i < zelto_batch_written_count() ? static_cast<int>(zelto::written[i].bytes.size()) : 0;
}

// The bytes of the heap in use, for the tests and the bench that hold the
// memory of many runs flat.
EMSCRIPTEN_KEEPALIVE int zelto_heap_in_use() { return static_cast<int>(mallinfo().uordblks); }

}  // extern "C"

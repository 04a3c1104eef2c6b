#include "batch/batch.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_services.hpp"
#include "batch/command_line.hpp"
#include "commands/batch_script.hpp"
#include "commands/zelto.hpp"
#include "finance/input_file.hpp"
#include "finance/settings.hpp"

namespace zelto {

namespace {

// Neither a script nor a clipboard file is allowed to take memory without bound.
constexpr std::size_t kMaxInputBytes = 64u << 20;

// Reads the script in pieces and joins them once its size is known: a string
// grown by doubling would hold the old and the new copy at once, twice the
// script, while it moves.
bool ReadAll(std::FILE* file, std::string& out) {
    // Each piece is as long as what was read: a script of one line costs no
    // megabyte of zeros at the batch mode's start.
    char buffer[1 << 16];
    std::vector<std::string> pieces;
    std::size_t total = 0;
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
        if (n == 0) break;
        total += n;
        if (total > kMaxInputBytes) return false;
        pieces.emplace_back(buffer, n);
    }
    if (std::ferror(file)) return false;
    out.clear();
    out.reserve(total);
    for (auto& piece : pieces) {
        out += piece;
        std::string().swap(piece);
    }
    return true;
}

// The message may hold a file name or a piece of the script: escaped, it stays one line.
int Fail(std::FILE* err, const std::string& message, int status = 2) {
    std::fprintf(err, "zelto: %s\n", EscapeControls(message).c_str());
    return status;
}

}  // namespace

int RunBatch(const CommandLine& options, PictureMaker* pictures) {
    return RunBatch(options, pictures, stdin, stdout, stderr);
}

int RunBatch(const CommandLine& options, PictureMaker* pictures, std::FILE* in, std::FILE* out, std::FILE* err) {
    std::string text;
    if (!ReadAll(in, text)) return Fail(err, "cannot read the script from standard input");
    // The whole script is checked before any of it runs; then it runs from its text.
    if (const std::string error = CheckBatchScript(text); !error.empty()) return Fail(err, "script: " + error);

    std::optional<std::string> clipboard;
    if (options.clipboardIn) {
        std::string bytes, cause;
        InputFile::Status status;
        if (!ReadWholeFile(*options.clipboardIn, kMaxInputBytes, bytes, status, cause))
            return Fail(err, "cannot read " + *options.clipboardIn + ": " + cause);
        clipboard = std::move(bytes);
    }

    ProgramValues values;
    ApplySwitches(values, options.letters);
    BatchServices services(out, pictures);
    if (clipboard) services.SetClipboardText(*clipboard);
    ReadSettingsFromStandardPlaces(values, services);

    Zelto zelto(values, services);
    zelto.SetUp();
    zelto.KeepHistory(options.history);
    zelto.DrawWindow(false);
    RunBatchScript(zelto, text,
                   [&services](std::optional<std::string> answer) { services.SetAnswer(std::move(answer)); });

    // Only this run's entries: the batch mode never reads nor writes the kept history.
    if (options.history)
        for (const HistoryEntry& entry : zelto.History().Entries())
            services.Print("history: " + EscapeControls(entry.text) + "\n");
    if (const auto t = services.ClipboardText())
        services.Print("clipboard: " + EscapeControls(*t) + "\n");
    else if (const auto& picture = services.Picture())
        services.Print("clipboard: picture " + std::to_string(picture->Width()) + "x" +
                       std::to_string(picture->Height()) + "\n");
    // A pasted field text may hold a line end: escaped, the result stays the last line.
    services.Print("fields: " + EscapeControls(services.ControlText(FirstFieldId)) + " | " +
                   EscapeControls(services.ControlText(FirstFieldId + 1)) + " | " + EscapeControls(services.ControlText(FirstFieldId + 2)) +
                   "\n");
    // Output that did not arrive (a full disk, a closed pipe) is a failure, as
    // for any tool; the picture is still written.
    int status = 0;
    if (const int error = services.FinishOutput()) status = Fail(err, std::string("write error on standard output: ") +
                                                                 std::strerror(error), 1);

    if (options.pictureOut) {
        PictureCanvas* picture = services.Picture();
        if (!picture) return Fail(err, "the clipboard holds no picture; " + *options.pictureOut + " not written", 1);
        std::string error;
        if (!picture->SavePng(*options.pictureOut, error))
            return Fail(err, "cannot write " + *options.pictureOut + ": " + error, 1);
    }
    return status;
}

}  // namespace zelto

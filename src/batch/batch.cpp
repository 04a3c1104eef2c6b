#include "batch/batch.hpp"

#include <cstdio>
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

bool ReadAll(std::FILE* file, std::string& out) {
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (out.size() + n > kMaxInputBytes) return false;
        out.append(buffer, n);
    }
    return !std::ferror(file);
}

// The message may hold a file name or a piece of the script: escaped, it stays one line.
int Fail(const std::string& message, int status = 2) {
    std::fprintf(stderr, "zelto: %s\n", EscapeControls(message).c_str());
    return status;
}

}  // namespace

int RunBatch(const CommandLine& options, PictureMaker* pictures) {
    std::string text;
    if (!ReadAll(stdin, text)) return Fail("cannot read the script from standard input");
    const BatchScript script = ParseBatchScript(text);
    if (!script.error.empty()) return Fail("script: " + script.error);

    std::optional<std::string> clipboard;
    if (options.clipboardIn) {
        std::string bytes, cause;
        InputFile::Status status;
        if (!ReadWholeFile(*options.clipboardIn, kMaxInputBytes, bytes, status, cause))
            return Fail("cannot read " + *options.clipboardIn + ": " + cause);
        clipboard = std::move(bytes);
    }

    ProgramValues values;
    ApplySwitches(values, options.letters);
    BatchServices services(stdout, pictures);
    if (clipboard) services.SetClipboardText(*clipboard);
    ReadSettingsFromStandardPlaces(values, services);

    Zelto zelto(values, services);
    zelto.SetUp();
    RunBatchScript(zelto, script.actions,
                   [&services](std::optional<std::string> answer) { services.SetAnswer(std::move(answer)); });

    // Only this run's entries: the batch mode never reads nor writes the kept history.
    if (options.history)
        for (const HistoryEntry& entry : zelto.History().Entries()) {
            const std::string line = "history: " + EscapeControls(entry.text) + "\n";
            std::fwrite(line.data(), 1, line.size(), stdout);
        }
    if (const auto& t = services.Text()) {
        const std::string line = "clipboard: " + EscapeControls(*t) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    else if (const auto& picture = services.Picture())
        std::printf("clipboard: picture %dx%d\n", picture->Width(), picture->Height());
    // A pasted field text may hold a line end: escaped, the result stays the last line.
    const std::string fields = "fields: " + EscapeControls(services.ControlText(400)) + " | " +
                               EscapeControls(services.ControlText(401)) + " | " +
                               EscapeControls(services.ControlText(402)) + "\n";
    std::fwrite(fields.data(), 1, fields.size(), stdout);
    std::fflush(stdout);

    if (options.pictureOut) {
        PictureCanvas* picture = services.Picture();
        if (!picture) return Fail("the clipboard holds no picture; " + *options.pictureOut + " not written", 1);
        std::string error;
        if (!picture->SavePng(*options.pictureOut, error))
            return Fail("cannot write " + *options.pictureOut + ": " + error, 1);
    }
    return 0;
}

}  // namespace zelto

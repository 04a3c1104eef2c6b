#include "batch/batch.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_services.hpp"
#include "commands/batch_script.hpp"
#include "commands/zelto.hpp"
#include "finance/input_file.hpp"
#include "finance/settings.hpp"

namespace zelto {

namespace {

// Neither a script nor a clipboard file is allowed to take memory without bound.
constexpr std::size_t kMaxInputBytes = 64u << 20;

constexpr const char* kUsage =
    "usage: zelto [LETTERS...]          open the calculator window\n"
    "       zelto --batch [LETTERS...] [--clipboard-in FILE] [--picture-out FILE.png] [--history]\n"
    "                    < SCRIPT\n"
    "       zelto --help | --version\n"
    "\n"
    "LETTERS: the command line is searched for two letters, in either case and\n"
    "anywhere: s paints the background with few rings (quick), n turns off the\n"
    "hint shown after an angle computation. \"-s -n\", \"sn\" and \"snow\" all set both.\n"
    "\n"
    "The batch mode runs the calculator without a window. Every character of the\n"
    "script on standard input is a key typed on the keyboard (1;2;3+4;5;6= adds two\n"
    "vectors); blanks, tabs and line ends only separate keys. Besides:\n"
    "  {Enter} {Backspace} {F1}  those keys\n"
    "  [CAPTION]                 a click on the keypad button with that caption,\n"
    "                            without \"&\": [M1] [+ r *] [e.v.] [Euro] [$] [N] [copy] [|x|] [<-]\n"
    "  {ID}                      a command of the \"calculator\" pop-up ({502} normalises,\n"
    "                            {501} shows the length, {23} and {24} recall M1 and M2);\n"
    "                            {522=NAME} sets the list-file name, {522} alone\n"
    "                            cancels that dialog\n"
    "Each message box is written as one line \"CAPTION: TEXT\" (line breaks as \\n) and\n"
    "answered with OK. At the end, when the clipboard holds text, a line\n"
    "\"clipboard: TEXT\" (\\n and \\r for line breaks and carriage returns), or for a\n"
    "picture \"clipboard: picture WIDTHxHEIGHT\", and then \"fields: A | B | C\".\n"
    "  --clipboard-in FILE       the clipboard holds the bytes of FILE as text at start\n"
    "  --picture-out FILE.png    saves the clipboard's picture at the end as PNG\n"
    "  --history                 before the clipboard line, one line \"history: TEXT\" for\n"
    "                            every computation of the script that gave a result,\n"
    "                            as the window's history lists it (the kept history of\n"
    "                            the window is neither read nor written)\n"
    "zelto.ini and the list file are read from the current directory.\n"
    "Exit status: 0 after a script that ran; 2 for a script that cannot be read or\n"
    "names a button, key or command that does not exist (nothing runs then).\n";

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
int Fail(const std::string& message) {
    std::fprintf(stderr, "zelto: %s\n", EscapeControls(message).c_str());
    return 2;
}

struct BatchOptions {
    std::string commandLine;
    std::optional<std::string> clipboardIn;
    std::optional<std::string> pictureOut;
    bool history = false;  // print this run's history tape
};

std::optional<BatchOptions> ParseOptions(int argc, char** argv, std::string& error) {
    BatchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--batch") continue;
        if (arg == "--history") {
            options.history = true;
            continue;
        }
        if (arg == "--clipboard-in" || arg == "--picture-out") {
            if (i + 1 >= argc) {
                error = arg + " needs a file name";
                return std::nullopt;
            }
            (arg == "--clipboard-in" ? options.clipboardIn : options.pictureOut) = argv[++i];
            continue;
        }
        if (!options.commandLine.empty()) options.commandLine += ' ';
        options.commandLine += arg;
    }
    return options;
}

}  // namespace

bool IsBatchInvocation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--batch") || !std::strcmp(argv[i], "--help") ||
            !std::strcmp(argv[i], "--version"))
            return true;
    return false;
}

int RunBatch(int argc, char** argv) {
    bool batch = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("zelto %s\n", ProgramVersion());
            return 0;
        }
        batch = batch || !std::strcmp(argv[i], "--batch");
    }
    if (!batch) return Fail("nothing to do (see zelto --help)");

    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) return Fail(error);

    std::string text;
    if (!ReadAll(stdin, text)) return Fail("cannot read the script from standard input");
    const BatchScript script = ParseBatchScript(text);
    if (!script.error.empty()) return Fail("script: " + script.error);

    std::optional<std::string> clipboard;
    if (options->clipboardIn) {
        std::string bytes, cause;
        InputFile::Status status;
        if (!ReadWholeFile(*options->clipboardIn, kMaxInputBytes, bytes, status, cause))
            return Fail("cannot read " + *options->clipboardIn + ": " + cause);
        clipboard = std::move(bytes);
    }

    ProgramValues values;
    ApplySwitches(values, options->commandLine);
    BatchServices services(stdout);
    if (clipboard) services.SetClipboardText(*clipboard);
    ReadSettingsFromStandardPlaces(values, services);

    Zelto zelto(values, services);
    zelto.SetUp();
    RunBatchScript(zelto, script.actions,
                   [&services](std::optional<std::string> answer) { services.SetAnswer(std::move(answer)); });

    // Only this run's entries: the batch mode never reads nor writes the kept history.
    if (options->history)
        for (const HistoryEntry& entry : zelto.History().Entries()) {
            const std::string line = "history: " + EscapeControls(entry.text) + "\n";
            std::fwrite(line.data(), 1, line.size(), stdout);
        }
    if (const auto& t = services.Text()) {
        const std::string line = "clipboard: " + EscapeControls(*t) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    else if (const auto& picture = services.Picture())
        std::printf("clipboard: picture %dx%d\n", picture->width(), picture->height());
    // A pasted field text may hold a line end: escaped, the result stays the last line.
    const std::string fields = "fields: " + EscapeControls(services.ControlText(400)) + " | " +
                               EscapeControls(services.ControlText(401)) + " | " +
                               EscapeControls(services.ControlText(402)) + "\n";
    std::fwrite(fields.data(), 1, fields.size(), stdout);
    std::fflush(stdout);

    if (options->pictureOut) {
        const auto& picture = services.Picture();
        if (!picture) {
            std::fprintf(stderr, "zelto: the clipboard holds no picture; %s not written\n",
                         options->pictureOut->c_str());
            return 1;
        }
        if (!picture->save(QString::fromLocal8Bit(options->pictureOut->c_str()), "PNG")) {
            std::fprintf(stderr, "zelto: cannot write %s\n", options->pictureOut->c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace zelto

/*
 * Turns the program's arguments into a CommandLine and answers the ones that need no run.
 * ParseCommandLine looks up each argument in the CommandLineOptions table, gathers the other words
 * as switch letters, and checks combinations once all arguments are read. AnswerWithoutRun then
 * supplies the texts and exit status for help, version and wrong arguments, or nothing when the
 * window or the batch mode is to run.
 */
#include "commands/command_line.hpp"

#include <string_view>

#include "commands/batch_script.hpp"
#include "commands/zelto.hpp"

namespace zelto {

// Printed to standard output for --help and after the message for a wrong argument, so it ends
// with its own line end.
const char* const UsageText =
    "usage: zelto [LETTERS...]          open the calculator window\n"
    "       zelto --batch [LETTERS...] [--clipboard-in FILE] [--picture-out FILE.png]\n"
    "                    [--diagram-out FILE.svg|FILE.png] [--history] [--working]\n"
    "                    < SCRIPT\n"
    "       zelto -h | --help | -V | --version\n"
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
    "Each message box is written as one line \"CAPTION: TEXT\" and answered with OK.\n"
    "At the end, when the clipboard holds text, a line \"clipboard: TEXT\", or for a\n"
    "picture \"clipboard: picture WIDTHxHEIGHT\", and then \"fields: A | B | C\".\n"
    "Every text printed stays on its line: a line feed is written \\n, a carriage\n"
    "return \\r and any other control character \\xNN (two hex digits).\n"
    "  --clipboard-in FILE       the clipboard holds the bytes of FILE as text at start\n"
    "  --picture-out FILE.png    saves the clipboard's picture at the end as PNG,\n"
    "                            through a temporary file: a failed write keeps the old file\n"
    "  --diagram-out FILE        saves the diagram of the state at the end of the\n"
    "                            script, as the window's diagram shows it (the vectors,\n"
    "                            or the capital chart after Kn, e.v., KnL or {601}):\n"
    "                            SVG for FILE.svg, PNG for FILE.png, written as\n"
    "                            --picture-out writes; - writes the SVG to standard\n"
    "                            output (the text lines then on standard error)\n"
    "  --history                 before the clipboard line, one line \"history: TEXT\" for\n"
    "                            every computation of the script that gave a result,\n"
    "                            as the window's history lists it (the kept history of\n"
    "                            the window is neither read nor written)\n"
    "  --working                 after those, one line \"working: TEXT\" for every line\n"
    "                            of the working of every such computation: its formula,\n"
    "                            the numbers put in, the values between and the result,\n"
    "                            exact where the typed numbers are; the lines are UTF-8\n"
    "The list file is read from the current directory. zelto.ini is the first of\n"
    "./zelto.ini, $XDG_CONFIG_HOME/zelto/zelto.ini (~/.config/zelto/zelto.ini) and\n"
    "zelto/zelto.ini in each folder of $XDG_CONFIG_DIRS (/etc/xdg) that exists, in\n"
    "the window and in the batch mode alike. What the window remembers is kept in\n"
    "$XDG_CONFIG_HOME/zelto/remembered.conf; the batch mode never touches it.\n"
    "Exit status: 0 after a script that ran; 2 for a script that cannot be read or\n"
    "names a button, key or command that does not exist (nothing runs then), and\n"
    "for an argument beginning with \"--\" that is no option; 1 when the output,\n"
    "the picture or the diagram could not be written (the reason on standard error).\n";

namespace {

// Spellings must match whole and in the same case: "-V" is an option, "-v" is not and ends up
// among the letters. The test for an empty shortName is needed because an empty argument would
// otherwise match the first row, --batch. The result points into the constant table; null means no
// option.
const CommandLineOption* FindOption(std::string_view arg) {
    for (const CommandLineOption& option : CommandLineOptions)
        if (arg == option.longName || (*option.shortName && arg == option.shortName)) return &option;
    return nullptr;
}

}  // namespace

// Stops at the first argument that settles the matter: "--help --foo" gives Help, "--foo --help" a
// usage error. For "--history s --batch" the loop sets history, letters "s" and batch, and the
// mode becomes Batch only at the end. The program's own name, argv[0], is skipped.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    const char* batchOnly = nullptr;  // the first option that only the batch mode takes
    bool batch = false;
    // Returns a copy of line, so what was read before the error stays in it beside the message.
    auto usageError = [&line](std::string error) {
        line.mode = CommandLine::UsageError;
        line.error = std::move(error);
        return line;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const CommandLineOption* option = FindOption(arg);
        if (!option) {
            // Only a double dash makes an unknown word an error; "-s" goes on to the letters. A
            // bare "--" is refused too.
            if (arg.starts_with("--")) return usageError("unknown option " + std::string(arg));
            // The blank goes only between words, so "-s" and "-n" become "-s -n".
            if (!line.letters.empty()) line.letters += ' ';
            line.letters += arg;
            continue;
        }
        const std::string_view name = option->longName;
        if (name == "--help") {
            line.mode = CommandLine::Help;
            return line;
        }
        if (name == "--version") {
            line.mode = CommandLine::Version;
            return line;
        }
        if (name == "--batch") {
            batch = true;
            continue;
        }
        // Keeps the spelling for the message, and only the first one. Whether it is an error can't
        // be told yet, since --batch may still follow.
        if (!batchOnly) batchOnly = argv[i];
        // An empty argument name in the table marks a plain switch. Any switch not handled above
        // and not --history sets working, so a new row in the table needs its own branch here.
        if (!*option->argument) {
            (name == "--history" ? line.history : line.working) = true;
            continue;
        }
        // The next argument is taken as the file name whatever it looks like, which lets "-"
        // through, and also a word beginning with "--". The ++i below keeps it from being read
        // again as an option. When an option is repeated, the last name wins. Any option with a
        // name other than the two tested falls to diagramOut, so a new one needs a branch.
        if (i + 1 >= argc) return usageError(std::string(arg) + " needs a file name");
        (name == "--clipboard-in"  ? line.clipboardIn
         : name == "--picture-out" ? line.pictureOut
                                   : line.diagramOut) = argv[++i];
    }
    // Checked after the loop so that the order of the arguments doesn't matter.
    if (batchOnly && !batch)
        return usageError(std::string(batchOnly) + " belongs to the batch mode (--batch)");
    // Compares the plain "-" only; other names pass here.
    if (line.pictureOut == "-" && line.diagramOut == "-") return usageError(BothOnStandardOutput);
    line.mode = batch ? CommandLine::Batch : CommandLine::Window;
    return line;
}

// The status is 0 for help and version and 2 for a wrong argument, as UsageText promises. The
// output and the errors are never both filled.
std::optional<ImmediateAnswer> AnswerWithoutRun(const CommandLine& line) {
    switch (line.mode) {
        case CommandLine::Help: return ImmediateAnswer{UsageText, "", 0};
        case CommandLine::Version:
            return ImmediateAnswer{std::string("zelto ") + ProgramVersion() + "\n", "", 0};
        case CommandLine::UsageError:
            // The message can quote an argument as it was typed, so its control characters are
            // escaped to keep it on one line. UsageText is added unescaped because its line ends
            // are wanted.
            return ImmediateAnswer{"", "zelto: " + EscapeControls(line.error) + "\n\n" + UsageText, 2};
        case CommandLine::Window:
        case CommandLine::Batch: break;
    }
    // Window and Batch arrive here: the caller has to do the run itself.
    return std::nullopt;
}

}  // namespace zelto

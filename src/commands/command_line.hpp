#pragma once

#include <optional>
#include <string>

namespace zelto {

// What the program's arguments ask for, decided before anything is loaded.
struct CommandLine {
    enum Mode { Window, Batch, Help, Version, UsageError };
    Mode mode = Window;
    // The arguments that are no option, joined by blanks: where the switch
    // letters are looked for.
    std::string letters;
    std::optional<std::string> clipboardIn;
    std::optional<std::string> pictureOut;
    std::optional<std::string> diagramOut;  // .svg, or .png through the pictures
    bool history = false;                   // print this run's history tape
    bool working = false;                   // print the working of each computation
    std::string error;                      // UsageError: what is wrong, for standard error
};

// Reads the arguments from left to right. -h/--help and -V/--version decide at
// once; an argument that begins with "--" must be one of the options; every
// other argument is a word of switch letters (so "-s", "/S" and "snow" work as
// they always did).
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The options, in the order the usage and the command-line help pages list
// them: their spellings (a short one first where there is one) and the file
// name an option takes. The parser knows an option by this table; the help
// pages' tests hold every translation's option table to it.
struct CommandLineOption {
    const char* shortName;  // "" where there is none
    const char* longName;
    const char* argument;  // "" for an option without one
};
inline constexpr CommandLineOption CommandLineOptions[] = {
    {"", "--batch", ""},           {"", "--clipboard-in", "FILE"}, {"", "--picture-out", "FILE.png"},
    {"", "--diagram-out", "FILE"}, {"", "--history", ""},          {"", "--working", ""},
    {"-h", "--help", ""},          {"-V", "--version", ""},
};

// The usage summary that --help prints.
extern const char* const UsageText;

// Both outputs named as standard output: "-" refused while the arguments are
// read, another name of it (/dev/stdout) when the run opens it.
inline constexpr const char* BothOnStandardOutput =
    "--picture-out and --diagram-out cannot both write to standard output";

// What the program answers at once, running nothing: for --help and
// --version the text for standard output, for a wrong argument its message
// and the usage for standard error; and the exit status. The program and
// the page's zeltoBatch both print it.
struct ImmediateAnswer {
    std::string output, errors;
    int status = 0;
};
// The answer of a Help, Version or UsageError line; nothing for a run.
std::optional<ImmediateAnswer> AnswerWithoutRun(const CommandLine& line);

}  // namespace zelto

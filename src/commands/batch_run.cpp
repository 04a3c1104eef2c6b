#include "commands/batch_run.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/batch_script.hpp"
#include "commands/batch_services.hpp"
#include "commands/command_line.hpp"
#include "commands/diagram_follower.hpp"
#include "commands/zelto.hpp"
#include "diagram/vector_diagram.hpp"
#include "files/input_file.hpp"
#include "files/output_file.hpp"
#include "finance/settings.hpp"

namespace zelto {

namespace {

WorkingWriter workingWriter = nullptr;

// Neither a script nor a clipboard file is allowed to take memory without bound.
constexpr std::size_t MaxInputBytes = 64u << 20;

// The script's bytes, in one block that grows in place: realloc moves the
// pages of a large block rather than copying them, so neither the memory nor
// the address space ever holds the script twice, as a string grown by
// doubling (or pieces joined at the end) would while it moves.
class ScriptText {
public:
    ~ScriptText() { std::free(data_); }
    std::string_view View() const { return {data_ ? data_ : "", size_}; }

    // Reads the script from the stream; false with the reason.
    bool Read(std::FILE* file, std::string& error) {
        // A file's size is known: one block of that size (and room for one
        // byte more, to see that it grew). A pipe grows the block as it comes.
        struct stat info {};
        std::size_t want = 1 << 16;
        if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
            want = static_cast<std::size_t>(std::min<std::uint64_t>(info.st_size, MaxInputBytes)) + 1;
        for (;;) {
            if (size_ == capacity_ && !Grow(size_ == 0 ? want : NextCapacity())) {
                error = "not enough memory for the script";
                return false;
            }
            // Not filled before it is read into: a script of one line costs a page.
            const std::size_t n = std::fread(data_ + size_, 1, capacity_ - size_, file);
            if (n == 0) break;
            size_ += n;
            if (size_ > MaxInputBytes) {
                error = "the script is larger than " + std::to_string(MaxInputBytes >> 20) + " MiB";
                return false;
            }
        }
        if (std::ferror(file)) {
            error = "cannot read the script from standard input";
            return false;
        }
        return true;
    }

private:
    // Doubling while small, then in steps of 8 MiB: the block is never much
    // larger than the script, up to one byte past the bound.
    std::size_t NextCapacity() const {
        constexpr std::size_t Step = 8 << 20;
        return std::min(capacity_ < Step ? capacity_ * 2 : capacity_ + Step, MaxInputBytes + 1);
    }
    bool Grow(std::size_t capacity) {
        char* grown = static_cast<char*>(std::realloc(data_, capacity));
        if (!grown) return false;
        data_ = grown;
        capacity_ = capacity;
        return true;
    }

    char* data_ = nullptr;
    std::size_t size_ = 0, capacity_ = 0;
};

// "-" for --picture-out or --diagram-out, or a name for the standard output
// itself (/dev/stdout, /proc/self/fd/1): the PNG or SVG is written to it
// instead of through a temporary file, which a pipe cannot be replaced by.
bool NamesStandardOutput(const std::string& name, std::FILE* out) {
    if (name == "-") return true;
    struct stat target {
    }, output{};
    return ::stat(name.c_str(), &target) == 0 && ::fstat(::fileno(out), &output) == 0 &&
           target.st_dev == output.st_dev && target.st_ino == output.st_ino;
}

// Writes all the bytes; 0, or the errno of the failure.
int WriteAll(std::FILE* out, std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fflush(out) != 0)
        return errno ? errno : EIO;
    return 0;
}

// The diagram as the window would show it now, SVG or PNG by the file's
// ending: into the file, or for the standard output into bytes, where a
// name without either ending gets SVG. False with the reason.
Result WriteDiagram(Zelto& zelto, PictureMaker* pictures, const std::string& name, bool toOutput,
                    std::string& bytes) {
    DiagramFollower diagram(zelto);
    diagram.Refresh();
    const MakeDiagramPicture make = [pictures] {
        return pictures ? pictures->MakePicture(DiagramWidth, DiagramHeight) : nullptr;
    };
    if (!toOutput) return diagram.Save(name, make);
    return diagram.Encode(DiagramFileOf(name).value_or(DiagramFile::Svg), make, bytes);
}

// The message may hold a file name or a piece of the script: escaped, it stays one line.
int Fail(std::FILE* err, const std::string& message, int status = 2) {
    std::fprintf(err, "zelto: %s\n", EscapeControls(message).c_str());
    return status;
}

}  // namespace

void SetWorkingWriter(WorkingWriter writer) { workingWriter = writer; }

int RunBatch(const CommandLine& options, PictureMaker* pictures) {
    return RunBatch(options, pictures, stdin, stdout, stderr);
}

int RunBatch(const CommandLine& options, PictureMaker* pictures, std::FILE* in, std::FILE* out,
             std::FILE* err) {
    if (options.working && !workingWriter)
        return Fail(err, "--working: the working has not arrived yet (the page: await zeltoWorkingReady)", 1);
    ScriptText script;
    std::string error;
    if (!script.Read(in, error)) return Fail(err, error);
    const std::string_view text = script.View();
    // The whole script is checked before any of it runs; then it runs from its text.
    if (error = CheckBatchScript(text); !error.empty()) return Fail(err, "script: " + error);

    std::optional<std::string> clipboard;
    if (options.clipboardIn) {
        std::string bytes, cause;
        InputFile::Status status;
        if (!ReadWholeFile(*options.clipboardIn, MaxInputBytes, bytes, status, cause))
            return Fail(err, "cannot read " + *options.clipboardIn + ": " + cause);
        clipboard = std::move(bytes);
    }

    // A picture or a diagram for the standard output has it to itself: the
    // lines that would go there (boxes, history, clipboard, fields) go to
    // standard error, so that what is piped on is a PNG or an SVG and nothing else.
    const bool pictureToOutput = options.pictureOut && NamesStandardOutput(*options.pictureOut, out);
    const bool diagramToOutput = options.diagramOut && NamesStandardOutput(*options.diagramOut, out);
    if (pictureToOutput && diagramToOutput) return Fail(err, BothOnStandardOutput);
    // An SVG is text, which a terminal shows; a PNG would scramble it.
    const bool pngToOutput =
        pictureToOutput || (diagramToOutput && DiagramFileOf(*options.diagramOut) == DiagramFile::Png);
    if (pngToOutput && ::isatty(::fileno(out))) {
        const std::string& name = pictureToOutput ? *options.pictureOut : *options.diagramOut;
        return Fail(err, "cannot write " + name + ": standard output is a terminal", 1);
    }
    const bool linesToError = pictureToOutput || diagramToOutput;
    ProgramValues values;
    ApplySwitches(values, options.letters);
    BatchServices services(linesToError ? err : out, pictures);
    if (clipboard) services.TakeClipboardText(std::move(*clipboard));
    ReadSettingsFromStandardPlaces(values, services);

    Zelto zelto(values, services);
    zelto.SetUp();
    // Only a diagram that is written follows the list file's years.
    zelto.FollowChart(options.diagramOut.has_value());
    // The working is made from the tape's computations.
    zelto.KeepHistory(options.history || options.working);
    // Without a history, a working or a diagram nothing looks at what was computed.
    zelto.RecordComputations(options.history || options.working || options.diagramOut.has_value());
    zelto.Calc().KeepTypedTexts = options.working;
    zelto.DrawWindow(false);
    RunBatchScript(zelto, text,
                   [&services](std::optional<std::string> answer) { services.SetAnswer(std::move(answer)); });

    // Only this run's entries: the batch mode never reads nor writes the kept history.
    if (options.history)
        for (const HistoryEntry& entry : zelto.History().Entries())
            services.Print("history: " + EscapeControls(entry.text) + "\n");
    if (options.working)
        for (std::size_t i = 0; i < zelto.History().Size(); ++i)
            if (const Computation* done = zelto.ComputationOfEntry(i))
                for (const std::string& line : workingWriter(*done))
                    services.Print("working: " + EscapeControls(line) + "\n");
    if (const auto& t = services.HeldClipboardText())
        services.PrintEscaped("clipboard: ", *t);
    else if (const auto& picture = services.Picture())
        services.Print("clipboard: picture " + std::to_string(picture->Width()) + "x" +
                       std::to_string(picture->Height()) + "\n");
    // A pasted field text may hold a line end: escaped, the result stays the last line.
    services.Print("fields: " + EscapeControls(services.ControlText(FirstFieldId)) + " | " +
                   EscapeControls(services.ControlText(FirstFieldId + 1)) + " | " +
                   EscapeControls(services.ControlText(FirstFieldId + 2)) + "\n");
    // Output that did not arrive (a full disk, a closed pipe) is a failure, as
    // for any tool; the picture is still written.
    int status = 0;
    if (const int writeError = services.FinishOutput())
        status = Fail(err,
                      std::string("write error on standard ") + (linesToError ? "error: " : "output: ") +
                          std::strerror(writeError),
                      1);

    auto writeToOutput = [out, err](const std::string& bytes) {
        if (const int writeError = WriteAll(out, bytes))
            return Fail(err, std::string("write error on standard output: ") + std::strerror(writeError), 1);
        return 0;
    };
    if (options.pictureOut) {
        PictureCanvas* picture = services.Picture();
        if (!picture)
            return Fail(err, "the clipboard holds no picture; " + *options.pictureOut + " not written", 1);
        std::string png;
        if (const Result written =
                pictureToOutput ? picture->EncodePng(png) : picture->SavePng(*options.pictureOut);
            !written)
            return Fail(err, "cannot write " + *options.pictureOut + ": " + written.Reason().English(), 1);
        if (pictureToOutput)
            if (const int failed = writeToOutput(png)) return failed;
    }
    if (options.diagramOut) {
        std::string bytes;
        if (const Result written = WriteDiagram(zelto, pictures, *options.diagramOut, diagramToOutput, bytes);
            !written)
            return Fail(err, "cannot write " + *options.diagramOut + ": " + written.Reason().English(), 1);
        if (diagramToOutput)
            if (const int failed = writeToOutput(bytes)) return failed;
    }
    return status;
}

}  // namespace zelto

// The whole batch front end, as "zelto --batch" runs it: the script read and
// checked, the clipboard file, the settings file and the list file read from
// the current directory, the script run, the output printed.
//
// Input, taken apart by FuzzedDataProvider: a byte of options (a clipboard
// file or none, --history), the kinds of vlist.dat and zelto.ini (mostly
// regular files; now and then a FIFO, a directory, a device, a dangling link,
// a file without permissions, a sparse file of a terabyte, or none), the
// command-line letters, the clipboard text, the list file and the settings
// file; what is left is the script.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "commands/batch_run.hpp"
#include "commands/command_line.hpp"
#include "fuzz_support.hpp"

using namespace zelto;
using zelto::fuzz::FileKind;
using zelto::fuzz::Require;

namespace {

// The look-up of the settings file stays in the private directory too.
void KeepToThePrivateDirectory() {
    static bool done = false;
    if (done) return;
    const std::string& dir = fuzz::PrivateDir();
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (dir + "/system").c_str(), 1);
    done = true;
}

// The bytes of a regular file; of anything else, or of a sparse giant, only
// what it is, so that looking never blocks nor takes long.
std::string Contents(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)))
        return "<not regular>";
    const auto size = std::filesystem::file_size(path, error);
    if (size > (1u << 20)) return "<" + std::to_string(size) + " bytes>";
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeepToThePrivateDirectory();
    FuzzedDataProvider input(data, size);
    const std::uint8_t options = input.ConsumeIntegral<std::uint8_t>();
    const FileKind listKind = fuzz::KindFromByte(input.ConsumeIntegral<std::uint8_t>());
    const FileKind settingsKind = fuzz::KindFromByte(input.ConsumeIntegral<std::uint8_t>());
    const std::string letters = input.ConsumeRandomLengthString(16);
    const std::string clipboard = input.ConsumeRandomLengthString(600);
    const std::string list = input.ConsumeRandomLengthString(2048);
    const std::string settings = input.ConsumeRandomLengthString(600);
    const std::string script = input.ConsumeRemainingBytesAsString();

    const std::string listPath = fuzz::PlaceFile("vlist.dat", listKind, list);
    const std::string settingsPath = fuzz::PlaceFile("zelto.ini", settingsKind, settings);
    const std::string clipPath = fuzz::PlaceFile("clip.txt", FileKind::Regular, clipboard);
    const std::string scriptPath = fuzz::PlaceFile("script", FileKind::Regular, script);
    const std::set<std::string> before = fuzz::Names(fuzz::PrivateDir());
    const std::string listBefore = Contents(listPath), settingsBefore = Contents(settingsPath);

    CommandLine line;
    line.mode = CommandLine::Batch;
    line.letters = letters;
    if (options & 1) line.clipboardIn = "clip.txt";
    line.history = (options & 2) != 0;

    std::FILE* in = std::fopen(scriptPath.c_str(), "rb");
    Require(in != nullptr, "cannot open the script");
    fuzz::Capture out, err;
    // No picture maker: a picture cannot be made, as in a build without Qt.
    const int status = RunBatch(line, nullptr, in, out.stream, err.stream);
    std::fclose(in);

    const std::string_view printed = out.Text(), errors = err.Text();
    Require(status == 0 || status == 2, "a status other than 0 or 2 without a picture to write");
    if (status == 2) {
        // Nothing ran: nothing printed, one message.
        Require(printed.empty(), "output from a script that was refused");
        Require(errors.substr(0, 7) == "zelto: " && errors.find('\n') == errors.size() - 1,
                "not one message for a refused script");
    } else {
        Require(errors.empty(), "a message on standard error after a script that ran");
        Require(!printed.empty() && printed.back() == '\n', "output that does not end a line");
        // Every line is one line: no control character but the line ends, and
        // the result is the last line and the only "fields:" line.
        std::size_t start = 0, fieldsLines = 0;
        std::string_view last;
        while (start < printed.size()) {
            const std::size_t end = printed.find('\n', start);
            last = printed.substr(start, end - start);
            for (const char c : last)
                Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
                        "a control character in the output");
            if (last.substr(0, 8) == "fields: ") ++fieldsLines;
            start = end + 1;
        }
        Require(last.substr(0, 8) == "fields: " && fieldsLines == 1, "the result is not the one last line");
    }
    // The batch mode reads; it writes no file.
    Require(fuzz::Names(fuzz::PrivateDir()) == before, "a file appeared or went");
    Require(Contents(listPath) == listBefore && Contents(settingsPath) == settingsBefore,
            "an input file changed");
    return 0;
}

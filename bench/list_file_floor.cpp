// The list file against its parse floor: reading the same file and parsing
// every number of it with std::from_chars, which is all the evaluation must
// at least do. Rounds alternate between the two; the medians and their ratio
// are printed.
//
//   list_file_floor [RECORDS [ROUNDS]]      (default 10 000 000 records, 9 rounds)
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commands/zelto.hpp"
#include "engine/calculator.hpp"
#include "finance/list_file.hpp"
#include "platform/null_canvas.hpp"
#include "platform/services.hpp"

namespace {

using namespace zelto;

// Services without a display; a message box would be a fault of the file.
class QuietServices final : public Services {
public:
    void MessageBox(BoxOwner, const Text& text, const Text&) override {
        std::fprintf(stderr, "unexpected box: %s\n", text.English().c_str());
        std::exit(1);
    }
    void SetControlText(int, const std::string&) override {}
    void SetCaption(const std::string&) override {}
    void SetClipboardText(const std::string&) override {}
    std::optional<std::string> ClipboardText() override { return std::nullopt; }
    std::unique_ptr<Canvas> CreatePicture(int, int) override { return nullptr; }
    void SetClipboardPicture(std::unique_ptr<Canvas>) override {}
    Canvas& BeginWindowDrawing() override { return canvas_; }
    void EndWindowDrawing() override {}
    void ShowHelpIndex() override {}
    void ShowHelpContext(int) override {}
    bool StartPaintProgram() override { return false; }
    void Beep() override {}
    std::optional<std::string> AskText(const std::string&, const std::string&, const std::string&,
                                       int) override {
        return std::nullopt;
    }

private:
    NullCanvas canvas_;
};

// The records of the list-file benchmark: rates, year counts and additions
// as a user writes them, after a comment and a start value.
std::string WriteListFile(long long records) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zelto-floor-" + std::to_string(records) + ".dat"))
            .string();
    if (std::filesystem::exists(path)) return path;
    static const char* const kinds[] = {"5 1 100\n",  "4.25 2\n", "3.5 1 -250.50\n", "0.75 3 1200\n",
                                        "6 1 12.5\n", "2 2 0\n",  "-1.5 1 300\n",    "1.125 1 99.99\n"};
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fputs("# savings plan\nK0 = 1000\n", file);
    for (long long i = 0; i < records; ++i) std::fputs(kinds[i % 8], file);
    std::fclose(file);
    return path;
}

// The floor: the file read in the same blocks, every line found, every
// number on a record line parsed with from_chars; nothing computed.
double ParseFloor(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::vector<char> block(1 << 16);
    std::size_t kept = 0;
    double sum = 0;
    for (;;) {
        const std::size_t got = std::fread(block.data() + kept, 1, block.size() - kept, file);
        const char* p = block.data();
        const char* end = block.data() + kept + got;
        for (;;) {
            const char* eol =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (!eol) break;
            if (*p != '#' && !std::memchr(p, '=', static_cast<std::size_t>(eol - p))) {
                const char* q = p;
                for (int field = 0; field < 3; ++field) {
                    while (q < eol && *q == ' ') ++q;
                    if (q == eol) break;
                    if (field == 1) {
                        int years = 0;
                        q = std::from_chars(q, eol, years).ptr;
                        sum += years;
                    } else {
                        double value = 0;
                        q = std::from_chars(q, eol, value).ptr;
                        sum += value;
                    }
                }
            }
            p = eol + 1;
        }
        kept = static_cast<std::size_t>(end - p);
        std::memmove(block.data(), p, kept);
        if (got == 0) break;
    }
    std::fclose(file);
    return sum;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const long long records = argc > 1 ? std::atoll(argv[1]) : 10'000'000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    const std::string path = WriteListFile(records);

    ProgramValues values;
    QuietServices services;
    Zelto zelto(values, services);
    zelto.SetUp();
    Calculator& calc = zelto.Calc();

    std::vector<double> floor, evaluate;
    double checksum = 0;
    std::string result;
    for (int round = 0; round < rounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        checksum += ParseFloor(path);
        floor.push_back(Seconds(std::chrono::steady_clock::now() - start));

        calc.FieldText[0] = "1000";
        start = std::chrono::steady_clock::now();
        ReadListFile(calc, ListFileMode::Evaluate, path);
        evaluate.push_back(Seconds(std::chrono::steady_clock::now() - start));
        result = calc.FieldText[0];
    }
    const double f = Median(floor), e = Median(evaluate);
    std::printf("%lld records, %d interleaved rounds, medians (checksum %g, field 0 %s)\n", records, rounds,
                checksum, result.c_str());
    std::printf("  parse floor (read + from_chars)  %8.3f s  %6.2f M records/s\n", f, records / f / 1e6);
    std::printf("  list-file evaluation            %8.3f s  %6.2f M records/s\n", e, records / e / 1e6);
    std::printf("  evaluation rate / floor rate    %8.2f\n", f / e);
    return 0;
}

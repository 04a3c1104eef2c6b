#include "finance/settings.hpp"

#include <sys/stat.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/currency.hpp"
#include "engine/program_values.hpp"
#include "engine/text.hpp"
#include "files/input_file.hpp"
#include "files/line_reader.hpp"
#include "finance/list_record.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

constexpr int MaxLineLength = static_cast<int>(MaxTextLength);

constexpr const char* SettingsCaption = ZELTO_TEXT("zelto", "zelto: .ini file input error");

// Two numbers; the rest of a long first line is skipped, so the whole file may
// be read, but never more than this.
constexpr std::uint64_t MaxSettingsFileBytes = 64u << 20;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What the next line of the settings file gave: a rate, a line without a
// number, a number that is no usable rate, or no line at all (the file ended).
enum class RateLine { Read, Refused, Unusable, NoLine };

// Reads the next line of the settings file and converts its number. Of a
// line longer than the text buffer only its first 254 characters are read;
// its rest is not the next line.
RateLine ReadRate(LineReader& reader, double& rate) {
    LineReader::Line line;
    if (!reader.Next(line)) return RateLine::NoLine;
    // As "%lf" reads a line: white space skipped, one decimal number, the
    // rest ignored; but no hexadecimal, "inf" or "nan", and no process locale.
    const char* p = line.text;
    double value = 0;
    if (ScanNumber(p, line.end, value) != Scan::Number) return RateLine::Refused;
    // The Euro key divides by its rate and the dollar key multiplies by it: 0,
    // a negative or an infinite rate gives no sensible conversion, so the
    // line is refused and the rate is kept.
    if (!(value > 0) || !std::isfinite(value)) return RateLine::Unusable;
    rate = value;
    return RateLine::Read;
}

// A line without a number says the entry is missing; a number that is no
// rate says why it was not taken.
void ReportRate(Services& services, RateLine line, const Currency& currency) {
    if (line == RateLine::Refused)
        services.MessageBox(BoxOwner::FocusWindow, currency.missingText, SettingsCaption);
    if (line == RateLine::Unusable)
        services.MessageBox(BoxOwner::FocusWindow, currency.unusableText, SettingsCaption);
}

void ReportUnreadable(Services& services, const std::string& fileName, const InputFile& file) {
    services.MessageBox(
        BoxOwner::FocusWindow,
        Text(ZELTO_TEXT("zelto", "settings file '%1' cannot be read: %2"), {fileName, file.CauseText()}),
        SettingsCaption);
}

}  // namespace

void ApplySwitches(ProgramValues& values, std::string_view commandLine) {
    // The whole command line is examined, also beyond 254 characters: a switch
    // typed after a long file name still counts.
    for (char c : commandLine) {
        char lower = LowerAscii(c);
        if (lower == 's') values.RingStep = 0.1;
        if (lower == 'n') values.AngleHintEnabled = 0;
    }
}

SettingsRead ReadSettings(ProgramValues& values, Services& services, const std::string& fileName) {
    InputFile file(fileName, MaxSettingsFileBytes);
    if (!file.IsOpen()) {
        // A file that is not there is silent; one that is there but cannot be
        // read says why, instead of leaving the rates unexplained.
        if (file.GetStatus() != InputFile::Status::Missing) ReportUnreadable(services, fileName, file);
        return SettingsRead::NotOpened;
    }
    LineReader reader(file);
    // One rate a line, in the order of the currency table.
    constexpr std::size_t Count = std::size(Currencies);
    double rates[Count];
    RateLine lines[Count];
    for (std::size_t i = 0; i < Count; ++i) {
        rates[i] = values.*Currencies[i].rate;
        lines[i] = ReadRate(reader, rates[i]);
    }
    // A file that broke off while it was read gives no rates at all.
    if (file.ReadFailed()) {
        ReportUnreadable(services, fileName, file);
        return SettingsRead::NotOpened;
    }
    for (std::size_t i = 0; i < Count; ++i) values.*Currencies[i].rate = rates[i];
    SettingsRead read = SettingsRead::Taken;
    for (std::size_t i = 0; i < Count; ++i) {
        ReportRate(services, lines[i], Currencies[i]);
        if (lines[i] == RateLine::Refused || lines[i] == RateLine::Unusable) read = SettingsRead::LineRefused;
    }
    return read;
}

std::vector<std::string> SettingsCandidates(
    const std::function<std::optional<std::string>(const char*)>& getEnv) {
    const auto absolute = [](const std::string& folder) { return !folder.empty() && folder.front() == '/'; };
    std::vector<std::string> candidates{SettingsFileName};
    std::optional<std::string> home = getEnv("XDG_CONFIG_HOME");
    if (!home || !absolute(*home)) {
        home.reset();
        if (auto userHome = getEnv("HOME"); userHome && absolute(*userHome)) home = *userHome + "/.config";
    }
    if (home) candidates.push_back(*home + "/zelto/" + SettingsFileName);
    std::string dirs = getEnv("XDG_CONFIG_DIRS").value_or("");
    if (dirs.empty()) dirs = "/etc/xdg";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string folder = dirs.substr(start, end - start);
        if (absolute(folder)) candidates.push_back(folder + "/zelto/" + SettingsFileName);
        start = end + 1;
    }
    return candidates;
}

std::optional<std::string> FindSettingsFile(
    const std::function<std::optional<std::string>(const char*)>& getEnv,
    const std::function<bool(const std::string&)>& exists) {
    const auto processEnv = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
    // stat, as std::filesystem::exists does, without mapping that part of
    // the C++ runtime into every start of the window.
    const auto fileExists = [](const std::string& path) {
        struct stat status;
        return ::stat(path.c_str(), &status) == 0;
    };
    for (const std::string& candidate : SettingsCandidates(getEnv ? getEnv : processEnv))
        if (exists ? exists(candidate) : fileExists(candidate)) return candidate;
    return std::nullopt;
}

void ReadSettingsFromStandardPlaces(ProgramValues& values, Services& services) {
    values.SettingsReadFrom.clear();
    if (auto file = FindSettingsFile();
        file && ReadSettings(values, services, *file) != SettingsRead::NotOpened)
        values.SettingsReadFrom = *file;
}

void AskListFileName(ProgramValues& values, Services& services) {
    auto answer =
        services.AskText(ZELTO_TEXT("zelto", "Options"), ListFilePrompt, values.ListFileName, MaxLineLength);
    if (!answer) return;
    values.ListFileName = answer->substr(0, MaxLineLength);
    std::vector<char> caption(values.ListFileName.size() + 16);
    std::snprintf(caption.data(), caption.size(), "Zelto - [%s]", values.ListFileName.c_str());
    services.SetCaption(caption.data());
}

}  // namespace zelto

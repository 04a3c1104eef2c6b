#include "finance/settings.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/program_values.hpp"
#include "finance/line_reader.hpp"
#include "platform/services.hpp"

namespace zelto {

namespace {

// Text buffers hold 254 characters and a terminator.
constexpr int MaxLineLength = 254;

constexpr const char* SettingsCaption = "zelto: .ini file input error";

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads the next line of the settings file and converts its number. Nothing
// when the file has no more lines. Of a line longer than the text buffer
// only its first 254 characters are read; its rest is not the next line.
std::optional<bool> ReadRate(LineReader& reader, double& rate) {
    LineReader::Line line;
    if (!reader.Next(line)) return std::nullopt;
    double value = 0;
    if (std::sscanf(line.text, "%lf", &value) != 1) return false;
    rate = value;
    return true;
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

bool ReadSettings(ProgramValues& values, Services& services, const std::string& fileName) {
    std::FILE* file = std::fopen(fileName.c_str(), "r");
    if (!file) return false;
    // A rate of 0, inf or nan is kept as read: the conversion keys then put the
    // calculator into its error state instead of showing a made-up value.
    LineReader reader(file);
    if (ReadRate(reader, values.EuroRate) == false)
        services.MessageBox(BoxOwner::FocusWindow, "Euro currency conversion entry missing", SettingsCaption);
    if (ReadRate(reader, values.DollarRate) == false)
        services.MessageBox(BoxOwner::FocusWindow, "Dollar currency conversion entry missing", SettingsCaption);
    std::fclose(file);
    return true;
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
    const auto fileExists = [](const std::string& path) {
        std::error_code error;
        return std::filesystem::exists(path, error);
    };
    for (const std::string& candidate : SettingsCandidates(getEnv ? getEnv : processEnv))
        if (exists ? exists(candidate) : fileExists(candidate)) return candidate;
    return std::nullopt;
}

void ReadSettingsFromStandardPlaces(ProgramValues& values, Services& services) {
    values.SettingsReadFrom.clear();
    if (auto file = FindSettingsFile(); file && ReadSettings(values, services, *file))
        values.SettingsReadFrom = *file;
}

void AskListFileName(ProgramValues& values, Services& services) {
    auto answer = services.AskText("Options", "name of listfile for [KnL] ?", values.ListFileName, MaxLineLength);
    if (!answer) return;
    values.ListFileName = answer->substr(0, MaxLineLength);
    std::vector<char> caption(values.ListFileName.size() + 16);
    std::snprintf(caption.data(), caption.size(), "Zelto - [%s]", values.ListFileName.c_str());
    services.SetCaption(caption.data());
}

}  // namespace zelto

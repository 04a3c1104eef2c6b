#include "finance/settings.hpp"

#include <cstdio>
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

void ReadSettings(ProgramValues& values, Services& services, const std::string& fileName) {
    std::FILE* file = std::fopen(fileName.c_str(), "r");
    if (!file) return;
    // A rate of 0, inf or nan is kept as read: the conversion keys then put the
    // calculator into its error state instead of showing a made-up value.
    LineReader reader(file);
    if (ReadRate(reader, values.EuroRate) == false)
        services.MessageBox(BoxOwner::FocusWindow, "Euro currency conversion entry missing", SettingsCaption);
    if (ReadRate(reader, values.DollarRate) == false)
        services.MessageBox(BoxOwner::FocusWindow, "Dollar currency conversion entry missing", SettingsCaption);
    std::fclose(file);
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

#include "finance/settings.hpp"

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/program_values.hpp"
#include "platform/services.hpp"

namespace zelto {

namespace {

// Text buffers hold 254 characters and a terminator.
constexpr int MaxLineLength = 254;

constexpr const char* SettingsCaption = "zelto: .ini file input error";

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads one line of the settings file the way a 255-byte fgets buffer does and
// converts its number. Nothing when the file has no more lines.
std::optional<bool> ReadRate(std::FILE* file, double& rate) {
    char line[MaxLineLength + 1];
    if (!std::fgets(line, sizeof line, file)) return std::nullopt;
    double value = 0;
    if (std::sscanf(line, "%lf", &value) != 1) return false;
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
    if (ReadRate(file, values.EuroRate) == false)
        services.MessageBox(BoxOwner::FocusWindow, "Euro currency conversion entry missing", SettingsCaption);
    if (ReadRate(file, values.DollarRate) == false)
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

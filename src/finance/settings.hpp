#pragma once

#include <string>
#include <string_view>

namespace zelto {

struct ProgramValues;
class Services;

// The two switch letters of the command line, anywhere in it.
void ApplySwitches(ProgramValues& values, std::string_view commandLine);
// The currency rates from the settings file; a missing file is silent.
void ReadSettings(ProgramValues& values, Services& services, const std::string& fileName);
// Asks for the list-file name and shows it in the caption.
void AskListFileName(ProgramValues& values, Services& services);

inline constexpr const char* SettingsFileName = "zelto.ini";

}  // namespace zelto

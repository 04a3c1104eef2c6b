#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/translatable.hpp"

namespace zelto {

struct ProgramValues;
class Services;

// The two switch letters of the command line, anywhere in it.
void ApplySwitches(ProgramValues& values, std::string_view commandLine);
// What reading the settings file gave: it could not be opened (the rates stay
// as they were), a line of it was refused (its box said why; the other lines'
// rates are taken), or it gave every rate it has.
enum class SettingsRead { NotOpened, LineRefused, Taken };
// The currency rates from the settings file; a missing file is silent.
SettingsRead ReadSettings(ProgramValues& values, Services& services, const std::string& fileName);
// Asks for the list-file name and shows it in the caption.
void AskListFileName(ProgramValues& values, Services& services);

inline constexpr const char* SettingsFileName = "zelto.ini";
// The question of the list-file name dialog (the window offers a file dialog beside it).
inline constexpr const char* ListFilePrompt = ZELTO_TEXT("zelto", "name of listfile for [KnL] ?");

// Where the settings file is looked for, in this order: ./zelto.ini, then
// $XDG_CONFIG_HOME/zelto/zelto.ini (default ~/.config), then zelto/zelto.ini
// in each folder of $XDG_CONFIG_DIRS (default /etc/xdg). Relative or empty
// XDG folders are skipped, as the base-directory rules ask. getEnv gives a
// variable's value, or nothing when it is not set.
std::vector<std::string> SettingsCandidates(
    const std::function<std::optional<std::string>(const char*)>& getEnv);
// The first candidate that exists, or nothing. The default arguments ask the
// process's environment and file system.
std::optional<std::string> FindSettingsFile(
    const std::function<std::optional<std::string>(const char*)>& getEnv = {},
    const std::function<bool(const std::string&)>& exists = {});
// Looks the settings file up and reads it; SettingsReadFrom becomes the name of the
// file read (empty when none was found or it could not be opened).
void ReadSettingsFromStandardPlaces(ProgramValues& values, Services& services);

}  // namespace zelto

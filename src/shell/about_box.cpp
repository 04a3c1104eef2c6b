#include "shell/about_box.hpp"

#include "commands/zelto.hpp"
#include "engine/program_values.hpp"
#include "platform/identity.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// The window's own lines after the words every about box has.
constexpr const char* WindowAboutLines = ZELTO_TEXT("zelto", "\n\nHome page: %1\nSettings file read: %2");
constexpr const char* NoSettingsFile = ZELTO_TEXT("zelto", "none found (built-in rates)");

}  // namespace

void AboutBox::Show(Services& services, const ProgramValues& values) {
    // As a pattern and its arguments, like every box: the services translate it.
    const zelto::Text settings = values.SettingsReadFrom.empty()
                                     ? zelto::Text(NoSettingsFile)
                                     : zelto::Text(std::string(values.SettingsReadFrom.c_str()));
    services.MessageBox(
        BoxOwner::MainWindow,
        AboutText() + zelto::Text(WindowAboutLines, {std::string(identity::Homepage), settings}),
        AboutCaption);
}

}  // namespace zelto

#include "shell/about_box.hpp"

#include "commands/zelto.hpp"
#include "engine/program_values.hpp"
#include "files/remembered_file.hpp"
#include "history/kept_history.hpp"
#include "platform/identity.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// The window's own lines after the words every about box has.
constexpr const char* WindowAboutLines = ZELTO_TEXT("zelto", "\n\nHome page: %1\nSettings file read: %2");
constexpr const char* NoSettingsFile = ZELTO_TEXT("zelto", "none found (built-in rates)");
constexpr const char* FoldersText = ZELTO_TEXT("zelto",
                                               "\nSettings remembered in: %1\n"
                                               "History kept in: %2");
constexpr const char* NoFolder =
    ZELTO_TEXT("zelto", "nowhere (neither the XDG variable nor HOME names an absolute folder)");

// The folder that holds a kept file, or what says there is none.
zelto::Text FolderOf(const std::optional<std::string>& file) {
    if (!file) return zelto::Text(NoFolder);
    return zelto::Text(file->substr(0, file->rfind('/')));
}

}  // namespace

void AboutBox::Show(Services& services, const ProgramValues& values) {
    // As a pattern and its arguments, like every box: the services translate it.
    const zelto::Text settings = values.SettingsReadFrom.empty()
                                     ? zelto::Text(NoSettingsFile)
                                     : zelto::Text(std::string(values.SettingsReadFrom.c_str()));
    services.MessageBox(
        BoxOwner::MainWindow,
        AboutText() + zelto::Text(WindowAboutLines, {std::string(identity::Homepage), settings}) +
            zelto::Text(FoldersText, {FolderOf(RememberedPath()), FolderOf(KeptHistoryPath())}),
        AboutCaption);
}

}  // namespace zelto

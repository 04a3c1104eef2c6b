// The window's about box.

#include <optional>
#include <utility>
#include <vector>

#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

// Triggers the about entry of the pop-up menu and reads the last text recorded in boxes->texts.
// The first test changes the settings file name in values between two triggers, the second changes
// the environment variables that the two folders come from. Both rely on the text being put
// together anew at each trigger, with the same window kept throughout.
TEST_F(WindowTest, AboutBoxNamesThePopupTheHomePageAndTheSettingsFile) {
    values.SettingsReadFrom = "/home/u/.config/zelto/zelto.ini";
    QAction* about = nullptr;
    for (QAction* a : window->Menu()->actions())
        if (a->text() == "&About / Copyright-Information") about = a;
    ASSERT_NE(about, nullptr);
    about->trigger();
    ASSERT_FALSE(boxes->texts.isEmpty());
    const QString box = boxes->texts.back();
    EXPECT_TRUE(box.startsWith("About Zelto: Zelto 1.")) << box.toStdString();
    EXPECT_TRUE(box.contains("(pop-up menu: \"license conditions\")")) << box.toStdString();
    EXPECT_FALSE(box.contains("system menu")) << box.toStdString();
    EXPECT_TRUE(box.contains("Home page: https://")) << box.toStdString();
    EXPECT_TRUE(box.contains("Settings file read: /home/u/.config/zelto/zelto.ini")) << box.toStdString();
    values.SettingsReadFrom.clear();
    about->trigger();
    // The expected text ends in a newline, so nothing may follow the words in brackets on that
    // line.
    EXPECT_TRUE(boxes->texts.back().contains("Settings file read: none found (built-in rates)\n"));
}

TEST_F(WindowTest, AboutBoxNamesTheFoldersOfTheRememberedSettingsAndTheHistory) {
    // The environment as it was, set again (or unset) at the end.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> before;
    // An empty optional keeps a variable that was unset apart from one set to an empty string; the
    // last loop unsets the first kind and writes the second back.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "HOME"})
        before.emplace_back(name,
                            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    // An empty variable counts as not given: with only HOME=/h the settings folder falls back to
    // /h/.config/zelto.
    const struct {
        const char* name;
        const char *config, *state, *home;
        const char* folders;
    } cases[] = {
        {"both named", "/c", "/s", "/h", "Settings remembered in: /c/zelto\nHistory kept in: /s/zelto"},
        {"from HOME", "", "", "/h",
         "Settings remembered in: /h/.config/zelto\nHistory kept in: /h/.local/state/zelto"},
        {"nowhere", "", "", "",
         "Settings remembered in: nowhere (neither the XDG variable nor HOME names an absolute folder)\n"
         "History kept in: nowhere (neither the XDG variable nor HOME names an absolute folder)"},
    };
    for (const auto& c : cases) {
        qputenv("XDG_CONFIG_HOME", c.config);
        qputenv("XDG_STATE_HOME", c.state);
        qputenv("HOME", c.home);
        ActionOfText(window->Menu(), "&About / Copyright-Information")->trigger();
        ASSERT_FALSE(boxes->texts.isEmpty());
        // The folder lines must close the box, settings before history, with no newline after
        // them.
        EXPECT_TRUE(boxes->texts.back().endsWith(c.folders))
            << c.name << ": " << boxes->texts.back().toStdString();
    }
    for (const auto& [name, value] : before) value ? qputenv(name, *value) : qunsetenv(name);
}

}  // namespace
}  // namespace zelto

// The page's script writes out a few of the calculator's numbers and names
// that it needs before the calculator has started, or that would cost the
// first visit more bytes in its tables than in the script: each is held here
// to the constant it copies.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "commands/keypad.hpp"
#include "engine/key_code.hpp"
#include "finance/list_file.hpp"
#include "finance/settings.hpp"
#include "platform/canvas.hpp"
#include "platform/services.hpp"
#include "web/web_canvas.hpp"

namespace zelto {
namespace {

std::string Script(const std::string& name) {
    std::ifstream in(std::string(ZELTO_PAGE_SCRIPTS) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of "const NAME = VALUE;" (exported or not), as written.
std::string Constant(const std::string& script, const std::string& name) {
    std::smatch match;
    const std::string text = Script(script);
    if (!std::regex_search(text, match, std::regex("\\bconst " + name + " = ([^;]*);"))) return "(none)";
    return match[1].str();
}

TEST(PageConstants, AreTheCalculatorsOwn) {
    const auto number = [](auto value) { return std::to_string(static_cast<int>(value)); };
    const struct {
        const char* script;
        const char* name;
        std::string value;
    } cases[] = {
        {"page/shared.js", "CLIENT_WIDTH", number(ClientWidth)},
        {"page/shared.js", "CLIENT_HEIGHT", number(ClientHeight)},
        {"page/shared.js", "PASTE_KEY", number(CharOf(KeyCode::Paste))},
        {"page/shared.js", "PASTE_COMMAND", number(MenuCommand::Paste)},
        {"page/shared.js", "LIST_FILE_COMMAND", number(MenuCommand::ListFileName)},
        {"page/boxes.js", "MAX_CLIPBOARD_CHARS", number(MaxClipboardChars)},
        {"page/canvas.js", "WINDOW_HANDLE", number(WebCanvas::WindowHandle)},
        {"page/storage.js", "SETTINGS_NAME", std::string("'") + SettingsFileName + "'"},
        {"page/menu.js", "ZOOM_COMMANDS",
         "{ 100: " + number(MenuCommand::Zoom100) + ", 150: " + number(MenuCommand::Zoom150) +
             ", 200: " + number(MenuCommand::Zoom200) + ", 300: " + number(MenuCommand::Zoom300) + " }"},
        {"page/layout.js", "KEY_HEIGHT", number(Keypad()[0].height * PixelsPerDialogUnit)},
    };
    for (const auto& c : cases) EXPECT_EQ(Constant(c.script, c.name), c.value) << c.script << ": " << c.name;
    // The layout's key height is that of every key.
    for (const KeyDescription& key : Keypad()) EXPECT_EQ(key.height, Keypad()[0].height) << key.caption;
    // The boxes' captions that are the calculator's own words.
    EXPECT_NE(Script("page/shared.js").find(std::string("input: '") + ListFileInputCaption + "'"),
              std::string::npos);
}

}  // namespace
}  // namespace zelto

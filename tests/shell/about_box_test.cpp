// The window's about box.

#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

// Triggers the menu's about action with a settings path set and again without one, and reads the
// text that the fixture's boxes recorded last. The action is found by its exact caption, ampersand
// included, so a changed caption stops the test before the trigger.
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
    // The text is built anew at each trigger, so clearing the path must change its ending.
    values.SettingsReadFrom.clear();
    about->trigger();
    EXPECT_TRUE(boxes->texts.back().endsWith("Settings file read: none found (built-in rates)"));
}

}  // namespace
}  // namespace zelto

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "commands/keypad.hpp"

namespace zelto {
namespace {

TEST(Keypad, EveryAcceleratorReachesAButtonToFlash) {
    // Enter flashes "=", every other command has a button of its own id.
    for (int c = 0; c < 256; ++c) {
        const auto command = AcceleratorCommand(static_cast<char>(c));
        if (!command) continue;
        EXPECT_NE(FindButton(*command), nullptr) << "key " << c;
    }
    EXPECT_EQ(AcceleratorCommand(VirtualKey::Enter), KeyCode::Enter);
    EXPECT_NE(FindButton(AcceleratorCommand(VirtualKey::Backspace)), nullptr);
    EXPECT_NE(FindButton(AcceleratorCommand(VirtualKey::F1)), nullptr);
}

TEST(Keypad, TheDollarIdFindsTheNButtonFirst) {
    ASSERT_NE(FindButton(KeyCode::Dollar), nullptr);
    EXPECT_STREQ(FindButton(KeyCode::Dollar)->caption, "N");
    ASSERT_NE(FindButtonByCaption("$"), nullptr);
    EXPECT_EQ(FindButtonByCaption("$")->code, KeyCode::Dollar);
    ASSERT_NE(FindButtonByCaption("copy"), nullptr);
    EXPECT_EQ(FindButtonByCaption("copy")->code, KeyCode::Copy);
    EXPECT_EQ(FindButtonByCaption("c&opy"), nullptr);
}

TEST(Keypad, ButtonsDoNotOverlapAndFitTheDialog) {
    const auto keys = Keypad();
    ASSERT_EQ(keys.size(), 40u);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& a = keys[i];
        EXPECT_LE(a.x + a.width, DialogWidth);
        EXPECT_LE(a.y + a.height, DialogHeight);
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            const auto& b = keys[j];
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.caption << " and " << b.caption;
        }
    }
}

TEST(Keypad, MenuIdsAreUniqueAndThePopupIsClosed) {
    std::set<int> ids;
    int depth = 0;
    for (const auto& e : CalculatorMenu()) {
        if (e.kind == MenuEntry::Item) {
            EXPECT_TRUE(ids.insert(static_cast<int>(e.id)).second) << static_cast<int>(e.id);
        }
        if (e.kind == MenuEntry::BeginPopup) ++depth;
        if (e.kind == MenuEntry::EndPopup) --depth;
        EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    // The original 16, two recall commands, the diagram and its two copies, history, the working
    // and four zoom steps.
    EXPECT_EQ(ids.size(), 27u);
}

// The window and the page step through ZoomSteps and check the item of the
// step in use: each zoom item must be the step its caption names.
TEST(Keypad, EachZoomItemIsTheStepItsCaptionNames) {
    std::set<int> steps;
    for (const MenuEntry& entry : CalculatorMenu()) {
        if (entry.kind != MenuEntry::Item) continue;
        const int percent = ZoomPercentOf(entry.id);
        const std::string text = entry.text;
        EXPECT_EQ(percent != 0, text.ends_with(" %")) << text;
        if (percent) {
            EXPECT_EQ(text, std::to_string(percent) + " %");
            steps.insert(percent);
        }
    }
    EXPECT_EQ(steps, std::set<int>(std::begin(ZoomSteps), std::end(ZoomSteps)));
}

}  // namespace
}  // namespace zelto

#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zelto {

// Positions and sizes in dialog units; the window lays them out at
// PixelsPerDialogUnit.
inline constexpr int PixelsPerDialogUnit = 2;
inline constexpr int DialogWidth = 170;   // dialog units
inline constexpr int DialogHeight = 125;  // dialog units

struct KeyDescription {
    int id;               // the command code the button sends
    const char* caption;  // "&" marks the mnemonic
    int x, y, width, height;
};

// The 40 keypad buttons in tab order, then the three fields (ids 400 to 402).
std::span<const KeyDescription> Keypad();
std::span<const KeyDescription> FieldControls();
inline constexpr int FirstFieldId = 400;

// The first button with that id (id 78 finds "N", not "$"), or null.
const KeyDescription* FindButton(int id);
// The button whose caption, "&" left out, is that text, or null.
const KeyDescription* FindButtonByCaption(std::string_view caption);
// The caption without its "&".
std::string_view PlainCaption(const KeyDescription& key, char (&buffer)[16]);

enum class VirtualKey { Enter, Backspace, F1 };

// The accelerator table: the command of a typed character or of a virtual
// key, or nothing for keys outside the table.
std::optional<char> AcceleratorCommand(char typed);
char AcceleratorCommand(VirtualKey key);

// The "calculator" pop-up, in its order.
struct MenuEntry {
    enum Kind { Item, Separator, BeginPopup, EndPopup };
    Kind kind;
    int id;            // Item only
    const char* text;  // Item and BeginPopup; "&" marks the mnemonic
};
std::span<const MenuEntry> CalculatorMenu();
inline constexpr const char* CalculatorMenuTitle = "calculator";

// Pop-up commands beside the original ones. Recall sits next to the codes of
// the M1 and M2 keys (21, 22) that store what it brings back.
inline constexpr int RecallM1Command = 23;
inline constexpr int RecallM2Command = 24;
// The window's own commands: the history window and the zoom of the whole
// window. Without a window (the batch mode) they do nothing.
inline constexpr int HistoryCommand = 525;
inline constexpr int Zoom100Command = 530;
inline constexpr int Zoom150Command = 531;
inline constexpr int Zoom200Command = 532;
inline constexpr int Zoom300Command = 533;
bool IsWindowCommand(int id);

}  // namespace zelto

#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/key_code.hpp"
#include "platform/canvas.hpp"
#include "platform/text.hpp"
#include "platform/translatable.hpp"

namespace zelto {

class Zelto;

// Positions and sizes in dialog units; the window lays them out at
// PixelsPerDialogUnit.
inline constexpr int PixelsPerDialogUnit = 2;
inline constexpr int DialogWidth = ClientWidth / PixelsPerDialogUnit;    // 170 dialog units
inline constexpr int DialogHeight = ClientHeight / PixelsPerDialogUnit;  // 125 dialog units

struct KeyDescription {
    KeyCode code;         // the command code the button sends; also its control id
    const char* caption;  // "&" marks the mnemonic
    int x, y, width, height;
};

// A field's text control: id FirstFieldId + i.
struct FieldControl {
    int id;
    const char* caption;
    int x, y, width, height;
};

// The 40 keypad buttons in tab order, then the three fields.
std::span<const KeyDescription> Keypad();
std::span<const FieldControl> FieldControls();

// The first button with that code (Dollar finds "N", not "$"), or null.
const KeyDescription* FindButton(KeyCode code);
// The button whose caption, "&" left out, is that text, or null.
const KeyDescription* FindButtonByCaption(std::string_view caption);
// The caption without its "&".
std::string_view PlainCaption(const KeyDescription& key, char (&buffer)[16]);

enum class VirtualKey { Enter, Backspace, F1 };

// The accelerator table: the command of a typed character or of a virtual
// key, or nothing for keys outside the table.
std::optional<KeyCode> AcceleratorCommand(char typed);
KeyCode AcceleratorCommand(VirtualKey key);

// A button's keys on the keyboard: its printable keys of the accelerator
// table (a letter by its small form), then the named keys (Enter, Backspace,
// F1, Escape, the keypad's decimal key) in words to translate. None for "$",
// which sends the code of "N" and leaves the key to that button.
std::vector<Text> ButtonKeys(const KeyDescription& key);
// The keys one after the other, " or " between them.
Text KeysInWords(const std::vector<Text>& keys);
// A button's tooltip, from its row of the key table: its caption, what it
// does and takes, and its keys ("Kn — compound interest: capital ; rate in %
// per year ; years. Key z"). The window and the page show the same.
Text ButtonTip(const KeyDescription& key);

// The commands of the "calculator" pop-up; the numbers are their ids, which
// key scripts name as "{ID}".
enum class MenuCommand {
    // Beside the original ones: recall sits next to the codes of the M1 and
    // M2 keys (21, 22) that store what it brings back.
    RecallM1 = 23,
    RecallM2 = 24,
    // The window's own commands: the history window and the zoom.
    History = 525,
    // The diagram window, and its drawing copied as PNG and as SVG text.
    Diagram = 526,
    CopyDiagramPicture = 527,
    CopyDiagramSvg = 528,
    // The working window: the latest computation worked out.
    Working = 529,
    Zoom100 = 530,
    Zoom150 = 531,
    Zoom200 = 532,
    Zoom300 = 533,
    MainHelp = 500,
    VectorLength = 501,
    Normalise = 502,
    About = 503,
    CopyVectorText = 504,
    CopyTaskText = 505,
    CommandLineHelp = 506,
    CopyVectorPicture = 507,
    CopyTaskPicture = 508,
    Paste = 509,
    ClipboardHelp = 510,
    Licence = 520,
    CopyWebsite = 521,
    ListFileName = 522,
    EndValue = 600,
    PaymentTable = 601,
};

// The "calculator" pop-up, in its order. An item carries what it does, so a
// new command is one row here and one name above.
struct MenuEntry {
    enum Kind { Item, Separator, BeginPopup, EndPopup };
    Kind kind;
    MenuCommand id;         // Item only
    const char* text;       // Item and BeginPopup; "&" marks the mnemonic
    void (*run)(Zelto&);    // Item only; null for the window's own commands
    bool asksText = false;  // Item: it asks for a text with the one-line input dialog
};
std::span<const MenuEntry> CalculatorMenu();
inline constexpr const char* CalculatorMenuTitle = ZELTO_TEXT("zelto", "calculator");

// The item of the pop-up with that id, or null.
const MenuEntry* FindMenuItem(int id);
const MenuEntry* FindMenuItem(MenuCommand id);
// A command of the window's own (the history window, the zoom of the whole
// window): its row has no action, and without a window it does nothing.
bool IsWindowCommand(MenuCommand id);

// The zoom steps of the window and the page, in percent: the pop-up's items
// Zoom100 ... Zoom300 in this order.
inline constexpr int ZoomSteps[] = {100, 150, 200, 300};
static_assert(std::size(ZoomSteps) == static_cast<std::size_t>(MenuCommand::Zoom300) -
                                          static_cast<std::size_t>(MenuCommand::Zoom100) + 1);
// The zoom step of a pop-up item, or 0 for an item of another command.
constexpr int ZoomPercentOf(MenuCommand id) {
    if (id < MenuCommand::Zoom100 || id > MenuCommand::Zoom300) return 0;
    return ZoomSteps[static_cast<int>(id) - static_cast<int>(MenuCommand::Zoom100)];
}

}  // namespace zelto

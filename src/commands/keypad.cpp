/*
 * Holds the calculator's keypad, field, keyboard and pop-up menu tables and answers lookups on
 * them by linear search. The command code ties them together: a button carries one, the
 * accelerator functions turn a typed character or named key into one, and a tooltip is built by
 * going backwards, from a button's code to the keys that yield it. Menu rows are separate, found
 * by numeric id, and carry their action as a function that takes the Zelto to act on. The tables
 * are constant, so the functions can be called in any order and the pointers and spans they return
 * stay valid for the whole run.
 */
#include "commands/keypad.hpp"

#include <array>
#include <cstring>

#include "clipboard/clipboard_text.hpp"
#include "clipboard/pictures.hpp"
#include "commands/zelto.hpp"
#include "engine/currency.hpp"
#include "engine/key_properties.hpp"
#include "finance/settings.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// In tab order; positions and sizes in dialog units.
constexpr std::array<KeyDescription, 40> KeypadTable{{
    {KeyCode::Digit1, "1", 7, 83, 14, 12},
    {KeyCode::Digit2, "2", 25, 83, 14, 12},
    {KeyCode::Digit3, "3", 43, 83, 14, 12},
    {KeyCode::Digit4, "4", 7, 69, 14, 12},
    {KeyCode::Digit5, "5", 25, 69, 14, 12},
    {KeyCode::Digit6, "6", 43, 69, 14, 12},
    {KeyCode::Minus, "-", 61, 69, 14, 12},
    {KeyCode::ScalarProduct, "s.p.", 83, 69, 16, 12},
    {KeyCode::VectorProduct, "v.p.", 83, 83, 16, 12},
    {KeyCode::OpenParen, "(", 82, 97, 8, 12},
    {KeyCode::CloseParen, ")", 91, 97, 8, 12},
    {KeyCode::Digit7, "7", 7, 55, 14, 12},
    {KeyCode::Digit8, "8", 25, 55, 14, 12},
    {KeyCode::Digit9, "9", 43, 55, 14, 12},
    {KeyCode::Times, "*", 61, 55, 14, 12},
    {KeyCode::Length, "|x|", 83, 55, 14, 12},
    {KeyCode::Point, ".", 7, 97, 14, 12},
    {KeyCode::Digit0, "0", 25, 97, 14, 12},
    {KeyCode::NextField, ";", 43, 97, 14, 12},
    {KeyCode::Equals, "=", 61, 97, 14, 12},
    {KeyCode::Plus, "+", 61, 83, 14, 12},
    {KeyCode::Dollar, "N", 83, 41, 14, 12},
    {KeyCode::Fraction, "a_b/c", 102, 41, 20, 12},
    {KeyCode::Interest, "Kn", 124, 41, 20, 12},
    {KeyCode::ListFile, "KnL", 124, 55, 20, 12},
    {KeyCode::EndValue, "e.v.", 124, 69, 20, 12},
    {KeyCode::MoveToOperand, "+ r *", 146, 41, 20, 12},
    {KeyCode::Memory1, "M1", 146, 55, 20, 12},
    {KeyCode::Memory2, "M2", 146, 69, 20, 12},
    {KeyCode::Euro, CurrencyOf(KeyCode::Euro)->caption, 124, 83, 20, 12},
    {KeyCode::Dollar, CurrencyOf(KeyCode::Dollar)->caption, 127, 97, 14, 12},
    {KeyCode::Copy, "c&opy", 102, 55, 20, 12},
    {KeyCode::Paste, "pas&te", 102, 69, 20, 12},
    {KeyCode::SwitchComponents, "2<->3", 102, 83, 20, 12},
    {KeyCode::Angle, ",", 102, 97, 8, 12},
    {KeyCode::Help, "?", 111, 97, 10, 12},
    {KeyCode::Divide, "/", 61, 41, 14, 12},
    {KeyCode::Sign, "+/-", 43, 41, 14, 12},
    {KeyCode::Backspace, "<-", 25, 41, 14, 12},
    {KeyCode::Clear, "C", 7, 41, 14, 12},
}};

// Rows follow the field index, because a field's id is FirstFieldId plus its position here. The
// rows are 10 units apart and 8 high, which leaves 2 units between neighbours. The array takes its
// length from FieldCount: a larger count without a new row would still compile and leave a zeroed
// entry with a null caption.
constexpr std::array<FieldControl, FieldCount> FieldTable{{
    {FirstFieldId, "0", 58, 6, 50, 8},
    {FirstFieldId + 1, "0", 58, 16, 50, 8},
    {FirstFieldId + 2, "0", 58, 26, 50, 8},
}};

// One character per row, matched exactly, so a letter needs a row for each case it should work in.
// Several characters may lead to one command, as "?", "H" and "h" do for Help.
struct CharAccelerator {
    char key;
    KeyCode command;
};

// Typed characters of the accelerator table. Letters stand for functions
// in both cases; "s" is the scalar product and "x" the length.
constexpr CharAccelerator CharAccelerators[] = {
    {'0', KeyCode::Digit0},        {'1', KeyCode::Digit1},        {'2', KeyCode::Digit2},
    {'3', KeyCode::Digit3},        {'4', KeyCode::Digit4},        {'5', KeyCode::Digit5},
    {'6', KeyCode::Digit6},        {'7', KeyCode::Digit7},        {'8', KeyCode::Digit8},
    {'9', KeyCode::Digit9},        {'(', KeyCode::OpenParen},     {')', KeyCode::CloseParen},
    {'*', KeyCode::Times},         {'+', KeyCode::Plus},          {',', KeyCode::Angle},
    {'-', KeyCode::Minus},         {'.', KeyCode::Point},         {'/', KeyCode::Divide},
    {';', KeyCode::NextField},     {'=', KeyCode::Equals},        {'<', KeyCode::SwitchComponents},
    {'_', KeyCode::Sign},          {'?', KeyCode::Help},          {'A', KeyCode::Fraction},
    {'a', KeyCode::Fraction},      {'C', KeyCode::Clear},         {'c', KeyCode::Clear},
    {'H', KeyCode::Help},          {'h', KeyCode::Help},          {'K', KeyCode::VectorProduct},
    {'k', KeyCode::VectorProduct}, {'L', KeyCode::ListFile},      {'l', KeyCode::ListFile},
    {'N', KeyCode::Dollar},        {'n', KeyCode::Dollar},        {'O', KeyCode::Copy},
    {'o', KeyCode::Copy},          {'S', KeyCode::ScalarProduct}, {'s', KeyCode::ScalarProduct},
    {'X', KeyCode::Length},        {'x', KeyCode::Length},        {'T', KeyCode::Paste},
    {'t', KeyCode::Paste},         {'Z', KeyCode::Interest},      {'z', KeyCode::Interest},
};

// Shared row for the dividing lines. Its id is the value-initialised 0, which names no
// MenuCommand, so lookups must go by kind before they compare ids.
constexpr MenuEntry Separator{MenuEntry::Separator, {}, nullptr, nullptr};

// Row order is menu order, and rows between BeginPopup and EndPopup belong to the submenu, so the
// two must stay paired. The actions are lambdas without captures, since only those convert to the
// plain function pointer in MenuEntry; whatever they need has to come through the Zelto argument.
// Leaving an action null is meaningful: it turns the item into a window command for
// IsWindowCommand, and SystemCommand then accepts the id without doing anything. Memory indexes
// count from 0, so M1 is RecallMemory(0).
constexpr MenuEntry MenuTable[] = {
    {MenuEntry::Item, MenuCommand::VectorLength, ZELTO_TEXT("zelto", "compute &vector length"),
     [](Zelto& z) { z.Calc().ShowLength(); }},
    {MenuEntry::Item, MenuCommand::Normalise, ZELTO_TEXT("zelto", "&normate vector"),
     [](Zelto& z) { z.Calc().Normalise(); }},
    Separator,
    {MenuEntry::Item, MenuCommand::EndValue, ZELTO_TEXT("zelto", "compute &end value of annual payments"),
     [](Zelto& z) { z.EndValueOfPayments(); }},
    {MenuEntry::Item, MenuCommand::PaymentTable, ZELTO_TEXT("zelto", "generate &table of annual payments"),
     [](Zelto& z) { z.PaymentTableToClipboard(); }},
    Separator,
    {MenuEntry::Item, MenuCommand::Paste, ZELTO_TEXT("zelto", "&paste clipboard to vector/task"),
     [](Zelto& z) { z.PasteFromClipboard(); }},
    {MenuEntry::BeginPopup, {}, ZELTO_TEXT("zelto", "&copy..."), nullptr},
    {MenuEntry::Item, MenuCommand::CopyVectorText, ZELTO_TEXT("zelto", "... &vector to clipboard (as text)"),
     [](Zelto& z) { z.CopyAsText(CopyWhat::Vector); }},
    {MenuEntry::Item, MenuCommand::CopyVectorPicture,
     ZELTO_TEXT("zelto", "... vector to &clipboard (as bitmap)"),
     [](Zelto& z) { RenderPicture(z.Calc(), PictureKind::Vector); }},
    Separator,
    {MenuEntry::Item, MenuCommand::CopyTaskText, ZELTO_TEXT("zelto", "... &task to clipboard (as text)"),
     [](Zelto& z) { z.CopyAsText(CopyWhat::Task); }},
    {MenuEntry::Item, MenuCommand::CopyTaskPicture, ZELTO_TEXT("zelto", "... t&ask to clipboard (as bitmap)"),
     [](Zelto& z) { RenderPicture(z.Calc(), PictureKind::Task); }},
    {MenuEntry::EndPopup, {}, nullptr, nullptr},
    Separator,
    {MenuEntry::Item, MenuCommand::RecallM1, ZELTO_TEXT("zelto", "recall M1"),
     [](Zelto& z) { z.Calc().RecallMemory(0); }},
    {MenuEntry::Item, MenuCommand::RecallM2, ZELTO_TEXT("zelto", "recall M2"),
     [](Zelto& z) { z.Calc().RecallMemory(1); }},
    {MenuEntry::Item, MenuCommand::Diagram, ZELTO_TEXT("zelto", "&diagram\u2026"), nullptr},
    {MenuEntry::Item, MenuCommand::CopyDiagramPicture, ZELTO_TEXT("zelto", "copy dia&gram (as PNG)"),
     nullptr},
    {MenuEntry::Item, MenuCommand::CopyDiagramSvg, ZELTO_TEXT("zelto", "copy diag&ram (as SVG text)"),
     nullptr},
    {MenuEntry::Item, MenuCommand::History, ZELTO_TEXT("zelto", "history\u2026"), nullptr},
    {MenuEntry::Item, MenuCommand::Working, ZELTO_TEXT("zelto", "&working\u2026"), nullptr},
    {MenuEntry::BeginPopup, {}, ZELTO_TEXT("zelto", "zoom"), nullptr},
    {MenuEntry::Item, MenuCommand::Zoom100, "100 %", nullptr},
    {MenuEntry::Item, MenuCommand::Zoom150, "150 %", nullptr},
    {MenuEntry::Item, MenuCommand::Zoom200, "200 %", nullptr},
    {MenuEntry::Item, MenuCommand::Zoom300, "300 %", nullptr},
    {MenuEntry::EndPopup, {}, nullptr, nullptr},
    Separator,
    {MenuEntry::Item, MenuCommand::ListFileName, ZELTO_TEXT("zelto", "filename &options..."),
     [](Zelto& z) { AskListFileName(z.Values(), z.Svc()); }, true},
    Separator,
    {MenuEntry::Item, MenuCommand::MainHelp, ZELTO_TEXT("zelto", "main &help-text"),
     [](Zelto& z) { z.ShowHelp(HelpTopic::Main); }},
    {MenuEntry::Item, MenuCommand::ClipboardHelp, ZELTO_TEXT("zelto", "help on &clipboard operations"),
     [](Zelto& z) { z.ShowHelp(HelpTopic::Clipboard); }},
    {MenuEntry::Item, MenuCommand::CommandLineHelp, ZELTO_TEXT("zelto", "help on command-&line arguments"),
     [](Zelto& z) { z.ShowHelp(HelpTopic::CommandLine); }},
    Separator,
    {MenuEntry::Item, MenuCommand::CopyWebsite, ZELTO_TEXT("zelto", "&copy website URL to clipboard"),
     [](Zelto& z) { CopyWebsiteAddress(z.Calc()); }},
    Separator,
    {MenuEntry::Item, MenuCommand::Licence, ZELTO_TEXT("zelto", "license cond&itions"),
     [](Zelto& z) { z.ShowInfoBox(InfoBox::Licence); }},
    {MenuEntry::Item, MenuCommand::About, ZELTO_TEXT("zelto", "&About / Copyright-Information"),
     [](Zelto& z) { z.ShowInfoBox(InfoBox::About); }},
};

}  // namespace

std::span<const KeyDescription> Keypad() { return KeypadTable; }
std::span<const FieldControl> FieldControls() { return FieldTable; }

// Table order decides between buttons that share a code. Dollar occurs twice, and moving the
// currency button ahead of "N" would change which one is found here.
const KeyDescription* FindButton(KeyCode code) {
    for (const auto& key : KeypadTable)
        if (key.code == code) return &key;
    return nullptr;
}

// The view points into the caller's buffer, not into the caption, so it is valid only as long as
// that buffer and until the buffer is reused. Every "&" is dropped, a doubled one too: "pas&te"
// gives "paste" with length 5.
std::string_view PlainCaption(const KeyDescription& key, char (&buffer)[16]) {
    std::size_t n = 0;
    // Testing n + 1 keeps one byte free for the terminator, so at most 15 characters are copied
    // and a longer caption is cut off.
    for (const char* p = key.caption; *p && n + 1 < sizeof buffer; ++p)
        if (*p != '&') buffer[n++] = *p;
    buffer[n] = '\0';
    return {buffer, n};
}

// The match is exact in case and expects the text without its marker: "copy" finds the button,
// "c&opy" does not. Unlike the search by code, this one can tell the two Dollar buttons apart.
const KeyDescription* FindButtonByCaption(std::string_view caption) {
    for (const auto& key : KeypadTable) {
        char buffer[16];
        if (PlainCaption(key, buffer) == caption) return &key;
    }
    return nullptr;
}

std::optional<KeyCode> AcceleratorCommand(char typed) {
    for (const auto& a : CharAccelerators)
        if (a.key == typed) return a.command;
    return std::nullopt;
}

// Signals "no command" with KeyCode::None, where the overload for characters returns an empty
// optional.
KeyCode AcceleratorCommand(VirtualKey key) {
    switch (key) {
        case VirtualKey::Enter: return KeyCode::Enter;
        case VirtualKey::Backspace: return KeyCode::Backspace;
        case VirtualKey::F1: return KeyCode::Help;
    }
    return KeyCode::None;
}

std::vector<Text> ButtonKeys(const KeyDescription& key) {
    // Compared by caption because the code is the same as that of "N"; without this test both
    // buttons would claim the key "n".
    if (std::string_view(key.caption) == "$") return {};
    // The printable keys' commands, looked up once for all buttons.
    static const auto commands = [] {
        // Indexed directly by character code. Slots 0 to 32, the control characters and the space,
        // stay empty, and the last index, 126, is the last printable ASCII character.
        std::array<std::optional<KeyCode>, 127> table{};
        for (int c = 33; c < 127; ++c)
            table[static_cast<std::size_t>(c)] = AcceleratorCommand(static_cast<char>(c));
        return table;
    }();
    std::vector<Text> keys;
    // Ascending character codes fix the order of the printable keys. For Help, "?" (63) is taken,
    // "H" (72) is skipped because "h" (72 + 32 = 104) has a command as well, and "h" is taken; F1
    // follows below, giving "?", "h", "F1".
    for (int c = 33; c < 127; ++c) {
        const auto& command = commands[static_cast<std::size_t>(c)];
        // Letters stand for a command in both cases: the small letter is named.
        if (command && *command == key.code &&
            !(c >= 'A' && c <= 'Z' && commands[static_cast<std::size_t>(c + 32)]))
            keys.emplace_back(std::string(1, static_cast<char>(c)));
    }
    // Enter computes as "=" does and flashes that button.
    if (key.code == KeyCode::Equals) keys.emplace_back(ZELTO_TEXT("zelto", "Enter"));
    // Asking the accelerator function instead of naming the button keeps the tooltip in step if
    // the key is given another command.
    if (AcceleratorCommand(VirtualKey::Backspace) == key.code)
        keys.emplace_back(ZELTO_TEXT("zelto", "Backspace"));
    if (AcceleratorCommand(VirtualKey::F1) == key.code) keys.emplace_back(std::string("F1"));
    // Escape and the decimal key have no value in VirtualKey, so they are tied to their buttons by
    // code here.
    if (key.code == KeyCode::Clear) keys.emplace_back(ZELTO_TEXT("zelto", "Escape"));
    if (key.code == KeyCode::Point) keys.emplace_back(ZELTO_TEXT("zelto", "the keypad's decimal key"));
    return keys;
}

// An empty list gives an empty text, and a single key comes back without a separator. The three
// keys of Help become "? or h or F1".
Text KeysInWords(const std::vector<Text>& keys) {
    Text words = keys.empty() ? Text() : keys.front();
    for (std::size_t i = 1; i < keys.size(); ++i) words = words + Text(ZELTO_TEXT("zelto", " or ")) + keys[i];
    return words;
}

Text ButtonTip(const KeyDescription& key) {
    char buffer[16];
    // Copied into a string of its own, so the text does not depend on the local buffer.
    const Text caption(std::string(PlainCaption(key, buffer)));
    const char* tip = KeyPropertiesOf(key.code).tip;
    // A code without a tip leaves this part of the sentence blank rather than passing a null
    // pointer on.
    const Text what = tip ? Text(tip) : Text();
    const std::vector<Text> keys = ButtonKeys(key);
    // Buttons that no key reaches, such as M1 and e.v., get the sentence without a key part. The
    // forms for one key and for several are separate translatable texts, not one text with an
    // added "s".
    if (keys.empty()) return Text(ZELTO_TEXT("zelto", "%1 \u2014 %2."), {caption, what});
    return Text(keys.size() == 1 ? ZELTO_TEXT("zelto", "%1 \u2014 %2. Key %3")
                                 : ZELTO_TEXT("zelto", "%1 \u2014 %2. Keys %3"),
                {caption, what, KeysInWords(keys)});
}

std::span<const MenuEntry> CalculatorMenu() { return MenuTable; }

// Takes a plain number so that any id can be tried, including one that is no MenuCommand; such an
// id yields null.
const MenuEntry* FindMenuItem(int id) {
    // The kind is tested first because separators and submenu rows all hold id 0: without it,
    // looking up 0 would return a separator.
    for (const auto& entry : MenuTable)
        if (entry.kind == MenuEntry::Item && static_cast<int>(entry.id) == id) return &entry;
    return nullptr;
}

const MenuEntry* FindMenuItem(MenuCommand id) { return FindMenuItem(static_cast<int>(id)); }

// An id that is not in the menu gives false, the same as an item with an action. Zoom150 gives
// true, Paste gives false.
bool IsWindowCommand(MenuCommand id) {
    const MenuEntry* item = FindMenuItem(id);
    return item && !item->run;
}

}  // namespace zelto

#include "commands/keypad.hpp"

#include <array>
#include <cstring>

namespace zelto {

namespace {

// In tab order; positions and sizes in dialog units.
constexpr std::array<KeyDescription, 40> kKeypad{{
    {49, "1", 7, 83, 14, 12},        {50, "2", 25, 83, 14, 12},      {51, "3", 43, 83, 14, 12},
    {52, "4", 7, 69, 14, 12},        {53, "5", 25, 69, 14, 12},      {54, "6", 43, 69, 14, 12},
    {45, "-", 61, 69, 14, 12},       {80, "s.p.", 83, 69, 16, 12},   {75, "v.p.", 83, 83, 16, 12},
    {40, "(", 82, 97, 8, 12},        {41, ")", 91, 97, 8, 12},       {55, "7", 7, 55, 14, 12},
    {56, "8", 25, 55, 14, 12},       {57, "9", 43, 55, 14, 12},      {42, "*", 61, 55, 14, 12},
    {83, "|x|", 83, 55, 14, 12},     {46, ".", 7, 97, 14, 12},       {48, "0", 25, 97, 14, 12},
    {59, ";", 43, 97, 14, 12},       {61, "=", 61, 97, 14, 12},      {43, "+", 61, 83, 14, 12},
    {78, "N", 83, 41, 14, 12},       {65, "a_b/c", 102, 41, 20, 12}, {90, "Kn", 124, 41, 20, 12},
    {76, "KnL", 124, 55, 20, 12},    {74, "e.v.", 124, 69, 20, 12},  {20, "+ r *", 146, 41, 20, 12},
    {21, "M1", 146, 55, 20, 12},     {22, "M2", 146, 69, 20, 12},    {77, "Euro", 124, 83, 20, 12},
    {78, "$", 127, 97, 14, 12},      {79, "c&opy", 102, 55, 20, 12}, {84, "pas&te", 102, 69, 20, 12},
    {66, "2<->3", 102, 83, 20, 12},  {44, ",", 102, 97, 8, 12},      {72, "?", 111, 97, 10, 12},
    {47, "/", 61, 41, 14, 12},       {95, "+/-", 43, 41, 14, 12},    {8, "<-", 25, 41, 14, 12},
    {67, "C", 7, 41, 14, 12},
}};

constexpr std::array<KeyDescription, 3> kFields{{
    {400, "0", 58, 6, 50, 8},
    {401, "0", 58, 16, 50, 8},
    {402, "0", 58, 26, 50, 8},
}};

struct CharAccelerator {
    char key;
    char command;
};

// Typed characters of the accelerator table. Letters stand for functions
// in both cases; "s" is the scalar product (code 80) and "x" the length (83).
constexpr CharAccelerator kCharAccelerators[] = {
    {'0', '0'}, {'1', '1'}, {'2', '2'}, {'3', '3'}, {'4', '4'}, {'5', '5'}, {'6', '6'},
    {'7', '7'}, {'8', '8'}, {'9', '9'}, {'(', '('}, {')', ')'}, {'*', '*'}, {'+', '+'},
    {',', ','}, {'-', '-'}, {'.', '.'}, {'/', '/'}, {';', ';'}, {'=', '='}, {'<', 66},
    {'_', 95},  {'?', 72},  {'A', 65},  {'a', 65},  {'C', 67},  {'c', 67},  {'H', 72},
    {'h', 72},  {'K', 75},  {'k', 75},  {'L', 76},  {'l', 76},  {'N', 78},  {'n', 78},
    {'O', 79},  {'o', 79},  {'S', 80},  {'s', 80},  {'X', 83},  {'x', 83},  {'T', 84},
    {'t', 84},  {'Z', 90},  {'z', 90},
};

constexpr MenuEntry kMenu[] = {
    {MenuEntry::Item, 501, "compute &vector length"},
    {MenuEntry::Item, 502, "&normate vector"},
    {MenuEntry::Separator, 0, nullptr},
    {MenuEntry::Item, 600, "compute &end value of annual payments"},
    {MenuEntry::Item, 601, "generate &table of annual payments"},
    {MenuEntry::Separator, 0, nullptr},
    {MenuEntry::Item, 509, "&paste clipboard to vector/task"},
    {MenuEntry::BeginPopup, 0, "&copy..."},
    {MenuEntry::Item, 504, "... &vector to clipboard (as text)"},
    {MenuEntry::Item, 507, "... vector to &clipboard (as bitmap)"},
    {MenuEntry::Separator, 0, nullptr},
    {MenuEntry::Item, 505, "... &task to clipboard (as text)"},
    {MenuEntry::Item, 508, "... t&ask to clipboard (as bitmap)"},
    {MenuEntry::EndPopup, 0, nullptr},
    {MenuEntry::Separator, 0, nullptr},
    {MenuEntry::Item, RecallM1Command, "recall M1"},
    {MenuEntry::Item, RecallM2Command, "recall M2"},
    {MenuEntry::Item, HistoryCommand, "history\u2026"},
    {MenuEntry::BeginPopup, 0, "zoom"},
    {MenuEntry::Item, Zoom100Command, "100 %"},
    {MenuEntry::Item, Zoom150Command, "150 %"},
    {MenuEntry::Item, Zoom200Command, "200 %"},
    {MenuEntry::Item, Zoom300Command, "300 %"},
    {MenuEntry::EndPopup, 0, nullptr},
    {MenuEntry::Separator, 0, nullptr},
    {MenuEntry::Item, 522, "filename &options..."},
    {MenuEntry::Separator, 0, nullptr},
    {MenuEntry::Item, 500, "main &help-text"},
    {MenuEntry::Item, 510, "help on &clipboard operations"},
    {MenuEntry::Item, 506, "help on command-&line arguments"},
    {MenuEntry::Separator, 0, nullptr},
    {MenuEntry::Item, 521, "&copy website URL to clipboard"},
    {MenuEntry::Separator, 0, nullptr},
    {MenuEntry::Item, 520, "license cond&itions"},
    {MenuEntry::Item, 503, "&About / Copyright-Information"},
};

}  // namespace

std::span<const KeyDescription> Keypad() { return kKeypad; }
std::span<const KeyDescription> FieldControls() { return kFields; }

const KeyDescription* FindButton(int id) {
    for (const auto& key : kKeypad)
        if (key.id == id) return &key;
    return nullptr;
}

std::string_view PlainCaption(const KeyDescription& key, char (&buffer)[16]) {
    std::size_t n = 0;
    for (const char* p = key.caption; *p && n + 1 < sizeof buffer; ++p)
        if (*p != '&') buffer[n++] = *p;
    buffer[n] = '\0';
    return {buffer, n};
}

const KeyDescription* FindButtonByCaption(std::string_view caption) {
    for (const auto& key : kKeypad) {
        char buffer[16];
        if (PlainCaption(key, buffer) == caption) return &key;
    }
    return nullptr;
}

std::optional<char> AcceleratorCommand(char typed) {
    for (const auto& a : kCharAccelerators)
        if (a.key == typed) return a.command;
    return std::nullopt;
}

char AcceleratorCommand(VirtualKey key) {
    switch (key) {
        case VirtualKey::Enter: return 13;
        case VirtualKey::Backspace: return 8;
        case VirtualKey::F1: return 72;
    }
    return 0;
}

std::span<const MenuEntry> CalculatorMenu() { return kMenu; }

bool IsWindowCommand(int id) { return id == HistoryCommand || (id >= Zoom100Command && id <= Zoom300Command); }

}  // namespace zelto

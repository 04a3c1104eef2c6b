#include "web/page_words.hpp"

#include <string_view>

namespace zelto {

namespace {

struct Rewording {
    std::string_view original;
    std::string_view page;
};

// Whole texts. The short ones keep the original's length, as the hint line's
// layout counts on it.
constexpr Rewording kWholeTexts[] = {
    {"use system menu for more commands", "use right click/Menu/F10 for more commands"},
    {"system menu for more cmds", "right click for more cmds"},
    {"[start PBRUSH]", "[save picture]"},
};

// Sentences at the end of a box's text.
constexpr Rewording kEndings[] = {
    {"\nYou can use a paint-program like PaintBrush ('pbrush.exe') to view it.",
     "\nA click on \"[save picture]\" below the keypad saves it as a PNG file."},
};

// Words inside a box's text.
constexpr Rewording kInside[] = {
    {"(system menu: \"license conditions\")", "(right click: \"license conditions\")"},
};

}  // namespace

std::string PageWords(const std::string& text) {
    for (const auto& r : kWholeTexts)
        if (text == r.original) return std::string(r.page);
    std::string out = text;
    for (const auto& r : kEndings)
        if (out.size() >= r.original.size() && std::string_view(out).substr(out.size() - r.original.size()) == r.original)
            out.replace(out.size() - r.original.size(), r.original.size(), r.page);
    for (const auto& r : kInside)
        if (const auto at = out.find(r.original); at != std::string::npos) out.replace(at, r.original.size(), r.page);
    return out;
}

}  // namespace zelto

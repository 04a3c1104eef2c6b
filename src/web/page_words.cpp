#include "web/page_words.hpp"

#include <string_view>

namespace zelto {

namespace {

struct Rewording {
    std::string_view original;
    std::string_view page;
};

// Whole texts. The hint line's own words for the pop-up come from the shared
// drawing (HintWords::PopUp); its paint hint keeps the original's length, as
// the hint's click area counts on it.
constexpr Rewording WholeTexts[] = {
    {"[start PBRUSH]", "[save picture]"},
};

// Sentences at the end of a box's text.
constexpr Rewording Endings[] = {
    {"\nYou can use a paint-program like PaintBrush ('pbrush.exe') to view it.",
     "\nA click on \"[save picture]\" below the keypad saves it as a PNG file."},
};

// Words inside a box's text.
constexpr Rewording Inside[] = {
    {"(system menu: \"license conditions\")", "(right click: \"license conditions\")"},
};

}  // namespace

std::string PageWords(const std::string& text) {
    for (const auto& r : WholeTexts)
        if (text == r.original) return std::string(r.page);
    std::string out = text;
    for (const auto& r : Endings)
        if (out.size() >= r.original.size() &&
            std::string_view(out).substr(out.size() - r.original.size()) == r.original)
            out.replace(out.size() - r.original.size(), r.original.size(), r.page);
    for (const auto& r : Inside)
        if (const auto at = out.find(r.original); at != std::string::npos)
            out.replace(at, r.original.size(), r.page);
    return out;
}

}  // namespace zelto

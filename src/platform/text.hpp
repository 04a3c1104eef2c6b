#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/translatable.hpp"

namespace zelto {

// The sentences that a front end puts into words of its own, because the
// original's words (a system menu, PaintBrush) are not true there. Each is
// named here once; the front ends look for the name, never for the words, so
// that a changed word cannot silently stop a rewording.
enum class Sentence {
    PopUpHint,       // the hint line's pointer to the pop-up
    PopUpHintShort,  // the same beside the paint hint, no longer than the original
    PaintHint,       // the hint that starts the paint program on a click
    PaintTip,        // the line at the end of a box: view the picture with a paint program
    LicenceWhere,    // where the about box says the licence conditions are
};

// The original's English words of a sentence: what the batch mode prints.
constexpr const char* OriginalWords(Sentence sentence) {
    switch (sentence) {
        case Sentence::PopUpHint: return "use system menu for more commands";
        case Sentence::PopUpHintShort: return "system menu for more cmds";
        case Sentence::PaintHint: return "[start PBRUSH]";
        case Sentence::PaintTip:
            return "\nYou can use a paint-program like PaintBrush ('pbrush.exe') to view it.";
        case Sentence::LicenceWhere: return "(system menu: \"license conditions\")";
    }
    return "";
}

// The words of a window or a page whose pop-up opens by a right click, the
// Menu key or F10. The short one has the original's length, so the paint
// hint beside it and its click stay where they were.
inline constexpr const char* PopUpHintLong =
    ZELTO_TEXT("zelto", "use right click/Menu/F10 for more commands");
inline constexpr const char* PopUpHintShort = ZELTO_TEXT("zelto", "right click for more cmds");

// A front end's words for a named sentence, as UTF-8.
using Wording = std::string (*)(Sentence);
inline std::string Original(Sentence sentence) { return OriginalWords(sentence); }

// A text for a person (a box's text or caption, a work's label): a pattern
// marked with ZELTO_TEXT and its arguments apart, "%1" ... "%9" standing for
// them; or bytes shown as they stand (a name, a number, a vector); or a named
// sentence; or texts one after the other. A front end that translates looks
// the pattern up and fills in the arguments, each shown the same way; the
// batch mode and the page fill the pattern itself, in English.
class Text {
public:
    enum class Kind { Pattern, Bytes, Named, Joined };

    // A marked pattern (ZELTO_TEXT), with its arguments if it has any.
    Text(const char* pattern) : kind_(Kind::Pattern), words_(pattern) {}
    Text(const char* pattern, std::vector<Text> arguments)
        : kind_(Kind::Pattern), words_(pattern), arguments_(std::move(arguments)) {}
    // Bytes as they stand, never translated: a file name, a number, a cause
    // from the system.
    Text(std::string bytes) : kind_(Kind::Bytes), words_(std::move(bytes)) {}
    Text(Sentence sentence) : kind_(Kind::Named), sentence_(sentence) {}
    Text() : Text(std::string()) {}
    static Text Joined(Text first, Text second) {
        Text joined;
        joined.kind_ = Kind::Joined;
        joined.arguments_ = {std::move(first), std::move(second)};
        return joined;
    }

    Kind GetKind() const { return kind_; }
    // The pattern (Pattern) or the bytes (Bytes).
    const std::string& Words() const { return words_; }
    Sentence Named() const { return sentence_; }
    // The arguments (Pattern) or the texts one after the other (Joined).
    const std::vector<Text>& Arguments() const { return arguments_; }

    // In English, as the batch mode shows it.
    std::string English() const;

private:
    Kind kind_;
    std::string words_;
    Sentence sentence_ = Sentence::PopUpHint;
    std::vector<Text> arguments_;
};

// The first text followed by the second.
inline Text operator+(Text first, Text second) { return Text::Joined(std::move(first), std::move(second)); }

// The pattern with each "%1" ... "%9" that has an argument replaced by it,
// in one pass: an argument's own "%1" stays as it is, and so does any other
// "%". The window fills its translated pattern with the same function.
inline std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (number < arguments.size()) {
                out += arguments[number];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

// How a front end words the parts of a Text, each as UTF-8: a marked
// pattern (looked up in its translations, or as it stands), a named
// sentence, and bytes (from the system's encoding, or as they stand).
struct TextWording {
    std::string (*pattern)(const std::string& pattern);
    std::string (*sentence)(Sentence sentence);
    std::string (*bytes)(const std::string& bytes);
};

// The text in a front end's words: each pattern worded, then filled with
// its arguments worded the same way; joined texts one after the other.
inline std::string Worded(const Text& text, const TextWording& wording) {
    switch (text.GetKind()) {
        case Text::Kind::Bytes: return wording.bytes(text.Words());
        case Text::Kind::Named: return wording.sentence(text.Named());
        case Text::Kind::Joined: {
            std::string joined;
            for (const Text& part : text.Arguments()) joined += Worded(part, wording);
            return joined;
        }
        case Text::Kind::Pattern: break;
    }
    std::vector<std::string> filled;
    for (const Text& argument : text.Arguments()) filled.push_back(Worded(argument, wording));
    return FillPattern(wording.pattern(text.Words()), filled);
}

inline std::string Text::English() const {
    static constexpr auto same = [](const std::string& words) { return words; };
    static constexpr TextWording original{same, Original, same};
    return Worded(*this, original);
}

// How a front end puts a text into words, as UTF-8: the window translates
// it (WindowText), the batch mode and the page take it in English.
using TextWords = std::string (*)(const Text&);
inline std::string EnglishWords(const Text& text) { return text.English(); }

}  // namespace zelto

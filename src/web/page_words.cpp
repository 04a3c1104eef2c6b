/*
 * Picks the page's wording for named sentences: five are worded here, some by the touch flag, and
 * the rest fall through to OriginalWords.
 */
#include "web/page_words.hpp"

namespace zelto {

namespace {

// Read at each PageSentence call, so a change reaches only texts worded afterwards.
bool touchWords = false;

}  // namespace

void WordForTouch(bool touch) { touchWords = touch; }

std::string PageSentence(Sentence sentence) {
    switch (sentence) {
        case Sentence::PopUpHint: return touchWords ? "tap the menu button for more commands" : PopUpHintLong;
        case Sentence::PopUpHintShort: return touchWords ? "tap menu for more cmds" : PopUpHintShort;
        // 14 characters, brackets included; PaintTip quotes this label, so the two change
        // together.
        case Sentence::PaintHint: return "[save picture]";
        case Sentence::PaintTip:
            return "\nA click on \"[save picture]\" below the keypad saves it as a PNG file.";
        case Sentence::LicenceWhere:
            return touchWords ? "(menu button: \"license conditions\")"
                              : "(right click: \"license conditions\")";
    }
    return OriginalWords(sentence);
}

std::string PageText(const Text& text) {
    static constexpr auto same = [](const std::string& words) { return words; };
    // The first and third members hand their words back unchanged, so only named sentences are
    // reworded.
    static constexpr TextWording page{same, PageSentence, same};
    return Worded(text, page);
}

}  // namespace zelto

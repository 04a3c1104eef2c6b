#include "web/page_words.hpp"

namespace zelto {

std::string PageSentence(Sentence sentence) {
    switch (sentence) {
        case Sentence::PopUpHint: return PopUpHintLong;
        case Sentence::PopUpHintShort: return PopUpHintShort;
        case Sentence::PaintHint: return "[save picture]";
        case Sentence::PaintTip:
            return "\nA click on \"[save picture]\" below the keypad saves it as a PNG file.";
        case Sentence::LicenceWhere: return "(right click: \"license conditions\")";
    }
    return OriginalWords(sentence);
}

std::string PageText(const Text& text) {
    switch (text.GetKind()) {
        case Text::Kind::Bytes: return text.Words();
        case Text::Kind::Named: return PageSentence(text.Named());
        case Text::Kind::Joined: {
            std::string joined;
            for (const Text& part : text.Arguments()) joined += PageText(part);
            return joined;
        }
        case Text::Kind::Pattern: break;
    }
    std::vector<std::string> filled;
    for (const Text& argument : text.Arguments()) filled.push_back(PageText(argument));
    return FillPattern(text.Words(), filled);
}

}  // namespace zelto

#pragma once

#include <string>

#include "platform/text.hpp"

namespace zelto {

// A named sentence as the page words it: the pop-up opens by a right click,
// and the hint offers the picture as a download, as there is no paint
// program to start. Its paint hint keeps the original's length, as the
// hint's click area counts on it.
std::string PageSentence(Sentence sentence);

// Whether the page is laid out for a touch screen: its pop-up then opens by
// the menu button, which the sentences name instead of a right click.
void WordForTouch(bool touch);

// A text of the calculator as the page shows it: in English, with the named
// sentences in the page's words. The batch mode (zeltoBatch) prints the
// original's words.
std::string PageText(const Text& text);

}  // namespace zelto

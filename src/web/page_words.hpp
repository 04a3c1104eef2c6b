#pragma once

#include <string>

#include "platform/worded_canvas.hpp"

namespace zelto {

// A text of the calculator as the page shows it: the original's words that
// are not true in the browser say what is: the about box's pop-up opens by a
// right click, and the hint offers the picture as a download, as there is no
// paint program to start. Everything else as it stands. The batch mode
// (zeltoBatch) prints the texts themselves.
std::string PageWords(const std::string& text);

// The window's canvas with every text in the page's words.
using PageWordsCanvas = WordedCanvas<PageWords>;

}  // namespace zelto

#pragma once

#include <QString>
#include <string>

#include "platform/worded_canvas.hpp"

namespace zelto {

// Loads, once, the window's translation into the desktop's language and Qt's
// own (the buttons of its boxes and dialogs). Without one the window speaks
// English.
void InstallTranslations();

// A text of the calculator (a message, a caption, a menu item, the hint
// line), given as it stands in the Qt-free code, as the window shows it: in
// the desktop's language where a translation has it; otherwise in the
// window's English, which says what is true on this desktop where the
// original's words name a system menu or PaintBrush. The batch mode never
// comes here and prints the texts themselves.
QString WindowText(const QString& text);
QString WindowText(const std::string& localBytes);

// The sentence about the paint program and the hint's "[start ...]", for
// the program that a click on the hint starts here.
QString PaintTipSentence();
QString PaintHintText(int maxPixelWidth);

// A text in the window's words, as UTF-8 for a canvas.
std::string WindowWordsUtf8(const std::string& text);

// A canvas that draws every text in the window's words: the window paints
// its hint line through it.
using WindowWordsCanvas = WordedCanvas<WindowWordsUtf8>;

}  // namespace zelto

#pragma once

#include <QString>
#include <string>

#include "platform/text.hpp"

namespace zelto {

// Loads, once, the window's translation into the desktop's language and Qt's
// own (the buttons of its boxes and dialogs). Without one the window speaks
// English.
void InstallTranslations();
// The language the window's texts are in ("de", "de_AT"): that of the
// translation installed, empty for English. Whatever else is in a language
// (the help pages) follows it, so the two cannot part.
QString WindowLanguage();

// A marked text (a caption, a menu item, a pattern) as the window shows it:
// in the desktop's language where a translation has it, else as it stands.
QString WindowText(const QString& text);
QString WindowText(const std::string& localBytes);

// A text of the calculator as the window shows it: its patterns translated
// and filled with their arguments (bytes in the desktop's encoding), each
// named sentence in the window's words. The batch mode never comes here and
// prints the texts in English.
QString WindowText(const Text& text);
// The same as UTF-8, for the Qt-free drawings (the diagram, the chart).
std::string WindowTextUtf8(const Text& text);

// A named sentence in the window's words, which say what is true on this
// desktop where the original's name a system menu or PaintBrush; as UTF-8
// for the hint line's canvas.
QString WindowSentence(Sentence sentence);
std::string WindowSentenceUtf8(Sentence sentence);

// The sentence about the paint program and the hint's "[start ...]", for
// the program that a click on the hint starts here.
QString PaintTipSentence();
QString PaintHintText(int maxPixelWidth);

}  // namespace zelto

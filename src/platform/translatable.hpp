#pragma once

// Marks a text that a person reads (a message, a caption, a menu item) for
// Qt's lupdate, which takes it as QT_TRANSLATE_NOOP. The context is always
// "zelto", where the window looks every text up; it is spelt out because
// lupdate would otherwise guess it from the class or namespace around. The
// window shows the text translated into the desktop's language; the batch
// mode and every other caller get the text itself, unchanged.
#define ZELTO_TEXT(context, text) text

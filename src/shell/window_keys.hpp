#pragma once

#include "engine/key_code.hpp"

class QKeyEvent;

namespace zelto {

// What a key pressed in the calculator window asks for, before the focused
// button sees it. It decides only; the window does what it says.
struct WindowKey {
    enum Kind {
        System,    // not the calculator's: Tab, the space bar, mnemonics and Alt+F4 keep their use
        OpenMenu,  // the menu key, F10, Alt+Space
        Copy,      // Ctrl+C
        Paste,     // Ctrl+V
        Close,     // Ctrl+W: the window it was typed in
        Quit,      // Ctrl+Q: the program
        Command,   // a key of the accelerator table: code
    };
    Kind kind = System;
    KeyCode code{};
};

WindowKey WindowKeyOf(const QKeyEvent& event);

}  // namespace zelto

#pragma once

#include <QString>

namespace zelto {

class Calculator;
class Services;
class Zelto;

// Ctrl+C and Ctrl+V of the desktop, beside the calculator's own clipboard
// commands: Ctrl+C copies the fields as they are shown, Ctrl+V puts a pasted
// number into the active field. It does not flash buttons, repaint or speak:
// the window does that after each call.
class DesktopClipboard {
public:
    DesktopClipboard(Zelto& zelto, Services& services) : zelto_(zelto), services_(services) {}

    // The fields as Ctrl+C copies them: "(a ; b ; c)" as shown.
    static QString FieldsText(const Calculator& calc);
    // Copies the fields; in the error state it beeps and copies nothing.
    void Copy();
    // Puts the clipboard's text into the active field when it is one number
    // (blanks and line ends around it, a decimal comma allowed), as the same
    // number typed, its sign from the text. false: it holds something else,
    // and nothing changed; the calculator's own paste reads it then.
    bool PasteNumber();

private:
    Zelto& zelto_;
    Services& services_;
};

}  // namespace zelto

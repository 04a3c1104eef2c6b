#pragma once

#include <QString>

namespace zelto {

class Calculator;
class Services;
class Zelto;

// Ctrl+C and Ctrl+V of the desktop, beside the calculator's own clipboard
// commands: Ctrl+C copies the fields as they are shown, Ctrl+V types a pasted
// number as its keys. It does not flash buttons, repaint or speak: the window
// does that after each call.
class DesktopClipboard {
public:
    DesktopClipboard(Zelto& zelto, Services& services) : zelto_(zelto), services_(services) {}

    // The fields as Ctrl+C copies them: "(a ; b ; c)" as shown.
    static QString FieldsText(const Calculator& calc);
    // Copies the fields; in the error state it beeps and copies nothing.
    void Copy();
    // Types the clipboard's text when it is one number (blanks and line ends
    // around it, a decimal comma allowed). false: it holds something else,
    // and nothing was typed; the calculator's own paste reads it then.
    bool TypePastedNumber();

private:
    Zelto& zelto_;
    Services& services_;
};

}  // namespace zelto

#pragma once

#include <QString>

namespace zelto {

class Calculator;
class Services;
class Zelto;

// Ctrl+C of the desktop, beside the calculator's own clipboard commands: it
// copies the one number of a result that is one number, else the fields as
// they are shown (Ctrl+V, which reads the calculator's
// texts, is the calculator's own: Zelto::PasteDesktop). It does not flash
// buttons, repaint or speak: the window does that after each call.
class DesktopClipboard {
public:
    DesktopClipboard(Zelto& zelto, Services& services) : zelto_(zelto), services_(services) {}

    // The fields as Ctrl+C copies them: "(a ; b ; c)" as shown.
    static QString FieldsText(const Calculator& calc);
    // Copies the result's one number or the fields; in the error state it
    // beeps and copies nothing.
    void Copy();

private:
    Zelto& zelto_;
    Services& services_;
};

}  // namespace zelto

#include "shell/desktop_clipboard.hpp"

#include <QApplication>
#include <QClipboard>
#include <QStringList>

#include "clipboard/clipboard_text.hpp"
#include "commands/zelto.hpp"
#include "engine/calculator.hpp"
#include "platform/services.hpp"

namespace zelto {

QString DesktopClipboard::FieldsText(const Calculator& calc) {
    QStringList shown;
    for (int i = 0; i < calc.ComponentCount; ++i) shown << QString::fromStdString(calc.ShownText(i));
    return "(" + shown.join(" ; ") + ")";
}

void DesktopClipboard::Copy() {
    // "Error" is no number to give on.
    if (zelto_.Calc().EntryState == EntryError) {
        services_.Beep();
        return;
    }
    QApplication::clipboard()->setText(FieldsText(zelto_.Calc()));
}

bool DesktopClipboard::PasteNumber() {
    const auto text = services_.ClipboardText();
    return text && PasteLoneNumber(zelto_.Calc(), *text);
}

}  // namespace zelto

#include "shell/desktop_clipboard.hpp"

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "commands/zelto.hpp"
#include "engine/calculator.hpp"
#include "engine/number_text.hpp"
#include "platform/services.hpp"

namespace zelto {

QString DesktopClipboard::FieldsText(const Calculator& calc) {
    std::vector<std::string> shown;
    for (int i = 0; i < calc.ComponentCount; ++i) shown.push_back(calc.ShownText(i));
    return QString::fromStdString(FormatVector(shown, VectorSeparators::Between));
}

void DesktopClipboard::Copy() {
    // "Error" is no number to give on.
    if (zelto_.Calc().EntryState == EntryError) {
        services_.Beep();
        return;
    }
    // After a result that is one number, that number alone, as other programs copy it.
    const std::optional<std::string> number = zelto_.OneNumberResult();
    QApplication::clipboard()->setText(number ? QString::fromStdString(*number) : FieldsText(zelto_.Calc()));
}

}  // namespace zelto

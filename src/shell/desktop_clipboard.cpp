#include "shell/desktop_clipboard.hpp"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <utility>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "engine/calculator.hpp"
#include "platform/services.hpp"

namespace zelto {

namespace {

// The digits and the point to type, with whether the sign key follows;
// nothing for a text that is not one number.
std::optional<std::pair<QString, bool>> PastedNumber(const QString& text) {
    static const QRegularExpression number(R"(^([+-]?)(\d+(?:[.,]\d*)?|[.,]\d+)$)");
    const QRegularExpressionMatch match = number.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    QString digits = match.captured(2);
    digits.replace(',', '.');
    return std::make_pair(digits, match.captured(1) == "-");
}

}  // namespace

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

bool DesktopClipboard::TypePastedNumber() {
    const auto text = services_.ClipboardText();
    const auto number = text ? PastedNumber(QString::fromLocal8Bit(text->c_str())) : std::nullopt;
    if (!number) return false;
    for (QChar c : number->first) zelto_.HandleKey(CodeOf(static_cast<char>(c.unicode())));
    if (number->second) zelto_.HandleKey(*AcceleratorCommand('_'));
    return true;
}

}  // namespace zelto

#include "clipboard/clipboard_text.hpp"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "engine/calculator.hpp"
#include "platform/services.hpp"

namespace zelto {

namespace {

// Texts exchanged with the clipboard are held to at most this many characters.
constexpr std::size_t MaxClipboardText = 254;

constexpr const char* TooLongToPasteText = "copied string is too long";
constexpr const char* TooLongToPasteCaption = "user error";
constexpr const char* NoSpacesTooLongText = "nospaces_at_all():input string is too long";
constexpr const char* NoSpacesTooLongCaption = "error";
// Only huge operand components ("%.2lf" writes every integer digit) make a
// copied text this long. It is refused whole rather than cut inside a number.
constexpr const char* TooLongToCopyText = "the text is too long to copy (more than 254 characters)";
constexpr const char* TooLongToCopyCaption = "error";
constexpr const char* CopiedCaption = "copied";

constexpr const char* ComponentSeparator = " ; ";

// Operator characters of a pasted task, in the order they are looked for,
// with the pending operator each one sets.
struct PasteOperator {
    char character;
    char code;
};
constexpr PasteOperator PasteOperators[] = {
    {'+', '+'}, {'-', '-'}, {'*', '*'}, {'/', '/'}, {',', ','}, {'.', 'P'}, {'x', 'K'},
};

std::string FormatTwoDecimals(double value) {
    // "%.2lf" writes every integer digit: up to 309 of them for a double.
    char piece[400];
    std::snprintf(piece, sizeof piece, "%.2lf", value);
    return piece;
}

// The leading decimal number of a text, as atof reads it, but always with "."
// as the decimal point whatever the process locale says, and without atof's
// "inf", "nan" and hexadecimal forms, which no one types into a vector.
double LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    auto digits = [&] {
        std::size_t n = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++n;
        return n;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return 0.0;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() > 0) end = i;
    }
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string number = text.substr(start, end - start);
    // Out of range gives +-HUGE_VAL or 0, as atof does.
    return strtod_l(number.c_str(), nullptr, cLocale);
}

}  // namespace

void CopyTextToClipboard(Services& services, const std::string& text) { services.SetClipboardText(text); }

void VectorText(Calculator& calc, int source, std::string& text) {
    text += "(";
    for (int i = 0; i < calc.ComponentCount; ++i) {
        const double value = source == SourceEntry ? calc.ReadField(i) : calc.Operand[0][i];
        text += FormatTwoDecimals(value);
        // After the first two components whatever the count, so that every
        // vector text holds two semicolons.
        if (i < 2) text += ComponentSeparator;
    }
    text += ")";
}

void CopyAsText(Calculator& calc, int what) {
    std::string text;
    if (what == 1) {
        VectorText(calc, SourceOperand, text);
        const char symbol = Calculator::OperatorSymbol(calc.PendingOp[0]);
        char piece[8];
        std::snprintf(piece, sizeof piece, " %c ", symbol);
        text += piece;
        if (symbol == '*' || symbol == '/')
            text += FormatTwoDecimals(calc.ReadField(1));  // the scalar stands in the middle field
        else
            VectorText(calc, SourceEntry, text);
    } else {
        VectorText(calc, SourceEntry, text);
    }

    if (text.size() > MaxClipboardText) {
        calc.Svc.MessageBox(BoxOwner::MainWindow, TooLongToCopyText, TooLongToCopyCaption);
        return;
    }
    if (what == 1) calc.Svc.MessageBox(BoxOwner::MainWindow, text, CopiedCaption);
    CopyTextToClipboard(calc.Svc, text);
}

void CopyWebsiteAddress(Calculator& calc) { CopyTextToClipboard(calc.Svc, WebsiteAddress); }

std::string nospaces_at_all(Services& services, std::string_view text) {
    if (text.size() > MaxClipboardText) {
        // Nothing sensible can be made of half a text: give none.
        services.MessageBox(BoxOwner::FocusWindow, NoSpacesTooLongText, NoSpacesTooLongCaption);
        return {};
    }
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

std::optional<std::size_t> FindAtDepthZero(std::string_view text, char c) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')') --depth;
        if (depth == 0 && text[i] == c) return i;
    }
    return std::nullopt;
}

void ParseVectorText(Calculator& calc, std::string text, PasteTarget target) {
    const bool list = !text.empty() && text[0] == '(';
    if (list) {
        // The last character goes whatever it is; normally it is the ")".
        text.erase(0, 1);
        if (!text.empty()) text.pop_back();
    }

    std::size_t cursor = 0;
    bool exhausted = false;  // a list with too few semicolons ran out of components
    for (int i = 0; i < calc.ComponentCount; ++i) {
        if (target == Fields) calc.FieldNegative[i] = 0;
        if ((list || i == 1) && !exhausted) {
            std::size_t start = cursor;
            if (target == Fields && start < text.size() && text[start] == '-') {
                ++start;
                calc.FieldNegative[i] = 1;
            }
            std::size_t end = text.size();
            if (list && i < calc.ComponentCount - 1) {
                const std::size_t semicolon = text.find(';', start);
                if (semicolon == std::string::npos) {
                    exhausted = true;  // this one takes the rest; the others become zero
                } else {
                    end = semicolon;
                    cursor = semicolon + 1;
                }
            }
            const std::string component = text.substr(start, end - start);
            if (target == Fields)
                calc.FieldText[i] = component.substr(0, MaxFieldLength);
            else
                calc.Operand[0][i] = LeadingNumber(component);
        } else {
            if (target == Fields)
                calc.FieldText[i] = "0";
            else
                calc.Operand[0][i] = 0.0;
        }
        calc.ShowField(target, i);
    }
}

int PasteFromClipboard(Calculator& calc) {
    const std::optional<std::string> clip = calc.Svc.ClipboardText();
    if (!clip) return 1;

    // Clipboard text ends at its first zero byte. Only the first 255 bytes
    // are looked at, so a huge text is refused without being scanned.
    const std::size_t window = std::min(clip->size(), MaxClipboardText + 1);
    const void* zero = std::memchr(clip->data(), '\0', window);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - clip->data())
                                    : clip->size();
    if (length > MaxClipboardText) {
        calc.Svc.MessageBox(BoxOwner::FocusWindow, TooLongToPasteText, TooLongToPasteCaption);
        return 0;
    }

    const std::string buffer = nospaces_at_all(calc.Svc, std::string_view(clip->data(), length));

    for (const PasteOperator& op : PasteOperators) {
        const std::optional<std::size_t> at = FindAtDepthZero(buffer, op.character);
        if (!at) continue;
        ParseVectorText(calc, buffer.substr(*at + 1), Fields);
        ParseVectorText(calc, buffer.substr(0, *at), OperandSlot);
        calc.PendingOp[0] = op.code;
        calc.DrawOpLabel();
        // The next operator key or "=" evaluates the pasted task.
        calc.EntryState = EntryTyping;
        return 1;
    }
    ParseVectorText(calc, buffer, Fields);
    return 1;
}

}  // namespace zelto

#include "clipboard/clipboard_text.hpp"

#include <locale.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "engine/calculator.hpp"
#include "engine/decimal.hpp"
#include "engine/key_properties.hpp"
#include "engine/number_text.hpp"
#include "engine/text.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// The captions of a paste the user's text refuses and of the other refusals.
constexpr const char* UserErrorCaption = ZELTO_TEXT("zelto", "user error");
constexpr const char* ErrorCaption = ZELTO_TEXT("zelto", "error");

constexpr const char* TooLongToPasteText = ZELTO_TEXT("zelto", "copied string is too long");
constexpr const char* NoSpacesTooLongText = ZELTO_TEXT("zelto", "nospaces_at_all():input string is too long");
// Only huge operand components ("%.2lf" writes every integer digit) make a
// copied text this long. It is refused whole rather than cut inside a number.
constexpr const char* TooLongToCopyText =
    ZELTO_TEXT("zelto", "the text is too long to copy (more than 254 characters)");
constexpr const char* CopiedCaption = ZELTO_TEXT("zelto", "copied");

// Operator characters of a pasted task, in the order they are looked for,
// with the pending operator each one sets: the operators' symbols, ranked by
// their rows, so that a task pastes back with the symbol its copy wrote.
struct PasteOperator {
    char character;
    KeyCode code;
};
std::span<const PasteOperator> PasteOperators() {
    static const std::vector<PasteOperator> table = [] {
        std::vector<std::pair<int, PasteOperator>> ranked;
        for (int c = 0; c < 128; ++c) {
            const KeyCode code = CodeOf(static_cast<char>(c));
            if (const int rank = KeyPropertiesOf(code).pasteRank)
                ranked.push_back({rank, {OperatorSymbolOf(code), code}});
        }
        std::sort(ranked.begin(), ranked.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<PasteOperator> operators;
        for (const auto& [rank, op] : ranked) operators.push_back(op);
        return operators;
    }();
    return table;
}

std::string FormatTwoDecimals(double value) {
    // "%.2lf" writes every integer digit: up to 309 of them for a double.
    char piece[400];
    std::snprintf(piece, sizeof piece, "%.2lf", value);
    return piece;
}

// A pasted component that is not a number refuses the whole paste: a field
// would otherwise show text that reads as some other value (or as 0).
constexpr const char* NotANumberText =
    ZELTO_TEXT("zelto", "copied string is not a number, a vector or a task of numbers");

bool IsUnsignedDecimal(std::string_view text) {
    if (text.empty() || text[0] == '+' || text[0] == '-') return false;
    return ScanDecimal(text.data(), text.data() + text.size()) == text.data() + text.size();
}

// The single precision in which a field reads a denominator; 0 refuses it.
bool IsZeroAsSingle(double x) { return std::fabs(x) <= FLT_MAX && static_cast<float>(x) == 0.0f; }

// A number as a field holds it without its sign: a decimal number, or a
// fraction "n/d" or "w_n/d" of decimal numbers with a denominator other than
// 0. Empty text is the empty component, which reads as 0.
bool IsFieldNumber(std::string_view text) {
    if (text.empty() || IsUnsignedDecimal(text)) return true;
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return false;
    std::string_view numerator = text.substr(0, slash);
    const std::string_view denominator = text.substr(slash + 1);
    const std::size_t underscore = numerator.find('_');
    if (underscore != std::string_view::npos) {
        if (!IsUnsignedDecimal(numerator.substr(0, underscore))) return false;
        numerator.remove_prefix(underscore + 1);
    }
    return IsUnsignedDecimal(numerator) && IsUnsignedDecimal(denominator) &&
           !IsZeroAsSingle(LeadingDecimal(denominator));
}

// Whether a field can hold the pasted text as it is: as typing could have
// made it, at most 15 characters, no exponent and a value below 10^15. Any
// key typed next then extends it as it extends a typed number, so that no
// key sequence makes a field infinite or too large without the error state.
// Everything else is written as a result is, by either paste key alike.
bool HoldsAsTyped(std::string_view text, double value) {
    return text.size() <= MaxFieldLength && text.find_first_of("eE") == std::string_view::npos &&
           std::fabs(value) < LargestFieldValue;
}

// One component of a pasted vector, checked and ready to be stored.
struct PastedComponent {
    std::string text;    // the field text, when it fits
    bool asText = true;  // false: too long or too large, written as a result
    int negative = 0;
    double value = 0;  // with its sign
};

struct PastedVector {
    PastedComponent components[3];
};

// Reads one component for its target; false when it is no number. Field
// components keep their text (the sign goes into the flag); operand
// components become values, and a ")" that the cut of a task leaves behind
// them (as in "(1;2;3)*-2") is not part of the number.
bool ReadComponent(Calculator& calc, std::string_view text, PasteTarget target, PastedComponent& out) {
    if (target == PasteTarget::OperandSlot)
        while (!text.empty() && text.back() == ')') text.remove_suffix(1);
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        out.negative = text[0] == '-' ? 1 : 0;
        text.remove_prefix(1);
    }
    if (!IsFieldNumber(text)) return false;
    out.text = std::string(text);
    const double value = calc.TextValue(out.text);
    out.value = out.negative ? -value : value;
    // A field shows "Error" for a number beyond the range of a double
    // (1e400); the operand cannot, so there it is no number at all.
    if (target == PasteTarget::OperandSlot) return std::isfinite(out.value);
    // A longer number, one with an exponent or one a field could not show is
    // written as any result is: rounded, or as the error state.
    out.asText = HoldsAsTyped(out.text, value);
    return true;
}

// Splits one vector text into its components and checks each; nothing of the
// calculator changes. A list gives one component per ";"; its last one takes
// the rest, and components beyond ComponentCount (a three-vector pasted with
// two in use, or the empty one after the last ";" of a copied two-vector)
// are dropped once they too are checked.
bool ReadVectorText(Calculator& calc, std::string text, PasteTarget target, PastedVector& out) {
    const bool list = !text.empty() && text[0] == '(';
    if (list) {
        // The last character goes whatever it is; normally it is the ")".
        text.erase(0, 1);
        if (!text.empty()) text.pop_back();
    }

    std::size_t cursor = 0;
    bool exhausted = false;  // a list with too few semicolons ran out of components
    for (int i = 0; i < calc.ComponentCount; ++i) {
        PastedComponent& component = out.components[i];
        component = PastedComponent{};
        if ((list || i == 1) && !exhausted) {
            std::size_t start = cursor;
            std::size_t end = text.size();
            if (list) {
                // The sign is no separator: "-" before a component stays with it.
                const std::size_t semicolon =
                    text.find(';', start < text.size() && text[start] == '-' ? start + 1 : start);
                if (semicolon == std::string::npos) {
                    exhausted = true;  // this one takes the rest; the others become zero
                } else {
                    end = semicolon;
                    cursor = semicolon + 1;
                }
            }
            if (!ReadComponent(calc, std::string_view(text).substr(start, end - start), target, component))
                return false;
            if (list && i == calc.ComponentCount - 1 && !exhausted) {
                // What follows the last component in use: more components.
                std::string_view rest = std::string_view(text).substr(cursor);
                while (true) {
                    const std::size_t semicolon = rest.find(';');
                    PastedComponent dropped;
                    if (!ReadComponent(calc, rest.substr(0, semicolon), target, dropped)) return false;
                    if (semicolon == std::string_view::npos) break;
                    rest.remove_prefix(semicolon + 1);
                }
            }
        } else {
            component.text = "0";
        }
    }
    return true;
}

void StoreVector(Calculator& calc, const PastedVector& vector, PasteTarget target) {
    for (int i = 0; i < calc.ComponentCount; ++i) {
        const PastedComponent& component = vector.components[i];
        if (target == PasteTarget::OperandSlot) {
            calc.Operand[0][i] = component.value;
            calc.OperandTyped[0][i] = {};
        } else if (component.asText) {
            calc.FieldText[i] = component.text;
            calc.FieldNegative[i] = component.negative;
            calc.FieldComputed[i] = 0;
        } else {
            // One that does not fit leaves its own field as it was, sign
            // included: the error state writes only the active field.
            const int negative = calc.FieldNegative[i];
            const int mark = calc.ErrorMark();
            calc.WriteField(i, component.value);
            if (calc.ErrorMark() != mark && i != calc.Values.ActiveField) calc.FieldNegative[i] = negative;
        }
        // Into the operand, every component repaints the column.
        calc.ShowField(target == PasteTarget::Fields ? ShowFlag::FieldText : ShowFlag::Operand, i);
    }
}

// The line end that terminals and spreadsheets put after copied text.
void DropTrailingLineEnds(std::string& text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
}

}  // namespace

void CopyTextToClipboard(Services& services, const std::string& text) { services.SetClipboardText(text); }

void VectorText(Calculator& calc, VectorSource source, std::string& text) {
    std::vector<std::string> components;
    for (int i = 0; i < calc.ComponentCount; ++i) {
        const double value = source == VectorSource::Entry ? calc.ReadField(i) : calc.Operand[0][i];
        components.push_back(FormatTwoDecimals(value));
    }
    text += FormatVector(components, VectorSeparators::AfterFirstTwo);
}

void CopyAsText(Calculator& calc, CopyWhat what) {
    std::string text;
    if (what == CopyWhat::Task) {
        VectorText(calc, VectorSource::Operand, text);
        const char symbol = Calculator::OperatorSymbol(calc.PendingOp[0]);
        char piece[8];
        std::snprintf(piece, sizeof piece, " %c ", symbol);
        text += piece;
        if (KeyPropertiesOf(calc.PendingOp[0]).scalarRight)
            text += FormatTwoDecimals(calc.ReadField(ScalarField));
        else
            VectorText(calc, VectorSource::Entry, text);
    } else {
        VectorText(calc, VectorSource::Entry, text);
    }

    if (text.size() > MaxTextLength) {
        calc.Svc.MessageBox(BoxOwner::MainWindow, TooLongToCopyText, ErrorCaption);
        return;
    }
    if (what == CopyWhat::Task) calc.Svc.MessageBox(BoxOwner::MainWindow, text, CopiedCaption);
    CopyTextToClipboard(calc.Svc, text);
}

void CopyWebsiteAddress(Calculator& calc) { CopyTextToClipboard(calc.Svc, WebsiteAddress); }

std::string nospaces_at_all(Services& services, std::string_view text) {
    if (text.size() > MaxTextLength) {
        // Nothing sensible can be made of half a text: give none.
        services.MessageBox(BoxOwner::FocusWindow, NoSpacesTooLongText, ErrorCaption);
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

bool ParseVectorText(Calculator& calc, std::string text, PasteTarget target) {
    PastedVector vector;
    if (!ReadVectorText(calc, std::move(text), target, vector)) return false;
    StoreVector(calc, vector, target);
    return true;
}

PasteResult PasteFromClipboard(Calculator& calc) { return PasteText(calc, calc.Svc.ClipboardText()); }

PasteResult PasteText(Calculator& calc, const std::optional<std::string>& clip) {
    if (!clip) return PasteResult::Nothing;

    // Clipboard text ends at its first zero byte. Only the first 255 bytes
    // are looked at, so a huge text is refused without being scanned.
    const std::size_t window = std::min(clip->size(), MaxTextLength + 1);
    const void* zero = std::memchr(clip->data(), '\0', window);
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - clip->data()) : clip->size();
    if (length > MaxTextLength) {
        calc.Svc.MessageBox(BoxOwner::FocusWindow, TooLongToPasteText, UserErrorCaption);
        return PasteResult::Refused;
    }

    std::string buffer = nospaces_at_all(calc.Svc, std::string_view(clip->data(), length));
    DropTrailingLineEnds(buffer);
    // Nothing to paste (an empty text, or blanks and a line end only) is no
    // text: it would leave a field that shows nothing.
    if (buffer.empty()) return PasteResult::Nothing;

    // Every component is checked before anything is stored, so that a
    // refused paste changes nothing.
    const PasteOperator* taskOperator = nullptr;
    std::size_t at = 0;
    for (const PasteOperator& op : PasteOperators()) {
        if (const std::optional<std::size_t> found = FindAtDepthZero(buffer, op.character)) {
            taskOperator = &op;
            at = *found;
            break;
        }
    }
    PastedVector entry, operand;
    const bool readable =
        taskOperator ? ReadVectorText(calc, buffer.substr(at + 1), PasteTarget::Fields, entry) &&
                           // "1e5x" is no vector product with nothing: a task needs its right side.
                           at + 1 < buffer.size() &&
                           ReadVectorText(calc, buffer.substr(0, at), PasteTarget::OperandSlot, operand)
                     : ReadVectorText(calc, buffer, PasteTarget::Fields, entry);
    if (!readable) {
        calc.Svc.MessageBox(BoxOwner::FocusWindow, NotANumberText, UserErrorCaption);
        return PasteResult::Refused;
    }

    const int mark = calc.ErrorMark();
    StoreVector(calc, entry, PasteTarget::Fields);
    if (taskOperator) {
        StoreVector(calc, operand, PasteTarget::OperandSlot);
        calc.PendingOp[0] = taskOperator->code;
        calc.DrawOpLabel();
    }
    calc.KeepErrorShown(mark);
    // The next operator key or "=" evaluates the pasted task, unless a pasted
    // number did not fit a field.
    if (taskOperator && calc.EntryState != EntryError) calc.EntryState = EntryTyping;
    return PasteResult::Pasted;
}

bool PasteLoneNumber(Calculator& calc, std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    int negative = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-' ? 1 : 0;
        text.remove_prefix(1);
    }
    // A pasted comma is the point of the desktop's language; a second point
    // of either kind is no number.
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    if (!IsUnsignedDecimal(number)) return false;
    if (calc.EntryState == EntryError) return true;  // only "C" is accepted

    // The keys that type it, as typing shows them: a leading zero gives way
    // to the next digit, and a point typed first follows a zero. An exponent
    // ("1.5e3", as other programs copy numbers) is the number too, but no
    // key types it.
    const std::size_t exponent = number.find_first_of("eE");
    std::string typed = number.substr(0, exponent);
    const std::size_t first = typed.find_first_not_of('0');
    typed.erase(0, first == std::string::npos ? typed.size() - 1 : first);
    if (typed[0] == '.') typed.insert(0, 1, '0');

    const int a = calc.Values.ActiveField;
    const double value = LeadingDecimal(number);
    const int mark = calc.ErrorMark();
    calc.EntryState = EntryTyping;
    // Such a number, and one a field cannot hold, is written as a result is.
    if (exponent == std::string::npos && HoldsAsTyped(typed, value)) {
        calc.FieldText[a] = typed;
        calc.FieldNegative[a] = negative;
        calc.FieldComputed[a] = 0;
    } else {
        calc.WriteField(a, negative ? -value : value);
    }
    calc.KeepErrorShown(mark);
    calc.ShowField(ShowFlag::FieldText, a);
    return true;
}

}  // namespace zelto

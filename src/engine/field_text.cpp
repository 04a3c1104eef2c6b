/*
 * Turns the entry fields' texts into numbers and back, and keeps the state around them: sign,
 * computed flag, entry state and error count. A field's sign stands apart from its text in
 * FieldNegative, so reading and showing a field both put it back. Typing edits the text of the
 * active field, reading parses it as a decimal or a fraction, and results return through
 * WriteField, which raises the error state for a value that cannot be shown. The recording
 * functions copy the same state into a Computation without changing it.
 */
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/calculator.hpp"
#include "engine/decimal.hpp"
#include "engine/key_properties.hpp"
#include "engine/number_text.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

constexpr const char* FractionZeroText = ZELTO_TEXT("zelto", "division by zero");
constexpr const char* FractionZeroCaption = ZELTO_TEXT("zelto", "input error");

// The whole part and the denominator of a fraction are single precision.
// Values beyond the float range become infinities instead of an undefined
// conversion.
float ToSingle(double x) {
    if (x > FLT_MAX) return HUGE_VALF;
    if (x < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(x);
}

// The value of a fraction text; a zero denominator gives -1 and says so.
double FractionValue(const std::string& text, bool& zeroDenominator) {
    float sign = 1;
    float whole = 0;
    std::string rest = text;

    if (!rest.empty() && rest[0] == '-') {
        rest.erase(0, 1);
        sign = -1;
    }

    std::size_t underscore = rest.find('_');
    if (underscore != std::string::npos) {
        // LeadingDecimal stops at the underscore: "3_4/5" gives whole 3 and leaves "4/5", so the
        // result is 4 / 5 + 3 = 3.8.
        whole = ToSingle(LeadingDecimal(rest));
        rest.erase(0, underscore + 1);
    }

    std::size_t slash = rest.find('/');
    if (slash == std::string::npos) return (LeadingDecimal(rest) + whole) * sign;

    double numerator = LeadingDecimal(rest.substr(0, slash));
    float denominator = ToSingle(LeadingDecimal(rest.substr(slash + 1)));
    // A denominator not typed yet, as in "3/", also reads as 0 and ends here. The -1 is returned
    // before whole part and sign are applied.
    if (denominator == 0) {
        zeroDenominator = true;
        return -1;
    }
    // The sign covers the whole sum: "-3_4/5" is -3.8, not -3 + 0.8.
    return (numerator / denominator + whole) * sign;
}

}  // namespace

Calculator::Calculator(ProgramValues& values, Services& services, CalculatorHost& host)
    : Values(values), Svc(services), Host(host) {
    // Must precede ClearFields, which loops up to ComponentCount.
    ComponentCount = 3;
    ParenDepth = 0;
    VectorOnly = 1;
    OperandShown = 0;
    ClearFields(ClearMode::Unshown);
}

void Calculator::SetUp() {
    // Replaces the Equals that ClearFields left in the constructor.
    PendingOp[0] = KeyCode::Blank;
    for (int i = 0; i < ComponentCount; ++i) {
        Operand[0][i] = 0;
        OperandTyped[0][i] = {};
    }
}

// Can open the zero denominator message through TextValue; FieldValue reads the same number
// silently.
double Calculator::ReadField(int i) {
    const double value = TextValue(FieldText[i]);
    return FieldNegative[i] ? -value : value;
}

double Calculator::TextValue(const std::string& text) {
    return text.find('/') != std::string::npos ? ParseMixedFraction(text) : LeadingDecimal(text);
}

void Calculator::WriteField(int i, double x) {
    FieldNumber number = FieldNumberOf(x);
    FieldNegative[i] = number.negative ? 1 : 0;
    FieldComputed[i] = 1;
    if (!number.shown) {
        // The error text goes into the active field, which need not be field i.
        SetFieldError();
        return;
    }
    if (number.digits.size() > MaxFieldLength) number.digits.resize(MaxFieldLength);
    FieldText[i] = std::move(number.digits);
}

void Calculator::ClearFields(ClearMode mode) {
    for (int i = 0; i < ComponentCount; ++i) {
        FieldText[i] = "0";
        FieldNegative[i] = 0;
        FieldComputed[i] = 0;
        if (mode != ClearMode::Unshown) ShowField(ShowFlag::FieldText, i);
    }
    // KeepEntry spares the pending operator because OperatorSteps has just set it, and the entry
    // state because an error may be standing.
    if (mode != ClearMode::KeepEntry) {
        EntryState = EntryIdle;
        PendingOp[0] = KeyCode::Equals;
    }
}

void Calculator::SetFieldError() {
    // Counts even while an error is standing, so that KeepErrorShown can tell a new error from an
    // old one by comparing marks.
    ++ErrorsRaised;
    EntryState = EntryError;
    int a = Values.ActiveField;
    FieldText[a] = FieldErrorText;
    FieldNegative[a] = 0;
}

void Calculator::BeginTyping() {
    // Only the first key of a number resets the field; later keys find EntryTyping and add to the
    // text.
    if (EntryState != EntryIdle) return;
    EntryState = EntryTyping;
    int a = Values.ActiveField;
    FieldText[a] = "0";
    FieldNegative[a] = 0;
    FieldComputed[a] = 0;
}

void Calculator::AppendFieldChar(char c) {
    std::string& text = FieldText[Values.ActiveField];
    if (text.size() < MaxFieldLength) text += c;
}

void Calculator::LoadOperand() {
    if (!KeepTypedTexts) {
        for (int i = 0; i < ComponentCount; ++i) Operand[0][i] = ReadField(i);
        return;
    }
    for (int i = 0; i < ComponentCount; ++i) {
        Operand[0][i] = ReadField(i);
        KeepTyped(i, OperandTyped[0][i]);
    }
}

void Calculator::KeepTyped(int i, TypedText& kept) const {
    // A computed value has no typed text, so whatever was kept before is cleared rather than left
    // stale.
    if (FieldComputed[i] || !KeepTypedTexts)
        kept.Clear();
    else
        kept.Assign(FieldText[i], FieldNegative[i] != 0);
}

void Calculator::ShowAllFields() {
    for (int i = 0; i < ComponentCount; ++i) ShowField(ShowFlag::FieldText, i);
}

void Calculator::ZeroOuterFields() {
    WriteField(0, 0);
    WriteField(2, 0);
}

char Calculator::OperatorSymbol(KeyCode code) { return OperatorSymbolOf(code); }

double Calculator::ParseMixedFraction(const std::string& text) {
    bool zeroDenominator = false;
    const double value = FractionValue(text, zeroDenominator);
    if (zeroDenominator) Svc.MessageBox(BoxOwner::FocusWindow, FractionZeroText, FractionZeroCaption);
    return value;
}

double Calculator::FieldValue(int i) const {
    const std::string& text = FieldText[i];
    bool zeroDenominator = false;
    double value =
        text.find('/') != std::string::npos ? FractionValue(text, zeroDenominator) : LeadingDecimal(text);
    return FieldNegative[i] ? -value : value;
}

// Has to run before the pending operator is applied, since the results overwrite the entry fields
// read here.
Computation Calculator::BeginComputation(Computation::Kind kind, KeyCode code) const {
    Computation done;
    done.kind = kind;
    done.code = code;
    done.componentCount = ComponentCount;
    for (int i = 0; i < 3; ++i) {
        done.operand[i] = Operand[0][i];
        done.entry[i] = FieldValue(i);
        if (!KeepTypedTexts) continue;
        KeepTyped(i, done.entryText[i]);
        done.operandText[i] = OperandTyped[0][i];
    }
    done.scalar = done.entry[ScalarField];
    return done;
}

void Calculator::TakeResult(Computation& done) const {
    // Reads the results back from the field texts, so they carry the precision the fields show.
    for (int i = 0; i < 3; ++i) done.result[i] = FieldValue(i);
}

std::string Calculator::ShownText(int i) const { return (FieldNegative[i] ? "-" : "") + FieldText[i]; }

void Calculator::ShowField(ShowFlag flag, int index) {
    if (flag == ShowFlag::FieldText) {
        // The field's own text where it has no sign: no text is made for it at every key.
        if (!FieldNegative[index])
            Svc.SetControlText(FirstFieldId + index, FieldText[index]);
        else
            Svc.SetControlText(FirstFieldId + index, ShownText(index));
        return;
    }
    Host.PaintOperand();
    // Painting the operand column is what makes it count as shown.
    OperandShown = 1;
}

void Calculator::MarkActiveField() { Host.PaintMarker(); }

void Calculator::DrawOpLabel() {
    OpLabel = OperatorLabel(PendingOp[0]);
    if (PendingOp[0] != KeyCode::MoveToOperand && ParenDepth > 0) OpLabel += '(';
    Host.PaintOpLabel();
}

std::string Calculator::OperatorLabel(KeyCode code) {
    // MoveToOperand is code 20, a control character, so it needs a label of its own.
    return code == KeyCode::MoveToOperand ? "+r*" : std::string(1, OperatorSymbol(code));
}

void Calculator::NextField() {
    ++Values.ActiveField;
    // The test is >= because the active field can be 2 when ComponentCount drops to 2: it then
    // steps to 3 and wraps to 0.
    if (Values.ActiveField >= ComponentCount) Values.ActiveField = 0;
    MarkActiveField();
}

}  // namespace zelto

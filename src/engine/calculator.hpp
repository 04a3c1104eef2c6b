#pragma once

#include <string>

#include "engine/host.hpp"
#include "engine/key_code.hpp"
#include "engine/program_values.hpp"
#include "platform/translatable.hpp"

namespace zelto {

class Services;
struct KeyProperties;

// Idle: the next digit starts a new entry; typing: the entry is being typed
// and an operator key evaluates it; error: only "C" is accepted.
enum class EntryStateValue { EntryIdle = 0, EntryTyping = 1, EntryError = 2 };
using enum EntryStateValue;

// Which vector an operation reads: the fields, or slot 0 of Operand.
enum class VectorSource { Entry = 0, Operand = 1 };

// What ShowField shows: field index's text in its control, or the operand
// column (repainted).
enum class ShowFlag { FieldText = 0, Operand = 1 };

// What ClearFields does besides setting the fields to "0": Reset shows them
// and ends the entry (no pending operator, "="); Unshown does the same without
// showing them (before the window exists); KeepEntry shows them and leaves
// the entry state and the pending operator as they are.
enum class ClearMode { Reset = 0, Unshown = 1, KeepEntry = 2 };

// Longest text a field holds, without its sign.
inline constexpr std::size_t MaxFieldLength = 15;
// What the active field shows in the error state.
inline constexpr const char* FieldErrorText = "Error";
// The caption of the boxes that refuse what the user entered (the angle of a
// vector too short, the years of the end value).
inline constexpr const char* UserEntryErrorCaption = ZELTO_TEXT("zelto", "zelto: user-entry error");
// The keys whose right side is one number (KeyProperties::scalarRight: "*"
// and "/") take it from this field, the middle one.
inline constexpr int ScalarField = 1;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The calculator state and the operations of the engine: field text, key
// interpreter and vector operations.
class Calculator {
public:
    // Construction before the window exists: three components, cleared fields.
    Calculator(ProgramValues& values, Services& services, CalculatorHost& host);
    // Once the window exists: no pending operator, a zero operand.
    void SetUp();

    // ---- state -------------------------------------------------------------
    std::string OpLabel;  // at most three characters
    int ComponentCount = 3;
    int ParenDepth = 0;
    EntryStateValue EntryState = EntryIdle;
    KeyCode PendingOp[2] = {KeyCode::Equals, KeyCode::Equals};
    std::string FieldText[3];  // each at most MaxFieldLength characters
    int OperandShown = 0;
    int FieldNegative[3] = {0, 0, 0};
    int VectorOnly = 1;
    double Operand[2][3] = {{0, 0, 0}, {0, 0, 0}};
    double ListCapital = 0, ListRate = 0, ListAddition = 0;
    // 1 where a computation or a recall wrote the field's text (typing or a
    // paste makes it 0 again), and the typed texts Operand was loaded from:
    // kept for the working only, so that it knows which values are exact.
    int FieldComputed[3] = {0, 0, 0};
    TypedText OperandTyped[2][3];
    // Whether the typed texts are kept at all: a batch run that prints no
    // working turns it off and copies no text on its keys.
    bool KeepTypedTexts = true;

    ProgramValues& Values;
    Services& Svc;
    CalculatorHost& Host;
    // Whether each computation is recorded and handed to the host (Computed):
    // off where nothing looks at it (a batch run without history or diagram),
    // so that reading the fields before and after costs nothing there.
    bool RecordComputations = true;

    // ---- field text --------------------------------------------------------
    double ReadField(int i);
    // The value of a field's text without its sign flag: a decimal number or
    // a mixed fraction (a zero denominator says so in a box).
    double TextValue(const std::string& text);
    // The value ReadField gives, without its message for a zero denominator:
    // for looking at the fields without changing what the user sees.
    double FieldValue(int i) const;
    // A record of the computation about to run, with the operand and the
    // fields' values as they are now.
    Computation BeginComputation(Computation::Kind kind, KeyCode code) const;
    // Puts the fields' values into the record.
    void TakeResult(Computation& done) const;
    void WriteField(int i, double x);
    void ClearFields(ClearMode mode);
    void SetFieldError();
    void BeginTyping();
    void AppendFieldChar(char c);
    void LoadOperand();
    // Keeps the field's text where it was typed, else nothing.
    void KeepTyped(int i, TypedText& kept) const;
    void ShowAllFields();
    void ZeroOuterFields();
    // The character shown for an operator: "x" for the vector product, "."
    // for the scalar product, else the code's own character.
    static char OperatorSymbol(KeyCode code);
    // The label beside the fields while an operator is pending: its symbol,
    // or "+r*" for the "+ r *" key (inside parentheses a "(" follows the symbol).
    static std::string OperatorLabel(KeyCode code);
    double ParseMixedFraction(const std::string& text);
    // "-" when the sign flag is set, then the field text.
    std::string ShownText(int i) const;
    // How many errors have been raised so far. A computation that writes
    // several fields takes the mark first and hands it to KeepErrorShown.
    int ErrorMark() const { return ErrorsRaised; }
    // When the computation begun at mark raised an error, "Error" goes back
    // into the active field and is shown: a later write may have covered it.
    // A computation that raised none leaves the fields alone; it ends a
    // standing error state once no field shows "Error" any more. Besides the
    // clearing of C this is the one way out of the error state.
    void KeepErrorShown(int mark);
    // A number being typed is finished: the next digit starts a new one. An
    // error state stays (KeepErrorShown ends it once the fields are written).
    void FinishTyping();

    // ---- display -----------------------------------------------------------
    void ShowField(ShowFlag flag, int index);
    void MarkActiveField();
    void DrawOpLabel();  // sets OpLabel, then paints it
    void NextField();

    // ---- key interpreter ---------------------------------------------------
    void HandleKey(KeyCode code);
    void EvaluatePending(KeyCode key);
    // One component of a pending operator's step: the operand's with the entry's, or with s for a
    // scalar right-hand side.
    void ApplyComponentOp(int i, const KeyProperties& op, double s);
    void SwapOperandSlots(int destination, int source);
    void StoreMemory(int m);
    // Puts what StoreMemory(m) kept back: the fields (idle) and the operand.
    void RecallMemory(int m);

    // ---- vector operations -------------------------------------------------
    double VectorLength(VectorSource source);
    void ShowLength();
    void Normalise();
    double ScalarProduct();
    double CrossComponent(int a, int b);
    void EvaluateScalarProduct();
    void EvaluateVectorProduct();
    // False when the vectors are too short for an angle (nothing computed).
    bool EvaluateAngle();

private:
    void OperatorSteps(KeyCode op);
    int ErrorsRaised = 0;
};

}  // namespace zelto

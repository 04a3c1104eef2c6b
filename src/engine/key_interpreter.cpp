#include <string>

#include "engine/calculator.hpp"
#include "engine/key_properties.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

constexpr const char* SecondCommaText =
    ZELTO_TEXT("zelto",
               "comma has already been entered.\n"
               "Multiple commata in angle-computations are not supported in this version of the program.");
constexpr const char* SecondCommaCaption = ZELTO_TEXT("zelto", "zelto: message");

}  // namespace

void Calculator::HandleKey(KeyCode code) {
    code = UpperCode(code);
    // In the error state only "C" is accepted; a blank does nothing below.
    if (EntryState == EntryError && code != KeyCode::Clear) code = KeyCode::Blank;

    std::string& active = FieldText[Values.ActiveField];

    // Every code is listed, without a default: a new one must say here what it does.
    switch (code) {
        case KeyCode::Digit0:
        case KeyCode::Digit1:
        case KeyCode::Digit2:
        case KeyCode::Digit3:
        case KeyCode::Digit4:
        case KeyCode::Digit5:
        case KeyCode::Digit6:
        case KeyCode::Digit7:
        case KeyCode::Digit8:
        case KeyCode::Digit9:
            BeginTyping();
            if (active == "0") active.clear();
            AppendFieldChar(CharOf(code));
            break;
        case KeyCode::OpenParen:
            if (ParenDepth != 0) break;
            ParenDepth = 1;
            SwapOperandSlots(1, 0);
            ClearFields(ClearMode::Reset);
            DrawOpLabel();
            break;
        case KeyCode::CloseParen:
            if (ParenDepth <= 0) break;
            EvaluatePending(KeyCode::None);
            --ParenDepth;
            SwapOperandSlots(0, 1);
            DrawOpLabel();
            // The value of the parentheses is the right-hand side of the saved
            // operation, so the next operator key must evaluate it. A failure
            // inside them stays an error: "Error" must not be read as 0.
            if (EntryState != EntryError) EntryState = EntryTyping;
            break;
        case KeyCode::Copy: Host.CopyAsText(VectorOnly == 1 ? CopyWhat::Vector : CopyWhat::Task); break;
        case KeyCode::Paste: Host.PasteFromClipboard(); break;
        case KeyCode::Help: Svc.ShowHelpIndex(); break;
        case KeyCode::SwitchComponents:
            ComponentCount = 5 - ComponentCount;
            ShowField(ShowFlag::Operand, 0);
            ShowAllFields();
            break;
        case KeyCode::Euro:
        case KeyCode::Dollar: Host.ConvertCurrency(code); break;
        case KeyCode::ListFile: Host.EvaluateListFile(); break;
        case KeyCode::Interest: Host.CompoundInterest(); break;
        case KeyCode::Memory1: StoreMemory(0); break;
        case KeyCode::Memory2: StoreMemory(1); break;
        case KeyCode::EndValue: Host.EndValueOfPayments(); break;
        case KeyCode::Length: ShowLength(); break;
        case KeyCode::NextField: NextField(); break;
        case KeyCode::Angle:
            if (Values.CommaEntered == 1) {
                Svc.MessageBox(BoxOwner::MainWindow, SecondCommaText, SecondCommaCaption);
                return;
            }
            Values.CommaEntered = 1;
            OperatorSteps(code);
            break;
        case KeyCode::Enter:
        case KeyCode::MoveToOperand:
        case KeyCode::Times:
        case KeyCode::Plus:
        case KeyCode::Minus:
        case KeyCode::Divide:
        case KeyCode::Equals:
        case KeyCode::VectorProduct:
        case KeyCode::ScalarProduct: OperatorSteps(code); break;
        case KeyCode::Backspace:
            BeginTyping();
            // assign(1, '0') rather than = "0": g++ 12 gives a false -Wrestrict here.
            if (active.size() <= 1)
                active.assign(1, '0');
            else
                active.pop_back();
            break;
        case KeyCode::Point:
            BeginTyping();
            if (active.find('.') == std::string::npos) AppendFieldChar('.');
            break;
        case KeyCode::Fraction: {
            // A second fraction key turns the first fraction into the whole part:
            // 3 A 4 A 5 is three and four fifths.
            BeginTyping();
            std::size_t slash = active.find('/');
            if (slash != std::string::npos) active[slash] = '_';
            AppendFieldChar('/');
            break;
        }
        case KeyCode::Clear:
            ClearFields(ClearMode::Reset);
            Values.CommaEntered = 0;
            break;
        case KeyCode::Sign: {
            int& negative = FieldNegative[Values.ActiveField];
            negative = negative == 0 ? 1 : 0;
            ShowField(ShowFlag::FieldText, Values.ActiveField);
            break;
        }
        case KeyCode::None:
        case KeyCode::Blank: break;
    }

    ShowField(ShowFlag::FieldText, Values.ActiveField);
}

void Calculator::OperatorSteps(KeyCode op) {
    const int mark = ErrorMark();
    EvaluatePending(op);
    PendingOp[0] = op;
    DrawOpLabel();
    // After "+ r *" the operand already holds the entry that was moved into it.
    if (op != KeyCode::MoveToOperand) LoadOperand();
    VectorOnly = 0;
    ShowField(ShowFlag::Operand, 0);
    // After "=" the result stays in the fields as well as in the operand.
    // The cleared fields would hide an error this key raised while only "C"
    // is accepted: "Error" goes back into the active field.
    if (op != KeyCode::Equals) {
        ClearFields(ClearMode::KeepEntry);
        KeepErrorShown(mark);
    }
}

void Calculator::EvaluatePending(KeyCode key) {
    if (EntryState != EntryTyping && key != KeyCode::MoveToOperand) return;
    FinishTyping();
    const int mark = ErrorMark();
    const bool record = RecordComputations;
    Computation done;
    if (record) done = BeginComputation(Computation::Kind::Operator, PendingOp[0]);
    // Whether the pending operator computed something: "=", Enter, "+ r *"
    // and the blank after a fresh start compute nothing.
    bool computed = false;

    switch (PendingOp[0]) {
        case KeyCode::ScalarProduct:
            EvaluateScalarProduct();
            computed = true;
            break;
        case KeyCode::Angle: computed = EvaluateAngle(); break;
        case KeyCode::VectorProduct:
            if (ComponentCount == 3) {
                EvaluateVectorProduct();
                computed = true;
            }
            break;
        default: break;
    }

    if (key == KeyCode::MoveToOperand) {
        // The products' result, before it moves into the operand.
        if (record) TakeResult(done);
        for (int i = 0; i < ComponentCount; ++i) {
            Operand[0][i] = ReadField(i);
            KeepTyped(i, OperandTyped[0][i]);
            WriteField(i, 0);
            ShowField(ShowFlag::FieldText, i);
        }
        ShowField(ShowFlag::Operand, 0);
        OperandShown = 1;
    } else {
        const double s = ReadField(ScalarField);
        const KeyProperties& pending = KeyPropertiesOf(PendingOp[0]);
        for (int i = 0; i < ComponentCount; ++i) ApplyComponentOp(i, pending, s);
        if (pending.step != ComponentStep::None) computed = true;
        if (record) TakeResult(done);
    }

    KeepErrorShown(mark);
    // A computation that failed ("Error") gave no result.
    if (record && computed && ErrorMark() == mark)
        Host.Computed(done);
    else if (record && (ErrorMark() != mark || PendingOp[0] == KeyCode::VectorProduct ||
                        PendingOp[0] == KeyCode::Angle))
        Host.NoResult(done);

    Values.ActiveField = 0;
    MarkActiveField();
}

void Calculator::KeepErrorShown(int mark) {
    // A later component written over the field that took "Error" would hide
    // the error state from the user although only "C" is accepted now. An
    // error that was standing before the computation is not raised again: the
    // commands that run in every state write their values as they are, and
    // once no field shows "Error" they leave a finished value, as a recall
    // does, not a keypad that looks working and accepts only C.
    if (ErrorsRaised == mark) {
        bool shown = false;
        for (int i = 0; i < ComponentCount; ++i) shown = shown || FieldText[i] == FieldErrorText;
        if (EntryState == EntryError && !shown) EntryState = EntryIdle;
        return;
    }
    SetFieldError();
    ShowField(ShowFlag::FieldText, Values.ActiveField);
}

void Calculator::FinishTyping() {
    if (EntryState == EntryTyping) EntryState = EntryIdle;
}

void Calculator::ApplyComponentOp(int i, const KeyProperties& row, double s) {
    if (row.step != ComponentStep::None) {
        const double a = Operand[0][i];
        // The right-hand side: the entry's component, or the one number its row says.
        const double b = row.scalarRight ? s : ReadField(i);
        switch (row.step) {
            case ComponentStep::None: break;
            case ComponentStep::Add: WriteField(i, a + b); break;
            case ComponentStep::Subtract: WriteField(i, a - b); break;
            case ComponentStep::Multiply: WriteField(i, a * b); break;
            case ComponentStep::Divide:
                if (b == 0)
                    SetFieldError();
                else
                    WriteField(i, a / b);
                break;
        }
    }
    VectorOnly = 0;
    ShowField(ShowFlag::FieldText, i);
}

void Calculator::SwapOperandSlots(int destination, int source) {
    if (destination < 0 || destination > 1 || source < 0 || source > 1) return;
    PendingOp[destination] = PendingOp[source];
    for (int i = 0; i < ComponentCount; ++i) {
        Operand[destination][i] = Operand[source][i];
        OperandTyped[destination][i] = OperandTyped[source][i];
    }
    if (destination == 0) ShowField(ShowFlag::Operand, 0);
}

void Calculator::StoreMemory(int m) {
    if (m < 0 || m > 1) return;
    // Always all three components, whatever ComponentCount is.
    for (int i = 0; i < 3; ++i) {
        Values.MemorySlot[m].entry[i] = ReadField(i);
        Values.MemorySlot[m].operand[i] = Operand[0][i];
    }
}

void Calculator::RecallMemory(int m) {
    if (m < 0 || m > 1) return;
    const MemoryRecord& slot = Values.MemorySlot[m];
    // The recalled fields are a finished value, like a result: the next digit
    // starts a new number. Every field is written anew, so this also leaves
    // an error state, unless a stored value does not fit a field (a pasted
    // 1e300 read as a number), which is an error of its own.
    FinishTyping();
    const int mark = ErrorMark();
    // All three, as they were stored; a slot never stored holds zeros.
    for (int i = 0; i < 3; ++i) {
        WriteField(i, slot.entry[i]);
        Operand[0][i] = slot.operand[i];
        OperandTyped[0][i] = {};
    }
    KeepErrorShown(mark);
    ShowAllFields();
    ShowField(ShowFlag::Operand, 0);
    // As after an evaluation, typing starts again in the first field.
    Values.ActiveField = 0;
    MarkActiveField();
}

}  // namespace zelto

/*
 * Answers, for a key code, what that key is: its name, whether it acts as an operator, how its
 * right-hand side is read and how it appears in labels, history and speech. Each row of the switch
 * starts from Plain or Operator and may pass through WithResult or WithSymbol, which take a row by
 * value and return an altered copy, so that the calls nest. EvaluatePending uses the componentwise
 * flag to decide whether the pending operator computed something, and operator labels take their
 * character from the symbol.
 */
#include "engine/key_properties.hpp"

#include "engine/currency.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// Whatever is not set here keeps its default, so a plain key is no operator, gives no result and
// shows as its code's character.
constexpr KeyProperties Plain(const char* name, const char* spoken = nullptr) {
    KeyProperties p;
    p.name = name;
    p.spokenName = spoken;
    return p;
}

// Both flags default to false, which suits operators that work on the vector as a whole, such as
// the products, and those that compute nothing, such as "=".
constexpr KeyProperties Operator(const char* name, const char* spoken, bool componentwise = false,
                                 bool scalarRight = false) {
    KeyProperties p = Plain(name, spoken);
    p.isOperator = true;
    p.componentwise = componentwise;
    p.scalarRight = scalarRight;
    return p;
}

constexpr KeyProperties WithResult(KeyProperties p) {
    p.givesResult = true;
    return p;
}

// A key that computes on its own says what its history entry shows.
constexpr KeyProperties WithResult(KeyProperties p, const char* historyCaption, HistoryOperands operands) {
    // isOperator stays as it came in. The rows using this form start from Plain, and HandleKey
    // sends their keys to the host instead of through OperatorSteps.
    p.givesResult = true;
    p.historyCaption = historyCaption;
    p.historyOperands = operands;
    return p;
}

constexpr KeyProperties WithSymbol(KeyProperties p, char symbol) {
    // The symbol must not be 0, which OperatorSymbolOf takes as none and answers with the code's
    // own character.
    p.symbol = symbol;
    return p;
}

}  // namespace

// CodeOf casts any byte to a KeyCode, so a value outside the listed codes can arrive. It falls out
// of the switch and gets a row whose name is null.
KeyProperties KeyPropertiesOf(KeyCode code) {
    switch (code) {
        case KeyCode::None: return Plain("None");
        case KeyCode::Blank: return Plain("Blank");
        case KeyCode::Backspace: return Plain("Backspace", ZELTO_TEXT("zelto", "backspace"));
        // Enter has no button: it is "=" from the keyboard.
        case KeyCode::Enter: return WithResult(Operator("Enter", nullptr));
        // Not marked as giving a result: EvaluatePending moves the entry into the operand and
        // writes 0 into the fields.
        case KeyCode::MoveToOperand:
            return Operator("MoveToOperand", ZELTO_TEXT("zelto", "entry to operand"));
        case KeyCode::Memory1: return Plain("Memory1", ZELTO_TEXT("zelto", "store in memory 1"));
        case KeyCode::Memory2: return Plain("Memory2", ZELTO_TEXT("zelto", "store in memory 2"));
        case KeyCode::OpenParen: return Plain("OpenParen", ZELTO_TEXT("zelto", "open parenthesis"));
        case KeyCode::CloseParen: return Plain("CloseParen", ZELTO_TEXT("zelto", "close parenthesis"));
        // With both flags set, operand 1, 2, 3 times a middle field of 4 gives 4, 8, 12; the outer
        // fields play no part.
        case KeyCode::Times: return Operator("Times", ZELTO_TEXT("zelto", "times"), true, true);
        // Here each component meets its own field: 1, 2, 3 plus 4, 5, 6 gives 5, 7, 9.
        case KeyCode::Plus: return Operator("Plus", ZELTO_TEXT("zelto", "plus"), true);
        // Without the componentwise flag, it is EvaluateAngle's return value that tells
        // EvaluatePending whether anything was computed.
        case KeyCode::Angle: return Operator("Angle", ZELTO_TEXT("zelto", "angle"));
        case KeyCode::Minus: return Operator("Minus", ZELTO_TEXT("zelto", "minus"), true);
        case KeyCode::Point: return Plain("Point", ZELTO_TEXT("zelto", "decimal point"));
        case KeyCode::Divide: return Operator("Divide", ZELTO_TEXT("zelto", "divided by"), true, true);
        case KeyCode::Digit0: return Plain("Digit0");
        case KeyCode::Digit1: return Plain("Digit1");
        case KeyCode::Digit2: return Plain("Digit2");
        case KeyCode::Digit3: return Plain("Digit3");
        case KeyCode::Digit4: return Plain("Digit4");
        case KeyCode::Digit5: return Plain("Digit5");
        case KeyCode::Digit6: return Plain("Digit6");
        case KeyCode::Digit7: return Plain("Digit7");
        case KeyCode::Digit8: return Plain("Digit8");
        case KeyCode::Digit9: return Plain("Digit9");
        case KeyCode::NextField: return Plain("NextField", ZELTO_TEXT("zelto", "next field"));
        // As the pending operator, "=" matches no case in EvaluatePending or ApplyComponentOp, so
        // the entry stays unchanged and no computation is reported.
        case KeyCode::Equals: return WithResult(Operator("Equals", ZELTO_TEXT("zelto", "equals")));
        case KeyCode::Fraction: return Plain("Fraction", ZELTO_TEXT("zelto", "fraction"));
        case KeyCode::SwitchComponents:
            return Plain("SwitchComponents", ZELTO_TEXT("zelto", "two or three components"));
        case KeyCode::Clear: return Plain("Clear", ZELTO_TEXT("zelto", "clear"));
        case KeyCode::Help: return Plain("Help", ZELTO_TEXT("zelto", "help"));
        case KeyCode::EndValue:
            return WithResult(Plain("EndValue", ZELTO_TEXT("zelto", "end value of annual payments")), "e.v.",
                              HistoryOperands::CapitalRateYears);
        case KeyCode::VectorProduct:
            // Without its own symbol the label would show K, the character of the code.
            return WithSymbol(WithResult(Operator("VectorProduct", ZELTO_TEXT("zelto", "vector product"))),
                              'x');
        case KeyCode::ListFile:
            return WithResult(Plain("ListFile", ZELTO_TEXT("zelto", "capital from the list file")), "KnL",
                              HistoryOperands::ListFileName);
        // CurrencyOf must have a row for both codes, since its pointer is dereferenced at once.
        case KeyCode::Euro:
        case KeyCode::Dollar: {
            // Its name, caption and spoken name stand in its currency's row.
            const Currency& currency = *CurrencyOf(code);
            return WithResult(Plain(currency.name, currency.spokenName), currency.caption,
                              HistoryOperands::EntryNumber);
        }
        case KeyCode::Copy: return Plain("Copy", ZELTO_TEXT("zelto", "copy"));
        case KeyCode::ScalarProduct:
            // The dot is also the code of the Point key, but HandleKey goes by the code, so the
            // two do not clash.
            return WithSymbol(WithResult(Operator("ScalarProduct", ZELTO_TEXT("zelto", "scalar product"))),
                              '.');
        case KeyCode::Length: return Plain("Length", ZELTO_TEXT("zelto", "length"));
        case KeyCode::Paste: return Plain("Paste", ZELTO_TEXT("zelto", "paste"));
        case KeyCode::Interest:
            return WithResult(Plain("Interest", ZELTO_TEXT("zelto", "compound interest")), "Kn",
                              HistoryOperands::CapitalRateYears);
        case KeyCode::Sign: return Plain("Sign", ZELTO_TEXT("zelto", "change sign"));
    }
    // A byte that is no code: nothing.
    return {};
}

}  // namespace zelto

/*
 * Describes each key of the calculator in one row of a 256-row table and hands the rows out by
 * code. The small builders nest: Plain or Operator makes a base row, and the others take a row by
 * value, set their fields and return the copy. RowOf picks the nest for a code, with the two
 * currency keys drawing their words from the currency table. KeyPropertiesOf runs RowOf over every
 * byte value on its first call and afterwards only indexes the finished table.
 */
#include "engine/key_properties.hpp"

#include <array>
#include <cstddef>

#include "engine/calculator.hpp"
#include "engine/currency.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// Whatever is not set here keeps the defaults of KeyProperties: no operator, no result, paste rank
// 0, result field -1. Only the pointers are stored, so the texts must live as long as the table;
// string literals do.
constexpr KeyProperties Plain(const char* name, const char* spoken = nullptr, const char* tip = nullptr) {
    KeyProperties p;
    p.name = name;
    p.spokenName = spoken;
    p.tip = tip;
    return p;
}

// With step left at None the key is still an operator, but not one worked component by component:
// the angle, the two products, Equals, Enter and MoveToOperand. Only Times and Divide set
// scalarRight.
constexpr KeyProperties Operator(const char* name, const char* spoken, const char* tip,
                                 ComponentStep step = ComponentStep::None, bool scalarRight = false) {
    KeyProperties p = Plain(name, spoken, tip);
    p.isOperator = true;
    p.step = step;
    p.scalarRight = scalarRight;
    return p;
}

// For operator keys that leave a result. The history caption stays null and the operands None,
// which tells these rows from those of the keys that compute on their own and use the overload
// below.
constexpr KeyProperties WithResult(KeyProperties p) {
    p.givesResult = true;
    return p;
}

// A key that computes on its own says what its history entry shows.
constexpr KeyProperties WithResult(KeyProperties p, const char* historyCaption, HistoryOperands operands) {
    p.givesResult = true;
    p.historyCaption = historyCaption;
    p.historyOperands = operands;
    return p;
}

// Needed only where the code's own character is not what should be shown: without it symbol stays
// 0 and OperatorSymbolOf falls back to that character.
constexpr KeyProperties WithSymbol(KeyProperties p, char symbol) {
    p.symbol = symbol;
    return p;
}

// The ranks in the table run from 1 to 7 with none used twice: plus, minus, times, divide, angle,
// scalar product, vector product. A repeated rank would leave the order of search between two
// symbols open.
constexpr KeyProperties Pasted(KeyProperties p, int rank) {
    p.pasteRank = rank;
    return p;
}

// The field counts from 0, so 0 is a real component, the first one; that is why the default for a
// vector result is -1.
constexpr KeyProperties OneNumberIn(KeyProperties p, int field) {
    p.resultField = field;
    return p;
}

constexpr const char* DigitTip = ZELTO_TEXT("zelto", "types this digit into the active field");

// The row of a code, as the table below holds it.
KeyProperties RowOf(KeyCode code) {
    using Step = ComponentStep;
    switch (code) {
        // None and Blank do nothing, yet they have names: a null name is kept for bytes that are
        // no code at all.
        case KeyCode::None: return Plain("None");
        case KeyCode::Blank: return Plain("Blank");
        case KeyCode::Backspace:
            return Plain("Backspace", ZELTO_TEXT("zelto", "backspace"),
                         ZELTO_TEXT("zelto", "deletes the last character of the active field"));
        // Enter has no button: it is "=" from the keyboard.
        case KeyCode::Enter: return WithResult(Operator("Enter", nullptr, nullptr));
        case KeyCode::MoveToOperand:
            return Operator("MoveToOperand", ZELTO_TEXT("zelto", "entry to operand"),
                            ZELTO_TEXT("zelto",
                                       "moves the entry into the operand and clears the fields, "
                                       "to go on with a result"));
        case KeyCode::Memory1:
            return Plain("Memory1", ZELTO_TEXT("zelto", "store in memory 1"),
                         ZELTO_TEXT("zelto",
                                    "stores the entry and the operand in memory 1 (the pop-up "
                                    "recalls them)"));
        case KeyCode::Memory2:
            return Plain("Memory2", ZELTO_TEXT("zelto", "store in memory 2"),
                         ZELTO_TEXT("zelto",
                                    "stores the entry and the operand in memory 2 (the pop-up "
                                    "recalls them)"));
        case KeyCode::OpenParen:
            return Plain("OpenParen", ZELTO_TEXT("zelto", "open parenthesis"),
                         ZELTO_TEXT("zelto", "opens a parenthesis: the task so far waits for its value"));
        case KeyCode::CloseParen:
            return Plain("CloseParen", ZELTO_TEXT("zelto", "close parenthesis"),
                         ZELTO_TEXT("zelto", "closes the parenthesis: its value goes into the waiting task"));
        // The factor is one number, so (1 ; 2 ; 3) times a middle field of 2 gives (2 ; 4 ; 6).
        case KeyCode::Times:
            return Pasted(
                Operator("Times", ZELTO_TEXT("zelto", "times"),
                         ZELTO_TEXT("zelto", "times: the operand times the number in the middle field"),
                         Step::Multiply, true),
                3);
        case KeyCode::Plus:
            return Pasted(Operator("Plus", ZELTO_TEXT("zelto", "plus"),
                                   ZELTO_TEXT("zelto", "plus: the operand plus the entry"), Step::Add),
                          1);
        // EvaluateAngle writes radians to field 1 and degrees to field 2, so 2 is the component to
        // take: for a right angle that is 90, not 1.5707963. It gives no result at the key press,
        // since the entry is still to be typed.
        case KeyCode::Angle:
            return OneNumberIn(
                Pasted(Operator("Angle", ZELTO_TEXT("zelto", "angle"),
                                ZELTO_TEXT("zelto",
                                           "angle between the operand and the entry, in radians "
                                           "(middle field) and degrees (last field)")),
                       5),
                2);
        case KeyCode::Minus:
            return Pasted(Operator("Minus", ZELTO_TEXT("zelto", "minus"),
                                   ZELTO_TEXT("zelto", "minus: the operand minus the entry"), Step::Subtract),
                          2);
        case KeyCode::Point:
            return Plain("Point", ZELTO_TEXT("zelto", "decimal point"),
                         ZELTO_TEXT("zelto", "types the decimal point into the active field"));
        case KeyCode::Divide:
            return Pasted(
                Operator(
                    "Divide", ZELTO_TEXT("zelto", "divided by"),
                    ZELTO_TEXT("zelto", "divided by: the operand divided by the number in the middle field"),
                    Step::Divide, true),
                4);
        case KeyCode::Digit0: return Plain("Digit0", nullptr, DigitTip);
        case KeyCode::Digit1: return Plain("Digit1", nullptr, DigitTip);
        case KeyCode::Digit2: return Plain("Digit2", nullptr, DigitTip);
        case KeyCode::Digit3: return Plain("Digit3", nullptr, DigitTip);
        case KeyCode::Digit4: return Plain("Digit4", nullptr, DigitTip);
        case KeyCode::Digit5: return Plain("Digit5", nullptr, DigitTip);
        case KeyCode::Digit6: return Plain("Digit6", nullptr, DigitTip);
        case KeyCode::Digit7: return Plain("Digit7", nullptr, DigitTip);
        case KeyCode::Digit8: return Plain("Digit8", nullptr, DigitTip);
        case KeyCode::Digit9: return Plain("Digit9", nullptr, DigitTip);
        case KeyCode::NextField:
            return Plain("NextField", ZELTO_TEXT("zelto", "next field"),
                         ZELTO_TEXT("zelto", "makes the next field the active one"));
        // The result field stays -1 because what comes out depends on the pending operator, whose
        // own row says whether it is one number.
        case KeyCode::Equals:
            return WithResult(Operator("Equals", ZELTO_TEXT("zelto", "equals"),
                                       ZELTO_TEXT("zelto", "equals: computes the pending task")));
        case KeyCode::Fraction:
            return Plain("Fraction", ZELTO_TEXT("zelto", "fraction"),
                         ZELTO_TEXT("zelto",
                                    "fraction bar: 3 a_b/c 4 is 3/4; pressed again, 3 a_b/c 4 a_b/c 5 "
                                    "is 3 4/5"));
        case KeyCode::SwitchComponents:
            return Plain("SwitchComponents", ZELTO_TEXT("zelto", "two or three components"),
                         ZELTO_TEXT("zelto", "switches between vectors of two and of three components"));
        case KeyCode::Clear:
            return Plain(
                "Clear", ZELTO_TEXT("zelto", "clear"),
                ZELTO_TEXT("zelto", "clears the fields and the pending operator; the active field stays"));
        case KeyCode::Help:
            return Plain("Help", ZELTO_TEXT("zelto", "help"), ZELTO_TEXT("zelto", "opens the help"));
        // A plain key, not an operator: it takes its three inputs from the fields at once and
        // leaves one number in component 0. CapitalRateYears serves here too, with the payment in
        // the capital's place.
        case KeyCode::EndValue:
            return OneNumberIn(
                WithResult(Plain("EndValue", ZELTO_TEXT("zelto", "end value of annual payments"),
                                 ZELTO_TEXT("zelto",
                                            "end value of yearly payments: payment ; rate in % per "
                                            "year ; years")),
                           "e.v.", HistoryOperands::CapitalRateYears),
                0);
        // All three components count in the result, so unlike the scalar product below it has no
        // OneNumberIn.
        case KeyCode::VectorProduct:
            return Pasted(
                WithSymbol(WithResult(Operator("VectorProduct", ZELTO_TEXT("zelto", "vector product"),
                                               ZELTO_TEXT("zelto",
                                                          "vector product of the operand and "
                                                          "the entry (three components)"))),
                           'x'),
                7);
        case KeyCode::ListFile:
            return OneNumberIn(
                WithResult(Plain("ListFile", ZELTO_TEXT("zelto", "capital from the list file"),
                                 ZELTO_TEXT("zelto",
                                            "capital from the list file of payments year by year "
                                            "(its name: pop-up, filename options)")),
                           "KnL", HistoryOperands::ListFileName),
                0);
        case KeyCode::Euro:
        // The braces give the reference below a scope of its own; without them the later case
        // labels would jump past its initialisation, which does not compile.
        case KeyCode::Dollar: {
            // Its name, caption and words stand in its currency's row.
            const Currency& currency = *CurrencyOf(code);
            // The row keeps the currency's pointers, not copies, so those texts must last as long
            // as the table. Both codes need a row in the currency table, because the pointer found
            // for them is dereferenced above.
            return OneNumberIn(WithResult(Plain(currency.name, currency.spokenName, currency.tip),
                                          currency.caption, HistoryOperands::EntryNumber),
                               0);
        }
        case KeyCode::Copy:
            return Plain(
                "Copy", ZELTO_TEXT("zelto", "copy"),
                ZELTO_TEXT("zelto", "copies the task as text, after a result the vector, and shows it"));
        case KeyCode::ScalarProduct:
            return OneNumberIn(
                Pasted(WithSymbol(WithResult(Operator("ScalarProduct", ZELTO_TEXT("zelto", "scalar product"),
                                                      ZELTO_TEXT("zelto",
                                                                 "scalar product of the operand and "
                                                                 "the entry"))),
                                  '.'),
                       6),
                ScalarField);
        // Not marked as giving a result: ShowLength tells the length in a message box and leaves
        // the fields as they are. The result field still says where the computation it reports
        // holds the number.
        case KeyCode::Length:
            return OneNumberIn(
                Plain("Length", ZELTO_TEXT("zelto", "length"), ZELTO_TEXT("zelto", "length of the entry")),
                ScalarField);
        case KeyCode::Paste:
            return Plain("Paste", ZELTO_TEXT("zelto", "paste"),
                         ZELTO_TEXT("zelto", "pastes a vector or a task from the clipboard"));
        case KeyCode::Interest:
            return OneNumberIn(WithResult(Plain("Interest", ZELTO_TEXT("zelto", "compound interest"),
                                                ZELTO_TEXT("zelto",
                                                           "compound interest: capital ; rate in % "
                                                           "per year ; years")),
                                          "Kn", HistoryOperands::CapitalRateYears),
                               0);
        case KeyCode::Sign:
            return Plain("Sign", ZELTO_TEXT("zelto", "change sign"),
                         ZELTO_TEXT("zelto", "changes the sign of the active field"));
    }
    // A byte that is no code: nothing.
    return {};
}

}  // namespace

// The reference points into a static table, so a caller may keep it until the program ends. A code
// outside the enumeration gets a row whose name is null.
const KeyProperties& KeyPropertiesOf(KeyCode code) {
    // Every byte's row, made once: the interpreter asks at every key.
    static const std::array<KeyProperties, 256> rows = [] {
        std::array<KeyProperties, 256> table{};
        // The counter is an int because a char could not reach 256. Where char is signed, byte 200
        // goes to CodeOf as -56.
        for (int c = 0; c < 256; ++c)
            table[static_cast<std::size_t>(c)] = RowOf(CodeOf(static_cast<char>(c)));
        return table;
    }();
    // The cast undoes that sign: a character of -56 must look up row 200, not an index before the
    // array.
    return rows[static_cast<unsigned char>(CharOf(code))];
}

}  // namespace zelto

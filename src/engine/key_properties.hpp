#pragma once

#include "engine/key_code.hpp"

namespace zelto {

// What a key that computes on its own shows in its history entry before its
// caption: the number of the entry (Euro 100 = ...), the capital or payment,
// rate and years (Kn, e.v.), or the list file's name (KnL).
enum class HistoryOperands { None, EntryNumber, CapitalRateYears, ListFileName };

// How an operator works component by component: the operand's component with
// the entry's (or, for a scalar right-hand side, with the middle field).
enum class ComponentStep { None, Add, Subtract, Multiply, Divide };

// What a key is, for every part that decides by the key: the interpreter,
// the calculation, copy and paste, the history, the window's spoken texts and
// tooltips and the page. Each code has its row in a switch that lists every
// KeyCode without a default (key_properties.cpp), so a new code does not
// compile until its row says what it is.
struct KeyProperties {
    const char* name = nullptr;  // the code's name ("Plus"); null for a byte that is no KeyCode
    // An operator key: it evaluates the pending operator and becomes the next.
    bool isOperator = false;
    // Worked component by component (+ - * /), and how.
    ComponentStep step = ComponentStep::None;
    // Its right-hand side is the middle field taken as one number (* and /).
    bool scalarRight = false;
    // After it the fields hold a result, which a screen reader hears at once.
    bool givesResult = false;
    // How the operator shows on the surface, in copies and in the history,
    // where it is not the code's own character.
    char symbol = 0;
    // A key that computes on its own: its button's caption in the history,
    // and what stands before it.
    const char* historyCaption = nullptr;
    HistoryOperands historyOperands = HistoryOperands::None;
    // What a screen reader calls its button (English, marked for
    // translation); null where the caption reads well as it is (digits).
    const char* spokenName = nullptr;
    // Its button's tooltip after the caption: what it does and what it takes
    // (English, marked for translation).
    const char* tip = nullptr;
    // An operator a pasted task can hold: where its symbol is looked for
    // among the others' (1 first; the order decides a text such as "(1;2;3)*-2").
    // 0: a pasted task cannot hold it.
    int pasteRank = 0;
    // When its result is one number, the component of the computation's
    // result that holds it (the angle: its degrees); -1 for a vector result.
    int resultField = -1;
};

// The row of a code; every byte that is no code has the empty row. The rows
// are made once, so asking at every key costs a lookup.
const KeyProperties& KeyPropertiesOf(KeyCode code);

// The operator's symbol: its own, else the code's character.
inline char OperatorSymbolOf(KeyCode code) {
    const char symbol = KeyPropertiesOf(code).symbol;
    return symbol ? symbol : CharOf(code);
}

}  // namespace zelto

#pragma once

#include <string>

#include "engine/key_code.hpp"

namespace zelto {

// The text of a field as it was typed or pasted, kept beside its value: what
// an exact working starts from. Empty for a value a computation or a recall
// wrote, whose text is a rounded decimal.
struct TypedText {
    std::string text;  // without the sign flag
    bool negative = false;
};

// What one computation that gave a result took and gave: the engine and the
// composed calculator report it, the history tape makes an entry of it.
struct Computation {
    enum class Kind {
        Operator,   // a pending operator evaluated: code is the operator
        Length,     // the length box: scalar is the length
        Normalise,  // scalar is the length divided by
        Key,        // a financial key: code is its command code
    };
    Kind kind = Kind::Operator;
    KeyCode code = KeyCode::None;
    int componentCount = 3;
    double operand[3] = {0, 0, 0};  // Operand slot 0 (Operator); the inputs of Kn and e.v.
    double entry[3] = {0, 0, 0};    // the fields' values before
    double scalar = 0;              // "*" and "/": the middle field's value
    double result[3] = {0, 0, 0};   // the fields' values afterwards (Length: 0, length, 0)
    std::string listFile;           // the list file of KnL
    TypedText entryText[3];         // the texts of entry, where typed
    TypedText operandText[3];       // the texts operand was loaded from, where typed
};

}  // namespace zelto

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/key_code.hpp"

namespace zelto {

// The text of a field as it was typed or pasted, kept beside its value: what
// an exact working starts from. Empty for a value a computation or a recall
// wrote, whose text is a rounded decimal, and for a longer text than a field
// types. Its characters are held in place, so that keeping it on the key
// path is a copy of a few bytes.
struct TypedText {
    static constexpr std::size_t Capacity = 15;  // a field's longest text, without its sign

    TypedText() = default;
    TypedText(std::string_view text, bool minus) { Assign(text, minus); }
    void Assign(std::string_view text, bool minus) {
        length = 0;
        negative = minus;
        if (text.size() > Capacity) return;
        text.copy(chars, text.size());
        length = static_cast<unsigned char>(text.size());
    }
    void Clear() { length = 0; }
    // Without the sign flag.
    std::string_view Text() const { return {chars, length}; }

    char chars[Capacity];  // the first length of them
    unsigned char length = 0;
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

#pragma once

namespace zelto {

// The command code of a key or keypad button: one byte, mostly the key's own
// character ("1" is 49, "+" is 43); letters stand for functions. The keypad,
// the accelerator table and the key interpreter all speak these codes, and a
// button's code is its control id.
enum class KeyCode : char {
    None = 0,  // what ")" hands to EvaluatePending
    Backspace = 8,
    Enter = 13,
    MoveToOperand = 20,  // the "+ r *" key
    Memory1 = 21,
    Memory2 = 22,
    Blank = ' ',  // no operator pending; what the error state makes of every key but "C"
    OpenParen = '(',
    CloseParen = ')',
    Times = '*',
    Plus = '+',
    Angle = ',',
    Minus = '-',
    Point = '.',
    Divide = '/',
    Digit0 = '0',
    Digit1 = '1',
    Digit2 = '2',
    Digit3 = '3',
    Digit4 = '4',
    Digit5 = '5',
    Digit6 = '6',
    Digit7 = '7',
    Digit8 = '8',
    Digit9 = '9',
    NextField = ';',
    Equals = '=',
    Fraction = 'A',          // the "a_b/c" key
    SwitchComponents = 'B',  // the "2<->3" key
    Clear = 'C',
    Help = 'H',
    EndValue = 'J',       // the "e.v." key
    VectorProduct = 'K',  // the "v.p." key
    ListFile = 'L',       // the "KnL" key
    Euro = 'M',
    Dollar = 'N',
    Copy = 'O',
    ScalarProduct = 'P',  // the "s.p." key
    Length = 'S',         // the "|x|" key
    Paste = 'T',
    Interest = 'Z',  // the "Kn" key
    Sign = '_',      // the "+/-" key
};

// The code of a byte as it arrives from a key script or any other byte source.
constexpr KeyCode CodeOf(char c) { return static_cast<KeyCode>(c); }
// The code's byte, which is also the character an operator shows as.
constexpr char CharOf(KeyCode code) { return static_cast<char>(code); }

// Codes above the memory keys are letters or signs; lower-case letters act as
// their capitals. Plain ASCII, so no locale and no negative argument to toupper.
constexpr KeyCode UpperCode(KeyCode code) {
    const char c = CharOf(code);
    if (code > KeyCode::Memory2 && c >= 'a' && c <= 'z') return CodeOf(static_cast<char>(c - 'a' + 'A'));
    return code;
}

}  // namespace zelto

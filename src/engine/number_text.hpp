#pragma once

#include <span>
#include <string>

namespace zelto {

// A field shows values below 10^15; beyond, a result is the error state.
inline constexpr double LargestFieldValue = 1e15;

// A value as a field writes it: rounded to seven decimals, trailing zeros
// dropped (a point without decimals too), the sign apart. Not shown when the
// rounded value is not finite or not below LargestFieldValue; negative then
// says the sign of the rounded value.
struct FieldNumber {
    bool shown = false;
    bool negative = false;
    std::string digits;  // without the sign: "100", "0.5"
};
FieldNumber FieldNumberOf(double value);

// Where the " ; " between a vector's components go. A copy on the clipboard
// and the history put one after the first two components whatever their
// count, "(1 ; 2 ; )", so that every vector text holds two and pastes back
// as the copied one does; the texts a person reads of the fields (Ctrl+C,
// the spoken operand) put one between the components only, "(1 ; 2)".
enum class VectorSeparators { AfterFirstTwo, Between };

// The text "(a ; b ; c)" of a vector of its components' texts.
std::string FormatVector(std::span<const std::string> components, VectorSeparators separators);

}  // namespace zelto

#pragma once

#include <string>

#include "engine/computation.hpp"

namespace zelto {

// One entry of the history tape: the task and its result as one line of
// text, and the result's values, which can be put back into the fields.
struct HistoryEntry {
    std::string text;
    double values[3] = {0, 0, 0};

    bool operator==(const HistoryEntry&) const = default;
};

// The entry of a computation: the task in the form the copy of a task has,
// "(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)", but with every value as the
// fields write it (seven decimals) instead of two decimals; the financial
// keys as their inputs, the key and the value, "1000 ; 5 ; 10 Kn = 1628.8946268".
HistoryEntry MakeHistoryEntry(const Computation& done);

// A value as a field writes it: rounded to seven decimals, without trailing
// zeros, with its sign. Values of 10^15 and more (an operand can hold one)
// with seventeen significant digits.
std::string HistoryNumber(double value);

// What a computation gave, as its entry ends: "(5 ; 7 ; 9)", "32", "1628.8946268".
std::string ResultWords(const Computation& done);

}  // namespace zelto

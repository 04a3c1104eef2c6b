#pragma once

#include "diagram/projection.hpp"
#include "engine/computation.hpp"
#include "engine/key_code.hpp"

namespace zelto {

class Calculator;

// The last computation that gave a result, and the fields' values just after
// it: while the fields still hold these, the diagram shows that computation.
struct RecentComputation {
    Computation done;
    double fieldsAfter[3] = {0, 0, 0};
    long long keysBefore = 0;  // keys handled before it (its own key included)
};

// What the vector diagram shows: the operand a (slot 0) and the entry b, and
// after a computation what it computed.
struct VectorScene {
    enum class Shows {
        Entry,          // the entry alone: nothing pending
        Pending,        // the operand, the pending operator and the entry
        Sum,            // a + b
        Difference,     // a - b
        Times,          // a * number
        Divide,         // a / number
        ScalarProduct,  // number = a . b
        VectorProduct,  // result = a x b
        Angle,          // number = the angle in degrees
        Length,         // number = |b|
        Normalise,      // result = b / |b|
    };
    Shows shows = Shows::Entry;
    int components = 3;
    Vec3 operand, entry, result;
    KeyCode pending = KeyCode::Equals;
    double number = 0;
    bool error = false;  // the calculator is in its error state: no result
    friend bool operator==(const VectorScene&, const VectorScene&) = default;
};

// The scene of a computation; Entry for one that is no vector task (a
// financial key).
VectorScene SceneOfComputation(const Computation& done);

// Whether the calculator, keys handled so far, still stands at the last
// computation: no key came after it, or the fields still show its result and
// nothing new is typed.
bool ShowsLastComputation(const Calculator& calc, const RecentComputation* last, long long keys);

// The scene of the calculator as it stands: the last computation while it
// still shows it; else the operand, the pending operator and the entry.
VectorScene SceneOfCalculator(const Calculator& calc, const RecentComputation* last, long long keys);

// Whether the scene shows the operand (a computation of two vectors or a
// pending operator) and the entry as an arrow (not as the number of "*" and "/").
bool ShowsOperand(const VectorScene& scene);
bool ShowsEntryArrow(const VectorScene& scene);

}  // namespace zelto

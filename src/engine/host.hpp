#pragma once

#include "engine/computation.hpp"

namespace zelto {

// The figures of the angle derivation: the scalar product of the entry and
// the operand, and their lengths.
struct AngleFigures {
    double product = 0, entryLength = 0, operandLength = 0;
};

// What CopyAsText copies: the entry's vector alone, or the whole task.
enum class CopyWhat { Vector = 0, Task = 1 };

// What the key interpreter reaches outside the engine: the painting of the
// window's surface and the operations of the financial and clipboard code.
// The composition of the whole calculator implements it; engine tests fake it.
class CalculatorHost {
public:
    virtual ~CalculatorHost() = default;

    // Paints the stored operand as a column left of the fields.
    virtual void PaintOperand() = 0;
    // Paints the marker beside the active field.
    virtual void PaintMarker() = 0;
    // Paints OpLabel beside the fields (the engine has set it).
    virtual void PaintOpLabel() = 0;

    virtual void CompoundInterest() = 0;
    virtual void EndValueOfPayments() = 0;
    // A currency key (one of Currencies).
    virtual void ConvertCurrency(KeyCode key) = 0;
    virtual void EvaluateListFile() = 0;
    virtual void CopyAsText(CopyWhat what) = 0;
    virtual void PasteFromClipboard() = 0;
    // The angle derivation picture, put on the clipboard.
    virtual void RenderAnglePicture(const AngleFigures& figures) = 0;
    // A computation gave a result (the history tape keeps it); hosts without
    // a tape ignore it.
    virtual void Computed(const Computation&) {}
    // A computation stopped without a result (a division by zero, a value
    // beyond the fields, a vector without a direction): only its working
    // tells why.
    virtual void NoResult(const Computation&) {}
};

}  // namespace zelto

#pragma once

#include "engine/host.hpp"

namespace zelto::testing {

// A host that paints nothing and whose keys do nothing: for tests of code that
// works on the calculator state alone. Override what a test wants to see.
class NullHost : public CalculatorHost {
public:
    void PaintOperand() override {}
    void PaintMarker() override {}
    void PaintOpLabel() override {}
    void CompoundInterest() override {}
    void EndValueOfPayments() override {}
    void ConvertEuro() override {}
    void ConvertDollar() override {}
    void EvaluateListFile() override {}
    void CopyAsText(CopyWhat) override {}
    void PasteFromClipboard() override {}
    void RenderAnglePicture(double, double, double) override {}
};

}  // namespace zelto::testing

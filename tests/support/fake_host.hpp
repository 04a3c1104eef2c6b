#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/calculator.hpp"
#include "engine/computation.hpp"
#include "engine/currency.hpp"
#include "engine/host.hpp"

namespace zelto::testing {

// The one fake of what the engine reaches outside itself. It records every
// call: the paints counted, the operator labels as painted, the other
// operations by name in calls, the angle pictures and the computations. A
// test that wants an operation to do something sets onCall, which gets the
// name as it is recorded.
class FakeHost : public CalculatorHost {
public:
    void PaintOperand() override { ++operandPaints; }
    void PaintMarker() override { ++markerPaints; }
    void PaintOpLabel() override {
        ++labelPaints;
        labels.push_back(calc ? calc->OpLabel : std::string());
    }
    void CompoundInterest() override { Call("CompoundInterest"); }
    void EndValueOfPayments() override { Call("EndValueOfPayments"); }
    void ConvertCurrency(KeyCode key) override { Call(std::string("Convert") + CurrencyOf(key)->name); }
    void EvaluateListFile() override { Call("EvaluateListFile"); }
    void CopyAsText(CopyWhat what) override {
        Call(what == CopyWhat::Task ? "CopyAsText task" : "CopyAsText vector");
    }
    void PasteFromClipboard() override { Call("PasteFromClipboard"); }
    void RenderAnglePicture(const AngleFigures& figures) override { pictures.push_back(figures); }
    void Computed(const Computation& done) override { computations.push_back(done); }

    Calculator* calc = nullptr;  // to read OpLabel when it is painted
    std::function<void(const std::string&)> onCall;

    int operandPaints = 0;
    int markerPaints = 0;
    int labelPaints = 0;
    std::vector<std::string> labels;
    std::vector<std::string> calls;
    std::vector<AngleFigures> pictures;
    std::vector<Computation> computations;

private:
    void Call(const std::string& name) {
        calls.push_back(name);
        if (onCall) onCall(name);
    }
};

}  // namespace zelto::testing

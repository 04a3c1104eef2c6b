/*
 * Stands in for the calculator's host and notes each request without carrying it out. Paints of
 * the operand and the marker are counted, while labels, commands and angle pictures are appended
 * to lists in the order they arrive, so tests can check both content and sequence.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/calculator.hpp"
#include "engine/host.hpp"

namespace zelto::testing {

// Records what the engine asks of the rest of the calculator.
class FakeHost : public CalculatorHost {
public:
    struct AnglePicture {
        double product, entryLength, operandLength;
    };

    void PaintOperand() override { ++operandPaints; }
    void PaintMarker() override { ++markerPaints; }
    // Stores the label's text at the moment of painting, as later changes to OpLabel must not
    // alter the record; with no calculator set it stores an empty string.
    void PaintOpLabel() override { labels.push_back(calc ? calc->OpLabel : std::string()); }
    void CompoundInterest() override { calls.push_back("CompoundInterest"); }
    void EndValueOfPayments() override { calls.push_back("EndValueOfPayments"); }
    void ConvertEuro() override { calls.push_back("ConvertEuro"); }
    void ConvertDollar() override { calls.push_back("ConvertDollar"); }
    void EvaluateListFile() override { calls.push_back("EvaluateListFile"); }
    void CopyAsText(CopyWhat what) override {
        calls.push_back(what == CopyWhat::Task ? "CopyAsText task" : "CopyAsText vector");
    }
    void PasteFromClipboard() override { calls.push_back("PasteFromClipboard"); }
    void RenderAnglePicture(double product, double entryLength, double operandLength) override {
        pictures.push_back({product, entryLength, operandLength});
    }

    // Not owned, and null until set.
    Calculator* calc = nullptr;  // to read OpLabel when it is painted
    int operandPaints = 0;
    int markerPaints = 0;
    std::vector<std::string> labels;
    std::vector<std::string> calls;
    std::vector<AnglePicture> pictures;
};

}  // namespace zelto::testing

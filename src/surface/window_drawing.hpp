#pragma once

#include <cstddef>
#include <string>

#include "platform/text.hpp"
#include "platform/translatable.hpp"

namespace zelto {

class Calculator;
class Canvas;
struct ProgramValues;

// The window's own surface, drawn on any canvas the size of its client area.

// Green strip with ">" beside the active field.
void PaintMarker(Canvas& canvas, const Calculator& calc);
// The same beside field `field`.
void PaintMarkerAt(Canvas& canvas, int field);
// Green box with calc.OpLabel beside the fields.
void PaintOpLabel(Canvas& canvas, const Calculator& calc);
// The same with that label; a wide one ("+r*") starts further left.
void PaintOpLabelAs(Canvas& canvas, const std::string& label, bool wide);
// Green area left of the fields with Operand slot 0 as a column.
void PaintOperand(Canvas& canvas, const Calculator& calc);

// What a screen reader hears of a painted part that shows nothing.
inline constexpr const char* SpokenNothing = ZELTO_TEXT("zelto", "none");
// The operand column as a screen reader hears it: "(1 ; 2 ; 3)", fifteen
// significant digits a value, or SpokenNothing while it is not shown.
Text SpokenOperand(const Calculator& calc);
// Ten times what the usual step draws; a tinier step would only freeze the window.
inline constexpr std::size_t MaxDiscParameters = 100000;
// Hands visit the disc parameters of one disc, in order: t = 0, then t +
// ringStep summed in single precision (which decides how many there are)
// while t stays within the end. A step too small to advance t, or an
// absurdly small one, ends them. Nothing is stored: a disc has thousands.
template <typename Visit>
void ForEachDiscParameter(double end, double ringStep, Visit&& visit) {
    float t = 0.0f;
    for (std::size_t count = 0; static_cast<double>(t) <= end && count < MaxDiscParameters; ++count) {
        visit(t);
        const float next = static_cast<float>(t + ringStep);
        if (!(next > t)) break;  // a step too small (or not positive) would never end
        t = next;
    }
}
inline constexpr double RedDiscEnd = 1.0;
inline constexpr double GreenDiscEnd = 0.7;

// Blue ground with the red and green discs of one filled circle per RingStep.
void PaintRings(Canvas& canvas, int width, int height, double ringStep);
// The hint line at the bottom, its sentences in a front end's words; sets
// HintX and HintY when the paint hint is shown. Its x is reckoned from the
// original's words, so the hint's click stays where it was.
void PaintHintLine(Canvas& canvas, ProgramValues& values, Wording words);
// The band at the bottom that holds the hint line, from this client y down:
// what a front end paints anew when the hint changes.
inline constexpr int HintBandTop = 218;

}  // namespace zelto

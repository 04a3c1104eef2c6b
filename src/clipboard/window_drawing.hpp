#pragma once

namespace zelto {

class Calculator;
class Canvas;
struct ProgramValues;

// The window's own surface, drawn on any canvas the size of its client area.

// Green strip with ">" beside the active field.
void PaintMarker(Canvas& canvas, Calculator& calc);
// Green box with calc.OpLabel beside the fields.
void PaintOpLabel(Canvas& canvas, Calculator& calc);
// Green area left of the fields with Operand slot 0 as a column.
void PaintOperand(Canvas& canvas, Calculator& calc);
// Blue ground with the red and green discs of one filled circle per RingStep.
void PaintRings(Canvas& canvas, int width, int height, double ringStep);
// The hint line at the bottom; sets HintX and HintY when the hint is shown.
void PaintHintLine(Canvas& canvas, ProgramValues& values);

}  // namespace zelto

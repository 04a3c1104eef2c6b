#pragma once

#include "engine/calculator.hpp"
#include "platform/canvas.hpp"

namespace zelto {

class Canvas;

// A pair of curved blue brackets, "(" left and ")" right of centreX.
void DrawBracket(Canvas& canvas, int centreX, int topY, int halfWidth);
// How the column's numbers are drawn: in the canvas's current text colour
// (pictures: black on their white), or in a device context's default colours,
// black on an opaque white box one line high (the window, where the column
// stands on green as the marker and the operator label do).
enum class ColumnText { CurrentColour, DefaultColours };

// The entry or Operand slot 0 as a bracketed column, at (x, y) from the
// origin. Drawing changes nothing in the calculator; whoever shows the column
// sets OperandShown.
void DrawVectorColumn(Canvas& canvas, const Calculator& calc, VectorSource source, Point origin, int x, int y,
                      bool bars, ColumnText text = ColumnText::CurrentColour);

}  // namespace zelto

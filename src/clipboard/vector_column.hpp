#pragma once

#include "engine/calculator.hpp"
#include "platform/canvas.hpp"

namespace zelto {

class Canvas;

// A pair of curved blue brackets, "(" left and ")" right of centreX.
void DrawBracket(Canvas& canvas, int centreX, int topY, int halfWidth);
// The entry or Operand slot 0 as a bracketed column, at (x, y) from the
// origin. Drawing changes nothing in the calculator; whoever shows the column
// sets OperandShown.
void DrawVectorColumn(Canvas& canvas, const Calculator& calc, VectorSource source, Point origin, int x, int y,
                      bool bars);

}  // namespace zelto

#pragma once

#include "engine/calculator.hpp"

namespace zelto {

class Canvas;

// A pair of curved blue brackets, "(" left and ")" right of centreX.
void DrawBracket(Canvas& canvas, int centreX, int topY, int halfWidth);
// The entry or Operand slot 0 as a bracketed column;
// calc.WorkRect's left and top are the origin. Sets OperandShown.
void DrawVectorColumn(Canvas& canvas, Calculator& calc, VectorSource source, int x, int y, bool bars);

}  // namespace zelto

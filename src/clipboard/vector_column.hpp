#pragma once

namespace zelto {

class Calculator;
class Canvas;

// A pair of curved blue brackets, "(" left and ")" right of centreX.
void DrawBracket(Canvas& canvas, int centreX, int topY, int halfWidth);
// The entry (source 0) or Operand slot 0 (source 1) as a bracketed column;
// calc.WorkRect's left and top are the origin. Sets OperandShown.
void DrawVectorColumn(Canvas& canvas, Calculator& calc, int source, int x, int y, bool bars);

}  // namespace zelto

#pragma once

#include <string>

#include "engine/key_code.hpp"

namespace zelto {

class Calculator;
class Canvas;
class CapitalTrace;

enum class PictureKind { Vector = 1, Task = 2, Angle = 3, PaymentTable = 4 };

// Draws the picture and puts it on the clipboard; false when no picture could
// be made (a table too tall, no memory), after telling the user why. The three
// reals are used by the angle derivation only. For the payment table,
// tableRead (when given) tells whether the list file was read, so that no
// hint claims a table that an unreadable file did not give; trace (when
// given) receives the capital year by year as the table's reading computes it.
bool RenderPicture(Calculator& calc, PictureKind kind, double product, double entryLength,
                   double operandLength, bool* tableRead = nullptr, CapitalTrace* trace = nullptr);

// Pieces of the pictures, drawn on any canvas.
// The operand, the operator's symbol and the entry, side by side.
void DrawTask(Canvas& canvas, const Calculator& calc, KeyCode op, int x, int y, bool bars);
void DrawDoubleRule(Canvas& canvas, int x, int y, int length);
int DrawFraction(Canvas& canvas, int x, int y, const std::string& numerator, const std::string& denominator);

}  // namespace zelto

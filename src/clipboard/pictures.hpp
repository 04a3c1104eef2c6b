#pragma once

#include <string>

#include "engine/host.hpp"
#include "engine/key_code.hpp"

namespace zelto {

class Calculator;
class Canvas;
class CapitalTrace;

enum class PictureKind { Vector = 1, Task = 2, Angle = 3, PaymentTable = 4 };

// What came of a picture.
struct PictureResult {
    // On the clipboard; false when none could be made (a table too tall, no
    // memory, a list file not read or a reading cancelled), after telling the
    // user why.
    bool made = false;
    // The payment table: its list file was read, so that no hint claims a
    // table that an unreadable file did not give.
    bool tableRead = false;
};

// Draws the picture and puts it on the clipboard. The figures are the angle
// derivation's; the other kinds take none. For the payment table, trace (when
// given) receives the capital year by year as the table's reading computes it.
PictureResult RenderPicture(Calculator& calc, PictureKind kind, const AngleFigures& angle = {},
                            CapitalTrace* trace = nullptr);

// Pieces of the pictures, drawn on any canvas.
// The operand, the operator's symbol and the entry, side by side.
void DrawTask(Canvas& canvas, const Calculator& calc, KeyCode op, int x, int y, bool bars);
void DrawDoubleRule(Canvas& canvas, int x, int y, int length);
int DrawFraction(Canvas& canvas, int x, int y, const std::string& numerator, const std::string& denominator);

}  // namespace zelto

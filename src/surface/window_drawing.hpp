#pragma once

#include <vector>

#include "platform/translatable.hpp"

namespace zelto {

class Calculator;
class Canvas;
struct ProgramValues;

// The window's own surface, drawn on any canvas the size of its client area.

// Green strip with ">" beside the active field.
void PaintMarker(Canvas& canvas, const Calculator& calc);
// Green box with calc.OpLabel beside the fields.
void PaintOpLabel(Canvas& canvas, const Calculator& calc);
// Green area left of the fields with Operand slot 0 as a column.
void PaintOperand(Canvas& canvas, const Calculator& calc);
// The disc parameters of one disc: t = 0, then t + ringStep summed in single
// precision (which decides how many there are) while t stays within the end.
// A step too small to advance t, or an absurdly small one, ends the list.
std::vector<float> DiscParameters(double end, double ringStep);
inline constexpr double RedDiscEnd = 1.0;
inline constexpr double GreenDiscEnd = 0.7;

// Blue ground with the red and green discs of one filled circle per RingStep.
void PaintRings(Canvas& canvas, int width, int height, double ringStep);
// Which words the hint line uses for the pop-up: the original's, which name a
// system menu, or those of a window or page whose pop-up opens by a right
// click, the Menu key or F10. The short one has the original's length, so
// the "[start PBRUSH]" hint and its click stay where they were.
enum class HintWords { Original, PopUp };
inline constexpr const char* PopUpHintLong =
    ZELTO_TEXT("zelto", "use right click/Menu/F10 for more commands");
inline constexpr const char* PopUpHintShort = ZELTO_TEXT("zelto", "right click for more cmds");

// The hint line at the bottom; sets HintX and HintY when the hint is shown.
void PaintHintLine(Canvas& canvas, ProgramValues& values, HintWords words = HintWords::Original);

}  // namespace zelto

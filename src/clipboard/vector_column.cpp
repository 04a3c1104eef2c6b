#include "clipboard/vector_column.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/calculator.hpp"
#include "platform/canvas.hpp"

namespace zelto {

namespace {

// The brackets are the only thing drawn with a pen of their own.
constexpr Pen BracketPen{false, colours::Blue, 2};

// Each arch is a sine curve over [pi/2 - pi/3, pi/2 + pi/3]: 13 pixels of
// bulge, 25 pixels of height per radian, drawn in steps of 0.1.
constexpr double ArchBulge = 13.0;
constexpr double ArchHeightPerRadian = 25.0;
constexpr double ArchStep = 0.1;

}  // namespace

void DrawBracket(Canvas& canvas, int centreX, int topY, int halfWidth) {
    const Pen previous = canvas.SelectPen(BracketPen);
    const double first = std::numbers::pi / 2 - std::numbers::pi / 3;
    const double last = std::numbers::pi / 2 + std::numbers::pi / 3;
    for (int side : {-1, +1}) {
        auto pointAt = [&](double t, int& x, int& y) {
            x = centreX + side * (halfWidth + static_cast<int>(ArchBulge * std::sin(t)));
            y = topY + static_cast<int>(ArchHeightPerRadian * t);
        };
        double t = first;
        int x = 0, y = 0;
        pointAt(t, x, y);
        canvas.MoveTo(x, y);
        // The first step goes to the starting point itself, as it always has.
        while (t < last) {
            pointAt(t, x, y);
            canvas.LineTo(x, y);
            t += ArchStep;
        }
    }
    canvas.SelectPen(previous);
}

void DrawVectorColumn(Canvas& canvas, Calculator& calc, int source, int x, int y, bool bars) {
    const int X = calc.WorkRect.left + x;
    const int Y = calc.WorkRect.top + y;
    calc.OperandShown = 1;

    const int k = 3 - calc.ComponentCount;  // 0 for three components, 1 for two
    int m = 0;                              // longest line, in characters
    for (int i = 0; i < calc.ComponentCount; ++i) {
        if (source == SourceOperand) {
            char piece[32];
            std::snprintf(piece, sizeof piece, "%g", calc.Operand[0][i]);
            calc.DisplayText = piece;
        } else {
            calc.DisplayText = calc.FieldNegative[i] ? "-" : "";
            calc.DisplayText += calc.FieldText[i];
        }
        const int n = static_cast<int>(calc.DisplayText.size());
        m = std::max(m, n);
        // Longer lines start further left so they stay roughly inside the brackets.
        const int lineX = n <= 6 ? X - 2 : n == 7 ? X - 6 : X - 12;
        const int lineY = Y + 13 + 6 * k + i * (15 + 5 * k);
        canvas.DrawText(lineX, lineY, calc.DisplayText);
    }

    DrawBracket(canvas, X + 2 * m, Y, 2 * m + 10);

    if (bars) {
        canvas.MoveTo(X - 25, Y + 11);
        canvas.LineTo(X - 25, Y + 66);
        canvas.MoveTo(X + 3 * m + 25, Y + 11);
        canvas.LineTo(X + 3 * m + 25, Y + 66);
    }
}

}  // namespace zelto

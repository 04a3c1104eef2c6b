#include "clipboard/vector_column.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/calculator.hpp"
#include "engine/text.hpp"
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

namespace {

// The points of an arch, relative to the bracket's centre and top: the same
// for every bracket, so the sines are taken once (the window draws a column
// on every operator key). The first point is where the arch starts; the
// steps follow, the first of them at that same point, as it always has been.
struct ArchPoint {
    int bulge;  // pixels outwards from the half-width
    int down;   // pixels below the top
};

const std::vector<ArchPoint>& ArchPoints() {
    static const std::vector<ArchPoint> points = [] {
        const double first = std::numbers::pi / 2 - std::numbers::pi / 3;
        const double last = std::numbers::pi / 2 + std::numbers::pi / 3;
        auto pointAt = [](double t) {
            return ArchPoint{static_cast<int>(ArchBulge * std::sin(t)),
                             static_cast<int>(ArchHeightPerRadian * t)};
        };
        std::vector<ArchPoint> arch{pointAt(first)};
        for (double t = first; t < last; t += ArchStep) arch.push_back(pointAt(t));
        return arch;
    }();
    return points;
}

}  // namespace

void DrawBracket(Canvas& canvas, int centreX, int topY, int halfWidth) {
    const Pen previous = canvas.SelectPen(BracketPen);
    const auto& arch = ArchPoints();
    for (int side : {-1, +1}) {
        auto x = [&](const ArchPoint& p) { return centreX + side * (halfWidth + p.bulge); };
        canvas.MoveTo(x(arch[0]), topY + arch[0].down);
        for (std::size_t i = 1; i < arch.size(); ++i) canvas.LineTo(x(arch[i]), topY + arch[i].down);
    }
    canvas.SelectPen(previous);
}

void DrawVectorColumn(Canvas& canvas, const Calculator& calc, VectorSource source, Point origin, int x, int y,
                      bool bars, ColumnText text) {
    const int X = origin.x + x;
    const int Y = origin.y + y;

    const int k = 3 - calc.ComponentCount;  // 0 for three components, 1 for two
    int m = 0;                              // longest line, in characters
    for (int i = 0; i < calc.ComponentCount; ++i) {
        const std::string line =
            source == VectorSource::Operand ? PictureNumber(calc.Operand[0][i]) : calc.ShownText(i);
        const int n = static_cast<int>(line.size());
        m = std::max(m, n);
        // Longer lines start further left so they stay roughly inside the brackets.
        const int lineX = n <= 6 ? X - 2 : n == 7 ? X - 6 : X - 12;
        const int lineY = Y + 13 + 6 * k + i * (15 + 5 * k);
        if (text == ColumnText::DefaultColours) {
            canvas.FillRect(lineX, lineY, lineX + canvas.TextWidth(line), lineY + canvas.TextHeight(),
                            colours::White);
            canvas.SetTextColour(colours::Black);
        }
        canvas.DrawText(lineX, lineY, line);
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

#include "surface/window_drawing.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "clipboard/vector_column.hpp"
#include "engine/calculator.hpp"
#include "engine/number_text.hpp"
#include "engine/program_values.hpp"
#include "engine/text.hpp"
#include "platform/canvas.hpp"

namespace zelto {

namespace {

constexpr const char* MarkerText = ">";
constexpr int HintLineX = 12;
constexpr int HintLineY = 222;
constexpr int HintCharacterWidth = 8;  // pixels per character reckoned for the hint's x
constexpr int HintGap = 20;

// The context's default colours, as a fresh device context draws text: black
// on an opaque white box as wide as the text and one line high. So the marker,
// the operator label and the hint stand out from the green and blue below.
void DrawTextInDefaultColours(Canvas& canvas, int x, int y, const std::string& text) {
    if (text.empty()) return;
    canvas.FillRect(x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(), colours::White);
    canvas.SetTextColour(colours::Black);
    canvas.DrawText(x, y, text);
}

// One filled circle per disc parameter.
void PaintDisc(Canvas& canvas, const Rect& r, double end, double ringStep) {
    ForEachDiscParameter(end, ringStep, [&](float t) {
        canvas.Ellipse(r.left, r.top, static_cast<int>(r.right * static_cast<double>(t)),
                       static_cast<int>(r.bottom * static_cast<double>(t)));
    });
}

}  // namespace

void PaintMarker(Canvas& canvas, const Calculator& calc) { PaintMarkerAt(canvas, calc.Values.ActiveField); }

void PaintMarkerAt(Canvas& canvas, int field) {
    canvas.FillRect(105, 2, 115, 70, colours::Green);
    DrawTextInDefaultColours(canvas, 107, field * 20 + 11, MarkerText);
}

void PaintOpLabel(Canvas& canvas, const Calculator& calc) {
    PaintOpLabelAs(canvas, calc.OpLabel, calc.PendingOp[0] == KeyCode::MoveToOperand);
}

void PaintOpLabelAs(Canvas& canvas, const std::string& label, bool wide) {
    // "+r*" is three characters wide and starts further left.
    const int left = wide ? 85 : 93;
    canvas.FillRect(left, 30, 105, 50, colours::Green);
    DrawTextInDefaultColours(canvas, left + 4, 31, label);
}

void PaintOperand(Canvas& canvas, const Calculator& calc) {
    constexpr Rect area{10, 2, 90, 70};
    canvas.FillRect(area.left, area.top, area.right, area.bottom, colours::Green);
    // The column's origin is the area's top left corner.
    DrawVectorColumn(canvas, calc, VectorSource::Operand, {area.left, area.top}, 20, 1, false,
                     ColumnText::DefaultColours);
}

void PaintRings(Canvas& canvas, int width, int height, double ringStep) {
    canvas.FillRect(0, 0, width, height, colours::Blue);
    const Pen previousPen = canvas.SelectPen(Pen{true});
    const Brush previousBrush = canvas.SelectBrush(Brush{false, colours::Red});

    // A square of the client area's width, moved up and left by a quarter of it.
    const int q = width / 4;
    const Rect r{-q, -q, width - q, width - q};
    PaintDisc(canvas, r, RedDiscEnd, ringStep);
    canvas.SelectBrush(Brush{false, colours::Green});
    PaintDisc(canvas, r, GreenDiscEnd, ringStep);

    canvas.SelectPen(previousPen);
    canvas.SelectBrush(previousBrush);
}

void PaintHintLine(Canvas& canvas, ProgramValues& values, Wording words) {
    if (values.PaintbrushHint == 1) {
        values.HintY = HintLineY;
        DrawTextInDefaultColours(canvas, HintLineX, HintLineY, words(Sentence::PopUpHintShort));
        values.HintX =
            HintCharacterWidth * static_cast<int>(std::strlen(OriginalWords(Sentence::PopUpHintShort))) +
            HintGap;
        DrawTextInDefaultColours(canvas, values.HintX, HintLineY, words(Sentence::PaintHint));
    } else {
        DrawTextInDefaultColours(canvas, HintLineX, HintLineY, words(Sentence::PopUpHint));
    }
}

Text SpokenOperand(const Calculator& calc) {
    if (calc.OperandShown != 1) return SpokenNothing;
    std::vector<std::string> parts;
    for (int i = 0; i < calc.ComponentCount; ++i) parts.push_back(Format("%.15g", calc.Operand[0][i]));
    return FormatVector(parts, VectorSeparators::Between);
}

}  // namespace zelto

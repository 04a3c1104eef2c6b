#include "clipboard/pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

#include "clipboard/vector_column.hpp"
#include "engine/calculator.hpp"
#include "engine/text.hpp"
#include "finance/list_file.hpp"
#include "platform/canvas.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// Sizes in pixels. Kind n below 4 is 75 n wide and 70 high; the angle
// derivation then takes 2.5 times the height and 2.7 times the width,
// truncated (607 x 175).
constexpr double PictureUnitWidth = 75.0;
constexpr int PictureHeight = 70;
constexpr double AngleHeightFactor = 2.5;
constexpr double AngleWidthFactor = 2.7;
constexpr int TableWidth = 500;
constexpr int TableExtraHeight = 80;  // head, rule and footer

// The tallest payment table a picture is made for: far more than a yearly
// plan over a lifetime needs, and still a picture (500 x 18080 pixels) that
// paint programs open and that 16-bit coordinates can address.
constexpr int MaxTableRows = 1000;

constexpr int CharacterWidth = 7;  // pixels a character is reckoned wide

// Below this, |a| * |b| is taken as zero and no cosine is derived.
constexpr double SmallestLengthProduct = 1e-5;

constexpr const char* CosineLabel = "cos(alpha) =";
constexpr const char* CosineFormat = "= %g";
constexpr const char* DegreeLineFormat = "angle in degrees : alpha = 180.0 * %g / PI = %g";
constexpr const char* DegreeMark = "o";

constexpr const char* NoPictureText = ZELTO_TEXT("zelto", "not enough memory for the picture");
constexpr const char* NoPictureCaption = ZELTO_TEXT("zelto", "memory error");

void DrawAngleDerivation(Canvas& canvas, const Calculator& calc, double product, double entryLength,
                         double operandLength) {
    // Row 0 is a . b; row 1, 58 pixels lower, is |a| * |b| with bars.
    for (int r = 0; r < 2; ++r)
        DrawTask(canvas, calc, r == 0 ? KeyCode::Point : KeyCode::Times, 87, 58 * r, r == 1);
    DrawDoubleRule(canvas, 84, 66, 140);
    canvas.DrawText(2, 59, CosineLabel);

    const std::string numerator = PictureNumber(product);
    const int w1 = DrawFraction(canvas, 99, 40, numerator,
                                PictureNumber(operandLength) + " * " + PictureNumber(entryLength));
    int x = 99 + w1 + 28;
    const double p = entryLength * operandLength;
    const int w2 = DrawFraction(canvas, x, 40, numerator, PictureNumber(p));
    x = x + w2 + 162;

    if (std::fabs(p) > SmallestLengthProduct) {
        const double q = product / p;
        canvas.DrawText(x, 59, Format(CosineFormat, q));
        // The angle is taken from the cosine in single precision. Rounding can
        // push it a hair past +-1, where acos has no value.
        const float cosine = std::clamp(static_cast<float>(q), -1.0f, 1.0f);
        const double alpha = std::acos(static_cast<double>(cosine));
        const std::string line = Format(DegreeLineFormat, alpha, alpha * 180.0 / std::numbers::pi);
        canvas.DrawText(99, 154, line);
        // The degree mark stands raised right after the line.
        canvas.DrawText(99 + canvas.TextWidth(line), 149, DegreeMark);
    }
}

}  // namespace

void DrawTask(Canvas& canvas, const Calculator& calc, KeyCode op, int x, int y, bool bars) {
    DrawVectorColumn(canvas, calc, VectorSource::Operand, {}, x + 25, y, bars);
    DrawVectorColumn(canvas, calc, VectorSource::Entry, {}, x + 95, y, bars);
    const char symbol = Calculator::OperatorSymbol(op);
    // The point of the scalar product sits low in its cell; lift it to mid-height.
    canvas.DrawText(x + 60, symbol == '.' ? y + 27 : y + 31, std::string(1, symbol));
}

void DrawDoubleRule(Canvas& canvas, int x, int y, int length) {
    canvas.MoveTo(x, y);
    canvas.LineTo(x + length, y);
    canvas.MoveTo(x, y + 1);
    canvas.LineTo(x + length, y + 1);
}

int DrawFraction(Canvas& canvas, int x, int y, const std::string& numerator, const std::string& denominator) {
    const int a = static_cast<int>(numerator.size());
    const int b = static_cast<int>(denominator.size());
    const int w = CharacterWidth * std::max(a, b);
    canvas.DrawText(x + 155 + (w - CharacterWidth * a) / 2, y, numerator);
    canvas.DrawText(x + 155, y + 33, denominator);
    DrawDoubleRule(canvas, x + 155, y + 26, w);
    canvas.DrawText(x + 138, y + 19, "=");
    return w;
}

PictureResult RenderPicture(Calculator& calc, PictureKind kind, const AngleFigures& angle,
                            CapitalTrace* trace) {
    if (kind < PictureKind::Vector) return {};  // no such picture
    Rect size;                                  // of the picture; its left and top are 0
    ListTable table;                            // the payment table's one reading
    if (kind < PictureKind::PaymentTable) {
        int width = static_cast<int>(PictureUnitWidth * static_cast<int>(kind));
        int height = PictureHeight;
        if (kind == PictureKind::Angle) {
            height = static_cast<int>(PictureHeight * AngleHeightFactor);
            width = static_cast<int>(width * AngleWidthFactor);
        }
        size = Rect{0, 0, width, height};
    } else {
        table = ReadListTable(calc, calc.Values.ListFileName, MaxTableRows, trace);
        if (table.Result().Cancelled()) return {};  // nothing happens
        const int rows = table.Result().rows;
        if (rows > MaxTableRows) {
            calc.Svc.MessageBox(
                BoxOwner::MainWindow,
                Text(ZELTO_TEXT("zelto", "list file '%1' has more than %2 rows: too many for a picture"),
                     {calc.Values.ListFileName, std::to_string(MaxTableRows)}),
                ListFileInputCaption);
            return {};
        }
        size = Rect{0, 0, TableWidth, ListTableRowHeight * std::max(rows, 0) + TableExtraHeight};
    }

    std::unique_ptr<Canvas> picture = calc.Svc.CreatePicture(size.right, size.bottom);
    if (!picture) {
        calc.Svc.MessageBox(BoxOwner::MainWindow, NoPictureText, NoPictureCaption);
        return {};
    }

    switch (kind) {
        case PictureKind::Vector:
            DrawVectorColumn(*picture, calc, VectorSource::Entry, {}, 25, 0, false);
            // A vector column drawn anywhere, into a picture too, makes the
            // window show the operand column from then on.
            calc.OperandShown = 1;
            break;
        case PictureKind::Task:
            DrawTask(*picture, calc, calc.PendingOp[0], 0, 0, false);
            calc.OperandShown = 1;
            break;
        case PictureKind::Angle:
            DrawAngleDerivation(*picture, calc, angle.product, angle.entryLength, angle.operandLength);
            calc.OperandShown = 1;
            break;
        default: {  // the payment table, also for any larger kind
            // Cancelled, or a file missing or unreadable (its box said so): an
            // empty table would only throw away what the clipboard held. A file
            // without rows is read and gives its empty table.
            if (!table.Result().Read()) return {};
            table.DrawOn(calc, *picture);
            calc.Svc.SetClipboardPicture(std::move(picture));
            return {true, true};
        }
    }
    calc.Svc.SetClipboardPicture(std::move(picture));
    return {true, false};
}

}  // namespace zelto

#include "diagram/capital_chart.hpp"

#include <algorithm>
#include <cmath>

#include "diagram/reading.hpp"
#include "diagram/scale.hpp"
#include "engine/number_text.hpp"
#include "engine/text.hpp"
#include "finance/interest.hpp"
#include "history/history_entry.hpp"
#include "platform/canvas.hpp"

namespace zelto {

namespace {

constexpr int Margin = 16;
constexpr int TextGap = 4;
constexpr Rgb LineInk{0, 114, 178};    // blue
constexpr Rgb PaymentInk{213, 94, 0};  // vermillion
constexpr Rgb AxisInk{80, 80, 80};
constexpr Rgb GridInk{225, 225, 225};

}  // namespace

CapitalSeries ChartOfKey(const Computation& done) {
    CapitalSeries series;
    series.amount = done.operand[0];
    series.rate = done.operand[1];
    CapitalTrace trace;
    if (done.code == KeyCode::Interest) {
        series.source = CapitalSeries::Source::Interest;
        CompoundCapital(series.amount, series.rate, done.operand[2], &trace);
    } else {
        series.source = CapitalSeries::Source::EndValue;
        EndValue(series.amount, series.rate, done.operand[2], &trace);
    }
    series.points = trace.Points();
    series.cut = trace.Cut();
    // The value the field holds, as the title and the history show it: the
    // result rounded as the field writes it.
    series.points.back().capital = done.result[0];
    series.ended = true;
    series.end = done.result[0];
    return series;
}

CapitalSeries ChartOfListFile(CapitalSeries::Source source, const std::string& listFile,
                              const CapitalTrace& trace) {
    CapitalSeries series;
    series.source = source;
    series.listFile = listFile;
    series.points = trace.Points();
    series.cut = trace.Cut();
    return series;
}

namespace {

// Marks closer than this to the last one of their kind are left out: a
// dense plan keeps its curve in sight.
constexpr int MarkSpacing = 9;

// Where the chart starts: after the values that the first year replaces
// before any time passes (the field's capital that a list file's start value
// overrides), so it starts from the file's start capital.
std::size_t StartOf(const std::vector<CapitalPoint>& points) {
    std::size_t i = 0;
    while (i + 1 < points.size() && points[i + 1].year == points[0].year && !points[i + 1].payment) ++i;
    return i;
}

class ChartDrawing {
public:
    ChartDrawing(Canvas& canvas, const CapitalSeries& series, TextWords words)
        : canvas_(canvas), series_(series), words_(words), line_(canvas.TextHeight()) {}

    void Run() {
        int y = TextGap;
        auto note = [&](const std::string& text) {
            canvas_.SetTextColour(colours::Black);
            for (const std::string& part : WrapText(text, canvas_.Width() - 2 * Margin, canvas_)) {
                canvas_.DrawText(Margin, y, part);
                y += line_;
            }
        };
        if (series_.untraced || series_.source == CapitalSeries::Source::None || series_.points.empty()) {
            note(words_(series_.untraced ? chart_text::Untraced : chart_text::Nothing));
            return;
        }
        note(Title());
        // The curve runs as far as the capital is a number.
        drawn_ = series_.points.size();
        for (std::size_t i = 0; i < series_.points.size(); ++i)
            if (!std::isfinite(series_.points[i].capital)) {
                drawn_ = i;
                break;
            }
        const CapitalPoint& last = series_.points.back();
        const double end = series_.ended ? series_.end : last.capital;
        if (drawn_ < series_.points.size()) {
            note(Say(words_, chart_text::NotANumber, ReadingNumber(series_.points[drawn_].year, 6)));
        } else if (!FieldNumberOf(end).shown) {
            note(Say(words_, chart_text::TooLarge, ReadingNumber(end, 6)));
        } else if (series_.cut && series_.source != CapitalSeries::Source::Interest &&
                   series_.source != CapitalSeries::Source::EndValue) {
            if (series_.ended) note(Say(words_, chart_text::FinalValue, FieldWords(end)));
            note(Say(words_, chart_text::StopsEarly, ReadingNumber(last.year, 6)));
        } else if (Discounts()) {
            note(Say(words_, chart_text::FinalValue, FieldWords(end)));
            note(words_(chart_text::Discounted));
        } else {
            note(Say(words_, chart_text::Final, ReadingNumber(last.year, 6), FieldWords(end)));
        }
        if (series_.cut) note(Say(words_, chart_text::Cut, std::to_string(series_.points.size())));
        top_ = y + line_ + Margin;
        start_ = StartOf(series_.points);
        if (drawn_ <= start_) return;
        Ranges();
        DrawAxes();
        DrawSteps();
        DrawLegend();
    }

private:
    std::string Title() const {
        switch (series_.source) {
            case CapitalSeries::Source::Interest:
                return Say(words_, chart_text::Interest, FieldWords(series_.amount),
                           FieldWords(series_.rate));
            case CapitalSeries::Source::EndValue:
                return Say(words_, chart_text::EndValue, FieldWords(series_.amount),
                           FieldWords(series_.rate));
            case CapitalSeries::Source::ListFile: return Say(words_, chart_text::ListFile, series_.listFile);
            default: return Say(words_, chart_text::PaymentTable, series_.listFile);
        }
    }

    // A record of negative years (or a start value below the field's capital)
    // lowers the capital within one year: no payment, no time passing.
    bool Discounts() const {
        const std::vector<CapitalPoint>& points = series_.points;
        for (std::size_t i = 1; i < drawn_; ++i)
            if (points[i].year == points[i - 1].year && !points[i].payment &&
                points[i].capital < points[i - 1].capital &&
                series_.source != CapitalSeries::Source::Interest)
                return true;
        return false;
    }

    void Ranges() {
        const std::vector<CapitalPoint>& points = series_.points;
        double x0 = points[start_].year, x1 = x0, y0 = 0, y1 = 0;
        for (std::size_t i = start_; i < drawn_; ++i) {
            x0 = std::min(x0, points[i].year);
            x1 = std::max(x1, points[i].year);
            y0 = std::min(y0, points[i].capital);
            y1 = std::max(y1, points[i].capital);
        }
        // Part years get ticks of their own: 0.5 years is not a chart of 1.
        if (x1 <= x0) x1 = x0 + 1;
        if (y1 <= y0) y1 = y0 + 1;
        xStep_ = TickStep(x0, x1, 6);
        if (x1 - x0 >= 6) xStep_ = std::max(1.0, xStep_);
        yStep_ = TickStep(y0, y1, 5);
        // A range of a few ulps at 1e300 has no step; the bounds stay as they are.
        if (std::isfinite(std::floor(y0 / yStep_) * yStep_) &&
            std::isfinite(std::ceil(y1 / yStep_) * yStep_)) {
            y0 = std::floor(y0 / yStep_) * yStep_;
            y1 = std::ceil(y1 / yStep_) * yStep_;
        }
        x0_ = x0;
        x1_ = x1;
        y0_ = y0;
        y1_ = y1;
        int labels = 0;
        for (double t : TicksBetween(y0_, y1_, yStep_))
            labels = std::max(labels, canvas_.TextWidth(ReadingNumber(t, 6)));
        left_ = Margin + labels + 8;
        right_ = canvas_.Width() - Margin;
        bottom_ = canvas_.Height() - TextGap - 3 * line_ - Margin;
        if (bottom_ <= top_) bottom_ = top_ + 1;
        if (right_ <= left_) right_ = left_ + 1;
    }

    double X(double year) const { return left_ + (year - x0_) / (x1_ - x0_) * (right_ - left_); }
    double Y(double capital) const { return bottom_ - (capital - y0_) / (y1_ - y0_) * (bottom_ - top_); }
    static int Round(double v) {
        return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))) : 0;
    }

    void Line(double xa, double ya, double xb, double yb) {
        canvas_.MoveTo(Round(xa), Round(ya));
        canvas_.LineTo(Round(xb), Round(yb));
    }

    void DrawAxes() {
        canvas_.SelectPen(Pen{false, GridInk, 1, PenStyle::Solid});
        const std::vector<double> yTicks = TicksBetween(y0_, y1_, yStep_),
                                  xTicks = TicksBetween(x0_, x1_, xStep_);
        for (double t : yTicks) Line(left_, Y(t), right_, Y(t));
        canvas_.SelectPen(Pen{false, AxisInk, 1, PenStyle::Solid});
        Line(left_, top_, left_, bottom_);
        Line(left_, bottom_, right_, bottom_);
        canvas_.SetTextColour(AxisInk);
        for (double t : yTicks) {
            const std::string text = ReadingNumber(t, 6);
            Line(left_ - 4, Y(t), left_, Y(t));
            canvas_.DrawText(left_ - 6 - canvas_.TextWidth(text), Round(Y(t) - line_ / 2.0), text);
        }
        // Year labels kept inside the frame, the last one clear of its neighbour.
        int lastRight = -1000;
        for (double t : xTicks) {
            const std::string text = ReadingNumber(t, 6);
            const int w = canvas_.TextWidth(text);
            Line(X(t), bottom_, X(t), bottom_ + 4);
            const int x = std::clamp(Round(X(t) - w / 2.0), 0, std::max(0, canvas_.Width() - w));
            if (x < lastRight + 4) continue;
            canvas_.DrawText(x, bottom_ + 5, text);
            lastRight = x + w;
        }
        const std::string years = words_(chart_text::Years);
        canvas_.DrawText(std::max(0, right_ - canvas_.TextWidth(years)), bottom_ + 5 + line_, years);
        canvas_.DrawText(Margin, top_ - line_ - Margin / 2 - 2, words_(chart_text::Capital));
    }

    // One pixel column at a time: its lowest and highest value joined by a
    // vertical line, the last value held to the next column. A plan of
    // 32767 years draws as many lines as the chart has columns, and every
    // value's extreme stays visible. A payment is marked by its direction:
    // added below the curve pointing up, taken above it pointing down.
    void DrawSteps() {
        canvas_.SelectPen(Pen{false, LineInk, 2, PenStyle::Solid});
        const std::vector<CapitalPoint>& points = series_.points;
        int column = Round(X(points[start_].year));
        double low = Y(points[start_].capital), high = low, lastY = low;
        int added = 0, taken = 0;  // payments in the column
        for (std::size_t i = start_ + 1; i <= drawn_; ++i) {
            const int next = i < drawn_ ? Round(X(points[i].year)) : column;
            if (i == drawn_ || next != column) {
                Line(column, low, column, high);
                if (added > 0) Mark(column, low, high, true);
                if (taken > 0) Mark(column, low, high, false);
                if (i == drawn_) break;
                Line(column, lastY, next, lastY);
                column = next;
                low = high = lastY;
                added = taken = 0;
            }
            const double y = Y(points[i].capital);
            low = std::min(low, y);
            high = std::max(high, y);
            lastY = y;
            if (points[i].payment) {
                const double change = points[i].capital - points[i - 1].capital;
                added += change > 0 ? 1 : 0;
                taken += change < 0 ? 1 : 0;
            }
        }
        // The final value as a dot on the curve's end, drawn last: no mark hides it.
        canvas_.SelectPen(Pen{false, LineInk, 1, PenStyle::Solid});
        const Brush old = canvas_.SelectBrush(Brush{false, LineInk});
        const int endY = Round(lastY);
        canvas_.Ellipse(column - 3, endY - 3, column + 3, endY + 3);
        canvas_.SelectBrush(old);
    }

    // The payment's sign: a triangle with its tip at (x, tip) and its base at base.
    void PaymentSign(int x, int tip, int base) {
        canvas_.SelectPen(Pen{false, PaymentInk, 1, PenStyle::Solid});
        const Brush old = canvas_.SelectBrush(Brush{false, PaymentInk});
        canvas_.Polygon({{x, tip}, {x - 4, base}, {x + 4, base}});
        canvas_.SelectBrush(old);
    }

    // low and high are canvas rows: low is the higher capital.
    void Mark(int x, double low, double high, bool in) {
        int& last = in ? lastIn_ : lastOut_;
        if (x - last < MarkSpacing) return;
        last = x;
        if (in) {
            const int y = Round(high) + 3;
            PaymentSign(x, y, y + 7);
            ++marksIn_;
        } else {
            const int y = Round(low) - 3;
            PaymentSign(x, y, y - 7);
            ++marksOut_;
        }
        canvas_.SelectPen(Pen{false, LineInk, 2, PenStyle::Solid});
    }

    void DrawLegend() {
        int x = Margin + 4;
        const int y = canvas_.Height() - TextGap - line_;
        canvas_.SetTextColour(colours::Black);
        auto entry = [&](bool in) {
            if (in)
                PaymentSign(x, y + 3, y + line_ - 3);
            else
                PaymentSign(x, y + line_ - 3, y + 3);
            const std::string text = words_(in ? chart_text::PaymentIn : chart_text::PaymentOut);
            canvas_.DrawText(x + 8, y, text);
            x += 8 + canvas_.TextWidth(text) + 16;
        };
        if (marksIn_ > 0) entry(true);
        if (marksOut_ > 0) entry(false);
    }

    Canvas& canvas_;
    const CapitalSeries& series_;
    TextWords words_;
    int line_;
    std::size_t start_ = 0, drawn_ = 0;
    int top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
    double x0_ = 0, x1_ = 1, y0_ = 0, y1_ = 1, xStep_ = 1, yStep_ = 1;
    int marksIn_ = 0, marksOut_ = 0, lastIn_ = -1000000, lastOut_ = -1000000;
};

}  // namespace

void DrawCapitalChart(Canvas& canvas, const CapitalSeries& series, TextWords words) {
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), colours::White);
    const Pen pen = canvas.SelectPen(Pen{});
    ChartDrawing(canvas, series, words).Run();
    canvas.SelectPen(pen);
    canvas.SetTextColour(colours::Black);
}

std::string DescribeCapitalChart(const CapitalSeries& series, TextWords words) {
    if (series.untraced) return words(chart_text::Untraced);
    if (series.source == CapitalSeries::Source::None || series.points.empty())
        return words(chart_text::Nothing);
    int payments = 0;
    for (const CapitalPoint& p : series.points) payments += p.payment ? 1 : 0;
    const CapitalPoint &first = series.points[StartOf(series.points)], &last = series.points.back();
    const double end = series.ended ? series.end : last.capital;
    bool finite = FieldNumberOf(end).shown;
    for (const CapitalPoint& p : series.points) finite = finite && std::isfinite(p.capital);
    if (!finite)
        return Say(words, ZELTO_TEXT("zelto", "capital from %1: no result"), FieldWords(first.capital));
    return words(Text(ZELTO_TEXT("zelto", "capital from %1 to %2 in %3 years, %4 payments"),
                      {FieldWords(first.capital), FieldWords(end), PictureNumber(last.year - first.year),
                       std::to_string(payments)}));
}

}  // namespace zelto

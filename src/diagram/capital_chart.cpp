#include "diagram/capital_chart.hpp"

#include <algorithm>
#include <cmath>

#include "diagram/scale.hpp"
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

class ChartDrawing {
public:
    ChartDrawing(Canvas& canvas, const CapitalSeries& series, TextWords words)
        : canvas_(canvas), series_(series), words_(words), line_(canvas.TextHeight()) {}

    void Run() {
        int y = TextGap;
        auto note = [&](const std::string& text) {
            canvas_.SetTextColour(colours::Black);
            canvas_.DrawText(Margin, y, text);
            y += line_;
        };
        if (series_.untraced || series_.source == CapitalSeries::Source::None || series_.points.empty()) {
            note(words_(series_.untraced ? chart_text::Untraced : chart_text::Nothing));
            return;
        }
        note(Title());
        const CapitalPoint& last = series_.points.back();
        note(words_(Text(chart_text::Final, {PictureNumber(last.year), HistoryNumber(last.capital)})));
        if (series_.cut) note(words_(Text(chart_text::Cut, {std::to_string(series_.points.size())})));
        top_ = y + line_ + Margin;
        Ranges();
        DrawAxes();
        DrawSteps();
        DrawLegend();
    }

private:
    std::string Title() const {
        switch (series_.source) {
            case CapitalSeries::Source::Interest:
                return words_(
                    Text(chart_text::Interest, {HistoryNumber(series_.amount), HistoryNumber(series_.rate)}));
            case CapitalSeries::Source::EndValue:
                return words_(
                    Text(chart_text::EndValue, {HistoryNumber(series_.amount), HistoryNumber(series_.rate)}));
            case CapitalSeries::Source::ListFile:
                return words_(Text(chart_text::ListFile, {series_.listFile}));
            default: return words_(Text(chart_text::PaymentTable, {series_.listFile}));
        }
    }

    void Ranges() {
        double x0 = series_.points.front().year, x1 = x0, y0 = 0, y1 = 0;
        for (const CapitalPoint& p : series_.points) {
            x0 = std::min(x0, p.year);
            x1 = std::max(x1, p.year);
            if (!std::isfinite(p.capital)) continue;
            y0 = std::min(y0, p.capital);
            y1 = std::max(y1, p.capital);
        }
        if (x1 <= x0) x1 = x0 + 1;
        if (y1 <= y0) y1 = y0 + 1;
        xStep_ = std::max(1.0, TickStep(x0, x1, 6));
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
            labels = std::max(labels, canvas_.TextWidth(PictureNumber(t)));
        left_ = Margin + labels + 8;
        right_ = canvas_.Width() - Margin;
        bottom_ = canvas_.Height() - TextGap - 3 * line_ - Margin;
        if (bottom_ <= top_) bottom_ = top_ + 1;
        if (right_ <= left_) right_ = left_ + 1;
    }

    double X(double year) const { return left_ + (year - x0_) / (x1_ - x0_) * (right_ - left_); }
    double Y(double capital) const {
        const double c = std::isfinite(capital) ? capital : capital > 0 ? y1_ : y0_;
        return bottom_ - (c - y0_) / (y1_ - y0_) * (bottom_ - top_);
    }
    static int Round(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))); }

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
            const std::string text = PictureNumber(t);
            Line(left_ - 4, Y(t), left_, Y(t));
            canvas_.DrawText(left_ - 6 - canvas_.TextWidth(text), Round(Y(t) - line_ / 2.0), text);
        }
        for (double t : xTicks) {
            const std::string text = PictureNumber(t);
            Line(X(t), bottom_, X(t), bottom_ + 4);
            canvas_.DrawText(Round(X(t) - canvas_.TextWidth(text) / 2.0), bottom_ + 5, text);
        }
        const std::string years = words_(chart_text::Years);
        canvas_.DrawText(right_ - canvas_.TextWidth(years), bottom_ + 5 + line_, years);
        canvas_.DrawText(Margin, top_ - line_ - Margin / 2 - 2, words_(chart_text::Capital));
    }

    // One pixel column at a time: its lowest and highest value joined by a
    // vertical line, the last value held to the next column. A plan of
    // 32767 years draws as many lines as the chart has columns, and every
    // value's extreme stays visible.
    void DrawSteps() {
        canvas_.SelectPen(Pen{false, LineInk, 2, PenStyle::Solid});
        const std::vector<CapitalPoint>& points = series_.points;
        std::vector<int> marked;
        int column = Round(X(points.front().year));
        double low = Y(points.front().capital), high = low, lastY = low;
        bool payment = points.front().payment;
        for (std::size_t i = 1; i <= points.size(); ++i) {
            const int next = i < points.size() ? Round(X(points[i].year)) : column;
            if (i == points.size() || next != column) {
                Line(column, low, column, high);
                if (payment) Mark(column, low);
                if (i == points.size()) break;
                Line(column, lastY, next, lastY);
                column = next;
                low = high = lastY;
                payment = false;
            }
            const double y = Y(points[i].capital);
            low = std::min(low, y);
            high = std::max(high, y);
            lastY = y;
            payment = payment || points[i].payment;
        }
    }

    // The payment's sign: a triangle pointing down to (x, tip), its base at base.
    void PaymentSign(int x, int tip, int base) {
        canvas_.SelectPen(Pen{false, PaymentInk, 1, PenStyle::Solid});
        const Brush old = canvas_.SelectBrush(Brush{false, PaymentInk});
        canvas_.Polygon({{x, tip}, {x - 4, base}, {x + 4, base}});
        canvas_.SelectBrush(old);
    }

    void Mark(int x, double top) {
        const int y = Round(top);
        PaymentSign(x, y - 1, y - 8);
        canvas_.SelectPen(Pen{false, LineInk, 2, PenStyle::Solid});
        ++marks_;
    }

    void DrawLegend() {
        if (marks_ == 0) return;
        const int y = canvas_.Height() - TextGap - line_;
        const int x = Margin + 4;
        PaymentSign(x, y + line_ - 3, y + 4);
        canvas_.SetTextColour(colours::Black);
        canvas_.DrawText(x + 12, y, words_(chart_text::Payment));
    }

    Canvas& canvas_;
    const CapitalSeries& series_;
    TextWords words_;
    int line_;
    int top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
    double x0_ = 0, x1_ = 1, y0_ = 0, y1_ = 1, xStep_ = 1, yStep_ = 1;
    int marks_ = 0;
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
    const CapitalPoint &first = series.points.front(), &last = series.points.back();
    return words(Text(ZELTO_TEXT("zelto", "capital from %1 to %2 in %3 years, %4 payments"),
                      {HistoryNumber(first.capital), HistoryNumber(last.capital),
                       PictureNumber(last.year - first.year), std::to_string(payments)}));
}

}  // namespace zelto

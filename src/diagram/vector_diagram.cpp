#include "diagram/vector_diagram.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "diagram/scale.hpp"
#include "engine/calculator.hpp"
#include "engine/number_text.hpp"
#include "engine/text.hpp"
#include "history/history_entry.hpp"
#include "platform/canvas.hpp"
#include "platform/text.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Margin = 16;
constexpr int TextGap = 4;
constexpr int SampleLength = 24;  // the line before a legend text
constexpr int ArcSegments = 32;
constexpr int CircleSegments = 64;

using Shows = VectorScene::Shows;

Vec3 Plus(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Times(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(Vec3 a) { return std::sqrt(Dot(a, a)); }
bool IsZero(Vec3 a) { return a.x == 0 && a.y == 0 && a.z == 0; }
Vec3 Finite(Vec3 a) {
    auto f = [](double v) { return std::isfinite(v) ? v : 0.0; };
    return {f(a.x), f(a.y), f(a.z)};
}
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A vector as a person reads it, "(1 ; 0 ; 0)" or "(1 ; 0)", every value as
// the history writes it.
std::string VectorWords(Vec3 v, int components) {
    const std::string parts[] = {HistoryNumber(v.x), HistoryNumber(v.y), HistoryNumber(v.z)};
    return FormatVector(std::span(parts).first(components > 2 ? 3 : 2), VectorSeparators::Between);
}

struct LineStyle {
    Rgb colour;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

constexpr LineStyle OperandStyle{diagram_ink::Operand, 2, PenStyle::Solid};
constexpr LineStyle EntryStyle{diagram_ink::Entry, 2, PenStyle::Dashed};
constexpr LineStyle ResultStyle{diagram_ink::Result, 3, PenStyle::Solid};
constexpr LineStyle HelperStyle{diagram_ink::Helper, 1, PenStyle::Dotted};
constexpr LineStyle ProjectionStyle{diagram_ink::Projection, 4, PenStyle::Solid};
constexpr LineStyle ArcStyle{diagram_ink::Arc, 2, PenStyle::Solid};
constexpr LineStyle AxisStyle{diagram_ink::Axis, 1, PenStyle::Solid};

Rgb Mix(Rgb c, Rgb to, double part) {
    auto m = [part](int from, int target) {
        return static_cast<std::uint8_t>(std::lround(from + (target - from) * part));
    };
    return {m(c.r, to.r), m(c.g, to.g), m(c.b, to.b)};
}

// The arrows, the lines and the texts of one drawing, with the frame that
// puts the world on the canvas.
class Drawing {
public:
    Drawing(Canvas& canvas, const VectorScene& scene, const ViewAngles& view, TextWords words, bool greyed)
        : canvas_(canvas),
          scene_(scene),
          words_(words),
          greyed_(greyed),
          project_(view, scene.components),
          a_(Finite(scene.operand)),
          b_(Finite(scene.entry)),
          r_(Finite(scene.result)) {}

    void Run(const std::vector<std::string>& firstNotes) {
        notes_ = firstNotes;
        CollectNotesAndLegend();
        PlanFrame();
        DrawAxes();
        DrawScene();
        DrawTexts();
    }

private:
    // ---- what is drawn -------------------------------------------------------
    bool Three() const { return scene_.components > 2; }
    std::string W(const char* pattern, std::vector<Text> arguments = {}) const {
        return words_(Text(pattern, std::move(arguments)));
    }
    std::string V(Vec3 v) const { return VectorWords(v, scene_.components); }

    void CollectNotesAndLegend() {
        const bool operand = ShowsOperand(scene_), entryArrow = ShowsEntryArrow(scene_);
        if (operand) Legend(OperandStyle, W(diagram_text::Operand, {V(a_)}));
        if (entryArrow)
            Legend(EntryStyle, W(diagram_text::Entry, {V(b_)}));
        else
            Legend(std::nullopt, W(diagram_text::Number, {HistoryNumber(scene_.number)}));
        if (operand && IsZero(a_)) notes_.push_back(W(diagram_text::ZeroOperand));
        if (entryArrow && IsZero(b_)) notes_.push_back(W(diagram_text::ZeroEntry));
        const std::string number = HistoryNumber(scene_.number);
        switch (scene_.shows) {
            case Shows::Entry: break;
            case Shows::Pending: {
                const std::string op(1, Calculator::OperatorSymbol(scene_.pending));
                Legend(std::nullopt, W(diagram_text::Pending, {op}));
                break;
            }
            case Shows::Sum: Legend(ResultStyle, W(diagram_text::Sum, {V(r_)})); break;
            case Shows::Difference: Legend(ResultStyle, W(diagram_text::Difference, {V(r_)})); break;
            case Shows::Times: Legend(ResultStyle, W(diagram_text::Times, {number, V(r_)})); break;
            case Shows::Divide: Legend(ResultStyle, W(diagram_text::Divide, {number, V(r_)})); break;
            case Shows::ScalarProduct:
                Legend(ProjectionStyle, W(diagram_text::ScalarProduct, {number}));
                if (IsZero(a_)) notes_.push_back(W(diagram_text::NoProjection));
                break;
            case Shows::VectorProduct:
                Legend(ResultStyle, W(diagram_text::VectorProduct, {V(r_)}));
                Legend(std::nullopt, W(diagram_text::Area, {HistoryNumber(Norm(r_))}));
                if (IsZero(r_)) notes_.push_back(W(diagram_text::Parallel));
                break;
            case Shows::Angle: Legend(ArcStyle, W(diagram_text::Angle, {number})); break;
            case Shows::Length: Legend(ResultStyle, W(diagram_text::Length, {number})); break;
            case Shows::Normalise: Legend(ResultStyle, W(diagram_text::Normalise, {V(r_)})); break;
        }
        if (HasResultArrow() && IsZero(r_) && scene_.shows != Shows::VectorProduct)
            notes_.push_back(W(diagram_text::ZeroResult));
    }

    bool HasResultArrow() const {
        switch (scene_.shows) {
            case Shows::Sum:
            case Shows::Difference:
            case Shows::Times:
            case Shows::Divide:
            case Shows::VectorProduct:
            case Shows::Normalise: return true;
            default: return false;
        }
    }

    bool ShowsUnitCircle() const {
        return (scene_.shows == Shows::Length || scene_.shows == Shows::Normalise) && !IsZero(b_);
    }

    Vec3 Unit() const { return Times(b_, 1 / Norm(b_)); }

    // Every point the frame must hold.
    std::vector<Vec3> PointsToFit() const {
        std::vector<Vec3> points{Vec3{}};
        if (ShowsOperand(scene_)) points.push_back(a_);
        if (ShowsEntryArrow(scene_)) points.push_back(b_);
        if (HasResultArrow()) points.push_back(r_);
        if (scene_.shows == Shows::Sum) points.push_back(Plus(a_, b_));
        if (scene_.shows == Shows::Difference) points.push_back(Times(b_, -1));
        if (scene_.shows == Shows::VectorProduct) points.push_back(Plus(a_, b_));
        if (ShowsUnitCircle())
            for (Vec3 p : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -1, 0}, Vec3{0, 0, 1},
                           Vec3{0, 0, -1}})
                points.push_back(Three() ? p : Vec3{p.x, p.y, 0});
        return points;
    }

    // ---- the frame -----------------------------------------------------------
    void PlanFrame() {
        const std::vector<Vec3> points = PointsToFit();
        double extent = 0;
        for (const Vec3& p : points)
            extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        if (!(extent > 0) || !std::isfinite(extent)) extent = 1;
        step_ = NiceStep(extent / 4);
        // Each axis from below its smallest to beyond its largest coordinate.
        const double reach = 0.15 * extent;
        for (int axis = 0; axis < (Three() ? 3 : 2); ++axis) {
            double lo = 0, hi = 0;
            for (const Vec3& p : points) {
                const double c = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
                lo = std::min(lo, c);
                hi = std::max(hi, c);
            }
            axisLow_[axis] = lo - reach;
            axisHigh_[axis] = hi + reach;
        }
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        auto hold = [&](Vec3 p) {
            const Projected q = project_(p);
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        };
        for (const Vec3& p : points) hold(p);
        for (int axis = 0; axis < (Three() ? 3 : 2); ++axis) {
            hold(AxisPoint(axis, axisLow_[axis]));
            hold(AxisPoint(axis, axisHigh_[axis]));
        }
        const int line = canvas_.TextHeight();
        const int top = TextGap + static_cast<int>(notes_.size()) * line + Margin;
        const int bottom = canvas_.Height() - TextGap - static_cast<int>(legend_.size()) * line - Margin;
        const int left = Margin, right = canvas_.Width() - Margin;
        const double width = std::max(1, right - left), height = std::max(1, bottom - top);
        scale_ = std::min(width / std::max(x1 - x0, 1e-300), height / std::max(y1 - y0, 1e-300));
        originX_ = left + (width - scale_ * (x1 - x0)) / 2 - scale_ * x0;
        originY_ = top + (height - scale_ * (y1 - y0)) / 2 + scale_ * y1;
        notes_.push_back(W(diagram_text::Scale, {PictureNumber(step_)}));
    }

    Vec3 AxisPoint(int axis, double c) const {
        return axis == 0 ? Vec3{c, 0, 0} : axis == 1 ? Vec3{0, c, 0} : Vec3{0, 0, c};
    }

    // Canvas coordinates, in doubles: an arrow of 1e-7 beside one of 1e14 keeps its direction.
    struct Spot {
        double x, y;
        bool behind;
    };
    Spot At(Vec3 p) const {
        const Projected q = project_(p);
        return {originX_ + scale_ * q.x, originY_ - scale_ * q.y, q.depth < 0};
    }
    static Point Pixel(double x, double y) {
        auto clamp = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))); };
        return {clamp(x), clamp(y)};
    }
    static Point Pixel(const Spot& s) { return Pixel(s.x, s.y); }

    // ---- drawing -------------------------------------------------------------
    Rgb Ink(Rgb colour, bool behind) const {
        if (greyed_) {
            const int grey = (colour.r * 30 + colour.g * 59 + colour.b * 11) / 100;
            colour = Mix(Rgb{static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey),
                             static_cast<std::uint8_t>(grey)},
                         colours::White, 0.55);
        }
        return behind ? Mix(colour, colours::White, 0.55) : colour;
    }

    void UsePen(const LineStyle& style, bool behind) {
        canvas_.SelectPen(Pen{false, Ink(style.colour, behind), style.width, style.style});
    }

    void Segment(Vec3 from, Vec3 to, const LineStyle& style) {
        const Spot a = At(from), b = At(to);
        const Projected mid = project_(Times(Plus(from, to), 0.5));
        UsePen(style, mid.depth < 0);
        const Point p = Pixel(a), q = Pixel(b);
        canvas_.MoveTo(p.x, p.y);
        canvas_.LineTo(q.x, q.y);
    }

    void Polyline(const std::vector<Vec3>& points, const LineStyle& style) {
        for (std::size_t i = 1; i < points.size(); ++i) Segment(points[i - 1], points[i], style);
    }

    // An arrow from the origin; a zero vector is a dot. Returns its tip on the canvas.
    Spot Arrow(Vec3 v, const LineStyle& style, const std::string& label) {
        const Spot o = At({});
        // From the projected vector itself: beside the origin's position a
        // tiny arrow's length would vanish in the sum.
        const Projected q = project_(v);
        double dx = scale_ * q.x, dy = -scale_ * q.y;
        const double length = std::hypot(dx, dy);
        const bool behind = q.depth < 0;
        if (IsZero(v) || length == 0) {
            DotAt(o, style, behind);
            Label(o, 1, -1, label, style, behind);
            return o;
        }
        double ex = o.x + dx, ey = o.y + dy;
        if (length < MinArrowPixels) {
            ex = o.x + dx / length * MinArrowPixels;
            ey = o.y + dy / length * MinArrowPixels;
            lengthened_ = true;
        }
        const double drawn = std::hypot(ex - o.x, ey - o.y);
        dx = (ex - o.x) / drawn;
        dy = (ey - o.y) / drawn;
        UsePen(style, behind);
        const Point from = Pixel(o), to = Pixel(ex, ey);
        // The shaft stops at the head's base, so a wide pen does not blunt the point.
        const double head = 6 + 2 * style.width;
        const Point base = Pixel(ex - dx * head * 0.8, ey - dy * head * 0.8);
        canvas_.MoveTo(from.x, from.y);
        canvas_.LineTo(base.x, base.y);
        const Rgb ink = Ink(style.colour, behind);
        canvas_.SelectPen(Pen{false, ink, 1, PenStyle::Solid});
        const Brush old = canvas_.SelectBrush(Brush{false, ink});
        canvas_.Polygon({to, Pixel(ex - dx * head - dy * head * 0.4, ey - dy * head + dx * head * 0.4),
                         Pixel(ex - dx * head + dy * head * 0.4, ey - dy * head - dx * head * 0.4)});
        canvas_.SelectBrush(old);
        const Spot end{ex, ey, behind};
        Label(end, dx, dy, label, style, behind);
        return end;
    }

    void DotAt(const Spot& s, const LineStyle& style, bool behind) {
        const Rgb ink = Ink(style.colour, behind);
        canvas_.SelectPen(Pen{false, ink, 1, PenStyle::Solid});
        const Brush old = canvas_.SelectBrush(Brush{false, ink});
        const Point p = Pixel(s);
        canvas_.Ellipse(p.x - 4, p.y - 4, p.x + 5, p.y + 5);
        canvas_.SelectBrush(old);
    }

    // A label beyond a point, in the direction (dx, dy) away from the origin.
    void Label(const Spot& at, double dx, double dy, const std::string& text, const LineStyle& style,
               bool behind) {
        if (text.empty()) return;
        const int w = canvas_.TextWidth(text), h = canvas_.TextHeight();
        // Kept on the canvas: an axis end may lie at its edge.
        const double x = std::clamp(at.x + dx * 10 - w / 2.0 + dx * w / 2.0, 0.0,
                                    std::max(0.0, canvas_.Width() - w - 1.0));
        const double y = std::clamp(at.y + dy * 10 - h / 2.0 + dy * h / 2.0, 0.0,
                                    std::max(0.0, canvas_.Height() - h - 1.0));
        canvas_.SetTextColour(Ink(style.colour, behind));
        const Point p = Pixel(x, y);
        canvas_.DrawText(p.x, p.y, text);
    }

    void DrawAxes() {
        static constexpr const char* Names[3] = {"x", "y", "z"};
        const int axes = Three() ? 3 : 2;
        for (int axis = 0; axis < axes; ++axis) {
            Segment(AxisPoint(axis, axisLow_[axis]), Vec3{}, AxisStyle);
            Segment(Vec3{}, AxisPoint(axis, axisHigh_[axis]), AxisStyle);
            const Spot o = At({}), end = At(AxisPoint(axis, axisHigh_[axis]));
            double dx = end.x - o.x, dy = end.y - o.y;
            const double length = std::hypot(dx, dy);
            if (length < 1) continue;  // seen end on
            dx /= length;
            dy /= length;
            Label(end, dx, dy, Names[axis], AxisStyle, end.behind);
            for (double t : TicksBetween(axisLow_[axis], axisHigh_[axis], step_)) {
                if (t == 0) continue;
                const Spot s = At(AxisPoint(axis, t));
                UsePen(AxisStyle, s.behind);
                const Point p = Pixel(s.x - dy * 3, s.y + dx * 3), q = Pixel(s.x + dy * 3, s.y - dx * 3);
                canvas_.MoveTo(p.x, p.y);
                canvas_.LineTo(q.x, q.y);
                // Tick labels on the side away from the other axes.
                const std::string text = PictureNumber(t);
                const int w = canvas_.TextWidth(text), h = canvas_.TextHeight();
                canvas_.SetTextColour(Ink(AxisStyle.colour, s.behind));
                const bool horizontal = std::fabs(dx) >= std::fabs(dy);
                const Point at = horizontal ? Pixel(s.x - w / 2.0, s.y + 4) : Pixel(s.x + 5, s.y - h / 2.0);
                canvas_.DrawText(at.x, at.y, text);
            }
        }
    }

    void DrawScene() {
        const bool operand = ShowsOperand(scene_), entry = ShowsEntryArrow(scene_);
        switch (scene_.shows) {
            case Shows::Sum:
                Segment(a_, Plus(a_, b_), HelperStyle);
                Segment(b_, Plus(a_, b_), HelperStyle);
                break;
            case Shows::Difference: {
                const Vec3 minusB = Times(b_, -1);
                Segment(Vec3{}, minusB, HelperStyle);
                Segment(a_, r_, HelperStyle);
                Segment(minusB, r_, HelperStyle);
                // The difference also runs from the tip of b to the tip of a.
                Segment(b_, a_, HelperStyle);
                break;
            }
            case Shows::VectorProduct: {
                const Rgb fill = Ink(diagram_ink::Area, false);
                canvas_.SelectPen(Pen{false, Ink(diagram_ink::Helper, false), 1, PenStyle::Dotted});
                const Brush old = canvas_.SelectBrush(Brush{false, fill});
                canvas_.Polygon({Pixel(At({})), Pixel(At(a_)), Pixel(At(Plus(a_, b_))), Pixel(At(b_))});
                canvas_.SelectBrush(old);
                break;
            }
            case Shows::Length:
            case Shows::Normalise:
                if (ShowsUnitCircle()) DrawUnitCircle();
                break;
            default: break;
        }
        if (operand) Arrow(a_, OperandStyle, "a");
        if (entry) Arrow(b_, EntryStyle, "b");
        switch (scene_.shows) {
            case Shows::Sum: Arrow(r_, ResultStyle, "a+b"); break;
            case Shows::Difference: Arrow(r_, ResultStyle, "a-b"); break;
            case Shows::Times: Arrow(r_, ResultStyle, "a*" + HistoryNumber(scene_.number)); break;
            case Shows::Divide: Arrow(r_, ResultStyle, "a/" + HistoryNumber(scene_.number)); break;
            case Shows::VectorProduct: Arrow(r_, ResultStyle, "a x b"); break;
            case Shows::ScalarProduct: DrawProjection(); break;
            case Shows::Angle: DrawArc(); break;
            case Shows::Length:
                if (!IsZero(b_)) Arrow(Unit(), ResultStyle, "b/|b|");
                break;
            case Shows::Normalise: Arrow(r_, ResultStyle, "b/|b|"); break;
            default: break;
        }
    }

    void DrawUnitCircle() {
        std::vector<Vec3> circle;
        for (int i = 0; i <= CircleSegments; ++i) {
            const double t = 2 * Pi * i / CircleSegments;
            circle.push_back({std::cos(t), std::sin(t), 0});
        }
        Polyline(circle, HelperStyle);
        if (!Three()) return;
        // The sphere's outline: a circle of radius 1 facing the viewer.
        canvas_.SelectPen(Pen{false, Ink(diagram_ink::Helper, false), 1, PenStyle::Dotted});
        const Brush old = canvas_.SelectBrush(Brush{true, colours::White});
        const Point o = Pixel(At({}));
        const int r = static_cast<int>(std::lround(std::min(scale_, 1e6)));
        canvas_.Ellipse(o.x - r, o.y - r, o.x + r + 1, o.y + r + 1);
        canvas_.SelectBrush(old);
    }

    void DrawProjection() {
        const double aa = Dot(a_, a_);
        if (!(aa > 0)) return;
        const Vec3 foot = Times(a_, Dot(a_, b_) / aa);
        Segment(b_, foot, HelperStyle);
        Segment(Vec3{}, foot, ProjectionStyle);
    }

    void DrawArc() {
        const double la = Norm(a_), lb = Norm(b_);
        if (!(la > 0) || !(lb > 0)) return;
        const Vec3 ua = Times(a_, 1 / la);
        Vec3 across = Plus(b_, Times(ua, -Dot(b_, ua)));
        double lc = Norm(across);
        if (!(lc > la * lb * 1e-12)) {
            // Parallel: any direction across a serves for 0 or 180 degrees.
            across = Three() ? Cross(ua, std::fabs(ua.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0})
                             : Vec3{-ua.y, ua.x, 0};
            lc = Norm(across);
        }
        const Vec3 uc = Times(across, 1 / lc);
        // A third of the shorter arrow, and never smaller than a few pixels.
        const double radius = std::max(std::min(la, lb) / 3, 10 / scale_);
        const double alpha = scene_.number * Pi / 180;
        std::vector<Vec3> arc;
        for (int i = 0; i <= ArcSegments; ++i) {
            const double t = alpha * i / ArcSegments;
            arc.push_back(Plus(Times(ua, radius * std::cos(t)), Times(uc, radius * std::sin(t))));
        }
        Polyline(arc, ArcStyle);
        const Vec3 middle = Plus(Times(ua, std::cos(alpha / 2)), Times(uc, std::sin(alpha / 2)));
        const Spot o = At({}), m = At(Times(middle, radius));
        const double dx = m.x - o.x, dy = m.y - o.y, length = std::hypot(dx, dy);
        if (length > 0)
            Label(m, dx / length, dy / length, HistoryNumber(scene_.number) + "\xC2\xB0", ArcStyle, m.behind);
    }

    void Legend(std::optional<LineStyle> style, std::string text) {
        legend_.push_back({style, std::move(text)});
    }

    void DrawTexts() {
        if (lengthened_) notes_.push_back(W(diagram_text::NotToScale, {std::to_string(MinArrowPixels)}));
        const int line = canvas_.TextHeight();
        int y = TextGap;
        for (const std::string& note : notes_) {
            canvas_.SetTextColour(greyed_ && y != TextGap ? Ink(colours::Black, false) : colours::Black);
            canvas_.DrawText(Margin, y, note);
            y += line;
        }
        y = canvas_.Height() - TextGap - static_cast<int>(legend_.size()) * line;
        for (const auto& [style, text] : legend_) {
            int x = Margin;
            if (style) {
                UsePen(*style, false);
                canvas_.MoveTo(x, y + line / 2);
                canvas_.LineTo(x + SampleLength, y + line / 2);
            }
            x += SampleLength + 6;
            canvas_.SetTextColour(Ink(colours::Black, false));
            canvas_.DrawText(x, y, text);
            y += line;
        }
    }

    Canvas& canvas_;
    const VectorScene& scene_;
    TextWords words_;
    bool greyed_;
    Projection project_;
    Vec3 a_, b_, r_;
    std::vector<std::string> notes_;
    struct LegendLine {
        std::optional<LineStyle> style;
        std::string text;
    };
    std::vector<LegendLine> legend_;
    double step_ = 1, scale_ = 1, originX_ = 0, originY_ = 0;
    double axisLow_[3] = {}, axisHigh_[3] = {};
    bool lengthened_ = false;
};

}  // namespace

void DrawVectorDiagram(Canvas& canvas, const VectorScene& scene, const VectorScene& lastGood,
                       const ViewAngles& view, TextWords words) {
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), colours::White);
    const Pen pen = canvas.SelectPen(Pen{});
    if (scene.error) {
        Drawing(canvas, lastGood, view, words, true).Run({words(diagram_text::NoResult)});
    } else {
        Drawing(canvas, scene, view, words, false).Run({});
    }
    canvas.SelectPen(pen);
    canvas.SetTextColour(colours::Black);
}

std::string DescribeVectorScene(const VectorScene& scene, TextWords words) {
    if (scene.error) return words(ZELTO_TEXT("zelto", "error: no result"));
    const int n = scene.components;
    const Vec3 a = Finite(scene.operand), b = Finite(scene.entry), r = Finite(scene.result);
    std::string text;
    auto Say = [words](const char* pattern, std::vector<Text> arguments) {
        return words(Text(pattern, std::move(arguments)));
    };
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    auto vector = [&](const char* pattern, Vec3 v) {
        add(Say(pattern, {VectorWords(v, n)}));
        if (IsZero(v)) add(words(ZELTO_TEXT("zelto", "the zero vector")));
    };
    if (ShowsOperand(scene)) vector(ZELTO_TEXT("zelto", "operand %1"), a);
    if (ShowsEntryArrow(scene))
        vector(ZELTO_TEXT("zelto", "entry %1"), b);
    else
        add(Say(ZELTO_TEXT("zelto", "number %1"), {HistoryNumber(scene.number)}));
    const std::string number = HistoryNumber(scene.number);
    switch (scene.shows) {
        case Shows::Entry: break;
        case Shows::Pending:
            add(Say(diagram_text::Pending, {std::string(1, Calculator::OperatorSymbol(scene.pending))}));
            break;
        case Shows::Sum: vector(ZELTO_TEXT("zelto", "sum %1"), r); break;
        case Shows::Difference: vector(ZELTO_TEXT("zelto", "difference %1"), r); break;
        case Shows::Times: vector(ZELTO_TEXT("zelto", "product %1"), r); break;
        case Shows::Divide: vector(ZELTO_TEXT("zelto", "quotient %1"), r); break;
        case Shows::ScalarProduct: add(Say(ZELTO_TEXT("zelto", "scalar product %1"), {number})); break;
        case Shows::VectorProduct:
            add(Say(ZELTO_TEXT("zelto", "vector product %1"), {VectorWords(r, n)}));
            if (IsZero(r)) add(words(diagram_text::Parallel));
            break;
        case Shows::Angle: add(Say(ZELTO_TEXT("zelto", "angle %1 degrees"), {number})); break;
        case Shows::Length: add(Say(ZELTO_TEXT("zelto", "length %1"), {number})); break;
        case Shows::Normalise: vector(ZELTO_TEXT("zelto", "unit vector %1"), r); break;
    }
    return text;
}

}  // namespace zelto

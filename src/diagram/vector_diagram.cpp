/*
 * Turns a scene of up to three vectors and a number into a picture on a canvas, or into one line
 * of words. A drawing is made in one pass over shared state: the notes and legend are collected
 * first because their height limits the room for the picture, then the frame fixes scale and
 * origin, then lines and arrows are drawn. While drawing, labels and arrowhead boxes are only
 * queued; they are settled at the end, when what must stay uncovered is known. A scene in error is
 * replaced by a greyed picture of the last good one, or by a sentence if there is none. For a
 * vector product in space, a search over view angles picks a first view that shows both the area
 * and the normal.
 */
#include "diagram/vector_diagram.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "diagram/label_placer.hpp"
#include "diagram/reading.hpp"
#include "diagram/scale.hpp"
#include "engine/calculator.hpp"
#include "engine/number_text.hpp"
#include "engine/text.hpp"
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
// An exact test without tolerance. (1e-200, 0, 0) is not zero here, although its Dot underflows to
// 0, so ProjectionLength, Foot and DrawArc test the very length or square they divide by instead.
bool IsZero(Vec3 a) { return a.x == 0 && a.y == 0 && a.z == 0; }
// An infinite or NaN component becomes 0 and the others stay: (inf ; 2 ; 0) is drawn as (0 ; 2 ;
// 0). Without this a single such value would spoil the extent and the scale for the whole frame.
Vec3 Finite(Vec3 a) {
    auto f = [](double v) { return std::isfinite(v) ? v : 0.0; };
    return {f(a.x), f(a.y), f(a.z)};
}
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A vector as a person reads it, "(1 ; 0 ; 0)" or "(1 ; 0)", every value as
// the fields write it.
std::string VectorWords(Vec3 v, int components) {
    // The z text is made for plane vectors too; first(2) then leaves it out.
    const std::string parts[] = {FieldWords(v.x), FieldWords(v.y), FieldWords(v.z)};
    return FormatVector(std::span(parts).first(components > 2 ? 3 : 2), VectorSeparators::Between);
}

// How a line looks. The width also sets the size of an arrow's head, and the same object styles
// both the line in the picture and its sample in the legend.
struct LineStyle {
    Rgb colour;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

// The legend keeps pointers to these constants, so they need static storage; a style built on the
// stack must not be handed to Legend.
constexpr LineStyle OperandStyle{diagram_ink::Operand, 2, PenStyle::Solid};
constexpr LineStyle EntryStyle{diagram_ink::Entry, 2, PenStyle::Dashed};
constexpr LineStyle ResultStyle{diagram_ink::Result, 3, PenStyle::Solid};
constexpr LineStyle HelperStyle{diagram_ink::Helper, 1, PenStyle::Dotted};
constexpr LineStyle ProjectionStyle{diagram_ink::Projection, 4, PenStyle::Solid};
constexpr LineStyle ArcStyle{diagram_ink::Arc, 2, PenStyle::Solid};
constexpr LineStyle AxisStyle{diagram_ink::Axis, 1, PenStyle::Solid};

// Moves each channel the given part of the way to the target. Part must lie in 0 to 1 for the
// result to fit a byte: from 0 to 255 by 0.55 gives 140.25, rounded to 140.
Rgb Mix(Rgb c, Rgb to, double part) {
    auto m = [part](int from, int target) {
        return static_cast<std::uint8_t>(std::lround(from + (target - from) * part));
    };
    return {m(c.r, to.r), m(c.g, to.g), m(c.b, to.b)};
}

// The signed area of the parallelogram of a and b as seen on the canvas plane: (2, 0) and (1, 3)
// give 6. It is 0 when the two fall on one line in this view.
double Cross2(const Projected& a, const Projected& b) { return a.x * b.y - a.y * b.x; }

// The arrows, the lines and the texts of one drawing, with the frame that
// puts the world on the canvas. The labels are placed last, clear of one
// another and of the arrowheads.
class Drawing {
public:
    // Takes finite copies of the three vectors, which the other methods use in place of the
    // scene's own. The line height and the digit width are measured once here.
    Drawing(Canvas& canvas, const VectorScene& scene, const ViewAngles& view, TextWords words, bool greyed)
        : canvas_(canvas),
          scene_(scene),
          words_(words),
          greyed_(greyed),
          project_(view, scene.components),
          a_(Finite(scene.operand)),
          b_(Finite(scene.entry)),
          r_(Finite(scene.result)),
          line_(canvas.TextHeight()),
          digitWidth_(canvas.TextWidth("0")) {}

    // The order matters. Notes and legend come before PlanFrame, which leaves room for their
    // lines; the frame comes before any drawing, which needs scale and origin; PlaceLabels comes
    // after the axes and the scene, which queue the labels and heads.
    void Run(const std::vector<std::string>& firstNotes) {
        for (const std::string& note : firstNotes) Note(note);
        CollectNotesAndLegend();
        PlanFrame();
        // Whether an arrow is too short is known once there is a scale. The note about it takes
        // room of its own, so the frame is planned again below it.
        if (WouldLengthen()) {
            Note(W(diagram_text::NotToScale, std::to_string(MinArrowPixels)));
            PlanFrame();
        }
        // Written after the last PlanFrame, since step_ is set there. NotesBottom already counts
        // one line more than the notes held, which keeps the place for this one.
        Note(W(diagram_text::Scale, ReadingNumber(step_, 6)));
        DrawAxes();
        DrawScene();
        PlaceLabels();
        DrawTexts();
    }

private:
    // ---- what is drawn -------------------------------------------------------
    bool Three() const { return scene_.components > 2; }
    std::string W(const char* pattern) const { return Say(words_, pattern); }
    std::string W(const char* pattern, std::string a) const { return Say(words_, pattern, std::move(a)); }
    std::string W(const char* pattern, std::string a, std::string b) const {
        return Say(words_, pattern, std::move(a), std::move(b));
    }
    std::string V(Vec3 v) const { return VectorWords(v, scene_.components); }
    int Width(const std::string& text) const { return canvas_.TextWidth(text); }

    // Notes and legend lines are broken to the canvas's width.
    void Note(const std::string& text) {
        for (std::string& line : Wrap(text, canvas_.Width() - 2 * Margin)) notes_.push_back(std::move(line));
    }
    // A legend line with its sample of the style (none: null); a long one
    // goes on below, without the sample.
    void Legend(const LineStyle* style, const std::string& text) {
        // The text starts at 16 + 24 + 6 = 46 pixels, where DrawTexts puts it, and ends 4 short of
        // the right edge: on a canvas 400 wide, 350 pixels are left.
        for (std::string& line : Wrap(text, canvas_.Width() - Margin - SampleLength - 6 - TextGap)) {
            legend_.push_back({style, std::move(line)});
            style = nullptr;
        }
    }
    // Measured only when it might not fit: a text is at most its bytes wide
    // in digits, and no character is a quarter wider than a digit.
    std::vector<std::string> Wrap(const std::string& text, int width) const {
        // With digits 7 pixels wide and 350 to fill, up to 40 bytes pass unmeasured (40 * 7 * 1.25
        // = 350). Characters of several bytes make the estimate larger, which costs a measurement
        // but does not let a long line through.
        if (static_cast<double>(text.size()) * digitWidth_ * 1.25 <= width) return {text};
        return WrapText(text, width, canvas_);
    }

    // The signed length of b along a, negative when b points away from a: a = (2 ; 0) and b = (-3
    // ; 4) give -6 / 2 = -3. A zero a gives 0 instead of a division by zero.
    double ProjectionLength() const {
        const double la = Norm(a_);
        return la > 0 ? Dot(a_, b_) / la : 0;
    }
    // The point on a's line nearest to the tip of b. For a = (2 ; 0) and b = (3 ; 4) the factor is
    // 6 / 4, so the foot is (3 ; 0), beyond a's own tip. A zero a gives the origin.
    Vec3 Foot() const {
        const double aa = Dot(a_, a_);
        return aa > 0 ? Times(a_, Dot(a_, b_) / aa) : Vec3{};
    }

    // The legend's lines and the notes, from a table of what each scene says:
    // one place builds the sentences.
    void CollectNotesAndLegend() {
        namespace t = diagram_text;
        const bool operand = ShowsOperand(scene_), entryArrow = ShowsEntryArrow(scene_);
        // Only the numbers this scene says are written.
        const Shows shows = scene_.shows;
        // Texts the scene does not use stay empty, which saves formatting them. A new scene that
        // says one of them has to be added to its condition here as well, or its legend shows a
        // gap.
        const std::string a = operand ? V(a_) : "", b = entryArrow ? V(b_) : "",
                          r = HasResultArrow() ? V(r_) : "", number = FieldWords(scene_.number),
                          op(1, Calculator::OperatorSymbol(scene_.pending)),
                          projection = shows == Shows::ScalarProduct ? ReadingNumber(ProjectionLength()) : "",
                          area = shows == Shows::VectorProduct ? FieldWords(Norm(r_)) : "";
        if (operand) AddLegend(&OperandStyle, t::Operand, &a);
        if (entryArrow)
            AddLegend(&EntryStyle, t::Entry, &b);
        else
            AddLegend(nullptr, t::Number, &number);
        // The notes are gathered as patterns and turned into words at the end, so that their order
        // is settled here and the scene's own remark falls between those on zero operands and on a
        // zero result.
        const char* notes[4] = {};
        int count = 0;
        if (operand && IsZero(a_)) notes[count++] = t::ZeroOperand;
        // With Length and Normalise a zero entry is told by the NoDirection note further down, so
        // it is not mentioned twice.
        if (entryArrow && IsZero(b_) && !ShowsNoDirection()) notes[count++] = t::ZeroEntry;
        // The defaults suit the scenes whose result is an arrow: the result's style and the words
        // of r. The cases below change what differs. The pointers refer to the local strings
        // above, which is enough because AddLegend builds its sentence at once.
        const LineStyle* style = &ResultStyle;
        const char* pattern = nullptr;
        const std::string *first = &r, *second = nullptr;
        switch (scene_.shows) {
            case Shows::Entry: break;
            case Shows::Pending:
                style = nullptr;
                pattern = t::Pending;
                first = &op;
                if (scene_.pending == KeyCode::VectorProduct && !Three())
                    notes[count++] = t::PlaneVectorProduct;
                break;
            case Shows::Sum: pattern = t::Sum; break;
            case Shows::Difference: pattern = t::Difference; break;
            case Shows::Times:
            case Shows::Divide:
                pattern = scene_.shows == Shows::Times ? t::Times : t::Divide;
                first = &number;
                second = &r;
                break;
            case Shows::ScalarProduct:
                style = &ProjectionStyle;
                pattern = t::ScalarProduct;
                first = &projection;
                second = &number;
                if (IsZero(a_)) notes[count++] = t::NoProjection;
                break;
            case Shows::VectorProduct:
                pattern = t::VectorProduct;
                if (IsZero(r_)) notes[count++] = t::Parallel;
                break;
            case Shows::Angle:
                style = &ArcStyle;
                pattern = t::Angle;
                first = &number;
                break;
            case Shows::Length:
                pattern = Three() ? t::LengthSphere : t::Length;
                first = &number;
                break;
            case Shows::Normalise: pattern = t::Normalise; break;
        }
        // The pattern is still null for a plain entry, which has no result to explain.
        if (pattern) AddLegend(style, pattern, first, second);
        if (scene_.shows == Shows::VectorProduct) AddLegend(nullptr, t::Area, &area);
        if (ShowsNoDirection()) notes[count++] = t::NoDirection;
        // A zero vector product was already explained as parallel vectors, and a missing direction
        // by its own note, so neither gets the general remark. The count keeps the write inside
        // the array.
        if (HasResultArrow() && IsZero(r_) && scene_.shows != Shows::VectorProduct && !ShowsNoDirection() &&
            count < 4)
            notes[count++] = t::ZeroResult;
        for (int i = 0; i < count; ++i) Note(W(notes[i]));
    }

    void AddLegend(const LineStyle* style, const char* pattern, const std::string* a,
                   const std::string* b = nullptr) {
        Legend(style, b ? W(pattern, *a, *b) : W(pattern, *a));
    }

    // Length and Normalise work on the entry, hence the test of b and not of a.
    bool ShowsNoDirection() const {
        return (scene_.shows == Shows::Length || scene_.shows == Shows::Normalise) && IsZero(b_);
    }

    // The scenes in which r_ is drawn. Length is not among them, although it has a result arrow:
    // that one is the unit vector worked out from b, and Arrows and DrawScene treat it separately.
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

    // Needs a b that is not zero; the callers check IsZero(b_) first.
    Vec3 Unit() const { return Times(b_, 1 / Norm(b_)); }

    // The arrows drawn from the origin.
    std::vector<Vec3> Arrows() const {
        // The conditions mirror those in DrawScene. An arrow drawn there but not listed here could
        // fall outside the frame, and WouldLengthen would not notice that it is too short.
        std::vector<Vec3> arrows;
        if (ShowsOperand(scene_)) arrows.push_back(a_);
        if (ShowsEntryArrow(scene_)) arrows.push_back(b_);
        if (HasResultArrow()) arrows.push_back(r_);
        if (scene_.shows == Shows::Length && !IsZero(b_)) arrows.push_back(Unit());
        return arrows;
    }

    // Every point the frame must hold.
    std::vector<Vec3> PointsToFit() const {
        // Beyond the arrow tips come the corners that helper lines or the filled area reach, such
        // as a + b, which can lie farther out than either arrow.
        std::vector<Vec3> points = Arrows();
        points.push_back(Vec3{});
        if (scene_.shows == Shows::Sum) points.push_back(Plus(a_, b_));
        if (scene_.shows == Shows::Difference) points.push_back(Times(b_, -1));
        if (scene_.shows == Shows::VectorProduct) points.push_back(Plus(a_, b_));
        if (scene_.shows == Shows::ScalarProduct) points.push_back(Foot());
        // The circle's extreme points are added along the axes. In the plane the two z points
        // collapse to the origin, which is in the list already, so they change nothing.
        if (ShowsUnitCircle())
            for (Vec3 p : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -1, 0}, Vec3{0, 0, 1},
                           Vec3{0, 0, -1}})
                points.push_back(Three() ? p : Vec3{p.x, p.y, 0});
        return points;
    }

    // ---- the frame -----------------------------------------------------------
    int NotesBottom() const { return TextGap + (static_cast<int>(notes_.size()) + 1) * line_; }
    // The legend is set from the bottom up: its last line ends TextGap above the canvas's lower
    // edge, and more lines push its top, and with it the picture's floor, upwards.
    int LegendTop() const { return canvas_.Height() - TextGap - static_cast<int>(legend_.size()) * line_; }

    void PlanFrame() {
        const std::vector<Vec3> points = PointsToFit();
        double extent = 0;
        for (const Vec3& p : points)
            extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        // With nothing but zero vectors there is no size to go by, so the frame shows axes for
        // about one unit.
        if (!(extent > 0) || !std::isfinite(extent)) extent = 1;
        // An extent of 7 asks for 1.75 and gets 2. As an axis covers at most 2.3 extents and a
        // step is at least a quarter of one, it has at most ten ticks, well under MaxTicks.
        step_ = NiceStep(extent / 4);
        // Each axis from below its smallest to beyond its largest coordinate.
        const double reach = 0.15 * extent;
        for (int axis = 0; axis < (Three() ? 3 : 2); ++axis) {
            // Starting from 0 keeps the origin on each axis, so with a positive reach the low end
            // is below 0 and the high end above it. For coordinates from 0 to 7 and an extent of 7
            // the axis runs from -1.05 to 8.05.
            double lo = 0, hi = 0;
            for (const Vec3& p : points) {
                const double c = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
                lo = std::min(lo, c);
                hi = std::max(hi, c);
            }
            axisLow_[axis] = lo - reach;
            axisHigh_[axis] = hi + reach;
        }
        // The bounds of the projected points, again with the origin inside. They are taken after
        // projection because the turned axes may reach farther on the canvas than the vectors do.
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
        // Room for the labels beyond the outermost points.
        const int top = NotesBottom() + Margin, bottom = LegendTop() - Margin;
        const int left = Margin + 8, right = canvas_.Width() - Margin - 8;
        // On a canvas too small for its texts the room could be zero or negative; at least one
        // pixel keeps the scale positive.
        const double width = std::max(1, right - left), height = std::max(1, bottom - top);
        // One scale for both directions, the smaller one, so angles are not distorted. A span of
        // 10 by 5 in a room of 400 by 300 allows 40 and 60, and 40 is taken. The tiny lower bound
        // avoids dividing by zero when the points fall on one line.
        scale_ = std::min(width / std::max(x1 - x0, 1e-300), height / std::max(y1 - y0, 1e-300));
        if (!std::isfinite(scale_) || !(scale_ > 0)) scale_ = 1;
        // The room left over is halved to centre the picture. In the example above the height uses
        // 5 * 40 = 200 of 300 pixels, so 50 stay free above and below.
        originX_ = left + (width - scale_ * (x1 - x0)) / 2 - scale_ * x0;
        // World y grows upwards and canvas y downwards, so the highest point y1 goes to the top
        // and its offset is added where x0 was subtracted.
        originY_ = top + (height - scale_ * (y1 - y0)) / 2 + scale_ * y1;
    }

    // True if Arrow would stretch a vector to MinArrowPixels. Zero vectors and those seen exactly
    // end on are passed over, since they become dots and have no length to falsify.
    bool WouldLengthen() const {
        for (const Vec3& v : Arrows()) {
            const Projected q = project_(v);
            const double length = std::hypot(scale_ * q.x, scale_ * q.y);
            if (!IsZero(v) && length > 0 && length < MinArrowPixels) return true;
        }
        return false;
    }

    Vec3 AxisPoint(int axis, double c) const {
        return axis == 0 ? Vec3{c, 0, 0} : axis == 1 ? Vec3{0, c, 0} : Vec3{0, 0, c};
    }

    // Canvas coordinates, in doubles: an arrow of 1e-7 beside one of 1e14 keeps its direction.
    struct Spot {
        double x, y;
        bool behind;
    };
    // Valid once PlanFrame has set scale and origin. The minus sign turns y over for the canvas.
    Spot At(Vec3 p) const {
        const Projected q = project_(p);
        return {originX_ + scale_ * q.x, originY_ - scale_ * q.y, q.depth < 0};
    }
    // Clamping before the conversion matters: lround of a value too large for its type has no
    // defined result. A value that is not finite lands on 0.
    static Point Pixel(double x, double y) {
        auto clamp = [](double v) {
            return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))) : 0;
        };
        return {clamp(x), clamp(y)};
    }
    static Point Pixel(const Spot& s) { return Pixel(s.x, s.y); }

    // ---- drawing -------------------------------------------------------------
    Rgb Ink(Rgb colour, bool behind) const {
        // The grey is the colour's brightness with weights that add up to 100, then paled towards
        // white. Black ends at 140 of 255, and at 203 if it also lies behind, so depth can still
        // be told in a greyed picture.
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

    void Line(const Point& p, const Point& q) {
        canvas_.MoveTo(p.x, p.y);
        canvas_.LineTo(q.x, q.y);
    }

    void Segment(Vec3 from, Vec3 to, const LineStyle& style) {
        // The depth at the middle decides the shade of the whole segment. Long lines that pass
        // from front to back have to be split by the caller, as DrawAxes and Polyline do.
        const Projected mid = project_(Times(Plus(from, to), 0.5));
        UsePen(style, mid.depth < 0);
        Line(Pixel(At(from)), Pixel(At(to)));
    }

    void Polyline(const std::vector<Vec3>& points, const LineStyle& style) {
        for (std::size_t i = 1; i < points.size(); ++i) Segment(points[i - 1], points[i], style);
    }

    // An arrow from the origin; a zero vector is a dot. Its label waits for
    // the placer. The result pointing away from the viewer stays black and
    // is dashed: paler would read as greyed out.
    void Arrow(Vec3 v, const LineStyle& given, const std::string& label) {
        const Spot o = At({});
        // From the projected vector itself: beside the origin's position a
        // tiny arrow's length would vanish in the sum.
        const Projected q = project_(v);
        double dx = scale_ * q.x, dy = -scale_ * q.y;
        const double length = std::hypot(dx, dy);
        LineStyle style = given;
        bool behind = q.depth < 0;
        if (behind && given.colour == diagram_ink::Result) {
            style.style = PenStyle::Dashed;
            behind = false;
        }
        // Also catches a vector that is not zero but points straight along the view: it has no
        // direction on the canvas, and dividing by its length would fail. The label then prefers
        // the upper right.
        if (IsZero(v) || !(length > 0) || !std::isfinite(length)) {
            DotAt(o, style, behind);
            Label(o.x, o.y, 1, -1, label, Ink(style.colour, behind));
            return;
        }
        double ex = o.x + dx, ey = o.y + dy;
        // Stretched along its own direction, so a tiny arrow still shows where it points. Run has
        // already added the note that says so.
        if (length < MinArrowPixels) {
            ex = o.x + dx / length * MinArrowPixels;
            ey = o.y + dy / length * MinArrowPixels;
        }
        // The length is taken anew because the tip may have been moved; dx and dy become the unit
        // direction used for the shaft, the head and the label.
        const double drawn = std::hypot(ex - o.x, ey - o.y);
        dx = (ex - o.x) / drawn;
        dy = (ey - o.y) / drawn;
        UsePen(style, behind);
        // The shaft stops at the head's base, so a wide pen does not blunt the point.
        const double head = 6 + 2 * style.width;
        Line(Pixel(o), Pixel(ex - dx * head * 0.8, ey - dy * head * 0.8));
        const Rgb ink = Ink(style.colour, behind);
        // A thin solid pen for the outline, or a dashed or wide shaft pen would fray the head's
        // edges.
        canvas_.SelectPen(Pen{false, ink, 1, PenStyle::Solid});
        const Brush old = canvas_.SelectBrush(Brush{false, ink});
        const std::vector<Point> corners{
            Pixel(ex, ey), Pixel(ex - dx * head - dy * head * 0.4, ey - dy * head + dx * head * 0.4),
            Pixel(ex - dx * head + dy * head * 0.4, ey - dy * head - dx * head * 0.4)};
        canvas_.Polygon(corners);
        canvas_.SelectBrush(old);
        // The box runs one pixel past the outermost corner on the right and below, as its far
        // edges are exclusive. PlaceLabels blocks it, so labels keep off the head.
        Box box{corners[0].x, corners[0].y, corners[0].x + 1, corners[0].y + 1};
        for (const Point& c : corners) {
            box.left = std::min(box.left, c.x);
            box.top = std::min(box.top, c.y);
            box.right = std::max(box.right, c.x + 1);
            box.bottom = std::max(box.bottom, c.y + 1);
        }
        heads_.push_back(box);
        Label(ex, ey, dx, dy, label, ink);
    }

    // Circles and dots centred on the pixel their lines meet at.
    void Circle(const Point& centre, int radius) {
        canvas_.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    }

    void DotAt(const Spot& s, const LineStyle& style, bool behind) {
        const Rgb ink = Ink(style.colour, behind);
        canvas_.SelectPen(Pen{false, ink, 1, PenStyle::Solid});
        // The brush is put back, the pen is not: each drawing step selects its own pen, and
        // DrawVectorDiagram restores the caller's at the end.
        const Brush old = canvas_.SelectBrush(Brush{false, ink});
        Circle(Pixel(s), 4);
        canvas_.SelectBrush(old);
    }

    // A label for the point (x, y), preferably in the direction (dx, dy).
    struct PendingLabel {
        double x, y, dx, dy;
        std::string text;
        Rgb ink;
        int width;
        Point fixed;  // a tick's number: there or left out where it would cover another label
    };
    void Label(double x, double y, double dx, double dy, const std::string& text, Rgb ink) {
        // Labels are placed in the order they are queued, so earlier ones get first choice of
        // position: the axis names, then those of the scene.
        if (!text.empty()) labels_.push_back({x, y, dx, dy, text, ink, Width(text), {}});
    }

    void DrawAxes() {
        static constexpr const char* Names[3] = {"x", "y", "z"};
        const int axes = Three() ? 3 : 2;
        for (int axis = 0; axis < axes; ++axis) {
            // Each axis is drawn as two halves that meet at the origin, because Segment picks one
            // shade for a whole line and usually one half lies in front and the other behind.
            Segment(AxisPoint(axis, axisLow_[axis]), Vec3{}, AxisStyle);
            Segment(Vec3{}, AxisPoint(axis, axisHigh_[axis]), AxisStyle);
            const Spot o = At({}), end = At(AxisPoint(axis, axisHigh_[axis]));
            double dx = end.x - o.x, dy = end.y - o.y;
            const double length = std::hypot(dx, dy);
            // Without a direction on the canvas there is no side to put ticks on, so the axis gets
            // neither name nor numbers.
            if (!(length >= 1)) continue;  // seen end on
            dx /= length;
            dy /= length;
            Label(end.x, end.y, dx, dy, Names[axis], Ink(AxisStyle.colour, end.behind));
            for (double t : TicksBetween(axisLow_[axis], axisHigh_[axis], step_)) {
                if (t == 0) continue;
                const Spot s = At(AxisPoint(axis, t));
                UsePen(AxisStyle, s.behind);
                // A stroke of 3 pixels to either side, at right angles to the axis as seen: for a
                // level axis, dx = 1 and dy = 0, it runs from y + 3 to y - 3.
                Line(Pixel(s.x - dy * 3, s.y + dx * 3), Pixel(s.x + dy * 3, s.y - dx * 3));
                // Tick labels on the side away from the other axes.
                const std::string text = ReadingNumber(t, 6);
                const int w = Width(text);
                const bool horizontal = std::fabs(dx) >= std::fabs(dy);
                // Below the tick and centred for an axis nearer to level, to the right and centred
                // in height for a steeper one, so the number does not sit on the line.
                const Point at =
                    horizontal ? Pixel(s.x - w / 2.0, s.y + 4) : Pixel(s.x + 5, s.y - line_ / 2.0);
                ticks_.push_back({s.x, s.y, 0, 0, text, Ink(AxisStyle.colour, s.behind), w, at});
            }
        }
    }

    void DrawScene() {
        // Helper lines and areas are drawn first, then a and b, then the result, so that what
        // matters more lies on top.
        const bool operand = ShowsOperand(scene_), entry = ShowsEntryArrow(scene_);
        switch (scene_.shows) {
            case Shows::Sum:
                Segment(a_, Plus(a_, b_), HelperStyle);
                Segment(b_, Plus(a_, b_), HelperStyle);
                break;
            case Shows::Difference: {
                // The parallelogram has its corners at 0, -b, a - b and a, which shows the
                // difference as the sum of a and -b.
                const Vec3 minusB = Times(b_, -1);
                Segment(Vec3{}, minusB, HelperStyle);
                Segment(a_, r_, HelperStyle);
                Segment(minusB, r_, HelperStyle);
                // The difference also runs from the tip of b to the tip of a.
                Segment(b_, a_, HelperStyle);
                break;
            }
            case Shows::VectorProduct: DrawParallelogram(); break;
            case Shows::ScalarProduct: DrawProjection(); break;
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
            case Shows::Times: Arrow(r_, ResultStyle, "a*" + ReadingNumber(scene_.number, 4)); break;
            case Shows::Divide: Arrow(r_, ResultStyle, "a/" + ReadingNumber(scene_.number, 4)); break;
            case Shows::VectorProduct: Arrow(r_, ResultStyle, "a x b"); break;
            case Shows::Angle: DrawArc(); break;
            case Shows::Length:
                if (!IsZero(b_)) Arrow(Unit(), ResultStyle, "b/|b|");
                break;
            case Shows::Normalise: Arrow(r_, ResultStyle, "b/|b|"); break;
            default: break;
        }
    }

    void DrawParallelogram() {
        const Rgb fill = Ink(diagram_ink::Area, false);
        canvas_.SelectPen(Pen{false, Ink(diagram_ink::Helper, false), 1, PenStyle::Dotted});
        const Brush old = canvas_.SelectBrush(Brush{false, fill});
        // The fill is painted after the axes and covers them inside the area, while the arrows of
        // a and b follow later and stay whole. Parallel vectors leave a flat shape, so no area is
        // written for them.
        canvas_.Polygon({Pixel(At({})), Pixel(At(a_)), Pixel(At(Plus(a_, b_))), Pixel(At(b_))});
        canvas_.SelectBrush(old);
        if (IsZero(r_)) return;
        const Spot centre = At(Times(Plus(a_, b_), 0.5));
        Label(centre.x, centre.y, 0, 0, W(diagram_text::AreaLabel, ReadingNumber(Norm(r_))),
              Ink(colours::Black, false));
    }

    void DrawUnitCircle() {
        std::vector<Vec3> circle;
        // One point more than there are segments, so the last one meets the first and the circle
        // closes. Drawn as short segments, its far part comes out paler.
        for (int i = 0; i <= CircleSegments; ++i) {
            const double t = 2 * Pi * i / CircleSegments;
            circle.push_back({std::cos(t), std::sin(t), 0});
        }
        Polyline(circle, HelperStyle);
        const Spot o = At({});
        // Bounded so that the radius still converts to an int when one unit is huge on the canvas.
        const double r = std::min(scale_, 1e6);
        Label(o.x + r * 0.7071, o.y + r * 0.7071, 0.7071, 0.7071,
              W(Three() ? diagram_text::UnitSphere : diagram_text::UnitCircle),
              Ink(diagram_ink::Helper, false));
        if (!Three()) return;
        // The sphere's outline: a circle of radius 1 facing the viewer.
        canvas_.SelectPen(Pen{false, Ink(diagram_ink::Helper, false), 1, PenStyle::Dotted});
        const Brush old = canvas_.SelectBrush(Brush{true, colours::White});
        Circle(Pixel(o), static_cast<int>(std::lround(r)));
        canvas_.SelectBrush(old);
    }

    // The projection of b on a, under a so that a stays seen, its signed
    // length beside it and the right angle marked at its foot.
    void DrawProjection() {
        // A zero a has no line to project on; the NoProjection note tells the reader instead.
        if (!(Dot(a_, a_) > 0)) return;
        const Vec3 foot = Foot();
        Segment(b_, foot, HelperStyle);
        Segment(Vec3{}, foot, ProjectionStyle);
        const Spot o = At({}), f = At(foot), tip = At(b_), ta = At(a_);
        // The right angle: a small square on the canvas between a's line and the drop.
        double ux = ta.x - o.x, uy = ta.y - o.y, vx = tip.x - f.x, vy = tip.y - f.y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        // A drop of 8 pixels or less leaves no room for a legible mark. Above that a side is half
        // the drop but at most 8: a drop of 10 gives 5.
        if (lu > 0 && lv > 8) {
            const double side = std::min(8.0, lv / 2);
            ux *= side / lu;
            uy *= side / lu;
            vx *= side / lv;
            vy *= side / lv;
            // Towards the origin along a when the foot lies beyond it.
            if (ProjectionLength() > 0) {
                // For a negative projection the foot lies on the other side of the origin, and a's
                // own direction already leads back to it, so it is turned round just for a
                // positive one.
                ux = -ux;
                uy = -uy;
            }
            UsePen(LineStyle{diagram_ink::Projection, 1, PenStyle::Solid}, false);
            canvas_.MoveTo(Pixel(f.x + ux, f.y + uy).x, Pixel(f.x + ux, f.y + uy).y);
            canvas_.LineTo(Pixel(f.x + ux + vx, f.y + uy + vy).x, Pixel(f.x + ux + vx, f.y + uy + vy).y);
            canvas_.LineTo(Pixel(f.x + vx, f.y + vy).x, Pixel(f.x + vx, f.y + vy).y);
        }
        // The signed length halfway, on the side away from b.
        double nx = -(f.y - o.y), ny = f.x - o.x;
        const double ln = std::hypot(nx, ny);
        if (ln > 0 && (nx * (tip.x - o.x) + ny * (tip.y - o.y)) > 0) {
            nx = -nx;
            ny = -ny;
        }
        Label((o.x + f.x) / 2, (o.y + f.y) / 2, ln > 0 ? nx / ln : 0, ln > 0 ? ny / ln : 1,
              ReadingNumber(ProjectionLength()), Ink(diagram_ink::Projection, false));
    }

    void DrawArc() {
        const double la = Norm(a_), lb = Norm(b_);
        if (!(la > 0) || !(lb > 0)) return;
        const Vec3 ua = Times(a_, 1 / la);
        // Takes from b its part along a, which leaves the direction the arc turns towards. With a
        // = (2 ; 0) and b = (3 ; 3), ua is (1 ; 0), the part along it is 3, and (0 ; 3) remains.
        Vec3 across = Plus(b_, Times(ua, -Dot(b_, ua)));
        double lc = Norm(across);
        if (!(lc > la * lb * 1e-12)) {
            // Parallel: any direction across a serves for 0 or 180 degrees.
            across = Three() ? Cross(ua, std::fabs(ua.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0})
                             : Vec3{-ua.y, ua.x, 0};
            // The substitute need not have length 1: ua = (0.6 ; 0.8 ; 0) crossed with the x axis
            // has length 0.8. The y axis is used when ua is close to x, where that product would
            // shrink to nothing.
            lc = Norm(across);
        }
        const Vec3 uc = Times(across, 1 / lc);
        // Big enough to see: 40 % of the shorter arrow, 22 to 60 pixels.
        const double pixels = std::clamp(0.4 * std::min(la, lb) * scale_, 22.0, 60.0);
        const double radius = pixels / scale_;
        const double alpha = scene_.number * Pi / 180;
        std::vector<Vec3> arc;
        for (int i = 0; i <= ArcSegments; ++i) {
            // Running t from 0 to alpha starts the arc on a and ends it on b, since ua and uc are
            // perpendicular unit vectors.
            const double t = alpha * i / ArcSegments;
            arc.push_back(Plus(Times(ua, radius * std::cos(t)), Times(uc, radius * std::sin(t))));
        }
        Polyline(arc, ArcStyle);
        const Vec3 middle = Plus(Times(ua, std::cos(alpha / 2)), Times(uc, std::sin(alpha / 2)));
        const Spot o = At({}), m = At(Times(middle, radius));
        const double dx = m.x - o.x, dy = m.y - o.y, length = std::hypot(dx, dy);
        // Rounded to a tenth on the canvas; the legend has the field's value.
        const double tenths = std::round(scene_.number * 10) / 10;
        Label(m.x, m.y, length > 0 ? dx / length : 1, length > 0 ? dy / length : -1,
              ReadingNumber(tenths, 4) + "\xC2\xB0", Ink(diagram_ink::Arc, m.behind));
    }

    void PlaceLabels() {
        // The space between notes and legend, with a pixel kept free at each side. Heads are
        // blocked before the first label is placed, or a label could claim their spot.
        LabelPlacer placer(Box{1, NotesBottom(), canvas_.Width() - 1, LegendTop()});
        for (const Box& head : heads_) placer.Block(head);
        const int h = line_;
        for (const PendingLabel& label : labels_) {
            const Point at = placer.Place(label.x, label.y, label.dx, label.dy, label.width, h);
            DrawLabel(at, label);
        }
        // Tick numbers come last and do not move: a number shifted off its tick would mislead, so
        // one that collides is left out.
        for (const PendingLabel& tick : ticks_)
            if (placer.TakeIfFree({tick.fixed.x, tick.fixed.y, tick.fixed.x + tick.width, tick.fixed.y + h}))
                DrawLabel(tick.fixed, tick);
    }

    void DrawLabel(const Point& at, const PendingLabel& label) {
        canvas_.SetTextColour(label.ink);
        canvas_.DrawText(at.x, at.y, label.text);
    }

    void DrawTexts() {
        int y = TextGap;
        for (const std::string& note : notes_) {
            // In a greyed picture the first line stays black. It is the note that there is no
            // result, which Run puts before the others, and it has to stand out from the old
            // scene's words.
            canvas_.SetTextColour(greyed_ && y != TextGap ? Ink(colours::Black, false) : colours::Black);
            canvas_.DrawText(Margin, y, note);
            y += line_;
        }
        y = LegendTop();
        for (const auto& [style, text] : legend_) {
            // The text starts at the same x with or without a sample, so continuation lines line
            // up with the line they belong to.
            int x = Margin;
            if (style) {
                UsePen(*style, false);
                canvas_.MoveTo(x, y + line_ / 2);
                canvas_.LineTo(x + SampleLength, y + line_ / 2);
            }
            x += SampleLength + 6;
            canvas_.SetTextColour(Ink(colours::Black, false));
            canvas_.DrawText(x, y, text);
            y += line_;
        }
    }

    Canvas& canvas_;
    // Held by reference, so the scene must outlive the drawing; DrawVectorDiagram uses each
    // Drawing within a single statement.
    const VectorScene& scene_;
    TextWords words_;
    bool greyed_;
    Projection project_;
    Vec3 a_, b_, r_;
    int line_, digitWidth_;
    std::vector<std::string> notes_;
    struct LegendLine {
        // Points to one of the constants above, or is null for a line without a sample.
        const LineStyle* style;
        std::string text;
    };
    std::vector<LegendLine> legend_;
    // Both wait for PlaceLabels, in separate lists because labels may be moved to fit and ticks
    // may not.
    std::vector<PendingLabel> labels_, ticks_;
    std::vector<Box> heads_;
    // Set by PlanFrame: a projected point (x, y) lands at originX_ + scale_ * x and originY_ -
    // scale_ * y.
    double step_ = 1, scale_ = 1, originX_ = 0, originY_ = 0;
    double axisLow_[3] = {}, axisHigh_[3] = {};
};

// How well a view shows a vector product: the parallelogram's seen share of
// its area and the normal's seen share of its length, the worse of the two,
// with a little for a and b seen at length and the normal towards the viewer.
double ViewScore(const VectorScene& scene, const ViewAngles& view) {
    // The caller must rule out a zero area and zero lengths, which are divided by below. Three
    // components are assumed, as FirstViewOf turns plane scenes away.
    const Projection p(view, 3);
    const Vec3 a = Finite(scene.operand), b = Finite(scene.entry), n = Cross(a, b);
    const double area = Norm(n), la = Norm(a), lb = Norm(b);
    const Projected pa = p(a), pb = p(b), pn = p(n);
    const double face = std::fabs(Cross2(pa, pb)) / area, normal = std::hypot(pn.x, pn.y) / area;
    const double sides = std::min(std::hypot(pa.x, pa.y) / la, std::hypot(pb.x, pb.y) / lb);
    // Taking the smaller share means a view that shows the area well cannot make up for a normal
    // that is hardly seen, nor the other way round.
    return std::min(face, normal) + 0.25 * sides + (pn.depth > 0 ? 0.05 : 0);
}

}  // namespace

ViewAngles FirstViewOf(const VectorScene& scene) {
    ViewAngles best;
    if (scene.shows != Shows::VectorProduct || scene.components < 3 || scene.error) return best;
    const Vec3 a = Finite(scene.operand), b = Finite(scene.entry);
    const double area = Norm(Cross(a, b));
    // These are the divisors in ViewScore. Parallel vectors, or lengths whose product overflows,
    // keep the default view.
    if (!(area > 0) || !std::isfinite(area) || !(Norm(a) > 0) || !(Norm(b) > 0)) return best;
    // The default when it serves nearly as well: the picture keeps its habit.
    double bestScore = ViewScore(scene, best) + 0.05;
    // Every 20 degrees, near enough for a first view; a margin above
    // rounding, so that every front end's sin and cos choose alike.
    for (int azimuth = 0; azimuth < 360; azimuth += 20)
        for (int elevation = -60; elevation <= 80; elevation += 20) {
            const ViewAngles view{static_cast<double>(azimuth), static_cast<double>(elevation)};
            const double score = ViewScore(scene, view);
            // Compares 18 azimuths by 8 elevations, 144 views. The first must beat the default's
            // score with its bonus; after that the bar is the best score found, and on a tie the
            // earlier view stays.
            if (score > bestScore + 1e-9) {
                bestScore = score;
                best = view;
            }
        }
    return best;
}

void DrawVectorDiagram(Canvas& canvas, const VectorScene& scene, const VectorScene* lastGood,
                       const ViewAngles& view, TextWords words) {
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), colours::White);
    // Selecting a pen returns the one before it, which is kept to be put back for the caller after
    // the drawing.
    const Pen pen = canvas.SelectPen(Pen{});
    // The last good scene is drawn with the present view and a leading note, so an error does not
    // empty the picture. Without one there are no vectors to show, just the sentence.
    if (scene.error && lastGood) {
        Drawing(canvas, *lastGood, view, words, true).Run({words(diagram_text::NoResult)});
    } else if (scene.error) {
        canvas.SetTextColour(colours::Black);
        canvas.DrawText(Margin, TextGap, words(diagram_text::NoResultAlone));
    } else {
        Drawing(canvas, scene, view, words, false).Run({});
    }
    canvas.SelectPen(pen);
    // The previous text colour cannot be asked for, so black is left as the agreed state.
    canvas.SetTextColour(colours::Black);
}

// Names the same things in the same order as the picture: operand, then entry or number, then
// result, joined by commas. An error gives a fixed sentence and no values.
std::string DescribeVectorScene(const VectorScene& scene, TextWords words) {
    if (scene.error) return words(ZELTO_TEXT("zelto", "error: no result"));
    const int n = scene.components;
    const Vec3 a = Finite(scene.operand), b = Finite(scene.entry), r = Finite(scene.result);
    std::string text;
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    // Adds the vector and, if it is zero, says so in words, since a row of zeros is easily missed
    // when read aloud.
    auto vector = [&](const char* pattern, Vec3 v) {
        add(Say(words, pattern, VectorWords(v, n)));
        if (IsZero(v)) add(words(ZELTO_TEXT("zelto", "the zero vector")));
    };
    if (ShowsOperand(scene)) vector(ZELTO_TEXT("zelto", "operand %1"), a);
    if (ShowsEntryArrow(scene))
        vector(ZELTO_TEXT("zelto", "entry %1"), b);
    else
        add(Say(words, ZELTO_TEXT("zelto", "number %1"), FieldWords(scene.number)));
    const std::string number = FieldWords(scene.number);
    switch (scene.shows) {
        case Shows::Entry: break;
        case Shows::Pending:
            add(Say(words, diagram_text::Pending, std::string(1, Calculator::OperatorSymbol(scene.pending))));
            break;
        case Shows::Sum: vector(ZELTO_TEXT("zelto", "sum %1"), r); break;
        case Shows::Difference: vector(ZELTO_TEXT("zelto", "difference %1"), r); break;
        case Shows::Times: vector(ZELTO_TEXT("zelto", "product %1"), r); break;
        case Shows::Divide: vector(ZELTO_TEXT("zelto", "quotient %1"), r); break;
        case Shows::ScalarProduct: add(Say(words, ZELTO_TEXT("zelto", "scalar product %1"), number)); break;
        case Shows::VectorProduct:
            // Not sent through the helper above: a zero product is explained by the vectors being
            // parallel, which says more than that it is zero.
            add(Say(words, ZELTO_TEXT("zelto", "vector product %1"), VectorWords(r, n)));
            if (IsZero(r)) add(words(diagram_text::Parallel));
            break;
        case Shows::Angle: add(Say(words, ZELTO_TEXT("zelto", "angle %1 degrees"), number)); break;
        case Shows::Length: add(Say(words, ZELTO_TEXT("zelto", "length %1"), number)); break;
        case Shows::Normalise: vector(ZELTO_TEXT("zelto", "unit vector %1"), r); break;
    }
    return text;
}

}  // namespace zelto

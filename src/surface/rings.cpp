#include "surface/rings.hpp"

#include <cmath>
#include <vector>

#include "platform/canvas.hpp"
#include "surface/window_drawing.hpp"

namespace zelto {

namespace {

// Pixels of slack around every geometric comparison, so that a disc is left
// out only when its rasterised pixels lie well inside the covering disc.
constexpr double Margin = 2.0;

struct Circle {
    double cx, cy, r;
};

// The distinct right-bottom corners of the discs, as the full loop computes
// them from the same parameters, the corner truncated.
std::vector<int> DiscCorners(int side, double bound, double step) {
    std::vector<int> corners;
    ForEachDiscParameter(bound, step, [&](float t) {
        const int corner = static_cast<int>(side * static_cast<double>(t));
        if (corners.empty() || corners.back() != corner) corners.push_back(corner);
    });
    return corners;
}

Circle DiscCircle(int offset, int corner) {
    const double left = -offset;
    const double diameter = corner - left;
    return {left + diameter / 2, left + diameter / 2, diameter / 2};
}

// The lengths here are pixels, far from overflow, so the plain square root
// does; std::hypot is the only function of the start that reads libm's
// constants (a 64 KiB block of it resident). Within the slack of every
// comparison the last bit of a length changes no pixel.
double Length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

bool WellInside(const Circle& big, double x, double y) {
    return Length(x - big.cx, y - big.cy) <= big.r - Margin;
}

// Whether every point of the small disc within the box lies well inside the
// big disc. The farthest point of a convex region from a centre is one of its
// extreme points: box corners in the disc, crossings of the circle with the
// box edges, or the circle's own point farthest from that centre.
bool CoveredWithin(const Circle& small, const Circle& big, double x0, double y0, double x1, double y1) {
    auto inBox = [&](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    const double xs[2] = {x0, x1}, ys[2] = {y0, y1};
    for (double x : xs)
        for (double y : ys)
            if (Length(x - small.cx, y - small.cy) <= small.r && !WellInside(big, x, y)) return false;
    for (double x : xs) {
        const double dx = x - small.cx;
        if (std::fabs(dx) > small.r) continue;
        const double h = std::sqrt(small.r * small.r - dx * dx);
        for (double y : {small.cy - h, small.cy + h})
            if (inBox(x, y) && !WellInside(big, x, y)) return false;
    }
    for (double y : ys) {
        const double dy = y - small.cy;
        if (std::fabs(dy) > small.r) continue;
        const double h = std::sqrt(small.r * small.r - dy * dy);
        for (double x : {small.cx - h, small.cx + h})
            if (inBox(x, y) && !WellInside(big, x, y)) return false;
    }
    const double dx = small.cx - big.cx, dy = small.cy - big.cy;
    const double distance = Length(dx, dy);
    if (distance == 0) return small.r <= big.r - Margin;
    const double fx = small.cx + small.r * dx / distance, fy = small.cy + small.r * dy / distance;
    return !inBox(fx, fy) || WellInside(big, fx, fy);
}

// The corners of the discs worth drawing, largest first. (The largest disc
// never covers the whole client area: the far top-right corner lies outside
// it whatever the size, so there is no single fill to take instead.)
std::vector<int> DiscsToDraw(int width, int height, double bound, double step) {
    const int offset = width / 4;
    const std::vector<int> corners = DiscCorners(width - offset, bound, step);
    std::vector<int> drawn;
    if (corners.empty()) return drawn;
    const Circle big = DiscCircle(offset, corners.back());
    drawn.push_back(corners.back());
    for (auto it = corners.rbegin() + 1; it != corners.rend(); ++it)
        if (!CoveredWithin(DiscCircle(offset, *it), big, -Margin, -Margin, width + Margin, height + Margin))
            drawn.push_back(*it);
    return drawn;
}

void PaintDiscs(Canvas& canvas, int width, int height, double bound, double step, Rgb colour) {
    const int offset = width / 4;
    const Brush previous = canvas.SelectBrush(Brush{false, colour});
    for (int corner : DiscsToDraw(width, height, bound, step))
        canvas.Ellipse(-offset, -offset, corner, corner);
    canvas.SelectBrush(previous);
}

}  // namespace

void PaintRingsQuickly(Canvas& canvas, int width, int height, double ringStep) {
    canvas.FillRect(0, 0, width, height, colours::Blue);
    const Pen previous = canvas.SelectPen(Pen{true});
    PaintDiscs(canvas, width, height, RedDiscEnd, ringStep, colours::Red);
    PaintDiscs(canvas, width, height, GreenDiscEnd, ringStep, colours::Green);
    canvas.SelectPen(previous);
}

int QuickRingDrawCount(int width, int height, double ringStep) {
    return static_cast<int>(DiscsToDraw(width, height, RedDiscEnd, ringStep).size() +
                            DiscsToDraw(width, height, GreenDiscEnd, ringStep).size());
}

}  // namespace zelto

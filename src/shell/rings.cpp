#include "shell/rings.hpp"

#include <cmath>
#include <vector>

#include "platform/canvas.hpp"

namespace zelto {

namespace {

constexpr double kRedBound = 1.0;    // the parameter runs up to these, inclusive
constexpr double kGreenBound = 0.7;
// Pixels of slack around every geometric comparison, so that a disc is left
// out only when its rasterised pixels lie well inside the covering disc.
constexpr double kMargin = 2.0;

struct Circle {
    double cx, cy, r;
};

// The distinct right-bottom corners of the discs, as the full loop computes
// them: the parameter is summed in single precision, the corner truncated.
std::vector<int> DiscCorners(int side, double bound, double step) {
    std::vector<int> corners;
    float t = 0.0f;
    while (t <= bound) {
        const int corner = static_cast<int>(side * static_cast<double>(t));
        if (corners.empty() || corners.back() != corner) corners.push_back(corner);
        const float next = static_cast<float>(t + step);
        if (!(next > t)) break;  // a step too small to advance the sum
        t = next;
    }
    return corners;
}

Circle DiscCircle(int offset, int corner) {
    const double left = -offset;
    const double diameter = corner - left;
    return {left + diameter / 2, left + diameter / 2, diameter / 2};
}

bool WellInside(const Circle& big, double x, double y) {
    return std::hypot(x - big.cx, y - big.cy) <= big.r - kMargin;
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
            if (std::hypot(x - small.cx, y - small.cy) <= small.r && !WellInside(big, x, y)) return false;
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
    const double distance = std::hypot(dx, dy);
    if (distance == 0) return small.r <= big.r - kMargin;
    const double fx = small.cx + small.r * dx / distance, fy = small.cy + small.r * dy / distance;
    return !inBox(fx, fy) || WellInside(big, fx, fy);
}

struct Plan {
    bool fill = false;            // the largest disc covers the whole client area
    std::vector<int> corners;     // otherwise: the discs to draw, largest first
};

Plan PlanDiscs(int width, int height, double bound, double step) {
    const int offset = width / 4;
    const int side = width - offset;
    const std::vector<int> corners = DiscCorners(side, bound, step);
    Plan plan;
    if (corners.empty()) return plan;
    const Circle big = DiscCircle(offset, corners.back());
    const double x0 = -kMargin, y0 = -kMargin, x1 = width + kMargin, y1 = height + kMargin;
    if (WellInside(big, x0, y0) && WellInside(big, x1, y0) && WellInside(big, x0, y1) &&
        WellInside(big, x1, y1)) {
        plan.fill = true;
        return plan;
    }
    plan.corners.push_back(corners.back());
    for (auto it = corners.rbegin() + 1; it != corners.rend(); ++it)
        if (!CoveredWithin(DiscCircle(offset, *it), big, x0, y0, x1, y1)) plan.corners.push_back(*it);
    return plan;
}

void PaintDiscs(Canvas& canvas, int width, int height, double bound, double step, Rgb colour) {
    const Plan plan = PlanDiscs(width, height, bound, step);
    if (plan.fill) {
        canvas.FillRect(0, 0, width, height, colour);
        return;
    }
    const int offset = width / 4;
    const Brush previous = canvas.SelectBrush(Brush{false, colour});
    for (int corner : plan.corners) canvas.Ellipse(-offset, -offset, corner, corner);
    canvas.SelectBrush(previous);
}

int DrawCount(const Plan& plan) { return plan.fill ? 1 : static_cast<int>(plan.corners.size()); }

}  // namespace

void PaintRingsQuickly(Canvas& canvas, int width, int height, double ringStep) {
    canvas.FillRect(0, 0, width, height, colours::Blue);
    const Pen previous = canvas.SelectPen(Pen{true});
    PaintDiscs(canvas, width, height, kRedBound, ringStep, colours::Red);
    PaintDiscs(canvas, width, height, kGreenBound, ringStep, colours::Green);
    canvas.SelectPen(previous);
}

int QuickRingDrawCount(int width, int height, double ringStep) {
    return DrawCount(PlanDiscs(width, height, kRedBound, ringStep)) +
           DrawCount(PlanDiscs(width, height, kGreenBound, ringStep));
}

}  // namespace zelto

/*
 * Turns shapes into simple pieces for a canvas: polygons into pixel rows by scan line, patterned
 * lines into short segments. Both functions replace what out held.
 */
#include "web/polygon_spans.hpp"

#include <algorithm>
#include <cmath>

namespace zelto {

void FilledPolygonSpans(const std::vector<Point>& corners, double ratio, int clipWidth, int clipHeight,
                        std::vector<PixelSpan>& out) {
    out.clear();
    if (corners.size() < 3) return;
    double top = corners[0].y * ratio, bottom = top;
    for (const Point& p : corners) {
        top = std::min(top, p.y * ratio);
        bottom = std::max(bottom, p.y * ratio);
    }
    const int first = std::max(0, static_cast<int>(std::floor(top))),
              last = std::min(clipHeight - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<double> crossings;
    for (int y = first; y <= last; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point& a = corners[i];
            const Point& b = corners[(i + 1) % corners.size()];
            const double ay = a.y * ratio, by = b.y * ratio;
            // An end exactly on the centre line counts as above it, so a corner shared by two
            // edges is not counted twice in passing. Level edges are skipped too, which keeps by -
            // ay from being zero below.
            if ((ay <= cy) == (by <= cy)) continue;
            crossings.push_back(a.x * ratio + (cy - ay) / (by - ay) * (b.x - a.x) * ratio);
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entry and exit. Crossings at 2.5 and 5.5 give pixels 2 to 4:
        // a centre on the left crossing is in, one on the right is out.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixels whose centre lies between the two crossings.
            const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            const int to = std::min(clipWidth, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)));
            if (to > from) out.push_back({from, y, to - from});
        }
    }
}

void PenPieces(double x0, double y0, double x1, double y1, const Pen& pen, std::vector<LinePiece>& out) {
    out.clear();
    const double length = std::hypot(x1 - x0, y1 - y0);
    // A line of no length also ends here, before the division by length.
    if (pen.style == PenStyle::Solid || length == 0) {
        out.push_back({x0, y0, x1, y1});
        return;
    }
    const double w = std::max(1, pen.width);
    const double on = pen.style == PenStyle::Dashed ? 6 * w : w,
                 off = pen.style == PenStyle::Dashed ? 4 * w : 3 * w;
    const double dx = (x1 - x0) / length, dy = (y1 - y0) / length;
    for (double at = 0; at < length; at += on + off) {
        const double end = std::min(length, at + on);
        out.push_back({x0 + dx * at, y0 + dy * at, x0 + dx * end, y0 + dy * end});
    }
}

}  // namespace zelto

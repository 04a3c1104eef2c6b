#include "web/ellipse_spans.hpp"

#include <algorithm>

namespace zelto {

namespace {

// Rows are produced in mirrored pairs around the box's middle.
class EllipseRows {
public:
    EllipseRows(int left, int top, int width, int height, int clipWidth, int clipHeight,
                std::vector<PixelSpan>& out)
        : width_(width),
          height_(height),
          midX_(left + (width + 1) / 2),
          midY_(top + (height + 1) / 2),
          clipWidth_(clipWidth),
          clipHeight_(clipHeight),
          out_(out) {}

    // The outline run of `length` pixels that starts `x` right of the middle,
    // `y` rows above it; the inside between the left and right runs is filled,
    // one pixel of the left run included and none of the right one.
    void Run(int x, int y, int length) {
        if (length == 0) return;
        const int right = midX_ + x;
        const int row = midY_ - y;
        const int mirroredLeft = 2 * midX_ - right - (length - 1) - (width_ & 1);
        const int leftLength = std::min(length, right - mirroredLeft);
        if (mirroredLeft + leftLength >= right) return;
        const int fillX = mirroredLeft + leftLength - 1;
        const int fillLength = std::max(0, right - fillX);
        const int mirroredRow = 2 * midY_ - row - (height_ & 1);
        Emit(fillX, row, fillLength);
        if (row < mirroredRow) Emit(fillX, mirroredRow, fillLength);
    }

private:
    void Emit(int x, int y, int length) {
        if (y < 0 || y >= clipHeight_) return;
        const int from = std::max(x, 0);
        const int to = std::min(x + length, clipWidth_);
        if (to > from) out_.push_back({from, y, to - from});
    }

    int width_, height_, midX_, midY_, clipWidth_, clipHeight_;
    std::vector<PixelSpan>& out_;
};

}  // namespace

void FilledEllipseSpans(int left, int top, int width, int height, int clipWidth, int clipHeight,
                        std::vector<PixelSpan>& out) {
    if (width <= 0 || height <= 0) return;
    EllipseRows rows(left, top, width, height, clipWidth, clipHeight, out);
    const double a = width / 2.0, b = height / 2.0;
    const double aa = a * a, bb = b * b;

    // Upper region: the slope is flatter than -1, x advances every step.
    int x = 0;
    int y = (height + 1) / 2;
    int runStart = 0;
    double d = bb - aa * b + 0.25 * aa;
    while (aa * (2 * y - 1) > 2 * bb * (x + 1)) {
        if (d < 0) {
            d += bb * (2 * x + 3);
            ++x;
        } else {
            d += bb * (2 * x + 3) + aa * (-2 * y + 2);
            rows.Run(runStart, y, x - runStart + 1);
            runStart = ++x;
            --y;
        }
    }
    rows.Run(runStart, y, x - runStart + 1);

    // Lower region: y advances every step.
    d = bb * (x + 0.5) * (x + 0.5) + aa * ((y - 1.0) * (y - 1.0) - bb);
    const int lowest = height & 1;
    while (y > lowest) {
        if (d < 0) {
            d += bb * (2 * x + 2) + aa * (-2 * y + 3);
            ++x;
        } else {
            d += aa * (-2 * y + 3);
        }
        --y;
        rows.Run(x, y, 1);
    }
}

}  // namespace zelto

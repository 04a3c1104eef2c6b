#pragma once

#include <vector>

namespace zelto {

// One row of pixels: [x, x + length) on row y.
struct PixelSpan {
    int x, y, length;
};

// The pixel rows of an ellipse filled without an outline inside the box of
// width x height pixels at (left, top), the way the desktop's raster painter
// fills an aliased ellipse in an integer box (the midpoint algorithm, with the
// outline's own pixels left out). Rows are clipped to [0, clipWidth) x
// [0, clipHeight). The browser's canvas smooths every curve, so the page fills
// these rows instead and gets the desktop window's pixels.
void FilledEllipseSpans(int left, int top, int width, int height, int clipWidth, int clipHeight,
                        std::vector<PixelSpan>& out);

}  // namespace zelto

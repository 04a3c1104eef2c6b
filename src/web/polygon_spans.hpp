#pragma once

#include <vector>

#include "platform/canvas.hpp"
#include "web/ellipse_spans.hpp"

namespace zelto {

// The pixel rows inside a polygon (even-odd rule, a pixel counts when its
// centre is inside), its corners given in canvas pixels and scaled by ratio
// to device pixels; rows clipped to [0, clipWidth) x [0, clipHeight).
void FilledPolygonSpans(const std::vector<Point>& corners, double ratio, int clipWidth, int clipHeight,
                        std::vector<PixelSpan>& out);

// A line as the pieces a patterned pen draws: the whole line for a solid pen,
// else its dashes (6 and 4 pen widths) or dots (1 and 3), each piece a pair of
// end points.
struct LinePiece {
    double x0, y0, x1, y1;
};
void PenPieces(double x0, double y0, double x1, double y1, const Pen& pen, std::vector<LinePiece>& out);

}  // namespace zelto

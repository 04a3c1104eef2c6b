/*
 * Draws on the page's canvases by passing integer handles and plain numbers through small
 * JavaScript bridges to Module.zeltoPage. Position, pen, brush and text colour stay on the C++
 * side and go along with each drawing call that needs them. Rectangles, text and outlines are sent
 * in logical pixels, while filled polygons and ellipses are first turned into rows of device
 * pixels in the shared spans_ buffer. A picture made by CreatePicture is released by the
 * destructor unless Release has given it up.
 */
#include "web/web_canvas.hpp"

#include "web/polygon_spans.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zelto {

namespace {

// Gives 0xRRGGBB, provided each channel is within 0 to 255: r 1, g 2, b 3 become 65536 + 512 + 3 =
// 66051.
int Packed(Rgb c) { return c.r << 16 | c.g << 8 | c.b; }

// The page's script (web/zelto.js) keeps the canvases; these reach it.
EM_JS(int, zw_canvas_create, (int width, int height),
      { return Module.zeltoPage.createCanvas(width, height); });
EM_JS(void, zw_canvas_release, (int handle), { Module.zeltoPage.releaseCanvas(handle); });
EM_JS(double, zw_canvas_ratio, (int handle), { return Module.zeltoPage.canvasRatio(handle); });
EM_JS(void, zw_fill_rect, (int handle, int x, int y, int w, int h, int rgb),
      { Module.zeltoPage.fillRect(handle, x, y, w, h, rgb); });
// A byte address shifted right by 2 is an index into HEAP32, and each span takes three ints there.
// The subarray is a view of the program's memory, not a copy, so it holds these spans only until
// the buffer is next changed.
EM_JS(void, zw_fill_spans, (int handle, const int* spans, int count, int rgb),
      { Module.zeltoPage.fillSpans(handle, HEAP32.subarray(spans >> 2, (spans >> 2) + 3 * count), rgb); });
EM_JS(void, zw_draw_text, (int handle, int x, int y, const char* text, int length, int rgb),
      { Module.zeltoPage.drawText(handle, x, y, Module.zeltoPage.bytesToString(text, length), rgb); });
EM_JS(int, zw_text_width, (int handle, const char* text, int length),
      { return Module.zeltoPage.textWidth(handle, Module.zeltoPage.bytesToString(text, length)); });
EM_JS(void, zw_line, (int handle, int x0, int y0, int x1, int y1, int width, int rgb),
      { Module.zeltoPage.line(handle, x0, y0, x1, y1, width, rgb); });
EM_JS(void, zw_stroke_ellipse, (int handle, int x, int y, int w, int h, int width, int rgb),
      { Module.zeltoPage.strokeEllipse(handle, x, y, w, h, width, rgb); });

}  // namespace

WebCanvas::WebCanvas(int handle, int width, int height, bool owned)
    : handle_(handle), width_(width), height_(height), owned_(owned) {}

WebCanvas::~WebCanvas() {
    if (owned_ && handle_ > 0) zw_canvas_release(handle_);
}

std::unique_ptr<WebCanvas> WebCanvas::CreatePicture(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const int handle = zw_canvas_create(width, height);
    if (handle <= 0) return nullptr;
    return std::make_unique<WebCanvas>(handle, width, height, true);
}

// The handle stays set, so drawing still reaches the picture; only the destructor's release is
// called off.
int WebCanvas::Release() {
    owned_ = false;
    return handle_;
}

void WebCanvas::FillRect(int left, int top, int right, int bottom, Rgb colour) {
    if (right <= left || bottom <= top) return;
    zw_fill_rect(handle_, left, top, right - left, bottom - top, Packed(colour));
}

void WebCanvas::DrawText(int x, int y, const std::string& text) {
    if (text.empty()) return;
    zw_draw_text(handle_, x, y, text.data(), static_cast<int>(text.size()), Packed(textColour_));
}

int WebCanvas::TextWidth(const std::string& text) {
    if (text.empty()) return 0;
    return zw_text_width(handle_, text.data(), static_cast<int>(text.size()));
}

void WebCanvas::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void WebCanvas::LineTo(int x, int y) {
    // A null pen draws nothing, yet the position below still moves, so the next line starts from
    // the right point.
    if (!pen_.null) {
        if (pen_.style == PenStyle::Solid) {
            zw_line(handle_, x_, y_, x, y, pen_.width, Packed(pen_.colour));
        } else {
            std::vector<LinePiece> pieces;
            PenPieces(x_, y_, x, y, pen_, pieces);
            for (const LinePiece& p : pieces)
                zw_line(handle_, static_cast<int>(std::lround(p.x0)), static_cast<int>(std::lround(p.y0)),
                        static_cast<int>(std::lround(p.x1)), static_cast<int>(std::lround(p.y1)), pen_.width,
                        Packed(pen_.colour));
        }
    }
    x_ = x;
    y_ = y;
}

void WebCanvas::Polygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    if (!brush_.null) {
        const double ratio = zw_canvas_ratio(handle_);
        FilledPolygonSpans(points, ratio, static_cast<int>(std::lround(width_ * ratio)),
                           static_cast<int>(std::lround(height_ * ratio)), spans_);
        // The check must come first, since front() of an empty vector is undefined. Passing the
        // address of the first x relies on a span being three ints in a row.
        if (!spans_.empty())
            zw_fill_spans(handle_, &spans_.front().x, static_cast<int>(spans_.size()), Packed(brush_.colour));
    }
    Canvas::Polygon(points);  // the outline, with the pen
}

void WebCanvas::Ellipse(int left, int top, int right, int bottom) {
    // The box leaves out its right and bottom edges, as FillRect's does.
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    if (!brush_.null) {
        // The rows are filled in device pixels, so the pixel ratio scales the box.
        const double ratio = zw_canvas_ratio(handle_);
        // Edges are scaled, not sizes, so boxes that share an edge still meet after rounding. At
        // ratio 1.5, edges 1 and 4 become 2 and 6, a width of 4, where scaling the width 3 would
        // give 5.
        auto device = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
        spans_.clear();
        FilledEllipseSpans(device(left), device(top), device(right) - device(left),
                           device(bottom) - device(top), device(width_), device(height_), spans_);
        if (!spans_.empty())
            zw_fill_spans(handle_, &spans_.front().x, static_cast<int>(spans_.size()), Packed(brush_.colour));
    }
    // The outline comes after the fill so that it lies on top, and it goes out in logical pixels.
    if (!pen_.null)
        zw_stroke_ellipse(handle_, left, top, right - left, bottom - top, pen_.width, Packed(pen_.colour));
}

// Returns the pen that was in use, so a caller can select it again afterwards.
Pen WebCanvas::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }

Brush WebCanvas::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }

}  // namespace zelto

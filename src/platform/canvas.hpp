#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelto {

// The window's client area, in pixels: every front end draws the surface at
// this size (the dialog's 170 x 125 units at 2 pixels each) and zooms it.
inline constexpr int ClientWidth = 340;
inline constexpr int ClientHeight = 250;

// A position in pixels from the top left corner of a canvas.
struct Point {
    int x = 0, y = 0;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Green{0, 255, 0};
inline constexpr Rgb Yellow{255, 255, 0};
}  // namespace colours

// Dashed and dotted lines tell lines apart where colour cannot (greyscale,
// colour blindness).
enum class PenStyle { Solid, Dashed, Dotted };

struct Pen {
    bool null = false;  // a null pen draws no outline and no line
    Rgb colour = colours::Black;
    int width = 1;  // pixels
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    bool null = false;  // a null brush leaves an ellipse's inside unpainted
    Rgb colour = colours::White;
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Immediate-mode drawing into a device: a picture bitmap or the window's
// client area. Pixels count from the top-left corner. A fresh canvas has a
// black one-pixel pen, a white brush and black text drawn transparently.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Fills [left, right) x [top, bottom): the right and bottom edges stay.
    virtual void FillRect(int left, int top, int right, int bottom, Rgb colour) = 0;
    // Draws text with its first character cell's top-left corner at (x, y).
    virtual void DrawText(int x, int y, const std::string& text) = 0;
    // Width of the text in pixels in the canvas's font.
    virtual int TextWidth(const std::string& text) = 0;
    // Height of a line of text in pixels in the canvas's font: the cell that
    // DrawText fills from its y down. The default is the bundled font's line
    // at the size of pictures.
    virtual int TextHeight() { return DefaultTextHeight; }
    static constexpr int DefaultTextHeight = 14;
    virtual void MoveTo(int x, int y) = 0;
    // Line with the current pen from the current position; the end point
    // becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // Ellipse inside the bounding box, filled with the brush, outlined with the pen.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Closed polygon through the points, filled with the brush and outlined
    // with the pen. A canvas that cannot fill draws the outline only.
    virtual void Polygon(const std::vector<Point>& points) {
        if (points.empty()) return;
        MoveTo(points.front().x, points.front().y);
        for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
        LineTo(points.front().x, points.front().y);
    }
    // Both return what they replace, so callers can put it back.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual void SetTextColour(Rgb colour) = 0;
};

}  // namespace zelto

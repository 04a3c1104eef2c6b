#pragma once

#include <string>
#include <vector>

#include "platform/canvas.hpp"

namespace zelto::testing {

// A canvas that lists the calls made on it, so that tests can check the
// positions a drawing uses without a display. Text is reckoned 7 pixels a
// character wide.
class RecordingCanvas : public Canvas {
public:
    struct Call {
        std::string op;  // "fill", "text", "move", "line", "ellipse", "polygon", "pen", "brush", "textcolour"
        int a = 0, b = 0, c = 0, d = 0;
        std::string text;
        Pen pen;
        Brush brush;
        Rgb colour;
        std::vector<Point> points;  // a polygon's
    };

    RecordingCanvas(int width = 340, int height = 250) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void FillRect(int left, int top, int right, int bottom, Rgb colour) override;
    void DrawText(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(const std::vector<Point>& points) override;
    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    void SetTextColour(Rgb colour) override;

    std::vector<Call> calls;
    Pen pen;
    Brush brush;

    // The calls of one kind, in order.
    std::vector<Call> Of(const std::string& op) const;
    // The texts drawn, in order.
    std::vector<std::string> Texts() const;
    // Whether the text was drawn at (x, y).
    bool HasText(int x, int y, const std::string& text) const;

private:
    int width_, height_;
};

}  // namespace zelto::testing

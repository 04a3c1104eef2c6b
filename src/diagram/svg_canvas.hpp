#pragma once

#include <string>
#include <vector>

#include "platform/canvas.hpp"

namespace zelto {

// A canvas that writes SVG 1.1: the diagram and the chart as a file or as
// clipboard text, without Qt. Text is set in DejaVu Sans Mono at 12 pixels,
// whose characters advance 7 pixels, as on the other canvases; a text that is
// not UTF-8, or holds control characters, has them replaced.
class SvgCanvas final : public Canvas {
public:
    SvgCanvas(int width, int height);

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
    void SetTextColour(Rgb colour) override { textColour_ = colour; }

    // The whole document.
    std::string Document();

private:
    void EndPath();
    std::string Stroke() const;
    std::string Fill() const;

    int width_, height_;
    std::string body_;
    std::string path_;  // the lines drawn since the last move or pen change
    Point current_;
    Pen pen_;
    Brush brush_;
    Rgb textColour_ = colours::Black;
};

// The text with what XML does not allow (control characters, bytes that are
// not UTF-8) replaced by U+FFFD and & < > " escaped.
std::string XmlText(const std::string& text);

}  // namespace zelto

#pragma once

#include <vector>

#include "platform/canvas.hpp"
#include "web/ellipse_spans.hpp"

namespace zelto {

// A canvas on an HTML canvas of the page, known to the page's script by a
// handle. Coordinates are logical pixels; the page keeps the window's canvas
// at the screen's pixel ratio, so it stays sharp. Texts are drawn in the
// bundled DejaVu Sans Mono, one character per cell of whole pixels as on the
// desktop; ellipses are filled row by row as the desktop fills them.
class WebCanvas final : public Canvas {
public:
    // The page's window canvas (handle 1), which the page owns.
    static constexpr int WindowHandle = 1;
    WebCanvas(int handle, int width, int height, bool owned);
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // A white picture of its own; null when the page cannot make one.
    static std::unique_ptr<WebCanvas> CreatePicture(int width, int height);
    int Handle() const { return handle_; }
    // Hands the picture to the page, which then owns it.
    int Release();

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

private:
    int handle_;
    int width_, height_;
    bool owned_;
    int x_ = 0, y_ = 0;
    Pen pen_;
    Brush brush_;
    Rgb textColour_ = colours::Black;
    std::vector<PixelSpan> spans_;
};

}  // namespace zelto

#pragma once

#include <utility>

#include "platform/canvas.hpp"

namespace zelto {

// A canvas that draws and keeps nothing, for a window surface that nobody
// sees: the batch mode's, or a fuzzer's that must not grow with its input.
class NullCanvas : public Canvas {
public:
    int Width() const override { return ClientWidth; }
    int Height() const override { return ClientHeight; }
    void FillRect(int, int, int, int, Rgb) override {}
    void DrawText(int, int, const std::string&) override {}
    int TextWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(int, int, int, int) override {}
    Pen SelectPen(const Pen& pen) override { return std::exchange(pen_, pen); }
    Brush SelectBrush(const Brush& brush) override { return std::exchange(brush_, brush); }
    void SetTextColour(Rgb) override {}

private:
    Pen pen_;
    Brush brush_;
};

}  // namespace zelto

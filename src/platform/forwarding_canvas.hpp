#pragma once

#include <string>
#include <vector>

#include "platform/canvas.hpp"

namespace zelto {

// A canvas that hands every call on to another one, so that a canvas which
// adds or changes one thing (a picture that can be saved, a canvas that
// rewords its texts) overrides only that. Base is Canvas or a kind of it.
template <class Base = Canvas>
class ForwardingCanvas : public Base {
public:
    // inner must outlive this canvas; it may still be under construction.
    explicit ForwardingCanvas(Canvas& inner) : inner_(inner) {}

    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    void FillRect(int left, int top, int right, int bottom, Rgb colour) override {
        inner_.FillRect(left, top, right, bottom, colour);
    }
    void DrawText(int x, int y, const std::string& text) override { inner_.DrawText(x, y, text); }
    int TextWidth(const std::string& text) override { return inner_.TextWidth(text); }
    int TextHeight() override { return inner_.TextHeight(); }
    void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
    void LineTo(int x, int y) override { inner_.LineTo(x, y); }
    void Ellipse(int left, int top, int right, int bottom) override {
        inner_.Ellipse(left, top, right, bottom);
    }
    void Polygon(const std::vector<Point>& points) override { inner_.Polygon(points); }
    Pen SelectPen(const Pen& pen) override { return inner_.SelectPen(pen); }
    Brush SelectBrush(const Brush& brush) override { return inner_.SelectBrush(brush); }
    void SetTextColour(Rgb colour) override { inner_.SetTextColour(colour); }

private:
    Canvas& inner_;
};

}  // namespace zelto

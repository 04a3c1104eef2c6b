#pragma once

#include <string>

#include "platform/canvas.hpp"

namespace zelto {

// A canvas that hands everything on to another one, with every text first put
// into a front end's own words (Words maps a text to the text shown). The
// window and the page paint their hint line through it.
template <std::string (*Words)(const std::string&)>
class WordedCanvas final : public Canvas {
public:
    explicit WordedCanvas(Canvas& inner) : inner_(inner) {}
    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    void FillRect(int left, int top, int right, int bottom, Rgb colour) override {
        inner_.FillRect(left, top, right, bottom, colour);
    }
    void DrawText(int x, int y, const std::string& text) override { inner_.DrawText(x, y, Words(text)); }
    int TextWidth(const std::string& text) override { return inner_.TextWidth(Words(text)); }
    int TextHeight() override { return inner_.TextHeight(); }
    void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
    void LineTo(int x, int y) override { inner_.LineTo(x, y); }
    void Ellipse(int left, int top, int right, int bottom) override {
        inner_.Ellipse(left, top, right, bottom);
    }
    Pen SelectPen(const Pen& pen) override { return inner_.SelectPen(pen); }
    Brush SelectBrush(const Brush& brush) override { return inner_.SelectBrush(brush); }
    void SetTextColour(Rgb colour) override { inner_.SetTextColour(colour); }

private:
    Canvas& inner_;
};

}  // namespace zelto

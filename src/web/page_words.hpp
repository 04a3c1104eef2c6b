#pragma once

#include <string>

#include "platform/canvas.hpp"

namespace zelto {

// A text of the calculator as the page shows it: the original's words that
// are not true in the browser say what is: the about box's pop-up opens by a
// right click, and the hint offers the picture as a download, as there is no
// paint program to start. Everything else as it stands. The batch mode
// (zeltoBatch) prints the texts themselves.
std::string PageWords(const std::string& text);

// The window's canvas with every text in the page's words.
class PageWordsCanvas final : public Canvas {
public:
    explicit PageWordsCanvas(Canvas& inner) : inner_(inner) {}
    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    void FillRect(int left, int top, int right, int bottom, Rgb colour) override {
        inner_.FillRect(left, top, right, bottom, colour);
    }
    void DrawText(int x, int y, const std::string& text) override { inner_.DrawText(x, y, PageWords(text)); }
    int TextWidth(const std::string& text) override { return inner_.TextWidth(PageWords(text)); }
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

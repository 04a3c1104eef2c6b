#pragma once

#include <QString>
#include <string>

#include "platform/canvas.hpp"

namespace zelto {

// Loads, once, the window's translation into the desktop's language and Qt's
// own (the buttons of its boxes and dialogs). Without one the window speaks
// English.
void InstallTranslations();

// A text of the calculator (a message, a caption, a menu item, the hint
// line), given as it stands in the Qt-free code, as the window shows it: in
// the desktop's language where a translation has it; otherwise in the
// window's English, which says what is true on this desktop where the
// original's words name a system menu or PaintBrush. The batch mode never
// comes here and prints the texts themselves.
QString WindowText(const QString& text);
QString WindowText(const std::string& localBytes);

// The sentence about the paint program and the hint's "[start ...]", for
// the program that a click on the hint starts here.
QString PaintTipSentence();
QString PaintHintText(int maxPixelWidth);

// A canvas that draws every text in the window's words: the window paints
// its hint line through it.
class WindowWordsCanvas final : public Canvas {
public:
    explicit WindowWordsCanvas(Canvas& inner) : inner_(inner) {}
    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    void FillRect(int left, int top, int right, int bottom, Rgb colour) override {
        inner_.FillRect(left, top, right, bottom, colour);
    }
    void DrawText(int x, int y, const std::string& text) override { inner_.DrawText(x, y, Worded(text)); }
    int TextWidth(const std::string& text) override { return inner_.TextWidth(Worded(text)); }
    void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
    void LineTo(int x, int y) override { inner_.LineTo(x, y); }
    void Ellipse(int left, int top, int right, int bottom) override {
        inner_.Ellipse(left, top, right, bottom);
    }
    Pen SelectPen(const Pen& pen) override { return inner_.SelectPen(pen); }
    Brush SelectBrush(const Brush& brush) override { return inner_.SelectBrush(brush); }
    void SetTextColour(Rgb colour) override { inner_.SetTextColour(colour); }

private:
    // The canvas takes UTF-8.
    static std::string Worded(const std::string& text) { return WindowText(text).toUtf8().toStdString(); }
    Canvas& inner_;
};

}  // namespace zelto

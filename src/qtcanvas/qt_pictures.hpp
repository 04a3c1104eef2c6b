#pragma once

#include <QGuiApplication>
#include <memory>

#include "platform/picture_canvas.hpp"
#include "qtcanvas/qimage_canvas.hpp"

namespace zelto {

// A picture on a QImage, written out as PNG.
class QtPicture final : public PictureCanvas {
public:
    QtPicture(int width, int height) : canvas_(width, height) {}

    int Width() const override { return canvas_.Width(); }
    int Height() const override { return canvas_.Height(); }
    void FillRect(int left, int top, int right, int bottom, Rgb colour) override {
        canvas_.FillRect(left, top, right, bottom, colour);
    }
    void DrawText(int x, int y, const std::string& text) override { canvas_.DrawText(x, y, text); }
    int TextWidth(const std::string& text) override { return canvas_.TextWidth(text); }
    void MoveTo(int x, int y) override { canvas_.MoveTo(x, y); }
    void LineTo(int x, int y) override { canvas_.LineTo(x, y); }
    void Ellipse(int left, int top, int right, int bottom) override {
        canvas_.Ellipse(left, top, right, bottom);
    }
    Pen SelectPen(const Pen& pen) override { return canvas_.SelectPen(pen); }
    Brush SelectBrush(const Brush& brush) override { return canvas_.SelectBrush(brush); }
    void SetTextColour(Rgb colour) override { canvas_.SetTextColour(colour); }

    bool SavePng(const std::string& fileName, std::string& error) override;
    // Ends the drawing; the picture as it stands.
    const QImage& Image();

private:
    QImageCanvas canvas_;
    QImage image_;
    bool finished_ = false;
};

// Makes QtPictures. Qt's fonts need a GUI application: when there is none, the
// maker makes one on the offscreen platform (so no display is needed) and
// ends it when it goes.
class QtPictureMaker final : public PictureMaker {
public:
    QtPictureMaker();
    ~QtPictureMaker() override;
    std::unique_ptr<PictureCanvas> MakePicture(int width, int height) override;

private:
    std::unique_ptr<QGuiApplication> app_;
    int argc_ = 1;
    char name_[6] = "zelto";
    char* argv_[2] = {name_, nullptr};
};

}  // namespace zelto

#pragma once

#include <QGuiApplication>
#include <memory>

#include "platform/forwarding_canvas.hpp"
#include "platform/picture_canvas.hpp"
#include "qtcanvas/qimage_canvas.hpp"

namespace zelto {

// A picture on a QImage, written out as PNG.
class QtPicture final : public ForwardingCanvas<PictureCanvas> {
public:
    // At a screen's pixel ratio the picture has that many pixels a point.
    QtPicture(int width, int height, qreal devicePixelRatio = 1.0)
        : ForwardingCanvas(canvas_), canvas_(width, height, devicePixelRatio) {}

    Result SavePng(const std::string& fileName) override;
    Result EncodePng(std::string& png) override;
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

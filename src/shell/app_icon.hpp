#pragma once

#include <QIcon>
#include <QImage>
#include <cstdint>
#include <span>

namespace zelto {

// The program's icon at size x size pixels: a pocket calculator (black display
// strip with yellow digits above three rows of four grey keys) on the window's
// blue ground with a red and a smaller green quarter disc in the top-left
// corner. data/org.example.Zelto.svg is the same drawing.
QImage RenderAppIcon(int size);

// That drawing at one size, as premultiplied ARGB pixels, rows top to bottom.
struct IconBitmap {
    int size;
    const std::uint32_t* pixels;
};
// The sizes the window offers, rendered at build time (app_icon_bitmaps.cpp
// in the build tree, written by zelto_icon_render).
std::span<const IconBitmap> AppIconBitmaps();
// The window's icon: those bitmaps, used as they are.
QIcon AppIcon();

}  // namespace zelto

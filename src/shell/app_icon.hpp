#pragma once

#include <QIcon>
#include <QImage>

namespace zelto {

// The program's icon at size x size pixels: a pocket calculator (black display
// strip with yellow digits above three rows of four grey keys) on the window's
// blue ground with a red and a smaller green quarter disc in the top-left
// corner. data/org.example.Zelto.svg is the same drawing.
QImage RenderAppIcon(int size);
QIcon AppIcon();

}  // namespace zelto

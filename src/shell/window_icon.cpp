#include <QPixmap>

#include "shell/app_icon.hpp"

namespace zelto {

QIcon AppIcon() {
    // Drawn at build time: nothing is painted or decoded at start.
    QIcon icon;
    for (const IconBitmap& bitmap : AppIconBitmaps())
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(bitmap.pixels), bitmap.size,
                                                 bitmap.size, QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

}  // namespace zelto

// The entry point of zelto-pictures.so, which the batch mode opens at its
// first picture.
#include "platform/modules.hpp"
#include "qtcanvas/qt_pictures.hpp"

extern "C" __attribute__((visibility("default"))) zelto::PictureMaker* zelto_open_pictures(
    int interfaceVersion) {
    if (interfaceVersion != zelto::PictureInterfaceVersion) return nullptr;
    return new zelto::QtPictureMaker;
}

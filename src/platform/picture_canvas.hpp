#pragma once

#include <memory>
#include <string>

#include "platform/canvas.hpp"
#include "platform/result.hpp"

namespace zelto {

// A picture for the clipboard that can also be written out as a PNG file.
class PictureCanvas : public Canvas {
public:
    // Writes the picture through a temporary file and a rename; a failure
    // says why it could not be written.
    virtual Result SavePng(const std::string& fileName) = 0;
    // The picture as the bytes of a PNG file (for standard output); a
    // failure says why it cannot be encoded.
    virtual Result EncodePng(std::string& png) = 0;
};

// Makes the pictures of a front end without a window. The maker outlives
// every picture it made.
class PictureMaker {
public:
    virtual ~PictureMaker() = default;
    // A white picture of that size; null when it cannot be made.
    virtual std::unique_ptr<PictureCanvas> MakePicture(int width, int height) = 0;
};

}  // namespace zelto

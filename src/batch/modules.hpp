#pragma once

#include <memory>
#include <string>

#include "platform/picture_canvas.hpp"

namespace zelto {

// Opens one of the program's own shared libraries (the file name of
// platform/modules.hpp) and gives the address of its entry point, or null
// with the reason in error. It is looked for beside the program (the build
// tree) and then in the program's library folder of the installed layout.
void* OpenModuleEntry(const char* fileName, const char* entryName, std::string& error);

// Replaces the process with the window's program (looked for as the
// libraries are), with the same arguments. It returns only when that cannot
// be done: 1, after saying why on standard error.
int RunWindow(char** argv);

// The QImage pictures, opened at the first picture. When the library cannot
// be opened, that is said once on standard error and no picture can be made.
class ModulePictureMaker final : public PictureMaker {
public:
    ~ModulePictureMaker() override;
    std::unique_ptr<PictureCanvas> MakePicture(int width, int height) override;
    bool Failed() const { return failed_; }

private:
    std::unique_ptr<PictureMaker> maker_;
    bool failed_ = false;
};

}  // namespace zelto

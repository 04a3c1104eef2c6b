#pragma once

namespace zelto {

class PictureMaker;

// The parts of the program that need Qt are files of their own, opened only
// when they are needed, so that the batch mode starts without loading Qt.

// The QImage pictures of the batch mode. The entry gives a maker (the caller
// deletes it), or null when the library was built for another interface.
inline constexpr const char* PictureModuleFile = "zelto-pictures.so";
inline constexpr const char* PictureEntryName = "zelto_open_pictures";
// Changes whenever PictureMaker or PictureCanvas change.
inline constexpr int PictureInterfaceVersion = 2;
using PictureEntry = PictureMaker* (*)(int interfaceVersion);

// The window's program, which the program replaces itself with (the same
// arguments). Being a program of its own, linked against Qt and the shared
// C++ runtime, it loads Qt as any Qt program does: no second runtime beside
// the one Qt loads, and none of the cost of opening Qt with dlopen, whose
// symbols each of Qt's own relocations then looks up past the program's
// libraries first (some 2 M instructions at every start).
inline constexpr const char* WindowProgramFile = "zelto-window";

}  // namespace zelto

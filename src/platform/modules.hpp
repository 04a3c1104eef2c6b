#pragma once

namespace zelto {

class PictureMaker;

// The parts of the program that need Qt are shared libraries of their own,
// opened only when they are needed, so that the batch mode starts without
// loading Qt. Each has one C entry point.

// The QImage pictures of the batch mode. The entry gives a maker (the caller
// deletes it), or null when the library was built for another interface.
inline constexpr const char* PictureModuleFile = "zelto-pictures.so";
inline constexpr const char* PictureEntryName = "zelto_open_pictures";
// Changes whenever PictureMaker or PictureCanvas change.
inline constexpr int PictureInterfaceVersion = 2;
using PictureEntry = PictureMaker* (*)(int interfaceVersion);

// The window: the entry runs the Qt application with the program's arguments
// and returns its exit status.
inline constexpr const char* WindowModuleFile = "zelto-window.so";
inline constexpr const char* WindowEntryName = "zelto_window_main";
using WindowEntry = int (*)(int argc, char** argv);
// The program that opens the window library with the shared C++ runtime
// alone: the program replaces itself with it, so that its own linked-in
// runtime does not stay in the window's process beside the one Qt loads.
inline constexpr const char* WindowProgramFile = "zelto-window";

}  // namespace zelto

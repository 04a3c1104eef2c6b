// The window's own program, which zelto replaces itself with when the window
// is wanted. It is linked against the shared C++ runtime, the one that Qt
// loads anyway, so that the window's process holds one runtime, not two.
#include "batch/modules.hpp"

int main(int argc, char** argv) { return zelto::RunWindow(argc, argv); }

#pragma once

#include <string>
#include <string_view>

namespace zelto {

// Writes a file the user asked for (a diagram, a picture) through a
// temporary file beside it and a rename, every step checked: a failed write
// leaves the old file as it was. A target that exists and is no regular file
// (a device, a FIFO, a folder) is refused. The new file's mode is 0666 less
// the umask, as any tool's. False, with the reason in error, on failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace zelto

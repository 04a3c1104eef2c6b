#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace zelto {

// How a write went, for each writer to say in its own words.
struct WriteOutcome {
    enum class Step {
        Done,
        NotRegular,  // the target exists and is no regular file; kind holds its type
        Temporary,   // the temporary file could not be made
        Mode,        // the temporary file could not be given its mode
        Write,       // writing, syncing or closing the temporary file failed
        Replace,     // the rename over the target failed
    };
    Step step = Step::Done;
    int cause = 0;          // errno, for every failed step but NotRegular
    mode_t kind = 0;        // st_mode of the target, for NotRegular
    std::string temporary;  // the temporary file's name (relative to the folder, as name is)

    bool Done() const { return step == Step::Done; }
};

// The program's one way of writing a file: the bytes go to a new temporary
// file beside the target (name, relative to the folder open as folderFd, or
// to the working folder with AT_FDCWD), every byte checked, synced, closed,
// and renamed over the target, so that a failure at any step leaves the old
// file as it was and no temporary file. A target that exists and is not a
// regular file (a folder, a FIFO, a device, a link) is refused: a rename would
// put the file in its place. The temporary is made with createMode (less the
// umask) without following links, then given exactMode when one is asked for.
// The program ignores SIGXFSZ, so a file-size limit is a failed write.
WriteOutcome WriteAtomically(int folderFd, const std::string& name, std::string_view bytes, mode_t createMode,
                             std::optional<mode_t> exactMode);

// A file the user asked for (a diagram, a picture): a link is followed to the
// file it names, which is replaced and the link kept. A new file's mode is
// 0666 less the umask, as any tool's; a file replaced keeps its mode, and one
// the user may not write is not replaced.
WriteOutcome WriteUserFile(const std::string& path, std::string_view bytes);

// The reason a write of a user's file failed, as the batch mode prints it
// after "cannot write FILE: ".
Text UserFileFailure(const WriteOutcome& outcome);

// WriteUserFile, with the reason of a failure.
Result WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zelto

#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/input_file.hpp"
#include "platform/result.hpp"

namespace zelto {

// The base folders of the XDG rules from the environment: the variable when it
// is an absolute path (a relative one is ignored, as the rules ask), else the
// default below HOME (absolute too), else nothing.
std::optional<std::string> ConfigHome(const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME"),
                                      const char* home = std::getenv("HOME"));
std::optional<std::string> StateHome(const char* xdgStateHome = std::getenv("XDG_STATE_HOME"),
                                     const char* home = std::getenv("HOME"));

// A folder the program keeps its own files in ($XDG_STATE_HOME/zelto,
// $XDG_CONFIG_HOME/zelto), open as a descriptor so that every file in it is
// reached without following a link put in the folder's place.
//
// Opening makes the folder 0700 when it is missing (and its missing parents,
// 0700 too, as the XDG rules ask of base folders). An existing folder is taken
// only when it is a folder itself, not a symbolic link, owned by the user and
// writable by them; a folder of ours that others may look into is made 0700.
// Anything else is left as it is and not opened: Error says why.
class KeptFolder {
public:
    enum class Create { IfMissing, Never };

    KeptFolder(const std::string& path, Create create);
    ~KeptFolder();
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // True when the folder is simply not there (Create::Never): nothing kept yet.
    bool Missing() const { return missing_; }
    const Text& Error() const { return error_; }
    const std::string& Path() const { return path_; }

    // Takes the folder's lock, which every program that writes here takes
    // first, waiting at most waitMilliseconds for another holder. The lock
    // lives on the folder's own descriptor, so no lock file (which a FIFO
    // could replace) is ever opened. Released by Unlock or at the end.
    Result Lock(int waitMilliseconds);
    void Unlock();

    bool ReadWhole(const std::string& name, std::uint64_t maxBytes, std::string& out,
                   InputFile::Status& status, Text& cause) const;

    // Writes the bytes as the file name: through a temporary file (0600) in
    // the folder, synced, and renamed over the old one. Every step is checked;
    // on failure the old file stays and no temporary file is left.
    Result Write(const std::string& name, std::string_view bytes) const;
    // Renames a file in the folder (to set it aside); false with errno set.
    bool Rename(const std::string& from, const std::string& to) const;
    bool Exists(const std::string& name) const;
    // Removes the file; a missing file is no failure.
    Result Remove(const std::string& name) const;
    // Renames a damaged or foreign file beside itself ("history.damaged-
    // 20261222-150102") so that it is neither lost nor overwritten, private
    // (0600) when it is a regular file. The new name within the folder, or
    // nothing (errno set) when it could not be renamed.
    std::optional<std::string> SetAside(const std::string& name) const;

private:
    void MakePrivate(const std::string& name) const;

    int fd_ = -1;
    bool locked_ = false;
    bool missing_ = false;
    std::string path_;
    Text error_;
};

// The folder of a path and its last name.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// What the reading of a kept file came to; each loader adds what it read.
struct KeptLoad {
    enum Status {
        Read,      // the file was ours and is taken (nothing when there was no file)
        SetAside,  // the file was damaged or foreign; renamed to setAsideAs
        Failed,    // it can be neither read nor set aside: error says why
    };
    Status status = Read;
    std::string setAsideAs;
    Text error;
};

// What stands in a kept file's place and is no regular file (a FIFO, a
// folder, a device, a link). The two kept files differ on purpose: the
// history is the user's work, so whatever takes its place is set aside and a
// new tape is kept; the remembered settings are a convenience, so what the
// program did not make is left as it is and that run remembers nothing.
enum class NotRegularFile { SetAside, Refuse };

// Reads the file name in the folder, at most maxBytes of it, without waiting
// and without following a link. take gets the text and says whether it is
// ours; a text that is not, and a file larger than maxBytes, is set aside.
KeptLoad LoadKeptFile(const KeptFolder& folder, const std::string& name, std::uint64_t maxBytes,
                      NotRegularFile notRegular, const std::function<bool(std::string_view text)>& take);

// The same for the file at path, its folder opened to read (never made): a
// missing folder holds nothing yet, one that is not ours fails with its reason.
KeptLoad LoadKeptFile(const std::string& path, std::uint64_t maxBytes, NotRegularFile notRegular,
                      const std::function<bool(std::string_view text)>& take);

// Writes the file at path anew under its folder's lock (the folder made when
// missing), waiting at most lockMilliseconds for another writer. make gives
// the new text from what the folder holds now, or leaves it empty when the
// file is to stay as it is; a failure from make writes nothing.
Result RewriteKeptFile(
    const std::string& path, int lockMilliseconds,
    const std::function<Result(const KeptFolder& folder, std::optional<std::string>& text)>& make);

}  // namespace zelto

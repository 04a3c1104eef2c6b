#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text.hpp"

namespace zelto {

// A file the program reads (the settings file, the list file, a clipboard
// file), opened so that nothing can make it wait: the open itself does not
// block (a FIFO without a writer, a terminal), and only what the open
// descriptor shows to be a regular file is read. Checking the name first and
// opening it afterwards would leave a gap in which the file can be swapped.
class InputFile {
public:
    enum class Status { Open, Missing, NotRegular, Unreadable, TooLarge };

    // maxBytes bounds the reading: a larger file is refused at once, and one
    // that grows while it is read ends there.
    InputFile(const std::string& path, std::uint64_t maxBytes);
    // The file name in the folder open as folderFd, reached without following
    // a symbolic link: a link there is no regular file.
    InputFile(int folderFd, const std::string& name, std::uint64_t maxBytes);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return status_ == Status::Open; }
    Status GetStatus() const { return status_; }
    // Why the file cannot be read, in words for a message ("Permission
    // denied", "not a regular file (a FIFO)"); after a failed read, its cause.
    const Text& CauseText() const { return cause_; }
    std::string Cause() const { return cause_.English(); }
    // The size the open descriptor showed, in bytes.
    std::uint64_t Size() const { return size_; }
    std::uint64_t MaxBytes() const { return maxBytes_; }

    // Up to size bytes; 0 at the end of the file. A failed read, or a file
    // that grew past the bound, ends the reading too: ReadFailed tells it,
    // GetStatus and Cause say why.
    std::size_t Read(char* buffer, std::size_t size);
    bool ReadFailed() const { return readFailed_; }

private:
    void Take(int fd, int openError, std::uint64_t maxBytes);
    std::size_t ReadSome(char* buffer, std::size_t size);

    int fd_ = -1;
    Status status_ = Status::Missing;
    Text cause_;
    std::uint64_t size_ = 0;
    std::uint64_t maxBytes_ = 0;
    std::uint64_t left_ = 0;
    bool readFailed_ = false;
};

// The whole of a file of at most maxBytes; false when it cannot be read, with
// the file's status and cause.
bool ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string& out,
                   InputFile::Status& status, std::string& cause);
// The rest of an open file, at most the bound it was opened with.
bool ReadRest(InputFile& file, std::string& out);

// The cause "not a regular file (a FIFO)" of such a file.
Text NotRegularCause(mode_t mode);

}  // namespace zelto

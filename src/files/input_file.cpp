#include "files/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace zelto {

namespace {

// What a file that is no regular file is ("a FIFO", "a directory"), a marked text.
const char* KindOfFile(mode_t mode) {
    if (S_ISLNK(mode)) return ZELTO_TEXT("zelto", "a symbolic link");
    if (S_ISDIR(mode)) return ZELTO_TEXT("zelto", "a directory");
    if (S_ISFIFO(mode)) return ZELTO_TEXT("zelto", "a FIFO");
    if (S_ISCHR(mode)) return ZELTO_TEXT("zelto", "a character device");
    if (S_ISBLK(mode)) return ZELTO_TEXT("zelto", "a block device");
    if (S_ISSOCK(mode)) return ZELTO_TEXT("zelto", "a socket");
    return ZELTO_TEXT("zelto", "not a plain file");
}

Text TooLarge(std::uint64_t bytes) {
    constexpr std::uint64_t MiB = 1 << 20;
    const Text size = bytes % MiB == 0 ? Text(ZELTO_TEXT("zelto", "%1 MiB"), {std::to_string(bytes / MiB)})
                                       : Text(ZELTO_TEXT("zelto", "%1 bytes"), {std::to_string(bytes)});
    return Text(ZELTO_TEXT("zelto", "larger than %1"), {size});
}

// The system's own words, in the language it speaks to this process.
Text SystemCause(int error) { return std::string(std::strerror(error)); }

}  // namespace

Text NotRegularCause(mode_t mode) {
    return Text(ZELTO_TEXT("zelto", "not a regular file (%1)"), {Text(KindOfFile(mode))});
}

InputFile::InputFile(const std::string& path, std::uint64_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer, and a terminal line for its carrier. No controlling terminal is
    // taken on the way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    Take(fd, errno, maxBytes);
}

InputFile::InputFile(int folderFd, const std::string& name, std::uint64_t maxBytes) {
    const int fd =
        ::openat(folderFd, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0 && errno == ELOOP) {
        status_ = Status::NotRegular;
        cause_ = NotRegularCause(S_IFLNK);
        return;
    }
    Take(fd, errno, maxBytes);
}

void InputFile::Take(int fd, int openError, std::uint64_t maxBytes) {
    fd_ = fd;
    if (fd_ < 0) {
        status_ = openError == ENOENT || openError == ENOTDIR ? Status::Missing : Status::Unreadable;
        cause_ = SystemCause(openError);
        return;
    }
    struct stat info;
    if (::fstat(fd_, &info) != 0) {
        status_ = Status::Unreadable;
        cause_ = SystemCause(errno);
    } else if (!S_ISREG(info.st_mode)) {
        status_ = Status::NotRegular;
        cause_ = NotRegularCause(info.st_mode);
    } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        status_ = Status::TooLarge;
        cause_ = TooLarge(maxBytes);
    } else {
        status_ = Status::Open;
        size_ = static_cast<std::uint64_t>(info.st_size);
        maxBytes_ = left_ = maxBytes;
        return;
    }
    ::close(fd_);
    fd_ = -1;
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    if (fd_ < 0 || readFailed_ || size == 0) return 0;
    if (left_ == 0) {
        // At the bound: one byte more means the file grew past it.
        char probe;
        if (ReadSome(&probe, 1) == 1) {
            readFailed_ = true;
            status_ = Status::TooLarge;
            cause_ = TooLarge(maxBytes_);
        }
        return 0;
    }
    const std::size_t n = ReadSome(buffer, std::min<std::uint64_t>(size, left_));
    left_ -= n;
    return n;
}

std::size_t InputFile::ReadSome(char* buffer, std::size_t size) {
    size = std::min<std::size_t>(size, std::numeric_limits<ssize_t>::max());
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EINTR) continue;
        readFailed_ = true;
        status_ = Status::Unreadable;
        cause_ = SystemCause(errno);
        return 0;
    }
}

bool ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string& out,
                   InputFile::Status& status, std::string& cause) {
    InputFile file(path, maxBytes);
    const bool read = file.IsOpen() && ReadRest(file, out);
    status = file.GetStatus();
    cause = file.Cause();
    return read;
}

bool ReadRest(InputFile& file, std::string& out) {
    out.clear();
    if (!file.IsOpen()) return false;
    // The size seen at the open is the usual size; a file that grows is read
    // on, up to the bound.
    out.resize(static_cast<std::size_t>(file.Size()) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == out.size())
            out.resize(
                std::min<std::uint64_t>(std::max<std::size_t>(out.size() * 2, 1 << 16), file.MaxBytes() + 1));
        const std::size_t n = file.Read(out.data() + used, out.size() - used);
        if (n == 0) break;
        used += n;
    }
    out.resize(used);
    return !file.ReadFailed();
}

}  // namespace zelto

#include "files/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace zelto {

namespace {

// Unique among this program's writes; O_EXCL makes sure of the rest (a
// leftover of an earlier run, another program's file).
std::string TemporaryName(const std::string& name) {
    static std::atomic<unsigned> count{0};
    return name + "." + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

}  // namespace

WriteOutcome WriteAtomically(int folderFd, const std::string& name, std::string_view bytes, mode_t createMode,
                             std::optional<mode_t> exactMode) {
    WriteOutcome outcome;
    auto failed = [&](WriteOutcome::Step step, int cause) {
        outcome.step = step;
        outcome.cause = cause;
        return outcome;
    };
    struct stat info {};
    if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode)) {
        outcome.step = WriteOutcome::Step::NotRegular;
        outcome.kind = info.st_mode;
        return outcome;
    }
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        outcome.temporary = TemporaryName(name);
        fd = ::openat(folderFd, outcome.temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, createMode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return failed(WriteOutcome::Step::Temporary, errno);
    auto fail = [&](WriteOutcome::Step step, int cause) {
        if (fd >= 0) ::close(fd);
        ::unlinkat(folderFd, outcome.temporary.c_str(), 0);
        return failed(step, cause);
    };
    if (exactMode && ::fchmod(fd, *exactMode) != 0) return fail(WriteOutcome::Step::Mode, errno);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(WriteOutcome::Step::Write, n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    // On the disk before the rename, so that a crash leaves the old file or the new one.
    if (::fsync(fd) != 0) return fail(WriteOutcome::Step::Write, errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(WriteOutcome::Step::Write, errno);
    if (::renameat(folderFd, outcome.temporary.c_str(), folderFd, name.c_str()) != 0)
        return fail(WriteOutcome::Step::Replace, errno);
    return outcome;
}

WriteOutcome WriteUserFile(const std::string& path, std::string_view bytes) {
    std::string target = path;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        // A link that leads nowhere stays the target, and is refused as no regular file.
        // Into a buffer of PATH_MAX, which the checked form of realpath guards.
        char real[PATH_MAX];
        if (::realpath(path.c_str(), real) != nullptr) target = real;
    }
    std::optional<mode_t> keptMode;
    if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        // A file the user made read-only is theirs to keep, as for a tool that writes into it.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            WriteOutcome refused;
            refused.step = WriteOutcome::Step::Replace;
            refused.cause = errno;
            return refused;
        }
        keptMode = info.st_mode & 0777;
    }
    return WriteAtomically(AT_FDCWD, target, bytes, 0666, keptMode);
}

Text UserFileFailure(const WriteOutcome& outcome) {
    if (outcome.step == WriteOutcome::Step::NotRegular) return ZELTO_TEXT("zelto", "not a regular file");
    return std::string(std::strerror(outcome.cause));
}

Result WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const WriteOutcome outcome = WriteUserFile(path, bytes);
    if (outcome.Done()) return {};
    return Result::Failure(UserFileFailure(outcome));
}

}  // namespace zelto

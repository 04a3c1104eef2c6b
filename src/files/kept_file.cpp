/*
 * Opens, checks and locks a folder private to the user, and reads, replaces or sets aside the
 * files in it. The KeptFolder constructor ends with a descriptor in fd_, with missing_ set, or
 * with a reason in error_, and the later operations name files relative to that descriptor.
 * LoadKeptFile reads a file, hands its text to take and renames the file away when take refuses
 * it. RewriteKeptFile opens the folder, locks it, asks make for the text and writes it. Write
 * takes no lock itself, so a direct caller has to hold it to keep writers apart.
 */
#include "files/kept_file.hpp"

#include "files/output_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

namespace zelto {

namespace {

// A pattern of "%1" the path and "%2" the system's words for the error.
Text Errno(const char* pattern, const std::string& path, int error = errno) {
    // The default for error reads errno at the moment of the call, so a caller that makes another
    // system call in between has to save the number and pass it.
    return Text(pattern, {path, std::string(std::strerror(error))});
}

// With variable "state" and home "/home/u" the relative variable is passed over and the result is
// home plus below, "/home/u/.local/state". The test of the first character also turns down an
// empty string.
std::optional<std::string> BaseFolder(const char* variable, const char* home, const char* below) {
    if (variable && variable[0] == '/') return std::string(variable);
    if (home && home[0] == '/') return std::string(home) + below;
    return std::nullopt;
}

// Makes the missing folders on the way to path, 0700 each; existing ones,
// links included (a home that is a link is common), are left as they are.
Result MakeParents(const std::string& path) {
    // The search starts at 1 to skip the root's slash, and a part is made only when a slash
    // follows it. For "/home/u/.config/zelto" that is "/home", "/home/u" and "/home/u/.config";
    // the last name is left to the KeptFolder constructor, which opens it with stricter rules.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return Result::Failure(Errno(ZELTO_TEXT("zelto", "cannot make the folder %1: %2"), part));
    }
    return {};
}

}  // namespace

std::optional<std::string> ConfigHome(const char* xdgConfigHome, const char* home) {
    return BaseFolder(xdgConfigHome, home, "/.config");
}

std::optional<std::string> StateHome(const char* xdgStateHome, const char* home) {
    return BaseFolder(xdgStateHome, home, "/.local/state");
}

// "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".", so the result can be opened as a
// folder in each case.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

KeptFolder::KeptFolder(const std::string& path, Create create) : path_(path) {
    const std::string parent = FolderOf(path);
    const std::string name = NameOf(path);
    if (create == Create::IfMissing) {
        if (Result made = MakeParents(path); !made) {
            error_ = made.Reason();
            return;
        }
    }
    // No O_NOFOLLOW here: links on the way to the folder are followed, and just the last name must
    // not be one.
    const int parentFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) {
        if (errno == ENOENT && create == Create::Never)
            missing_ = true;
        else
            error_ = Errno(ZELTO_TEXT("zelto", "cannot open the folder %1: %2"), parent);
        return;
    }
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    // Tried before making anything, so an existing folder goes through the same checks below as a
    // new one.
    int fd = ::openat(parentFd, name.c_str(), flags);
    bool made = false;
    if (fd < 0 && errno == ENOENT && create == Create::IfMissing) {
        if (::mkdirat(parentFd, name.c_str(), 0700) == 0) made = true;
        // EEXIST means another program made the folder since the first try. The second open uses
        // the same flags, so a link put there meanwhile is still refused.
        if (made || errno == EEXIST) fd = ::openat(parentFd, name.c_str(), flags);
    }
    // Saved because close may change errno, and the branches below choose by it.
    const int openError = errno;
    ::close(parentFd);
    if (fd < 0) {
        if (openError == ENOENT && create == Create::Never)
            missing_ = true;
        else if (openError == ELOOP || openError == ENOTDIR) {
            // With O_DIRECTORY and O_NOFOLLOW together a link may be reported as ENOTDIR as well
            // as ELOOP, so lstat decides which message is true.
            struct stat info {};
            const bool link = ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
            error_ = Text(link ? ZELTO_TEXT("zelto", "%1 is a symbolic link")
                               : ZELTO_TEXT("zelto", "%1 is not a folder"),
                          {path});
        } else
            error_ = Errno(made ? ZELTO_TEXT("zelto", "cannot open the folder %1: %2")
                                : ZELTO_TEXT("zelto", "cannot make the folder %1: %2"),
                           path, openError);
        return;
    }
    // The checks look at the open descriptor, not the path, so they hold for the very folder used
    // later. Mode 0500 is refused because the owner cannot write, while 0755 is narrowed to 0700;
    // the mask 07777 makes a set-group-ID or sticky bit count as a difference too.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error_ = Errno(ZELTO_TEXT("zelto", "cannot look at the folder %1: %2"), path);
    } else if (info.st_uid != ::geteuid()) {
        error_ = Text(ZELTO_TEXT("zelto", "%1 belongs to another user"), {path});
    } else if ((info.st_mode & S_IWUSR) == 0 || (info.st_mode & S_IXUSR) == 0) {
        error_ = Text(ZELTO_TEXT("zelto", "%1 is not writable"), {path});
    } else if ((info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
        error_ = Errno(ZELTO_TEXT("zelto", "cannot make private the folder %1: %2"), path);
    } else {
        // The descriptor passes to the object and the destructor closes it; the refusing branches
        // reach the close below instead, with fd_ still -1.
        fd_ = fd;
        return;
    }
    ::close(fd);
}

KeptFolder::~KeptFolder() {
    if (fd_ >= 0) ::close(fd_);
}

// Tries without blocking and sleeps 10 ms between tries. The time is checked after a try, so a
// wait of 0 still tries once, and a wait of 25 may try at about 0, 10, 20 and 30 ms before giving
// up. The steady clock keeps a change of the system time from stretching the wait.
Result KeptFolder::Lock(int waitMilliseconds) {
    if (fd_ < 0) return Result::Failure(error_);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            locked_ = true;
            return {};
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Result::Failure(Errno(ZELTO_TEXT("zelto", "cannot lock the folder %1: %2"), path_));
        if (std::chrono::steady_clock::now() >= until)
            return Result::Failure(Text(ZELTO_TEXT("zelto", "%1 is kept busy by another program"), {path_}));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void KeptFolder::Unlock() {
    if (locked_) ::flock(fd_, LOCK_UN);
    locked_ = false;
}

bool KeptFolder::ReadWhole(const std::string& name, std::uint64_t maxBytes, std::string& out,
                           InputFile::Status& status, Text& cause) const {
    InputFile file(fd_, name, maxBytes);
    const bool read = file.IsOpen() && ReadRest(file, out);
    // Taken after the read, and on failure too, since LoadKeptFile chooses between nothing kept,
    // failing and setting aside by this status.
    status = file.GetStatus();
    cause = file.CauseText();
    return read;
}

Result KeptFolder::Write(const std::string& name, std::string_view bytes) const {
    if (fd_ < 0) return Result::Failure(error_);
    // The umask may take bits of 0600 away; nothing more is wanted.
    const WriteOutcome outcome = WriteAtomically(fd_, name, bytes, 0600, 0600);
    // Names the temporary file for the steps that fail while working on it; the others name the
    // folder or the final file.
    const std::string shown = path_ + "/" + outcome.temporary;
    switch (outcome.step) {
        case WriteOutcome::Step::Done: return {};
        case WriteOutcome::Step::NotRegular:
            return Result::Failure(Text(ZELTO_TEXT("zelto", "cannot replace %1: %2"),
                                        {path_ + "/" + name, NotRegularCause(outcome.kind)}));
        case WriteOutcome::Step::Temporary:
            return Result::Failure(
                Errno(ZELTO_TEXT("zelto", "cannot make a temporary file in %1: %2"), path_, outcome.cause));
        case WriteOutcome::Step::Mode:
            return Result::Failure(
                Errno(ZELTO_TEXT("zelto", "cannot make private %1: %2"), shown, outcome.cause));
        case WriteOutcome::Step::Write:
            return Result::Failure(Errno(ZELTO_TEXT("zelto", "cannot write %1: %2"), shown, outcome.cause));
        case WriteOutcome::Step::Replace: break;
    }
    return Result::Failure(
        Errno(ZELTO_TEXT("zelto", "cannot replace %1: %2"), path_ + "/" + name, outcome.cause));
}

bool KeptFolder::Rename(const std::string& from, const std::string& to) const {
    return fd_ >= 0 && ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
}

// Does not follow links, so a link that leads nowhere still counts as a taken name.
bool KeptFolder::Exists(const std::string& name) const {
    struct stat info {};
    return fd_ >= 0 && ::fstatat(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

Result KeptFolder::Remove(const std::string& name) const {
    if (fd_ < 0) return Result::Failure(error_);
    // ENOENT is let through because the file being gone is the wanted result.
    if (::unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT)
        return Result::Failure(Errno(ZELTO_TEXT("zelto", "cannot remove %1: %2"), path_ + "/" + name));
    return {};
}

std::optional<std::string> KeptFolder::SetAside(const std::string& name) const {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = name + ".damaged-" + stamp;
    std::string aside = base;
    // A rename replaces an existing target, so a free name is looked for first. A second "history"
    // set aside within the same second becomes "history.damaged-20261222-150102-2", the next one
    // ends in "-3".
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (!Rename(name, aside)) return std::nullopt;
    // It may hold older settings or history: private like the file it was. A
    // failure here loses nothing, the file is set aside all the same.
    MakePrivate(aside);
    return aside;
}

void KeptFolder::MakePrivate(const std::string& name) const {
    // The folder is private to the user: nothing can swap the file between the look and the change.
    struct stat info {};
    // fchmodat with flags 0 follows a link, so the look without following comes first and lets
    // just a regular file through; otherwise the mode of a link's target would change.
    if (fd_ >= 0 && ::fstatat(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
        if (::fchmodat(fd_, name.c_str(), 0600, 0) != 0) return;  // the file is set aside all the same
}

KeptLoad LoadKeptFile(const KeptFolder& folder, const std::string& name, std::uint64_t maxBytes,
                      NotRegularFile notRegular, const std::function<bool(std::string_view text)>& take) {
    KeptLoad load;
    const std::string path = folder.Path() + "/" + name;
    std::string text;
    InputFile::Status status;
    Text cause;
    if (folder.ReadWhole(name, maxBytes, text, status, cause)) {
        // A refusal by take falls through to SetAside below. take has run by then, so anything it
        // stored before returning false stays with the caller.
        if (take(text)) return load;
    } else if (status == InputFile::Status::Missing) {
        return load;  // nothing kept yet
    } else if (status == InputFile::Status::Unreadable ||
               (status == InputFile::Status::NotRegular && notRegular == NotRegularFile::Refuse)) {
        load.status = KeptLoad::Failed;
        load.error = Text(ZELTO_TEXT("zelto", "cannot read %1: %2"), {path, cause});
        return load;
    }
    const std::optional<std::string> aside = folder.SetAside(name);
    if (!aside) {
        load.status = KeptLoad::Failed;
        load.error =
            Text(ZELTO_TEXT("zelto", "cannot set aside %1: %2"), {path, std::string(std::strerror(errno))});
        return load;
    }
    load.status = KeptLoad::SetAside;
    load.setAsideAs = folder.Path() + "/" + *aside;
    return load;
}

KeptLoad LoadKeptFile(const std::string& path, std::uint64_t maxBytes, NotRegularFile notRegular,
                      const std::function<bool(std::string_view text)>& take) {
    // Create::Never makes no folder, but an existing one still passes the constructor's checks and
    // may have its mode narrowed to 0700.
    const KeptFolder folder(FolderOf(path), KeptFolder::Create::Never);
    // The default KeptLoad has status Read, and take is not called, so the caller keeps the values
    // it started with.
    if (folder.Missing()) return {};
    if (!folder.IsOpen()) {
        KeptLoad load;
        load.status = KeptLoad::Failed;
        load.error = folder.Error();
        return load;
    }
    return LoadKeptFile(folder, NameOf(path), maxBytes, notRegular, take);
}

Result RewriteKeptFile(
    const std::string& path, int lockMilliseconds,
    const std::function<Result(const KeptFolder& folder, std::optional<std::string>& text)>& make) {
    KeptFolder folder(FolderOf(path), KeptFolder::Create::IfMissing);
    if (!folder.IsOpen()) return Result::Failure(folder.Error());
    // Locked before make runs, so that what make reads is still current when Write replaces it.
    // make should use the folder it is given: flock belongs to the open descriptor, so locking a
    // second KeptFolder for the same path would wait on this one until its time ran out.
    if (Result locked = folder.Lock(lockMilliseconds); !locked) return locked;
    std::optional<std::string> text;
    if (Result made = make(folder, text); !made) return made;
    // Empty optional and empty string differ: the first leaves the file alone, the second writes
    // an empty file.
    if (!text) return {};
    return folder.Write(NameOf(path), *text);
}

}  // namespace zelto

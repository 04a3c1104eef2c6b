#include "history/kept_history.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace zelto {

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: out += text[i];  // "\\" and anything unknown: the character itself
        }
    }
    return out;
}

// The WebAssembly build's standard library has no floating-point from_chars
// and to_chars yet; there the C library reads and writes the numbers (with the
// C locale that the page never changes), exactly enough to read back the same.
#if defined(__cpp_lib_to_chars)
std::from_chars_result ReadNumber(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
std::to_chars_result WriteNumber(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
#else
std::from_chars_result ReadNumber(const char* first, const char* last, double& value) {
    const std::string text(first, last);
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    value = read;
    return {first + (end - text.c_str()), std::errc{}};
}
std::to_chars_result WriteNumber(char* first, char* last, double value) {
    const int n = std::snprintf(first, static_cast<std::size_t>(last - first), "%.17g", value);
    if (n < 0 || n >= last - first) return {last, std::errc::value_too_large};
    return {first + n, std::errc{}};
}
#endif

std::optional<HistoryEntry> ParseLine(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    HistoryEntry entry;
    const char* p = line.data();
    const char* end = line.data() + tab;
    for (int i = 0; i < 3; ++i) {
        while (p < end && *p == ' ') ++p;
        const auto [next, ec] = ReadNumber(p, end, entry.values[i]);
        if (ec != std::errc{}) return std::nullopt;
        p = next;
    }
    while (p < end && *p == ' ') ++p;
    if (p != end) return std::nullopt;
    entry.text = Unescaped(line.substr(tab + 1));
    return entry;
}

std::string Errno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Makes the folder and its missing parents; ours (the last one) is made
// private whether it is new or not.
bool MakePrivateFolder(const std::string& folder, std::string& error) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = Errno("cannot make the folder", part);
            return false;
        }
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = "not a folder: " + folder;
        return false;
    }
    if ((info.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
        error = Errno("cannot make private the folder", folder);
        return false;
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A name beside the file that does not exist yet.
std::string SetAsideName(const std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    struct stat info {};
    for (int n = 2; ::lstat(name.c_str(), &info) == 0; ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::optional<std::string> KeptHistoryPath(const char* xdgStateHome, const char* home) {
    // The XDG rules: a relative XDG_STATE_HOME is to be ignored.
    if (xdgStateHome && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/zelto/history";
    if (home && home[0] == '/') return std::string(home) + "/.local/state/zelto/history";
    return std::nullopt;
}

std::string SerializeHistory(const std::vector<HistoryEntry>& entries) {
    std::string out = std::string(KeptHistoryHeader) + "\n";
    for (const HistoryEntry& e : entries) {
        for (int i = 0; i < 3; ++i) {
            char number[32];
            const auto [end, ec] = WriteNumber(number, number + sizeof number, e.values[i]);
            if (i) out += ' ';
            out.append(number, ec == std::errc{} ? end : number);
        }
        out += '\t';
        out += Escaped(e.text);
        out += '\n';
    }
    return out;
}

std::optional<std::vector<HistoryEntry>> ParseHistory(std::string_view text) {
    if (text.size() > MaxKeptHistoryBytes || text.find('\0') != std::string_view::npos) return std::nullopt;
    std::size_t lineEnd = text.find('\n');
    std::string_view header = text.substr(0, lineEnd);
    if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
    if (header != KeptHistoryHeader) return std::nullopt;

    std::vector<HistoryEntry> entries;
    while (lineEnd != std::string_view::npos) {
        const std::size_t start = lineEnd + 1;
        lineEnd = text.find('\n', start);
        std::string_view line =
            text.substr(start, lineEnd == std::string_view::npos ? text.npos : lineEnd - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto entry = ParseLine(line)) entries.push_back(std::move(*entry));
    }
    return entries;
}

KeptHistoryLoad LoadKeptHistory(const std::string& path) {
    KeptHistoryLoad load;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return load;  // nothing kept yet
        load.status = KeptHistoryLoad::Failed;
        load.error = Errno("cannot look at", path);
        return load;
    }

    std::optional<std::vector<HistoryEntry>> entries;
    // Only a regular file of a sane size is read; a folder, a link or a
    // device in its place is foreign.
    if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) <= MaxKeptHistoryBytes) {
        // Not blocking, and looked at again once open: a FIFO put in the
        // file's place after the look above would otherwise hold the start.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            load.status = KeptHistoryLoad::Failed;
            load.error = Errno("cannot open", path);
            return load;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            load.status = KeptHistoryLoad::Failed;
            load.error = "cannot open " + path + ": not a regular file";
            return load;
        }
        std::string text;
        char buffer[1 << 16];
        bool readError = false;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) readError = true;
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            if (text.size() > MaxKeptHistoryBytes) break;  // grew while being read
        }
        ::close(fd);
        if (readError) {
            load.status = KeptHistoryLoad::Failed;
            load.error = Errno("cannot read", path);
            return load;
        }
        entries = ParseHistory(text);
    }
    if (entries) {
        load.entries = std::move(*entries);
        return load;
    }

    const std::string aside = SetAsideName(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        load.status = KeptHistoryLoad::Failed;
        load.error = Errno("cannot set aside", path);
        return load;
    }
    // It may hold an older history: private like the file it was. A failure
    // here loses nothing, the file is set aside all the same.
    if (S_ISREG(info.st_mode)) (void)::chmod(aside.c_str(), 0600);
    load.status = KeptHistoryLoad::SetAside;
    load.setAsideAs = aside;
    return load;
}

bool SaveKeptHistory(const std::string& path, const std::vector<HistoryEntry>& entries, std::string& error) {
    const std::string folder = FolderOf(path);
    if (!MakePrivateFolder(folder, error)) return false;

    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = Errno("cannot make a temporary file in", folder);
        return false;
    }
    auto fail = [&](const std::string& what) {
        error = Errno(what, temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };
    if (::fchmod(fd, 0600) != 0) return fail("cannot make private");
    const std::string text = SerializeHistory(entries);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write");
        done += static_cast<std::size_t>(n);
    }
    // On the disk before the rename, so that a crash leaves the old file or the new one.
    if (::fsync(fd) != 0) return fail("cannot write");
    if (::close(fd) != 0) {
        error = Errno("cannot write", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Errno("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool RemoveKeptHistory(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = Errno("cannot remove", path);
        return false;
    }
    return true;
}

}  // namespace zelto

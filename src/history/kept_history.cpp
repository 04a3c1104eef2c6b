#include "history/kept_history.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

#include "finance/kept_file.hpp"
#include "history/history_tape.hpp"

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

// A text cut to at most max bytes, not inside a UTF-8 character.
std::string_view Bounded(std::string_view text, std::size_t max) {
    if (text.size() <= max) return text;
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Reads the file in its folder; a damaged or foreign one is set aside.
KeptHistoryLoad LoadFrom(const KeptFolder& folder, const std::string& name) {
    KeptHistoryLoad load;
    const std::string path = folder.Path() + "/" + name;
    std::string text;
    InputFile::Status status;
    Text cause;
    std::optional<std::vector<HistoryEntry>> entries;
    if (folder.ReadWhole(name, MaxKeptHistoryBytes, text, status, cause)) {
        entries = ParseHistory(text);
    } else if (status == InputFile::Status::Missing) {
        return load;  // nothing kept yet
    } else if (status == InputFile::Status::Unreadable) {
        load.status = KeptHistoryLoad::Failed;
        load.error = Text(ZELTO_TEXT("zelto", "cannot read %1: %2"), {path, cause});
        return load;
    }
    // Else a folder, a link, a device or a file too large: foreign.
    if (entries) {
        load.entries = std::move(*entries);
        return load;
    }
    const std::optional<std::string> aside = folder.SetAside(name);
    if (!aside) {
        load.status = KeptHistoryLoad::Failed;
        load.error =
            Text(ZELTO_TEXT("zelto", "cannot set aside %1: %2"), {path, std::string(std::strerror(errno))});
        return load;
    }
    load.status = KeptHistoryLoad::SetAside;
    load.setAsideAs = folder.Path() + "/" + *aside;
    return load;
}

bool WriteUnderLock(const std::string& path, Text& error, int lockMilliseconds,
                    const std::function<bool(const KeptFolder&, std::string& text)>& make) {
    KeptFolder folder(FolderOf(path), KeptFolder::Create::IfMissing);
    if (!folder.IsOpen()) {
        error = folder.Error();
        return false;
    }
    if (!folder.Lock(lockMilliseconds, error)) return false;
    std::string text;
    if (!make(folder, text)) return false;
    return folder.Write(NameOf(path), text, error);
}

}  // namespace

std::optional<std::string> KeptHistoryPath(const char* xdgStateHome, const char* home) {
    const std::optional<std::string> base = StateHome(xdgStateHome, home);
    if (!base) return std::nullopt;
    return *base + "/zelto/history";
}

std::string SerializeHistory(const std::vector<HistoryEntry>& entries) {
    std::string out = std::string(KeptHistoryHeader) + "\n";
    const std::size_t skip =
        entries.size() > HistoryTape::MaxEntries ? entries.size() - HistoryTape::MaxEntries : 0;
    for (std::size_t n = skip; n < entries.size(); ++n) {
        const HistoryEntry& e = entries[n];
        for (int i = 0; i < 3; ++i) {
            char number[32];
            const auto [end, ec] = WriteNumber(number, number + sizeof number, e.values[i]);
            if (i) out += ' ';
            out.append(number, ec == std::errc{} ? end : number);
        }
        out += '\t';
        out += Escaped(std::string(Bounded(e.text, MaxKeptEntryTextBytes)));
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
    const KeptFolder folder(FolderOf(path), KeptFolder::Create::Never);
    if (folder.Missing()) return {};
    if (!folder.IsOpen()) {
        KeptHistoryLoad load;
        load.status = KeptHistoryLoad::Failed;
        load.error = folder.Error();
        return load;
    }
    return LoadFrom(folder, NameOf(path));
}

bool SaveKeptHistory(const std::string& path, const std::vector<HistoryEntry>& entries, Text& error,
                     int lockMilliseconds) {
    return WriteUnderLock(path, error, lockMilliseconds, [&](const KeptFolder&, std::string& text) {
        text = SerializeHistory(entries);
        return true;
    });
}

bool MergeKeptHistory(const std::string& path, const std::vector<HistoryEntry>& added, Text& error,
                      int lockMilliseconds) {
    return WriteUnderLock(path, error, lockMilliseconds, [&](const KeptFolder& folder, std::string& text) {
        KeptHistoryLoad now = LoadFrom(folder, NameOf(path));
        if (now.status == KeptHistoryLoad::Failed) {
            error = now.error;
            return false;
        }
        now.entries.insert(now.entries.end(), added.begin(), added.end());
        text = SerializeHistory(now.entries);
        return true;
    });
}

bool RemoveKeptHistory(const std::string& path, Text& error) {
    const KeptFolder folder(FolderOf(path), KeptFolder::Create::Never);
    if (folder.Missing()) return true;
    return folder.Remove(NameOf(path), error);
}

}  // namespace zelto

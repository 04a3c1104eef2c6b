/*
 * Turns history entries into the text of the kept file and back, and loads, replaces, extends or
 * removes that file. Loading hands the file's text to a callback that parses it straight into the
 * load's entries, so the verdict on the text and its contents come from one pass. Saving and
 * merging each give RewriteKeptFile a callback that builds the whole new text; merging first reads
 * the present entries inside that callback.
 */
#include "history/kept_history.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "files/kept_file.hpp"
#include "files/kept_text.hpp"
#include "history/history_tape.hpp"

namespace zelto {

namespace {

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
    // The copy ends where the range ends. On the line itself strtod would skip the tab as white
    // space and could take a number from the entry's text.
    const std::string text(first, last);
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    value = read;
    return {first + (end - text.c_str()), std::errc{}};
}
std::to_chars_result WriteNumber(char* first, char* last, double value) {
    const int n = std::snprintf(first, static_cast<std::size_t>(last - first), "%.17g", value);
    // snprintf returns the length it needed without the final NUL, so n equal to the buffer's size
    // already means a cut number.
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
    // Anything but spaces left before the tab, such as a fourth value, rejects the whole line.
    if (p != end) return std::nullopt;
    entry.text = UnescapeKeptText(line.substr(tab + 1), false);
    return entry;
}

// A text cut to at most max bytes, not inside a UTF-8 character.
std::string_view Bounded(std::string_view text, std::size_t max) {
    if (text.size() <= max) return text;
    // text[end] is the first byte cut off. If a two-byte character fills bytes 1023 and 1024 and
    // max is 1024, text[1024] is a continuation byte, so end steps back to 1023 and the character
    // goes whole.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Takes the file's entries when the text is ours.
std::function<bool(std::string_view)> TakeEntries(KeptHistoryLoad& load) {
    // The load is captured by reference, so it must outlive the callback. Refused text leaves its
    // entries untouched.
    return [&load](std::string_view text) {
        std::optional<std::vector<HistoryEntry>> entries = ParseHistory(text);
        if (entries) load.entries = std::move(*entries);
        return entries.has_value();
    };
}

KeptHistoryLoad LoadFrom(const KeptFolder& folder, const std::string& name) {
    KeptHistoryLoad load;
    // Only the base part is assigned, which keeps the entries that the callback stored during the
    // call.
    static_cast<KeptLoad&>(load) =
        LoadKeptFile(folder, name, MaxKeptHistoryBytes, NotRegularFile::SetAside, TakeEntries(load));
    return load;
}

}  // namespace

std::optional<std::string> KeptHistoryPath(const char* xdgStateHome, const char* home) {
    const std::optional<std::string> base = StateHome(xdgStateHome, home);
    if (!base) return std::nullopt;
    return *base + "/zelto/history";
}

std::string SerializeHistory(const std::vector<HistoryEntry>& entries) {
    std::string out = std::string(KeptHistoryHeader) + "\n";
    // The sizes are unsigned, hence the comparison before subtracting. With 1003 entries skip is
    // 3.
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
        // Cutting comes before escaping, so no escape sequence is split. Even at two bytes for
        // each of 1024, 1000 entries take about 2.1 MB, below MaxKeptHistoryBytes.
        out += EscapeKeptText(Bounded(e.text, MaxKeptEntryTextBytes), false);
        out += '\n';
    }
    return out;
}

std::optional<std::vector<HistoryEntry>> ParseHistory(std::string_view text) {
    if (text.size() > MaxKeptHistoryBytes || text.find('\0') != std::string_view::npos) return std::nullopt;
    std::size_t lineEnd = text.find('\n');
    // Without a line break this is the whole text, so a bare header gives an empty history rather
    // than nothing.
    std::string_view header = text.substr(0, lineEnd);
    if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
    if (header != KeptHistoryHeader) return std::nullopt;

    std::vector<HistoryEntry> entries;
    while (lineEnd != std::string_view::npos) {
        const std::size_t start = lineEnd + 1;
        lineEnd = text.find('\n', start);
        // After a final line break start equals the text's size, which substr allows; the empty
        // line has no tab and is dropped.
        std::string_view line =
            text.substr(start, lineEnd == std::string_view::npos ? text.npos : lineEnd - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto entry = ParseLine(line)) entries.push_back(std::move(*entry));
    }
    return entries;
}

KeptHistoryLoad LoadKeptHistory(const std::string& path) {
    KeptHistoryLoad load;
    static_cast<KeptLoad&>(load) =
        LoadKeptFile(path, MaxKeptHistoryBytes, NotRegularFile::SetAside, TakeEntries(load));
    return load;
}

Result SaveKeptHistory(const std::string& path, const std::vector<HistoryEntry>& entries,
                       int lockMilliseconds) {
    return RewriteKeptFile(path, lockMilliseconds, [&](const KeptFolder&, auto& text) {
        text = SerializeHistory(entries);
        return Result();
    });
}

Result MergeKeptHistory(const std::string& path, const std::vector<HistoryEntry>& added,
                        int lockMilliseconds) {
    return RewriteKeptFile(path, lockMilliseconds, [&](const KeptFolder& folder, auto& text) {
        KeptHistoryLoad now = LoadFrom(folder, NameOf(path));
        // Returning here leaves text unset. Other outcomes go on with whatever entries were
        // loaded, possibly none.
        if (now.status == KeptHistoryLoad::Failed) return Result::Failure(now.error);
        now.entries.insert(now.entries.end(), added.begin(), added.end());
        text = SerializeHistory(now.entries);
        return Result();
    });
}

Result RemoveKeptHistory(const std::string& path) {
    // Removing must not create the folder; when it is missing there is nothing to remove, which
    // counts as success.
    const KeptFolder folder(FolderOf(path), KeptFolder::Create::Never);
    if (folder.Missing()) return {};
    return folder.Remove(NameOf(path));
}

}  // namespace zelto

/*
 * Turns a small INI text into a sorted map of "section/name" values and back, and keeps that map
 * in a file. Loading hands the file's text to a callback that parses it straight into the result.
 * Storing one value reads the file again inside the rewrite, changes the map and serializes it
 * whole, so comments and lines the parser skipped are not carried over. The parser and the
 * serializer share their bounds and their rule for "/", and must be changed together.
 */
#include "files/remembered_file.hpp"

#include <charconv>
#include <cstdio>
#include <functional>
#include <iterator>

#include "files/kept_file.hpp"
#include "files/kept_text.hpp"

namespace zelto {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A value as the file holds it: escaped, and quoted when blanks at its ends or
// a quote, ";" or "#" would otherwise change how it reads.
std::string Escaped(std::string_view value) {
    const bool quoted = value.empty() || value.front() == ' ' || value.back() == ' ' ||
                        value.find_first_of("\";#") != std::string_view::npos;
    const std::string escaped = EscapeKeptText(value, true);
    return quoted ? "\"" + escaped + "\"" : escaped;
}

// Takes the file's values when the text is ours.
std::function<bool(std::string_view)> TakeValues(RememberedLoad& load) {
    // The callback holds load by reference, so load must outlive the call it is passed to. An
    // empty text parses to an empty map and is accepted; a refused text leaves load.values as it
    // was.
    return [&load](std::string_view text) {
        std::optional<RememberedValues> values = ParseRemembered(text);
        if (values) load.values = std::move(*values);
        return values.has_value();
    };
}

// An optional "-" and 1 to 6 digits at the front of text, taken off it.
std::optional<int> TakeCoordinate(std::string_view& text) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t digits = 0;
    while (sign + digits < text.size() && text[sign + digits] >= '0' && text[sign + digits] <= '9') ++digits;
    // Six digits always fit an int, so the conversion below needs no check of its own. On a
    // refusal text is left untouched. From "-120 45)" this takes -120 and leaves " 45)".
    if (digits < 1 || digits > 6) return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + sign, text.data() + sign + digits, value);
    text.remove_prefix(sign + digits);
    return sign ? -value : value;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::string RememberedPointText(RememberedPoint point) {
    return "@Point(" + std::to_string(point.x) + " " + std::to_string(point.y) + ")";
}

std::optional<RememberedPoint> RememberedPointOf(std::string_view text) {
    if (!TakePrefix(text, "@Point(")) return std::nullopt;
    const auto x = TakeCoordinate(text);
    if (!x || !TakePrefix(text, " ")) return std::nullopt;
    const auto y = TakeCoordinate(text);
    // Each step took its part off the front, so only the closing bracket may remain: "@Point(-5
    // 20)" gives -5 and 20, while a blank after the bracket is refused.
    if (!y || text != ")") return std::nullopt;
    return RememberedPoint{*x, *y};
}

std::optional<std::string> RememberedPath(const char* xdgConfigHome, const char* home) {
    const std::optional<std::string> base = ConfigHome(xdgConfigHome, home);
    if (!base) return std::nullopt;
    return *base + "/zelto/remembered.conf";
}

std::optional<RememberedValues> ParseRemembered(std::string_view text) {
    if (text.size() > MaxRememberedBytes || text.find('\0') != std::string_view::npos) return std::nullopt;
    RememberedValues values;
    std::string section;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The "\r" goes first, since Trimmed takes only spaces and tabs and would stop at it.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        // A line of one character cannot both open and close, so the length below never goes under
        // zero.
        if (line.front() == '[' && line.back() == ']') {
            section = std::string(Trimmed(line.substr(1, line.size() - 2)));
            // Keys without a section ("[General]" to some programs) have none.
            if (section == "General") section.clear();
            continue;
        }
        // The first "=" divides the line; later ones belong to the value, so "a=b=c" gives a the
        // value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = Trimmed(line.substr(0, equals));
        std::string_view raw = Trimmed(line.substr(equals + 1));
        // A "/" stands between a section and a name: in either it would make
        // another key when written back.
        if (name.empty() || name.find('/') != std::string_view::npos ||
            section.find('/') != std::string::npos)
            continue;
        // The quotes come off after the trimming, so blanks inside them survive. The length check
        // keeps a lone quote from counting as both ends.
        if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
        std::string value = UnescapeKeptText(raw, true);
        if (value.size() > MaxRememberedValueBytes) continue;
        const std::string key = section.empty() ? std::string(name) : section + "/" + std::string(name);
        // Once the map is full new names are dropped, but a name already held still takes its
        // later value: the last duplicate wins.
        if (values.size() >= MaxRememberedKeys && !values.count(key)) continue;
        values[key] = std::move(value);
    }
    return values;
}

std::string SerializeRemembered(const RememberedValues& values) {
    std::string out;
    std::string section;
    bool first = true;
    std::size_t count = 0;
    for (const auto& [key, value] : values) {
        if (count == MaxRememberedKeys) break;
        // Names of our own have no line end and no "=", but a file may bring others.
        if (value.size() > MaxRememberedValueBytes || key.size() > 128 ||
            key.find_first_of("=\n\r[];#\"\\") != std::string::npos || key.empty())
            continue;
        const std::size_t slash = key.find('/');
        const std::string keySection = slash == std::string::npos ? "" : key.substr(0, slash);
        const std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
        if (name.empty() || name.find('/') != std::string::npos) continue;
        // Keys without a section may sort between sections ("alpha", "window/zoom", "zebra"), so
        // [General] can appear twice; the parser accepts a repeated header. section starts out
        // empty like theirs, and without first their opening header would be missing.
        if (first || keySection != section) {
            if (!first) out += '\n';
            out += "[" + (keySection.empty() ? std::string("General") : keySection) + "]\n";
            section = keySection;
            first = false;
        }
        out += name + "=" + Escaped(value) + "\n";
        ++count;
    }
    return out;
}

RememberedLoad LoadRemembered(const std::string& path) {
    RememberedLoad load;
    // Only the base part is assigned, so the values the callback stored during the call are kept.
    static_cast<KeptLoad&>(load) =
        LoadKeptFile(path, MaxRememberedBytes, NotRegularFile::Refuse, TakeValues(load));
    return load;
}

Result StoreRemembered(const std::string& path, const std::string& key, const std::string& value,
                       int lockMilliseconds) {
    // Checked before the file is touched: SerializeRemembered would leave such a value out without
    // a word.
    if (value.size() > MaxRememberedValueBytes)
        return Result::Failure(Text(ZELTO_TEXT("zelto", "the value of %1 is longer than %2 bytes"),
                                    {key, std::to_string(MaxRememberedValueBytes)}));
    // The file is read inside the rewrite, not before it, so that a value another window has just
    // written is not lost.
    return RewriteKeptFile(path, lockMilliseconds, [&](const KeptFolder& folder, auto& text) {
        RememberedLoad now;
        static_cast<KeptLoad&>(now) =
            LoadKeptFile(folder, NameOf(path), MaxRememberedBytes, NotRegularFile::Refuse, TakeValues(now));
        if (now.status == RememberedLoad::Failed) return Result::Failure(now.error);
        // What the file holds already is not written again.
        if (const auto held = now.values.find(key); held != now.values.end() && held->second == value)
            return Result();
        now.values[key] = value;
        // A file full of other names makes room for this one: it is what the window keeps.
        for (auto it = now.values.begin(); now.values.size() > MaxRememberedKeys;)
            it = it->first == key ? std::next(it) : now.values.erase(it);
        text = SerializeRemembered(now.values);
        return Result();
    });
}

}  // namespace zelto

#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/kept_file.hpp"
#include "history/history_entry.hpp"
#include "platform/text.hpp"

namespace zelto {

// The history kept across starts: $XDG_STATE_HOME/zelto/history (by default
// ~/.local/state/zelto/history), a text file of our own:
//
//   zelto history 1
//   5 7 9<TAB>(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)
//
// one entry a line, oldest first: the three values (shortest round-trip
// form), a tab, the text with "\" "\n" "\r" "\t" escaped.

inline constexpr const char* KeptHistoryHeader = "zelto history 1";
// A file longer than this is no history of ours (1000 entries take some 200 kB).
inline constexpr std::size_t MaxKeptHistoryBytes = 4u << 20;
// The text of an entry is kept up to this many bytes (an entry's text is some
// 150): with at most 1000 entries, what is written always reads back.
inline constexpr std::size_t MaxKeptEntryTextBytes = 1024;
// How long a write waits for another window's write to end.
inline constexpr int KeptHistoryLockMilliseconds = 2000;

// The file's name from the environment, or nothing when neither
// XDG_STATE_HOME (absolute) nor HOME (absolute) gives a place.
std::optional<std::string> KeptHistoryPath(const char* xdgStateHome = std::getenv("XDG_STATE_HOME"),
                                           const char* home = std::getenv("HOME"));

// The newest 1000 entries, each text cut to MaxKeptEntryTextBytes (at a
// character's start).
std::string SerializeHistory(const std::vector<HistoryEntry>& entries);

// Reads a file's text leniently: lines that are not an entry (a cut last
// line, a value that is no number) are left out. Nothing when the text is
// not a history of ours: another header, a NUL byte, too long.
std::optional<std::vector<HistoryEntry>> ParseHistory(std::string_view text);

// Read: entries holds what the file held (none when there was no file).
struct KeptHistoryLoad : KeptLoad {
    std::vector<HistoryEntry> entries;
};

// Reads the kept file. A file that is damaged or not ours is renamed beside
// itself ("history.damaged-20261222-150102") so that it is neither lost nor
// overwritten.
KeptHistoryLoad LoadKeptHistory(const std::string& path);

// Writes the entries through a temporary file in the same folder and a
// rename, every step checked: the folder is made 0700, the file is 0600. On
// failure the old file stays as it was, and the failure says what failed. A
// folder that is a link, another user's or not writable is left alone (see
// KeptFolder).
Result SaveKeptHistory(const std::string& path, const std::vector<HistoryEntry>& entries,
                       int lockMilliseconds = KeptHistoryLockMilliseconds);

// Adds entries to what the file holds now (another window may have written
// since this one read it), oldest first, the newest 1000 kept. Read and write
// happen under the folder's lock, so two windows writing at once both keep
// their entries. A file that cannot be read is not overwritten; a damaged one
// is set aside first.
Result MergeKeptHistory(const std::string& path, const std::vector<HistoryEntry>& added,
                        int lockMilliseconds = KeptHistoryLockMilliseconds);

// Removes the kept file (keeping turned off); a missing file is no failure.
Result RemoveKeptHistory(const std::string& path);

}  // namespace zelto

#pragma once

#include <cstddef>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "files/kept_file.hpp"
#include "platform/text.hpp"

namespace zelto {

// What the window remembers from one run to the next, in
// $XDG_CONFIG_HOME/zelto/remembered.conf: an INI text of our own,
//
//   [window]
//   zoom=150
//   listFile="/home/u/plan.dat"
//
// read and written as every kept file is (KeptFolder): bounded, never
// blocking, through a temporary file and a rename under the folder's lock.
// Keys are "section/name"; values are texts (quoted and escaped where needed).

using RememberedValues = std::map<std::string, std::string>;

// A longer file is no file of ours; a longer value is not remembered.
inline constexpr std::size_t MaxRememberedBytes = 64u << 10;
inline constexpr std::size_t MaxRememberedValueBytes = 1024;
inline constexpr std::size_t MaxRememberedKeys = 32;
// How long a write waits for another window's write to end.
inline constexpr int RememberedLockMilliseconds = 2000;

// The file's name, or nothing when neither XDG_CONFIG_HOME nor HOME gives an
// absolute place.
std::optional<std::string> RememberedPath(const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME"),
                                          const char* home = std::getenv("HOME"));

// Reads the text leniently (lines that are no "name=value" are left out, and
// so are values longer than the bound). Nothing when it is no text of ours: a
// NUL byte, longer than the bound.
std::optional<RememberedValues> ParseRemembered(std::string_view text);
// At most MaxRememberedKeys values of at most MaxRememberedValueBytes, so that
// what is written always reads back.
std::string SerializeRemembered(const RememberedValues& values);

// Read: values holds what the file held (none when there was no file);
// Failed also for a FIFO, a folder or a link in the file's place, and a
// linked folder.
struct RememberedLoad : KeptLoad {
    RememberedValues values;
};

RememberedLoad LoadRemembered(const std::string& path);

// A window position as the earlier settings library wrote it,
// "@Point(X Y)", so that a file of an older version still places the window.
struct RememberedPoint {
    int x = 0, y = 0;
    friend bool operator==(const RememberedPoint&, const RememberedPoint&) = default;
};
std::string RememberedPointText(RememberedPoint point);
// Exactly "@Point(X Y)" with X and Y of an optional "-" and 1 to 6 digits.
std::optional<RememberedPoint> RememberedPointOf(std::string_view text);

// Sets one value in what the file holds now (another window may have written
// since), under the folder's lock; a failure says why. A file that cannot
// be read is not overwritten; a value that is too long is refused.
Result StoreRemembered(const std::string& path, const std::string& key, const std::string& value,
                       int lockMilliseconds = RememberedLockMilliseconds);

}  // namespace zelto

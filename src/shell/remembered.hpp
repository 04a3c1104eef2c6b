#pragma once

#include <QString>
#include <QVariant>

#include "files/remembered_file.hpp"

namespace zelto {

// What the window keeps from one run to the next (the list-file name, the
// window's position, and whatever else a window wants back), in
// $XDG_CONFIG_HOME/zelto/remembered.conf, through the program's own bounded
// reader and checked atomic writer (finance/remembered_file.hpp): the folder
// private (0700), the file private (0600), a FIFO or a huge file in its place
// never read. The settings file zelto.ini beside it is the user's and is
// never written. The batch mode never calls these.
namespace remembered {

// The file's full name (empty when there is no place for it).
QString FilePath();

// Reads the file as it is now: what it holds, or why it cannot be read.
RememberedLoad Load();

// The value kept under key, or fallback when there is none or the file
// cannot be read.
QVariant Value(const QString& key, const QVariant& fallback = {});
QVariant ValueIn(const RememberedValues& values, const QString& key, const QVariant& fallback = {});

// Keeps the value under key at once, beside what other windows keep; a
// failure says why it could not be written (the value is then not kept, and
// nothing else changes).
Result SetValue(const QString& key, const QVariant& value);

// Keys used by the calculator window.
inline constexpr const char* ListFileKey = "window/listFile";
inline constexpr const char* PositionKey = "window/position";
inline constexpr const char* ZoomKey = "window/zoom";          // percent: 100, 150, 200 or 300
inline constexpr const char* KeepHistoryKey = "history/keep";  // false: the history is not kept

}  // namespace remembered
}  // namespace zelto

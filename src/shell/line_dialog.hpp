#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace zelto {

// A modal one-line input dialog with OK and Cancel; nothing after Cancel.
// With offerBrowse it has a "Browse…" button beside the field that chooses
// an existing file in a file dialog.
std::optional<QString> AskLine(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& initial, int maxLength, bool offerBrowse = false);

// The name a chosen file goes into the field as: its absolute path, so that
// the remembered name finds the file from any folder the next run starts in
// (a start from the desktop's menu is in the home folder).
QString ChosenFileName(const QString& chosenPath);

// The text as local 8-bit bytes, cut between characters to at most maxBytes.
std::string FitBytes(const QString& text, int maxBytes);

}  // namespace zelto

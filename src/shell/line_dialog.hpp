#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace zelto {

// A modal one-line input dialog with OK and Cancel; nothing after Cancel.
std::optional<QString> AskLine(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& initial, int maxLength);

// The text as local 8-bit bytes, cut between characters to at most maxBytes.
std::string FitBytes(const QString& text, int maxBytes);

}  // namespace zelto

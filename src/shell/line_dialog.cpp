#include "shell/line_dialog.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelto {

std::optional<QString> AskLine(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& initial, int maxLength) {
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    auto* edit = new QLineEdit(initial, &dialog);
    edit->setObjectName("answer");
    if (maxLength > 0) edit->setMaxLength(maxLength);
    edit->setMinimumWidth(320);
    edit->selectAll();
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return edit->text();
}

std::string FitBytes(const QString& text, int maxBytes) {
    QString cut = text;
    QByteArray bytes = cut.toLocal8Bit();
    // A character may take several bytes; drop whole characters until it fits.
    while (maxBytes >= 0 && bytes.size() > maxBytes && !cut.isEmpty()) {
        cut.chop(cut.size() >= 2 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = cut.toLocal8Bit();
    }
    return bytes.toStdString();
}

}  // namespace zelto

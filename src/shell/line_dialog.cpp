/*
 * Asks for one line of text in a modal dialog, optionally with a button that picks a file, and
 * cuts text to a byte limit. AskLine builds the dialog on the stack, runs it and returns the
 * field's text. A picked file passes through ChosenFileName before it enters the field. The
 * field's limit counts UTF-16 units while FitBytes counts encoded bytes, so an answer that fits
 * the field may still need FitBytes.
 */
#include "shell/line_dialog.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "files/kept_text.hpp"
#include "platform/translatable.hpp"
#include "shell/window_text.hpp"

namespace zelto {

namespace {
constexpr const char* BrowseCaption = ZELTO_TEXT("zelto", "&Browse…");
constexpr const char* ChooseTitle = ZELTO_TEXT("zelto", "Choose the list file");
// Two semicolons separate the filters, and the dialog starts with the first.
constexpr const char* FileFilter = ZELTO_TEXT("zelto", "List files (*.dat);;All files (*)");
constexpr const char* TooLongCaption = ZELTO_TEXT("zelto", "zelto: user-entry error");
constexpr const char* TooLongText =
    ZELTO_TEXT("zelto", "The name of the chosen file is longer than %1 characters.");
}  // namespace

// Works on the text of the path alone and does not resolve symbolic links: in /home/a,
// "x/../l.dat" becomes "/home/a/l.dat".
QString ChosenFileName(const QString& chosenPath) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(chosenPath));
}

namespace {
// No control character gets in (a pasted tab or line break), by the rule
// the remembered name is refused by at the next start.
class NoControlCharacters final : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the field refuse the whole edit and keep its former text.
    State validate(QString& input, int&) const override {
        return HoldsControlByte(input.toStdString()) ? Invalid : Acceptable;
    }
};
}  // namespace

// A maxLength of 0 or less sets no limit of its own. OK on an empty field returns an empty string,
// which differs from the nothing of Cancel.
std::optional<QString> AskLine(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& initial, int maxLength, bool offerBrowse) {
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    auto* edit = new QLineEdit(initial, &dialog);
    edit->setObjectName("answer");
    if (maxLength > 0) edit->setMaxLength(maxLength);
    edit->setValidator(new NoControlCharacters(edit));
    edit->setMinimumWidth(320);
    edit->selectAll();
    label->setBuddy(edit);
    layout->addWidget(label);
    if (offerBrowse) {
        auto* row = new QHBoxLayout;
        auto* browse = new QPushButton(WindowText(QString(BrowseCaption)), &dialog);
        browse->setObjectName("browse");
        // Keeps Enter in the field for OK instead of opening the file dialog.
        browse->setAutoDefault(false);
        QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, edit, maxLength] {
            const QFileInfo current(edit->text());
            const QString chosen =
                QFileDialog::getOpenFileName(&dialog, WindowText(QString(ChooseTitle)),
                                             current.absolutePath(), WindowText(QString(FileFilter)));
            // An empty name means the file dialog was cancelled; the field stays as it was.
            if (chosen.isEmpty()) return;
            const QString name = ChosenFileName(chosen);
            // A cut name would be another file: the field keeps its text.
            if (maxLength > 0 && name.toLocal8Bit().size() > maxLength) {
                QMessageBox::information(&dialog, WindowText(QString(TooLongCaption)),
                                         WindowText(QString(TooLongText)).arg(maxLength));
                return;
            }
            edit->setText(name);
        });
        row->addWidget(edit, 1);
        row->addWidget(browse);
        layout->addLayout(row);
    } else {
        layout->addWidget(edit);
    }
    // Made last, so that Tab goes through the field and Browse… before them.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The field belongs to the dialog, which lives until this return, so its text can still be
    // read.
    return edit->text();
}

// A negative maxBytes cuts nothing, and 0 gives an empty string. In UTF-8 "aé€" takes 1+2+3 bytes;
// with a limit of 4 the "€" goes and 3 bytes remain.
std::string FitBytes(const QString& text, int maxBytes) {
    QString cut = text;
    QByteArray bytes = cut.toLocal8Bit();
    // A character may take several bytes; drop whole characters until it fits.
    while (maxBytes >= 0 && bytes.size() > maxBytes && !cut.isEmpty()) {
        // A character beyond the basic plane is two units in a QString; removing only the second
        // would leave half a pair.
        cut.chop(cut.size() >= 2 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = cut.toLocal8Bit();
    }
    return bytes.toStdString();
}

}  // namespace zelto

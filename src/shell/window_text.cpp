/*
 * Supplies the words the window shows, in the user's language where a translation is loaded.
 * InstallTranslations must run once the application object exists; texts fetched earlier stay in
 * their source wording. Fixed sentences go through WindowSentence, which words the paint hints by
 * the program found, and other texts go through the WindowText overloads. A Text is put together
 * by Worded with the conversions given here, and the result is UTF-8.
 */
#include "shell/window_text.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/translatable.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "shell/paint_program.hpp"
#include "surface/window_drawing.hpp"

namespace zelto {

namespace {

// Must equal the first argument of the ZELTO_TEXT entries, since Qt finds a translation by context
// and source text together.
constexpr const char* Context = "zelto";

// What the window says instead of the original's words: the pop-up opens
// by a right click, the Menu key or F10, and the paint program is the one
// found here.
constexpr const char* StartProgram = ZELTO_TEXT("zelto", "[start %1]");
constexpr const char* StartAnyProgram = ZELTO_TEXT("zelto", "[start PAINT]");
constexpr const char* NoProgram = ZELTO_TEXT("zelto", "[no paint app]");
constexpr const char* ProgramTip =
    ZELTO_TEXT("zelto", "\nYou can use a paint-program like %1 ('%2') to view it.");
constexpr const char* NoProgramTip = ZELTO_TEXT(
    "zelto", "\nYou can use a paint-program to view it (none was found here: set ZELTO_PAINT_PROGRAM).");

constexpr const char* LicenceWhere = ZELTO_TEXT("zelto", "(pop-up menu: \"license conditions\")");

QString Translate(const char* source) { return QCoreApplication::translate(Context, source); }

// The language of the window's own translation; empty while it speaks English.
QString& TranslatedLanguage() {
    static QString language;
    return language;
}

}  // namespace

void InstallTranslations() {
    static bool installed = false;
    // Without an application the flag stays false, so a later call can still install; after that,
    // further calls do nothing.
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    auto* own = new QTranslator(QCoreApplication::instance());
    // The language is noted only when this load succeeds. Qt's own texts are tried separately
    // below and may be translated even if these are not.
    if (own->load(QLocale(), "zelto", "_", ":/i18n")) {
        QCoreApplication::installTranslator(own);
        TranslatedLanguage() = own->language();
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

QString WindowLanguage() { return TranslatedLanguage(); }

QString PaintTipSentence() {
    const QString program = FindPaintProgram();
    if (program.isEmpty()) return Translate(NoProgramTip);
    const QString name = QFileInfo(program).fileName();
    QString shown = name;
    // The check guards the index, as an empty string has no first letter. A file called "paint" is
    // shown as "Paint ('paint')".
    if (!shown.isEmpty()) shown[0] = shown[0].toUpper();
    // One arg call fills both places, so a "%2" within a file name is not taken for a place
    // itself.
    return Translate(ProgramTip).arg(shown, name);
}

QString PaintHintText(int maxPixelWidth) {
    const QString program = FindPaintProgram();
    if (program.isEmpty()) return Translate(NoProgram);
    const QString named = Translate(StartProgram).arg(QFileInfo(program).fileName().toUpper());
    // Measured after translation and in the font it is drawn with, since both change the width; a
    // name too long gives way to the general wording.
    if (QFontMetrics(QImageCanvas::DrawingFont()).horizontalAdvance(named) <= maxPixelWidth) return named;
    return Translate(StartAnyProgram);
}

QString WindowSentence(Sentence sentence) {
    switch (sentence) {
        case Sentence::PopUpHint: return Translate(PopUpHintLong);
        case Sentence::PopUpHintShort: return Translate(PopUpHintShort);
        // The hint stands at x 220 of the hint line.
        case Sentence::PaintHint: return PaintHintText(ClientWidth - 220 - 2);
        case Sentence::PaintTip: return PaintTipSentence();
        case Sentence::LicenceWhere: return Translate(LicenceWhere);
    }
    // Sentences without a case above keep their original words, read as Latin-1 and not
    // translated.
    return QString::fromLatin1(OriginalWords(sentence));
}

std::string WindowSentenceUtf8(Sentence sentence) { return WindowSentence(sentence).toUtf8().toStdString(); }

QString WindowText(const QString& text) {
    // The text is its own lookup key: one with no translation comes back unchanged.
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(Context, source.constData());
}

QString WindowText(const std::string& localBytes) {
    return WindowText(QString::fromLocal8Bit(localBytes.data(), static_cast<qsizetype>(localBytes.size())));
}

QString WindowText(const Text& text) { return QString::fromStdString(WindowTextUtf8(text)); }

std::string WindowTextUtf8(const Text& text) {
    // In order: how a pattern is translated, how a fixed sentence is worded, and how bytes in the
    // local encoding become UTF-8. All three give UTF-8, so that the pieces can be joined.
    static constexpr TextWording window{
        [](const std::string& pattern) { return Translate(pattern.c_str()).toStdString(); },
        WindowSentenceUtf8,
        [](const std::string& bytes) {
            return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
        },
    };
    return Worded(text, window);
}

}  // namespace zelto

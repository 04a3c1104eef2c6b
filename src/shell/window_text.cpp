#include "shell/window_text.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <vector>

#include "platform/translatable.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "shell/paint_program.hpp"
#include "surface/window_drawing.hpp"

namespace zelto {

namespace {

constexpr const char* Context = "zelto";

// The original's words that are not true on this desktop.
constexpr const char* SystemMenuLong = "use system menu for more commands";
constexpr const char* SystemMenuShort = "system menu for more cmds";
constexpr const char* StartPbrush = "[start PBRUSH]";
constexpr const char* PbrushTip = "\nYou can use a paint-program like PaintBrush ('pbrush.exe') to view it.";

// What the window says instead: the pop-up opens by a right click, the Menu
// key or F10, and the paint program is the one found here. Of the same
// length as the original where the hint line's layout counts on it.
constexpr const char* PopupLong = PopUpHintLong;
constexpr const char* PopupShort = PopUpHintShort;
constexpr const char* StartProgram = ZELTO_TEXT("zelto", "[start %1]");
constexpr const char* StartAnyProgram = ZELTO_TEXT("zelto", "[start PAINT]");
constexpr const char* NoProgram = ZELTO_TEXT("zelto", "[no paint app]");
constexpr const char* ProgramTip =
    ZELTO_TEXT("zelto", "\nYou can use a paint-program like %1 ('%2') to view it.");
constexpr const char* NoProgramTip = ZELTO_TEXT(
    "zelto", "\nYou can use a paint-program to view it (none was found here: set ZELTO_PAINT_PROGRAM).");

// Texts that the Qt-free code puts together around a name or a number.
struct Pattern {
    const char* source;  // %1, %2 stand for the parts
};
constexpr Pattern Patterns[] = {
    {ZELTO_TEXT("zelto", "list file '%1' not found")},
    {ZELTO_TEXT("zelto", "list file '%1' cannot be read: %2")},
    {ZELTO_TEXT("zelto", "settings file '%1' cannot be read: %2")},
    {ZELTO_TEXT("zelto", "list file '%1' has more than %2 rows: too many for a picture")},
    {ZELTO_TEXT("zelto", "list file '%1' is being read")},
};

QString Translate(const char* source) { return QCoreApplication::translate(Context, source); }

// Each pattern as an expression that matches its English text and captures
// the parts, made once: the window asks for many texts at every start.
struct CompiledPattern {
    const char* source;
    QString prefix;  // the words before the first part: most texts are told apart by them alone
    QRegularExpression expression;
};

const std::vector<CompiledPattern>& CompiledPatterns() {
    static const std::vector<CompiledPattern> compiled = [] {
        std::vector<CompiledPattern> all;
        for (const Pattern& pattern : Patterns) {
            // The words between the parts %1 and %2.
            QStringList literal{QString()};
            const QString source = QString::fromLatin1(pattern.source);
            for (qsizetype i = 0; i < source.size(); ++i) {
                if (source[i] == '%' && i + 1 < source.size() &&
                    (source[i + 1] == '1' || source[i + 1] == '2')) {
                    literal << QString();
                    ++i;
                } else {
                    literal.back() += source[i];
                }
            }
            QStringList pieces;
            for (const QString& piece : literal) pieces << QRegularExpression::escape(piece);
            all.push_back({pattern.source, literal.front(),
                           QRegularExpression("^" + pieces.join("(.*)") + "$",
                                              QRegularExpression::DotMatchesEverythingOption)});
        }
        return all;
    }();
    return compiled;
}

// A text made from a pattern, with its pattern translated and its parts kept.
std::optional<QString> FromPattern(const QString& text) {
    for (const CompiledPattern& pattern : CompiledPatterns()) {
        if (!text.startsWith(pattern.prefix)) continue;
        const QRegularExpressionMatch match = pattern.expression.match(text);
        if (!match.hasMatch()) continue;
        QString result = Translate(pattern.source);
        for (int i = 1; i <= match.lastCapturedIndex(); ++i) result = result.arg(match.captured(i));
        return result;
    }
    return std::nullopt;
}

}  // namespace

void InstallTranslations() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(QLocale(), "zelto", "_", ":/i18n")) QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

QString PaintTipSentence() {
    const QString program = FindPaintProgram();
    if (program.isEmpty()) return Translate(NoProgramTip);
    const QString name = QFileInfo(program).fileName();
    QString shown = name;
    if (!shown.isEmpty()) shown[0] = shown[0].toUpper();
    return Translate(ProgramTip).arg(shown, name);
}

QString PaintHintText(int maxPixelWidth) {
    const QString program = FindPaintProgram();
    if (program.isEmpty()) return Translate(NoProgram);
    const QString named = Translate(StartProgram).arg(QFileInfo(program).fileName().toUpper());
    if (QFontMetrics(QImageCanvas::DrawingFont()).horizontalAdvance(named) <= maxPixelWidth) return named;
    return Translate(StartAnyProgram);
}

QString WindowText(const QString& text) {
    const QByteArray source = text.toUtf8();
    if (text == SystemMenuLong) return Translate(PopupLong);
    if (text == SystemMenuShort) return Translate(PopupShort);
    // The hint stands at x 220 of the hint line.
    if (text == StartPbrush) return PaintHintText(ClientWidth - 220 - 2);
    const QString tip = QString::fromLatin1(PbrushTip);
    if (text.endsWith(tip)) return WindowText(text.chopped(tip.size())) + PaintTipSentence();
    const QString translated = QCoreApplication::translate(Context, source.constData());
    if (translated != text) return translated;
    if (auto patterned = FromPattern(text)) return *patterned;
    return text;
}

QString WindowText(const std::string& localBytes) {
    return WindowText(QString::fromLocal8Bit(localBytes.data(), static_cast<qsizetype>(localBytes.size())));
}

// The canvas takes UTF-8.
std::string WindowWordsUtf8(const std::string& text) { return WindowText(text).toUtf8().toStdString(); }

}  // namespace zelto

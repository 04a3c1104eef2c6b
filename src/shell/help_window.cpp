#include "shell/help_window.hpp"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include <iterator>

#include "commands/zelto.hpp"
#include "engine/currency.hpp"
#include "engine/text.hpp"
#include "platform/translatable.hpp"
#include "shell/window_text.hpp"

namespace zelto {

namespace {

// The pages in the language of the window's texts (de_AT, else de), else
// the English ones.
QString HelpFolder() {
    InstallTranslations();
    QString language = WindowLanguage();
    language.replace('-', '_');
    // Cuts the language down from the right until a folder fits: "de-AT" becomes "de_AT", then
    // "de", then empty, which ends the loop. lastIndexOf gives -1 when no underscore is left, and
    // max turns that into a cut to nothing.
    while (!language.isEmpty()) {
        const QString folder = ":/help/" + language + "/";
        // A language counts as present when its index page exists. The other pages are not looked
        // for, so a translated folder has to hold all the pages that contexts can open.
        if (QFile::exists(folder + HelpIndexPage)) return folder;
        language.truncate(std::max<qsizetype>(language.lastIndexOf('_'), 0));
    }
    return ":/help/";
}

constexpr const char* Title = ZELTO_TEXT("zelto", "Zelto help");
constexpr const char* BackCaption = ZELTO_TEXT("zelto", "&Back");
constexpr const char* IndexCaption = ZELTO_TEXT("zelto", "&Index");
constexpr const char* CloseCaption = ZELTO_TEXT("zelto", "&Close");
constexpr const char* FindCaption = ZELTO_TEXT("zelto", "Find:");
constexpr const char* FindNextCaption = ZELTO_TEXT("zelto", "&Next");
constexpr const char* NotFound = ZELTO_TEXT("zelto", "not found");
constexpr const char* NoSettingsFile =
    ZELTO_TEXT("zelto", "none was found, so the built-in rates %1 and %2 are in use");
static_assert(std::size(Currencies) == 2, "the help names every built-in rate");

// The built-in rates, from the currency table, as the help names them.
QString BuiltInRates() {
    return WindowText(Text(NoSettingsFile, {PictureNumber(Currencies[0].defaultRate),
                                            PictureNumber(Currencies[1].defaultRate)}));
}
// Where a page says which settings file was read.
constexpr const char* SettingsMarker = "<!--settings-file-->";

// The contrast of two colours as the web's accessibility guidelines measure
// it, from 1 (the same) to 21 (black on white).
double Luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ink as it is when it stands out enough on the background, else mixed
// towards black or white (whichever stands out more there; one of them always
// reaches 4.58) just as far as needed, so that it keeps its hue where it can.
QColor Legible(const QColor& ink, const QColor& background, double ratio) {
    if (Contrast(ink, background) >= ratio) return ink;
    const QColor target =
        Contrast(Qt::white, background) > Contrast(Qt::black, background) ? Qt::white : Qt::black;
    constexpr int Steps = 20;
    for (int step = 1; step < Steps; ++step) {
        const double t = double(step) / Steps;
        // In whole steps of the 8 bits a style sheet's colour has.
        const auto mix = [t](int a, int b) { return qRound(a * (1 - t) + b * t); };
        const QColor mixed(mix(ink.red(), target.red()), mix(ink.green(), target.green()),
                           mix(ink.blue(), target.blue()));
        if (Contrast(mixed, background) >= ratio) return mixed;
    }
    return target;
}

// Text in the pages stands out at least this much on its background.
constexpr double LegibleContrast = 4.5;

// A static inside a function, so it exists from the first call on, whoever makes it. Empty means
// that no settings file was read.
QString& SettingsFileRead() {
    static QString path;
    return path;
}

// Pages with the palette's colours and the settings file that was read.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        // The palette as a style sheet of the user's has made it.
        ensurePolished();
        if (name.path().endsWith("style.css")) return HelpWindow::StyleSheet(palette());
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type == QTextDocument::HtmlResource) {
            QString html = QString::fromUtf8(resource.toByteArray());
            if (html.contains(SettingsMarker)) {
                const QString read = SettingsFileRead().isEmpty()
                                         ? BuiltInRates()
                                         : "<code>" + SettingsFileRead().toHtmlEscaped() + "</code>";
                html.replace(SettingsMarker, read);
                return html;
            }
        }
        return resource;
    }
};

}  // namespace

// find_ and findResult_ get findBar_ as their parent, so findBar_ must stay declared before them
// in the class: members are made in the order of declaration.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new HelpBrowser(this)),
      findBar_(new QWidget(this)),
      find_(new QLineEdit(findBar_)),
      findResult_(new QLabel(findBar_)) {
    setWindowTitle(WindowText(QString(Title)));
    resize(620, 520);
    browser_->setOpenExternalLinks(true);
    auto* back = new QPushButton(WindowText(QString(BackCaption)), this);
    auto* index = new QPushButton(WindowText(QString(IndexCaption)), this);
    auto* close = new QPushButton(WindowText(QString(CloseCaption)), this);
    // backwardAvailable reports later changes only, so the button has to start out disabled, as
    // there is no page to go back to yet.
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(index, &QPushButton::clicked, this, &HelpWindow::ShowIndex);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* findLabel = new QLabel(WindowText(QString(FindCaption)), findBar_);
    findLabel->setBuddy(find_);
    auto* next = new QPushButton(WindowText(QString(FindNextCaption)), findBar_);
    connect(find_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    connect(find_, &QLineEdit::textEdited, this, [this] {
        // As the text grows, the match found so far is searched again.
        QTextCursor cursor = browser_->textCursor();
        // Puts the cursor back to the start of the match. With "ra" found at 10 to 12, typing
        // "rat" searches from 10 and can extend the same match; from 12 it would skip to a later
        // one.
        cursor.setPosition(cursor.selectionStart());
        browser_->setTextCursor(cursor);
        FindNext();
    });
    connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
    auto* findLayout = new QHBoxLayout(findBar_);
    findLayout->setContentsMargins(0, 0, 0, 0);
    findLayout->addWidget(findLabel);
    findLayout->addWidget(find_, 1);
    findLayout->addWidget(next);
    findLayout->addWidget(findResult_);
    // Hidden until Ctrl+F; OpenFind shows it and EscapePressed hides it again.
    findBar_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(index);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    layout->addWidget(findBar_);

    // The window is the parent of each shortcut and so deletes it. The window context lets the
    // keys work whichever child has the focus, the find field included.
    const auto shortcut = [this](const QKeySequence& key, auto slot) {
        auto* s = new QShortcut(key, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::Key_Escape), [this] { EscapePressed(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { QWidget::close(); });
    shortcut(QKeySequence::Find, [this] { OpenFind(); });
    shortcut(QKeySequence::FindNext, [this] { FindNext(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { browser_->zoomIn(2); });
    // On keyboards where plus is the shifted equals key, this makes zooming in work without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { browser_->zoomIn(2); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { browser_->zoomOut(2); });
}

// Pages already loaded keep the text they have until they are loaded again.
void HelpWindow::SetSettingsFileRead(const QString& path) { SettingsFileRead() = path; }

QString HelpWindow::StyleSheet(const QPalette& palette) {
    // Headings and links in the palette's link colour, code and table heads on
    // a shade of the base: readable on a light and on a dark theme, and
    // whatever a theme or a style sheet gives, at least LegibleContrast.
    const QColor base = palette.color(QPalette::Base);
    const QString heading = Legible(palette.color(QPalette::Link), base, LegibleContrast).name();
    const QString codeBack = palette.color(QPalette::AlternateBase).name();
    const QString headBack = palette.color(QPalette::Button).name();
    const QString headText =
        Legible(palette.color(QPalette::ButtonText), palette.color(QPalette::Button), LegibleContrast).name();
    return QString(
               "body { font-family: sans-serif; }\n"
               "h1 { color: %1; font-size: x-large; }\n"
               "h2 { color: %1; font-size: large; margin-top: 14px; }\n"
               "a { color: %1; }\n"
               "code, pre { font-family: monospace; background-color: %2; }\n"
               "pre { margin-left: 16px; }\n"
               "td, th { padding: 2px 8px; }\n"
               "th { background-color: %3; color: %4; text-align: left; }\n"
               "p.nav { font-size: small; }\n")
        .arg(heading, codeBack, headBack, headText);
}

void HelpWindow::changeEvent(QEvent* event) {
    // A new theme while the window is open: the page takes its colours again.
    if (event->type() == QEvent::PaletteChange && browser_->source().isValid()) browser_->reload();
    QWidget::changeEvent(event);
}

QString HelpWindow::IndexPage() { return HelpFolder() + HelpIndexPage; }

QString HelpWindow::PageForContext(int context) { return HelpFolder() + HelpPageOf(context); }

void HelpWindow::ShowIndex() { ShowPage(IndexPage()); }

void HelpWindow::ShowContext(int context) { ShowPage(PageForContext(context)); }

void HelpWindow::ShowPage(const QString& page) {
    // Page paths start with ":/", the form QFile takes; the browser needs a URL, so ":/help/"
    // becomes "qrc:/help/".
    browser_->setSource(QUrl("qrc" + page));
    show();
    raise();
    activateWindow();
}

void HelpWindow::OpenFind() {
    findBar_->show();
    find_->setFocus();
    // With the old text selected, typing replaces it, while Enter searches for it once more.
    find_->selectAll();
}

// Escape in the find field only hides the bar, and the next one closes the window. With the focus
// in the page, the first Escape closes the window even when the bar is shown.
void HelpWindow::EscapePressed() {
    if (findBar_->isVisible() && find_->hasFocus()) {
        findBar_->hide();
        browser_->setFocus();
        return;
    }
    close();
}

// A successful find selects the match and moves the cursor there, so the next call goes on from
// it. An empty text clears the old message and counts as not found.
bool HelpWindow::FindNext(bool backward) {
    const QString text = find_->text();
    findResult_->clear();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags)) return true;
    // Round the end of the page.
    QTextCursor cursor = browser_->textCursor();
    // From the start, or from the end when going backward, the second search covers the whole
    // page, so a single match is found again. If that fails too, the cursor stays at that end.
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(cursor);
    if (browser_->find(text, flags)) return true;
    findResult_->setText(WindowText(QString(NotFound)));
    return false;
}

}  // namespace zelto

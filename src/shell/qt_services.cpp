#include "shell/qt_services.hpp"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QWidget>

#include "finance/settings.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "shell/help_window.hpp"
#include "shell/line_dialog.hpp"
#include "shell/paint_program.hpp"
#include "shell/window_text.hpp"

namespace zelto {

namespace {
QString FromBytes(const std::string& s) {
    return QString::fromLocal8Bit(s.data(), static_cast<qsizetype>(s.size()));
}
std::string ToBytes(const QString& s) { return s.toLocal8Bit().toStdString(); }
}  // namespace

// The settings file's boxes come before the window: the translation is
// there from the first box on.
QtServices::QtServices() { InstallTranslations(); }

QtServices::~QtServices() { delete help_.data(); }

HelpWindow* QtServices::Help() const { return help_.data(); }

void QtServices::AttachWindow(WindowSurface* window) { window_ = window; }

QWidget* QtServices::Owner(BoxOwner owner) const {
    QWidget* main = window_ ? window_->Widget() : nullptr;
    if (owner == BoxOwner::FocusWindow) {
        if (QWidget* focus = QApplication::focusWidget()) return focus->window();
        if (QWidget* active = QApplication::activeWindow()) return active;
    }
    return main;
}

void QtServices::MessageBox(BoxOwner owner, const Text& text, const Text& caption) {
    QMessageBox box(QMessageBox::NoIcon, WindowText(caption), WindowText(text), QMessageBox::Ok,
                    Owner(owner));
    // The calculator's texts hold "<" and line breaks of their own, never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtServices::SetControlText(int id, const std::string& text) {
    if (window_) window_->SetFieldText(id, FromBytes(text));
}

void QtServices::SetCaption(const std::string& caption) {
    if (window_) window_->Widget()->setWindowTitle(WindowText(caption));
}

void QtServices::SetClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(FromBytes(text));
}

std::optional<std::string> QtServices::ClipboardText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    // Only the first bytes are turned into text: a clipboard of hundreds of
    // megabytes would take twice its size again as a QString, and the paste
    // refuses anything past 254 characters anyway.
    QByteArray bytes = data->data(QStringLiteral("text/plain;charset=utf-8"));
    if (bytes.isEmpty()) bytes = data->data(QStringLiteral("text/plain"));
    if (bytes.isEmpty()) return ToBytes(data->text().left(MaxClipboardChars));
    constexpr qsizetype MaxBytesLookedAt =
        qsizetype{MaxClipboardChars} * 4;  // UTF-8: at most 4 bytes a character
    if (bytes.size() > MaxBytesLookedAt) bytes.truncate(MaxBytesLookedAt);
    return ToBytes(QString::fromUtf8(bytes).left(MaxClipboardChars));
}

std::unique_ptr<Canvas> QtServices::CreatePicture(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto canvas = std::make_unique<QImageCanvas>(width, height);
    if (canvas->Width() != width || canvas->Height() != height) return nullptr;
    return canvas;
}

void QtServices::SetClipboardPicture(std::unique_ptr<Canvas> picture) {
    auto* canvas = dynamic_cast<QImageCanvas*>(picture.get());
    if (!canvas) return;
    QImage image = canvas->TakeImage();
    if (!image.isNull()) QApplication::clipboard()->setImage(image);
}

Canvas& QtServices::BeginWindowDrawing() {
    // A drawing that starts while one is open shares its painter: an image
    // takes only one painter at a time.
    if (drawingDepth_++ == 0) {
        // Made only if something draws before the window exists: it would be a
        // second image of the window's size for the program's whole life.
        if (!window_ && scratch_.isNull()) {
            scratch_ = QImage(ClientWidth, ClientHeight, QImage::Format_RGB32);
            scratch_.fill(Qt::white);
        }
        drawing_ = std::make_unique<QImageCanvas>(window_ ? window_->Backing() : scratch_);
    }
    return *drawing_;
}

void QtServices::EndWindowDrawing() {
    if (drawingDepth_ == 0 || --drawingDepth_ > 0) return;
    drawing_.reset();
    if (window_) window_->Flush();
}

HelpWindow& QtServices::EnsureHelp() {
    if (!help_) help_ = new HelpWindow(window_ ? window_->Widget() : nullptr);
    return *help_;
}

void QtServices::ShowHelpIndex() { EnsureHelp().ShowIndex(); }

void QtServices::ShowHelpContext(int context) { EnsureHelp().ShowContext(context); }

bool QtServices::StartPaintProgram() { return zelto::StartPaintProgram(); }

void QtServices::Beep() { QApplication::beep(); }

std::optional<std::string> QtServices::AskText(const std::string& caption, const std::string& prompt,
                                               const std::string& initial, int maxLength) {
    const auto answer = AskLine(Owner(BoxOwner::MainWindow), WindowText(caption), WindowText(prompt),
                                FromBytes(initial), maxLength, prompt == ListFilePrompt);
    if (!answer) return std::nullopt;
    return FitBytes(*answer, maxLength);
}

namespace {
// Work that ends sooner shows no dialog at all.
constexpr qint64 ProgressDelayMs = 300;
// The window is painted, and Cancel looked at, this often while the dialog shows.
constexpr qint64 EventsEveryMs = 25;
constexpr int ProgressSteps = 1000;
}  // namespace

void QtServices::BeginWork(const Text& text) {
    // Work within work (a table counted, then drawn) is one piece of work.
    if (workDepth_++ > 0) return;
    workText_ = WindowText(text);
    workCancelled_ = false;
    lastEvents_ = 0;
    workTimer_.start();
}

bool QtServices::WorkGoesOn(double done) {
    if (workDepth_ == 0) return true;
    if (workCancelled_) return false;
    const qint64 elapsed = workTimer_.elapsed();
    if (!progress_) {
        if (elapsed < ProgressDelayMs) return true;
        // Application-modal: while events are handled below, no key, click or
        // command reaches the calculator, which is in the middle of the work.
        // Its own Cancel button, which Qt's translation names in the desktop's language.
        progress_ = new QProgressDialog(Owner(BoxOwner::MainWindow));
        progress_->setLabelText(workText_);
        progress_->setRange(0, ProgressSteps);
        progress_->setWindowTitle(QStringLiteral("Zelto"));
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setMinimumDuration(0);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        // Cancel, Escape and closing the dialog all cancel.
        QObject::connect(progress_, &QProgressDialog::canceled, [this] { workCancelled_ = true; });
        QObject::connect(progress_, &QDialog::rejected, [this] { workCancelled_ = true; });
        progress_->show();
    }
    if (elapsed - lastEvents_ >= EventsEveryMs) {
        lastEvents_ = elapsed;
        progress_->setValue(static_cast<int>(std::clamp(done, 0.0, 1.0) * ProgressSteps));
        QCoreApplication::processEvents();
    }
    return !workCancelled_ && progress_ && !progress_->wasCanceled();
}

void QtServices::EndWork() {
    if (workDepth_ == 0 || --workDepth_ > 0) return;
    delete progress_.data();
}

}  // namespace zelto

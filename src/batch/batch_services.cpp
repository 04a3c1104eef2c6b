#include "batch/batch_services.hpp"

#include <QGuiApplication>
#include <clocale>
#include <cstdio>

#include "commands/batch_script.hpp"
#include "qtcanvas/qimage_canvas.hpp"

namespace zelto {

namespace {

// Qt's own chatter (a missing runtime directory, font notes) is no part of the
// batch output; only its serious complaints reach standard error.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

BatchServices::BatchServices(std::FILE* out) : out_(out) {}

BatchServices::~BatchServices() = default;

// Pictures need fonts, and Qt's fonts need a GUI application: made on first
// use, on the offscreen platform, so that the batch mode needs no display.
void BatchServices::EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    qInstallMessageHandler(QuietQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(appArgc_, appArgv_);
    // The application took the locale from the environment; numbers keep their ".".
    std::setlocale(LC_NUMERIC, "C");
}

void BatchServices::MessageBox(BoxOwner, const std::string& text, const std::string& caption) {
    const std::string line = EscapeControls(caption) + ": " + EscapeControls(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
}

void BatchServices::SetClipboardText(const std::string& text) {
    clipboardText_ = text;
    clipboardPicture_.reset();
}

std::unique_ptr<Canvas> BatchServices::CreatePicture(int width, int height) {
    EnsureGuiApplication();
    auto canvas = std::make_unique<QImageCanvas>(width, height);
    if (canvas->Width() != width || canvas->Height() != height) return nullptr;
    return canvas;
}

void BatchServices::SetClipboardPicture(std::unique_ptr<Canvas> picture) {
    if (!picture) return;
    clipboardText_.reset();
    clipboardPicture_ = static_cast<QImageCanvas&>(*picture).TakeImage();
}

std::optional<std::string> BatchServices::AskText(const std::string&, const std::string&, const std::string&,
                                                  int maxLength) {
    auto answer = std::exchange(answer_, std::nullopt);
    // The dialog's edit field takes no more than its limit.
    if (answer && maxLength >= 0 && answer->size() > static_cast<std::size_t>(maxLength))
        answer->resize(static_cast<std::size_t>(maxLength));
    return answer;
}

std::string BatchServices::ControlText(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? "0" : it->second;
}

}  // namespace zelto

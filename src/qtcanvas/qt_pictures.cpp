#include "qtcanvas/qt_pictures.hpp"

#include <QSaveFile>
#include <clocale>
#include <cstdio>

namespace zelto {

namespace {

// Qt's own chatter (a missing runtime directory, font notes) is no part of the
// batch output; only its serious complaints reach standard error.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

const QImage& QtPicture::Image() {
    if (!finished_) {
        image_ = canvas_.TakeImage();
        finished_ = true;
    }
    return image_;
}

bool QtPicture::SavePng(const std::string& fileName, std::string& error) {
    const QImage& image = Image();
    // A temporary file beside the target, renamed over it only once complete.
    QSaveFile file(QString::fromLocal8Bit(fileName.c_str()));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    if (!image.save(&file, "PNG")) {
        error = file.error() != QFileDevice::NoError ? file.errorString().toStdString() : "cannot encode the PNG";
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

QtPictureMaker::QtPictureMaker() {
    if (QCoreApplication::instance()) return;
    qInstallMessageHandler(QuietQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    // The application took the locale from the environment; numbers keep their ".".
    std::setlocale(LC_NUMERIC, "C");
}

QtPictureMaker::~QtPictureMaker() = default;

std::unique_ptr<PictureCanvas> QtPictureMaker::MakePicture(int width, int height) {
    return std::make_unique<QtPicture>(width, height);
}

}  // namespace zelto

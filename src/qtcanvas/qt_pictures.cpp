#include "qtcanvas/qt_pictures.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace zelto {

namespace {

// Qt's complaints (a missing runtime directory, font notes, anything else)
// are no part of the batch output: what fails there, the batch mode says in
// its own words ("cannot draw pictures", "cannot write FILE").
void QuietQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

const QImage& QtPicture::Image() {
    if (!finished_) {
        image_ = canvas_.TakeImage();
        finished_ = true;
    }
    return image_;
}

bool QtPicture::EncodePng(std::string& png, std::string& error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Image().save(&buffer, "PNG")) {
        error = "cannot encode the PNG";
        return false;
    }
    png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

bool QtPicture::SavePng(const std::string& fileName, std::string& error) {
    const QString name = QString::fromLocal8Bit(fileName.c_str());
    // A device or a FIFO would be replaced by the renamed file (as root even
    // /dev/full): only a regular file, or none, is a picture's place.
    const QFileInfo target(name);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        error = "not a regular file";
        return false;
    }
    // The PNG is made in memory first: what is written is then one piece whose
    // every byte can be checked.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Image().save(&buffer, "PNG")) {
        error = "cannot encode the PNG";
        return false;
    }
    // A temporary file beside the target, renamed over it only once complete.
    // Unbuffered: a buffered write that the disk takes only in part would
    // otherwise be dropped without an error and the short file renamed.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString().toStdString();
        return false;
    }
    for (qint64 done = 0; done < png.size();) {
        const qint64 n = file.write(png.constData() + done, png.size() - done);
        if (n <= 0) {
            error =
                file.error() != QFileDevice::NoError ? file.errorString().toStdString() : std::strerror(EIO);
            file.cancelWriting();
            return false;
        }
        done += n;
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

#include "qtcanvas/qt_pictures.hpp"

#include <sys/stat.h>
#include <QBuffer>
#include <QByteArray>

#include <clocale>

#include "files/output_file.hpp"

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
    // The PNG is made in memory first: what is written is then one piece whose
    // every byte is checked.
    std::string png;
    if (!EncodePng(png, error)) return false;
    const WriteOutcome outcome = WriteUserFile(fileName, png);
    if (outcome.Done()) return true;
    // A folder in the picture's place has always been named so here.
    error = outcome.step == WriteOutcome::Step::NotRegular && S_ISDIR(outcome.kind)
                ? "Filename refers to a directory"
                : UserFileFailure(outcome);
    return false;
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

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

Result QtPicture::EncodePng(std::string& png) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Image().save(&buffer, "PNG")) return Result::Failure(ZELTO_TEXT("zelto", "cannot encode the PNG"));
    png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return {};
}

Result QtPicture::SavePng(const std::string& fileName) {
    // The PNG is made in memory first: what is written is then one piece whose
    // every byte is checked.
    std::string png;
    if (Result encoded = EncodePng(png); !encoded) return encoded;
    const WriteOutcome outcome = WriteUserFile(fileName, png);
    if (outcome.Done()) return {};
    // A folder in the picture's place has always been named so here.
    if (outcome.step == WriteOutcome::Step::NotRegular && S_ISDIR(outcome.kind))
        return Result::Failure(ZELTO_TEXT("zelto", "Filename refers to a directory"));
    return Result::Failure(UserFileFailure(outcome));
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

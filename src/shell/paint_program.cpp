/*
 * Finds an installed paint program and starts it detached, with the clipboard's picture as its
 * only argument if there is one. The program is looked for first, so no picture file is written
 * when nothing could open it.
 */
#include "shell/paint_program.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zelto {

namespace {

// A name with a slash must be an executable file; a bare name is searched on PATH. Either miss
// gives an empty string, which sends FindPaintProgram on to its next choice.
QString Resolve(const QString& program) {
    if (program.isEmpty()) return {};
    if (program.contains('/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// The clipboard's picture as a file the paint program can open; empty when
// the clipboard holds none. The folder stays: the program reads it later.
QString SaveClipboardPicture() {
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull()) return {};
    QTemporaryDir dir(QDir::tempPath() + "/zelto-picture-XXXXXX");
    if (!dir.isValid()) return {};
    const QString file = dir.filePath("clipboard.png");
    if (!image.save(file, "PNG")) return {};
    // Until this point an early return removes the folder along with dir, so a failed save leaves
    // nothing behind.
    dir.setAutoRemove(false);
    return file;
}

}  // namespace

QString FindPaintProgram() {
    if (const QString chosen = Resolve(qEnvironmentVariable("ZELTO_PAINT_PROGRAM")); !chosen.isEmpty())
        return chosen;
    for (const QString& name : PaintProgramCandidates())
        if (const QString found = Resolve(name); !found.isEmpty()) return found;
    return {};
}

bool StartPaintProgram() {
    const QString program = FindPaintProgram();
    if (program.isEmpty()) return false;
    QStringList arguments;
    if (const QString picture = SaveClipboardPicture(); !picture.isEmpty()) arguments << picture;
    return QProcess::startDetached(program, arguments);
}

}  // namespace zelto

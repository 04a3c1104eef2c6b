#include "shell/remembered.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace zelto::remembered {

namespace {

QString FolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zelto";
}

// The folder and an empty file, both private, before QSettings writes: its
// save file keeps the permissions of a file that already exists.
bool PreparePrivateFile(const QString& path) {
    const QByteArray folder = QFile::encodeName(FolderPath());
    if (!QDir().mkpath(FolderPath())) return false;
    if (::chmod(folder.constData(), 0700) != 0) return false;
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool ok = ::fchmod(fd, 0600) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

QString FilePath() { return FolderPath() + "/remembered.conf"; }

QVariant Value(const QString& key, const QVariant& fallback) {
    if (!QFile::exists(FilePath())) return fallback;
    QSettings settings(FilePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return fallback;
    return settings.value(key, fallback);
}

bool SetValue(const QString& key, const QVariant& value) {
    const QString path = FilePath();
    if (!PreparePrivateFile(path)) return false;
    // A temporary file made meanwhile is private too.
    const mode_t previousMask = ::umask(077);
    QSettings settings(path, QSettings::IniFormat);
    const bool readable = settings.status() == QSettings::NoError;
    if (readable) {
        settings.setValue(key, value);
        settings.sync();
    }
    ::umask(previousMask);
    return readable && settings.status() == QSettings::NoError;
}

}  // namespace zelto::remembered

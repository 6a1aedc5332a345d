/*
 * Creates or repairs a player's file so that only its owner may read and write it.
 */
#include "core/store/PrivateFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;

}  // namespace

bool createPrivateFile(const QString& path) {
    QFile file(path);
    // NewOnly fails on an existing file, which the exists check then still reports as there.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFile::ReadOwner | QFile::WriteOwner) ||
           QFileInfo::exists(path);
}

bool makePrivate(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) return false;
    return (info.st_mode & 07777) == kPrivate || ::chmod(native.constData(), kPrivate) == 0;
}

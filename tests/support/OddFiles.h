#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// Things a user, another program or a broken disk leaves where the game expects its own
// plain file.
enum class OddFile { Folder, DanglingLink, LinkToFile, NamedPipe, Unreadable, ForeignOwner };

inline const char* oddFileName(OddFile kind) {
    switch (kind) {
        case OddFile::Folder:
            return "a folder";
        case OddFile::DanglingLink:
            return "a dangling symbolic link";
        case OddFile::LinkToFile:
            return "a symbolic link to a file";
        case OddFile::NamedPipe:
            return "a named pipe";
        case OddFile::Unreadable:
            return "an unreadable file";
        case OddFile::ForeignOwner:
            return "a file of another user";
    }
    return "";
}

// Puts the thing at path; false when it cannot be made (only the superuser can give a file to
// another user).
inline bool makeOddFile(OddFile kind, const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    QFile file(path);
    switch (kind) {
        case OddFile::Folder:
            return QDir().mkdir(path);
        case OddFile::DanglingLink:
            return ::symlink("/nonexistent/zorbanix-odd-file", native.constData()) == 0;
        case OddFile::LinkToFile:
            return QFile(path + QStringLiteral(".target")).open(QIODevice::WriteOnly) &&
                   QFile::link(path + QStringLiteral(".target"), path);
        case OddFile::NamedPipe:
            return ::mkfifo(native.constData(), 0600) == 0;
        case OddFile::Unreadable:
            return file.open(QIODevice::WriteOnly) && ::chmod(native.constData(), 0) == 0;
        case OddFile::ForeignOwner:
            return ::geteuid() == 0 && file.open(QIODevice::WriteOnly) &&
                   ::chown(native.constData(), 65534, 65534) == 0;
    }
    return false;
}

// Takes away whatever is at path.
inline void removeOddFile(const QString& path) {
    QDir(path).removeRecursively();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".target"));
}

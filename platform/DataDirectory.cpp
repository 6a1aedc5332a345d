#include "platform/DataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Set by the build: where the installed data lies as seen from the installed program.
#ifndef ZORBANIX_DATA_FROM_BINDIR
#define ZORBANIX_DATA_FROM_BINDIR "../share/zorbanix"
#endif

QString& chosen() {
    static QString directory;
    return directory;
}

bool holdsBank(const QString& directory) {
    return QFileInfo(QDir(directory).filePath(QStringLiteral("game24.db"))).isFile();
}

}  // namespace

QString findDataDirectory(const QString& workingDirectory, const QString& programDirectory,
                          const QString& installedRelativeToProgram) {
    const QString installed =
        QDir::cleanPath(QDir(programDirectory).filePath(installedRelativeToProgram));
    for (const QString& candidate : {workingDirectory, programDirectory, installed})
        if (holdsBank(candidate)) return QDir(candidate).absolutePath();
    return QDir(workingDirectory).absolutePath();
}

void chooseDataDirectory() {
    chosen() = findDataDirectory(QDir::currentPath(), QCoreApplication::applicationDirPath(),
                                 QStringLiteral(ZORBANIX_DATA_FROM_BINDIR));
}

QString dataDirectory() {
    return chosen().isEmpty() ? QDir::currentPath() : chosen();
}

QString dataFilePath(const QString& name) {
    return QDir(dataDirectory()).filePath(name);
}

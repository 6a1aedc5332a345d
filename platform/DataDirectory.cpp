/*
 * Picks the data folder by testing three candidates in order for a regular file named game24.db:
 * the working folder, the program's folder and the installed folder. The installed folder is built
 * from the program's folder and the build's relative path.
 */
#include "platform/DataDirectory.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Set by the build: where the installed data lies as seen from the installed program.
#ifndef ZORBANIX_DATA_FROM_BINDIR
#define ZORBANIX_DATA_FROM_BINDIR "../share/zorbanix"
#endif

bool holdsBank(const QString& directory) {
    // isFile, so a folder that happens to be named game24.db does not count.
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

QString programDirectory() {
    // On Linux, /proc/self/exe links to the running binary; canonicalPath resolves the link and
    // gives its folder, or an empty string when it cannot.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString chooseDataDirectory() {
    return findDataDirectory(QDir::currentPath(), programDirectory(),
                             QStringLiteral(ZORBANIX_DATA_FROM_BINDIR));
}

QString dataFilePath(const QString& directory, const QString& name) {
    return QDir(directory).filePath(name);
}

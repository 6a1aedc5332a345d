/*
 * Derives the game's data folder from XDG_DATA_HOME, or else from HOME, and accepts a variable
 * only when it holds an absolute path. The other functions build on gameDataFolder, and
 * ignoreRelativeXdgFolders removes the variables that absoluteFolder would reject.
 */
#include "core/store/UserFolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString absoluteFolder(const char* variable) {
    const QString value = qEnvironmentVariable(variable);
    // An unset or relative value gives an empty string; an absolute one is cleaned, so
    // "/home/a//x/" becomes "/home/a/x".
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

}  // namespace

QString gameDataFolder() {
    QString dataHome = absoluteFolder("XDG_DATA_HOME");
    if (dataHome.isEmpty()) {
        const QString home = absoluteFolder("HOME");
        if (home.isEmpty()) return QString();
        dataHome = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(dataHome + QStringLiteral("/Zorbanix"));
}

QString gameDataFolderName() {
    const QString folder = gameDataFolder();
    return folder.isEmpty() ? QStringLiteral("$HOME/.local/share/Zorbanix") : folder;
}

bool prepareGameDataFolder() {
    const QString folder = gameDataFolder();
    if (folder.isEmpty()) return false;
    // Without XDG_DATA_HOME, HOME must already be a folder, since mkpath would otherwise create
    // the home folder too.
    if (absoluteFolder("XDG_DATA_HOME").isEmpty() && !QFileInfo(absoluteFolder("HOME")).isDir())
        return false;
    if (!QDir().mkpath(folder)) return false;
    // Both write and search permission are needed to create files inside the folder.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

void ignoreRelativeXdgFolders() {
    for (const char* variable :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        if (qEnvironmentVariableIsSet(variable) && absoluteFolder(variable).isEmpty())
            qunsetenv(variable);
    }
}

// The real game started with the folders of its environment broken in the ways a desktop or
// a service breaks them.

#include "support/GameProcess.h"
#include "support/TableDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Started in the folder with the bank, messages on standard error; the check start initialises
// as a start does and ends without showing the window.
GameRun runGame(const TableDirectory& folder, const QProcessEnvironment& env) {
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(folder.path());
    return runToEnd(game, {}, 30000);
}

QProcessEnvironment baseEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZORBANIX_MESSAGES_TO_STDERR"), QStringLiteral("1"));
    env.insert(QStringLiteral("ZORBANIX_CHECK_START"), QStringLiteral("1"));
    return env;
}

}  // namespace

// Relative XDG folders are ignored: the store goes below HOME, and nothing is made below the
// working directory.
TEST(StartFolders, relativeXdgFoldersAreIgnored) {
    ASSERT_TRUE(QFileInfo(gamePath()).isExecutable()) << gamePath().toStdString();
    TableDirectory folder;
    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment env = baseEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("runtime"));
    // The runtime folder Qt falls back to lies in the temporary folder: one of the test's own,
    // so that a game the user is playing does not hold the lock there.
    env.insert(QStringLiteral("TMPDIR"), runtime.path());
    const GameRun run = runGame(folder, env);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(
        QFileInfo(home.filePath(QStringLiteral(".local/share/Zorbanix/registry.db"))).isFile());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("game24.db")});
}

// Without HOME and XDG_DATA_HOME the game has no folder of its own: it says so, names where
// the folder would be, ends with status 1 and makes nothing below the root folder.
TEST(StartFolders, noHomeEndsWithTheFolderNamed) {
    TableDirectory folder;
    QTemporaryDir runtime;
    const bool rootHadLocal = QFileInfo::exists(QStringLiteral("/.local"));
    QProcessEnvironment env = baseEnvironment();
    env.remove(QStringLiteral("ZORBANIX_CHECK_START"));
    env.remove(QStringLiteral("HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const GameRun run = runGame(folder, env);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("读写注册表错误! \n$HOME/.local/share/Zorbanix")))
        << run.err.toStdString();
    if (!rootHadLocal) {
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local")));
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/share/Zorbanix")));
}

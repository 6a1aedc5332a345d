#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

// The built game: in $ZORBANIX_BIN_DIR when set (the installed game), else in ../bin beside
// the test program.
inline QString gamePath() {
    const QString binDir = qEnvironmentVariable("ZORBANIX_BIN_DIR");
    return QDir(binDir.isEmpty()
                    ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")
                    : binDir)
        .filePath(QStringLiteral("zorbanix"));
}

// How a run of the game ended: its exit code (-1 when it crashed or had to be killed) and
// what it wrote.
struct GameRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the game with the arguments, in the environment and folder already set on game, and
// waits for its end; kills it after timeoutMs.
inline GameRun runToEnd(QProcess& game, const QStringList& arguments, int timeoutMs) {
    game.start(gamePath(), arguments);
    GameRun run;
    if (!game.waitForFinished(timeoutMs)) {
        game.kill();
        game.waitForFinished();
        return run;
    }
    if (game.exitStatus() == QProcess::NormalExit) run.exitCode = game.exitCode();
    run.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(game.readAllStandardError());
    return run;
}

// The game's command line, run as a user runs the built program.

#include "support/GameProcess.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Without any display: an answer that needed a window could not be given.
GameRun runGame(const QStringList& arguments) {
    // Everything else in the caller's environment is passed on unchanged; only the three variables
    // that choose or reach a display are dropped before the game starts.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    QProcess game;
    game.setProcessEnvironment(env);
    return runToEnd(game, arguments, 20000);
}

}  // namespace

TEST(CommandLine, helpAndVersionAnswerWithoutAWindow) {
    // Stops the test at once if the built program is missing or not executable, and prints the
    // path it looked for, so the later checks do not all fail for that one reason.
    ASSERT_TRUE(QFileInfo(gamePath()).isExecutable()) << gamePath().toStdString();
    for (const char* option : {"--help", "-h"}) {
        const GameRun run = runGame({QString::fromLatin1(option)});
        EXPECT_EQ(run.exitCode, 0) << option << run.err.toStdString();
        // The usage line must be the very first output, including its newline; the option list is
        // then checked only for naming --version.
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("usage: zorbanix [--help | --version]\n")))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("--version"))) << run.out.toStdString();
        EXPECT_EQ(run.err, QString());
    }
    // Qt's own options may stand beside them.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--version")}, QStringList{QStringLiteral("-v")},
          QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                      QStringLiteral("-reverse"), QStringLiteral("--version")}}) {
        const GameRun run = runGame(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << run.err.toStdString();
        // Without a multiline option, ^ and $ bind to the whole output, so only one line such as
        // "zorbanix 1.2\n" passes; anything printed before or after the version fails. The third
        // case shows Qt's -style Fusion and -reverse being taken without breaking the answer.
        EXPECT_TRUE(
            run.out.contains(QRegularExpression(QStringLiteral("^zorbanix \\d+\\.\\d+\\n$"))))
            << run.out.toStdString();
        EXPECT_EQ(run.err, QString());
    }
}

TEST(CommandLine, anUnknownOptionOrArgumentIsAShortUsageError) {
    // Each case pairs the arguments with the start expected on stderr. For --version=2 and a bare
    // -style, only the "zorbanix: " prefix is pinned. Control characters must come back escaped as
    // text. An option of 40 CJK characters must come back cut to 32 of them followed by "...".
    const struct {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "zorbanix: unknown option 'bogus'\n"},
        {{QStringLiteral("-x")}, "zorbanix: unknown option 'x'\n"},
        {{QStringLiteral("--version=2")}, "zorbanix: "},
        {{QStringLiteral("game24.db")}, "zorbanix: unexpected argument 'game24.db'\n"},
        {{QStringLiteral("--\x1b[2J")}, "zorbanix: unknown option '\\x1b[2J'\n"},
        {{QStringLiteral("--\u009b2J")}, "zorbanix: unknown option '\\u009b2J'\n"},
        {{QStringLiteral("--") + QString(40, QChar(0x4e2d))},
         "zorbanix: unknown option '\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d"
         "\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d"
         "\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d...'\n"},
        {{QStringLiteral("-style")}, "zorbanix: "},
    };
    for (const auto& c : cases) {
        const GameRun run = runGame(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.said))) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("\nusage: zorbanix [--help | --version]\n")))
            << run.err.toStdString();
        // Exactly two newlines means stderr is the message line followed by the usage line, with
        // nothing else.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 2) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
    }
}

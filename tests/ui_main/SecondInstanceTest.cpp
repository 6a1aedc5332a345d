#include "support/GameProcess.h"
#include "support/TableDirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kRefusal = QStringLiteral("zorbanix: Zorbanix已经在运行中！");

// Runs the real game in one user session of its own: its runtime and data directories are
// temporary, its folder holds a small bank, and its message boxes go to standard error.
class SecondInstance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo(gamePath()).isExecutable()) << gamePath().toStdString();
    }
    void TearDown() override {
        for (auto& game : m_games) {
            if (game->state() != QProcess::NotRunning) {
                game->kill();
                game->waitForFinished();
            }
        }
    }

    QProcess& start() {
        auto game = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        env.insert(QStringLiteral("ZORBANIX_MESSAGES_TO_STDERR"), QStringLiteral("1"));
        game->setProcessEnvironment(env);
        game->setWorkingDirectory(m_folder.path());
        game->start(gamePath(), {});
        EXPECT_TRUE(game->waitForStarted());
        m_games.push_back(std::move(game));
        return *m_games.back();
    }

    // Waits until the running game holds its lock: the file exists and names its holder.
    bool lockTaken() const {
        return QTest::qWaitFor([this] { return QFileInfo(lockPath()).size() > 0; }, 20000);
    }
    QString lockPath() const { return m_runtime.filePath(QStringLiteral("Zorbanix.lock")); }

    static QString errors(QProcess& game) {
        return QString::fromLocal8Bit(game.readAllStandardError());
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
    TableDirectory m_folder;
    std::vector<std::unique_ptr<QProcess>> m_games;
};

}  // namespace

// A second start while the first runs shows the message and ends at once; the first one
// runs on undisturbed.
TEST_F(SecondInstance, secondStartIsRefusedWhileTheFirstRuns) {
    QProcess& first = start();
    ASSERT_TRUE(lockTaken());

    QProcess& second = start();
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(errors(second).contains(kRefusal)) << errors(second).toStdString();

    QTest::qWait(300);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_FALSE(errors(first).contains(kRefusal));
}

// A start after the first game was killed takes over the lock it left behind.
TEST_F(SecondInstance, lockOfAKilledGameIsTakenOver) {
    QProcess& first = start();
    ASSERT_TRUE(lockTaken());
    first.kill();
    ASSERT_TRUE(first.waitForFinished(20000));
    ASSERT_TRUE(QFile::exists(lockPath()));

    QProcess& second = start();
    EXPECT_FALSE(second.waitForFinished(1500));
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_FALSE(errors(second).contains(kRefusal));
}

#include "platform/SingleInstanceLock.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives the test its own runtime directory, as a user session of its own.
class SingleInstance : public ::testing::Test {
protected:
    SingleInstance() : m_old(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }
    ~SingleInstance() override { qputenv("XDG_RUNTIME_DIR", m_old); }

    QTemporaryDir m_runtime;
    QByteArray m_old;
};

}  // namespace

// The lock is the file Zorbanix.lock in the session's runtime directory.
TEST_F(SingleInstance, lockFileLivesInTheRuntimeDirectory) {
    EXPECT_EQ(SingleInstanceLock::lockFilePath(QStringLiteral("Zorbanix")),
              m_runtime.filePath(QStringLiteral("Zorbanix.lock")));
}

// While one holder has the name, a second is refused; once it is gone, the name is free.
TEST_F(SingleInstance, secondHolderIsRefusedUntilTheFirstIsGone) {
    auto first = std::make_unique<SingleInstanceLock>(QStringLiteral("Zorbanix"));
    ASSERT_TRUE(first->tryAcquire());
    EXPECT_TRUE(QFile::exists(m_runtime.filePath(QStringLiteral("Zorbanix.lock"))));

    SingleInstanceLock second(QStringLiteral("Zorbanix"));
    EXPECT_FALSE(second.tryAcquire());

    first.reset();
    EXPECT_TRUE(second.tryAcquire());
}

// Locks of other names do not stand in each other's way.
TEST_F(SingleInstance, otherNamesAreIndependent) {
    SingleInstanceLock game(QStringLiteral("Zorbanix"));
    SingleInstanceLock other(QStringLiteral("Other"));
    EXPECT_TRUE(game.tryAcquire());
    EXPECT_TRUE(other.tryAcquire());
}

// A lock left behind by a process that died without releasing it is taken over.
TEST_F(SingleInstance, lockOfADeadProcessIsTakenOver) {
    const QString path = SingleInstanceLock::lockFilePath(QStringLiteral("Zorbanix"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile* lock = new QLockFile(path);  // never released: the process just ends
        _exit(lock->tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(path));

    SingleInstanceLock lock(QStringLiteral("Zorbanix"));
    EXPECT_TRUE(lock.tryAcquire());
}

// A game killed between creating the lock file and writing its id leaves an empty file. Once
// it is older than a starting game could leave it and nobody locks it, it is taken over.
TEST_F(SingleInstance, emptyLockFileIsTakenOverOnlyWhenAbandoned) {
    struct Case {
        const char* what;
        qint64 ageSeconds;
        bool stillLocked;
        bool acquired;
    };
    const Case cases[] = {
        {"abandoned a minute ago", 60, false, true},
        {"just created by a starting game", 0, false, false},
        {"empty but still held", 60, true, false},
    };
    const QString path = SingleInstanceLock::lockFilePath(QStringLiteral("Zorbanix"));
    for (const Case& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.what;
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds),
                                     QFileDevice::FileModificationTime))
            << c.what;
        if (c.stillLocked) {
            ASSERT_EQ(flock(file.handle(), LOCK_EX | LOCK_NB), 0) << c.what;
        }

        SingleInstanceLock lock(QStringLiteral("Zorbanix"));
        EXPECT_EQ(lock.tryAcquire(), c.acquired) << c.what;

        file.close();
        if (!c.acquired) QFile::remove(path);
    }
}

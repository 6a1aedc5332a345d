#include "platform/SingleInstanceLock.h"
#include "support/OddFiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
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

// A game killed between creating the lock file and writing its id leaves an empty file. Holding
// the lock is holding flock on the file, so such a file is free at once, and only a file that a
// living starter locks is taken.
TEST_F(SingleInstance, emptyLockFileIsTakenOverUnlessItIsHeld) {
    struct Case {
        const char* what;
        qint64 ageSeconds;
        bool stillLocked;
        bool acquired;
    };
    const Case cases[] = {
        {"abandoned a minute ago", 60, false, true},
        {"abandoned just now", 0, false, true},
        {"just created by a starting game", 0, true, false},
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
        EXPECT_TRUE(lock.problem().isEmpty()) << c.what;

        file.close();
        if (!c.acquired) QFile::remove(path);
    }
}

// However the steps of a start fall between those of other starts and ends, exactly one
// start holds the lock afterwards: the others are refused, and a further start is too.
TEST_F(SingleInstance, exactlyOneStartHoldsTheLockInEveryInterleaving) {
    using Step = SingleInstanceLock::Step;
    const QString name = QStringLiteral("Zorbanix");
    const QString path = SingleInstanceLock::lockFilePath(name);
    // What happens between two steps of the start under test. Each may start (tryAcquire) or
    // end (reset) the other games; slot 0 runs before the start under test begins.
    struct Game {
        std::unique_ptr<SingleInstanceLock> lock;
        bool held = false;
        void reset() { *this = {}; }
    };
    using Games = std::array<Game, 3>;
    const auto start = [&name](Games& games, std::size_t slot) {
        games[slot].lock = std::make_unique<SingleInstanceLock>(name);
        games[slot].held = games[slot].lock->tryAcquire();
    };
    struct Case {
        const char* what;
        bool earlierGameRunning;
        bool abandonedEmptyFile;
        Step at;
        std::function<void(Games&)> between;
    };
    const Case cases[] = {
        {"another game starts after this one opened the file", false, false, Step::Opened,
         [&](Games& g) { start(g, 1); }},
        {"another game starts after this one locked the file", false, false, Step::Locked,
         [&](Games& g) { start(g, 1); }},
        {"the running game ends and another starts after this one opened the file", true, false,
         Step::Opened,
         [&](Games& g) {
             g[0].reset();
             start(g, 1);
         }},
        {"an abandoned empty file is taken over by another game after this one opened it", false,
         true, Step::Opened, [&](Games& g) { start(g, 1); }},
        {"the running game ends, a second starts and ends, a third starts", true, false,
         Step::Opened,
         [&](Games& g) {
             g[0].reset();
             start(g, 1);
             g[1].reset();
             start(g, 2);
         }},
        {"the file is deleted by hand and another game starts after this one locked it", false,
         false, Step::Locked,
         [&](Games& g) {
             QFile::remove(path);
             start(g, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Games games;
        if (c.earlierGameRunning) {
            start(games, 0);
            ASSERT_TRUE(games[0].held);
        }
        if (c.abandonedEmptyFile) {
            QFile empty(path);
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        }
        SingleInstanceLock underTest(name);
        bool interfered = false;
        underTest.setStepHook([&](Step s) {
            if (s != c.at || interfered) return;
            interfered = true;
            c.between(games);
        });
        const bool acquired = underTest.tryAcquire();
        EXPECT_TRUE(interfered);
        EXPECT_TRUE(underTest.problem().isEmpty()) << underTest.problem().toStdString();

        int holders = acquired ? 1 : 0;
        for (const Game& game : games) {
            if (!game.lock) continue;
            EXPECT_TRUE(game.lock->problem().isEmpty()) << game.lock->problem().toStdString();
            holders += game.held ? 1 : 0;
        }
        EXPECT_EQ(holders, 1);
        SingleInstanceLock later(name);
        EXPECT_FALSE(later.tryAcquire());
        games = {};
        QFile::remove(path);
    }
}

// Something other than the user's own readable file in the lock's place never stops a start
// and never makes it wait: the game starts, and the lock tells exactly what is wrong and where.
// The thing in the way is left as it is.
TEST_F(SingleInstance, oddFilesInTheLocksPlaceAreNamedAndNeverWaitedFor) {
    const QString path = SingleInstanceLock::lockFilePath(QStringLiteral("Zorbanix"));
    const QByteArray native = QFile::encodeName(path);
    const bool root = ::geteuid() == 0;
    const struct {
        OddFile kind;
        // Words the problem names besides the path; empty when the lock is simply taken.
        const char* said;
    } cases[] = {
        {OddFile::Folder, "is a folder"},
        {OddFile::DanglingLink, "is a symbolic link"},
        {OddFile::LinkToFile, "is a symbolic link"},
        {OddFile::NamedPipe, "is a named pipe"},
        // The superuser reads any file: the lock is simply taken.
        {OddFile::Unreadable, root ? "" : "cannot be opened"},
        {OddFile::ForeignOwner, "belongs to another user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(oddFileName(c.kind));
        if (!makeOddFile(c.kind, path)) {
            EXPECT_FALSE(root);
            continue;
        }
        struct stat before {};
        ASSERT_EQ(::lstat(native.constData(), &before), 0);
        {
            SingleInstanceLock lock(QStringLiteral("Zorbanix"));
            EXPECT_TRUE(lock.tryAcquire());
            if (*c.said == '\0') {
                EXPECT_TRUE(lock.problem().isEmpty()) << lock.problem().toStdString();
            } else {
                EXPECT_TRUE(lock.problem().contains(path)) << lock.problem().toStdString();
                EXPECT_TRUE(lock.problem().contains(QLatin1String(c.said)))
                    << lock.problem().toStdString();
            }
        }
        struct stat after {};
        if (*c.said != '\0') {
            ASSERT_EQ(::lstat(native.constData(), &after), 0);
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
        removeOddFile(path);
    }
}

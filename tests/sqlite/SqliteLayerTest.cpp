#include "core/sqlite/PrivateFile.h"
#include "core/sqlite/SqliteConnection.h"
#include "core/sqlite/SqliteTransaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

bool writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.setPermissions(permissions);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr QFile::Permissions kShared =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

}  // namespace

// A private file is made where none is, and a plain file of the user is made private on the
// opened file. Whatever else stands at the place is refused and left exactly as it was: a
// link to the player's notes, a folder, a pipe (without waiting for a writer) or a second
// name of another file.
TEST(PrivateFile, onlyThePlayersOwnPlainFilesAreOpenedAndMadePrivate) {
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeFile(notes, "my notes", kShared));

    const QString fresh = dir.filePath(QStringLiteral("fresh.db"));
    EXPECT_FALSE(openPrivateFile(fresh, false));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(openPrivateFile(fresh, true));
    EXPECT_EQ(modeOf(fresh), 0600u);

    const QString plain = dir.filePath(QStringLiteral("plain.db"));
    ASSERT_TRUE(writeFile(plain, "x", kShared));
    EXPECT_TRUE(openPrivateFile(plain, false));
    EXPECT_EQ(modeOf(plain), 0600u);

    const QString link = dir.filePath(QStringLiteral("link.db"));
    ASSERT_TRUE(QFile::link(notes, link));
    const QString folder = dir.filePath(QStringLiteral("folder.db"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, kShared | QFile::ExeOwner));
    const QString pipe = dir.filePath(QStringLiteral("pipe.db"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString secondName = dir.filePath(QStringLiteral("hardlink.db"));
    ASSERT_EQ(
        ::link(QFile::encodeName(notes).constData(), QFile::encodeName(secondName).constData()), 0);

    for (const QString& refused : {link, folder, pipe, secondName}) {
        SCOPED_TRACE(refused.toStdString());
        for (const bool create : {false, true}) {
            EXPECT_FALSE(openPrivateFile(refused, create));
            EXPECT_EQ(SqliteConnection::openPrivate(refused, create), nullptr);
        }
    }
    EXPECT_EQ(modeOf(notes), 0644u);
    EXPECT_EQ(contentOf(notes), QByteArray("my notes"));
    EXPECT_EQ(modeOf(folder), 0744u);
    EXPECT_EQ(modeOf(pipe), 0644u);
}

// A kept connection serves its file only while that file stays at its place.
TEST(SqliteConnection, servesItsFileOnlyWhileItIsInPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.db"));
    const auto db = SqliteConnection::openPrivate(path, true);
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->servesFileAt(path));
    EXPECT_FALSE(db->servesFileAt(path + QStringLiteral(".other")));
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away")));
    ASSERT_TRUE(writeFile(path, QByteArray(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(db->servesFileAt(path));
}

// A transaction keeps its changes only when committed; leaving its scope rolls it back.
TEST(SqliteTransaction, rollsBackUnlessCommitted) {
    QTemporaryDir dir;
    SqliteConnection db(dir.filePath(QStringLiteral("t.db")), SqliteConnection::Access::Create);
    ASSERT_TRUE(db.execute("CREATE TABLE t(x INTEGER)"));
    for (const bool keep : {false, true}) {
        SqliteTransaction transaction(db);
        ASSERT_TRUE(transaction.isOpen());
        ASSERT_TRUE(db.prepare("INSERT INTO t VALUES(?1)").bind(1, keep ? 2 : 1).run());
        if (keep) {
            EXPECT_TRUE(transaction.commit());
        }
    }
    EXPECT_FALSE(db.inTransaction());
    SqliteStatement rows = db.prepare("SELECT group_concat(x) FROM t");
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.text(0), QStringLiteral("2"));
}

// A query that would run without end gives up once its work is spent, and says it failed.
TEST(SqliteConnection, limitedWorkEndsAnEndlessQuery) {
    SqliteConnection db(QStringLiteral(":memory:"), SqliteConnection::Access::Create);
    db.limitWork(2'000'000);
    SqliteStatement endless = db.prepare(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
        "SELECT DISTINCT 1 FROM n");
    int rows = 0;
    while (endless.next()) ++rows;
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(endless.failed());
}

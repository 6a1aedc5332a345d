#include "RawRegistry.h"
#include "core/store/SqliteKeyValueStore.h"
#include "support/StoreWriteLock.h"
#include "support/TempDataHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string_view>
#include <sys/stat.h>

namespace {

using Opened = KeyValueStore::Opened;

const QString kKey = QStringLiteral("Software\\Zorbanix\\ORL");

}  // namespace

// Create-or-open tells a new key from an existing one; keyExists only looks.
TEST(SqliteKeyValueStore, createOrOpenTellsCreatedFromExisting) {
    TempDataHome home;
    SqliteKeyValueStore store;
    EXPECT_FALSE(store.keyExists(kKey));
    EXPECT_EQ(store.createOrOpen(kKey), Opened::Created);
    EXPECT_EQ(store.createOrOpen(kKey), Opened::Existing);
    EXPECT_TRUE(store.keyExists(kKey));
    EXPECT_FALSE(store.keyExists(QStringLiteral("Software\\Zorbanix\\BRV")));
}

// Values keep their exact text, and keys, names and texts that look like SQL stay plain data.
TEST(SqliteKeyValueStore, valuesRoundTripAsPlainData) {
    TempDataHome home;
    SqliteKeyValueStore store;
    const QString oddKey = QStringLiteral("Software\\Zorbanix\\O'R\"L'); DROP TABLE keys;--");
    const struct {
        QString key, name, data;
    } cases[] = {
        {kKey, QStringLiteral("FlagEasy"), QString(598, QLatin1Char('1'))},
        {kKey, QStringLiteral("FlagStatus"), QStringLiteral("21")},
        {kKey, QStringLiteral("FlagMid"), QString()},
        {kKey, QStringLiteral("Flag'; DELETE FROM key_values;--"), QStringLiteral("本次完成：%d ")},
        {oddKey, QStringLiteral("FlagDif"), QStringLiteral("x' OR '1'='1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_NE(store.createOrOpen(c.key), Opened::Failed);
        EXPECT_TRUE(store.writeValue(c.key, c.name, c.data));
        EXPECT_EQ(store.readValue(c.key, c.name), c.data);
    }
    EXPECT_TRUE(store.writeValue(kKey, QStringLiteral("FlagStatus"), QStringLiteral("80")));
    EXPECT_EQ(store.readValue(kKey, QStringLiteral("FlagStatus")), QStringLiteral("80"));
    EXPECT_EQ(raw::keys(), QStringList({oddKey, kKey}));
    EXPECT_EQ(store.readValue(kKey, QStringLiteral("FlagNone")), std::nullopt);
}

// A value belongs to a key: none can be written under a missing key, and deleting a key
// takes its values with it.
TEST(SqliteKeyValueStore, valuesLiveOnlyUnderExistingKeys) {
    TempDataHome home;
    SqliteKeyValueStore store;
    ASSERT_EQ(store.createOrOpen(kKey), Opened::Created);
    EXPECT_FALSE(store.writeValue(QStringLiteral("Software\\Zorbanix\\BRV"),
                                  QStringLiteral("FlagEasy"), QStringLiteral("1")));
    ASSERT_TRUE(store.writeValue(kKey, QStringLiteral("FlagEasy"), QStringLiteral("1")));
    raw::deleteKey(kKey);
    EXPECT_FALSE(store.keyExists(kKey));
    EXPECT_EQ(store.readValue(kKey, QStringLiteral("FlagEasy")), std::nullopt);
    EXPECT_EQ(store.createOrOpen(kKey), Opened::Created);
    EXPECT_EQ(store.readValue(kKey, QStringLiteral("FlagEasy")), std::nullopt);
}

// The file sits at $XDG_DATA_HOME/Zorbanix/registry.db, private to the user, with exactly
// the documented schema, and no journal is left behind after a write.
TEST(SqliteKeyValueStore, fileIsPrivateWithTheDocumentedSchema) {
    TempDataHome home;
    SqliteKeyValueStore store;
    const QString path = home.path() + QStringLiteral("/Zorbanix/registry.db");
    EXPECT_EQ(SqliteKeyValueStore::filePath(), path);
    ASSERT_EQ(store.createOrOpen(kKey), Opened::Created);
    ASSERT_TRUE(store.writeValue(kKey, QStringLiteral("FlagEasy"), QStringLiteral("1")));

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    EXPECT_EQ(raw::query("SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              QStringList({
                  QStringLiteral("CREATE TABLE key_values("
                                 "path TEXT NOT NULL REFERENCES keys(path) ON DELETE CASCADE,\n"
                                 "                        name TEXT NOT NULL, data TEXT NOT NULL,\n"
                                 "                        PRIMARY KEY(path, name))"),
                  QStringLiteral("CREATE TABLE keys(path TEXT PRIMARY KEY)"),
              }));
}

// A store file that others may read is made private again as soon as the game opens it,
// whether to read or to write.
TEST(SqliteKeyValueStore, anExistingFileIsMadePrivateWhenOpened) {
    TempDataHome home;
    SqliteKeyValueStore store;
    ASSERT_EQ(store.createOrOpen(kKey), Opened::Created);
    const QByteArray path = QFile::encodeName(SqliteKeyValueStore::filePath());
    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing);
        ASSERT_EQ(::chmod(path.constData(), 0644), 0);
        if (writing)
            EXPECT_TRUE(store.writeValue(kKey, QStringLiteral("FlagEasy"), QStringLiteral("1")));
        else
            EXPECT_TRUE(store.keyExists(kKey));
        struct stat info {};
        ASSERT_EQ(::stat(path.constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

// Moving XDG_DATA_HOME moves the store, even for the same store object; looking does not
// create anything.
TEST(SqliteKeyValueStore, storeFollowsTheDataHomeAndLookingCreatesNothing) {
    SqliteKeyValueStore store;
    TempDataHome first;
    ASSERT_EQ(store.createOrOpen(kKey), Opened::Created);
    {
        TempDataHome second;
        EXPECT_FALSE(store.keyExists(kKey));
        EXPECT_EQ(store.readValue(kKey, QStringLiteral("FlagEasy")), std::nullopt);
        EXPECT_FALSE(QFileInfo::exists(second.path() + QStringLiteral("/Zorbanix")));
    }
    EXPECT_TRUE(store.keyExists(kKey));
}

// A regular file where the store's folder must be: every operation fails and says so.
TEST(SqliteKeyValueStore, fileInTheWayOfTheFolderFailsEveryOperation) {
    TempDataHome home;
    ASSERT_TRUE(raw::blockStoreFolder());
    SqliteKeyValueStore store;
    EXPECT_EQ(store.createOrOpen(kKey), Opened::Failed);
    EXPECT_FALSE(store.keyExists(kKey));
    EXPECT_EQ(store.readValue(kKey, QStringLiteral("FlagEasy")), std::nullopt);
    EXPECT_FALSE(store.writeValue(kKey, QStringLiteral("FlagEasy"), QStringLiteral("1")));
}

// Writes made together are kept together: all of them when the batch succeeds, none when it
// gives up part way, also for a batch nested inside it. Reads inside a batch see its writes.
TEST(SqliteKeyValueStore, writesTogetherAreKeptAllOrNothing) {
    TempDataHome home;
    SqliteKeyValueStore store;
    const QString other = QStringLiteral("Software\\Zorbanix\\BRV");
    for (const bool giveUp : {true, false}) {
        SCOPED_TRACE(giveUp);
        const bool kept = store.writeTogether([&] {
            if (store.createOrOpen(kKey) != Opened::Created) return false;
            if (!store.writeValue(kKey, QStringLiteral("FlagEasy"), QStringLiteral("0")))
                return false;
            if (store.readValue(kKey, QStringLiteral("FlagEasy")) != QStringLiteral("0"))
                return false;
            return store.writeTogether(
                [&] { return store.createOrOpen(other) == Opened::Created && !giveUp; });
        });
        EXPECT_EQ(kept, !giveUp);
        EXPECT_EQ(raw::keys(), giveUp ? QStringList() : QStringList({other, kKey}));
        EXPECT_EQ(raw::query("SELECT data FROM key_values"),
                  giveUp ? QStringList() : QStringList{QStringLiteral("0")});
    }
}

// Another program holding the write lock past the game's wait: the batch fails and leaves
// nothing behind.
TEST(SqliteKeyValueStore, aBusyStoreFailsWritesTogether) {
    TempDataHome home;
    SqliteKeyValueStore store;
    ASSERT_EQ(store.createOrOpen(kKey), Opened::Created);
    {
        StoreWriteLock lock(std::chrono::milliseconds(2600));
        ASSERT_TRUE(lock.isLocked());
        bool ran = false;
        EXPECT_FALSE(store.writeTogether([&] {
            ran = true;
            return store.writeValue(kKey, QStringLiteral("FlagEasy"), QStringLiteral("0"));
        }));
        EXPECT_FALSE(ran);
    }
    EXPECT_EQ(raw::query("SELECT data FROM key_values"), QStringList());
    EXPECT_EQ(store.readValue(kKey, QStringLiteral("FlagEasy")), std::nullopt);
}

// The store stays with the file at its place: one deleted while the game runs reads as
// missing and is made again, private, by the next write; one replaced by another file is
// read and written as that file.
TEST(SqliteKeyValueStore, aFileDeletedOrReplacedWhileInUseIsFollowed) {
    TempDataHome home;
    SqliteKeyValueStore store;
    const QString path = SqliteKeyValueStore::filePath();
    ASSERT_EQ(store.createOrOpen(kKey), Opened::Created);
    ASSERT_TRUE(store.writeValue(kKey, QStringLiteral("FlagEasy"), QStringLiteral("old")));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(store.keyExists(kKey));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(store.createOrOpen(kKey), Opened::Created);
    EXPECT_TRUE(store.writeValue(kKey, QStringLiteral("FlagEasy"), QStringLiteral("new")));
    EXPECT_EQ(raw::query("SELECT data FROM key_values"), QStringList{QStringLiteral("new")});
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A copy with another value takes the file's place.
    const QString copy = path + QStringLiteral(".copy");
    ASSERT_TRUE(QFile::copy(path, copy));
    {
        SqliteKeyValueStore other;
        ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away")));
        ASSERT_TRUE(QFile::rename(copy, path));
        ASSERT_TRUE(other.writeValue(kKey, QStringLiteral("FlagEasy"), QStringLiteral("copied")));
    }
    EXPECT_EQ(store.readValue(kKey, QStringLiteral("FlagEasy")), QStringLiteral("copied"));
    EXPECT_TRUE(store.writeValue(kKey, QStringLiteral("FlagMid"), QStringLiteral("2")));
    EXPECT_EQ(raw::query("SELECT data FROM key_values ORDER BY name"),
              QStringList({QStringLiteral("copied"), QStringLiteral("2")}));
}

// A link, a folder or another program's database where the store's file goes is never opened,
// written or made private: every operation fails, and the link's target keeps its content and
// its mode.
TEST(SqliteKeyValueStore, aPlaceThatIsNotTheGamesOwnFileFailsAndIsLeftAsItIs) {
    TempDataHome home;
    const QString path = SqliteKeyValueStore::filePath();
    const QString folder = QFileInfo(path).path();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString notes = folder + QStringLiteral("/notes.txt");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("my notes") == 8);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(notes).constData(), 0644), 0);
    for (const char* place : {"link", "folder", "database"}) {
        SCOPED_TRACE(place);
        QFile::remove(path);
        QDir().rmdir(path);
        if (std::string_view(place) == "link")
            ASSERT_TRUE(QFile::link(notes, path));
        else if (std::string_view(place) == "folder")
            ASSERT_TRUE(QDir().mkdir(path));
        else if (QFile(path).open(QIODevice::WriteOnly))
            raw::query("CREATE TABLE mine(x INTEGER)");
        SqliteKeyValueStore store;
        EXPECT_EQ(store.createOrOpen(kKey), Opened::Failed);
        EXPECT_EQ(store.findKey(kKey), KeyValueStore::Found::Unreadable);
        EXPECT_FALSE(store.writeTogether([] { return true; }));
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(notes).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0644u);
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("my notes"));
    }
    EXPECT_EQ(raw::query("SELECT name FROM sqlite_master"), QStringList{"mine"});
}

#include "core/store/SqliteKeyValueStore.h"

#include "core/store/PrivateFile.h"
#include "core/store/SqliteDatabase.h"
#include "core/store/UserFolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kCreateKeys = "CREATE TABLE IF NOT EXISTS keys(path TEXT PRIMARY KEY)";
constexpr const char* kCreateValues =
    "CREATE TABLE IF NOT EXISTS key_values("
    "path TEXT NOT NULL REFERENCES keys(path) ON DELETE CASCADE,\n"
    "                        name TEXT NOT NULL, data TEXT NOT NULL,\n"
    "                        PRIMARY KEY(path, name))";

// FULL syncs the rollback journal before the file is changed and the file before the
// journal is dropped, so no interruption can leave a half-written value behind.
constexpr const char* kConnectionSettings =
    "PRAGMA foreign_keys = ON; PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;";

// Made whenever a write needs them, also when another tool dropped them while the game ran.
bool createTables(SqliteDatabase& db) {
    return db.change(kCreateKeys, {}) && db.change(kCreateValues, {});
}

}  // namespace

// The connection and the file it was opened on. A file deleted or replaced behind the game's
// back is another file at the same path: writes into the old one would be lost.
struct SqliteKeyValueStore::OpenFile {
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    // SQLite connections do not survive a fork: a child opens its own.
    pid_t process = 0;
    std::unique_ptr<SqliteDatabase> db;
};

SqliteKeyValueStore::SqliteKeyValueStore() = default;
SqliteKeyValueStore::~SqliteKeyValueStore() = default;

QString SqliteKeyValueStore::filePath() {
    // Without a folder of its own there is no file: an empty path, which never opens.
    const QString folder = gameDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/registry.db");
}

SqliteDatabase* SqliteKeyValueStore::connectTo(const QString& path, const struct stat& info,
                                               bool creating) {
    if (m_open && m_open->path == path && m_open->device == info.st_dev &&
        m_open->inode == info.st_ino && m_open->process == ::getpid())
        return m_open->db.get();
    m_open.reset();
    auto db =
        std::make_unique<SqliteDatabase>(path, creating ? SqliteDatabase::Mode::CreateIfMissing
                                                        : SqliteDatabase::Mode::OpenExisting);
    if (!db->isOpen() || !db->execute(kConnectionSettings)) return nullptr;
    m_open = std::make_unique<OpenFile>(
        OpenFile{path, info.st_dev, info.st_ino, ::getpid(), std::move(db)});
    return m_open->db.get();
}

// Reading never creates the folder or the file; a file that is there but cannot be opened
// is unreadable, not missing.
SqliteDatabase* SqliteKeyValueStore::forReading(Found& found) {
    found = Found::Missing;
    if (m_inTransaction) return m_open->db.get();
    const QString path = filePath();
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        m_open.reset();
        return nullptr;
    }
    // A file left readable to others is made private again whenever the game uses it.
    makePrivate(path);
    found = Found::Unreadable;
    return connectTo(path, info, false);
}

SqliteDatabase* SqliteKeyValueStore::openForWriting() {
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).path())) return nullptr;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 &&
        (!createPrivateFile(path) || ::stat(native.constData(), &info) != 0))
        return nullptr;
    makePrivate(path);
    return connectTo(path, info, true);
}

SqliteDatabase* SqliteKeyValueStore::forWriting() {
    if (m_inTransaction) return m_open->db.get();
    SqliteDatabase* db = openForWriting();
    return db && createTables(*db) ? db : nullptr;
}

KeyValueStore::Value SqliteKeyValueStore::lookUp(const char* sql,
                                                 std::initializer_list<QString> params) {
    Value value;
    SqliteDatabase* db = forReading(value.found);
    if (!db) return value;
    std::optional<QString> row;
    if (!db->queryText(sql, params, row))
        value.found = Found::Unreadable;
    else
        value.found = row ? Found::Present : Found::Missing;
    value.data = row.value_or(QString());
    return value;
}

KeyValueStore::Opened SqliteKeyValueStore::createOrOpen(const QString& keyPath) {
    SqliteDatabase* db = forWriting();
    if (!db) return Opened::Failed;
    const auto added = db->change("INSERT OR IGNORE INTO keys(path) VALUES(?1)", {keyPath});
    if (!added) return Opened::Failed;
    return *added > 0 ? Opened::Created : Opened::Existing;
}

KeyValueStore::Found SqliteKeyValueStore::findKey(const QString& keyPath) {
    return lookUp("SELECT path FROM keys WHERE path = ?1", {keyPath}).found;
}

KeyValueStore::Value SqliteKeyValueStore::findValue(const QString& keyPath, const QString& name) {
    return lookUp("SELECT data FROM key_values WHERE path = ?1 AND name = ?2", {keyPath, name});
}

bool SqliteKeyValueStore::writeValue(const QString& keyPath, const QString& name,
                                     const QString& data) {
    SqliteDatabase* db = forWriting();
    if (!db) return false;
    // A value belongs to an existing key: the foreign key refuses one whose key is gone.
    const auto written =
        db->change("INSERT OR REPLACE INTO key_values(path, name, data) VALUES(?1, ?2, ?3)",
                   {keyPath, name, data});
    return written.has_value() && *written > 0;
}

bool SqliteKeyValueStore::writeTogether(const std::function<bool()>& writes) {
    if (m_inTransaction) return writes();
    SqliteDatabase* db = openForWriting();
    // IMMEDIATE takes the write lock at once: a store another program holds is a failure
    // before anything is written.
    if (!db || !db->execute("BEGIN IMMEDIATE")) return false;
    // Rolls back whatever did not commit, also when writes throws.
    struct Ending {
        SqliteDatabase& db;
        bool& inTransaction;
        ~Ending() {
            inTransaction = false;
            if (db.inTransaction()) db.execute("ROLLBACK");
        }
    } ending{*db, m_inTransaction};
    m_inTransaction = true;
    return createTables(*db) && writes() && db->execute("COMMIT");
}

#include "core/store/SqliteKeyValueStore.h"

#include "core/store/SqliteDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS keys(path TEXT PRIMARY KEY);"
    "CREATE TABLE IF NOT EXISTS key_values("
    "path TEXT NOT NULL REFERENCES keys(path) ON DELETE CASCADE,\n"
    "                        name TEXT NOT NULL, data TEXT NOT NULL,\n"
    "                        PRIMARY KEY(path, name));";

// FULL syncs the rollback journal before the file is changed and the file before the
// journal is dropped, so no interruption can leave a half-written value behind.
constexpr const char* kConnectionSettings =
    "PRAGMA foreign_keys = ON; PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;";

// The file is made private before SQLite first opens it; SQLite gives its journal the
// file's own permissions.
bool createPrivateFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFile::ReadOwner | QFile::WriteOwner) ||
           QFileInfo::exists(path);
}

// A file left readable to others (copied in, or made by an older tool) is made private again
// whenever the game opens it.
void keepPrivate(const QString& path) {
    constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;
    if (QFile::permissions(path) != kPrivate) QFile::setPermissions(path, kPrivate);
}

bool prepare(SqliteDatabase& db) {
    return db.isOpen() && db.execute(kConnectionSettings);
}

std::unique_ptr<SqliteDatabase> openForWriting() {
    const QString path = SqliteKeyValueStore::filePath();
    if (!QDir().mkpath(QFileInfo(path).path())) return nullptr;
    if (!QFileInfo::exists(path) && !createPrivateFile(path)) return nullptr;
    keepPrivate(path);
    auto db = std::make_unique<SqliteDatabase>(path, SqliteDatabase::Mode::CreateIfMissing);
    if (!prepare(*db) || !db->execute(kSchema)) return nullptr;
    return db;
}

// Reading never creates the folder or the file; a file that is there but cannot be opened
// is unreadable, not missing.
std::unique_ptr<SqliteDatabase> openForReading(KeyValueStore::Found& found) {
    const QString path = SqliteKeyValueStore::filePath();
    found = KeyValueStore::Found::Missing;
    if (!QFileInfo(path).isFile()) return nullptr;
    keepPrivate(path);
    auto db = std::make_unique<SqliteDatabase>(path, SqliteDatabase::Mode::OpenExisting);
    found = KeyValueStore::Found::Unreadable;
    if (!prepare(*db)) return nullptr;
    return db;
}

KeyValueStore::Value lookUp(const char* sql, std::initializer_list<QString> params) {
    KeyValueStore::Value value;
    const auto db = openForReading(value.found);
    if (!db) return value;
    std::optional<QString> row;
    if (!db->queryText(sql, params, row))
        value.found = KeyValueStore::Found::Unreadable;
    else
        value.found = row ? KeyValueStore::Found::Present : KeyValueStore::Found::Missing;
    value.data = row.value_or(QString());
    return value;
}

}  // namespace

QString SqliteKeyValueStore::filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Zorbanix/registry.db");
}

KeyValueStore::Opened SqliteKeyValueStore::createOrOpen(const QString& keyPath) {
    const auto db = openForWriting();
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
    const auto db = openForWriting();
    if (!db) return false;
    // A value belongs to an existing key: the foreign key refuses one whose key is gone.
    const auto written =
        db->change("INSERT OR REPLACE INTO key_values(path, name, data) VALUES(?1, ?2, ?3)",
                   {keyPath, name, data});
    return written.has_value() && *written > 0;
}

#include "core/store/SqliteKeyValueStore.h"

#include "core/sqlite/SqliteConnection.h"
#include "core/sqlite/SqliteTransaction.h"
#include "core/store/UserFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* kCreateKeys = "CREATE TABLE IF NOT EXISTS keys(path TEXT PRIMARY KEY)";
constexpr const char* kCreateValues =
    "CREATE TABLE IF NOT EXISTS key_values("
    "path TEXT NOT NULL REFERENCES keys(path) ON DELETE CASCADE,\n"
    "                        name TEXT NOT NULL, data TEXT NOT NULL,\n"
    "                        PRIMARY KEY(path, name))";

// Made whenever a write needs them, also when another tool dropped them while the game ran.
bool createTables(SqliteConnection& db) {
    return db.prepare(kCreateKeys).run() && db.prepare(kCreateValues).run();
}

// A file that holds tables but not the store's is some other program's database, which the
// game must not write into.
bool isStoreFile(SqliteConnection& db) {
    const auto objects = db.schemaObjectCount();
    if (!objects) return false;
    return *objects == 0 || db.tableColumnCount(QStringLiteral("keys")).has_value();
}

// A file whose schema can be read and holds no such table: a store that a start killed before
// its first write left empty, or with a journal that rolled back to empty. It holds no key
// and no value, so the first start sets it up again.
// One look, so that a file locked meanwhile never reads as one without the table.
bool lacksTable(SqliteConnection& db, const QString& table) {
    SqliteStatement count =
        db.prepare("SELECT count(*) FROM sqlite_master WHERE lower(name) = lower(?1)");
    count.bind(1, table);
    return count.next() && count.integer(0) == 0;
}

// The number of rows a statement with its texts bound to ?1, ?2, ... changed; nothing on
// failure.
std::optional<int> change(SqliteConnection& db, const char* sql,
                          std::initializer_list<QString> params) {
    SqliteStatement statement = db.prepare(sql);
    int index = 1;
    for (const QString& param : params) statement.bind(index++, param);
    if (!statement.run()) return std::nullopt;
    return db.changes();
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore() = default;
SqliteKeyValueStore::~SqliteKeyValueStore() = default;

QString SqliteKeyValueStore::filePath() {
    // Without a folder of its own there is no file: an empty path, which never opens.
    const QString folder = gameDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/registry.db");
}

SqliteConnection* SqliteKeyValueStore::connectTo(const QString& path, bool creating) {
    if (m_db && m_db->servesFileAt(path)) return m_db.get();
    m_db = SqliteConnection::openPrivate(path, creating);
    if (!m_db || !m_db->enforceForeignKeys() || !m_db->useSyncedJournal() || !isStoreFile(*m_db)) {
        m_db.reset();
        return nullptr;
    }
    return m_db.get();
}

// Reading never creates the folder or the file; a file that is there but cannot be opened
// is unreadable, not missing.
SqliteConnection* SqliteKeyValueStore::forReading(Found& found) {
    found = Found::Missing;
    if (m_inTransaction) return m_db.get();
    const QString path = filePath();
    if (!fileIdentityAt(path)) {
        m_db.reset();
        return nullptr;
    }
    found = Found::Unreadable;
    return connectTo(path, false);
}

SqliteConnection* SqliteKeyValueStore::openForWriting() {
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).path())) return nullptr;
    return connectTo(path, true);
}

SqliteConnection* SqliteKeyValueStore::forWriting() {
    if (m_inTransaction) return m_db.get();
    SqliteConnection* db = openForWriting();
    return db && createTables(*db) ? db : nullptr;
}

KeyValueStore::Value SqliteKeyValueStore::lookUp(const char* sql, const QString& table,
                                                 std::initializer_list<QString> params) {
    Value value;
    SqliteConnection* db = forReading(value.found);
    if (!db) return value;
    SqliteStatement query = db->prepare(sql);
    int index = 1;
    for (const QString& param : params) query.bind(index++, param);
    if (query.next()) {
        value.found = Found::Present;
        value.data = query.text(0);
    } else {
        value.found =
            query.failed() && !lacksTable(*db, table) ? Found::Unreadable : Found::Missing;
    }
    return value;
}

KeyValueStore::Opened SqliteKeyValueStore::createOrOpen(const QString& keyPath) {
    SqliteConnection* db = forWriting();
    if (!db) return Opened::Failed;
    const auto added = change(*db, "INSERT OR IGNORE INTO keys(path) VALUES(?1)", {keyPath});
    if (!added) return Opened::Failed;
    return *added > 0 ? Opened::Created : Opened::Existing;
}

KeyValueStore::Found SqliteKeyValueStore::findKey(const QString& keyPath) {
    return lookUp("SELECT path FROM keys WHERE path = ?1", QStringLiteral("keys"), {keyPath}).found;
}

KeyValueStore::Value SqliteKeyValueStore::findValue(const QString& keyPath, const QString& name) {
    return lookUp("SELECT data FROM key_values WHERE path = ?1 AND name = ?2",
                  QStringLiteral("key_values"), {keyPath, name});
}

bool SqliteKeyValueStore::writeValue(const QString& keyPath, const QString& name,
                                     const QString& data) {
    SqliteConnection* db = forWriting();
    if (!db) return false;
    // A value belongs to an existing key: the foreign key refuses one whose key is gone.
    const auto written =
        change(*db, "INSERT OR REPLACE INTO key_values(path, name, data) VALUES(?1, ?2, ?3)",
               {keyPath, name, data});
    return written.has_value() && *written > 0;
}

bool SqliteKeyValueStore::writeTogether(const std::function<bool()>& writes) {
    if (m_inTransaction) return writes();
    SqliteConnection* db = openForWriting();
    if (!db) return false;
    SqliteTransaction transaction(*db);
    if (!transaction.isOpen()) return false;
    struct Inside {
        bool& flag;
        explicit Inside(bool& f) : flag(f) { flag = true; }
        ~Inside() { flag = false; }
    } inside(m_inTransaction);
    return createTables(*db) && writes() && transaction.commit();
}

#pragma once

#include "core/store/KeyValueStore.h"

#include <memory>

class SqliteConnection;

// The user's own store: an SQLite file, $XDG_DATA_HOME/Zorbanix/registry.db, private to the
// user (mode 0600), with the documented schema
//     keys(path TEXT PRIMARY KEY)
//     key_values(path REFERENCES keys(path) ON DELETE CASCADE, name, data)
// Its place is looked up at every operation, so moving XDG_DATA_HOME moves the store.
// Each write is one transaction with a synced rollback journal: a crash or power cut
// leaves either the old or the new value.
// One connection is kept from one operation to the next while the file at that place stays
// the same file; it is opened again when the file was moved, deleted or replaced, or when the
// process was forked. A link, a folder or anything else that is not a plain file of the user
// at that place, and a database of another program, are never opened: every operation then
// fails.
class SqliteKeyValueStore : public KeyValueStore {
public:
    SqliteKeyValueStore();
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    Opened createOrOpen(const QString& keyPath) override;
    Found findKey(const QString& keyPath) override;
    Value findValue(const QString& keyPath, const QString& name) override;
    bool writeValue(const QString& keyPath, const QString& name, const QString& data) override;
    bool writeTogether(const std::function<bool()>& writes) override;

    // The file the next operation uses.
    static QString filePath();

private:
    // The connection for reading: nullptr with found Missing when no store file is there,
    // Unreadable when it is there but cannot be opened.
    SqliteConnection* forReading(Found& found);
    // The connection for writing, with the folder, the file and the tables made when missing;
    // nullptr when they cannot be. Inside writeTogether, its connection as it is.
    SqliteConnection* forWriting();
    // The same without the tables.
    SqliteConnection* openForWriting();
    // The kept connection when it still belongs to the file at path in this process, else a
    // new one; nullptr when the file is refused or cannot be opened.
    SqliteConnection* connectTo(const QString& path, bool creating);
    // The first column of the first row of a query on table; Missing when the file has no
    // such table.
    Value lookUp(const char* sql, const QString& table, std::initializer_list<QString> params);

    std::unique_ptr<SqliteConnection> m_db;
    bool m_inTransaction = false;
};

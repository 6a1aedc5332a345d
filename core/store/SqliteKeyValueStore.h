#pragma once

#include "core/store/KeyValueStore.h"

// The user's own store: an SQLite file, $XDG_DATA_HOME/Zorbanix/registry.db, private to the
// user (mode 0600), with the documented schema
//     keys(path TEXT PRIMARY KEY)
//     key_values(path REFERENCES keys(path) ON DELETE CASCADE, name, data)
// Its place is looked up at every operation, so moving XDG_DATA_HOME moves the store.
// Each write is one transaction with a synced rollback journal: a crash or power cut
// leaves either the old or the new value.
class SqliteKeyValueStore : public KeyValueStore {
public:
    Opened createOrOpen(const QString& keyPath) override;
    Found findKey(const QString& keyPath) override;
    Value findValue(const QString& keyPath, const QString& name) override;
    bool writeValue(const QString& keyPath, const QString& name, const QString& data) override;

    // The file the next operation uses.
    static QString filePath();
};

#pragma once

#include "core/store/SqliteKeyValueStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

// Direct access to the store's file, as another tool of the user would have: deleting a key
// or a value behind the game's back, and reading what the file really holds.
namespace raw {

// Runs one statement with text parameters; the first column of every row it returns.
inline QStringList query(const char* sql, const QStringList& params = {}) {
    QStringList rows;
    sqlite3* db = nullptr;
    const QByteArray path = SqliteKeyValueStore::filePath().toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            for (int i = 0; i < params.size(); ++i) {
                const QByteArray utf8 = params[i].toUtf8();
                sqlite3_bind_text(stmt, i + 1, utf8.constData(), static_cast<int>(utf8.size()),
                                  SQLITE_TRANSIENT);
            }
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                rows << QString::fromUtf8(text, sqlite3_column_bytes(stmt, 0));
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

inline void deleteKey(const QString& key) {
    query("DELETE FROM keys WHERE path = ?1", {key});
}

inline void deleteValue(const QString& key, const QString& name) {
    query("DELETE FROM key_values WHERE path = ?1 AND name = ?2", {key, name});
}

inline QStringList keys() {
    return query("SELECT path FROM keys ORDER BY path");
}

// Puts a regular file where the store's folder must go, so no key can be created or opened.
inline bool blockStoreFolder() {
    const QString folder = QFileInfo(SqliteKeyValueStore::filePath()).path();
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    return blocker.open(QIODevice::WriteOnly) && blocker.write("not a folder") > 0;
}

}  // namespace raw

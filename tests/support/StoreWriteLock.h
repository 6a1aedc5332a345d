#pragma once

#include "core/store/SqliteKeyValueStore.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <chrono>
#include <thread>

// Another program holding the store's write lock: a second connection to the user's store
// file (or another file of the game) in an exclusive transaction, from construction until it
// lets go after the given time (or with the object). The game's own busy wait is shorter than
// the hold.
class StoreWriteLock {
public:
    explicit StoreWriteLock(std::chrono::milliseconds hold,
                            const QString& file = SqliteKeyValueStore::filePath()) {
        const QByteArray path = file.toUtf8();
        if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return;
        // Past the moment a reader of the game may hold the file.
        sqlite3_busy_timeout(m_db, 2000);
        if (sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
        m_locked = true;
        m_release = std::thread([this, hold] {
            std::this_thread::sleep_for(hold);
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    ~StoreWriteLock() {
        if (m_release.joinable()) m_release.join();
        sqlite3_close(m_db);
    }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

    bool isLocked() const { return m_locked; }

private:
    sqlite3* m_db = nullptr;
    bool m_locked = false;
    std::thread m_release;
};

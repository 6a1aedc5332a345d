#pragma once

#include "core/sqlite/PrivateFile.h"
#include "core/sqlite/SqliteStatement.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <sys/types.h>

struct sqlite3;

// One connection to an SQLite file, closed with the object. The only code of the game that
// talks to SQLite is this class, its statements and its transactions. Every connection waits
// the same time for a lock another connection holds before it reports the file busy.
class SqliteConnection {
public:
    // A ReadOnly connection must be used by one thread at a time.
    enum class Access { ReadOnly, ReadWrite, Create };
    static constexpr std::chrono::milliseconds kBusyTimeout{2000};

    SqliteConnection(const QString& path, Access access);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // A connection to a player's own file (see openPrivateFile), made private and, with
    // create, made when missing. Nothing when the file is refused or cannot be opened.
    static std::unique_ptr<SqliteConnection> openPrivate(const QString& path, bool create);

    bool isOpen() const { return m_db != nullptr; }
    // Whether a connection from openPrivate still belongs to the file now at path, in this
    // process; the file is made private again when its mode was changed meanwhile. A file
    // deleted or replaced behind the game's back is another file at the same path, and SQLite
    // connections do not survive a fork: either needs a new connection.
    bool servesFileAt(const QString& path);

    // Runs fixed SQL without parameters (schema, pragmas, transaction control).
    bool execute(const char* sql);
    SqliteStatement prepare(const char* sql);
    // Rows changed by the last statement that changed any.
    int changes() const;
    // Whether a transaction is open.
    bool inTransaction() const;
    std::string errorMessage() const;
    // Whether the last failure of this connection (or of one of its statements) was a lock
    // that another connection held past the busy wait.
    bool failedBusy() const { return m_failedBusy; }

    void setBusyTimeout(std::chrono::milliseconds wait);
    // A rollback journal synced before and after each change: an interrupted write, even by
    // a power cut, leaves the file as it was before that transaction.
    bool useSyncedJournal();
    bool enforceForeignKeys();
    // The key of an encrypted file, in the version-3 file format also when SQLCipher 4 reads
    // or writes it.
    bool setKey(const QByteArray& key);
    // Every statement from now on gives up (and fails) after about this many virtual machine
    // steps in all; so a file whose queries never end cannot stall the game.
    void limitWork(long long steps);
    // While stop is set (by any thread), every statement gives up and fails within a few
    // thousand steps; nullptr lets them run again. The flag must outlive its use here.
    void stopWhen(const std::atomic<bool>* stop);
    // The number of columns of the table of that name, when the file holds a table (not a
    // view) by that name; nothing otherwise or when the schema cannot be read.
    std::optional<int> tableColumnCount(const QString& table);
    // The number of tables, views, indexes and triggers in the file; nothing when unreadable.
    std::optional<long long> schemaObjectCount();

private:
    static int countWork(void* connection);

    sqlite3* m_db = nullptr;
    QString m_path;
    std::optional<FileIdentity> m_identity;
    pid_t m_process = 0;
    void watchWork();

    long long m_workCalls = 0;
    long long m_workBudgetCalls = 0;
    bool m_workLimited = false;
    const std::atomic<bool>* m_stop = nullptr;
    bool m_failedBusy = false;
};

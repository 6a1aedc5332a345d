/*
 * Wraps one SQLite connection. The constructor opens it with a two-second busy wait, and
 * prepared() caches each statement under its SQL text. change and queryText bind their texts
 * through a BoundStatement, which resets the statement when it goes out of scope. A connection
 * that failed to open leaves m_db null, and every method then reports failure.
 */
#include "core/store/SqliteDatabase.h"

#include <QByteArray>

#include <sqlite3.h>

namespace {

constexpr int kBusyTimeoutMs = 2000;

// A reused statement with its parameters bound for one run; reset and unbound again with the
// object, which also lets go of the read lock a query holds while it has rows left.
class BoundStatement {
public:
    BoundStatement(sqlite3_stmt* stmt, std::initializer_list<QString> params) : m_stmt(stmt) {
        if (!m_stmt) return;
        int index = 1;
        for (const QString& param : params) {
            const QByteArray utf8 = param.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed at the end
            // of each pass of the loop.
            if (sqlite3_bind_text(m_stmt, index++, utf8.constData(), static_cast<int>(utf8.size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK) {
                // A failed bind resets the statement and leaves get() null, so the caller reports
                // failure without stepping it.
                release();
                return;
            }
        }
    }
    ~BoundStatement() { release(); }
    BoundStatement(const BoundStatement&) = delete;
    BoundStatement& operator=(const BoundStatement&) = delete;

    sqlite3_stmt* get() const { return m_stmt; }

private:
    void release() {
        if (!m_stmt) return;
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_stmt = nullptr;
    }

    sqlite3_stmt* m_stmt = nullptr;
};

}  // namespace

SqliteDatabase::SqliteDatabase(const QString& filePath, Mode mode) {
    const int flags =
        SQLITE_OPEN_READWRITE | (mode == Mode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(filePath.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        // SQLite may allocate a handle even when the open fails, so it is closed before the
        // pointer is dropped.
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    // A locked file is retried for up to kBusyTimeoutMs before a step reports busy.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
}

SqliteDatabase::~SqliteDatabase() {
    // Each cached statement must be finalized before the close, or sqlite3_close refuses with
    // SQLITE_BUSY and the connection stays open.
    for (const auto& [sql, stmt] : m_statements) sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

bool SqliteDatabase::execute(const char* sql) {
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<int> SqliteDatabase::change(const char* sql, std::initializer_list<QString> params) {
    BoundStatement stmt(prepared(sql), params);
    // Only SQLITE_DONE counts as success, so a statement that yields a row is treated as failed
    // too.
    if (!stmt.get() || sqlite3_step(stmt.get()) != SQLITE_DONE) return std::nullopt;
    // The rows changed by this run's INSERT, UPDATE or DELETE; for example, INSERT OR IGNORE on a
    // key that already exists gives 0.
    return sqlite3_changes(m_db);
}

bool SqliteDatabase::queryText(const char* sql, std::initializer_list<QString> params,
                               std::optional<QString>& row) {
    row.reset();
    BoundStatement stmt(prepared(sql), params);
    if (!stmt.get()) return false;
    const int stepped = sqlite3_step(stmt.get());
    // No row is still success with row left empty, which tells a missing value apart from a failed
    // query.
    if (stepped == SQLITE_DONE) return true;
    if (stepped != SQLITE_ROW) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    const int bytes = sqlite3_column_bytes(stmt.get(), 0);
    // A NULL column has no text pointer and becomes an empty QString, so the row is still present.
    row = text ? QString::fromUtf8(text, bytes) : QString();
    return true;
}

bool SqliteDatabase::inTransaction() const {
    // Autocommit is off only between BEGIN and the matching COMMIT or ROLLBACK.
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

sqlite3_stmt* SqliteDatabase::prepared(const char* sql) {
    if (!m_db) return nullptr;
    const auto found = m_statements.find(sql);
    if (found != m_statements.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    // SQL that fails to prepare is not cached, so the next call with the same text tries to
    // prepare it again.
    if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    m_statements.emplace(sql, stmt);
    return stmt;
}

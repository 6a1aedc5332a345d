#include "core/store/SqliteDatabase.h"

#include <QByteArray>

#include <sqlite3.h>

namespace {

constexpr int kBusyTimeoutMs = 2000;

// A prepared statement with its parameters bound, finalized with the object.
class BoundStatement {
public:
    BoundStatement(sqlite3* db, const char* sql, std::initializer_list<QString> params) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            return;
        }
        int index = 1;
        for (const QString& param : params) {
            const QByteArray utf8 = param.toUtf8();
            if (sqlite3_bind_text(m_stmt, index++, utf8.constData(), static_cast<int>(utf8.size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK) {
                sqlite3_finalize(m_stmt);
                m_stmt = nullptr;
                return;
            }
        }
    }
    ~BoundStatement() { sqlite3_finalize(m_stmt); }
    BoundStatement(const BoundStatement&) = delete;
    BoundStatement& operator=(const BoundStatement&) = delete;

    sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

}  // namespace

SqliteDatabase::SqliteDatabase(const QString& filePath, Mode mode) {
    const int flags =
        SQLITE_OPEN_READWRITE | (mode == Mode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(filePath.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(m_db);
}

bool SqliteDatabase::execute(const char* sql) {
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<int> SqliteDatabase::change(const char* sql, std::initializer_list<QString> params) {
    if (!m_db) return std::nullopt;
    BoundStatement stmt(m_db, sql, params);
    if (!stmt.get() || sqlite3_step(stmt.get()) != SQLITE_DONE) return std::nullopt;
    return sqlite3_changes(m_db);
}

bool SqliteDatabase::queryText(const char* sql, std::initializer_list<QString> params,
                               std::optional<QString>& row) {
    row.reset();
    if (!m_db) return false;
    BoundStatement stmt(m_db, sql, params);
    if (!stmt.get()) return false;
    const int stepped = sqlite3_step(stmt.get());
    if (stepped == SQLITE_DONE) return true;
    if (stepped != SQLITE_ROW) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    const int bytes = sqlite3_column_bytes(stmt.get(), 0);
    row = text ? QString::fromUtf8(text, bytes) : QString();
    return true;
}

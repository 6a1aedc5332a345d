/*
 * Wraps one prepared SQLite statement so that callers can chain binds and then run it or step its
 * rows, checking success once at the end. One flag records a failed prepare, bind or step, and
 * every later bind, run or step then does nothing and reports failure.
 */
#include "core/history/SqliteStatement.h"

#include <QByteArray>

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    // sqlite3_finalize accepts a null statement, so this cleanup is harmless when prepare produced
    // none.
    if (!db || sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        m_failed = true;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_stmt);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    if (!m_failed && sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) m_failed = true;
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // bind returns.
    if (!m_failed &&
        sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        m_failed = true;
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::optional<QString>& text) {
    if (text) return bind(index, *text);
    if (!m_failed && sqlite3_bind_null(m_stmt, index) != SQLITE_OK) m_failed = true;
    return *this;
}

bool SqliteStatement::run() {
    if (m_failed) return false;
    if (sqlite3_step(m_stmt) != SQLITE_DONE) m_failed = true;
    return !m_failed;
}

bool SqliteStatement::next() {
    if (m_failed) return false;
    const int stepped = sqlite3_step(m_stmt);
    if (stepped == SQLITE_ROW) return true;
    // SQLITE_DONE is a normal end and leaves the flag clear, which is how failed() tells the end
    // of the rows from an error.
    if (stepped != SQLITE_DONE) m_failed = true;
    return false;
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString SqliteStatement::text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)) : QString();
}

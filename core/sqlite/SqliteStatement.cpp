/*
 * Wraps one SQLite prepared statement: any failure of prepare, bind or step sets a lasting failed
 * flag and writes into the caller's failedBusy whether a lock caused it. Once failed, binds and
 * steps do nothing, so binds can be chained and only run or next checked. reset clears the flag
 * for another use, and the destructor finalizes.
 */
#include "core/sqlite/SqliteStatement.h"

#include <QByteArray>

#include <sqlite3.h>

#include <utility>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql, bool& failedBusy)
    : m_failedBusy(&failedBusy) {
    // A null connection counts as misuse.
    const int prepared = db ? sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) : SQLITE_MISUSE;
    // Empty or comment-only SQL prepares with SQLITE_OK but yields no statement, so it fails too,
    // as misuse.
    if (prepared != SQLITE_OK || !m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        failWith(prepared == SQLITE_OK ? SQLITE_MISUSE : prepared);
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_failedBusy(other.m_failedBusy),
      m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_failed(std::exchange(other.m_failed, true)) {}

bool SqliteStatement::isBusyResult(int code) {
    // Extended codes keep the primary code in the low byte, so SQLITE_BUSY_SNAPSHOT still counts
    // as busy.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

void SqliteStatement::failWith(int code) {
    m_failed = true;
    *m_failedBusy = isBusyResult(code);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_stmt);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    if (!m_failed && sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) failWith(SQLITE_RANGE);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return bind(index, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view bytes) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the QString overload's UTF-8 buffer may be
    // freed on return; bind errors are reported as not busy.
    if (!m_failed && sqlite3_bind_text(m_stmt, index, bytes.data(), static_cast<int>(bytes.size()),
                                       SQLITE_TRANSIENT) != SQLITE_OK)
        failWith(SQLITE_RANGE);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::optional<QString>& text) {
    return text ? bind(index, *text) : bindNull(index);
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    if (!m_failed && sqlite3_bind_null(m_stmt, index) != SQLITE_OK) failWith(SQLITE_RANGE);
    return *this;
}

bool SqliteStatement::run() {
    if (m_failed) return false;
    const int stepped = sqlite3_step(m_stmt);
    // A row returned to run counts as misuse, never busy.
    if (stepped != SQLITE_DONE) failWith(stepped == SQLITE_ROW ? SQLITE_MISUSE : stepped);
    return !m_failed;
}

bool SqliteStatement::next() {
    if (m_failed) return false;
    const int stepped = sqlite3_step(m_stmt);
    if (stepped == SQLITE_ROW) return true;
    if (stepped != SQLITE_DONE) failWith(stepped);
    return false;
}

void SqliteStatement::reset() {
    // With no statement the early return leaves the object failed.
    if (!m_stmt) return;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_failed = false;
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

std::optional<std::string> SqliteStatement::narrowText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!text) return std::nullopt;
    return std::string(text);
}

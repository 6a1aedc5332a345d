#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement with typed parameters, finalized with the object. Values only ever
// reach the SQL as bound parameters. A failed prepare or bind is remembered, and every later
// run or step of the statement then fails. Made by SqliteConnection::prepare.
class SqliteStatement {
public:
    // A statement of the connection db; why it last failed (a lock held elsewhere or not) is
    // written into failedBusy.
    SqliteStatement(sqlite3* db, const char* sql, bool& failedBusy);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as ?1, ?2, ... in the SQL.
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, int value) { return bind(index, std::int64_t{value}); }
    SqliteStatement& bind(int index, const QString& text);
    // Bytes bound as text, as they are.
    SqliteStatement& bind(int index, std::string_view bytes);
    // Nothing binds SQL NULL.
    SqliteStatement& bind(int index, const std::optional<QString>& text);
    SqliteStatement& bindNull(int index);

    // Runs a statement that returns no rows.
    bool run();
    // Moves to the next row: false at the end and on failure (failed() tells them apart).
    bool next();
    bool failed() const { return m_failed; }
    // Back to before the first step with no parameters bound, for another run; lets go of the
    // read lock a query with rows left holds.
    void reset();

    // Columns of the current row, counting from 0.
    std::int64_t integer(int column) const;
    bool isNull(int column) const;
    QString text(int column) const;
    // The text's bytes up to its first zero byte; nothing for SQL NULL.
    std::optional<std::string> narrowText(int column) const;

    // Whether an SQLite result code says that another connection held the lock too long.
    static bool isBusyResult(int code);

private:
    // Marks the statement failed and tells the connection why.
    void failWith(int code);

    bool* m_failedBusy = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
};

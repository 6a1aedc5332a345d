#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement with typed parameters, finalized with the object. Values only
// ever reach the SQL as bound parameters. A failed prepare or bind is remembered, and every
// later run or step of the statement then fails.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as ?1, ?2, ... in the SQL.
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, const QString& text);
    // Nothing binds SQL NULL.
    SqliteStatement& bind(int index, const std::optional<QString>& text);

    // Runs a statement that returns no rows.
    bool run();
    // Moves to the next row: false at the end and on failure (failed() tells them apart).
    bool next();
    bool failed() const { return m_failed; }

    // Columns of the current row, counting from 0.
    std::int64_t integer(int column) const;
    bool isNull(int column) const;
    QString text(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
};

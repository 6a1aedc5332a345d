#pragma once

#include <QString>

#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// One connection to an unencrypted SQLite file, closed with the object. Every text that
// reaches a statement is bound as a parameter, never spliced into the SQL. Statements run by
// change and queryText are prepared once per connection and reused; each is reset after its
// run, so no finished statement keeps the file locked between calls.
class SqliteDatabase {
public:
    enum class Mode { OpenExisting, CreateIfMissing };

    SqliteDatabase(const QString& filePath, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // Runs fixed SQL without parameters (schema, pragmas, transaction control).
    bool execute(const char* sql);
    // Runs one statement with its texts bound to ?1, ?2, ...; the number of rows it changed,
    // or nothing on failure.
    std::optional<int> change(const char* sql, std::initializer_list<QString> params);
    // The first column of the first row into row (nothing when there is no row); false when
    // the query failed, busy or not.
    bool queryText(const char* sql, std::initializer_list<QString> params,
                   std::optional<QString>& row);
    // Whether a transaction begun by execute("BEGIN ...") is still open.
    bool inTransaction() const;

private:
    // The statement for sql, prepared at its first use; nullptr when it cannot be prepared.
    sqlite3_stmt* prepared(const char* sql);

    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
};

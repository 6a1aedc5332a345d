#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

struct sqlite3;

// One connection to an unencrypted SQLite file, closed with the object. Every text that
// reaches a statement is bound as a parameter, never spliced into the SQL.
class SqliteDatabase {
public:
    enum class Mode { OpenExisting, CreateIfMissing };

    SqliteDatabase(const QString& filePath, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // Runs fixed SQL without parameters (schema, pragmas).
    bool execute(const char* sql);
    // Runs one statement with its texts bound to ?1, ?2, ...; the number of rows it changed,
    // or nothing on failure.
    std::optional<int> change(const char* sql, std::initializer_list<QString> params);
    // The first column of the first row into row (nothing when there is no row); false when
    // the query failed, busy or not.
    bool queryText(const char* sql, std::initializer_list<QString> params,
                   std::optional<QString>& row);

private:
    sqlite3* m_db = nullptr;
};

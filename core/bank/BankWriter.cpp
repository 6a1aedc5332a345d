/*
 * Writes an encrypted bank from scratch. It removes any old file, then creates and keys a new one.
 * It creates table data24 and inserts the rows in one transaction. Every failed step throws
 * std::runtime_error with SQLite's message added.
 */
#include "core/bank/BankWriter.h"

#include "core/sqlite/SqliteConnection.h"
#include "core/sqlite/SqliteTransaction.h"

#include <QFile>

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void fail(const SqliteConnection& bank, const std::string& what) {
    throw std::runtime_error(what + ": " + bank.errorMessage());
}

void execute(SqliteConnection& bank, const char* sql) {
    if (!bank.execute(sql)) fail(bank, sql);
}

}  // namespace

void writeBankFile(const QString& path, const std::vector<BankRow>& rows, const QByteArray& key) {
    // A file that cannot be removed stops the write before anything is opened.
    if (QFile::exists(path) && !QFile::remove(path))
        throw std::runtime_error("cannot replace " + path.toStdString());
    SqliteConnection bank(path, SqliteConnection::Access::Create);
    if (!bank.isOpen()) fail(bank, "cannot create " + path.toStdString());
    // The version-3 format is written also when built against SQLCipher 4.
    if (!bank.setKey(key)) fail(bank, "cannot set the key");
    execute(bank, "CREATE TABLE data24(question TEXT, level TEXT);");
    // The rows are committed together at the end, not one by one.
    SqliteTransaction transaction(bank, SqliteTransaction::Kind::Deferred);
    if (!transaction.isOpen()) fail(bank, "BEGIN;");
    SqliteStatement insert = bank.prepare("INSERT INTO data24(question, level) VALUES(?, ?);");
    for (const BankRow& row : rows) {
        // Resetting lets one prepared statement run again for each row.
        insert.reset();
        if (!insert.bind(1, std::string_view(row.text)).bind(2, std::string_view(row.level)).run())
            fail(bank, "cannot insert " + row.text);
    }
    if (!transaction.commit()) fail(bank, "COMMIT;");
}

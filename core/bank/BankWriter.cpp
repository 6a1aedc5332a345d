#include "core/bank/BankWriter.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace {

// Owns the connection and the statement so that every way out closes them.
class BankConnection {
public:
    explicit BankConnection(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            fail("cannot create " + path.toStdString());
    }
    ~BankConnection() {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }
    BankConnection(const BankConnection&) = delete;
    BankConnection& operator=(const BankConnection&) = delete;

    void key(const QByteArray& key) {
        if (sqlite3_key(m_db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
            fail("cannot set the key");
        // Write the version-3 format also when built against SQLCipher 4.
        sqlite3_exec(m_db, "PRAGMA cipher_compatibility = 3;", nullptr, nullptr, nullptr);
    }
    void exec(const char* sql) {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
    }
    void insert(const BankRow& row) {
        if (m_insert == nullptr &&
            sqlite3_prepare_v2(m_db, "INSERT INTO data24(question, level) VALUES(?, ?);", -1,
                               &m_insert, nullptr) != SQLITE_OK)
            fail("cannot prepare the insert");
        sqlite3_reset(m_insert);
        sqlite3_bind_text(m_insert, 1, row.text.data(), static_cast<int>(row.text.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(m_insert, 2, row.level.data(), static_cast<int>(row.level.size()),
                          SQLITE_TRANSIENT);
        if (sqlite3_step(m_insert) != SQLITE_DONE) fail("cannot insert " + row.text);
    }

private:
    [[noreturn]] void fail(const std::string& what) {
        throw std::runtime_error(what + ": " + sqlite3_errmsg(m_db));
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
};

}  // namespace

void writeBankFile(const QString& path, const std::vector<BankRow>& rows, const QByteArray& key) {
    if (QFile::exists(path) && !QFile::remove(path))
        throw std::runtime_error("cannot replace " + path.toStdString());
    BankConnection bank(path);
    bank.key(key);
    bank.exec("CREATE TABLE data24(question TEXT, level TEXT);");
    bank.exec("BEGIN;");
    for (const BankRow& row : rows) bank.insert(row);
    bank.exec("COMMIT;");
}

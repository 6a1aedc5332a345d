/*
 * Wraps one sqlite3 handle. openPrivate checks the file with openPrivateFile, lets SQLite open it,
 * and then compares identities. It stores path, identity and process for servesFileAt. The work
 * limit and the stop flag share one progress handler, which watchWork installs or removes.
 * m_failedBusy is set by execute and passed to each statement made by prepare.
 */
#include "core/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <unistd.h>

namespace {

// The work limit is counted in calls of the progress handler, one per this many steps.
constexpr int kStepsPerCall = 1000;

// Create opens read-write and makes the file when it is missing.
int openFlags(SqliteConnection::Access access) {
    switch (access) {
        case SqliteConnection::Access::ReadOnly:
            // Read-only connections live within one call on one thread: they go without
            // SQLite's lock around every call, which long reads would pay for each value.
            return SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
        case SqliteConnection::Access::ReadWrite:
            return SQLITE_OPEN_READWRITE;
        case SqliteConnection::Access::Create:
            break;
    }
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
}

}  // namespace

SqliteConnection::SqliteConnection(const QString& path, Access access) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, openFlags(access), nullptr) !=
        SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, and that handle still has to
        // be closed. Closing a null handle does nothing.
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    setBusyTimeout(kBusyTimeout);
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(m_db);
}

std::unique_ptr<SqliteConnection> SqliteConnection::openPrivate(const QString& path, bool create) {
    const auto identity = openPrivateFile(path, create);
    if (!identity) return nullptr;
    // ReadWrite is enough, because openPrivateFile has already made the file when create asked for
    // it.
    auto connection = std::make_unique<SqliteConnection>(path, Access::ReadWrite);
    // The file SQLite opened must be the one checked: nothing may have taken its place.
    if (!connection->isOpen() || fileIdentityAt(path) != identity) return nullptr;
    connection->m_path = path;
    connection->m_identity = identity;
    connection->m_process = ::getpid();
    return connection;
}

bool SqliteConnection::servesFileAt(const QString& path) {
    // Only openPrivate sets m_identity, so any other connection answers false. The call to
    // openPrivateFile also makes the file private again.
    return m_db && m_identity && m_path == path && m_process == ::getpid() &&
           openPrivateFile(path, false) == m_identity;
}

bool SqliteConnection::execute(const char* sql) {
    if (!m_db) return false;
    const int result = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    // The flag changes only on failure, so a later success keeps the last failure's answer.
    if (result != SQLITE_OK) m_failedBusy = SqliteStatement::isBusyResult(result);
    return result == SQLITE_OK;
}

SqliteStatement SqliteConnection::prepare(const char* sql) {
    return SqliteStatement(m_db, sql, m_failedBusy);
}

int SqliteConnection::changes() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool SqliteConnection::inTransaction() const {
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

std::string SqliteConnection::errorMessage() const {
    return m_db ? sqlite3_errmsg(m_db) : "no connection";
}

void SqliteConnection::setBusyTimeout(std::chrono::milliseconds wait) {
    if (m_db) sqlite3_busy_timeout(m_db, static_cast<int>(wait.count()));
}

bool SqliteConnection::useSyncedJournal() {
    return execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;");
}

bool SqliteConnection::enforceForeignKeys() {
    return execute("PRAGMA foreign_keys = ON;");
}

bool SqliteConnection::setKey(const QByteArray& key) {
    if (!m_db || sqlite3_key(m_db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
        return false;
    // Version 3 does not know this setting and ignores it.
    execute("PRAGMA cipher_compatibility = 3;");
    return true;
}

int SqliteConnection::countWork(void* connection) {
    auto* self = static_cast<SqliteConnection*>(connection);
    // A nonzero return makes SQLite interrupt the running statement. The stop flag is checked
    // before the budget.
    if (self->m_stop && self->m_stop->load(std::memory_order_relaxed)) return 1;
    // The count is never reset between statements. For example, limitWork(5000000) allows 5000
    // calls, and the 5001st call, after about 5001000 steps, interrupts.
    return self->m_workLimited && ++self->m_workCalls > self->m_workBudgetCalls ? 1 : 0;
}

void SqliteConnection::watchWork() {
    // One handler serves both uses. When neither is set, it is removed by registering with a
    // period of 0.
    const bool watched = m_workLimited || m_stop;
    sqlite3_progress_handler(m_db, watched ? kStepsPerCall : 0,
                             watched ? &SqliteConnection::countWork : nullptr, this);
}

void SqliteConnection::limitWork(long long steps) {
    if (!m_db) return;
    m_workCalls = 0;
    // Integer division: a budget under 1000 steps allows no call, so the first call interrupts.
    m_workBudgetCalls = steps / kStepsPerCall;
    m_workLimited = true;
    watchWork();
}

void SqliteConnection::stopWhen(const std::atomic<bool>* stop) {
    if (!m_db) return;
    m_stop = stop;
    watchWork();
}

std::optional<int> SqliteConnection::tableColumnCount(const QString& table) {
    // Names are matched ignoring case, as SQLite matches table names. Every row is read, and
    // isTable is set only if some matching object is a table.
    SqliteStatement kind = prepare("SELECT type FROM sqlite_master WHERE lower(name) = lower(?1)");
    kind.bind(1, table);
    bool isTable = false;
    while (kind.next())
        if (kind.text(0) == QLatin1String("table")) isTable = true;
    if (kind.failed() || !isTable) return std::nullopt;
    // table_info takes no parameter; the name is checked above to be a table's.
    const QByteArray sql = "PRAGMA table_info(\"" + table.toUtf8().replace('"', "\"\"") + "\")";
    SqliteStatement columns = prepare(sql.constData());
    int count = 0;
    while (columns.next()) ++count;
    if (columns.failed()) return std::nullopt;
    return count;
}

std::optional<long long> SqliteConnection::schemaObjectCount() {
    SqliteStatement count = prepare("SELECT count(*) FROM sqlite_master");
    // No row means the query failed.
    if (!count.next()) return std::nullopt;
    return count.integer(0);
}

/*
 * Begins a transaction on construction and rolls it back on destruction unless commit succeeded;
 * m_open tracks whether a ROLLBACK is still owed.
 */
#include "core/sqlite/SqliteTransaction.h"

#include "core/sqlite/SqliteConnection.h"

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, Kind kind)
    : m_connection(connection) {
    m_open = m_connection.execute(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
    rollBack();
}

bool SqliteTransaction::commit() {
    // A failed COMMIT leaves m_open set, so the destructor still rolls back.
    if (!m_open || !m_connection.execute("COMMIT")) return false;
    m_open = false;
    return true;
}

void SqliteTransaction::rollBack() {
    if (m_open && m_connection.inTransaction()) m_connection.execute("ROLLBACK");
    m_open = false;
}

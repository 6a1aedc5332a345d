#pragma once

class SqliteConnection;

// A transaction on a connection: begun with the object, rolled back with it unless it was
// committed, also when the code between throws.
class SqliteTransaction {
public:
    // Immediate takes the write lock at once: a file another program holds is a failure
    // before anything is written.
    enum class Kind { Deferred, Immediate };

    explicit SqliteTransaction(SqliteConnection& connection, Kind kind = Kind::Immediate);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // Whether the transaction began.
    bool isOpen() const { return m_open; }
    // Keeps the changes; false when the transaction did not begin or its commit failed (it is
    // then rolled back with the object, after the connection's failure can be looked at).
    bool commit();

private:
    void rollBack();

    SqliteConnection& m_connection;
    bool m_open = false;
};

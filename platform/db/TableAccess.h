// The tables a statement reads and writes, as SQLite resolves them while it prepares the statement
// (through views, and with the writes of the triggers and foreign-key actions it sets off), so that a
// write finishes only the open readers whose rows it could change. Internal to the session.
#pragma once

#include <QByteArray>
#include <QSet>

struct sqlite3;

namespace zelta::db {

struct TableAccess
{
    QSet<QByteArray> reads;  // table names, upper case
    QSet<QByteArray> writes; // the same
    // Stored code or a sequence is called, which may read or write any table; or the statement is no
    // plain query or DML (DDL, PRAGMA).
    bool anyTable = false;

    // Whether a reader with this access could meet other rows once `writer` ran.
    bool changedBy(const TableAccess &writer) const;
};

// Watches what the statements of one connection prepare: while `recordInto` holds an access, each
// statement prepared adds the tables it reads and writes to it.
class TableAccessWatch
{
public:
    // Installs the watch on `db`; this object must outlive the connection's use.
    void install(sqlite3 *db);
    // SQL functions (their SQLite names) that reach the database: stored code and sequences.
    void addDatabaseFunction(const QByteArray &name) { m_databaseFunctions.insert(name.toUpper()); }

    class Recording
    {
    public:
        Recording(TableAccessWatch &watch, TableAccess &access);
        Recording(const Recording &) = delete;
        Recording &operator=(const Recording &) = delete;
        ~Recording();

    private:
        TableAccessWatch &m_watch;
        TableAccess *m_previous;
    };

private:
    static int authorize(void *self, int action, const char *first, const char *second, const char *, const char *);

    TableAccess *m_recording = nullptr;
    QSet<QByteArray> m_databaseFunctions;
};

} // namespace zelta::db

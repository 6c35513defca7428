// Oracle sequences on SQLite. Definitions live in the table SYS__SEQUENCES of the database (name,
// next value, increment), so a reopened file continues where it stopped. Numbers are not
// transactional, as in Oracle: the counters of every database this process opened are kept
// process-wide, keyed by the database, so a rolled-back insert never gives its number back and two
// sessions on one database never hand out the same number. Each draw also writes the next value
// (the larger of the stored and the remembered one) through the drawing session, so whatever that
// session commits is covered. A draw outside the session's write transaction (NEXTVAL in a query,
// which holds a read snapshot SQLite cannot turn into a write while another program writes) goes
// through a connection of the store's own that waits for the write lock and commits the draw at
// once; in-memory databases, which only this process sees, draw through the session. Internal to
// the session.
#pragma once

#include "platform/db/BusyWait.h"
#include "platform/sql/Translator.h"

#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace zelta::db {

class SequenceStore
{
public:
    // `databaseKey` names the database for the process-wide counters (its canonical path).
    SequenceStore(sqlite3 *db, QString databaseKey);
    ~SequenceStore();
    SequenceStore(const SequenceStore &) = delete;
    SequenceStore &operator=(const SequenceStore &) = delete;

    // CREATE SEQUENCE; ORA-00955 when the name is taken.
    void create(const sql::SequenceDefinition &definition);
    bool exists(const QString &qualifiedName) const;
    // DROP SEQUENCE; ORA-02289 naming the sequence when there is none.
    void drop(const QString &qualifiedName);

    // NEXTVAL; ORA-02289 naming the sequence when there is none.
    qint64 next(const QString &qualifiedName);
    // CURRVAL: the last NEXTVAL of this session; ORA-08002 before the first.
    qint64 current(const QString &qualifiedName) const;

private:
    // The connection a draw goes through now and its prepared draw statement.
    sqlite3 *drawingConnection();
    sqlite3_stmt *drawStatement(sqlite3 *db, const QString &name);

    sqlite3 *m_db;
    QString m_databaseKey;
    sqlite3_stmt *m_draw = nullptr;
    sqlite3 *m_ownConnection = nullptr; // opened on the first draw outside a write transaction
    sqlite3_stmt *m_ownDraw = nullptr;
    BusyWait m_ownBusyWait;
    QHash<QString, qint64> m_current;
};

} // namespace zelta::db

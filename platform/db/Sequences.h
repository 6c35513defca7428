// Oracle sequences on SQLite. Definitions live in the table SYS__SEQUENCES of the database (name,
// next value, increment), so a reopened file continues where it stopped. Numbers are not
// transactional, as in Oracle: the counters of every database this process opened are kept
// process-wide, keyed by the database, so a rolled-back insert never gives its number back and two
// sessions on one database never hand out the same number. Each draw also writes the next value
// (the larger of the stored and the remembered one) through the drawing session, so whatever that
// session commits is covered. Internal to the session.
#pragma once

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
    sqlite3 *m_db;
    QString m_databaseKey;
    sqlite3_stmt *m_draw = nullptr;
    QHash<QString, qint64> m_current;
};

} // namespace zelta::db

/*
 * Hands out sequence numbers by reconciling the stored row with a process-wide counter in a single
 * UPDATE. A draw picks a connection, takes the prepared statement belonging to it, binds the
 * remembered value under the counter lock, then stores what comes next in the counter and the
 * drawn number in the session's own map, from which CURRVAL is answered. Creating and dropping
 * work on the session's connection and erase the counter entry. Names are put in upper case on
 * entry, so the table and both maps agree on the key.
 */
#include "platform/db/Sequences.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/SqliteErrors.h"

#include <QMutex>

#include <sqlite3.h>

namespace zelta::db {

namespace {

constexpr int kNameInUse = 955;          // ORA-00955: name is already used by an existing object
constexpr int kCurrvalNotDefined = 8002; // ORA-08002: sequence X.CURRVAL is not yet defined in this session

// The next value of each sequence of each database this process opened.
struct ProcessCounters
{
    // Guards the map below. A draw holds it from reading the remembered value to storing the new
    // one, so sessions on different threads cannot start from the same number.
    QMutex mutex;
    QHash<QString, QHash<QString, qint64>> next; // database key -> sequence -> next value
};

ProcessCounters &counters()
{
    static ProcessCounters instance;
    return instance;
}

// Created on the first CREATE SEQUENCE, not with the database, so the other methods take a
// statement that fails to prepare as "no such sequence".
const char *const kCreateTable = "CREATE TABLE IF NOT EXISTS SYS__SEQUENCES ("
                                 "NAME TEXT PRIMARY KEY, NEXT_VALUE INTEGER NOT NULL, INCREMENT_BY INTEGER NOT NULL)";

// Takes the larger (or, counting down, the smaller) of the stored and the remembered next value,
// stores the one after it and returns both.
const char *const kDraw =
    "UPDATE SYS__SEQUENCES SET NEXT_VALUE = (CASE WHEN INCREMENT_BY < 0"
    " THEN MIN(NEXT_VALUE, COALESCE(?1, NEXT_VALUE)) ELSE MAX(NEXT_VALUE, COALESCE(?1, NEXT_VALUE)) END)"
    " + INCREMENT_BY WHERE NAME = ?2 RETURNING NEXT_VALUE - INCREMENT_BY, NEXT_VALUE";

[[noreturn]] void throwUnknown(const QString &name)
{
    throw DatabaseError(ora::SequenceNotFound, QStringLiteral("sequence does not exist (%1)").arg(name));
}

void bindName(sqlite3_stmt *statement, int index, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the local buffer is gone before the
    // statement is stepped.
    if (const int rc = sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        throw DatabaseError(0, QString::fromUtf8(sqlite3_errstr(rc)));
}

} // namespace

SequenceStore::SequenceStore(sqlite3 *db, QString databaseKey) : m_db(db), m_databaseKey(std::move(databaseKey)) {}

SequenceStore::~SequenceStore()
{
    // Finalizing a null statement and closing a null handle do nothing, so a store that never drew
    // needs no checks. The session's handle is not closed here.
    sqlite3_finalize(m_draw);
    sqlite3_finalize(m_ownDraw);
    sqlite3_close_v2(m_ownConnection);
}

sqlite3 *SequenceStore::drawingConnection()
{
    // Inside a write transaction the session holds the write lock itself, so a second connection
    // would wait for a lock that its own session cannot release meanwhile.
    if (sqlite3_txn_state(m_db, "main") == SQLITE_TXN_WRITE)
        return m_db;
    const char *file = sqlite3_db_filename(m_db, "main");
    if (!file || !*file)
        return m_db; // in memory
    if (!m_ownConnection) {
        sqlite3 *own = nullptr;
        if (sqlite3_open_v2(file, &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            // The message belongs to the failed handle, so it is copied into the error before that
            // handle is closed.
            const DatabaseError error(0, QString::fromUtf8(sqlite3_errmsg(own)));
            sqlite3_close_v2(own);
            throw error;
        }
        sqlite3_extended_result_codes(own, 1);
        m_ownBusyWait.install(own);
        m_ownConnection = own;
    }
    return m_ownConnection;
}

sqlite3_stmt *SequenceStore::drawStatement(sqlite3 *db, const QString &name)
{
    // A statement runs only on the connection that prepared it, hence one slot for each. The
    // reference lets the prepare fill the slot, and after a failure it is null again, so a later
    // call retries.
    sqlite3_stmt *&draw = db == m_db ? m_draw : m_ownDraw;
    if (!draw && sqlite3_prepare_v2(db, kDraw, -1, &draw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(draw);
        draw = nullptr;
        throwUnknown(name); // the sequence table does not exist
    }
    return draw;
}

void SequenceStore::create(const sql::SequenceDefinition &definition)
{
    const QString name = definition.name.toUpper();
    if (int rc = sqlite3_exec(m_db, kCreateTable, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        sqlite::throwError(m_db, rc);
    // Checked before the insert, so that a duplicate gets the Oracle error instead of a primary
    // key violation.
    if (exists(name))
        throw DatabaseError(kNameInUse, QStringLiteral("name is already used by an existing object (%1)").arg(name));

    sqlite3_stmt *insert = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "INSERT INTO SYS__SEQUENCES (NAME, NEXT_VALUE, INCREMENT_BY) VALUES (?, ?, ?)",
                                -1, &insert, nullptr);
    if (rc == SQLITE_OK) {
        bindName(insert, 1, name);
        sqlite3_bind_int64(insert, 2, definition.startWith);
        // With an increment of 0 the row would never move and each draw would return the same
        // number, so 1 is stored.
        sqlite3_bind_int64(insert, 3, definition.incrementBy == 0 ? 1 : definition.incrementBy);
        rc = sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    // The code is SQLITE_DONE only when both prepare and step succeeded, so one test covers both.
    if (rc != SQLITE_DONE)
        sqlite::throwError(m_db, rc, sql::StatementKind::Insert);

    // A new definition starts afresh (an in-memory database of the same name may have lived before).
    ProcessCounters &process = counters();
    QMutexLocker lock(&process.mutex);
    process.next[m_databaseKey].remove(name);
}

bool SequenceStore::exists(const QString &qualifiedName) const
{
    sqlite3_stmt *query = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT 1 FROM SYS__SEQUENCES WHERE NAME = ?", -1, &query, nullptr) != SQLITE_OK) {
        sqlite3_finalize(query);
        return false; // no sequence was ever created in this database
    }
    bindName(query, 1, qualifiedName.toUpper());
    const bool found = sqlite3_step(query) == SQLITE_ROW;
    sqlite3_finalize(query);
    return found;
}

void SequenceStore::drop(const QString &qualifiedName)
{
    const QString name = qualifiedName.trimmed().toUpper();
    if (!exists(name))
        throwUnknown(name);
    sqlite3_stmt *remove = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "DELETE FROM SYS__SEQUENCES WHERE NAME = ?", -1, &remove, nullptr);
    if (rc == SQLITE_OK) {
        bindName(remove, 1, name);
        rc = sqlite3_step(remove);
    }
    sqlite3_finalize(remove);
    if (rc != SQLITE_DONE)
        sqlite::throwError(m_db, rc, sql::StatementKind::Delete);

    // A sequence created again under this name has no CURRVAL in this session until its first
    // draw.
    m_current.remove(name);
    ProcessCounters &process = counters();
    QMutexLocker lock(&process.mutex);
    // A counter left at 40 would win over a new sequence starting at 1, because the draw takes the
    // larger value, and the first number would be 40.
    process.next[m_databaseKey].remove(name);
}

qint64 SequenceStore::next(const QString &qualifiedName)
{
    const QString name = qualifiedName.trimmed().toUpper();
    sqlite3 *db = drawingConnection();
    sqlite3_stmt *draw = drawStatement(db, name);

    ProcessCounters &process = counters();
    QMutexLocker lock(&process.mutex);
    QHash<QString, qint64> &remembered = process.next[m_databaseKey];
    // With 5 stored, 8 remembered and an increment of 1, the draw takes 8, stores 9 and returns 8
    // and 9. A null leaves the stored value to decide, as on the first draw in this process.
    if (const auto found = remembered.constFind(name); found != remembered.constEnd())
        sqlite3_bind_int64(draw, 1, found.value());
    else
        sqlite3_bind_null(draw, 1);
    bindName(draw, 2, name);

    const int rc = sqlite3_step(draw);
    // Finishing without a row means that the WHERE clause matched no sequence.
    if (rc == SQLITE_DONE) {
        sqlite3_reset(draw);
        throwUnknown(name);
    }
    if (rc != SQLITE_ROW) {
        // The error is built before the reset, while the connection still describes the failed
        // step.
        const DatabaseError error = sqlite::lastError(db, rc, sql::StatementKind::Update, name);
        sqlite3_reset(draw);
        throw error;
    }
    // Both columns must be read before the reset, which discards the row.
    const qint64 value = sqlite3_column_int64(draw, 0);
    remembered.insert(name, sqlite3_column_int64(draw, 1));
    sqlite3_reset(draw); // on the store's own connection, this commits the draw
    m_current.insert(name, value);
    return value;
}

qint64 SequenceStore::current(const QString &qualifiedName) const
{
    const QString name = qualifiedName.trimmed().toUpper();
    const auto found = m_current.constFind(name);
    if (found != m_current.constEnd())
        return found.value();
    // Only a name this session has not drawn reaches the database, to tell an unknown sequence
    // from one without a CURRVAL yet.
    if (!exists(name))
        throwUnknown(name);
    throw DatabaseError(kCurrvalNotDefined,
                        QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(name));
}

} // namespace zelta::db

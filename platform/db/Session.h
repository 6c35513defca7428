// One Oracle session on SQLite: one sqlite3 handle with its session state (user, company, NLS
// settings, clock), its transactions, its translation and statement caches and its statement log.
// Oracle text goes in as the code writes it; the session translates it once per distinct text.
#pragma once

#include "platform/db/Binds.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/StatementLog.h"
#include "platform/db/Value.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct sqlite3;

namespace zelta::sql {
class Catalog;
struct Translation;
struct TranslateOptions;
} // namespace zelta::sql

namespace zelta::db {

// The session state that Oracle keeps per session and the stand-in packages read and write.
struct SessionState
{
    QString user;       // upper case
    double company = 0; // PKG_ZELTA.SET_EMPRESA / GET_EMPRESA
    // Oracle's defaults until ZELTA.SET_NLS_PARAMETERS sets the installation's.
    QString numericCharacters = QStringLiteral(".,"); // NLS_NUMERIC_CHARACTERS: decimal, group
    QString dateFormat = QStringLiteral("DD-MON-RR"); // NLS_DATE_FORMAT
    QString role;                                     // the enabled role, after SET ROLE
    // The server clock; tests freeze it. SYSDATE reads it once per statement.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
};

// A result column as the session reports it.
struct ColumnInfo
{
    QString name;          // as Oracle names it: upper case unless the alias was quoted
    QString declaredType;  // Oracle type of a table column ("NUMBER", "DATE", "VARCHAR2(30)"), else empty
    int size = 0;          // VARCHAR2/CHAR width, 0 when unknown
    bool isDate = false;   // declared DATE or inferred from the expression
    bool isNumber = false; // a NUMBER by the expression (arithmetic, a number function, a stored function's result)
    bool notNull = false;  // reads a table column declared NOT NULL (or of the primary key)
};

class Cursor;

class Session
{
public:
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Opens a session on the database at `path` (a file, or a name starting with "memory:" for a
    // private in-memory database shared by the sessions of this process that name it) without a
    // login: the host's own session, or a tool's. The installed server sets the session up.
    //
    // A session and its cursors belong to one thread: SQLite's handle is opened without its
    // connection mutex (so is a logged-in one). Other sessions may work on other threads.
    static std::unique_ptr<Session> open(const QString &path, const QString &user = QStringLiteral("ZELTA"));

    // Logs in as `user` with `password`; a wrong pair raises "ORA-01017: invalid username/password;
    // logon denied". The password is never kept.
    static std::unique_ptr<Session> logIn(const QString &path, const QString &user, const QString &password);

    const QString &path() const;
    SessionState &state();
    const SessionState &state() const;

    // Runs a SELECT and returns its rows as a cursor. Unbound binds are an error (ORA-01008).
    Cursor select(const QString &oracleText, const Binds &binds = {});
    // Runs any other statement, PL/SQL block, DDL or SET ROLE; returns the rows it changed.
    qint64 execute(const QString &oracleText, const Binds &binds = {});
    // Prepares a statement (each statement of a block) without running it.
    void check(const QString &oracleText);
    // The translation of a text, from the cache; with `options`, as PL/SQL names in scope see it.
    const sql::Translation &translate(const QString &oracleText);
    const sql::Translation &translate(const QString &oracleText, const sql::TranslateOptions &options);

    // Single-value convenience: the first column of the first row, Null when there is no row.
    Value selectValue(const QString &oracleText, const Binds &binds = {});

    // Transactions. Outside an explicit transaction every statement commits by itself. A COMMIT
    // inside a block commits all pending work and, when a transaction was open, opens a new one so
    // that the caller's later commit or rollback stays valid.
    void startTransaction(); // throws when one is open
    void commit();           // no-op when none is open
    void rollback();         // no-op when none is open
    bool inTransaction() const;
    // Savepoints inside the open transaction, for work that must be undone alone (a failure inside
    // the caller's transaction). Rolling back to a savepoint also releases it.
    void setSavepoint(const QString &name);
    void releaseSavepoint(const QString &name);
    void rollbackToSavepoint(const QString &name);

    // SQLite's integrity check of the database, with this session's functions registered (indexes
    // and views may call them): each problem it finds, none when the database is sound.
    QStringList integrityProblems();

    // A reader that keeps `cursor` open between reads (a dataset that fetches its rows as they are
    // asked for) registers how to finish it: read its remaining rows, or let it go. Each registered
    // reader is finished, and forgotten, before a write on this session that could change its rows
    // (one that writes a table it reads, runs stored code, a PL/SQL block or DDL), before a rollback,
    // before any statement of another session of this thread, and before the session closes; all are
    // finished when a write must wait for another connection's lock. So a reader meets the rows it
    // would have read at once, and an open cursor never holds locks or an old snapshot against the work
    // that follows. `owner` identifies the registration.
    void addPendingReader(const void *owner, const Cursor &cursor, std::function<void()> finish);
    void removePendingReader(const void *owner);

    StatementLog &log();
    const sql::Catalog &catalog() const;
    sqlite3 *handle() const;

    class Impl;

private:
    explicit Session(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
    friend class Cursor;
};

// A column of a cursor's current row as SQLite holds it; text (UTF-8) and blob bytes stay valid until the
// cursor moves.
struct RawValue
{
    ValueType type = ValueType::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArrayView bytes;
};

// The rows of a running SELECT, stepped one at a time. Values are read from the current row.
class Cursor
{
public:
    Cursor(Cursor &&) noexcept;
    Cursor &operator=(Cursor &&) noexcept;
    ~Cursor();

    int columnCount() const;
    const ColumnInfo &column(int index) const;

    // Moves to the next row; false at the end.
    bool next();

    ValueType type(int index) const;
    Value value(int index) const;
    bool isNull(int index) const;
    qint64 integer(int index) const;
    double real(int index) const;
    QString text(int index) const;
    // The text of a column as SQLite holds it (UTF-8), valid until the cursor moves.
    QByteArrayView utf8(int index) const;
    QByteArray blob(int index) const;
    // Every column of the current row into `values` (columnCount() of them) at once: what a reader of
    // whole rows calls rather than a read per column.
    void readRow(RawValue *values) const;

    class Impl;

private:
    explicit Cursor(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
    friend class Session;
};

} // namespace zelta::db

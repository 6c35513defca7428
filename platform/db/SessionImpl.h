// The inside of a session, shared by the files that implement it (session, cursor, block runner,
// session functions). Not part of the layer's interface.
#pragma once

#include "platform/db/BusyWait.h"
#include "platform/db/OracleFunctions.h"
#include "platform/db/SchemaCatalog.h"
#include "platform/db/Sequences.h"
#include "platform/db/Session.h"
#include "platform/db/TableAccess.h"
#include "platform/sql/Translator.h"

#include <QSet>

#include <functional>
#include <sqlite3.h>
#include <vector>

namespace zelta::db {

// One cached statement text: its translation and its prepared statements that are not in use.
struct CachedStatement
{
    std::shared_ptr<const sql::Translation> translation;
    QStringList parameters;              // the statement's bind names, upper case, without ':'
    QList<sql::TypeHint> parameterTypes; // per parameter: the type its value converts to
    std::vector<ColumnInfo> columns;     // its result columns, read at the first prepare
    TableAccess access;                  // the tables it reads and writes, from the first prepare
    std::vector<sqlite3_stmt *> idle;
    bool described = false; // parameters and columns are read
    bool retired = false;   // out of the cache: statements coming back are finalized

    ~CachedStatement();
};

// A prepared statement lent out of the cache. It goes back, reset and unbound, when the lease
// ends; a statement in use is never lent twice.
class StatementLease
{
public:
    StatementLease() = default;
    StatementLease(std::shared_ptr<CachedStatement> entry, sqlite3_stmt *statement);
    StatementLease(StatementLease &&other) noexcept;
    StatementLease &operator=(StatementLease &&other) noexcept;
    ~StatementLease() { release(); }

    void release();
    sqlite3_stmt *get() const { return m_statement; }
    const CachedStatement &entry() const { return *m_entry; }
    const sql::Translation &translation() const { return *m_entry->translation; }

private:
    std::shared_ptr<CachedStatement> m_entry;
    sqlite3_stmt *m_statement = nullptr;
};

// Translations and prepared statements by text. Cleared when the schema changes.
class StatementCache
{
public:
    StatementCache(sqlite3 *db, TableAccessWatch &accessWatch) : m_db(db), m_accessWatch(accessWatch) {}
    ~StatementCache() { clear(); }

    std::shared_ptr<CachedStatement> find(const QString &key) const { return m_entries.value(key); }
    std::shared_ptr<CachedStatement> insert(const QString &key, std::shared_ptr<const sql::Translation> translation);
    // An idle statement of `entry`, or a newly prepared one.
    StatementLease lease(const std::shared_ptr<CachedStatement> &entry);
    void clear();

private:
    sqlite3 *m_db;
    TableAccessWatch &m_accessWatch;
    QHash<QString, std::shared_ptr<CachedStatement>> m_entries;
};

using BindLookup = std::function<const Value *(const QString &name)>;

class Session::Impl final : public sql::FunctionContext
{
public:
    Impl(sqlite3 *db, QString path, const QString &databaseKey);
    ~Impl() override;

    QDateTime now() const override { return state.clock(); }
    QString user() const override { return state.user; }
    QString numericCharacters() const override { return state.numericCharacters; }
    QString dateFormat() const override { return state.dateFormat; }

    // Registers the Oracle functions, the sequence functions and the server's stand-in functions.
    void registerFunctions();
    // Registers stand-in functions added to the server's registry since the last call.
    void registerNewRoutineFunctions();

    // The cache entry of a top-level text, translated on first use.
    std::shared_ptr<CachedStatement> statement(const QString &oracleText);
    // The same for a statement or an expression inside a PL/SQL block, with the block's names in scope.
    std::shared_ptr<CachedStatement> blockStatement(const QString &oracleText, const sql::TranslateOptions &options,
                                                    bool expression);

    // Binds every parameter of the statement from `lookup`; ORA-01008 names the first one missing.
    void bind(const StatementLease &lease, const BindLookup &lookup) const;
    // Steps a statement to its end; the rows it changed (0 for anything but DML). `besideReaders`: a
    // write that left open readers of this session (see writeBesideReaders).
    qint64 run(StatementLease &lease, bool besideReaders = false);
    // BEGIN IMMEDIATE, beside any open readers of this session.
    void beginImmediate();
    // A leased, bound statement for the entry.
    StatementLease start(const std::shared_ptr<CachedStatement> &entry, const BindLookup &lookup);

    // Runs a statement of the session's own (transaction control, savepoints). A timeout waiting for
    // another connection's lock names the database.
    void exec(const QString &sql);
    // Runs `write` (a step of a statement that takes the write lock) while readers of this session may be
    // open: see the .cpp.
    int writeBesideReaders(const std::function<int()> &write);
    // Whether no transaction is open (SQLite's autocommit mode).
    bool autocommit() const { return sqlite3_get_autocommit(db) != 0; }
    // COMMIT or ROLLBACK of all pending work. The explicit transaction stays open when
    // `keepTransaction` (a COMMIT inside a block), and open block savepoints are set again.
    void finishWork(const char *verb, bool keepTransaction);
    static QString savepointName(int level);

    Session *q = nullptr;
    sqlite3 *db;
    QString path;
    BusyWait busyWait;
    SessionState state;
    StatementLog log;
    SequenceStore sequences;
    SchemaCatalog catalog;
    TableAccessWatch accessWatch;
    StatementCache cache;
    bool inTransaction = false;
    int blockDepth = 0; // PL/SQL blocks running, each with its savepoint
    QSet<QString> registeredRoutines;
    QSet<Cursor::Impl *> openCursors;
    std::shared_ptr<CachedStatement> uncached; // the last translation kept out of the cache (SET ROLE)

    // NEXTVAL read several times in one statement: one value per row (see ORA_NEXTVAL with an
    // occurrence number). A statement's run starts with `start`, which counts them.
    struct RowSequence
    {
        quint64 statement = 0; // the run that drew `value`
        quint64 served = 0;    // occurrences that read `value`, one bit each
        qint64 value = 0;
    };
    quint64 statementRuns = 0;
    QHash<QString, RowSequence> rowSequences;

private:
    std::shared_ptr<CachedStatement> cached(const QString &key, const std::function<sql::Translation()> &translate);
};

class Cursor::Impl
{
public:
    Impl(Session::Impl *session, std::shared_ptr<CachedStatement> entry, StatementLease lease);
    ~Impl();
    void detach(); // the session closes: the statement goes, further reads fail

    const ColumnInfo &column(int index) const { return columns->at(size_t(index)); }

    Session::Impl *session;
    StatementLease lease;
    std::shared_ptr<CachedStatement> entry; // keeps the column descriptions
    const std::vector<ColumnInfo> *columns = nullptr;
    bool onRow = false;
};

// Whether `session` is a session of this process that is still open.
bool isLiveSession(const Session *session);

} // namespace zelta::db

// Opening a session, running statements, transactions. See Session.h.
//
// Databases: a file opens in WAL mode (readers never wait for the writer; one writer at a time, so
// a second session's write waits up to the busy timeout for the first one's transaction, see
// BusyWait.h). SQLite cannot wait for the write lock once a transaction has read (a reader turning
// writer fails at once when another connection wrote meanwhile), so every write path takes the
// lock before it reads: transactions begin IMMEDIATE, a PL/SQL block outside one runs in one of
// its own, and a sequence drawn by a query goes through a connection of its own (Sequences.h). A write
// beside a reader of the same session still open (see Session::addPendingReader) cannot wait: when it
// fails for the lock, the readers finish and it runs again (writeBesideReaders).
// "memory:NAME" opens the in-memory database NAME in shared-cache mode, so the sessions of this
// process that name it share it; it lives while one of them is open. Shared-cache sessions lock
// whole tables: while one session has uncommitted writes to a table, another session reading it
// fails at once with ORA-00054 instead of waiting, so tests of two sessions that read each other's
// tables mid-transaction use a temporary file.
#include "platform/db/BindConversion.h"
#include "platform/db/BlockRunner.h"
#include "platform/db/BusyWait.h"
#include "platform/db/PendingReaders.h"
#include "platform/db/Server.h"
#include "platform/db/SessionImpl.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/SqliteValues.h"

#include <QFileInfo>
#include <QMutex>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zelta::db {

namespace {

const QLatin1String kMemoryPrefix("memory:");
constexpr int kCannotResolveDatabase = 12154; // ORA-12154: TNS:could not resolve the connect identifier
constexpr int kTransactionRolledBack = 2091;  // ORA-02091: transaction rolled back

struct LiveSessions
{
    QMutex mutex;
    QSet<const Session *> sessions;
};

LiveSessions &liveSessions()
{
    static LiveSessions instance;
    return instance;
}

bool isMemoryPath(const QString &path)
{
    return path.startsWith(kMemoryPrefix);
}

// A new database file is made readable by its owner only (it holds password hashes); SQLite gives
// its WAL and shared-memory files the same mode. An empty file is an empty database.
void createPrivateFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
    else if (errno != EEXIST)
        throw DatabaseError(kCannotResolveDatabase,
                            QStringLiteral("cannot create %1: %2")
                                .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno))));
}

bool onReadOnlyFilesystem(const QByteArray &path)
{
    struct statvfs filesystem = {};
    return ::statvfs(path.constData(), &filesystem) == 0 && (filesystem.f_flag & ST_RDONLY) != 0;
}

// Opens the SQLite handle. `mayCreate` lets a missing file be created (never on a login). A session
// is used from one thread, so the handle goes without SQLite's per-call connection mutex.
sqlite3 *openHandle(const QString &path, bool mayCreate)
{
    QByteArray target;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (isMemoryPath(path)) {
        const QByteArray name = QUrl::toPercentEncoding(path.mid(kMemoryPrefix.size()));
        target = "file:" + name + "?mode=memory&cache=shared";
        flags |= SQLITE_OPEN_URI | SQLITE_OPEN_CREATE;
    } else {
        if (!mayCreate && !QFileInfo::exists(path))
            throw DatabaseError(
                kCannotResolveDatabase,
                QStringLiteral("TNS:could not resolve the connect identifier specified (%1)").arg(path));
        target = QFile::encodeName(path);
        if (mayCreate)
            createPrivateFile(target);
        // Nothing can change a file on a read-only filesystem, where SQLite could not make the WAL's
        // shared-memory file either: it is read as it is, and any write is refused.
        if (onReadOnlyFilesystem(target)) {
            target = "file:" + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
            flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
        }
    }
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(target.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DatabaseError(kCannotResolveDatabase, QStringLiteral("cannot open %1: %2").arg(path, message));
    }
    return db;
}

QString databaseKey(const QString &path)
{
    return isMemoryPath(path) ? path : QFileInfo(path).canonicalFilePath();
}

void configure(Session::Impl &session)
{
    sqlite3 *db = session.db;
    sqlite3_extended_result_codes(db, 1);
    session.busyWait.install(db);
    session.accessWatch.install(db);
    // A double-quoted name that matches no column is an error, never a string.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    session.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    session.exec(QStringLiteral("PRAGMA case_sensitive_like = ON")); // Oracle's LIKE
    if (!isMemoryPath(session.path) && sqlite3_db_readonly(db, "main") == 0)
        session.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
}

// Whether a statement that execute() runs is one SQLite statement (DML, DDL), not a block, a sequence's
// DDL, SET ROLE or transaction control, which the session runs itself.
bool runsOnSqlite(const sql::Translation &translation)
{
    switch (translation.kind) {
    case sql::StatementKind::Block:
    case sql::StatementKind::CreateSequence:
    case sql::StatementKind::SetRole:
    case sql::StatementKind::Commit:
    case sql::StatementKind::Rollback:
    case sql::StatementKind::Empty: return false;
    case sql::StatementKind::DropObject: return !translation.sqliteText.isEmpty();
    default: return true;
    }
}

// The caller's binds; names are upper case on both sides, so they compare as they are.
BindLookup lookupIn(const Binds &binds)
{
    return [&binds](const QString &name) -> const Value * {
        for (const auto &entry : binds.entries())
            if (entry.first == name)
                return &entry.second;
        return nullptr;
    };
}

} // namespace

bool isLiveSession(const Session *session)
{
    LiveSessions &live = liveSessions();
    QMutexLocker lock(&live.mutex);
    return live.sessions.contains(session);
}

// ---- Session::Impl ------------------------------------------------------------------------------

Session::Impl::Impl(sqlite3 *handle, QString databasePath, const QString &key)
    : db(handle), path(std::move(databasePath)), sequences(handle, key), catalog(handle, sequences),
      cache(handle, accessWatch)
{}

Session::Impl::~Impl()
{
    for (Cursor::Impl *cursor : std::as_const(openCursors))
        cursor->detach();
    cache.clear();
    uncached.reset();
    sqlite3_close_v2(db); // the sequence statements finalize after this; close_v2 waits for them
}

std::shared_ptr<CachedStatement> Session::Impl::cached(const QString &key,
                                                       const std::function<sql::Translation()> &translate)
{
    if (auto found = cache.find(key))
        return found;
    if (catalog.refreshIfChanged())
        cache.clear();
    registerNewRoutineFunctions();
    auto translation = std::make_shared<const sql::Translation>(translate());
    if (translation->kind == sql::StatementKind::SetRole) {
        // Its text holds a password: kept out of the cache.
        uncached = std::make_shared<CachedStatement>();
        uncached->translation = std::move(translation);
        uncached->retired = true;
        return uncached;
    }
    return cache.insert(key, std::move(translation));
}

std::shared_ptr<CachedStatement> Session::Impl::statement(const QString &oracleText)
{
    return cached(oracleText, [&] { return sql::translate(oracleText, catalog); });
}

std::shared_ptr<CachedStatement> Session::Impl::blockStatement(const QString &oracleText,
                                                               const sql::TranslateOptions &options, bool expression)
{
    // The names in scope change the translation, so they are part of the key.
    const QString key = QChar(expression ? u'\x02' : u'\x01') + options.recordVariables.join(QLatin1Char(',')) +
                        QChar(u'\x01') + options.scalarVariables.join(QLatin1Char(',')) + QChar(u'\x01') +
                        options.triggerRows.join(QLatin1Char(',')) + QChar(u'\x01') + oracleText;
    return cached(key, [&] {
        return expression ? sql::translateExpression(oracleText, catalog, options)
                          : sql::translate(oracleText, catalog, options);
    });
}

void Session::Impl::bind(const StatementLease &lease, const BindLookup &lookup) const
{
    const QStringList &names = lease.entry().parameters;
    for (qsizetype index = 0; index < names.size(); ++index) {
        const Value *value = lookup(names[index]);
        if (!value)
            throw DatabaseError(ora::NotAllVariablesBound,
                                QStringLiteral("not all variables bound (:%1)").arg(names[index]));
        const sql::TypeHint expected = lease.entry().parameterTypes.at(index);
        const int rc = needsConversion(*value, expected)
                           ? sqlite::bindValue(lease.get(), int(index + 1), convertBind(*value, expected, state))
                           : sqlite::bindValue(lease.get(), int(index + 1), *value);
        if (rc != SQLITE_OK)
            throw DatabaseError(0, QStringLiteral("%1 (:%2)").arg(QString::fromUtf8(sqlite3_errstr(rc)), names[index]));
    }
}

StatementLease Session::Impl::start(const std::shared_ptr<CachedStatement> &entry, const BindLookup &lookup)
{
    StatementLease lease = cache.lease(entry);
    ++statementRuns;
    bind(lease, lookup);
    return lease;
}

// Open readers hold the connection's read snapshot, and a connection that holds one cannot wait for
// the write lock: when another connection holds it, or wrote since the snapshot, the write fails at
// once, having changed nothing. The readers then finish, which lets the snapshot go, and the write
// runs again, waiting for the lock as usual.
int Session::Impl::writeBesideReaders(const std::function<int()> &write)
{
    const int rc = write();
    if ((rc & 0xff) != SQLITE_BUSY || !hasPendingReaders(q))
        return rc;
    finishPendingReadersOf(q);
    return write();
}

qint64 Session::Impl::run(StatementLease &lease, bool besideReaders)
{
    const sql::StatementKind kind = lease.translation().kind;
    const auto step = [&] {
        int rc;
        while ((rc = sqlite3_step(lease.get())) == SQLITE_ROW) {
        }
        return rc;
    };
    int rc;
    if (besideReaders)
        rc = writeBesideReaders([&] {
            sqlite3_reset(lease.get()); // a failed first try starts over; bindings stay
            return step();
        });
    else
        rc = step();
    if (rc != SQLITE_DONE) {
        const DatabaseError error =
            sqlite::lastError(db, rc, kind, sqlite::writtenTable(lease.translation().sqliteText));
        lease.release();
        throw error;
    }
    lease.release();
    const bool changesRows =
        kind == sql::StatementKind::Insert || kind == sql::StatementKind::Update || kind == sql::StatementKind::Delete;
    return changesRows ? qint64(sqlite3_changes64(db)) : 0;
}

void Session::Impl::exec(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    if (const int rc = sqlite3_exec(db, utf8.constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        sqlite::throwError(db, rc, sql::StatementKind::Select, path);
}

void Session::Impl::beginImmediate()
{
    const int rc =
        writeBesideReaders([this] { return sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); });
    if (rc != SQLITE_OK)
        sqlite::throwError(db, rc, sql::StatementKind::Select, path);
}

QString Session::Impl::savepointName(int level)
{
    return QStringLiteral("ZELTA_BLOCK_%1").arg(level);
}

void Session::Impl::finishWork(const char *verb, bool keepTransaction)
{
    if (!autocommit())
        exec(QString::fromLatin1(verb));
    inTransaction = inTransaction && keepTransaction;
    // A running block keeps a transaction of its own too (see BlockRunner::run).
    if (inTransaction || (keepTransaction && blockDepth > 0))
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (int level = 1; level <= blockDepth; ++level)
        exec(QStringLiteral("SAVEPOINT ") + savepointName(level));
}

// ---- Session ------------------------------------------------------------------------------------

namespace {

// Opens, configures and sets up a session; with a password, logs in first.
std::unique_ptr<Session> connect(const QString &path, const QString &user, const QString *password,
                                 const std::function<std::unique_ptr<Session>(std::unique_ptr<Session::Impl>)> &make)
{
    sqlite3 *db = openHandle(path, password == nullptr);
    auto impl = std::make_unique<Session::Impl>(db, path, databaseKey(path));
    Session::Impl &d = *impl;
    std::unique_ptr<Session> session = make(std::move(impl));
    configure(d);
    d.registerFunctions();
    Server *server = installedServer();
    if (password) {
        if (!server)
            throw DatabaseError(ora::InvalidLogon, QStringLiteral("invalid username/password; logon denied"));
        server->authenticate(*session, user, *password);
    }
    d.state.user = user.toUpper();
    if (server)
        server->setUpSession(*session);
    return session;
}

} // namespace

Session::Session(std::unique_ptr<Impl> impl) : d(std::move(impl))
{
    d->q = this;
    LiveSessions &live = liveSessions();
    QMutexLocker lock(&live.mutex);
    live.sessions.insert(this);
}

Session::~Session()
{
    // A reader whose remaining rows fail to come keeps the rows it has (a closing session has nobody
    // to tell); the others still finish. Each reader is forgotten before it finishes.
    for (bool finished = false; !finished;) {
        try {
            finishPendingReadersOf(this);
            finished = true;
        } catch (...) {
        }
    }
    LiveSessions &live = liveSessions();
    QMutexLocker lock(&live.mutex);
    live.sessions.remove(this);
}

std::unique_ptr<Session> Session::open(const QString &path, const QString &user)
{
    return connect(path, user, nullptr,
                   [](std::unique_ptr<Impl> impl) { return std::unique_ptr<Session>(new Session(std::move(impl))); });
}

std::unique_ptr<Session> Session::logIn(const QString &path, const QString &user, const QString &password)
{
    return connect(path, user, &password,
                   [](std::unique_ptr<Impl> impl) { return std::unique_ptr<Session>(new Session(std::move(impl))); });
}

const QString &Session::path() const
{
    return d->path;
}
SessionState &Session::state()
{
    return d->state;
}
const SessionState &Session::state() const
{
    return d->state;
}
StatementLog &Session::log()
{
    return d->log;
}
const sql::Catalog &Session::catalog() const
{
    return d->catalog;
}
sqlite3 *Session::handle() const
{
    return d->db;
}

const sql::Translation &Session::translate(const QString &oracleText)
{
    return *d->statement(oracleText)->translation;
}

const sql::Translation &Session::translate(const QString &oracleText, const sql::TranslateOptions &options)
{
    return *d->blockStatement(oracleText, options, false)->translation;
}

Cursor Session::select(const QString &oracleText, const Binds &binds)
{
    finishPendingReaders(this, PendingReaders::OfOtherSessions);
    const std::shared_ptr<CachedStatement> entry = d->statement(oracleText);
    const sql::Translation &translation = *entry->translation;
    d->log.record(oracleText, translation.sqliteText, binds);
    if (translation.kind != sql::StatementKind::Select)
        throw DatabaseError(0, QStringLiteral("the statement is not a query"));
    return Cursor(std::make_unique<Cursor::Impl>(d.get(), entry, d->start(entry, lookupIn(binds))));
}

Value Session::selectValue(const QString &oracleText, const Binds &binds)
{
    Cursor cursor = select(oracleText, binds);
    return cursor.next() ? cursor.value(0) : Value();
}

qint64 Session::execute(const QString &oracleText, const Binds &binds)
{
    finishPendingReaders(this, PendingReaders::OfOtherSessions);
    const std::shared_ptr<CachedStatement> entry = d->statement(oracleText);
    const sql::Translation &translation = *entry->translation;
    d->log.record(oracleText, translation.sqliteText, binds);
    if (!runsOnSqlite(translation))
        finishPendingReaders(this, PendingReaders::All);
    switch (translation.kind) {
    case sql::StatementKind::Block: {
        for (const QString &name : translation.binds)
            if (!binds.contains(name))
                throw DatabaseError(ora::NotAllVariablesBound,
                                    QStringLiteral("not all variables bound (:%1)").arg(name));
        BlockRunner(*d, oracleText, *translation.block, binds).run();
        return 0;
    }
    case sql::StatementKind::CreateSequence: d->sequences.create(translation.sequence); return 0;
    case sql::StatementKind::DropObject:
        if (translation.sqliteText.isEmpty()) { // DROP SEQUENCE
            d->sequences.drop(translation.sequence.name);
            return 0;
        }
        break;
    case sql::StatementKind::SetRole: {
        d->uncached.reset(); // the password lives only as long as this call
        Server *server = installedServer();
        if (!server)
            throw DatabaseError(ora::RoleNotGranted,
                                QStringLiteral("role '%1' not granted or does not exist").arg(translation.role));
        server->setRole(*this, translation.role, translation.rolePassword);
        d->state.role = translation.role;
        return 0;
    }
    case sql::StatementKind::Commit: d->finishWork("COMMIT", true); return 0;
    case sql::StatementKind::Rollback: d->finishWork("ROLLBACK", true); return 0;
    case sql::StatementKind::Empty: return 0;
    default: break;
    }
    // The readers of this session whose rows the statement could change read them all first; the others
    // stay open beside it.
    StatementLease lease = d->start(entry, lookupIn(binds));
    const bool besideReaders = finishPendingReadersChangedBy(this, lease.entry().access);
    return d->run(lease, besideReaders);
}

void Session::check(const QString &oracleText)
{
    const std::shared_ptr<CachedStatement> entry = d->statement(oracleText);
    const sql::Translation &translation = *entry->translation;
    if (translation.kind == sql::StatementKind::Block)
        BlockRunner(*d, oracleText, *translation.block, Binds()).check();
    else if (!translation.sqliteText.isEmpty())
        d->cache.lease(entry);
}

void Session::startTransaction()
{
    finishPendingReaders(this, PendingReaders::OfOtherSessions);
    if (d->inTransaction)
        throw DatabaseError(0, QStringLiteral("A transaction is already active"));
    d->beginImmediate();
    d->inTransaction = true;
}

void Session::commit()
{
    if (!d->inTransaction)
        return;
    // This session's open readers stay open: the writes they could meet finished them already.
    finishPendingReaders(this, PendingReaders::OfOtherSessions);
    if (sqlite3_get_autocommit(d->db)) {
        // SQLite ended the transaction on an error of its own: its work is gone.
        d->inTransaction = false;
        throw DatabaseError(kTransactionRolledBack, QStringLiteral("transaction rolled back"));
    }
    d->finishWork("COMMIT", false);
}

void Session::rollback()
{
    if (!d->inTransaction)
        return;
    finishPendingReaders(this, PendingReaders::All);
    d->finishWork("ROLLBACK", false);
}

void Session::addPendingReader(const void *owner, const Cursor &cursor, std::function<void()> finish)
{
    db::addPendingReader(this, owner, cursor.d->entry->access, std::move(finish));
}

void Session::removePendingReader(const void *owner)
{
    db::removePendingReader(owner);
}

bool Session::inTransaction() const
{
    return d->inTransaction;
}

void Session::setSavepoint(const QString &name)
{
    d->exec(QStringLiteral("SAVEPOINT ") + name);
}

void Session::releaseSavepoint(const QString &name)
{
    d->exec(QStringLiteral("RELEASE ") + name);
}

void Session::rollbackToSavepoint(const QString &name)
{
    finishPendingReaders(this, PendingReaders::All);
    d->exec(QStringLiteral("ROLLBACK TO ") + name);
    d->exec(QStringLiteral("RELEASE ") + name);
}

QStringList Session::integrityProblems()
{
    finishPendingReaders(this, PendingReaders::All);
    sqlite3_stmt *check = nullptr;
    int rc = sqlite3_prepare_v2(d->db, "PRAGMA integrity_check", -1, &check, nullptr);
    QStringList problems;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(check)) != SQLITE_ROW)
            break;
        const QString line = sqlite::text(sqlite3_column_text(check, 0), sqlite3_column_bytes(check, 0));
        if (line != QLatin1String("ok"))
            problems << line;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE)
        sqlite::throwError(d->db, rc);
    return problems;
}

// ---- Cursor -------------------------------------------------------------------------------------

Cursor::Impl::Impl(Session::Impl *owner, std::shared_ptr<CachedStatement> cached, StatementLease statementLease)
    : session(owner), lease(std::move(statementLease)), entry(std::move(cached))
{
    columns = &entry->columns;
    session->openCursors.insert(this);
}

Cursor::Impl::~Impl()
{
    if (session)
        session->openCursors.remove(this);
}

void Cursor::Impl::detach()
{
    lease.release();
    session = nullptr;
    onRow = false;
}

Cursor::Cursor(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Cursor::Cursor(Cursor &&) noexcept = default;
Cursor &Cursor::operator=(Cursor &&) noexcept = default;
Cursor::~Cursor() = default;

int Cursor::columnCount() const
{
    return int(d->columns->size());
}
const ColumnInfo &Cursor::column(int index) const
{
    return d->column(index);
}

bool Cursor::next()
{
    if (!d->lease.get()) {
        d->onRow = false;
        if (!d->session)
            throw DatabaseError(0, QStringLiteral("the session of this cursor is closed"));
        return false;
    }
    const int rc = sqlite3_step(d->lease.get());
    if (rc == SQLITE_ROW) {
        d->onRow = true;
        return true;
    }
    d->onRow = false;
    if (rc == SQLITE_DONE) {
        d->lease.release(); // the statement is free for the next query at once
        return false;
    }
    const DatabaseError error = sqlite::lastError(d->session->db, rc);
    d->lease.release();
    throw error;
}

namespace {
[[noreturn]] void throwNoRow()
{
    throw DatabaseError(0, QStringLiteral("the cursor is not on a row"));
}
} // namespace

ValueType Cursor::type(int index) const
{
    if (!d->onRow)
        throwNoRow();
    switch (sqlite3_column_type(d->lease.get(), index)) {
    case SQLITE_INTEGER: return ValueType::Integer;
    case SQLITE_FLOAT: return ValueType::Double;
    case SQLITE_TEXT: return d->column(index).isDate ? ValueType::Date : ValueType::Text;
    case SQLITE_BLOB: return ValueType::Blob;
    default: return ValueType::Null;
    }
}

Value Cursor::value(int index) const
{
    if (!d->onRow)
        throwNoRow();
    return sqlite::columnValue(d->lease.get(), index, d->column(index).isDate);
}

bool Cursor::isNull(int index) const
{
    if (!d->onRow)
        throwNoRow();
    return sqlite3_column_type(d->lease.get(), index) == SQLITE_NULL;
}

qint64 Cursor::integer(int index) const
{
    if (!d->onRow)
        throwNoRow();
    return sqlite3_column_int64(d->lease.get(), index);
}

double Cursor::real(int index) const
{
    if (!d->onRow)
        throwNoRow();
    return sqlite3_column_double(d->lease.get(), index);
}

QString Cursor::text(int index) const
{
    if (!d->onRow)
        throwNoRow();
    sqlite3_stmt *statement = d->lease.get();
    const unsigned char *utf8 = sqlite3_column_text(statement, index);
    return sqlite::text(utf8, sqlite3_column_bytes(statement, index));
}

QByteArrayView Cursor::utf8(int index) const
{
    if (!d->onRow)
        throwNoRow();
    sqlite3_stmt *statement = d->lease.get();
    const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(statement, index));
    return QByteArrayView(utf8, sqlite3_column_bytes(statement, index));
}

QByteArray Cursor::blob(int index) const
{
    if (!d->onRow)
        throwNoRow();
    sqlite3_stmt *statement = d->lease.get();
    const void *data = sqlite3_column_blob(statement, index);
    return QByteArray(static_cast<const char *>(data), sqlite3_column_bytes(statement, index));
}

void Cursor::readRow(RawValue *values) const
{
    if (!d->onRow)
        throwNoRow();
    sqlite3_stmt *statement = d->lease.get();
    const std::vector<ColumnInfo> &columns = *d->columns;
    for (int c = 0, count = int(columns.size()); c < count; ++c) {
        RawValue &value = values[c];
        // One look-up of the column, then its value read directly: the value is unprotected, which is
        // sound because the connection is used by this thread alone.
        sqlite3_value *column = sqlite3_column_value(statement, c);
        switch (sqlite3_value_type(column)) {
        case SQLITE_INTEGER:
            value.type = ValueType::Integer;
            value.integer = sqlite3_value_int64(column);
            break;
        case SQLITE_FLOAT:
            value.type = ValueType::Double;
            value.real = sqlite3_value_double(column);
            break;
        case SQLITE_TEXT:
            value.type = columns[size_t(c)].isDate ? ValueType::Date : ValueType::Text;
            value.bytes =
                QByteArrayView(reinterpret_cast<const char *>(sqlite3_value_text(column)), sqlite3_value_bytes(column));
            break;
        case SQLITE_BLOB:
            value.type = ValueType::Blob;
            value.bytes =
                QByteArrayView(static_cast<const char *>(sqlite3_value_blob(column)), sqlite3_value_bytes(column));
            break;
        default: value.type = ValueType::Null; break;
        }
    }
}

} // namespace zelta::db

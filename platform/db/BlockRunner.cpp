// The PL/SQL block runner. Each statement of the block goes through the translator with the
// block's names in scope: a loop record's column REG.COL becomes the bind :REG__COL, a variable V
// the bind :V, and SQL%FOUND / SQL%NOTFOUND / SQL%ROWCOUNT the binds :SQL__FOUND ... The runner
// supplies those binds from its own state and passes the caller's binds through.
//
// - A cursor FOR loop reads all its rows before the body runs (Oracle's read consistency), so the
//   body may change the rows it selected.
// - IF conditions, call arguments and assignments are evaluated by SQLite.
// - The block is atomic: it runs under a savepoint, and an error rolls back to it and propagates.
// - COMMIT commits all the session's pending work (also the caller's); an explicit transaction
//   that was open stays open, and the block's savepoint is set again.
#include "platform/db/BlockRunner.h"

#include "platform/db/Server.h"
#include "platform/db/SessionImpl.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/SqliteValues.h"

namespace zelta::db {

using sql::plsql::Statement;

namespace {

const QLatin1String kFieldSeparator("__");

// The rows of a cursor, read in full.
struct Rows
{
    QStringList columns;
    std::vector<QList<Value>> values;
};

Rows readAll(Session::Impl &session, StatementLease &lease)
{
    sqlite3_stmt *statement = lease.get();
    const QList<sql::TypeHint> &hints = lease.translation().resultTypes;
    Rows rows;
    const int count = sqlite3_column_count(statement);
    for (int index = 0; index < count; ++index)
        rows.columns.append(QString::fromUtf8(sqlite3_column_name(statement, index)).toUpper());
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QList<Value> row;
        row.reserve(count);
        for (int index = 0; index < count; ++index)
            row.append(
                sqlite::columnValue(statement, index, index < hints.size() && hints[index] == sql::TypeHint::Date));
        rows.values.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        const DatabaseError error = sqlite::lastError(session.db, rc);
        lease.release();
        throw error;
    }
    lease.release();
    return rows;
}

} // namespace

BlockRunner::BlockRunner(Session::Impl &session, const QString &blockText, const sql::plsql::AnonymousBlock &block,
                         const Binds &binds)
    : m_session(session), m_text(blockText), m_block(block), m_binds(binds)
{}

void BlockRunner::run()
{
    // Outside a transaction the block runs in one of its own, begun IMMEDIATE: a savepoint alone
    // would begin a deferred one, whose first write after a read fails at once when another
    // program wrote meanwhile, instead of waiting for the lock.
    const bool ownTransaction = m_session.autocommit();
    if (ownTransaction)
        m_session.exec(QStringLiteral("BEGIN IMMEDIATE"));
    const int level = m_session.blockDepth + 1;
    const QString savepoint = Session::Impl::savepointName(level);
    try {
        m_session.exec(QStringLiteral("SAVEPOINT ") + savepoint);
    } catch (...) {
        endOwnTransaction(ownTransaction, "ROLLBACK");
        throw;
    }
    m_session.blockDepth = level;
    try {
        for (const auto &declaration : m_block.declarations) {
            const Value initial =
                declaration.defaultExpression.isEmpty() ? Value() : evaluate(declaration.defaultExpression);
            m_variables.insert(declaration.name, initial);
        }
        runBody(m_block.body);
        m_session.exec(QStringLiteral("RELEASE ") + savepoint);
    } catch (...) {
        try {
            m_session.exec(QStringLiteral("ROLLBACK TO ") + savepoint);
            m_session.exec(QStringLiteral("RELEASE ") + savepoint);
        } catch (const DatabaseError &) {
            // SQLite already ended the transaction: nothing is left to undo.
        }
        m_session.blockDepth = level - 1;
        endOwnTransaction(ownTransaction, "ROLLBACK");
        throw;
    }
    m_session.blockDepth = level - 1;
    endOwnTransaction(ownTransaction, "COMMIT");
}

void BlockRunner::endOwnTransaction(bool ownTransaction, const char *verb)
{
    if (!ownTransaction || m_session.inTransaction || m_session.autocommit())
        return;
    try {
        m_session.exec(QString::fromLatin1(verb));
    } catch (const DatabaseError &) {
        // A failed commit leaves nothing half done; a failed rollback still ends the transaction.
        if (!m_session.autocommit())
            sqlite3_exec(m_session.db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (qstrcmp(verb, "COMMIT") == 0)
            throw;
    }
}

void BlockRunner::check()
{
    m_checking = true;
    for (const auto &declaration : m_block.declarations) {
        if (!declaration.defaultExpression.isEmpty())
            evaluate(declaration.defaultExpression);
        m_variables.insert(declaration.name, Value());
    }
    runBody(m_block.body);
}

void BlockRunner::runBody(const sql::plsql::Body &body)
{
    for (const Statement &statement : body)
        runStatement(statement);
}

void BlockRunner::runStatement(const Statement &statement)
{
    switch (statement.kind) {
    case Statement::Kind::Sql: runSql(statement); return;
    case Statement::Kind::Call: runCall(statement); return;
    case Statement::Kind::ForLoop: runForLoop(statement); return;
    case Statement::Kind::If: runIf(statement); return;
    case Statement::Kind::Assignment: runAssignment(statement); return;
    case Statement::Kind::Block: runBody(statement.block->body); return;
    case Statement::Kind::Null: return;
    case Statement::Kind::Commit:
        if (!m_checking)
            m_session.finishWork("COMMIT", true);
        return;
    case Statement::Kind::Rollback:
        if (!m_checking)
            m_session.finishWork("ROLLBACK", true);
        return;
    }
}

void BlockRunner::runSql(const Statement &statement)
{
    const std::shared_ptr<CachedStatement> entry = prepare(statement.sql.oracleText, false);
    if (m_checking)
        return;
    StatementLease lease = m_session.start(entry, [this](const QString &name) { return lookup(name); });
    const qint64 changed = m_session.run(lease);
    m_rowCount = Value(changed);
    m_found = Value(changed > 0 ? 1 : 0);
    m_notFound = Value(changed > 0 ? 0 : 1);
}

void BlockRunner::runCall(const Statement &statement)
{
    const sql::plsql::Call &call = statement.call;
    Server *server = installedServer();
    if (!server || !server->routines().hasProcedure(call.name))
        throwUndeclared(call.name, statement.position);
    QList<Value> arguments;
    for (const QString &argument : call.arguments)
        arguments.append(evaluate(argument));
    if (!m_checking)
        server->routines().callProcedure(*m_session.q, call.name, arguments);
}

void BlockRunner::runForLoop(const Statement &statement)
{
    const sql::plsql::ForLoop &loop = *statement.forLoop;
    const std::shared_ptr<CachedStatement> entry = prepare(loop.selectText, false);
    Rows rows;
    if (!m_checking) {
        StatementLease lease = m_session.start(entry, [this](const QString &name) { return lookup(name); });
        rows = readAll(m_session, lease);
    }
    m_records.push_back({loop.variable, rows.columns, {}});
    try {
        if (m_checking)
            runBody(loop.body);
        for (QList<Value> &row : rows.values) {
            m_records.back().values = std::move(row);
            runBody(loop.body);
        }
    } catch (...) {
        m_records.pop_back();
        throw;
    }
    m_records.pop_back();
}

void BlockRunner::runIf(const Statement &statement)
{
    const sql::plsql::If &ifStatement = *statement.ifStatement;
    for (const auto &branch : ifStatement.branches) {
        const Value holds =
            evaluate(QStringLiteral("CASE WHEN ") + branch.condition + QStringLiteral(" THEN 1 ELSE 0 END"));
        if (m_checking) {
            runBody(branch.body);
        } else if (holds.toInteger() == 1) {
            runBody(branch.body);
            return;
        }
    }
    runBody(ifStatement.elseBody);
}

void BlockRunner::runAssignment(const Statement &statement)
{
    const sql::plsql::Assignment &assignment = statement.assignment;
    const auto variable = m_variables.find(assignment.variable);
    if (variable == m_variables.end())
        throwUndeclared(assignment.variable, statement.position);
    const Value value = evaluate(assignment.expression);
    if (!m_checking)
        variable.value() = value;
}

sql::TranslateOptions BlockRunner::scope() const
{
    sql::TranslateOptions options;
    for (const Record &record : m_records)
        options.recordVariables.append(record.variable);
    options.scalarVariables = m_variables.keys();
    options.scalarVariables.sort(); // a stable cache key
    return options;
}

std::shared_ptr<CachedStatement> BlockRunner::prepare(const QString &oracleText, bool expression)
{
    std::shared_ptr<CachedStatement> entry = m_session.blockStatement(oracleText, scope(), expression);
    if (m_checking)
        m_session.cache.lease(entry); // prepares it
    return entry;
}

Value BlockRunner::evaluate(const QString &expression)
{
    const std::shared_ptr<CachedStatement> entry = prepare(expression, true);
    if (m_checking)
        return {};
    StatementLease lease = m_session.start(entry, [this](const QString &name) { return lookup(name); });
    Rows rows = readAll(m_session, lease);
    return rows.values.empty() || rows.values.front().isEmpty() ? Value() : rows.values.front().front();
}

const Value *BlockRunner::lookup(const QString &bindName)
{
    if (bindName == QLatin1String("SQL__FOUND"))
        return &m_found;
    if (bindName == QLatin1String("SQL__NOTFOUND"))
        return &m_notFound;
    if (bindName == QLatin1String("SQL__ROWCOUNT"))
        return &m_rowCount;
    for (auto record = m_records.rbegin(); record != m_records.rend(); ++record) {
        const QString prefix = record->variable + kFieldSeparator;
        if (!bindName.startsWith(prefix))
            continue;
        const qsizetype column = record->columns.indexOf(bindName.mid(prefix.size()));
        if (column < 0 || column >= record->values.size())
            throw DatabaseError(
                ora::IdentifierNotDeclared,
                QStringLiteral("PLS-00302: component '%1' must be declared").arg(bindName.mid(prefix.size())));
        return &record->values[column];
    }
    if (const auto variable = m_variables.constFind(bindName); variable != m_variables.constEnd())
        return &variable.value();
    return m_binds.find(bindName);
}

void BlockRunner::throwUndeclared(const QString &name, int position) const
{
    const QString before = m_text.left(position);
    const qsizetype line = before.count(QLatin1Char('\n')) + 1;
    const qsizetype column = position - (before.lastIndexOf(QLatin1Char('\n')) + 1) + 1;
    throw DatabaseError(ora::IdentifierNotDeclared,
                        QStringLiteral("line %1, column %2:\nPLS-00201: identifier '%3' must be declared")
                            .arg(line)
                            .arg(column)
                            .arg(name));
}

} // namespace zelta::db

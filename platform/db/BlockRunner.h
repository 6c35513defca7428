// Runs an anonymous PL/SQL block of the subset the system sends, statement by statement, on its
// session. Internal to the session.
#pragma once

#include "platform/db/Binds.h"
#include "platform/db/Session.h"
#include "platform/sql/Plsql.h"
#include "platform/sql/Translator.h"

#include <QHash>

#include <vector>

namespace zelta::db {

struct CachedStatement;

class BlockRunner
{
public:
    BlockRunner(Session::Impl &session, const QString &blockText, const sql::plsql::AnonymousBlock &block,
                const Binds &binds);

    // Runs the block as one unit: an error rolls back everything it did since its start (or since
    // its last COMMIT) and propagates.
    void run();
    // Prepares every statement, condition and argument of the block and checks every procedure
    // exists, without running anything.
    void check();

private:
    struct Record
    {
        QString variable;
        QStringList columns;
        QList<Value> values;
    };

    // Commits or rolls back the transaction that run() began for the block, if it did.
    void endOwnTransaction(bool ownTransaction, const char *verb);
    void runBody(const sql::plsql::Body &body);
    void runStatement(const sql::plsql::Statement &statement);
    void runSql(const sql::plsql::Statement &statement);
    void runCall(const sql::plsql::Statement &statement);
    void runForLoop(const sql::plsql::Statement &statement);
    void runIf(const sql::plsql::Statement &statement);
    void runAssignment(const sql::plsql::Statement &statement);

    sql::TranslateOptions scope() const;
    std::shared_ptr<CachedStatement> prepare(const QString &oracleText, bool expression);
    Value evaluate(const QString &expression);
    const Value *lookup(const QString &bindName);
    [[noreturn]] void throwUndeclared(const QString &name, int position) const;

    Session::Impl &m_session;
    QString m_text;
    const sql::plsql::AnonymousBlock &m_block;
    const Binds &m_binds;
    bool m_checking = false;
    QHash<QString, Value> m_variables; // declared variables
    std::vector<Record> m_records;     // cursor loop records in scope, innermost last
    // SQL%FOUND, SQL%NOTFOUND, SQL%ROWCOUNT of the last DML: NULL before the first.
    Value m_found, m_notFound, m_rowCount;
};

} // namespace zelta::db

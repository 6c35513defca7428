// zelta-sql translate [FILE]: the SQLite text of each statement, each followed by a "/" line. A
// PL/SQL block prints the statements inside it, each translated with the block's variables and loop
// records in scope. Names resolve against the application schema, built in memory.
#include "platform/db/Server.h"
#include "platform/db/Session.h"
#include "platform/sql/Translator.h"
#include "tools/zelta-sql/CommandLine.h"
#include "tools/zelta-sql/Commands.h"
#include "tools/zelta-sql/Console.h"
#include "tools/zelta-sql/Script.h"

#include <algorithm>
#include <stdexcept>

namespace zelta::sqltool {
namespace {

using sql::plsql::Statement;

void printStatement(const QString &sqliteText)
{
    printOut(sqliteText);
    printOut(QStringLiteral("/"));
}

// Prints the SQL statements and cursor queries of a block body, innermost loops with their records
// in scope.
void printBody(const sql::plsql::Body &body, const sql::Catalog &catalog, sql::TranslateOptions &scope)
{
    for (const Statement &statement : body) {
        switch (statement.kind) {
        case Statement::Kind::Sql:
            printStatement(sql::translate(statement.sql.oracleText, catalog, scope).sqliteText);
            break;
        case Statement::Kind::ForLoop:
            printStatement(sql::translate(statement.forLoop->selectText, catalog, scope).sqliteText);
            scope.recordVariables.append(statement.forLoop->variable);
            printBody(statement.forLoop->body, catalog, scope);
            scope.recordVariables.removeLast();
            break;
        case Statement::Kind::If:
            for (const auto &branch : statement.ifStatement->branches)
                printBody(branch.body, catalog, scope);
            printBody(statement.ifStatement->elseBody, catalog, scope);
            break;
        case Statement::Kind::Block: printBody(statement.block->body, catalog, scope); break;
        default: // calls, assignments, COMMIT, ROLLBACK, NULL: no SQL statement of their own
            break;
        }
    }
}

void printBlock(const sql::plsql::AnonymousBlock &block, const sql::Catalog &catalog)
{
    sql::TranslateOptions scope;
    for (const auto &declaration : block.declarations)
        scope.scalarVariables.append(declaration.name);
    std::sort(scope.scalarVariables.begin(), scope.scalarVariables.end());
    printBody(block.body, catalog, scope);
}

// What stands in the place of SQLite text for the statements the session handles itself.
QString noteWithoutText(const sql::Translation &translation)
{
    switch (translation.kind) {
    case sql::StatementKind::CreateSequence:
        return QStringLiteral("-- CREATE SEQUENCE %1: kept by the session").arg(translation.sequence.name);
    case sql::StatementKind::DropObject:
        return QStringLiteral("-- DROP SEQUENCE %1: kept by the session").arg(translation.sequence.name);
    case sql::StatementKind::SetRole:
        return QStringLiteral("-- SET ROLE %1: checked by the server").arg(translation.role);
    case sql::StatementKind::Commit: return QStringLiteral("-- COMMIT: run by the session");
    case sql::StatementKind::Rollback: return QStringLiteral("-- ROLLBACK: run by the session");
    default: return QStringLiteral("-- nothing to run");
    }
}

void printTranslation(const QString &oracleText, const sql::Catalog &catalog)
{
    const sql::Translation translation = sql::translate(oracleText, catalog);
    if (translation.kind == sql::StatementKind::Block)
        printBlock(*translation.block, catalog);
    else
        printStatement(translation.sqliteText.isEmpty() ? noteWithoutText(translation) : translation.sqliteText);
}

std::unique_ptr<db::Session> schemaSession()
{
    db::Server *server = db::installedServer();
    if (!server)
        throw std::runtime_error("no database server in this process");
    auto session = db::Session::open(QStringLiteral("memory:zelta-sql-schema"));
    server->createSchema(*session);
    return session;
}

} // namespace

int translateCommand(const QStringList &arguments)
{
    const CommandLine line(arguments, {.minOperands = 0, .maxOperands = 1});
    const Script script = readScript(line.operand(0));
    const std::unique_ptr<db::Session> session = schemaSession();
    int failures = 0;
    for (qsizetype i = 0; i < script.statements.size(); ++i) {
        try {
            printTranslation(script.statements.at(i).text, session->catalog());
        } catch (const db::DatabaseError &error) {
            printErr(QStringLiteral("%1: %2").arg(script.where(i), error.message()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace zelta::sqltool

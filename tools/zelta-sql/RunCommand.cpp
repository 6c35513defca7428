// zelta-sql run DB [FILE] [--bind NAME=VALUE]... [--user NAME] [--company N]: runs each statement in
// turn and stops at the first that fails. Transactions are Oracle's: the first change opens one that
// COMMIT or ROLLBACK ends, DDL commits, and at the end what is open is committed, or rolled back when
// a statement failed. A query prints a header row of its column names and its rows as tab-separated
// values: NULL is an empty field; a tab, a line break or a backslash inside a value is written \t,
// \n, \r or \\, and a BLOB as \x and its bytes in hex, so that every row stays one line.
#include "appdb/AppDb.h"
#include "platform/db/Session.h"
#include "platform/db/TsvRows.h"
#include "platform/sql/Translator.h"
#include "tools/zelta-sql/CommandLine.h"
#include "tools/zelta-sql/Commands.h"
#include "tools/zelta-sql/Console.h"
#include "tools/zelta-sql/Script.h"

#include <QRegularExpression>

#include <optional>
#include <stdexcept>

namespace zelta::sqltool {
namespace {

const QLatin1String kPasswordVariable("ZELTA_PASSWORD");

void printRows(db::Cursor &cursor)
{
    printOut(db::tsvHeader(cursor));
    while (cursor.next())
        printOut(db::tsvRow(cursor));
}

db::Binds parseBinds(const QStringList &assignments)
{
    db::Binds binds;
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        if (equals <= 0)
            throw UsageError(QStringLiteral("--bind takes NAME=VALUE, not %1").arg(assignment).toStdString());
        binds.set(assignment.left(equals), assignment.mid(equals + 1));
    }
    return binds;
}

// The password of --user: from ZELTA_PASSWORD, else typed on the terminal, else the first line of
// standard input, which is free only when the statements come from a file.
QString userPassword(const QString &user, bool statementsFromFile)
{
    if (qEnvironmentVariableIsSet(kPasswordVariable.data()))
        return qEnvironmentVariable(kPasswordVariable.data());
    if (!standardInputIsTerminal() && !statementsFromFile)
        throw UsageError("--user with statements on standard input needs ZELTA_PASSWORD or a terminal; or give FILE");
    return readPassword(QStringLiteral("Password for %1: ").arg(user));
}

std::unique_ptr<db::Session> openSession(const QString &path, const CommandLine &line)
{
    if (!line.hasOption(QStringLiteral("--user")))
        return openExistingDatabase(path);
    requireExistingDatabase(path);
    const QString user = line.value(QStringLiteral("--user"));
    const QString password = userPassword(user, !line.operand(1).isEmpty());
    return namingDatabase(path, [&] { return db::Session::logIn(path, user, password); });
}

// The company of --company, read before anything runs: a code of the form companies have (whether
// the database holds it is asked once it is open, see setCompany).
std::optional<qint64> companyOption(const CommandLine &line)
{
    if (!line.hasOption(QStringLiteral("--company")))
        return std::nullopt;
    const QString company = line.value(QStringLiteral("--company"));
    static const QRegularExpression companyCode(QStringLiteral("^[1-9][0-9]{0,8}$"));
    if (!companyCode.match(company).hasMatch())
        throw UsageError(QStringLiteral("--company takes a company code (a positive whole number), not %1")
                             .arg(company)
                             .toStdString());
    return company.toLongLong();
}

void setCompany(db::Session &session, qint64 company)
{
    if (!appdb::isCompanyOf(session, company))
        throw UsageError(
            QStringLiteral("--company %1: no such company in %2").arg(company).arg(session.path()).toStdString());
    session.execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;"),
                    {{QStringLiteral("EMPRESA"), company}});
}

// How a statement meets the script's transaction, as in an Oracle session: the first change opens
// a transaction that COMMIT or ROLLBACK ends, and DDL commits what is open before it runs (it then
// commits by itself).
enum class TransactionStep { Read, Change, Definition, Commit, Rollback };

TransactionStep transactionStep(sql::StatementKind kind)
{
    using Kind = sql::StatementKind;
    switch (kind) {
    case Kind::Insert:
    case Kind::Update:
    case Kind::Delete:
    case Kind::Block: return TransactionStep::Change;
    case Kind::CreateTable:
    case Kind::CreateView:
    case Kind::CreateIndex:
    case Kind::CreateSequence:
    case Kind::DropObject: return TransactionStep::Definition;
    case Kind::Commit: return TransactionStep::Commit;
    case Kind::Rollback: return TransactionStep::Rollback;
    case Kind::Select:
    case Kind::SetRole:
    case Kind::Empty: return TransactionStep::Read;
    }
    return TransactionStep::Read;
}

void runStatement(db::Session &session, const QString &text, const db::Binds &binds)
{
    const sql::StatementKind kind = session.translate(text).kind;
    switch (transactionStep(kind)) {
    case TransactionStep::Commit: session.commit(); return;
    case TransactionStep::Rollback: session.rollback(); return;
    case TransactionStep::Definition: session.commit(); break;
    case TransactionStep::Change:
        if (!session.inTransaction())
            session.startTransaction();
        break;
    case TransactionStep::Read: break;
    }
    if (kind == sql::StatementKind::Select) {
        db::Cursor cursor = session.select(text, binds);
        printRows(cursor);
    } else {
        session.execute(text, binds);
    }
}

} // namespace

int runCommand(const QStringList &arguments)
{
    const CommandLine line(arguments, {.minOperands = 1,
                                       .maxOperands = 2,
                                       .options = {QStringLiteral("--user"), QStringLiteral("--company")},
                                       .repeatable = {QStringLiteral("--bind")}});
    const db::Binds binds = parseBinds(line.values(QStringLiteral("--bind")));
    const std::optional<qint64> company = companyOption(line);
    const std::unique_ptr<db::Session> session = openSession(line.operand(0), line);
    if (company)
        setCompany(*session, *company);
    const Script script = readScript(line.operand(1));
    for (qsizetype i = 0; i < script.statements.size(); ++i) {
        try {
            runStatement(*session, script.statements.at(i).text, binds);
        } catch (const db::DatabaseError &error) {
            printErr(QStringLiteral("%1: %2").arg(script.where(i), error.message()));
            if (session->inTransaction()) {
                session->rollback();
                printErr(QStringLiteral("the work not yet committed was rolled back"));
            }
            return 1;
        }
    }
    // As Oracle's command-line client does on exit, what the script left open is committed.
    try {
        session->commit();
    } catch (const db::DatabaseError &error) {
        printErr(QStringLiteral("%1: commit at the end: %2").arg(script.source, error.message()));
        return 1;
    }
    return 0;
}

} // namespace zelta::sqltool

// zelta-sql check-integrity DB: SQLite's integrity check of DB on a session of the application, so
// that indexes and views that call its functions are checked too. Prints "ok", or each problem
// found, and exits with 1 then.
#include "platform/db/Session.h"
#include "tools/zelta-sql/CommandLine.h"
#include "tools/zelta-sql/Commands.h"
#include "tools/zelta-sql/Console.h"

namespace zelta::sqltool {

int checkIntegrityCommand(const QStringList &arguments)
{
    const CommandLine line(arguments, {.minOperands = 1, .maxOperands = 1});
    const QString path = line.operand(0);
    const std::unique_ptr<db::Session> session = openExistingDatabase(path);
    const QStringList problems = namingDatabase(path, [&] { return session->integrityProblems(); });
    if (problems.isEmpty()) {
        printOut(QStringLiteral("ok"));
        return 0;
    }
    for (const QString &problem : problems)
        printOut(QStringLiteral("%1: %2").arg(path, problem));
    return 1;
}

} // namespace zelta::sqltool

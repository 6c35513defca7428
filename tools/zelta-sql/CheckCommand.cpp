// zelta-sql check DB [FILE]: prepares each statement against DB without running it (a PL/SQL block:
// every statement, condition and call inside it) and prints "ok" or "error: <message>" for each.
#include "platform/db/Session.h"
#include "tools/zelta-sql/CommandLine.h"
#include "tools/zelta-sql/Commands.h"
#include "tools/zelta-sql/Console.h"
#include "tools/zelta-sql/Script.h"

namespace zelta::sqltool {

int checkCommand(const QStringList &arguments)
{
    const CommandLine line(arguments, {.minOperands = 1, .maxOperands = 2});
    const std::unique_ptr<db::Session> session = openExistingDatabase(line.operand(0));
    const Script script = readScript(line.operand(1));
    int failures = 0;
    for (const ScriptStatement &statement : script.statements) {
        try {
            session->check(statement.text);
            printOut(QStringLiteral("ok"));
        } catch (const db::DatabaseError &error) {
            printOut(QStringLiteral("error: %1").arg(error.message()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace zelta::sqltool

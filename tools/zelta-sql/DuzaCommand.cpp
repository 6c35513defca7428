// zelta-sql duza DB [--order N] [--error]: plays the outside system of the DUZA queue on DB, marking
// the pending export-order rows (all, or one order's) done, or failed with --error. Prints how many.
#include "appdb/AppDb.h"
#include "platform/db/Session.h"
#include "tools/zelta-sql/CommandLine.h"
#include "tools/zelta-sql/Commands.h"
#include "tools/zelta-sql/Console.h"

namespace zelta::sqltool {

int duzaCommand(const QStringList &arguments)
{
    const CommandLine line(arguments, {.minOperands = 1,
                                       .maxOperands = 1,
                                       .flags = {QStringLiteral("--error")},
                                       .options = {QStringLiteral("--order")}});
    std::optional<qint64> order;
    if (line.hasOption(QStringLiteral("--order"))) {
        bool ok = false;
        order = line.value(QStringLiteral("--order")).toLongLong(&ok);
        if (!ok || *order <= 0)
            throw UsageError("--order takes an order number");
    }
    const QString path = line.operand(0);
    const std::unique_ptr<db::Session> session = openExistingDatabase(path);
    const qint64 marked = namingDatabase(
        path, [&] { return appdb::markDuzaQueue(*session, order, line.hasFlag(QStringLiteral("--error"))); });
    printOut(QStringLiteral("%1 queue row(s) marked %2")
                 .arg(marked)
                 .arg(line.hasFlag(QStringLiteral("--error")) ? QStringLiteral("failed") : QStringLiteral("done")));
    return 0;
}

} // namespace zelta::sqltool

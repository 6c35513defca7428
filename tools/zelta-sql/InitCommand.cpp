// zelta-sql init DB [--demo [--orders N]] [--force]: a new database with the application schema. The database is
// built beside DB under another name and moved over DB only when it is complete, so a failure leaves
// no half-built file and --force never loses the old database to a failed build. A database other
// than the demo takes its role password from settings of its own, never the published demo one.
#include "appdb/AppDb.h"
#include "appdb/ServerSettings.h"
#include "tools/zelta-sql/CommandLine.h"
#include "tools/zelta-sql/Commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace zelta::sqltool {
namespace {

// SQLite's companion files of a database. A stale write-ahead log left beside a new file would be
// replayed into it.
const char *const kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

void removeFile(const QString &path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw std::runtime_error(QStringLiteral("cannot remove %1").arg(path).toStdString());
}

void removeCompanions(const QString &database)
{
    for (const char *suffix : kCompanionSuffixes)
        removeFile(database + QLatin1String(suffix));
}

void removeDatabase(const QString &database)
{
    removeFile(database);
    removeCompanions(database);
}

void replace(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw std::runtime_error(QStringLiteral("cannot move the new database to %1: %2")
                                     .arg(to, QString::fromLocal8Bit(std::strerror(errno)))
                                     .toStdString());
}

// The generated orders of --orders (with --demo only), the demo's number without it.
int generatedOrders(const CommandLine &line)
{
    if (!line.hasOption(QStringLiteral("--orders")))
        return appdb::DemoGeneratedOrders;
    if (!line.hasFlag(QStringLiteral("--demo")))
        throw UsageError("--orders adds generated orders to the demo data: use it with --demo");
    const QString count = line.value(QStringLiteral("--orders"));
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,7}$"));
    if (!wholeNumber.match(count).hasMatch())
        throw UsageError(
            QStringLiteral("--orders takes a number of orders (0 to 9999999), not %1").arg(count).toStdString());
    return count.toInt();
}

// Large sets take minutes: the count so far goes to standard error.
void reportProgress(int added, int total)
{
    if (total >= 1000)
        std::fprintf(stderr, "generated %d of %d orders\n", added, total);
}

} // namespace

int initCommand(const QStringList &arguments)
{
    const CommandLine line(
        arguments, {.minOperands = 1, .maxOperands = 1, .flags = {"--demo", "--force"}, .options = {"--orders"}});
    const QString path = line.operand(0);
    const int orders = generatedOrders(line);
    if (QFileInfo::exists(path) && !line.hasFlag(QStringLiteral("--force")))
        throw std::runtime_error(QStringLiteral("%1 exists; use --force to replace it").arg(path).toStdString());
    if (QFileInfo(path).isDir())
        throw std::runtime_error(QStringLiteral("%1 is a folder").arg(path).toStdString());

    const bool demo = line.hasFlag(QStringLiteral("--demo"));
    if (!demo && appdb::ServerSettings::load().demoRolePassword)
        throw std::runtime_error("only the demo database is made with the demo settings: name a settings file of your "
                                 "own in ZELTA_APPDB_SETTINGS (or set ZELTA_ROLE_PASSWORD)");
    const QString building = QStringLiteral("%1.init-%2").arg(path).arg(QCoreApplication::applicationPid());
    removeDatabase(building);
    try {
        appdb::createDatabase(building, demo, orders, [orders](int added) { reportProgress(added, orders); });
        removeCompanions(path);
        replace(building, path);
    } catch (...) {
        removeDatabase(building);
        throw;
    }
    return 0;
}

} // namespace zelta::sqltool

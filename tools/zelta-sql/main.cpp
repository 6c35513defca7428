// zelta-sql: creates application databases, translates Oracle-dialect statements and checks or runs
// them against a database, and adds logins.
#include "platform/db/Session.h"
#include "platform/settings/StandardOutput.h"
#include "tools/zelta-sql/Commands.h"
#include "tools/zelta-sql/Console.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace zelta::sqltool {
namespace {

// Both the help text and the command lookup walk this table from top to bottom, so an entry's
// place sets its place in the help and its turn in matching. A name may hold several words split
// by single spaces, as "user add" does. The first match wins, so an entry named just "user" placed
// above "user add" would hide it.
const Command kCommands[] = {
    {"init", "DB [--demo [--orders N]] [--force]",
     "create a database with the application schema (--demo: and the demo data, with 150 generated export orders "
     "or --orders N of them; --force: replace DB)",
     initCommand},
    {"translate", "[FILE]", "print the SQLite text of each statement", translateCommand},
    {"check", "DB [FILE]", "prepare each statement against DB; one line per statement, ok or error", checkCommand},
    {"run", "DB [FILE] [--bind NAME=VALUE]... [--user NAME] [--company N]",
     "run each statement; a query prints its rows as tab-separated values under a header row", runCommand},
    {"check-integrity", "DB", "run SQLite's integrity check on DB; prints ok, or each problem found (exit status 1)",
     checkIntegrityCommand},
    {"duza", "DB [--order N] [--error]",
     "play the DUZA outside system: mark the pending queue rows (all, or order N's) done, or failed with --error",
     duzaCommand},
    {"user add", "DB NAME", "add the login NAME, or change its password; the password is read from standard input",
     userAddCommand},
};

QString usageLine(const Command &command)
{
    // Both texts go into one arg() call, which fills the places in a single pass, so a percent
    // sign inside a usage text would not be taken for another place.
    return QStringLiteral("  zelta-sql %1 %2").arg(QLatin1String(command.name), QLatin1String(command.usage));
}

QString help()
{
    QStringList lines{QStringLiteral("Usage: zelta-sql COMMAND ...")};
    for (const Command &command : kCommands)
        lines << usageLine(command) << QStringLiteral("      %1").arg(QLatin1String(command.summary));
    lines << QString()
          << QStringLiteral("Statements are read from FILE, or from standard input without FILE, and are separated by")
          << QStringLiteral("lines holding only \"/\"; they must be UTF-8 (other text is refused with its line and")
          << QStringLiteral("column). --bind values are text, which converts to the type the statement compares or")
          << QStringLiteral("assigns it to, as Oracle converts it (a session starts with Oracle's NLS defaults; run")
          << QStringLiteral("\"BEGIN ZELTA.SET_NLS_PARAMETERS; END;\" first for the installation's). run --user reads")
          << QStringLiteral(
                 "the password from ZELTA_PASSWORD, else from the terminal without echo, else (with FILE) from")
          << QStringLiteral("standard input.") << QString()
          << QStringLiteral("run keeps Oracle's transactions: the first change (INSERT, UPDATE, DELETE, a PL/SQL")
          << QStringLiteral("block) opens a transaction that COMMIT or ROLLBACK ends, and DDL commits what is open.")
          << QStringLiteral("At the end of the script what is still open is committed, as Oracle's command-line")
          << QStringLiteral("client does on exit; when a statement fails the run stops and what is open is rolled")
          << QStringLiteral("back. Other programs wait to write while a transaction is open.");
    return lines.join(QLatin1Char('\n'));
}

// The command named by the first one or two arguments; `words` tells how many it took.
const Command *findCommand(const QStringList &arguments, qsizetype &words)
{
    for (const Command &command : kCommands) {
        // mid() stops at the end of the list, so too few arguments simply compare unequal: "user"
        // alone gives one word against two and matches nothing. On a failed search `words` keeps
        // the caller's value.
        const QStringList name = QString::fromLatin1(command.name).split(QLatin1Char(' '));
        if (arguments.mid(0, name.size()) == name) {
            words = name.size();
            return &command;
        }
    }
    return nullptr;
}

// Returns the exit status: 2 when the command is unknown or wrongly used, 1 when it throws another
// standard exception, otherwise what the command itself returns.
int dispatch(const QStringList &arguments)
{
    // Looked for among all arguments before any command is chosen, so "run my.db --help" prints
    // the help and opens no database.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        printOut(help());
        return 0;
    }
    qsizetype words = 0;
    const Command *command = findCommand(arguments, words);
    if (!command) {
        // Only one branch is evaluated, which keeps first() from being called on an empty list.
        printErr(arguments.isEmpty()
                     ? help()
                     : QStringLiteral("zelta-sql: unknown command %1\n%2").arg(arguments.first(), help()));
        return 2;
    }
    try {
        // The command sees only what follows its name: "user add my.db ANNA" has words = 2 and
        // passes on "my.db" and "ANNA".
        return command->run(arguments.mid(words));
    } catch (const UsageError &error) {
        printErr(QStringLiteral("zelta-sql %1: %2\nUsage:\n%3")
                     .arg(QLatin1String(command->name), QString::fromUtf8(error.what()), usageLine(*command)));
        return 2;
    } catch (const std::exception &error) {
        // Failures such as an unreadable script or differing passwords end here. Their messages
        // were built with toStdString(), which writes UTF-8, so they are read back as UTF-8.
        printErr(QStringLiteral("zelta-sql %1: %2").arg(QLatin1String(command->name), QString::fromUtf8(error.what())));
        return 1;
    }
}

} // namespace

void requireExistingDatabase(const QString &path)
{
    const QFileInfo file(path);
    // False for a directory as well as for a missing path.
    if (!file.isFile())
        throw std::runtime_error(QStringLiteral("%1: no such database").arg(path).toStdString());
    // SQLite accepts a zero-length file as a database without tables, so without this test the
    // mistake would show up only later, as missing tables.
    if (file.size() == 0)
        throw std::runtime_error(
            QStringLiteral("%1: an empty file, no database (zelta-sql init makes one)").arg(path).toStdString());
}

std::unique_ptr<db::Session> openExistingDatabase(const QString &path)
{
    requireExistingDatabase(path);
    return namingDatabase(path, [&] { return db::Session::open(path); });
}

} // namespace zelta::sqltool

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The first argument is the program's own name and is dropped.
    const int status = zelta::sqltool::dispatch(app.arguments().mid(1));
    // Asked after the command has finished, so that a failed write of its results cannot end in
    // status 0. With max(), 0 becomes 1 while a status of 2 stays 2.
    if (const QString error = zelta::settings::standardOutputError(); !error.isEmpty()) {
        zelta::sqltool::printErr(QStringLiteral("zelta-sql: cannot write standard output: ") + error);
        return std::max(status, 1);
    }
    return status;
}

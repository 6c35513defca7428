// The commands of zelta-sql: one table, one entry per command, each command in its own file.
#pragma once

#include "platform/db/DatabaseError.h"

#include <QStringList>

#include <memory>
#include <stdexcept>

namespace zelta::db {
class Session;
}

namespace zelta::sqltool {

// A command line the tool cannot read: main prints it with the command's usage and exits with 2.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct Command
{
    const char *name;                         // one or two words: "init", "user add"
    const char *usage;                        // the arguments after the name
    const char *summary;                      // one line for --help
    int (*run)(const QStringList &arguments); // the exit code
};

int initCommand(const QStringList &arguments);
int translateCommand(const QStringList &arguments);
int checkCommand(const QStringList &arguments);
int runCommand(const QStringList &arguments);
int userAddCommand(const QStringList &arguments);

int checkIntegrityCommand(const QStringList &arguments);
int duzaCommand(const QStringList &arguments);

// A session on the database file `path`, which must exist and not be empty: opening a missing or
// empty file would make it a database.
std::unique_ptr<db::Session> openExistingDatabase(const QString &path);
void requireExistingDatabase(const QString &path);

// Runs `work` on the database `path`; a database error it raises names the file.
template<typename Work> auto namingDatabase(const QString &path, Work work) -> decltype(work())
{
    try {
        return work();
    } catch (const db::DatabaseError &error) {
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what())).toStdString());
    }
}

} // namespace zelta::sqltool

// The commands of zelta-sql: one table, one entry per command, each command in its own file.
#pragma once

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
    const char *name;    // one or two words: "init", "user add"
    const char *usage;   // the arguments after the name
    const char *summary; // one line for --help
    int (*run)(const QStringList &arguments); // the exit code
};

int initCommand(const QStringList &arguments);
int translateCommand(const QStringList &arguments);
int checkCommand(const QStringList &arguments);
int runCommand(const QStringList &arguments);
int userAddCommand(const QStringList &arguments);

// A session on the database file `path`, which must exist: opening a missing file would create an
// empty database.
std::unique_ptr<db::Session> openExistingDatabase(const QString &path);
void requireExistingDatabase(const QString &path);

} // namespace zelta::sqltool

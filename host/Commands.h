// The subcommands of zelta-host: one table, one entry per command.
#pragma once

#include "host/HostOptions.h"

#include <QTextStream>

#include <span>

namespace zelta::db {
class Session;
}

namespace zelta::host {

class Screenshots;

namespace play {
class Player;
}

struct HostContext
{
    HostOptions options;
    Screenshots *screenshots = nullptr; // set when --screenshot is given or the run is offscreen
    QTextStream out;
    QTextStream err;
    play::Player *player = nullptr; // set by --play: the script drives the windows the command shows
    bool databaseChecked = false;   // ensureDatabase has made sure of the database once
};

// Any number of words that are no options (the text of `error`).
inline constexpr int AnyOperands = -1;

struct Command
{
    const char *name;
    const char *usage;   // arguments after the command name
    const char *summary; // one line for --help
    int (*run)(HostContext &context);
    // What the command's arguments may hold: at most `operands` words that are no options, and the
    // options of `options`, blank-separated, each at most once ("--out= --walk": a trailing '=' takes a
    // value). The command itself checks the values.
    int operands = 0;
    const char *options = "";
};

std::span<const Command> commands();
// Why the arguments do not fit the command's grammar, or an empty string.
QString argumentError(const Command &command, const QStringList &arguments);

// Makes sure the database named on the command line exists, creating it with the demo data. A demo
// database at the default path made by an older build, or a file there that is no whole database, is
// kept aside under a dated name and made anew; a database named with --db made by an older build is
// left as it is, with a warning, and a file named with --db that is no whole database is refused.
void ensureDatabase(HostContext &context);
// What the application's host does on its own session after logging in: the installation's NLS
// settings (decimal comma, DD/MM/YYYY) and its company. A company the database does not hold throws
// CommandLineError.
void prepareHostSession(db::Session &session, const HostOptions &options);
const Command *findCommand(const QString &name);

} // namespace zelta::host

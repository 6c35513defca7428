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

struct Command
{
    const char *name;
    const char *usage;   // arguments after the command name
    const char *summary; // one line for --help
    int (*run)(HostContext &context);
};

std::span<const Command> commands();

// Makes sure the database named on the command line exists, creating it with the demo data. A demo
// database at the default path made by an older build is kept aside under a dated name and made
// anew; one named with --db is left as it is, with a warning.
void ensureDatabase(HostContext &context);
// What the application's host does on its own session after logging in: the installation's NLS
// settings (decimal comma, DD/MM/YYYY) and its company. A company the database does not hold throws
// CommandLineError.
void prepareHostSession(db::Session &session, const HostOptions &options);
const Command *findCommand(const QString &name);

} // namespace zelta::host

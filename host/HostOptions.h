// What the command line of zelta-host asks for.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::host {

struct HostOptions
{
    QString command;        // the subcommand; "demo" when none is given
    QStringList arguments;  // what follows the subcommand
    QString databasePath;   // --db FILE, or the demo database in the user's data folder
    QString screenshotDir;  // --screenshot DIR: a PNG of every top-level window shown
    bool offscreen = false; // no display: Qt runs on the offscreen platform
};

// The demo database in the user's data folder.
QString defaultDatabasePath();

} // namespace zelta::host

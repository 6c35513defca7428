// What the command line of zelta-host asks for.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zelta::host {

struct HostOptions
{
    QString command;       // the subcommand; "demo" when none is given
    QStringList arguments; // what follows the subcommand
    QString databasePath;  // --db FILE, or the demo database in the user's data folder
    // No --db: the database is the host's own demo database, which it may renew.
    bool defaultDatabase = false;
    QString screenshotDir;    // --screenshot DIR: a PNG of every top-level window shown
    QString playScript;       // --play SCRIPT: the script drives the command's windows
    bool checkLayout = false; // --check-layout: each window pictured is checked for cut captions and the like
    // The session rows: who logs in and how the library should work for them.
    QString user = QStringLiteral("ZELTA"); // --user NAME
    QString company = QStringLiteral("1");  // --company CODE
    QString language = QStringLiteral("1"); // --language N: 1 Portuguese, 2 Spanish, 3 English
    bool offscreen = false;                 // no display: Qt runs on the offscreen platform
};

// A command-line value that the database refuses (a company it does not hold): zelta-host says so
// and exits with status 2, as for any other bad command line.
class CommandLineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The demo database in the user's data folder.
QString defaultDatabasePath();

} // namespace zelta::host

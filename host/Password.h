// The user's database password for the host's login: from the environment variable ZELTA_PASSWORD,
// else typed at the terminal without echo. Never from the command line, where others could read it.
#pragma once

#include <QString>

namespace zelta::host {

// Throws when there is no password variable and standard input is no terminal.
QString readPassword(const QString &user);

} // namespace zelta::host

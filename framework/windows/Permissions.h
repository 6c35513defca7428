// The session's permissions as the windows read them: one query on the server's permission package,
// each flag set (forbidden) when its value is 1.
#pragma once

#include <QString>

class QObject;

namespace zelta::db {
class Connection;
}

namespace zelta::windows {

struct Permissions
{
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// On the first generation's database of that name; the query is the owner's while it runs.
Permissions readPermissions(QObject *owner, const QString &databaseName);
// On a second-generation connection.
Permissions readPermissions(QObject *owner, db::Connection *connection);

} // namespace zelta::windows

/*
 * Reads three deny flags through one shared routine, which needs the query already bound to its
 * database. The two public overloads differ in the query generation they create and in how they
 * bind it, by database name or by connection.
 */
#include "framework/windows/Permissions.h"

#include "platform/data/Query.h"

namespace zelta::windows {
namespace {

// NVL turns a null from the package into 0, so an unset right reads as not forbidden.
const QString PermissionSql = QStringLiteral(
    "SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL");

Permissions read(data::Query &query)
{
    // An error from the server passes to the caller, and no half-filled result is returned.
    query.sql().setText(PermissionSql);
    query.open();
    Permissions permissions;
    permissions.NO_Insert = query.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    permissions.NO_Update = query.fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    permissions.NO_Delete = query.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    return permissions;
}

} // namespace

Permissions readPermissions(QObject *owner, const QString &databaseName)
{
    data::Query query(data::Generation::First, owner);
    query.setDatabaseName(databaseName);
    return read(query);
}

Permissions readPermissions(QObject *owner, db::Connection *connection)
{
    data::Query query(data::Generation::Second, owner);
    query.setConnection(connection);
    return read(query);
}

} // namespace zelta::windows

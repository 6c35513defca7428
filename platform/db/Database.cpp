/*
 * Works on a borrowed session or on an own login, never on both, and keeps a registry of names
 * through which find() locates the object. Using session() while unconnected logs in first. A
 * borrowed session is checked again at each use, because its owner may close it at any time.
 */
#include "platform/db/Database.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/SessionImpl.h"

#include <QHash>

namespace zelta::db {

namespace {

// Databases by upper-case name.
QHash<QString, Database *> &registry()
{
    static QHash<QString, Database *> databases;
    return databases;
}

} // namespace

Database::Database(QObject *parent) : DatabaseLink(parent) {}

Database::~Database()
{
    // An unnamed database removes the empty key, which is never inserted.
    registry().remove(m_databaseName.toUpper());
}

void Database::setDatabaseName(const QString &name)
{
    const QString key = name.toUpper();
    // A change of case alone keeps the registry entry; without this branch the object would be
    // refused as a duplicate of itself.
    if (key == m_databaseName.toUpper()) {
        m_databaseName = name;
        return;
    }
    if (!key.isEmpty() && registry().contains(key))
        throw DatabaseError(0, QStringLiteral("Duplicate database name '%1'").arg(name));
    // The old entry goes only after the duplicate check, so a refused name leaves the object
    // registered as it was.
    registry().remove(m_databaseName.toUpper());
    m_databaseName = name;
    if (!key.isEmpty())
        registry().insert(key, this);
}

Database *Database::find(const QString &databaseName)
{
    return databaseName.isEmpty() ? nullptr : registry().value(databaseName.toUpper());
}

void Database::setParams(const ConnectionParams &params)
{
    if (isConnected())
        throw DatabaseError(0, QStringLiteral("Cannot change the parameters of a connected database"));
    m_params = params;
}

void Database::attachHandle(Session *handle)
{
    if (!handle)
        return;
    // Checked before close(), so a refused handle leaves the present connection untouched.
    if (!isLiveSession(handle))
        throw DatabaseError(0, QStringLiteral("Database handle owned by a different session"));
    close();
    m_attached = handle;
}

void Database::detach()
{
    m_attached = nullptr;
}

void Database::open()
{
    if (isConnected())
        return;
    m_own = Session::logIn(m_params.value(QStringLiteral("SERVER NAME")), m_params.value(QStringLiteral("USER NAME")),
                           m_params.value(QStringLiteral("PASSWORD")));
    if (!m_afterConnect)
        return;
    try {
        // The handler can call session(), since the login is already stored.
        m_afterConnect(*this);
    } catch (...) {
        // A session without its connect-time set-up (role, company) is not usable.
        m_own.reset();
        throw;
    }
}

void Database::close()
{
    closeDataSets();
    m_attached = nullptr;
    m_own.reset();
}

Session &Database::session()
{
    if (!isConnected())
        open();
    return *currentSession();
}

Session *Database::currentSession() const
{
    // isConnected() stays true for a closed handle, so session() raises here instead of silently
    // logging in with the parameters.
    if (m_attached && !isLiveSession(m_attached))
        throw DatabaseError(0, QStringLiteral("The attached database handle was closed"));
    return m_attached ? m_attached : m_own.get();
}

} // namespace zelta::db

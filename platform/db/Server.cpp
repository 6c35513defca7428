/*
 * Holds the one server of the process and runs its routines by upper-case name. Functions and
 * procedures live in separate tables, and both kinds of call go through one helper that looks up,
 * records and then runs the routine. Nothing here locks, so callers must not change the registry
 * on one thread while another uses it.
 */
#include "platform/db/Server.h"

#include "platform/db/DatabaseError.h"

namespace zelta::db {

namespace {

// Calls are kept for tests to inspect; a long session keeps only the latest ones.
constexpr qsizetype kMaxRecordedCalls = 10000;

// Empty until a server is installed, which callers see as a null pointer.
std::shared_ptr<Server> &serverSlot()
{
    static std::shared_ptr<Server> server;
    return server;
}

[[noreturn]] void throwUndeclared(const QString &name)
{
    throw DatabaseError(ora::IdentifierNotDeclared,
                        QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name));
}

Value callRoutine(const QHash<QString, StoredRoutine> &routines, QList<RoutineCall> &calls, Session &session,
                  const QString &qualifiedName, const QList<Value> &arguments)
{
    const QString name = qualifiedName.toUpper();
    const auto found = routines.constFind(name);
    if (found == routines.constEnd())
        throwUndeclared(name);
    // Trimming in blocks avoids shifting the list on each call: at 20000 entries the oldest 10000
    // go, and the append below makes 10001.
    if (calls.size() >= 2 * kMaxRecordedCalls)
        calls.remove(0, kMaxRecordedCalls);
    // Recorded before the routine runs, so a call that throws is still listed, while an unknown
    // name is not.
    calls.append({name, arguments});
    // A copy: the routine may replace itself in the registry while it runs.
    const StoredRoutine routine = found.value();
    return routine(session, arguments);
}

} // namespace

void RoutineRegistry::addFunction(const QString &qualifiedName, sql::TypeHint resultType, StoredRoutine routine)
{
    // Inserting replaces an earlier routine of the same name. The result type goes into a parallel
    // table under the same key, so both must be written together.
    m_functions.insert(qualifiedName.toUpper(), std::move(routine));
    m_functionTypes.insert(qualifiedName.toUpper(), resultType);
}

void RoutineRegistry::addProcedure(const QString &qualifiedName, StoredRoutine routine)
{
    m_procedures.insert(qualifiedName.toUpper(), std::move(routine));
}

bool RoutineRegistry::hasFunction(const QString &qualifiedName) const
{
    return m_functions.contains(qualifiedName.toUpper());
}

bool RoutineRegistry::hasProcedure(const QString &qualifiedName) const
{
    return m_procedures.contains(qualifiedName.toUpper());
}

sql::TypeHint RoutineRegistry::functionType(const QString &qualifiedName) const
{
    return m_functionTypes.value(qualifiedName.toUpper(), sql::TypeHint::Unknown);
}

QStringList RoutineRegistry::functionNames() const
{
    // The order is that of the hash, so it must not be relied on.
    return m_functions.keys();
}

Value RoutineRegistry::callFunction(Session &session, const QString &qualifiedName, const QList<Value> &arguments)
{
    return callRoutine(m_functions, m_calls, session, qualifiedName, arguments);
}

Value RoutineRegistry::callProcedure(Session &session, const QString &qualifiedName, const QList<Value> &arguments)
{
    return callRoutine(m_procedures, m_calls, session, qualifiedName, arguments);
}

void installServer(std::shared_ptr<Server> server)
{
    // Drops the slot's reference to the previous server, which is destroyed if nobody else holds
    // one.
    serverSlot() = std::move(server);
}

Server *installedServer()
{
    // The pointer is borrowed: it does not keep the server alive past a later install.
    return serverSlot().get();
}

} // namespace zelta::db

// The database server behind every session of the process. The platform layer only knows this
// interface; the application database (appdb) installs the real one, which gives every session the
// schema, the stored-code stand-ins, the private tables and the login checks.
#pragma once

#include "platform/db/Value.h"
#include "platform/sql/Catalog.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace zelta::db {

class Session;

// A stand-in for a stored function or procedure of the server. Arguments and result are Oracle
// values; it runs with the calling session (its state, and SQL on the same connection).
using StoredRoutine = std::function<Value(Session &session, const QList<Value> &arguments)>;

struct RoutineCall
{
    QString name; // upper case qualified name
    QList<Value> arguments;
};

// Functions (callable from SQL) and procedures (callable from PL/SQL blocks) by qualified name.
// A function declares its result type, as its RETURN clause does on the server: the translator
// types the calls with it, so a column that selects one is a number or a date field.
// Tests replace a routine with a canned answer and inspect the calls that were made.
class RoutineRegistry
{
public:
    void addFunction(const QString &qualifiedName, sql::TypeHint resultType, StoredRoutine routine);
    void addProcedure(const QString &qualifiedName, StoredRoutine routine);

    bool hasFunction(const QString &qualifiedName) const;
    bool hasProcedure(const QString &qualifiedName) const;
    // The declared result type of a function; Unknown for no such function.
    sql::TypeHint functionType(const QString &qualifiedName) const;
    QStringList functionNames() const;

    // Calls a routine and records the call. Throws DatabaseError (PLS-00201 style) for an unknown name.
    Value callFunction(Session &session, const QString &qualifiedName, const QList<Value> &arguments);
    Value callProcedure(Session &session, const QString &qualifiedName, const QList<Value> &arguments);

    const QList<RoutineCall> &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    QHash<QString, StoredRoutine> m_functions;
    QHash<QString, sql::TypeHint> m_functionTypes;
    QHash<QString, StoredRoutine> m_procedures;
    QList<RoutineCall> m_calls;
};

class Server
{
public:
    virtual ~Server() = default;

    // Prepares a new database: everything a fresh file needs before any session uses it.
    virtual void createSchema(Session &session) = 0;
    // Sets up each session when it opens (TEMP private tables, session views, the routines).
    virtual void setUpSession(Session &session) = 0;
    // Checks a login; raises ORA-01017 when the user or password is wrong.
    virtual void authenticate(Session &session, const QString &user, const QString &password) = 0;
    // Checks SET ROLE role IDENTIFIED BY password against the stored role password.
    virtual void setRole(Session &session, const QString &role, const QString &password) = 0;

    RoutineRegistry &routines() { return m_routines; }

private:
    RoutineRegistry m_routines;
};

// The server of this process. Without one installed, sessions open on a bare database.
void installServer(std::shared_ptr<Server> server);
Server *installedServer();

} // namespace zelta::db

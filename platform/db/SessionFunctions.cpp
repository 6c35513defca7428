// The SQL functions every session registers: Oracle's built-ins, the sequences (ORA_NEXTVAL,
// ORA_CURRVAL) and the installed server's stand-in functions under their SQLite names.
#include "platform/db/Server.h"
#include "platform/db/SessionImpl.h"
#include "platform/db/SqliteValues.h"

#include <algorithm>

namespace zelta::db {

namespace {

Session::Impl &sessionOf(sqlite3_context *context)
{
    return *static_cast<Session::Impl *>(sqlite3_user_data(context));
}

// Runs `body`; an exception becomes the SQL error of the statement (its text keeps the ORA- form).
template<typename Body> void guarded(sqlite3_context *context, Body body)
{
    try {
        body();
    } catch (const std::exception &error) {
        sqlite3_result_error(context, error.what(), -1);
    } catch (...) {
        sqlite3_result_error(context, "unexpected error in a stored function", -1);
    }
}

QString nameArgument(sqlite3_value *argument)
{
    return sqlite::argumentValue(argument).toText();
}

void nextValue(sqlite3_context *context, int, sqlite3_value **arguments)
{
    guarded(context,
            [&] { sqlite3_result_int64(context, sessionOf(context).sequences.next(nameArgument(arguments[0]))); });
}

// ORA_NEXTVAL(name, occurrence): one of several NEXTVAL of a sequence in a statement. The sequence
// moves on at the first of the run and whenever an occurrence comes again (the next row), so every
// occurrence of one row reads one value.
void nextValueOfRow(sqlite3_context *context, int, sqlite3_value **arguments)
{
    guarded(context, [&] {
        Session::Impl &session = sessionOf(context);
        const QString name = nameArgument(arguments[0]);
        const quint64 occurrence = quint64(1) << std::clamp<qint64>(sqlite3_value_int64(arguments[1]), 0, 63);
        Session::Impl::RowSequence &row = session.rowSequences[name];
        if (row.statement != session.statementRuns || (row.served & occurrence)) {
            row.value = session.sequences.next(name);
            row.statement = session.statementRuns;
            row.served = 0;
        }
        row.served |= occurrence;
        sqlite3_result_int64(context, row.value);
    });
}

void currentValue(sqlite3_context *context, int, sqlite3_value **arguments)
{
    guarded(context,
            [&] { sqlite3_result_int64(context, sessionOf(context).sequences.current(nameArgument(arguments[0]))); });
}

struct RoutineFunction
{
    Session::Impl *session;
    QString name; // qualified, upper case
};

void callRoutine(sqlite3_context *context, int count, sqlite3_value **arguments)
{
    const auto *function = static_cast<const RoutineFunction *>(sqlite3_user_data(context));
    guarded(context, [&] {
        QList<Value> values;
        values.reserve(count);
        for (int index = 0; index < count; ++index)
            values.append(sqlite::argumentValue(arguments[index]));
        Server *server = installedServer();
        if (!server)
            throw DatabaseError(ora::IdentifierNotDeclared,
                                QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(function->name));
        sqlite::setResult(context, server->routines().callFunction(*function->session->q, function->name, values));
    });
}

void deleteRoutineFunction(void *function)
{
    delete static_cast<RoutineFunction *>(function);
}

} // namespace

void Session::Impl::registerFunctions()
{
    sql::registerOracleFunctions(db, this);
    // Not deterministic: NEXTVAL runs once per row.
    sqlite3_create_function_v2(db, "ORA_NEXTVAL", 1, SQLITE_UTF8, this, nextValue, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ORA_NEXTVAL", 2, SQLITE_UTF8, this, nextValueOfRow, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ORA_CURRVAL", 1, SQLITE_UTF8, this, currentValue, nullptr, nullptr, nullptr);
    accessWatch.addDatabaseFunction("ORA_NEXTVAL");
    accessWatch.addDatabaseFunction("ORA_CURRVAL");
    registerNewRoutineFunctions();
}

void Session::Impl::registerNewRoutineFunctions()
{
    Server *server = installedServer();
    if (!server)
        return;
    for (const QString &name : server->routines().functionNames()) {
        if (registeredRoutines.contains(name))
            continue;
        const QByteArray sqliteName = sql::sqliteName(name).toUtf8();
        sqlite3_create_function_v2(db, sqliteName.constData(), -1, SQLITE_UTF8, new RoutineFunction{this, name},
                                   callRoutine, nullptr, nullptr, deleteRoutineFunction);
        accessWatch.addDatabaseFunction(sqliteName);
        registeredRoutines.insert(name);
    }
}

} // namespace zelta::db

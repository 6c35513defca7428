/*
 * Registers C++ routines under the names by which Oracle code calls them. The company and the NLS
 * formats live in session.state(), so each session has its own: SET_EMPRESA and SET_NLS_PARAMETERS
 * write them, GET_EMPRESA reads the company back. The permission routines keep nothing and query
 * their table for the session's user at every call.
 */
#include "appdb/SessionPackages.h"

#include "appdb/ErrorMessages.h"
#include "appdb/RoutineArguments.h"
#include "appdb/ServerSettings.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

#include <cmath>

namespace zelta::appdb {
namespace {

using db::Session;
using db::Value;

// Whole numbers come back as integers, as Oracle prints them.
Value numberValue(double v)
{
    // modf returns the fractional part: 3.0 leaves 0 and becomes the integer 3, while 2.5 leaves
    // 0.5 and stays a real number.
    double whole = 0;
    return std::modf(v, &whole) == 0.0 ? Value(qint64(whole)) : Value(v);
}

// The flag of the session user in one column of ZELTA.USUARIO_PERMISSAO; Null when the user has no row.
db::StoredRoutine permissionFlag(const QString &column)
{
    // A bind cannot stand for a column name, so the column is written into the text; pass only
    // fixed names, as the registrations below do. The user is a value and stays a bind. The lambda
    // keeps its own copy of the text because it outlives this call.
    const QString sql = QStringLiteral("SELECT %1 FROM ZELTA.USUARIO_PERMISSAO WHERE USUARIO = :USUARIO").arg(column);
    return [sql](Session &session, const QList<Value> &) {
        return session.selectValue(sql, {{QStringLiteral("USUARIO"), session.state().user}});
    };
}

} // namespace

void registerSessionPackages(db::RoutineRegistry &registry, std::function<const ServerSettings &()> settings)
{
    registry.addProcedure(QStringLiteral("ZELTA.PKG_ZELTA.SET_EMPRESA"),
                          [](Session &session, const QList<Value> &arguments) {
                              session.state().company = argument(arguments, 0).toDouble();
                              return Value();
                          });
    // The company is stored as a double; numberValue makes company 1 come back as 1 and not as a
    // real number.
    registry.addFunction(QStringLiteral("ZELTA.PKG_ZELTA.GET_EMPRESA"), sql::TypeHint::Number,
                         [](Session &session, const QList<Value> &) { return numberValue(session.state().company); });

    registry.addFunction(QStringLiteral("ZELTA.PKG_ZELTA.GET_NO_INSERT"), sql::TypeHint::Number,
                         permissionFlag(QStringLiteral("NO_INSERT")));
    registry.addFunction(QStringLiteral("ZELTA.PKG_ZELTA.GET_NO_UPDATE"), sql::TypeHint::Number,
                         permissionFlag(QStringLiteral("NO_UPDATE")));
    registry.addFunction(QStringLiteral("ZELTA.PKG_ZELTA.GET_NO_DELETE"), sql::TypeHint::Number,
                         permissionFlag(QStringLiteral("NO_DELETE")));

    registry.addProcedure(QStringLiteral("ZELTA.SET_NLS_PARAMETERS"),
                          [settings](Session &session, const QList<Value> &) {
                              // The routine holds the callback, not the settings, and asks it at
                              // each call. Whatever the callback refers to must therefore live as
                              // long as the registry can run this routine.
                              session.state().numericCharacters = settings().nlsNumericCharacters;
                              session.state().dateFormat = settings().nlsDateFormat;
                              return Value();
                          });

    registry.addFunction(
        QStringLiteral("ZELTA.PERMISSAO_EMPRESA"), sql::TypeHint::Number,
        [](Session &session, const QList<Value> &arguments) {
            const Value company = argument(arguments, 0);
            // A null company is answered with 0 and no query, since a comparison with NULL would
            // match no row anyway.
            if (company.isNull())
                return Value(0);
            const Value allowed = session.selectValue(
                QStringLiteral(
                    "SELECT COUNT(1) FROM ZELTA.USUARIO_EMPRESA WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :EMPRESA"),
                {{QStringLiteral("USUARIO"), session.state().user}, {QStringLiteral("EMPRESA"), company.toDouble()}});
            // The count is reduced to a flag: 0 rows give 0, and 1 or more give 1.
            return Value(allowed.toInteger() > 0 ? 1 : 0);
        });

    // The online accounting is not part of the stand-in server: recording finds nothing beyond the rows the
    // session already holds, and there is no accounting state to reset.
    registry.addProcedure(QStringLiteral("ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"),
                          [](Session &, const QList<Value> &) { return Value(); });
    registry.addProcedure(QStringLiteral("ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"),
                          [](Session &, const QList<Value> &) { return Value(); });

    registry.addFunction(QStringLiteral("ZELTA.PKG_ERRO.MENSAGEM_ERRO"), sql::TypeHint::Text,
                         [](Session &, const QList<Value> &arguments) {
                             const Value text = argument(arguments, 0);
                             // Null in gives Null out. An empty message also becomes Null below,
                             // in keeping with Oracle, where an empty string is NULL.
                             if (text.isNull())
                                 return Value();
                             const QString message = userErrorMessage(text.toText());
                             return message.isEmpty() ? Value() : Value(message);
                         });
}

} // namespace zelta::appdb

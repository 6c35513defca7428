#include "appdb/PrintPackages.h"

#include "appdb/RoutineArguments.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

namespace zelta::appdb {
namespace {

using db::Session;
using db::Value;

} // namespace

void registerPrintPackages(db::RoutineRegistry &registry)
{
    // The fleet is not part of the stand-in server: every vehicle is a refrigerated truck with its code.
    registry.addFunction(QStringLiteral("ZELTA_FRO.DESCRICAO_EQUIPAMENTO"), sql::TypeHint::Text,
                         [](Session &, const QList<Value> &arguments) {
                             const Value vehicle = argument(arguments, 0);
                             return vehicle.isNull()
                                        ? Value()
                                        : Value(QStringLiteral("CAMINHAO FRIGORIFICO ") + vehicle.toText());
                         });

    // The billing date of a company: the issue date of its latest invoice that was issued or printed
    // ('G' or 'I'); Null when it has none.
    registry.addFunction(QStringLiteral("ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO"), sql::TypeHint::Date,
                         [](Session &session, const QList<Value> &arguments) {
                             const Value company = argument(arguments, 0);
                             if (company.isNull())
                                 return Value();
                             const Value date = session.selectValue(
                                 QStringLiteral("SELECT MAX(DATA_EMISSAO) FROM ZELTA_MAT.NOTA_SAIDA "
                                                " WHERE CODIGO_EMPRESA = :EMPRESA AND SITUACAO IN ('G', 'I')"),
                                 {{QStringLiteral("EMPRESA"), company.toDouble()}});
                             return date.isNull() ? Value() : Value(date.toDateTime());
                         });
}

} // namespace zelta::appdb

#include "appdb/FinancePackages.h"

#include "appdb/RoutineArguments.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelta::appdb {
namespace {

using db::Session;
using db::Value;

// The fixed national holidays, as (month, day).
constexpr std::array<std::pair<int, int>, 8> NationalHolidays = {
    {{1, 1}, {4, 21}, {5, 1}, {9, 7}, {10, 12}, {11, 2}, {11, 15}, {12, 25}}};

bool isWorkingDay(QDate date)
{
    if (date.dayOfWeek() >= Qt::Saturday)
        return false;
    return std::ranges::none_of(NationalHolidays, [&](const auto &holiday) {
        return date.month() == holiday.first && date.day() == holiday.second;
    });
}

// A key argument as a number; Null and missing count as 0 (no such row).
double key(const QList<Value> &arguments, int index)
{
    const Value value = argument(arguments, index);
    return value.isNull() ? 0.0 : value.toDouble();
}

// The value V of an invoice in its sale currency, as the invoice list computes it: the sum of its
// container product lines, each rounded to cents, priced on the shipped weight (truncated to cents) for a
// line sold by weight ('P'), else on the shipped quantity, and on the line's quantity when that is Null;
// the invoice's planned value when it has no line. Null for an unknown invoice.
const QString InvoiceValue = QStringLiteral(
    "CASE WHEN EXISTS (SELECT 1 FROM ZELTA_VEN.CONTAINER_PRODUTO CP, ZELTA_VEN.CONTAINER CO "
    "                          WHERE CP.ID_CONTAINER = CO.ID_CONTAINER AND CO.ID_INVOICE = I.ID_INVOICE) "
    "THEN (SELECT SUM(ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', TRUNC(CP.PESO_EXPEDIDO, 2), CP.QUANTIDADE_EXPEDIDO), "
    "                           CP.QUANTIDADE) * CP.VALOR, 2)) "
    "        FROM ZELTA_VEN.CONTAINER_PRODUTO CP, ZELTA_VEN.CONTAINER CO "
    "       WHERE CP.ID_CONTAINER = CO.ID_CONTAINER AND CO.ID_INVOICE = I.ID_INVOICE) "
    "ELSE NVL(I.VALOR_PREVISTO, 0) END");

// V less the values of the invoice's movements other than `movement`; with a date, only the movements
// linked on or before it count. Null for an unknown invoice.
Value invoiceBalance(Session &session, double movement, double invoice, const Value &date = {})
{
    QString movements = QStringLiteral("SELECT SUM(M.VALOR) FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M "
                                       " WHERE M.ID_INVOICE = I.ID_INVOICE "
                                       "   AND M.ID_MOVIMENTO_CONTRATO_CAMBIO <> :MOVIMENTO");
    db::Binds binds{{QStringLiteral("INVOICE"), invoice}, {QStringLiteral("MOVIMENTO"), movement}};
    if (!date.isNull()) {
        movements += QStringLiteral(" AND NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) <= :DATA");
        binds.set(QStringLiteral("DATA"), date.toDateTime());
    }
    return session.selectValue(
        QStringLiteral("SELECT %1 - NVL((%2), 0) FROM ZELTA_VEN.INVOICE I WHERE I.ID_INVOICE = :INVOICE")
            .arg(InvoiceValue, movements),
        binds);
}

} // namespace

QDate nextWorkingDay(QDate date)
{
    while (!isWorkingDay(date))
        date = date.addDays(1);
    return date;
}

void registerFinancePackages(db::RoutineRegistry &registry)
{
    // (codigo_empresa, data): the company does not change the calendar in the stand-in.
    registry.addFunction(QStringLiteral("ZELTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO"), sql::TypeHint::Date,
                         [](db::Session &, const QList<db::Value> &arguments) {
                             if (arguments.size() < 2 || arguments[1].isNull())
                                 return db::Value();
                             const QDateTime due = arguments[1].toDateTime();
                             return db::Value(QDateTime(nextWorkingDay(due.date()), QTime(0, 0)));
                         });

    const QString movements = QStringLiteral("ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.");

    // RETORNA_SALDO_CONTRATO(movement, contract): the contract's amount less the values of its movements
    // other than the given one; Null for an unknown contract.
    registry.addFunction(
        movements + QStringLiteral("RETORNA_SALDO_CONTRATO"), sql::TypeHint::Number,
        [](Session &session, const QList<Value> &arguments) {
            return session.selectValue(
                QStringLiteral("SELECT C.VALOR_CONTRATO - NVL((SELECT SUM(M.VALOR) "
                               "  FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M "
                               " WHERE M.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO "
                               "   AND M.ID_MOVIMENTO_CONTRATO_CAMBIO <> :MOVIMENTO), 0) "
                               "  FROM ZELTA_FIN.CONTRATO_CAMBIO C WHERE C.ID_CONTRATO_CAMBIO = :CONTRATO"),
                {{QStringLiteral("MOVIMENTO"), key(arguments, 0)}, {QStringLiteral("CONTRATO"), key(arguments, 1)}});
        });
    // RETORNA_SALDO_INVOICE_FINANC(movement, invoice, date): the invoice's value less its other movements
    // linked on or before the date.
    registry.addFunction(movements + QStringLiteral("RETORNA_SALDO_INVOICE_FINANC"), sql::TypeHint::Number,
                         [](Session &session, const QList<Value> &arguments) {
                             return invoiceBalance(session, key(arguments, 0), key(arguments, 1),
                                                   argument(arguments, 2));
                         });
    // RETORNA_SALDO_INVOICE(movement, invoice, date, operation): as the financial balance, whatever the
    // operation.
    registry.addFunction(movements + QStringLiteral("RETORNA_SALDO_INVOICE"), sql::TypeHint::Number,
                         [](Session &session, const QList<Value> &arguments) {
                             return invoiceBalance(session, key(arguments, 0), key(arguments, 1),
                                                   argument(arguments, 2));
                         });
    // RETORNA_SALDO_APLICACAO(invoice, movement): the invoice's value less all its other movements.
    registry.addFunction(movements + QStringLiteral("RETORNA_SALDO_APLICACAO"), sql::TypeHint::Number,
                         [](Session &session, const QList<Value> &arguments) {
                             return invoiceBalance(session, key(arguments, 1), key(arguments, 0));
                         });

    // VALOR_INDICE(index, date): the index's rate on the day of the date; Null when there is none.
    registry.addFunction(
        QStringLiteral("ZELTA_FIN.VALOR_INDICE"), sql::TypeHint::Number,
        [](Session &session, const QList<Value> &arguments) {
            const Value index = argument(arguments, 0);
            const Value date = argument(arguments, 1);
            if (index.isNull() || date.isNull())
                return Value();
            return session.selectValue(
                QStringLiteral("SELECT MAX(VALOR) FROM ZELTA_FIN.MOVIMENTO_INDICE "
                               " WHERE CODIGO_INDICE = :INDICE AND TRUNC(DATA) = TRUNC(:DATA)"),
                {{QStringLiteral("INDICE"), index.toDouble()}, {QStringLiteral("DATA"), date.toDateTime()}});
        });

    // VALOR_RECEBIMENTO_MOEDA(receipt): the receipt's amount in foreign currency; Null when none.
    registry.addFunction(QStringLiteral("ZELTA_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA"),
                         sql::TypeHint::Number, [](Session &session, const QList<Value> &arguments) {
                             return session.selectValue(
                                 QStringLiteral("SELECT VALOR_MOEDA FROM ZELTA_FIN.RECEBIMENTO_FATURA "
                                                " WHERE SEQUENCIAL_RECEBIMENTO_FATURA = :RECEBIMENTO"),
                                 {{QStringLiteral("RECEBIMENTO"), key(arguments, 0)}});
                         });
}

} // namespace zelta::appdb

#include "appdb/PurchasePackages.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/OracleNumber.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

#include <QList>

#include <algorithm>

namespace zelta::appdb {
namespace {

using db::Session;
using db::Value;

constexpr int ApplicationError = 20001;

[[noreturn]] void applicationError(const QString &text)
{
    throw db::DatabaseError(ApplicationError, text);
}

struct TableLine
{
    Value account;
    Value costObject;
    sql::Decimal percentage;
};

QList<TableLine> tableLines(Session &session, const Value &table)
{
    QList<TableLine> lines;
    db::Cursor cursor = session.select(QStringLiteral("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL "
                                                      "  FROM ZELTA_GER.TABELA_RATEIO_ITEM "
                                                      " WHERE ID_TABELA_RATEIO = :TABELA "
                                                      " ORDER BY CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO"),
                                       {{QStringLiteral("TABELA"), table}});
    while (cursor.next())
        lines.append({cursor.value(0), cursor.value(1), sql::Decimal::fromDouble(cursor.value(2).toDouble())});
    return lines;
}

// Replaces the item's distribution with one line per line of the table: the item's total times the
// line's percentage in cents, the last line taking what is left so that the lines add up to the total.
Value generateDistribution(Session &session, const QList<Value> &arguments)
{
    const Value table = arguments.value(0);
    const Value item = arguments.value(1);
    const Value total = session.selectValue(
        QStringLiteral("SELECT NVL(VALOR_TOTAL, 0) FROM ZELTA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = :ITEM"),
        {{QStringLiteral("ITEM"), item}});
    if (total.isNull())
        applicationError(QStringLiteral("Item de compra %1 não encontrado.").arg(item.toText()));
    const QList<TableLine> lines = tableLines(session, table);
    if (lines.isEmpty())
        applicationError(QStringLiteral("Tabela de rateio %1 sem itens.").arg(table.toText()));
    sql::Decimal percentages;
    for (const TableLine &line : lines)
        percentages = percentages + line.percentage;
    if (!(percentages == sql::Decimal::fromInteger(100)))
        applicationError(QStringLiteral("Os percentuais da tabela de rateio %1 somam %2 e não 100.")
                             .arg(table.toText(), percentages.toText(u',')));

    session.execute(QStringLiteral("DELETE FROM ZELTA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :ITEM"),
                    {{QStringLiteral("ITEM"), item}});
    const sql::Decimal itemTotal = sql::Decimal::fromDouble(total.toDouble());
    sql::Decimal distributed;
    for (int i = 0; i < lines.size(); ++i) {
        const sql::Decimal value = i + 1 == lines.size()
                                       ? itemTotal - distributed
                                       : (itemTotal * lines[i].percentage * sql::Decimal::fromDouble(0.01)).rounded(2);
        distributed = distributed + value;
        session.execute(
            QStringLiteral("INSERT INTO ZELTA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
                           "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) "
                           "VALUES (ZELTA_MAT.SQ_ITEM_COMPRA_CUSTO.NEXTVAL, :ITEM, :CONTA, :OBJETO, :VALOR)"),
            {{QStringLiteral("ITEM"), item},
             {QStringLiteral("CONTA"), lines[i].account},
             {QStringLiteral("OBJETO"), lines[i].costObject},
             {QStringLiteral("VALOR"), value.toDouble()}});
    }
    return {};
}

// The supplier's own name for a material, Null when it has none.
Value supplierMaterialName(Session &session, const QList<Value> &arguments)
{
    return session.selectValue(
        QStringLiteral("SELECT NOME FROM ZELTA_MAT.MATERIAL_FORNECEDOR "
                       " WHERE CODIGO_MATERIAL = :MATERIAL AND CODIGO_FORNECEDOR = :FORNECEDOR"),
        {{QStringLiteral("MATERIAL"), arguments.value(0)}, {QStringLiteral("FORNECEDOR"), arguments.value(1)}});
}

// The description of an order's payment condition, Null when it has none.
Value paymentCondition(Session &session, const QList<Value> &arguments)
{
    return session.selectValue(
        QStringLiteral("SELECT C.DESCRICAO FROM ZELTA_MAT.ORDEM_COMPRA O, "
                       "       ZELTA_MAT.CONDICAO_PAGAMENTO_COMPRA C "
                       " WHERE C.ID_CONDICAO_PAGAMENTO_COMPRA = O.ID_CONDICAO_PAGAMENTO_COMPRA "
                       "   AND O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO"),
        {{QStringLiteral("ANO"), arguments.value(0)}, {QStringLiteral("NUMERO"), arguments.value(1)}});
}

// Fourteen digits as "99.999.999/9999-99"; any other text unchanged.
Value formattedCnpj(Session &, const QList<Value> &arguments)
{
    const Value text = arguments.value(0);
    const QString digits = text.toText();
    if (digits.size() != 14 || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return text;
    return QStringLiteral("%1.%2.%3/%4-%5")
        .arg(digits.mid(0, 2), digits.mid(2, 3), digits.mid(5, 3), digits.mid(8, 4), digits.mid(12, 2));
}

} // namespace

void registerPurchasePackages(db::RoutineRegistry &registry)
{
    registry.addProcedure(QStringLiteral("ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA"),
                          generateDistribution);
    registry.addFunction(QStringLiteral("ZELTA_MAT.NOME_MATERIAL"), sql::TypeHint::Text, supplierMaterialName);
    registry.addFunction(QStringLiteral("ZELTA_MAT.F_CONDICAO_PAGAMENTO"), sql::TypeHint::Text, paymentCondition);
    registry.addFunction(QStringLiteral("ZELTA.FORMATA_CNPJ"), sql::TypeHint::Text, formattedCnpj);
}

// An order's IPI (the sum of its items' IPI values) and the values of its commercial discount and
// surcharge, as the order editor computes them over T, its items' totals with IPI and ST: the first
// discount is DESCONTO percent of T ('P', the default) or DESCONTO itself ('V'); the payment
// condition's DESCONTO2 percent applies to T, or to what the first discount leaves; the discount is
// rounded to cents; the surcharge is ACRESCIMOS percent of T rounded to cents, or ACRESCIMOS itself.
// Kept after every change of an item and of the order's discount and surcharge.
QList<Trigger> purchaseOrderValueTriggers()
{
    const QString ofOrder = QStringLiteral("FROM ZELTA_MAT.ITEM_COMPRA I "
                                           "WHERE I.ANO_ORDEM_COMPRA = ROW.ANO_ORDEM_COMPRA "
                                           "AND I.NUMERO_ORDEM_COMPRA = ROW.NUMERO_ORDEM_COMPRA");
    const QString total = QStringLiteral("NVL((SELECT SUM(NVL(I.VALOR_TOTAL, 0) + NVL(I.VALOR_IPI, 0) "
                                         "+ NVL(I.VALOR_ICMS_ST, 0)) %1), 0)")
                              .arg(ofOrder);
    const QString first = QStringLiteral("CASE WHEN NVL(TIPO_DESCONTO, 'P') = 'V' THEN NVL(DESCONTO, 0) "
                                         "ELSE NVL(DESCONTO, 0) * %1 / 100 END")
                              .arg(total);
    const QString update =
        QStringLiteral(
            "UPDATE ZELTA_MAT.ORDEM_COMPRA "
            "SET IPI = (SELECT ROUND(NVL(SUM(I.VALOR_IPI), 0), 2) %1), "
            "VALOR_DESCONTOS = ROUND(CASE WHEN NVL(DESCONTO2, 0) <= 0 THEN %2 "
            "WHEN NVL(DESCONTO, 0) <= 0 THEN DESCONTO2 * %3 / 100 "
            "ELSE (%2) + DESCONTO2 * (%3 - (%2)) / 100 END, 2), "
            "VALOR_ACRESCIMOS = CASE WHEN NVL(TIPO_ACRESCIMO, 'P') = 'V' THEN NVL(ACRESCIMOS, 0) "
            "ELSE ROUND(NVL(ACRESCIMOS, 0) * %3 / 100, 2) END "
            "WHERE ANO_ORDEM_COMPRA = ROW.ANO_ORDEM_COMPRA AND NUMERO_ORDEM_COMPRA = ROW.NUMERO_ORDEM_COMPRA")
            .arg(ofOrder, first, total);
    QList<Trigger> triggers =
        onEveryChange(QStringLiteral("TRG_ITEM_COMPRA_VALORES"), QStringLiteral("ZELTA_MAT.ITEM_COMPRA"), update);
    triggers.append({QStringLiteral("TRG_ORDEM_COMPRA_VALORES"),
                     QStringLiteral("UPDATE OF DESCONTO, DESCONTO2, TIPO_DESCONTO, ACRESCIMOS, TIPO_ACRESCIMO"),
                     QStringLiteral("ZELTA_MAT.ORDEM_COMPRA"), update, QStringList{QStringLiteral("NEW")}});
    return triggers;
}

} // namespace zelta::appdb

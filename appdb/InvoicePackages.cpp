#include "appdb/InvoicePackages.h"

#include "appdb/RoutineArguments.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

namespace zelta::appdb {
namespace {

using db::Session;
using db::Value;

// The cost of one account on an incoming note, shared among the invoices linked to the note in
// proportion to their planned value (equal shares when none has one). Null when the note is not linked
// to the invoice or has no cost of that account.
Value allocatedExpense(Session &session, const QList<Value> &arguments)
{
    const Value invoice = argument(arguments, 0);
    const Value account = argument(arguments, 1);
    const Value note = argument(arguments, 2);
    if (invoice.isNull() || account.isNull() || note.isNull())
        return {};
    const db::Binds binds{{QStringLiteral("NOTA"), note.toDouble()},
                          {QStringLiteral("CONTA"), account.toDouble()},
                          {QStringLiteral("INVOICE"), invoice.toDouble()}};
    return session.selectValue(
        QStringLiteral("SELECT CASE WHEN S.PREVISTO_NOTA > 0 THEN S.CUSTO * S.PREVISTO_INVOICE / S.PREVISTO_NOTA "
                       "            ELSE S.CUSTO / S.INVOICES END "
                       "  FROM (SELECT SUM(C.VALOR) CUSTO, "
                       "               (SELECT COUNT(1) FROM ZELTA_MAT.NOTA_ENTRADA_INVOICE L "
                       "                 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :NOTA) INVOICES, "
                       "               (SELECT SUM(NVL(I.VALOR_PREVISTO, 0)) FROM ZELTA_MAT.NOTA_ENTRADA_INVOICE L, "
                       "                       ZELTA_VEN.INVOICE I "
                       "                 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.ID_INVOICE = L.ID_INVOICE) "
                       "               PREVISTO_NOTA, "
                       "               (SELECT NVL(MAX(I.VALOR_PREVISTO), 0) FROM ZELTA_MAT.NOTA_ENTRADA_INVOICE L, "
                       "                       ZELTA_VEN.INVOICE I "
                       "                 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.ID_INVOICE = L.ID_INVOICE "
                       "                   AND L.ID_INVOICE = :INVOICE) PREVISTO_INVOICE, "
                       "               (SELECT COUNT(1) FROM ZELTA_MAT.NOTA_ENTRADA_INVOICE L "
                       "                 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND L.ID_INVOICE = :INVOICE) LIGADA "
                       "          FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO C "
                       "         WHERE C.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND C.CODIGO_CONTA_CONTABIL = :CONTA) S "
                       " WHERE S.CUSTO IS NOT NULL AND S.LIGADA > 0"),
        binds);
}

// 1 when another account of the same company is classified under this one ("1.2" under "1"), else 0.
Value accountHasChildren(Session &session, const QList<Value> &arguments)
{
    const Value account = argument(arguments, 0);
    if (account.isNull())
        return 0;
    const Value children = session.selectValue(
        QStringLiteral("SELECT COUNT(1) FROM ZELTA_FIS.CONTA_CONTABIL P, ZELTA_FIS.CONTA_CONTABIL F "
                       " WHERE P.CODIGO_CONTA_CONTABIL = :CONTA "
                       "   AND F.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
                       "   AND F.CODIGO_CONTA_CONTABIL <> P.CODIGO_CONTA_CONTABIL "
                       "   AND SUBSTR(F.CLASSIFICACAO, 1, LENGTH(P.CLASSIFICACAO) + 1) = P.CLASSIFICACAO || '.'"),
        {{QStringLiteral("CONTA"), account.toDouble()}});
    return children.toDouble() > 0 ? 1 : 0;
}

} // namespace

void registerInvoicePackages(db::RoutineRegistry &registry)
{
    registry.addFunction(QStringLiteral("ZELTA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE"), sql::TypeHint::Number,
                         allocatedExpense);
    registry.addFunction(QStringLiteral("ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"), sql::TypeHint::Number,
                         accountHasChildren);
}

// After every insert, update and delete of a history entry its invoice takes the situation of its
// entry with the latest date (the highest id among equal dates; entries without a date only when none
// has one); with no entry left it keeps its own.
QList<Trigger> invoiceHistoryTriggers()
{
    const QString latestDate = QStringLiteral("(SELECT MAX(D.DATA) FROM ZELTA_VEN.ORDEM_VENDA_HISTORICO D "
                                              "WHERE D.ID_INVOICE = ROW.ID_INVOICE)");
    const QString update =
        QStringLiteral(
            "UPDATE ZELTA_VEN.INVOICE "
            "SET ID_SITUACAO_INVOICE = "
            "(SELECT H.ID_SITUACAO_INVOICE FROM ZELTA_VEN.ORDEM_VENDA_HISTORICO H "
            "WHERE H.ID_ORDEM_VENDA_HISTORICO = "
            "(SELECT MAX(L.ID_ORDEM_VENDA_HISTORICO) FROM ZELTA_VEN.ORDEM_VENDA_HISTORICO L "
            "WHERE L.ID_INVOICE = ROW.ID_INVOICE AND (L.DATA = %1 OR %1 IS NULL))) "
            "WHERE ID_INVOICE = ROW.ID_INVOICE "
            "AND EXISTS (SELECT 1 FROM ZELTA_VEN.ORDEM_VENDA_HISTORICO H WHERE H.ID_INVOICE = ROW.ID_INVOICE)")
            .arg(latestDate);
    return onEveryChange(QStringLiteral("TRG_HISTORICO_INVOICE"), QStringLiteral("ZELTA_VEN.ORDEM_VENDA_HISTORICO"),
                         update);
}

} // namespace zelta::appdb

#include "appdb/OrderPackages.h"

#include "appdb/RoutineArguments.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/OracleNumber.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

#include <QList>

namespace zelta::appdb {
namespace {

using db::Session;
using db::Value;

// The key list that the copy window fills with the ids of the ticked items.
constexpr int CopiedItemsKey = 1;

// Every stored column of an item but its key and its order, which the copy replaces.
const QString CopiedColumns = QStringLiteral(
    "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME, "
    "EMBALAGEM_PRIMARIA, EMBALAGEM_SECUNDARIA, ETIQUETA_INTERNA, ETIQUETA_EXTERNA, TESTEIRA, QUANTIDADE_PECAS, TARA, "
    "VALIDADE, PADRAO_LIMPEZA, PREVISAO_INICIO_PRODUCAO, ARQUIVO_ETIQUETA, NOME_ARQUIVO_ETIQUETA, LAYOUT_TESTEIRA, "
    "LAYOUT_INTERNA, PESO_PADRAO, DESCRICAO_PRODUTO, PREVISAO_EMBARQUE, ID_IMAGEM_ETIQUETA, ID_FICHA_TECNICA, "
    "SIF_DIPOA");

// Copies the items listed in key list 1 of the calling session into the destination order, each under a
// new id. Every id is checked before anything is written, so that a refusal leaves nothing copied.
Value copyOrderItems(Session &session, const QList<Value> &arguments)
{
    const Value destination = argument(arguments, 0);
    const Value found = session.selectValue(
        QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :DESTINO"),
        {{QStringLiteral("DESTINO"), destination}});
    if (destination.isNull() || found.toDouble() == 0)
        throw db::DatabaseError(20010, QStringLiteral("Ordem de venda destino não encontrada."));
    QList<Value> items;
    db::Cursor listed =
        session.select(QStringLiteral("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE ORDER BY NUMERO"),
                       {{QStringLiteral("CHAVE"), CopiedItemsKey}});
    while (listed.next())
        items.append(listed.value(0));
    if (items.isEmpty())
        throw db::DatabaseError(20011, QStringLiteral("Nenhum item informado para cópia."));
    for (const Value &item : items) {
        const Value exists = session.selectValue(
            QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = :ITEM"),
            {{QStringLiteral("ITEM"), item}});
        if (item.isNull() || exists.toDouble() == 0)
            throw db::DatabaseError(20012, QStringLiteral("Item %1 não encontrado.").arg(item.toText()));
    }
    for (const Value &item : items)
        session.execute(
            QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, ") +
                CopiedColumns + QStringLiteral(") SELECT ZELTA_VEN.SQ_ORDEM_VENDA_ITEM.NEXTVAL, :DESTINO, ") +
                CopiedColumns + QStringLiteral(" FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = :ITEM"),
            {{QStringLiteral("DESTINO"), destination}, {QStringLiteral("ITEM"), item}});
    return {};
}

// VALIDA_PRE_PAGTO_FATURAMENTO(p_id_ordem_venda): 1 when the order's company validates the pre-payment
// at billing and the order's payment form asks for an advance, else 0 (also for an unknown order).
Value validatesPrePayment(Session &session, const QList<Value> &arguments)
{
    const Value validates =
        session.selectValue(QStringLiteral("SELECT COUNT(1) "
                                           "  FROM ZELTA_VEN.ORDEM_VENDA O, ZELTA_VEN.PARAMETRO_EXPORTACAO PE, "
                                           "       ZELTA_VEN.FORMA_PAGAMENTO_EXPORTACAO F "
                                           " WHERE O.ID_ORDEM_VENDA = :ORDEM "
                                           "   AND PE.CODIGO_EMPRESA = O.CODIGO_EMPRESA "
                                           "   AND PE.VALIDA_PRE_PAGTO_FATURAMENTO = 1 "
                                           "   AND F.ID_FORMA_PAGAMENTO_EXPORTACAO = O.ID_FORMA_PAGAMENTO_EXPORTACAO "
                                           "   AND F.PERCENTUAL_ADIANTAMENTO > 0"),
                            {{QStringLiteral("ORDEM"), argument(arguments, 0)}});
    return validates.toDouble() > 0 ? 1 : 0;
}

sql::Decimal exactNumber(const Value &value)
{
    return value.isNull() ? sql::Decimal() : sql::Decimal::fromDouble(value.toDouble());
}

// PESO_BRUTO_PRODUTO(p_sequencial_produto, p_peso, p_quantidade): the net weight plus the box tare of the
// product's packaging and the pieces times its tare per piece (an empty tare, or an unknown product or
// packaging, weighs 0). Null when the net weight is null.
Value grossWeightOfProduct(Session &session, const QList<Value> &arguments)
{
    const Value netWeight = argument(arguments, 1);
    if (netWeight.isNull())
        return {};
    db::Cursor tares = session.select(QStringLiteral("SELECT E.TARA, E.TARA_PECA "
                                                     "  FROM ZELTA_VEN.PRODUTO P, ZELTA_VEN.EMBALAGEM E "
                                                     " WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO "
                                                     "   AND E.ID_EMBALAGEM = P.ID_EMBALAGEM"),
                                      {{QStringLiteral("PRODUTO"), argument(arguments, 0)}});
    sql::Decimal gross = exactNumber(netWeight);
    if (tares.next())
        gross = gross + exactNumber(tares.value(0)) + exactNumber(argument(arguments, 2)) * exactNumber(tares.value(1));
    if (const std::optional<qint64> integral = gross.toInteger())
        return Value(*integral);
    return Value(gross.toDouble());
}

} // namespace

void registerOrderPackages(db::RoutineRegistry &registry)
{
    registry.addProcedure(QStringLiteral("ZELTA_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA"), copyOrderItems);
    registry.addFunction(QStringLiteral("ZELTA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO"),
                         sql::TypeHint::Number, validatesPrePayment);
    registry.addFunction(QStringLiteral("ZELTA_VEN.PESO_BRUTO_PRODUTO"), sql::TypeHint::Number, grossWeightOfProduct);
}

} // namespace zelta::appdb

#include "appdb/OrderPackages.h"

#include "appdb/RoutineArguments.h"
#include "platform/db/DatabaseError.h"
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

} // namespace

void registerOrderPackages(db::RoutineRegistry &registry)
{
    registry.addProcedure(QStringLiteral("ZELTA_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA"), copyOrderItems);
}

} // namespace zelta::appdb

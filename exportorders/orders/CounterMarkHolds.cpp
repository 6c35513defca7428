/*
 * Both lookups bind their keys to a one-use query and hand it to one shared helper, which opens it
 * and turns the first row into the user's message, or returns an empty optional when there is no
 * row.
 */
#include "exportorders/orders/CounterMarkHolds.h"

#include "exportorders/orders/OneUseQuery.h"
#include "exportorders/orders/OrderStatements.h"

namespace zelta::exportorders {
namespace {

// The refusal naming the first holding counter-mark the opened statement found.
std::optional<QString> refusal(data::Query &held)
{
    held.open();
    if (held.isEmpty())
        return std::nullopt;
    // The three-argument arg fills all markers in one pass, so a percent sign followed by a digit
    // in a product description is not substituted again.
    return QStringLiteral("Atenção! O item do produto %1 - %2 está na Contra Marca %3 e não pode ser excluído! "
                          "Retire-o da Contra Marca primeiro.")
        .arg(held.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(),
             held.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).asString(),
             held.fieldByName(QStringLiteral("CONTRA_MARCA")).asString());
}

} // namespace

std::optional<QString> counterMarkHoldingItem(const data::Variant &itemId)
{
    OneUseQuery held(statements::ContraMarcaDoItem);
    held.bind("id_ordem_venda_item", itemId);
    return refusal(held.query);
}

std::optional<QString> counterMarkHoldingProformaItems(const data::Variant &orderId, const data::Variant &company,
                                                       const QString &oldProforma)
{
    OneUseQuery held(statements::ContraMarcaDosItensProforma);
    held.bind("id_ordem_venda", orderId)
        .bind("codigo_empresa", company)
        .bind("numero_proforma_old", data::Variant(oldProforma));
    // The text is built before held is destroyed, so the query need not outlive this call.
    return refusal(held.query);
}

} // namespace zelta::exportorders

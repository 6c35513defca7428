// Stand-ins of the server's stored code around direct purchases: the financial distribution of a
// purchase item generated from a distribution table
// (ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA), and the texts of the purchase-order
// document: the supplier's name of a material, an order's payment condition and a formatted CNPJ; and
// the triggers that keep an order's IPI, discount and surcharge values in step with its items.
#pragma once

#include "appdb/Triggers.h"

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

void registerPurchasePackages(db::RoutineRegistry &registry);
// The order value triggers, created with the schema.
QList<Trigger> purchaseOrderValueTriggers();

} // namespace zelta::appdb

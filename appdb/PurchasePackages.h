// Stand-ins of the server's stored code around direct purchases: the financial distribution of a
// purchase item generated from a distribution table
// (ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA).
#pragma once

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

void registerPurchasePackages(db::RoutineRegistry &registry);

} // namespace zelta::appdb

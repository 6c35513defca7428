// Stand-ins of the server's stored code around export orders (ZELTA_VEN.PKG_ORDEM_VENDA): copying items
// of another order into an order, whether the pre-payment rule applies to an order; and the gross weight
// of a box from its product's packaging (ZELTA_VEN.PESO_BRUTO_PRODUTO).
#pragma once

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

void registerOrderPackages(db::RoutineRegistry &registry);

} // namespace zelta::appdb

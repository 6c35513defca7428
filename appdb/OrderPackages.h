// Stand-ins of the server's stored code around export orders (ZELTA_VEN.PKG_ORDEM_VENDA): copying items
// of another order into an order.
#pragma once

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

void registerOrderPackages(db::RoutineRegistry &registry);

} // namespace zelta::appdb

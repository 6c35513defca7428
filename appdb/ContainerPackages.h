// Stand-ins of the server's stored code around the containers of an export invoice: the release of a
// container for shipping or billing and its undo (ZELTA_VEN.PKG_CONTAINER), the copy of a container into
// an invoice, the sales-note numbers of a sales order (ZELTA_VEN.NOTAS_PEDIDO) and the value paid of a
// payable title (ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO).
#pragma once

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

void registerContainerPackages(db::RoutineRegistry &registry);

} // namespace zelta::appdb

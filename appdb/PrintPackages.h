// Stand-ins of the server functions that the plant prints' statements call: the description of a
// vehicle (ZELTA_FRO.DESCRICAO_EQUIPAMENTO) and a company's billing date
// (ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO).
#pragma once

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

void registerPrintPackages(db::RoutineRegistry &registry);

} // namespace zelta::appdb

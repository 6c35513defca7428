// Stand-ins of the server's session packages: the session company (PKG_ZELTA.SET_EMPRESA /
// GET_EMPRESA), the user's permission flags (GET_NO_INSERT / _UPDATE / _DELETE), the NLS settings
// (SET_NLS_PARAMETERS), the company filter (PERMISSAO_EMPRESA), readable error texts
// (PKG_ERRO.MENSAGEM_ERRO) and the recording and reset of accounting inconsistencies
// (ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL).
#pragma once

#include <functional>

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

struct ServerSettings;

void registerSessionPackages(db::RoutineRegistry &registry, std::function<const ServerSettings &()> settings);

} // namespace zelta::appdb

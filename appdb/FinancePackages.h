// Stand-ins of the server's financial routines the export windows call: the balances of exchange-contract
// movements (ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO), a currency's rate on a day (ZELTA_FIN.VALOR_INDICE)
// and a receipt's amount in foreign currency (ZELTA_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA).
#pragma once

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

void registerFinancePackages(db::RoutineRegistry &registry);

} // namespace zelta::appdb

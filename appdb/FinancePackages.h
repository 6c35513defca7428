// Stand-ins of the server's financial routines the windows call: the due date of an installment moved off
// weekends and national holidays (ZELTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO), the balances of
// exchange-contract movements (ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO), a currency's rate on a day
// (ZELTA_FIN.VALOR_INDICE) and a receipt's amount in foreign currency
// (ZELTA_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA).
#pragma once

#include <QDate>

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

// `date` when it is a working day, else the next working day: Saturdays, Sundays and the fixed national
// holidays move on.
QDate nextWorkingDay(QDate date);

void registerFinancePackages(db::RoutineRegistry &registry);

} // namespace zelta::appdb

// Stand-ins of the finance package functions that the purchase windows call: the due date of an
// installment moved off weekends and national holidays (ZELTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO).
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

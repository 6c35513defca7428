// Stand-ins of the server's stored code around export invoices: the share of an incoming note's cost
// allocated to an invoice (ZELTA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE), whether an account has
// children (ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS), and the rule that keeps an invoice's situation
// in step with its history (triggers on ZELTA_VEN.ORDEM_VENDA_HISTORICO).
#pragma once

#include "appdb/Triggers.h"

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

void registerInvoicePackages(db::RoutineRegistry &registry);

// The history rule's triggers, created with the schema.
QList<Trigger> invoiceHistoryTriggers();

} // namespace zelta::appdb

// Stand-ins of the server's stored code around export invoices: the share of an incoming note's cost
// allocated to an invoice (ZELTA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE), whether an account has
// children (ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS), and the rule that keeps an invoice's situation
// in step with its history (triggers on ZELTA_VEN.ORDEM_VENDA_HISTORICO).
#pragma once

#include <QString>

namespace zelta::db {
class RoutineRegistry;
}

namespace zelta::appdb {

void registerInvoicePackages(db::RoutineRegistry &registry);

// The SQL that creates the history rule's triggers (idempotent); run when the schema is created.
QString invoiceHistoryTriggers();

} // namespace zelta::appdb

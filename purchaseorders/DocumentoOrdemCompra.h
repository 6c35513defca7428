// The purchase-order document that suppliers receive, grouped by order: its layout as a report
// definition, filled from the sending window's Q_Relatorio.
#pragma once

#include "platform/reports/ReportDefinition.h"

namespace zelta::purchaseorders {

reports::ReportDefinition documentoOrdemCompra();

} // namespace zelta::purchaseorders

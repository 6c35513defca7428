// The purchases command: the library's direct purchase order list (ZeltaPurchaseOrderList) on the demo
// database.
#pragma once

namespace zelta::host {

struct HostContext;

int runPurchases(HostContext &context);

} // namespace zelta::host

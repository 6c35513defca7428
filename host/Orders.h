// The orders command: the library's export order list (Ex_F_OrdemVendaExportacao) on the demo database.
#pragma once

namespace zelta::host {

struct HostContext;

int runOrders(HostContext &context);

} // namespace zelta::host

// The print commands of zelta-host: print a plant document through its export, list the exports,
// and show the certificate window as the host fills it.
#pragma once

namespace zelta::host {

struct HostContext;

int runPrint(HostContext &context);
int runListPrints(HostContext &context);
int runPrintWindow(HostContext &context);

} // namespace zelta::host

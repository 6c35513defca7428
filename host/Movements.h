// The movements command: the library's exchange-contract movement list in list mode on the demo database.
#pragma once

namespace zelta::host {

struct HostContext;

int runMovements(HostContext &context);

} // namespace zelta::host

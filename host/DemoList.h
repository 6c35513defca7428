// The demo-list command: the demo client list and its record editor over the demo database.
#pragma once

namespace zelta::host {

struct HostContext;

int runDemoList(HostContext &context);

} // namespace zelta::host

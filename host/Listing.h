// The listing command: the demo client list's grid printed as a listing into a PDF file.
#pragma once

namespace zelta::host {

struct HostContext;

int runListing(HostContext &context);

} // namespace zelta::host

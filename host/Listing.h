// The report commands: the demo client list's grid printed as a listing, and an export order's
// confirmation, each into a PDF file.
#pragma once

namespace zelta::host {

struct HostContext;

int runListing(HostContext &context);
// The order-print command: an export order's confirmation printed into a PDF file.
int runOrderPrint(HostContext &context);
// tech-sheet CODE [--layout C|E|F|P|I] [--out FILE.pdf]: a product's technical sheet.
int runTechSheet(HostContext &context);

} // namespace zelta::host

// The print commands of zelta-host: print a plant document through its export, list the exports,
// and show the certificate window as the host fills it.
#pragma once

#include "platform/settings/PrivateFile.h"

#include <QString>

namespace zelta::textprinter {
struct PrintedReport;
}

namespace zelta::host {

struct HostContext;

// What zelta-host print --fixture is asked for.
struct FixturePrintOptions
{
    QString path;       // --fixture FILE.json
    QString exportName; // the export named on the command line; empty: the fixture's "export"
    bool calls = false; // --calls, or --out FILE.calls
    QString out;        // --out FILE.pdf|.txt|.calls
};

int runPrint(HostContext &context);
int runListPrints(HostContext &context);
int runPrintWindow(HostContext &context);

// The print of a fixture (FixturePrint.cpp): exit status 0 when the print ran to its end, 1 on an
// error, 2 for a bad fixture.
int runFixturePrint(HostContext &context, const FixturePrintOptions &options);

// Writes the pages to `out` (.pdf or .txt), or as text to standard output when `out` is empty.
settings::WriteResult writePages(HostContext &context, const textprinter::PrintedReport &report, const QString &out);

} // namespace zelta::host

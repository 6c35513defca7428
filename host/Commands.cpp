#include "host/Commands.h"

#include "appdb/AppDb.h"
#include "host/DemoList.h"
#include "host/Listing.h"
#include "host/PrintCommands.h"
#include "host/Screenshots.h"
#include "host/ZeltaLibrary.h"

#include <QDir>
#include <QFileInfo>

namespace zelta::host {
namespace {

using DBSyncFn = void (*)(void *, void *, void *);
using LibExitFn = void (*)();

// The session exports every command needs, resolved up front so that a missing one is reported
// before anything runs.
struct SessionExports
{
    DBSyncFn dbSync;
    LibExitFn libExit;
};

SessionExports resolveSessionExports(const ZeltaLibrary &library)
{
    return {library.resolve<DBSyncFn>("DBSync"), library.resolve<LibExitFn>("LibExit")};
}

int runDemo(HostContext &context)
{
    ensureDatabase(context);
    ZeltaLibrary library(ZeltaLibrary::defaultPath());
    const SessionExports exports = resolveSessionExports(library);
    context.out << "loaded " << library.path() << Qt::endl;
    exports.dbSync(nullptr, nullptr, nullptr);
    context.out << "session handed over to the library (DBSync)" << Qt::endl;
    exports.libExit();
    context.out << "library released (LibExit)" << Qt::endl;
    return 0;
}

int runExports(HostContext &context)
{
    ZeltaLibrary library(ZeltaLibrary::defaultPath());
    int missing = 0;
    for (const char *name : {"DBSync", "LibExit"}) {
        const bool found = library.find(name) != nullptr;
        missing += found ? 0 : 1;
        context.out << (found ? "ok       " : "missing  ") << name << Qt::endl;
    }
    return missing == 0 ? 0 : 1;
}

const Command kCommands[] = {
    {"demo", "", "open the demo database, hand the session to the library and release it (default)", runDemo},
    {"exports", "", "list the library's exports and whether each resolves", runExports},
    {"demo-list", "", "the demo client list and its editor: new, change, delete, filter and sort", runDemoList},
    {"listing", "--out FILE.pdf", "the demo client list's grid printed as a listing into a PDF file", runListing},
    {"print", "EXPORT [options]",
     "print a plant document through its export, for --orders N,N (default: the plant's demo shipment); "
     "--doc-number N, --kind guia|certificado|adicional, --memo TEXT, --copies N, --out FILE.pdf|FILE.txt",
     runPrint},
    {"list-prints", "", "list the plant print exports with their families and whether the library has each", runListPrints},
    {"print-window", "[EXPORT] [options]", "show the certificate window filled for an export (offscreen: saved as a screenshot)", runPrintWindow},
};

} // namespace

void ensureDatabase(HostContext &context)
{
    const QString &path = context.options.databasePath;
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    context.out << "creating the demo database " << path << Qt::endl;
    appdb::createDatabase(path, true);
}

std::span<const Command> commands()
{
    return kCommands;
}

const Command *findCommand(const QString &name)
{
    for (const Command &command : kCommands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

} // namespace zelta::host

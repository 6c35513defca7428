// zelta-host print --fixture FILE.json: the host fills the certificate window from a print fixture,
// on a fresh private database that holds the schema and the fixture's tables (made for the run and
// deleted after it), calls the export through libzelta.so, and writes the call log, the pages, or
// both. Standard output carries only the call log (or, without --calls and --out, the pages as text);
// what the host says goes to standard error.
#include "appdb/AppDb.h"
#include "appdb/AppServer.h"
#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/PrintCatalog.h"
#include "host/PrintCommands.h"
#include "host/fixture/Fixture.h"
#include "host/fixture/FixtureRun.h"
#include "host/fixture/FixtureWindow.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"
#include "platform/settings/PrivateFile.h"
#include "platform/textprinter/TextPrinter.h"

#include <QTemporaryDir>

#include <optional>
#include <stdexcept>

namespace zelta::host {
namespace {

// A fixture error in the form zelta-host reports it; exit status 2.
int fixtureError(HostContext &context, const QString &file, const FixtureError &error)
{
    context.err << "zelta-host print: " << file << ": " << error.path() << ": " << error.message() << Qt::endl;
    return 2;
}

// The export the run prints: the one named on the command line, else the fixture's. Its window must be
// the fixture's.
const PrintExport &fixtureExport(const FixturePrintOptions &options, const Fixture &fixture)
{
    const QString name = options.exportName.isEmpty() ? fixture.exportName : options.exportName;
    if (name.isEmpty())
        throw FixtureError(QStringLiteral("$"),
                           QStringLiteral("no export: name it on the command line or in \"export\""));
    const PrintExport *entry = findPrintExport(name);
    if (!entry)
        throw FixtureError(options.exportName.isEmpty() ? QStringLiteral("$.export") : QStringLiteral("$"),
                           QStringLiteral("%1 is no print export (see list-prints)").arg(name));
    const QString window = entry->window == PrintWindow::StandAlone ? StandAloneWindowClass : CertificateWindowClass;
    if (!fixture.window.isEmpty() && fixture.window != window)
        throw FixtureError(QStringLiteral("$.window"), QStringLiteral("%1 prints on %2").arg(name, window));
    return *entry;
}

// A database with the schema and no demo data, in which the session's user logs in with the demo
// users' password, as on the demo database.
void createPrivateDatabase(const QString &path, const QString &user)
{
    auto *server = dynamic_cast<appdb::AppServer *>(db::installedServer());
    if (!server || server->settings().demoPassword.isEmpty())
        throw std::runtime_error("no password for the demo users in the server settings");
    appdb::createDatabase(path, false);
    const std::unique_ptr<db::Session> session = db::Session::open(path);
    appdb::storeUser(*session, user, server->settings().demoPassword);
}

// The library's exports that a fixture run calls.
PrintLibrary printLibrary(const HostSession &host, const PrintExport &entry)
{
    using SetClock = int (*)(const char *);
    const auto setClock = host.library().resolve<SetClock>("ZeltaSetWorkstationClock");
    PrintLibrary library;
    library.exportName = QLatin1String(entry.name);
    library.exportAddress = host.library().find(entry.name);
    library.lastError = [&host] { return host.lastError(); };
    library.setClock = [setClock, &host](const std::optional<QDateTime> &today) {
        if (setClock(today ? db::dateText(*today).toUtf8().constData() : nullptr) != 0)
            throw std::runtime_error(host.lastError().toStdString());
    };
    return library;
}

void writeStandardOutput(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool namesCallLog(const QString &out)
{
    return out.endsWith(QLatin1String(".calls"), Qt::CaseInsensitive);
}

settings::WriteResult writeCallLog(HostContext &context, const QStringList &log, const QString &out)
{
    const QString text = log.join(u'\n') + u'\n';
    if (!namesCallLog(out)) {
        writeStandardOutput(text);
        return settings::WriteResult::written();
    }
    settings::WriteResult written = settings::writePrivateFile(out, text.toUtf8());
    if (written)
        context.out << "call log written to " << out << Qt::endl;
    return written;
}

// Writes what the options ask for: the call log, and the pages of a print that did not fail into a
// .pdf or .txt file, or without --calls and --out as text on standard output.
settings::WriteResult writeResult(HostContext &context, const FixturePrintOptions &options, const FixtureResult &result,
                                  const textprinter::PrintedReport &report)
{
    if (options.calls) {
        if (settings::WriteResult written = writeCallLog(context, result.callLog, options.out); !written)
            return written;
    }
    if (result.outcome == PrintOutcome::Failed)
        return settings::WriteResult::written();
    if (options.out.isEmpty() || namesCallLog(options.out)) {
        if (!options.calls)
            writeStandardOutput(report.plainText());
        return settings::WriteResult::written();
    }
    settings::WriteResult written = writePages(context, report, options.out);
    if (written)
        context.out << report.pageCount() << " page(s) written to " << options.out << Qt::endl;
    return written;
}

} // namespace

int runFixturePrint(HostContext &context, const FixturePrintOptions &options)
{
    // From here on standard output carries only the call log.
    context.out.setDevice(context.err.device());

    // Declared in the order they are set up, so that they go in reverse: the window's datasets before
    // the host's database, the session before the folder of its file.
    const QTemporaryDir directory;
    std::unique_ptr<HostSession> host;
    std::optional<HostDatabase> database;
    Fixture fixture;
    const PrintExport *entry = nullptr;
    std::unique_ptr<FixtureWindow> window;
    try {
        fixture = readFixtureFile(options.path);
        entry = &fixtureExport(options, fixture);
        window = FixtureWindow::create(entry->window == PrintWindow::StandAlone ? StandAloneWindowClass
                                                                                : CertificateWindowClass,
                                       HostDatabaseName, entry->printer);
        window->check(fixture);
    } catch (const FixtureError &error) {
        return fixtureError(context, options.path, error);
    }

    if (!directory.isValid())
        throw std::runtime_error("cannot make a folder for the fixture's database");
    context.options.databasePath = directory.filePath(QStringLiteral("fixture.db"));
    createPrivateDatabase(context.options.databasePath, context.options.user);
    host = std::make_unique<HostSession>(context);
    if (!host->library().find(entry->name)) {
        context.err << "zelta-host print: " << entry->name << " is not in " << host->library().path() << " yet"
                    << Qt::endl;
        return 1;
    }
    database.emplace(host->session());

    FixtureResult result;
    try {
        result = runFixture(fixture, *window, host->session(), printLibrary(*host, *entry));
    } catch (const FixtureError &error) {
        return fixtureError(context, options.path, error);
    }
    if (result.outcome == PrintOutcome::Failed)
        context.err << "zelta-host print: the print failed: " << result.error << Qt::endl;
    if (const settings::WriteResult written = writeResult(context, options, result, window->printer().report());
        !written) {
        context.err << "zelta-host print: " << written.error() << Qt::endl;
        return 1;
    }
    return result.exitStatus();
}

} // namespace zelta::host

#include "host/Listing.h"

#include "host/Commands.h"

#include "framework/windows/DemoClientWindows.h"
#include "framework/windows/U_Listagem5.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/widgets/Language.h"

#include <QCoreApplication>

namespace zelta::host {
namespace {

// The file named by "--out FILE"; empty when the arguments do not name one.
QString outputFile(const QStringList &arguments)
{
    return arguments.size() == 2 && arguments[0] == QLatin1String("--out") ? arguments[1] : QString();
}

} // namespace

int runListing(HostContext &context)
{
    const QString file = outputFile(context.options.arguments);
    if (file.isEmpty()) {
        context.err << "zelta-host: listing needs --out FILE.pdf" << Qt::endl;
        return 2;
    }
    ensureDatabase(context);
    const std::unique_ptr<db::Session> session = db::Session::open(context.options.databasePath);
    // The listing's logo and company are the session's company, as in the host's own session.
    prepareHostSession(*session, context.options);
    db::Database database;
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.attachHandle(session.get());
    int status = 0;
    {
        // The list window opens its query when shown; its grid is what the listing prints.
        std::unique_ptr<windows::DemoClientList> list(windows::createForm<windows::DemoClientList>());
        list->show();
        QCoreApplication::processEvents();
        windows::TF_Listagem5 listing;
        listing.CriaRelatorio(list->DBGrid1);
        listing.QRLabel1()->text = list->siLang_F_EntryGrid5->text(QStringLiteral("IDS_0")) + list->windowTitle();
        const reports::RenderedDocument document = listing.generate();
        QString error;
        if (reports::writePdf(document, file, &error)) {
            context.out << "listing of " << list->MainTable->recordCount() << " clients: " << document.pageCount()
                        << (document.pageCount() == 1 ? " page" : " pages") << " written to " << file << Qt::endl;
        } else {
            context.err << "zelta-host: " << error << Qt::endl;
            status = 1;
        }
    }
    database.detach();
    return status;
}

} // namespace zelta::host

#include "host/Listing.h"

#include "host/Commands.h"
#include "host/HostSession.h"
#include "platform/data/Query.h"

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
    // The session's company gives the listing its logo and company.
    HostSession session(context);
    // The list window opens its query when shown; its grid is what the listing prints.
    const std::unique_ptr<QWidget> list = session.demoClientList();
    list->show();
    QCoreApplication::processEvents();
    try {
        const int pages = session.demoListing(list.get(), file);
        const int clients = libraryComponent<data::Query>(list.get(), "MainTable").recordCount();
        context.out << "listing of " << clients << " clients: " << pages << (pages == 1 ? " page" : " pages")
                    << " written to " << file << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        context.err << "zelta-host: " << error.what() << Qt::endl;
        return 1;
    }
}

int runOrderPrint(HostContext &context)
{
    const QStringList &arguments = context.options.arguments;
    bool isNumber = false;
    const qint64 order = arguments.value(0).toLongLong(&isNumber);
    QString layout;
    QString file;
    bool understood = isNumber && order > 0;
    for (qsizetype i = 1; understood && i < arguments.size(); i += 2) {
        const QString value = arguments.value(i + 1);
        if (arguments[i] == QLatin1String("--layout") && (value == QLatin1String("A") || value == QLatin1String("B")))
            layout = value;
        else if (arguments[i] == QLatin1String("--out") && !value.isEmpty())
            file = value;
        else
            understood = false;
    }
    if (!understood || file.isEmpty()) {
        context.err << "zelta-host: order-print needs ORDER [--layout A|B] --out FILE.pdf" << Qt::endl;
        return 2;
    }
    ensureDatabase(context);
    HostSession session(context);
    try {
        const int pages = session.orderPrint(order, layout, file);
        context.out << "order " << order << ": " << pages << (pages == 1 ? " page" : " pages") << " written to " << file
                    << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        context.err << "zelta-host: " << error.what() << Qt::endl;
        return 1;
    }
}

} // namespace zelta::host

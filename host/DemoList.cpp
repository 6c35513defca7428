/*
 * Shows the demo client list on a host session, then hands control to one of three drivers: the
 * play script, a built-in tour when the run is offscreen, or the user through the event loop. The
 * tour registers a reply for each modal window before clicking the button that leads to it, so
 * that the reply is in place when the window shows.
 */
#include "host/DemoList.h"

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/Screenshots.h"
#include "host/play/Player.h"
#include "platform/data/Query.h"
#include "platform/widgets/ScriptedResponder.h"

#include <QAbstractButton>
#include <QApplication>

namespace zelta::host {
namespace {

void click(QWidget *window, const char *name)
{
    libraryComponent<QAbstractButton>(window, name).click();
}

// Without a display nobody can click: the list, the editor on its first client and a filter on the
// names are shown in turn, each window saved as it shows.
void tour(QWidget *list, HostContext &context)
{
    data::Query &clients = libraryComponent<data::Query>(list, "MainTable");
    widgets::ScriptedResponder responder;
    responder.onModal(QStringLiteral("F_Cliente"), [](QWidget *editor) {
        QCoreApplication::processEvents();
        editor->close();
    });
    click(list, "B_Altera");
    context.out << "shown: the editor on " << clients.fieldByName(QStringLiteral("NOME")).asString() << Qt::endl;

    responder.onModal(QStringLiteral("F_FiltroGlobal2"), [](QWidget *dialog) {
        // The filter is one record of the dialog's own dataset; it is posted before the click on
        // B_OK.
        data::Query &criteria = libraryComponent<data::Query>(dialog, "Q_Criterio");
        criteria.append();
        criteria.fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("NOME"));
        criteria.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("CONTENDO"));
        criteria.fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("TRADING"));
        criteria.post();
        QCoreApplication::processEvents();
        click(dialog, "B_OK");
    });
    click(list, "B_Filtro");
    context.out << "filtered: NOME CONTENDO TRADING, " << clients.recordCount() << " clients" << Qt::endl;
    if (context.screenshots)
        context.screenshots->saveVisibleWindows();
}

} // namespace

int runDemoList(HostContext &context)
{
    ensureDatabase(context);
    HostSession session(context);
    // Declared after the session, so the window is destroyed first, while its session still
    // exists.
    const std::unique_ptr<QWidget> list = session.demoClientList();
    list->show();
    QCoreApplication::processEvents();
    context.out << "demo client list: " << libraryComponent<data::Query>(list.get(), "MainTable").recordCount()
                << " clients" << Qt::endl;
    // A script goes before the offscreen tour, and an offscreen run must not reach exec(), where
    // nobody could close the window.
    if (context.player)
        context.player->drive(&session.session());
    else if (context.options.offscreen)
        tour(list.get(), context);
    else
        QApplication::exec();
    return 0;
}

} // namespace zelta::host

#include "host/DemoList.h"

#include "host/Commands.h"
#include "host/Screenshots.h"
#include "host/play/Player.h"

#include "framework/windows/C_FiltroGlobal2.h"
#include "framework/windows/DemoClientWindows.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/widgets/ScriptedResponder.h"

#include <QApplication>
#include <QToolButton>

namespace zelta::host {
namespace {

using windows::DemoClientList;
using windows::TF_FiltroGlobal2;

// Without a display nobody can click: the list, the editor on its first client and a filter on the
// names are shown in turn, each window saved as it shows.
void tour(DemoClientList &list, HostContext &context)
{
    widgets::ScriptedResponder responder;
    responder.onModal(QStringLiteral("F_Cliente"), [](QWidget *editor) {
        QCoreApplication::processEvents();
        editor->close();
    });
    list.B_Altera->click();
    context.out << "shown: the editor on " << list.MainTable->fieldByName(QStringLiteral("NOME")).asString() << Qt::endl;

    responder.onModal(QStringLiteral("F_FiltroGlobal2"), [](QWidget *window) {
        auto *dialog = static_cast<TF_FiltroGlobal2 *>(window);
        dialog->Q_Criterio->append();
        dialog->Q_Criterio->fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("NOME"));
        dialog->Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("CONTENDO"));
        dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("TRADING"));
        dialog->Q_Criterio->post();
        QCoreApplication::processEvents();
        dialog->B_OK->click();
    });
    list.B_Filtro->click();
    context.out << "filtered: NOME CONTENDO TRADING, " << list.MainTable->recordCount() << " clients" << Qt::endl;
    if (context.screenshots)
        context.screenshots->saveVisibleWindows();
}

} // namespace

int runDemoList(HostContext &context)
{
    ensureDatabase(context);
    const std::unique_ptr<db::Session> session = db::Session::open(context.options.databasePath);
    prepareHostSession(*session, context.options);
    db::Database database;
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.attachHandle(session.get());
    {
        std::unique_ptr<DemoClientList> list(windows::createForm<DemoClientList>());
        list->show();
        QCoreApplication::processEvents();
        context.out << "demo client list: " << list->MainTable->recordCount() << " clients" << Qt::endl;
        if (context.player)
            context.player->drive(session.get());
        else if (context.options.offscreen)
            tour(*list, context);
        else
            QApplication::exec();
    }
    database.detach();
    return 0;
}

} // namespace zelta::host

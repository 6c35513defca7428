#include "host/Orders.h"

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/Screenshots.h"
#include "host/play/Player.h"
#include "platform/widgets/ScriptedResponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>

namespace zelta::host {
namespace {

using OrderListFn = void (*)(void *, int);

QWidget *topLevelWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name))
            return window;
    throw std::runtime_error(std::string("the library showed no ") + name);
}

void click(QWidget *window, const char *name)
{
    libraryComponent<QAbstractButton>(window, name).click();
    QCoreApplication::processEvents();
}

// Saves the windows on screen now (the list, and the detail window while it is open).
void save(HostContext &context)
{
    if (context.screenshots)
        context.screenshots->saveVisibleWindows();
}

// Says what the list shows now. It does not count the orders: a count reads every one of them, and the
// list opens on its first rows.
void reportShown(HostContext &context, const char *what)
{
    context.out << "export order list: " << what << Qt::endl;
}

// Without a display nobody can click: the list, the list after "Fechadas" and "Ambas", and the detail
// window on the first order with each visible tab shown; closed without saving. Windows are saved as shown.
void tour(QWidget *list, HostContext &context)
{
    save(context);
    click(list, "RdBtnFechadas");
    reportShown(context, "closed");
    click(list, "RdBtnAmbas");
    reportShown(context, "open and closed");
    save(context);
    widgets::ScriptedResponder responder;
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), [&context](QWidget *detail) {
        auto &tabs = libraryComponent<QTabWidget>(detail, "PageControl1");
        for (int i = 0; i < tabs.count(); ++i) {
            if (!tabs.isTabVisible(i))
                continue;
            tabs.setCurrentIndex(i);
            QCoreApplication::processEvents();
            context.out << "tab: " << tabs.tabText(i) << Qt::endl;
            save(context);
        }
        tabs.setCurrentIndex(0);
        detail->close();
    });
    responder.answer({}, widgets::ModalResult::No); // unsaved changes of the visit are dropped
    click(list, "B_Altera");
    list->close();
}

} // namespace

int runOrders(HostContext &context)
{
    ensureDatabase(context);
    HostSession session(context);
    const bool modeless =
        context.options.arguments.contains(QStringLiteral("--modeless")) || context.player || context.options.offscreen;
    const auto openList = session.library().resolve<OrderListFn>("Ex_F_OrdemVendaExportacao");
    openList(nullptr, modeless ? 0 : 1);
    const QString error = session.lastError();
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    if (!modeless)
        return 0;
    QWidget *list = topLevelWindow("F_OrdemVendaExportacao");
    QCoreApplication::processEvents();
    reportShown(context, "open");
    if (context.player)
        context.player->drive(&session.session());
    else if (context.options.offscreen)
        tour(list, context);
    else
        QApplication::exec();
    return 0;
}

} // namespace zelta::host

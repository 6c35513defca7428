#include "host/Orders.h"

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/Screenshots.h"
#include "host/play/GridRecords.h"
#include "host/play/Player.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ScriptedResponder.h"
#include "platform/widgets/UserInput.h"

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

// Focuses the first row of the grid whose column shows `text`; the grid's rows are all fetched first.
void focusGridRow(QWidget *window, const char *gridName, const char *fieldName, const QString &text)
{
    auto &grid = libraryComponent<widgets::Grid>(window, gridName);
    widgets::GridView *view = grid.rootView();
    if (!view || !view->source())
        throw std::runtime_error(std::string(gridName) + " shows no records");
    view->source()->fetchAll();
    const widgets::GridColumn *column = view->columnByField(QLatin1String(fieldName));
    for (int row : view->filteredRows()) {
        if (column && view->cellText(row, column) == text) {
            grid.focusRecord(row);
            return;
        }
    }
    throw std::runtime_error(std::string(gridName) + " shows no " + text.toStdString());
}

// The window a click opened, named in the tour's output (the screenshots save it as it shows).
void reportWindow(HostContext &context, QWidget *window, qint64 order)
{
    QCoreApplication::processEvents();
    context.out << "window: " << window->windowTitle() << " (order " << order << ")" << Qt::endl;
}

// Opens the order of the list's company on its "Produtos" tab, clicks `button` there and leaves the window it
// opens (saved as it is shown) with its exit button; the order is then closed without saving.
void visitItemsWindow(QWidget *list, HostContext &context, widgets::ScriptedResponder &responder, qint64 order,
                      const char *button, const char *window)
{
    focusGridRow(list, "grdOV", "ID_ORDEM_VENDA", QString::number(order));
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), [&](QWidget *detail) {
        libraryComponent<QTabWidget>(detail, "PageControl1")
            .setCurrentWidget(&libraryComponent<QWidget>(detail, "TabProdutos"));
        QCoreApplication::processEvents();
        responder.onModal(QLatin1String(window), [&](QWidget *opened) {
            reportWindow(context, opened, order);
            click(opened, "B_Sair");
        });
        click(detail, button);
        responder.answer({}, widgets::ModalResult::No);
        click(detail, "B_Sair");
    });
    click(list, "B_Altera");
}

// Order 1's container 2 (a warehouse container whose line has a shipping criterion): the container window,
// its line's window and the line's criteria window, each left with its exit. The criteria button stores the
// line and closing the criteria window stores them again, so the visit runs in a transaction it rolls back:
// the tour leaves the database as it found it.
void visitContainerWindows(QWidget *list, HostContext &context, widgets::ScriptedResponder &responder,
                           db::Session &database)
{
    db::Transaction visit(database);
    focusGridRow(list, "grdOV", "ID_ORDEM_VENDA", QStringLiteral("1"));
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), [&](QWidget *detail) {
        libraryComponent<QTabWidget>(detail, "PageControl1")
            .setCurrentWidget(&libraryComponent<QWidget>(detail, "TabInvoices"));
        QCoreApplication::processEvents();
        int searched = 0;
        if (!play::locateRecord(libraryComponent<widgets::Grid>(detail, "cxGrid1"), QStringLiteral("NUMERO_CONTAINER"),
                                QStringLiteral("OSLU 765432-1"), searched))
            throw std::runtime_error("order 1 shows no container OSLU 765432-1");
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"), [&](QWidget *container) {
            reportWindow(context, container, 1);
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainerProduto"), [&](QWidget *line) {
                reportWindow(context, line, 1);
                responder.onModal(QStringLiteral("F_OrdemVendaExportacaoCriterioExpedicaoContainer"),
                                  [&](QWidget *criteria) {
                                      reportWindow(context, criteria, 1);
                                      criteria->close();
                                  });
                click(line, "B_Criterios");
                click(line, "B_Sair");
            });
            libraryComponent<widgets::Grid>(container, "cxGridProdutos").focusRecord(0);
            click(container, "b_altera");
            click(container, "B_Sair");
        });
        click(detail, "b_modifica");
        click(detail, "B_Sair");
    });
    click(list, "B_Altera");
    visit.rollback();
}

// Order 1's item window on its first item, and order 10's (the branch's) copy window.
void visitItemWindows(QWidget *list, HostContext &context, widgets::ScriptedResponder &responder)
{
    visitItemsWindow(list, context, responder, 1, "SpeedButton8", "F_OrdemVendaExportacaoDetalheProduto");
    widgets::user::choose(&libraryComponent<QWidget>(list, "DBLookupComboBox1"),
                          QStringLiteral("( 02) FRIGORÍFICO ZELTA S.A. - FILIAL ARAGUAÍNA"));
    QCoreApplication::processEvents();
    visitItemsWindow(list, context, responder, 10, "btnCopiar", "F_OrdemVendaExportacaoCopia");
}

// Without a display nobody can click: the list, the list after "Fechadas" and "Ambas", the detail window on
// the first order with each visible tab shown, closed without saving; then the container, item and copy
// windows. Windows are saved as shown.
void tour(QWidget *list, HostContext &context, db::Session &database)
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
    visitContainerWindows(list, context, responder, database);
    visitItemWindows(list, context, responder);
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
        tour(list, context, session.session());
    else
        QApplication::exec();
    return 0;
}

} // namespace zelta::host

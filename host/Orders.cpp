#include "host/Orders.h"

#include "host/Commands.h"
#include "host/FakeReader.h"
#include "host/HostSession.h"
#include "host/Screenshots.h"
#include "host/play/Player.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ScriptedResponder.h"
#include "platform/widgets/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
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
            QCoreApplication::processEvents();
            context.out << "window: " << opened->windowTitle() << " (order " << order << ")" << Qt::endl;
            click(opened, "B_Sair");
        });
        click(detail, button);
        responder.answer({}, widgets::ModalResult::No);
        click(detail, "B_Sair");
    });
    click(list, "B_Altera");
}

// Order 10's "Produção" tab, saved, and its transfer window on "Peso Líquido", saved and left with "Sair";
// the order is closed as it was (the tab changes nothing by being looked at).
void visitProductionTab(QWidget *list, HostContext &context, widgets::ScriptedResponder &responder)
{
    focusGridRow(list, "grdOV", "ID_ORDEM_VENDA", QStringLiteral("10"));
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), [&](QWidget *detail) {
        libraryComponent<QTabWidget>(detail, "PageControl1")
            .setCurrentWidget(&libraryComponent<QWidget>(detail, "TabLinhaProducao"));
        QCoreApplication::processEvents();
        context.out << "tab: Produção (order 10)" << Qt::endl;
        save(context);
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoTransferenciaEtq"), [&](QWidget *transfer) {
            widgets::user::choose(&libraryComponent<QWidget>(transfer, "rgCriterio"), QStringLiteral("Peso Líquido"));
            QCoreApplication::processEvents();
            context.out << "window: " << transfer->windowTitle() << " (order 10)" << Qt::endl;
            save(context);
            click(transfer, "B_Sair");
        });
        click(detail, "btnTransfEtqOV");
        click(detail, "B_Sair");
    });
    click(list, "B_Altera");
}

// Order 1's item window on its first item, and order 10's (the branch's) copy window and production.
void visitItemWindows(QWidget *list, HostContext &context, widgets::ScriptedResponder &responder)
{
    visitItemsWindow(list, context, responder, 1, "SpeedButton8", "F_OrdemVendaExportacaoDetalheProduto");
    widgets::user::choose(&libraryComponent<QWidget>(list, "DBLookupComboBox1"),
                          QStringLiteral("( 02) FRIGORÍFICO ZELTA S.A. - FILIAL ARAGUAÍNA"));
    QCoreApplication::processEvents();
    visitItemsWindow(list, context, responder, 10, "btnCopiar", "F_OrdemVendaExportacaoCopia");
    visitProductionTab(list, context, responder);
}

// Types `text` into the window's edit `name` and leaves it, as a user does.
void typeInto(QWidget *window, const char *name, const QString &text)
{
    auto &edit = libraryComponent<QWidget>(window, name);
    widgets::user::replaceText(&edit, text);
    widgets::user::leave(&edit);
    QCoreApplication::processEvents();
}

// Order 10's transfer to order 12 by "Ler Etiqueta" of 10101: the reading window on a stand-in reader of its
// own, given a barcode of no layout (the message window; nothing moves), each saved, then left.
void visitReadingWindow(QWidget *list, HostContext &context, widgets::ScriptedResponder &responder,
                        db::Session &session)
{
    FakeReader reader(session, context.options.company.toInt());
    focusGridRow(list, "grdOV", "ID_ORDEM_VENDA", QStringLiteral("10"));
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), [&](QWidget *detail) {
        libraryComponent<QTabWidget>(detail, "PageControl1")
            .setCurrentWidget(&libraryComponent<QWidget>(detail, "TabLinhaProducao"));
        QCoreApplication::processEvents();
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoTransferenciaEtq"), [&](QWidget *transfer) {
            typeInto(transfer, "edtOrdemVenda", QStringLiteral("12"));
            typeInto(transfer, "edtProduto", QStringLiteral("10101"));
            widgets::user::choose(&libraryComponent<QWidget>(transfer, "rgCriterio"), QStringLiteral("Ler Etiqueta"));
            responder.onModal(QStringLiteral("F_OrdemVendaLeituraEtiquetas"), [&](QWidget *reading) {
                QCoreApplication::processEvents();
                context.out << "window: " << reading->windowTitle() << " (order 10 to 12)" << Qt::endl;
                save(context);
                responder.onModal(QStringLiteral("F_ImpressaoEtiquetasMensagem"), [&](QWidget *message) {
                    QCoreApplication::processEvents();
                    context.out << "message: " << libraryComponent<QLabel>(message, "Panel1").text() << Qt::endl;
                    save(context);
                    click(message, "BtnOk");
                });
                if (const QString error = reader.scan(QStringLiteral("1234567890123")); !error.isEmpty())
                    context.err << "reading window: " << error << Qt::endl;
                click(reading, "B_Sair");
            });
            click(transfer, "B_Transferencia");
            click(transfer, "B_Sair");
        });
        click(detail, "btnTransfEtqOV");
        click(detail, "B_Sair");
    });
    click(list, "B_Altera");
}

// Without a display nobody can click: the list, the list after "Fechadas" and "Ambas", and the detail
// window on the first order with each visible tab shown; closed without saving. Windows are saved as shown.
void tour(QWidget *list, HostContext &context, db::Session &session)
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
    visitItemWindows(list, context, responder);
    visitReadingWindow(list, context, responder, session);
    list->close();
}

// --fake-reader: the stand-in reader, fed by the script's scan steps or, on screen, by standard input.
// A step after the command has ended finds the reader gone.
std::shared_ptr<FakeReader> startFakeReader(HostContext &context, HostSession &session)
{
    if (!context.options.arguments.contains(QStringLiteral("--fake-reader")))
        return nullptr;
    auto reader = std::make_shared<FakeReader>(session.session(), context.options.company.toInt());
    if (context.player)
        context.player->setScanner([weak = std::weak_ptr<FakeReader>(reader)](const QString &barcode) {
            const std::shared_ptr<FakeReader> alive = weak.lock();
            return alive ? alive->scan(barcode) : QStringLiteral("the reader is gone: the orders command has ended");
        });
    else if (!context.options.offscreen)
        reader->forwardStandardInput();
    return reader;
}

} // namespace

int runOrders(HostContext &context)
{
    ensureDatabase(context);
    HostSession session(context);
    const std::shared_ptr<FakeReader> reader = startFakeReader(context, session);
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

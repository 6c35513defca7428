#include "host/Orders.h"

#include "host/Commands.h"
#include "host/FakeReader.h"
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
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>

#include <functional>
#include <span>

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

// Focuses the first row of the grid whose column shows `text` and returns the grid; its rows are all fetched
// first.
widgets::Grid &focusGridRow(QWidget *window, const char *gridName, const char *fieldName, const QString &text)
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
            return grid;
        }
    }
    throw std::runtime_error(std::string(gridName) + " shows no " + text.toStdString());
}

// A window the tour opens from the detail window: shown from the tab `tab` by `button`, on the grid record
// whose `field` shows `text` when a grid is named; an editor it opens in turn by `editorButton` (null: none).
// Each is saved as it is shown and left with its exit button.
struct Visit
{
    const char *tab;
    const char *button;
    const char *window;
    const char *grid = nullptr;
    const char *field = nullptr;
    const char *text = nullptr;
    const char *editorButton = nullptr;
    const char *editor = nullptr;
};

// Order 1's item window on its first item, its counter-mark editor on "SFI-A", and the catalogues of
// requirement and bank texts with their editors on their first texts.
const Visit OrderOneVisits[] = {
    {"TabProdutos", "SpeedButton8", "F_OrdemVendaExportacaoDetalheProduto"},
    {"tbContraMarca", "AltContraMarca", "F_OrdemVendaExportacaoDetalheContraMarca", "grdContraMarca",
     "DESC_CONTRA_MARCA", "1 - SFI-A"},
    {"TabDados", "btnAddObservacaoExigencia", "F_OrdemVendaDetalheExigencia", nullptr, nullptr, nullptr, "B_Altera",
     "F_OrdemVendaDetalheExigenciaDetalhe"},
    {"TabDados", "SpeedButton12", "F_OrdemVendaExportacaoObservacaoBanco", nullptr, nullptr, nullptr, "B_Altera",
     "F_OrdemVendaExportacaoObservacaoBancoDetalhe"},
};

// Order 10's (the branch's) copy window.
const Visit CopyVisit{"TabProdutos", "btnCopiar", "F_OrdemVendaExportacaoCopia"};

void showTab(QWidget *detail, const char *page)
{
    libraryComponent<QTabWidget>(detail, "PageControl1").setCurrentWidget(&libraryComponent<QWidget>(detail, page));
    QCoreApplication::processEvents();
}

// Names the window shown in the tour's output (the screenshots save it as it shows).
void reportWindow(HostContext &context, QWidget *window, const QString &about)
{
    QCoreApplication::processEvents();
    context.out << "window: " << window->windowTitle() << " (" << about << ")" << Qt::endl;
}

// Leaves the window shown with its exit button once the tour has said so.
void leave(QWidget *window, HostContext &context, const QString &about)
{
    reportWindow(context, window, about);
    click(window, "B_Sair");
}

void visitWindow(QWidget *detail, HostContext &context, widgets::ScriptedResponder &responder, qint64 order,
                 const Visit &visit)
{
    showTab(detail, visit.tab);
    if (visit.grid)
        focusGridRow(detail, visit.grid, visit.field, QString::fromUtf8(visit.text));
    const QString about = QStringLiteral("order %1").arg(order);
    responder.onModal(QLatin1String(visit.window), [&](QWidget *opened) {
        if (visit.editorButton) {
            responder.onModal(QLatin1String(visit.editor), [&](QWidget *editor) { leave(editor, context, about); });
            click(opened, visit.editorButton);
        }
        leave(opened, context, about);
    });
    click(detail, visit.button);
}

// Opens the order of the list's company in the detail window, runs `act` on it, and closes it without saving.
void onOrder(QWidget *list, widgets::ScriptedResponder &responder, qint64 order,
             const std::function<void(QWidget *detail)> &act)
{
    focusGridRow(list, "grdOV", "ID_ORDEM_VENDA", QString::number(order));
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), [&](QWidget *detail) {
        act(detail);
        responder.answer({}, widgets::ModalResult::No); // unsaved changes of the visit are dropped
        click(detail, "B_Sair");
    });
    click(list, "B_Altera");
}

// Each visible tab of the detail window shown and saved, then the windows of `visits` opened from it.
void tourOrder(QWidget *detail, HostContext &context, widgets::ScriptedResponder &responder, qint64 order,
               std::span<const Visit> visits)
{
    showEveryTab(libraryComponent<QTabWidget>(detail, "PageControl1"), context.out, context.screenshots);
    for (const Visit &each : visits)
        visitWindow(detail, context, responder, order, each);
    showTab(detail, "TabDados");
}

// Focuses order 1's container `number` on the "Invoices" tab.
void focusContainer(QWidget *detail, const char *number)
{
    int searched = 0;
    if (!play::locateRecord(libraryComponent<widgets::Grid>(detail, "cxGrid1"), QStringLiteral("NUMERO_CONTAINER"),
                            QLatin1String(number), searched))
        throw std::runtime_error(std::string("order 1 shows no container ") + number);
}

// Opens the container window on order 1's container `number` with "Altera Item", runs `act` on it and closes it
// as its close button does (its exit first asks for the exchange rate of a negotiated container, which the demo's
// invoiced container 1 lacks and may no longer take).
void onContainerWindow(QWidget *detail, HostContext &context, widgets::ScriptedResponder &responder, const char *number,
                       const std::function<void(QWidget *)> &act)
{
    focusContainer(detail, number);
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"), [&](QWidget *container) {
        reportWindow(context, container, QStringLiteral("container ") + QLatin1String(number));
        act(container);
        container->close();
    });
    click(detail, "b_modifica");
}

// The container dialogs of the "Invoices" tab, each shown and cancelled.
struct ContainerDialog
{
    const char *button;
    const char *window;
};
const ContainerDialog ContainerDialogs[] = {
    {"b_MoverContainer", "F_OrdemVendaExportacaoDetalheMoverContainer"},
    {"b_CopiarContainer", "F_OrdemVendaExportacaoDetalheCopiarContainer"},
};

// Order 1's containers on the "Invoices" tab: the invoices expanded into their containers and the released
// containers into their lines; the container window on OSLU 123456-7 (released and invoiced) with each tab, on
// OSLU 975310-8 (indirect export) on "Exportação Indireta", and on OSLU 765432-1 (a warehouse container whose
// line has a shipping criterion) with its line's window and that line's criteria window; then the move and
// copy dialogs of OSLU 123456-7. Each window is left without saving.
void visitContainerWindows(QWidget *detail, HostContext &context, widgets::ScriptedResponder &responder)
{
    showTab(detail, "TabInvoices");
    auto &invoices = libraryComponent<widgets::Grid>(detail, "cxGrid1");
    for (int row = 0; row < invoices.rootView()->source()->rowCount(); ++row)
        invoices.setRecordExpanded(invoices.rootView(), row, true);
    QCoreApplication::processEvents();
    context.out << "tab: Invoices (order 1, invoices expanded)" << Qt::endl;
    save(context);
    onContainerWindow(detail, context, responder, "OSLU 123456-7", [&](QWidget *container) {
        showEveryTab(libraryComponent<QTabWidget>(container, "PageControl1"), context.out, context.screenshots);
    });
    onContainerWindow(detail, context, responder, "OSLU 975310-8", [&](QWidget *container) {
        showTab(container, "tabExportacaoIndireta");
        context.out << "tab: Exportação Indireta (container OSLU 975310-8)" << Qt::endl;
        save(context);
    });
    onContainerWindow(detail, context, responder, "OSLU 765432-1", [&](QWidget *container) {
        const QString about = QStringLiteral("container OSLU 765432-1");
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainerProduto"), [&](QWidget *line) {
            reportWindow(context, line, about);
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoCriterioExpedicaoContainer"),
                              [&](QWidget *criteria) {
                                  reportWindow(context, criteria, about);
                                  criteria->close();
                              });
            click(line, "B_Criterios");
            click(line, "B_Sair");
        });
        libraryComponent<widgets::Grid>(container, "cxGridProdutos").focusRecord(0);
        click(container, "b_altera");
    });
    focusContainer(detail, "OSLU 123456-7");
    for (const ContainerDialog &dialog : ContainerDialogs) {
        responder.onModal(QLatin1String(dialog.window), [&](QWidget *opened) {
            reportWindow(context, opened, QStringLiteral("container OSLU 123456-7"));
            click(opened, "SpeedButton1");
        });
        click(detail, dialog.button);
    }
}

// Presses Space on the "Enviar" check box of the grid's row whose column shows `text`, as a user ticks or
// clears it.
void toggleSending(QWidget *window, const char *gridName, const char *fieldName, const QString &text)
{
    widgets::Grid &grid = focusGridRow(window, gridName, fieldName, text);
    widgets::user::focus(grid.tree());
    grid.focusRecord(grid.rootView()->focusedRow(), grid.rootView()->columnByField(QStringLiteral("ENVIAR")));
    widgets::user::pressKey(grid.tree(), Qt::Key_Space);
}

// Order 1's documents: the generation window, then its commercial invoice to be e-mailed for invoice 41/24
// alone, the e-mail dialog shown and cancelled (nothing is sent or logged).
void visitDocumentWindows(QWidget *detail, HostContext &context, widgets::ScriptedResponder &responder)
{
    showTab(detail, "TabDocumento");
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDocumentos"), [&](QWidget *generation) {
        reportWindow(context, generation, QStringLiteral("order 1"));
        widgets::user::choose(&libraryComponent<QWidget>(generation, "ComboBox1"), QStringLiteral("E-mail"));
        // The invoices never sent (41/24 and 42/24) come ticked, and so do the documents of such an invoice:
        // 42/24, the packing list and the certificate are cleared.
        toggleSending(generation, "cxGrid1", "NUMERO_INVOICE", QStringLiteral("42/24"));
        for (const char *document : {"PACKING LIST", "CERTIFICATE OF ORIGIN"})
            toggleSending(generation, "cxGrid2", "DESCRICAO", QLatin1String(document));
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"), [&context](QWidget *email) {
            QCoreApplication::processEvents();
            context.out << "window: " << email->windowTitle() << Qt::endl;
            click(email, "SpeedButton1");
        });
        click(generation, "B_Enviar");
        click(generation, "B_Sair");
    });
    click(detail, "B_ImprimeDocumento");
}

// Types `text` into the window's edit `name` and leaves it, as a user does.
void typeInto(QWidget *window, const char *name, const QString &text)
{
    auto &edit = libraryComponent<QWidget>(window, name);
    widgets::user::replaceText(&edit, text);
    widgets::user::leave(&edit);
    QCoreApplication::processEvents();
}

void chooseCriterion(QWidget *transfer, const char *criterion)
{
    widgets::user::choose(&libraryComponent<QWidget>(transfer, "rgCriterio"), QString::fromUtf8(criterion));
    QCoreApplication::processEvents();
}

// Order 10's "Produção" tab and its transfer window on "Peso Líquido"; then a transfer to order 12 by "Ler
// Etiqueta" of 10101: the reading window on a stand-in reader of its own, given a barcode of no layout (the
// message window; nothing moves). Each is saved as it is shown, then left.
void visitProduction(QWidget *detail, HostContext &context, widgets::ScriptedResponder &responder, db::Session &session)
{
    showTab(detail, "TabLinhaProducao");
    context.out << "tab: Produção (order 10)" << Qt::endl;
    save(context);
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoTransferenciaEtq"), [&](QWidget *transfer) {
        chooseCriterion(transfer, "Peso Líquido");
        save(context);
        leave(transfer, context, QStringLiteral("order 10"));
    });
    click(detail, "btnTransfEtqOV");

    FakeReader reader(session, context.options.company.toInt());
    responder.onModal(QStringLiteral("F_OrdemVendaExportacaoTransferenciaEtq"), [&](QWidget *transfer) {
        typeInto(transfer, "edtOrdemVenda", QStringLiteral("12"));
        typeInto(transfer, "edtProduto", QStringLiteral("10101"));
        chooseCriterion(transfer, "Ler Etiqueta");
        responder.onModal(QStringLiteral("F_OrdemVendaLeituraEtiquetas"), [&](QWidget *reading) {
            responder.onModal(QStringLiteral("F_ImpressaoEtiquetasMensagem"), [&](QWidget *message) {
                QCoreApplication::processEvents();
                context.out << "message: " << libraryComponent<QLabel>(message, "Panel1").text() << Qt::endl;
                save(context);
                click(message, "BtnOk");
            });
            if (const QString error = reader.scan(QStringLiteral("1234567890123")); !error.isEmpty())
                context.err << "reading window: " << error << Qt::endl;
            leave(reading, context, QStringLiteral("order 10 to 12"));
        });
        click(transfer, "B_Transferencia");
        click(transfer, "B_Sair");
    });
    click(detail, "btnTransfEtqOV");
}

// Without a display nobody can click: the list, the list after "Fechadas" and "Ambas", and the detail
// window on order 1 with each visible tab shown, the windows it opens, its documents' windows and its container
// windows; then the branch's order 10 with its copy window and its production; closed without saving. Windows
// are saved as shown. Another company's list is only shown.
void tour(QWidget *list, HostContext &context, db::Session &session)
{
    save(context);
    click(list, "RdBtnFechadas");
    reportShown(context, "closed");
    click(list, "RdBtnAmbas");
    reportShown(context, "open and closed");
    save(context);
    // The windows are walked on company 1's demo orders (and its branch's order 10): another company's list
    // is shown in its three states, not walked.
    if (context.options.company.toInt() != 1) {
        list->close();
        return;
    }
    widgets::ScriptedResponder responder;
    onOrder(list, responder, 1, [&](QWidget *detail) {
        tourOrder(detail, context, responder, 1, OrderOneVisits);
        visitDocumentWindows(detail, context, responder);
    });
    {
        // The criteria button stores the line and closing the criteria window stores them again: the visit runs
        // in a transaction it rolls back, so the tour leaves the database as it found it.
        db::Transaction visit(session);
        focusGridRow(list, "grdOV", "ID_ORDEM_VENDA", QStringLiteral("1"));
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), [&](QWidget *detail) {
            visitContainerWindows(detail, context, responder);
            click(detail, "B_Sair"); // the windows stored what they changed: leaving asks nothing
        });
        click(list, "B_Altera");
        visit.rollback();
    }
    widgets::user::choose(&libraryComponent<QWidget>(list, "DBLookupComboBox1"),
                          QStringLiteral("( 02) FRIGORÍFICO ZELTA S.A. - FILIAL ARAGUAÍNA"));
    QCoreApplication::processEvents();
    onOrder(list, responder, 10, [&](QWidget *detail) {
        visitWindow(detail, context, responder, 10, CopyVisit);
        visitProduction(detail, context, responder, session);
    });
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

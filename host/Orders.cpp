#include "host/Orders.h"

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/Screenshots.h"
#include "host/play/Player.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ScriptedResponder.h"
#include "platform/widgets/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>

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

// Leaves the window shown with its exit button once the tour has said so.
void leave(QWidget *window, HostContext &context, const QString &about)
{
    QCoreApplication::processEvents();
    context.out << "window: " << window->windowTitle() << " (" << about << ")" << Qt::endl;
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

// Without a display nobody can click: the list, the list after "Fechadas" and "Ambas", and the detail
// window on order 1 with each visible tab shown and the windows it opens; then the branch's order 10 and its
// copy window; closed without saving. Windows are saved as shown.
void tour(QWidget *list, HostContext &context)
{
    save(context);
    click(list, "RdBtnFechadas");
    reportShown(context, "closed");
    click(list, "RdBtnAmbas");
    reportShown(context, "open and closed");
    save(context);
    widgets::ScriptedResponder responder;
    onOrder(list, responder, 1, [&](QWidget *detail) { tourOrder(detail, context, responder, 1, OrderOneVisits); });
    widgets::user::choose(&libraryComponent<QWidget>(list, "DBLookupComboBox1"),
                          QStringLiteral("( 02) FRIGORÍFICO ZELTA S.A. - FILIAL ARAGUAÍNA"));
    QCoreApplication::processEvents();
    onOrder(list, responder, 10, [&](QWidget *detail) { visitWindow(detail, context, responder, 10, CopyVisit); });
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

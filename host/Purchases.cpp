/*
 * Opens the purchase order list on the demo database and either hands it to a script player, walks
 * it unattended when there is no display, or leaves it to the user. The unattended tour closes a
 * pending order through the editor, and a walk then sends orders from the same list. Modal windows
 * are handled by callbacks and answers that have to be registered before the click that opens
 * them, because that click blocks until the window closes. Mistakes and failures leave as
 * exceptions.
 */
#include "host/Purchases.h"

#include "host/Commands.h"
#include "host/DatabaseCopy.h"
#include "host/HostSession.h"
#include "host/Screenshots.h"
#include "host/play/Player.h"
#include "platform/data/Query.h"
#include "platform/db/Session.h"
#include "platform/settings/PrivateFile.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ScriptedResponder.h"
#include "platform/widgets/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTreeView>

#include <optional>
#include <stdexcept>

namespace zelta::host {
namespace {

// The demo's export order, whose purchase orders the walk works on.
constexpr double DemoExportOrder = 6;

// An export order of 0 stands for "not given"; the parser refuses 0 on the command line, so the
// two cannot be confused.
struct PurchaseOptions
{
    double exportOrder = 0;
    bool walk = false;
    QString out; // --out DIR: the e-mailed order's attachment is written there
};

// An option that lacks its value fails the bounds test in its branch and falls through to the last
// one, so a trailing --out is reported as an unknown argument.
PurchaseOptions purchaseOptions(const QStringList &arguments)
{
    PurchaseOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--walk")) {
            options.walk = true;
        } else if (arguments[i] == QLatin1String("--out") && i + 1 < arguments.size()) {
            options.out = arguments[++i];
        } else if (arguments[i] == QLatin1String("--export-order") && i + 1 < arguments.size()) {
            bool ok = false;
            options.exportOrder = arguments[++i].toDouble(&ok);
            if (!ok || options.exportOrder <= 0)
                throw CommandLineError("--export-order takes an export order id (a positive number)");
        } else {
            throw CommandLineError("purchases: unknown argument " + arguments[i].toStdString());
        }
    }
    // The walk needs the demo's orders: those of the demo export order.
    if (options.walk && options.exportOrder == 0)
        options.exportOrder = DemoExportOrder;
    // --walk alone gives export order 6, while --walk --export-order 9 keeps 9, whichever comes
    // first.
    return options;
}

// Does nothing when no screenshots were asked for, so the walk can call it at every stage.
void save(HostContext &context)
{
    if (context.screenshots)
        context.screenshots->saveVisibleWindows();
}

// Presses a button found by its object name, then lets the events it caused run, so the next line
// sees their effect. When the button opens a modal window, the handler for it must already be
// registered.
void click(QWidget *window, const char *name)
{
    libraryComponent<QAbstractButton>(window, name).click();
    QCoreApplication::processEvents();
}

// The editor's first item: its distribution generated from the demo table, a line shown in the line
// editor, and the item left once its lines add up.
void distributeFirstItem(QWidget *editor, HostContext &context, widgets::ScriptedResponder &responder)
{
    // The callback runs while the item window is open, inside the click on B_Altera at the end.
    // The captured references stay valid because that click does not return before the window is
    // closed.
    responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalheItem"), [&context, &responder](QWidget *item) {
        auto &table = libraryComponent<widgets::Edit>(item, "edtTabelaDistribuicao");
        table.setValue(QStringLiteral("1"));
        // Setting the value from code does not move the focus, so the exit handler is called by
        // hand, as leaving the field would do.
        table.onExit(&table);
        responder.answer(
            QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela MANUTENÇÃO 60/40?"),
            widgets::ModalResult::Yes);
        // The answer above is registered first because this click raises the question.
        click(item, "btnGerarDistribuicao");
        context.out << "distribution lines: " << libraryComponent<data::Query>(item, "Q_Distrib").recordCount()
                    << Qt::endl;
        save(context);
        responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalheItemDistribuicao"), [&context](QWidget *line) {
            save(context);
            click(line, "B_Sair");
        });
        // Opens the line editor, whose handler was registered just above; that handler closes it
        // again, after which the item itself can be left.
        click(item, "B_Altera");
        click(item, "B_Sair");
    });
    click(editor, "B_Altera");
}

// Ticks the list's orders of the given numbers (year 2024) and sends them: printed ones previewed,
// e-mailed ones queued; the queue and the orders are reported.
void sendOrders(QWidget *list, HostContext &context, const PurchaseOptions &options, db::Session &host)
{
    // These references belong to the list window, which must stay open for the whole function.
    data::Query &orders = libraryComponent<data::Query>(list, "MainTable");
    widgets::Grid &grid = libraryComponent<widgets::Grid>(list, "cxGridPrincipal");
    widgets::GridView &view = libraryComponent<widgets::GridView>(list, "cxGridPrincipalDBTV");
    widgets::GridColumn *tick = view.columnByField(QStringLiteral("SELECIONADO"));
    int ticked = 0;
    // Numbers that the list does not hold are skipped, so one order, or none, may end up ticked.
    for (const double numero : {1.0, 3.0}) {
        if (!orders.locate(QStringLiteral("NUMERO_ORDEM_COMPRA"), data::Variant(numero)))
            continue;
        // Ticked as a user does, with Space on the tick cell, so the column's checks run.
        widgets::user::focus(grid.tree());
        // The locate call moved the data to the order, and the view's focused row is expected to
        // follow it; this puts the cursor on the tick cell of that row, where Space acts.
        grid.focusRecord(view.focusedRow(), tick);
        widgets::user::pressKey(grid.tree(), Qt::Key_Space);
        // The field is read back instead of trusting the key press, as the column's checks may
        // refuse the tick. If just one of orders 1 and 3 takes it, the count is 1.
        ticked += orders.fieldByName(QStringLiteral("SELECIONADO")).asInteger() == 1 ? 1 : 0;
    }
    // Stops before the sending window is opened, as there would be nothing in it to select.
    if (ticked == 0) {
        context.out << "no order to send" << Qt::endl;
        return;
    }
    widgets::ScriptedResponder responder;
    responder.setFailureHandler([&context](const QString &failure) { context.err << failure << Qt::endl; });
    // Inside the sending window the order matters: select all, register the answer and the preview
    // handler, then send. The send click may raise both the question and the preview, and B_Sair
    // is pressed once it has returned.
    responder.onModal(QStringLiteral("F_OrdemCompraDiretaEnviar"), [&context, &responder](QWidget *sending) {
        click(sending, "b_SelecionarTodos");
        save(context);
        responder.answer(QStringLiteral("Deseja enviar o E-Mail para todos os fornecedores selecionados ?"),
                         widgets::ModalResult::Yes);
        responder.onModal(QStringLiteral("CF_PreviewXE"), [&context](QWidget *preview) {
            save(context);
            click(preview, "B_Sair");
        });
        click(sending, "b_Enviar");
        click(sending, "B_Sair");
    });
    click(list, "btnEnviarOrdemCompra");

    // The (+) outer join keeps messages without an attachment, whose ANEXO is then null. A message
    // with several attachments gives one row, and so one "queued" line, for each.
    db::Cursor queued = host.select(QStringLiteral("SELECT N.REMETENTE, N.DESTINATARIO, N.ASSUNTO, A.ANEXO "
                                                   "  FROM ZELTA.NOTIFICACAO N, ZELTA.NOTIFICACAO_ANEXO A "
                                                   " WHERE A.ID_NOTIFICACAO(+) = N.ID_NOTIFICACAO "
                                                   " ORDER BY N.ID_NOTIFICACAO"));
    while (queued.next()) {
        context.out << "queued: from " << queued.value(0).toText() << " to " << queued.value(1).toText() << ": "
                    << queued.value(2).toText() << Qt::endl;
        // Without --out, or for a message that has no attachment, the queued line is all that is
        // reported.
        if (options.out.isEmpty() || queued.value(3).isNull())
            continue;
        const QString attachment = QDir(options.out).filePath(QStringLiteral("ORDEM_COMPRA.PDF"));
        QDir().mkpath(options.out);
        // A failed write throws, which ends the walk instead of reporting a file that is not
        // there.
        if (const settings::WriteResult written = settings::writePrivateFile(attachment, queued.value(3).toBlob());
            !written)
            throw std::runtime_error(written.error().toStdString());
        context.out << "attachment: " << attachment << Qt::endl;
    }
    // Read after the sending window has closed, so the lines show the sent flag and date as
    // stored. Both orders are reported if they exist, even one that was not ticked.
    db::Cursor sent = host.select(QStringLiteral("SELECT NUMERO_ORDEM, ENVIADA, TO_CHAR(DATA_ENVIO, 'DD/MM/YYYY') "
                                                 "  FROM ZELTA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = 2024 "
                                                 "   AND NUMERO_ORDEM_COMPRA IN (1, 3) ORDER BY NUMERO_ORDEM_COMPRA"));
    while (sent.next())
        context.out << "order " << sent.value(0).toText() << ": ENVIADA " << sent.value(1).toText() << ", DATA_ENVIO "
                    << sent.value(2).toText() << Qt::endl;
}

// Without a display nobody can click: the list, then the editor on the first pending order with each
// visible tab shown, its first item distributed, and the order closed; with --walk the closed order and
// an approved one are sent; every window saved as it shows.
void tour(QWidget *list, HostContext &context)
{
    save(context);
    data::Query &orders = libraryComponent<data::Query>(list, "MainTable");
    // Moves the list to the first pending order, which is the record the edit button then opens.
    // Without one the tour ends here, and a walk still goes on to the sending.
    if (!orders.locate(QStringLiteral("SITUACAO_COMPRA"), data::Variant(QStringLiteral("Pendente")))) {
        context.out << "no pending order to show" << Qt::endl;
        return;
    }
    context.out << "editor on order " << orders.fieldByName(QStringLiteral("NUMERO_ORDEM")).asString() << Qt::endl;
    widgets::ScriptedResponder responder;
    responder.setFailureHandler([&context](const QString &failure) { context.err << failure << Qt::endl; });
    // The list's query is captured by reference and read after the close, to report the order's
    // new state while its editor is still open.
    responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalhe"), [&context, &responder, &orders](QWidget *editor) {
        showEveryTab(libraryComponent<QTabWidget>(editor, "PageControl1"), context.out, context.screenshots);
        distributeFirstItem(editor, context, responder);
        responder.answer(QStringLiteral("Confirma o Fechamento da Ordem de Compra Direta?"), widgets::ModalResult::Yes);
        click(editor, "B_FecharReabrir");
        context.out << "closed: " << orders.fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString() << Qt::endl;
        save(context);
        editor->close();
    });
    click(list, "btnAltera");
}

} // namespace

// Parses the arguments before touching the database, so a bad option costs nothing. Returns 0 once
// the chosen mode ends; failures leave as exceptions.
int runPurchases(HostContext &context)
{
    const PurchaseOptions options = purchaseOptions(context.options.arguments);
    ensureDatabase(context);
    // The copy is made before the session opens, so that the walk's changes go to it. The inner
    // block then closes the list and the session before the copy is destroyed.
    std::optional<DatabaseCopy> walkCopy;
    if (options.walk)
        walkCopy.emplace(context);
    {
        HostSession session(context);
        std::unique_ptr<QWidget> list = session.purchaseOrderList(options.exportOrder, context.options.company.toInt());
        list->show();
        QCoreApplication::processEvents();
        context.out << "purchase order list: " << libraryComponent<data::Query>(list.get(), "MainTable").recordCount()
                    << " orders" << Qt::endl;
        // A player comes first: with a script the built-in tour and walk are skipped, even
        // offscreen.
        if (context.player)
            context.player->drive(&session.session());
        else if (context.options.offscreen) {
            // The tour runs before the sending because it closes the order that the walk then
            // sends. With a display and no player, --walk does not start either of them.
            tour(list.get(), context);
            if (options.walk)
                sendOrders(list.get(), context, options, session.session());
        } else
            QApplication::exec();
    }
    return 0;
}

} // namespace zelta::host

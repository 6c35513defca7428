// The detail window's "Ordens Pagamento" tab: the payment orders that paid the order, the focused one being the
// current payment order; for it, its financial movements of the order and the order's invoices it is linked to
// (as advance or balance) with, under each link, the exchange contracts of that link. Both link levels read
// every link of the payment order for this order; the contract level hangs under its link by the item id.
// Beside them, where the company follows the order's finances on its payment orders, the financial summary
// and the movements summed per bank history.
#include "exportorders/movements/MovementStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeView>

namespace zelta::exportorders {

namespace {

// Hands the keys typed into the invoice-link grid to the window's key handler first; a key the handler
// sets to 0 goes no further.
class InvoiceLinkKeys : public QObject
{
public:
    // The tree is passed as QObject parent, so it owns the filter and deletes it with itself. The
    // window is only referenced and has to outlive the tree's last key event.
    InvoiceLinkKeys(QWidget *tree, TF_OrdemVendaExportacaoDetalhe &window) : QObject(tree), m_window(window)
    {
        tree->installEventFilter(this);
    }

protected:
    // Returning true swallows the key press; returning false lets the tree handle it as usual. The
    // handler gets the key by reference and answers by setting it to 0 or leaving it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *press = static_cast<QKeyEvent *>(event);
        // Arrows on the numeric keypad carry KeypadModifier, so that one is masked out and they
        // count as plain arrows. With Shift, Ctrl, Alt or Meta held, the handler is not asked and
        // the tree gets the key.
        if (press->modifiers() & ~Qt::KeypadModifier)
            return false;
        // A local copy, since QKeyEvent keeps its own key: setting it to 0 in the handler decides
        // the result below but does not alter the event.
        int key = press->key();
        // The key is swallowed only if guarded reports true and the handler has cleared it; in any
        // other case the tree still moves its focus.
        return widgets::guarded([&] { m_window.DTVOPInvoiceKeyDown(key); }) && key == 0;
    }

private:
    TF_OrdemVendaExportacaoDetalhe &m_window;
};

} // namespace

// Builds the payment order list and its companions first, then the invoice-link grid below them.
// The list's rowsChanged handler ends in AtualizaMovimentosOrdemPagamento, which uses qryOPInvoice
// and qryInvoiceContrato at once, so Q_OrdensPagamento must not be opened before this method has
// created both.
void TF_OrdemVendaExportacaoDetalhe::buildPaymentOrdersTab()
{
    buildPaymentOrderList();
    using W = TF_OrdemVendaExportacaoDetalhe;
    widgets::LayoutBuilder ui(this);
    // Makes a query for one level of the link grid. Both levels take the same two ids and share
    // one beforeOpen handler, so they are read for the same order and payment order; a statement
    // passed here must contain both parameters.
    const auto linkQuery = [&](const char *name, const QString &text) {
        auto *made = ui.component<data::Query>(QLatin1String(name), data::Generation::First);
        made->setDatabaseName(QStringLiteral("Data_Base"));
        made->sql().setText(text);
        for (const char *param : {"ID_ORDEM_VENDA", "ID_ORDEM_PAGAMENTO"})
            made->paramByName(QLatin1String(param)).setDataType(data::DataType::Float);
        ui.bind(made->beforeOpen, &W::qryOrdemPagamentoBeforeOpen);
        return made;
    };
    qryOPInvoice = linkQuery("qryOPInvoice", statements::InvoicesOrdemPagamento);
    ui.bind(qryOPInvoice->afterOpen, &W::qryOPInvoiceAfterOpen);
    DS_OPInvoice = ui.component<data::DataSource>("DS_OPInvoice");
    DS_OPInvoice->setDataSet(qryOPInvoice);
    qryInvoiceContrato = linkQuery("qryInvoiceContrato", statements::ContratosOrdemPagamento);
    ui.bind(qryInvoiceContrato->afterOpen, &W::qryInvoiceContratoAfterOpen);
    DS_InvoiceContrato = ui.component<data::DataSource>("DS_InvoiceContrato");
    DS_InvoiceContrato->setDataSet(qryInvoiceContrato);

    cxGridOPInvoice = widgets::make<widgets::Grid>(tabOrdensPagamento, QStringLiteral("cxGridOPInvoice"));
    widgets::place(tabOrdensPagamento, cxGridOPInvoice, 1);
    DTVOPInvoice = new widgets::GridView(this, QStringLiteral("DTVOPInvoice"));
    DTVOPInvoice->setDataSource(DS_OPInvoice);
    widgets::addColumns(DTVOPInvoice, {
                                          {"NUMERO_INVOICE", "Invoice", 100, {}, true},
                                          {"DESCRICAO_CLASSE", "Classe", 110, {}, true},
                                          {"VALOR_VINCULADO_INVOICE", "Valor Vinculado", 120, {}, true},
                                      });
    DTVInvoiceContrato = new widgets::GridView(this, QStringLiteral("DTVInvoiceContrato"));
    DTVInvoiceContrato->setDataSource(DS_InvoiceContrato);
    widgets::addColumns(DTVInvoiceContrato, {
                                                {"NUMERO_CONTRATO", "Contrato Câmbio", 120, {}, true},
                                                {"VALOR_VINCULADO_CONTRATO", "Valor Vinculado", 120, {}, true},
                                            });
    for (widgets::GridView *view : {DTVOPInvoice, DTVInvoiceContrato}) {
        view->setEditable(false);
        view->setAllowInsert(false);
        view->setAllowDelete(false);
    }
    // Contracts are matched to links in the grid, not by a query per link: a link with
    // ID_ORDEM_PAGAMENTO_ITEM 7 shows the contract rows that carry 7. Both statements therefore
    // have to return this column, even though neither view displays it.
    DTVOPInvoice->addDetail(DTVInvoiceContrato, {QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")},
                            {QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")});
    cxGridOPInvoice->setRootView(DTVOPInvoice);

    // The invoice link about to get the focus is remembered for the arrow keys; records of the contract level
    // leave it as it was.
    QTreeView *tree = cxGridOPInvoice->tree();
    // QTreeView gets a new selection model whenever its model is set, so this connection has to
    // come after the grid's model is in place; a later change of the tree's model would leave it
    // attached to the old selection model.
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        const widgets::GridModel::Node *node = cxGridOPInvoice->model()->node(current);
        // sourceRow counts within the node's own view, so a contract's row number must not be
        // stored as a link's. Moving from link 2 to its contract in row 0 keeps 2 here, and Left
        // then folds link 2.
        if (node && node->kind == widgets::GridModel::Kind::Record && node->view == DTVOPInvoice)
            RecordInvoiceOP = node->sourceRow;
    });
    // No pointer is kept because the tree owns the filter through its constructor.
    new InvoiceLinkKeys(tree, *this);
}

// Rereads what hangs on the current payment order. The ids are filled in by the beforeOpen
// handlers during open, so the caller has to set the current payment order first, as the list's
// click handler does.
void TF_OrdemVendaExportacaoDetalhe::AtualizaMovimentosOrdemPagamento()
{
    // The remembered row number belongs to the rows about to be replaced. It is cleared before the
    // reread, not after, so that a focus change during the reopening can store a new row without
    // being wiped.
    RecordInvoiceOP = -1;
    for (data::Query *links : {qryOPInvoice, qryInvoiceContrato, qryMovimentacaoFinanceira}) {
        links->close();
        links->open();
    }
}

// Fills in the ids for whichever link query is opening. The cast relies on linkQuery being the
// place that binds this handler, always to a data::Query; binding it to another kind of dataset
// would break it.
void TF_OrdemVendaExportacaoDetalhe::qryOrdemPagamentoBeforeOpen(data::DataSet &DataSet)
{
    // Without a current order there is no id to read, and both parameters keep the values they
    // had.
    if (!order().isActive() || order().isEmpty())
        return;
    auto &links = static_cast<data::Query &>(DataSet);
    links.paramByName(QStringLiteral("ID_ORDEM_VENDA"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    // Uses the window's current payment order rather than the list's focused row, so
    // setOrdemPagamentoAtual must have run before the link queries open.
    links.paramByName(QStringLiteral("ID_ORDEM_PAGAMENTO")).setValue(ordemPagamentoAtual());
}

void TF_OrdemVendaExportacaoDetalhe::qryOPInvoiceAfterOpen(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("VALOR_VINCULADO_INVOICE")).setDisplayFormat(QStringLiteral(",0.00"));
}

void TF_OrdemVendaExportacaoDetalhe::qryInvoiceContratoAfterOpen(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("VALOR_VINCULADO_CONTRATO")).setDisplayFormat(QStringLiteral(",0.00"));
}

// Only a remembered link that has levels under it takes the key; otherwise the grid moves between cells.
void TF_OrdemVendaExportacaoDetalhe::DTVOPInvoiceKeyDown(int &Key)
{
    // Other keys leave Key as it is, which tells the event filter to pass them on to the tree.
    if (Key != Qt::Key_Left && Key != Qt::Key_Right)
        return;
    try {
        const QModelIndex record = cxGridOPInvoice->recordIndex(DTVOPInvoice, RecordInvoiceOP);
        // Three cases leave the arrow to the grid: no link remembered (-1 after a reread), a
        // remembered row the grid no longer has, and a link without contracts under it.
        if (RecordInvoiceOP < 0 || !record.isValid() || !cxGridOPInvoice->model()->hasChildren(record))
            return;
        // Right unfolds and Left folds. The focus may be on a contract: its link is still the
        // remembered one, so Left folds the link above it.
        cxGridOPInvoice->setRecordExpanded(DTVOPInvoice, RecordInvoiceOP, Key == Qt::Key_Right);
        // Cleared only after the fold succeeded, so if setRecordExpanded throws, Key is unchanged
        // and the grid still gets the arrow. An arrow that finds the link already folded or
        // unfolded that way is taken too.
        Key = 0;
    } catch (...) {
        // The arrows only fold the view: a failure leaves it as it is.
    }
}

namespace {

// Number picture shared by the cells and the footer sum: grouped thousands and two decimals, so
// 1234.5 reads 1,234.50 where the comma is the grouping sign.
const QString Money = QStringLiteral(",0.00");

// Gives each named parameter its type but no value. The value has to come before each open, from a
// beforeOpen handler or, for the payment order list, from reopenForOrder.
data::Query *readOnlyQuery(widgets::LayoutBuilder<TF_OrdemVendaExportacaoDetalhe> &ui, const char *name,
                           const QString &text, std::initializer_list<const char *> params)
{
    auto *made = ui.component<data::Query>(QLatin1String(name), data::Generation::First);
    made->setDatabaseName(QStringLiteral("Data_Base"));
    made->sql().setText(text);
    for (const char *param : params)
        made->paramByName(QLatin1String(param)).setDataType(data::DataType::Float);
    return made;
}

// A read-only grid in `parent` showing `source` through its one view.
widgets::GridView *listGrid(QWidget *parent, const char *gridName, widgets::Grid *&grid, const char *viewName,
                            data::DataSource *source, std::initializer_list<widgets::Column> columns)
{
    // `grid` is the caller's member passed by reference, so the member is set here, while the view
    // is handed back as the return value.
    grid = widgets::make<widgets::Grid>(parent, QLatin1String(gridName));
    widgets::place(parent, grid, 1);
    // The view is a child of its grid and is destroyed with it, unlike the two link views, whose
    // parent is the window.
    auto *view = new widgets::GridView(grid, QLatin1String(viewName));
    view->setDataSource(source);
    widgets::addColumns(view, columns);
    view->setEditable(false);
    view->setAllowInsert(false);
    view->setAllowDelete(false);
    grid->setRootView(view);
    return view;
}

// The focused payment order's id; 0 when the list shows none.
double focusedPaymentOrder(data::Query &orders)
{
    // A closed or empty list has no row to read a field from, so the 0 stands in for the id and is
    // what the callers pass on.
    if (!orders.isActive() || orders.isEmpty())
        return 0;
    return orders.fieldByName(QStringLiteral("ID_ORDEM_PAGAMENTO")).asFloat();
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = widgets::make<QGroupBox>(parent, QLatin1String(name), caption);
    // Constructing the layout with the box as parent installs it there, so listGrid finds a layout
    // in the box to place its grid in.
    new QVBoxLayout(box);
    return box;
}

} // namespace

// Creates the queries and data sources before the grids that show them, then ties the list to the
// rest of the tab: a click and a reread of its rows both run the same click handler. Nothing is
// opened here.
void TF_OrdemVendaExportacaoDetalhe::buildPaymentOrderList()
{
    using W = TF_OrdemVendaExportacaoDetalhe;
    widgets::LayoutBuilder ui(this);
    // The one query here without a beforeOpen handler: abreOrdensPagamento supplies its order id
    // on each reopening.
    Q_OrdensPagamento = readOnlyQuery(ui, "Q_OrdensPagamento", statements::OrdensPagamentoOrdem, {"ID_ORDEM_VENDA"});
    ui.bind(Q_OrdensPagamento->afterOpen, &W::Q_OrdensPagamentoAfterOpen);
    DS_OrdensPagamento = ui.component<data::DataSource>("DS_OrdensPagamento");
    DS_OrdensPagamento->setDataSet(Q_OrdensPagamento);
    qryMovimentacaoFinanceira = readOnlyQuery(ui, "qryMovimentacaoFinanceira", statements::MovimentacaoFinanceira,
                                              {"ID_ORDEM_VENDA", "ID_ORDEM_PAGAMENTO"});
    ui.bind(qryMovimentacaoFinanceira->beforeOpen, &W::qryMovimentacaoFinanceiraBeforeOpen);
    ui.bind(qryMovimentacaoFinanceira->afterOpen, &W::qryMovimentacaoFinanceiraAfterOpen);
    DS_MovimentacaoFinanceira = ui.component<data::DataSource>("DS_MovimentacaoFinanceira");
    DS_MovimentacaoFinanceira->setDataSet(qryMovimentacaoFinanceira);
    // Takes only the order's id, since its sums do not depend on the focused payment order;
    // AtualizaMovimentosOrdemPagamento therefore leaves it alone.
    qryResumoFinanceiroHistorico =
        readOnlyQuery(ui, "qryResumoFinanceiroHistorico", statements::ResumoFinanceiroHistorico, {"ID_ORDEM_VENDA"});
    ui.bind(qryResumoFinanceiroHistorico->beforeOpen, &W::qryResumoFinanceiroHistoricoBeforeOpen);
    ui.bind(qryResumoFinanceiroHistorico->afterOpen, &W::qryResumoFinanceiroHistoricoAfterOpen);
    DS_ResumoFinanceiroHistorico = ui.component<data::DataSource>("DS_ResumoFinanceiroHistorico");
    DS_ResumoFinanceiroHistorico->setDataSet(qryResumoFinanceiroHistorico);

    QGroupBox *orders = groupBox(tabOrdensPagamento, "gbOrdemPagamento", QStringLiteral(" Ordem Pagamento "));
    cxGridOrdensPagamentoDBBandedTableView1 = listGrid(orders, "cxGridOrdensPagamento", cxGridOrdensPagamento,
                                                       "cxGridOrdensPagamentoDBBandedTableView1", DS_OrdensPagamento,
                                                       {
                                                           {"DATA", "Data", 80},
                                                           {"NUMERO_ORDEM_PAGAMENTO", "Número", 70},
                                                           {"CODIGO_BANCO", "Banco Recebedor", 100},
                                                           {"DESCRICAO_BANCO", "Nome", 200},
                                                           {"NUMERO_CONTA", "Conta Corrente", 110},
                                                           {"DESCRICAO_MOEDA", "Moeda", 160},
                                                           {"VALOR", "Valor", 110},
                                                       });
    cxGridOrdensPagamentoDBBandedTableView1->columnByField(QStringLiteral("VALOR"))
        ->setFooterSummary({widgets::SummaryKind::Sum, Money});
    cxGridOrdensPagamentoDBBandedTableView1->setShowFooter(true);
    // The handler reopens queries and can throw, and Qt does not support exceptions leaving a
    // slot, so both connections run it through guarded.
    connect(cxGridOrdensPagamento->tree(), &QTreeView::clicked, this,
            [this] { widgets::guarded([this] { cxGridOrdensPagamentoDBBandedTableView1CellClick(); }); });
    // The handler reopens the dependent queries but not Q_OrdensPagamento. Reopening the list from
    // here would change its rows again and call the handler in a loop.
    connect(cxGridOrdensPagamentoDBBandedTableView1, &widgets::GridView::rowsChanged, this, [this] {
        widgets::guarded([this] { cxGridOrdensPagamentoDBBandedTableView1DataControllerDataChanged(); });
    });

    QGroupBox *movements =
        groupBox(tabOrdensPagamento, "gbMovimentacaoFinanceira", QStringLiteral(" Movimentações Financeiras"));
    DTVMovimentacaoFinanceira = listGrid(movements, "cxGridMovimentacaoFinanceira", cxGridMovimentacaoFinanceira,
                                         "DTVMovimentacaoFinanceira", DS_MovimentacaoFinanceira,
                                         {
                                             {"DESC_HISTORICO", "Histórico", 200},
                                             {"DESC_TIPO_ESPECIE", "Tipo", 50},
                                             {"DATA", "Data", 80},
                                             {"NUMERO_CONTA", "Conta", 110},
                                             {"VALOR", "Valor", 110},
                                         });

    pnlResumoFinanceiroOP = widgets::panel(tabOrdensPagamento, QStringLiteral("pnlResumoFinanceiroOP"), Qt::Horizontal);
    // Made directly rather than with groupBox, which would already install a vertical layout; a
    // widget holds one layout, and this one needs a grid.
    QGroupBox *summary = widgets::make<QGroupBox>(pnlResumoFinanceiroOP, QStringLiteral("gbResumoFinanceiroOP"),
                                                  QStringLiteral(" Resumo Financeiro "));
    auto *rows = new QGridLayout(summary);
    struct Line
    {
        // A reference to the window's member pointer, so the loop's assignment stores the new
        // label in the window, where abreOrdensPagamento later changes its text.
        QLabel *&caption;
        const char *name, *text, *field;
    };
    const Line lines[] = {
        {lblAdiantamentos, "lblAdiantamentos", "Adiantamentos", "VALOR_ADTO_RECEBIDO"},
        {lblSaldoBalance, "lblSaldoBalance", "Saldo (Balance)", "VALOR_SLD_RECEBIDO"},
        {lblMovDebito, "lblMovDebito", "Movimentações Débito", "VALOR_MOV_DEBITO"},
        {lblMovCredito, "lblMovCredito", "Movimentações Crédito", "VALOR_MOV_CREDITO"},
        {lblTotalLiquido, "lblTotalLiquido", "Total Líquido", "VALOR_TOTAL_LIQUIDO_OP"},
    };
    int row = 0;
    for (const Line &line : lines) {
        // The captions contain accented letters such as the é in Débito, so they are read as
        // UTF-8; QLatin1String would garble them.
        line.caption = new QLabel(QString::fromUtf8(line.text), summary);
        line.caption->setObjectName(QLatin1String(line.name));
        auto *value = new widgets::DataLabel(summary);
        // The object name is built from the field, for example dbOPVALOR_MOV_DEBITO, so renaming a
        // field here also renames its label.
        value->setObjectName(QStringLiteral("dbOP") + QLatin1String(line.field));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // DS_ResumoFinanceiro is not created in this method, so it has to be set before the tab is
        // built.
        value->bind(DS_ResumoFinanceiro, QLatin1String(line.field));
        rows->addWidget(line.caption, row, 0);
        // The row advances only with the second widget, which keeps a caption and its value side
        // by side: row 0 holds Adiantamentos in columns 0 and 1, row 1 holds Saldo (Balance).
        rows->addWidget(value, row++, 1);
    }
    DTVResumoFinanceiroHistorico =
        listGrid(pnlResumoFinanceiroOP, "cxGridResumoFinanceiroHistorico", cxGridResumoFinanceiroHistorico,
                 "DTVResumoFinanceiroHistorico", DS_ResumoFinanceiroHistorico,
                 {
                     {"DESC_HISTORICO", "Histórico", 200},
                     {"DESC_TIPO_ESPECIE", "Tipo", 50},
                     {"VALOR", "Valor", 110},
                 });
}

// Start-up: the payment orders' account column and the summary panel where the company follows the order's
// finances on its payment orders; the summary read for the order.
void TF_OrdemVendaExportacaoDetalhe::configuraControleFinanceiroOP()
{
    // The flag is read at this moment only, so it must be set beforehand; changing it later has no
    // effect on the column or the panel until this runs again.
    cxGridOrdensPagamentoDBBandedTableView1->columnByField(QStringLiteral("NUMERO_CONTA"))
        ->setVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    pnlResumoFinanceiroOP->setVisible(vAtivaControleFinanceiroNaOrdemPagamento);
    // Runs whatever the flag says, so the summary is read even while its panel is hidden.
    abreResumoFinanceiro();
}

// Every switch to the tab: the payment orders read again, and the summary's captions in their currency.
void TF_OrdemVendaExportacaoDetalhe::abreOrdensPagamento()
{
    // The reread also changes the list's rows, and through rowsChanged the focused payment order
    // becomes current and the grids that depend on it are refreshed.
    reopenForOrder(*Q_OrdensPagamento, QStringLiteral("ID_ORDEM_VENDA"));
    Q_OrdensPagamento->first();
    // The currency symbol is taken from the first row and used in all the captions below.
    const QString cifra = Q_OrdensPagamento->fieldByName(QStringLiteral("CIFRA")).asString();
    const std::pair<QLabel *, const char *> captions[] = {
        {lblAdiantamentos, "Adiantamentos ("},    {lblSaldoBalance, "Saldo (Balance) ("},
        {lblMovDebito, "Movimentações Débito ("}, {lblMovCredito, "Movimentações Crédito ("},
        {lblTotalLiquido, "Total Líquido ("},
    };
    // Builds each caption from its fixed text, so repeated switches to the tab do not pile up
    // symbols: with CIFRA "US$" the first one reads "Adiantamentos (US$)" every time.
    for (const auto &[caption, text] : captions)
        caption->setText(QString::fromUtf8(text) + cifra + u')');
}

void TF_OrdemVendaExportacaoDetalhe::Q_OrdensPagamentoAfterOpen(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(Money);
}

void TF_OrdemVendaExportacaoDetalhe::qryMovimentacaoFinanceiraBeforeOpen(data::DataSet &)
{
    if (!order().isActive() || order().isEmpty())
        return;
    qryMovimentacaoFinanceira->paramByName(QStringLiteral("ID_ORDEM_VENDA"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    // Read from the list's focused row itself, not from ordemPagamentoAtual(). In the click
    // handler both come from focusedPaymentOrder, so movements and links show the same payment
    // order.
    qryMovimentacaoFinanceira->paramByName(QStringLiteral("ID_ORDEM_PAGAMENTO"))
        .setValue(focusedPaymentOrder(*Q_OrdensPagamento));
}

void TF_OrdemVendaExportacaoDetalhe::qryMovimentacaoFinanceiraAfterOpen(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(Money);
}

// Sets the order's id just before the sums are read; with no current order the parameter keeps its
// previous value.
void TF_OrdemVendaExportacaoDetalhe::qryResumoFinanceiroHistoricoBeforeOpen(data::DataSet &)
{
    if (!order().isActive() || order().isEmpty())
        return;
    qryResumoFinanceiroHistorico->paramByName(QStringLiteral("ID_ORDEM_VENDA"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
}

void TF_OrdemVendaExportacaoDetalhe::qryResumoFinanceiroHistoricoAfterOpen(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(Money);
}

void TF_OrdemVendaExportacaoDetalhe::cxGridOrdensPagamentoDBBandedTableView1CellClick()
{
    // Must come before the refresh: the link queries read the current payment order while opening
    // and would otherwise load the links of the one focused before.
    setOrdemPagamentoAtual(focusedPaymentOrder(*Q_OrdensPagamento));
    AtualizaMovimentosOrdemPagamento();
}

// The list read again: its focused payment order becomes current, as a click makes it.
void TF_OrdemVendaExportacaoDetalhe::cxGridOrdensPagamentoDBBandedTableView1DataControllerDataChanged()
{
    // An empty list goes the same way: focusedPaymentOrder gives 0, which becomes the current
    // payment order, and the links and movements are reread with 0 instead of keeping the rows of
    // an earlier one.
    cxGridOrdensPagamentoDBBandedTableView1CellClick();
}

} // namespace zelta::exportorders

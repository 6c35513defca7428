// The follow-up tabs of the invoice window: the courier shipments to the bank, the history of situations
// (through the history window), the sales orders generated for the containers, and the planned (through
// the forecast window) against realised expenses.
#include "exportorders/invoices/InvoiceStatements.h"
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>

namespace zelta::exportorders {

using namespace U_ZELTA;
namespace sqls = statements::invoices;
using W = TF_OrdemVendaExportacaoDetalheInvoice;

namespace {

// Builds the follow-up pages once, then keeps them in step with the current invoice. Each list is
// a query feeding a data source and a grid view. The lists for shipments, situations and planned
// expenses also have an update object, and a before-insert hook stores a new invoice first, so
// that the after-insert handler can copy a valid invoice id into the row. buildFollowUpTabs opens
// none of the queries: PageControl1Change reads a list when its tab shows, and reopenFollowUpLists
// reads the expense lists. The two handlers that open a detail window finish by calling
// AtualizaSituacao, which copies the situation found in the database into the invoice record.
const QString DeleteQuestion = QStringLiteral("Deseja excluir registro?");
const QString Money = QStringLiteral(",0.00");
const QString Quantity = QStringLiteral(",0.000;- ,0.000");

// A grid filling the rest of `parent`, showing `source` through its one view.
widgets::GridView *gridOf(QWidget *parent, const char *gridName, widgets::Grid *&grid, const char *viewName,
                          data::DataSource *source)
{
    // One call fills two pointers of the window: `grid` is a reference to the caller's member and
    // is set here, while the view is returned for the caller to keep. The grid must exist first,
    // because the view is constructed on it.
    grid = widgets::make<widgets::Grid>(parent, QLatin1String(gridName));
    widgets::place(parent, grid, 1);
    auto *view = new widgets::GridView(grid, QLatin1String(viewName));
    view->setDataSource(source);
    grid->setRootView(view);
    return view;
}

// A read-only view grouped by its hidden account column, with the footer sums of `summed`.
void groupByAccount(widgets::GridView *view, const QStringList &summed)
{
    // The columns are looked up by field name and used without a null check, so addColumns must
    // already have created CONTA_CONTABIL and each field in `summed`. Calling this before
    // addColumns would break the view.
    widgets::GridColumn *account = view->columnByField(QStringLiteral("CONTA_CONTABIL"));
    account->setGroupIndex(0);
    account->setVisible(false);
    for (const QString &fieldName : summed)
        view->columnByField(fieldName)->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral("0.00")});
    view->setShowFooter(true);
}

// A side panel of buttons at the top of the grid's right.
QFrame *sidePanel(QWidget *parent, const char *name)
{
    QFrame *panel = widgets::panel(parent, QLatin1String(name), Qt::Vertical);
    // The cast is unchecked and relies on widgets::panel giving the frame a box layout, which is
    // what has addStretch.
    static_cast<QBoxLayout *>(panel->layout())->addStretch(1);
    return panel;
}

// The icon follows from the first word of the caption: "Inclui Item" gets New, "Exclui Item" gets
// Delete, and anything else, such as "Altera Item", gets Edit. Rewording or translating a caption
// can therefore change its icon.
QToolButton *sideButton(QFrame *panel, const char *name, const char *caption)
{
    const QString text = QString::fromUtf8(caption);
    const widgets::Glyph glyph = text.startsWith(QLatin1String("Inclui"))   ? widgets::Glyph::New
                                 : text.startsWith(QLatin1String("Exclui")) ? widgets::Glyph::Delete
                                                                            : widgets::Glyph::Edit;
    return widgets::toolButton(panel, QLatin1String(name), text, {}, widgets::glyph(glyph));
}

// Writes the cached change of a list at once.
void applyAtOnce(data::DataSet &dataSet)
{
    // The cast is unchecked, so this hook may be attached only to a data::Query with cached
    // updates and an update object. The order matters: if applyUpdates throws, commitUpdates is
    // not reached and the change is not marked as settled.
    auto &query = static_cast<data::Query &>(dataSet);
    query.applyUpdates();
    query.commitUpdates();
}

// Runs from the afterOpen hooks, so the formats are set again after each opening. It throws no
// value away: only the display format of the field changes.
void setFormats(data::DataSet &dataSet, const QStringList &fields, const QString &format)
{
    for (const QString &name : fields)
        dataSet.fieldByName(name).setDisplayFormat(format);
}

// The query is closed before the parameter changes, so that the opening runs the statement with
// the new invoice and no rows of the previous one remain. The parameter name is passed in because
// the lists spell it differently: "Id_Invoice" for the shipments, "id_invoice" for the others.
void reopenForInvoice(data::Query &query, const char *param, const data::Variant &invoice)
{
    query.close();
    query.paramByName(QLatin1String(param)).setValue(invoice);
    query.open();
}

// Runs `operation`, then `always`, also when the operation failed.
void thenAlways(const std::function<void()> &operation, const std::function<void()> &always)
{
    // On failure `always` runs and the original exception is then thrown on to the caller. If
    // `always` itself throws in that path, its exception replaces the original one.
    try {
        operation();
    } catch (...) {
        always();
        throw;
    }
    // This call stands outside the try block on purpose of order: were it inside, an exception
    // from `always` would land in the catch and run it a second time.
    always();
}

// The three statements serve inserted, changed and deleted rows in that order. All are plain
// strings, so swapping two arguments would still compile.
data::UpdateSql *updateObject(QObject *owner, const char *name, const QString &insert, const QString &modify,
                              const QString &remove)
{
    auto *made = new data::UpdateSql(owner);
    made->setObjectName(QLatin1String(name));
    made->setInsertSql(insert);
    made->setModifySql(modify);
    made->setDeleteSql(remove);
    return made;
}

} // namespace

// Needs the outer tab pages, m_invoiceSource and B_Sair to exist already. Within each tab the
// order is query, hooks, data source, grid, columns, then buttons and menus, since each step uses
// pointers set by the ones before it.
void TF_OrdemVendaExportacaoDetalheInvoice::buildFollowUpTabs()
{
    widgets::LayoutBuilder ui(this);

    // Envio de Documentos.
    Q_InvoiceEnvioBanco = makeQuery("Q_InvoiceEnvioBanco", sqls::EnvioBanco);
    Upd_InvoiceEnvioBanco = updateObject(this, "Upd_InvoiceEnvioBanco", sqls::InsereEnvioBanco, sqls::AlteraEnvioBanco,
                                         sqls::ExcluiEnvioBanco);
    // With cached updates, a posted row stays in memory until applyUpdates sends it through the
    // update object. The afterPost and afterDelete hooks below do that for each row, so a shipment
    // needs no separate save.
    Q_InvoiceEnvioBanco->setCachedUpdates(true);
    Q_InvoiceEnvioBanco->setUpdateObject(Upd_InvoiceEnvioBanco);
    // A sending, also one typed into the grid's new-item row, never refers to an invoice not yet written.
    Q_InvoiceEnvioBanco->beforeInsert = [this](data::DataSet &) { storeNewInvoice(); };
    ui.bind(Q_InvoiceEnvioBanco->afterInsert, &W::Q_InvoiceEnvioBancoAfterInsert);
    Q_InvoiceEnvioBanco->afterPost = applyAtOnce;
    Q_InvoiceEnvioBanco->afterDelete = applyAtOnce;
    DS_InvoiceEnvioBanco = ui.component<data::DataSource>("DS_InvoiceEnvioBanco");
    DS_InvoiceEnvioBanco->setDataSet(Q_InvoiceEnvioBanco);
    QFrame *sending = widgets::panel(tabEnvioDocumentos, "pnlEnvioBanco", Qt::Horizontal, 1);
    DTVEnvioBanco = gridOf(sending, "cxGridEnvioBanco", cxGridEnvioBanco, "DTVEnvioBanco", DS_InvoiceEnvioBanco);
    widgets::addColumns(DTVEnvioBanco, {{"NUMERO_COURRIER", "No. Courrier", 160}, {"DETALHES", "Detalhes", 420}});
    DTVEnvioBanco->setEditable(true);
    DTVEnvioBanco->setAllowInsert(true);
    DTVEnvioBanco->setNewItemRow(true, QStringLiteral("Clique aqui para incluir um novo registro"));
    DTVEnvioBanco->setEnterMovesToNextCell(true);
    QFrame *sendingButtons = sidePanel(sending, "pnlBotoesEnvioBanco");
    b_adiciona = sideButton(sendingButtons, "b_adiciona", "Inclui Item");
    b_exclui = sideButton(sendingButtons, "b_exclui", "Exclui Item");
    ui.bind(b_adiciona, &W::b_adicionaClick);
    ui.bind(b_exclui, &W::b_excluiClick);
    PopupEnvioBanco = widgets::popupMenu(this, QStringLiteral("PopupEnvioBanco"));
    AdicionaEnvio1 = ui.item(PopupEnvioBanco, "AdicionaEnvio1", {"Adiciona"}, Qt::Key_Insert);
    ModificaEnvio1 = ui.item(PopupEnvioBanco, "ModificaEnvio1", {"Modifica"});
    ModificaEnvio1->setVisible(false);
    ExcluiEnvio1 = ui.item(PopupEnvioBanco, "ExcluiEnvio1", {"Exclui"}, Qt::CTRL | Qt::Key_Delete);
    // The menu twins click their buttons only while those are enabled.
    for (auto [item, button] : {std::pair{AdicionaEnvio1, b_adiciona}, std::pair{ExcluiEnvio1, b_exclui}})
        widgets::onClick(item, this, [button] {
            if (button->isEnabled())
                button->click();
        });
    widgets::attachPopupMenu(cxGridEnvioBanco, PopupEnvioBanco);

    // Histórico.
    QFrame *approval = widgets::panel(tabHistorico, "pnlAprovacao", Qt::Horizontal);
    // Both dates are bound to the invoice's own data source, not to the history query. They belong
    // to the invoice record and are saved with it, although they stand above the history grid.
    edtDataAprovacao = widgets::labelled<widgets::DateEdit>(approval, "edtDataAprovacao", "Data Aprovação", 100);
    edtDataAprovacao->bind(m_invoiceSource, QStringLiteral("DATA_APROVACAO_DOCUMENTO"));
    edtDataAssinatura = widgets::labelled<widgets::DateEdit>(approval, "edtDataAssinatura", "Data Assinatura", 100);
    edtDataAssinatura->bind(m_invoiceSource, QStringLiteral("DATA_ASSINATURA_DOCUMENTO"));
    Q_OrdemVendaHistorico = makeQuery("Q_OrdemVendaHistorico", sqls::Historico);
    // The type is fixed here, before any value is given; PageControl1Change later passes the id
    // for this query in a form of its own.
    Q_OrdemVendaHistorico->paramByName(QStringLiteral("id_invoice")).setDataType(data::DataType::Integer);
    Upd_OrdemVendaHistorico = updateObject(this, "Upd_OrdemVendaHistorico", sqls::InsereHistorico,
                                           sqls::AlteraHistorico, sqls::ExcluiHistorico);
    Q_OrdemVendaHistorico->setCachedUpdates(true);
    Q_OrdemVendaHistorico->setUpdateObject(Upd_OrdemVendaHistorico);
    // A new entry passes through these hooks in order: the invoice is stored if it is new, then
    // the key and creation data are filled in, and finally the post is refused if no situation was
    // chosen. A change to an existing entry goes through the edit hook instead of the first two.
    Q_OrdemVendaHistorico->beforeInsert = [this](data::DataSet &) { storeNewInvoice(); };
    ui.bind(Q_OrdemVendaHistorico->afterInsert, &W::Q_OrdemVendaHistoricoAfterInsert);
    ui.bind(Q_OrdemVendaHistorico->afterEdit, &W::Q_OrdemVendaHistoricoAfterEdit);
    ui.bind(Q_OrdemVendaHistorico->beforePost, &W::Q_OrdemVendaHistoricoBeforePost);
    DS_OrdemVendaHistorico = ui.component<data::DataSource>("DS_OrdemVendaHistorico");
    DS_OrdemVendaHistorico->setDataSet(Q_OrdemVendaHistorico);
    QFrame *history = widgets::panel(tabHistorico, "pnlHistorico", Qt::Horizontal, 1);
    DBTVHistoricoInvoice =
        gridOf(history, "cxGridHistorico", cxGridHistorico, "DBTVHistoricoInvoice", DS_OrdemVendaHistorico);
    widgets::addColumns(DBTVHistoricoInvoice, {
                                                  {"DATA", "Data", 90, {}, true},
                                                  {"DESCRICAO_SITUACAO", "Situação", 120, {}, true},
                                                  {"DESCRICAO", "Descrição", 260, {}, true},
                                                  {"DATA_CRIACAO", "Data Criação", 120, {}, true},
                                                  {"USUARIO_CRIACAO", "Usuário Criação", 100, {}, true},
                                                  {"DATA_ALTERACAO", "Data Alteração", 120, {}, true},
                                                  {"USUARIO_ALTERACAO", "Usuário Alteração", 100, {}, true},
                                              });
    // The description gets a memo editor, so that text of several lines can be read in its cell.
    DBTVHistoricoInvoice->columnByField(QStringLiteral("DESCRICAO"))->setEditor(widgets::ColumnEditor::Memo);
    QFrame *historyButtons = sidePanel(history, "pnlBotoesHistorico");
    b_Add_Documento = sideButton(historyButtons, "b_Add_Documento", "Inclui Item");
    b_Exc_Documento = sideButton(historyButtons, "b_Exc_Documento", "Exclui Item");
    b_Alt_Documento = sideButton(historyButtons, "b_Alt_Documento", "Altera Item");
    PopupHistorico = widgets::popupMenu(this, QStringLiteral("PopupHistorico"));
    NovoHistorico1 = ui.item(PopupHistorico, "NovoHistorico1", {"&Novo"}, Qt::Key_Insert);
    AlterarHistorico1 = ui.item(PopupHistorico, "AlterarHistorico1", {"&Alterar"});
    ExcluirHistorico1 = ui.item(PopupHistorico, "ExcluirHistorico1", {"&Excluir"}, Qt::CTRL | Qt::Key_Delete);
    ui.separator(PopupHistorico, "N2");
    SairHistorico1 = ui.item(PopupHistorico, "SairHistorico1", {"&Sair"}, Qt::Key_Escape);
    widgets::attachPopupMenu(cxGridHistorico, PopupHistorico);
    // Buttons and menu items share one handler and pass themselves as the sender, which the
    // handler compares by pointer. A control added to these lists but not tested in
    // b_Add_DocumentoClick would act as the change command.
    for (QToolButton *button : {b_Add_Documento, b_Exc_Documento, b_Alt_Documento})
        widgets::onClick(button, this, [this, button] { b_Add_DocumentoClick(button); });
    for (QAction *item : {NovoHistorico1, AlterarHistorico1, ExcluirHistorico1})
        widgets::onClick(item, this, [this, item] { b_Add_DocumentoClick(item); });
    // Leaving from the menu or with Escape presses the window's own exit button, so both ways out
    // run the same code.
    widgets::onClick(SairHistorico1, this, [this] { B_Sair->click(); });
    // A double click acts as the change command by passing AlterarHistorico1 as the sender.
    connect(cxGridHistorico, &widgets::Grid::recordDoubleClicked, this,
            [this] { widgets::guarded([this] { b_Add_DocumentoClick(AlterarHistorico1); }); });

    // Pedidos Gerados.
    Q_PedidosGerados = makeQuery("Q_PedidosGerados", sqls::PedidosGerados);
    DS_PedidosGerados = ui.component<data::DataSource>("DS_PedidosGerados");
    DS_PedidosGerados->setDataSet(Q_PedidosGerados);
    DTVPedidosGerados =
        gridOf(tabPedidosGerados, "cxGridPedidosGerados", cxGridPedidosGerados, "DTVPedidosGerados", DS_PedidosGerados);
    // The bands tell apart two columns that share the caption "Qtd": QUANTIDADE stands in the
    // untitled band, QUANTIDADE_EXPEDIDO under "Expedido".
    const int orderBand = DTVPedidosGerados->addBand({});
    const int shippedBand = DTVPedidosGerados->addBand(QStringLiteral("Expedido"));
    widgets::addColumns(DTVPedidosGerados, {
                                               {"NUMERO_CONTAINER", "Container", 100, {}, true},
                                               {"SEQUENCIAL_ROMANEIO", "Romaneio", 80, {}, true},
                                               {"SEQUENCIAL_PEDIDO", "N° Pedido", 80, {}, true},
                                               {"CODIGO_EMPRESA", "Empresa", 60, {}, true},
                                               {"NOTA_SAIDA", "NF", 70, {}, true},
                                               {"DATA_EMISSAO", "Data Emissão Ped", 100, {}, true},
                                               {"CODIGO_CLIENTE", "Cliente", 60, {}, true},
                                               {"RAZAO_SOCIAL_CLIENTE", "Razão Social Cliente", 200, {}, true},
                                               {"CODIGO_REPRESENTANTE", "Agente", 60, {}, true},
                                               {"RAZAO_SOCIAL_REPRESENTANTE", "Razão Social Agente", 200, {}, true},
                                               {"CODIGO_PRODUTO", "Produto", 60, {}, true},
                                               {"DESCRICAO_PRODUTO", "Descrição Produto", 220, {}, true},
                                               {"TIPO_UNIDADE_MEDIDA", "Und", 40, {}, true},
                                               {"QUANTIDADE", "Qtd", 80, Quantity, true},
                                               {"QUANTIDADE_EXPEDIDO", "Qtd", 80, Quantity, true},
                                               {"QUANTIDADE_PESO", "Peso", 80, Quantity, true},
                                           });
    // Every column first goes into the order band, then the next loop moves the two shipped
    // quantities out of it. With the loops the other way round, this one would put them back.
    for (widgets::GridColumn *column : DTVPedidosGerados->columns())
        column->setBand(orderBand);
    for (const char *shipped : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
        DTVPedidosGerados->columnByField(QLatin1String(shipped))->setBand(shippedBand);
    // The order of the names sets the nesting: container is level 0, SEQUENCIAL_ROMANEIO level 1
    // and SEQUENCIAL_PEDIDO level 2. The columns are hidden because they serve as group levels.
    int group = 0;
    for (const char *grouping : {"NUMERO_CONTAINER", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO"}) {
        widgets::GridColumn *column = DTVPedidosGerados->columnByField(QLatin1String(grouping));
        column->setGroupIndex(group++);
        column->setVisible(false);
    }

    // Despesas.
    PageControl2 = widgets::pageControl(tabDespesas, "PageControl2");
    tabDespesasPrevistas = ui.page(PageControl2, "tabDespesasPrevistas", {"Despesas Previstas"});
    tabDespesasRealizadas = ui.page(PageControl2, "tabDespesasRealizadas", {"Despesas Realizadas"});
    tabResumoDespesas = ui.page(PageControl2, "tabResumoDespesas", {"Resumo Despesas"});

    Q_DespesasPrevisao = makeQuery("Q_DespesasPrevisao", sqls::DespesasPrevisao);
    UPD_DespesasPrevisao = updateObject(this, "UPD_DespesasPrevisao", sqls::InsereDespesaPrevisao,
                                        sqls::AlteraDespesaPrevisao, sqls::ExcluiDespesaPrevisao);
    // Works as for the shipments: changes are cached, then written by the hooks as soon as a row
    // is posted or deleted. A planned expense confirmed in its window is therefore in the database
    // before the list is read again.
    Q_DespesasPrevisao->setCachedUpdates(true);
    Q_DespesasPrevisao->setUpdateObject(UPD_DespesasPrevisao);
    Q_DespesasPrevisao->beforeInsert = [this](data::DataSet &) { storeNewInvoice(); };
    ui.bind(Q_DespesasPrevisao->afterInsert, &W::Q_DespesasPrevisaoAfterInsert);
    Q_DespesasPrevisao->afterPost = applyAtOnce;
    Q_DespesasPrevisao->afterDelete = applyAtOnce;
    Q_DespesasPrevisao->afterOpen = [](data::DataSet &set) { setFormats(set, {QStringLiteral("VALOR")}, Money); };
    DS_DespesasPrevisao = ui.component<data::DataSource>("DS_DespesasPrevisao");
    DS_DespesasPrevisao->setDataSet(Q_DespesasPrevisao);
    QFrame *planned = widgets::panel(tabDespesasPrevistas, "pnlDespesasPrevisao", Qt::Horizontal, 1);
    grdDespesasPrevisaoDBTableView1 = gridOf(planned, "grdDespesasPrevisao", grdDespesasPrevisao,
                                             "grdDespesasPrevisaoDBTableView1", DS_DespesasPrevisao);
    widgets::addColumns(grdDespesasPrevisaoDBTableView1, {
                                                             {"CONTA_CONTABIL", "Conta Contábil", 200, {}, true},
                                                             {"CODIGO_EMPRESA", "Empresa", 70, {}, true},
                                                             {"DATA_PREVISAO", "Data Prevista", 100, {}, true},
                                                             {"VALOR", "Valor", 110, {}, true},
                                                         });
    // Has to follow addColumns, since it looks up both the account column and VALOR in the view.
    groupByAccount(grdDespesasPrevisaoDBTableView1, {QStringLiteral("VALOR")});
    QFrame *plannedButtons = sidePanel(planned, "pnlBotoesDespesasPrevisao");
    btnInserirDespesasPrevisao = sideButton(plannedButtons, "btnInserirDespesasPrevisao", "Inclui Item");
    btnExcluirDespesasPrevisao = sideButton(plannedButtons, "btnExcluirDespesasPrevisao", "Exclui Item");
    btnAlterarDespesasPrevisao = sideButton(plannedButtons, "btnAlterarDespesasPrevisao", "Altera Item");
    // As with the history, the button itself tells the handler what to do. The double click below
    // passes btnAlterarDespesasPrevisao and so opens the focused expense for change.
    for (QToolButton *button : {btnInserirDespesasPrevisao, btnExcluirDespesasPrevisao, btnAlterarDespesasPrevisao})
        widgets::onClick(button, this, [this, button] { btnInserirDespesasPrevisaoClick(button); });
    connect(grdDespesasPrevisao, &widgets::Grid::recordDoubleClicked, this,
            [this] { widgets::guarded([this] { btnInserirDespesasPrevisaoClick(btnAlterarDespesasPrevisao); }); });

    // Realised expenses are only displayed here: the query has no update object and no insert
    // hook, and the tab has no buttons.
    Q_NotasDespesa = makeQuery("Q_NotasDespesa", sqls::NotasDespesa);
    Q_NotasDespesa->afterOpen = [](data::DataSet &set) { setFormats(set, {QStringLiteral("VALOR")}, Money); };
    DS_NotasDespesa = ui.component<data::DataSource>("DS_NotasDespesa");
    DS_NotasDespesa->setDataSet(Q_NotasDespesa);
    grdNotasDespesaDBTableView1 = gridOf(tabDespesasRealizadas, "grdNotasDespesa", grdNotasDespesa,
                                         "grdNotasDespesaDBTableView1", DS_NotasDespesa);
    widgets::addColumns(grdNotasDespesaDBTableView1, {
                                                         {"CONTA_CONTABIL", "Conta Contábil", 200, {}, true},
                                                         {"CODIGO_EMPRESA", "Empresa", 70, {}, true},
                                                         {"NOTA_ENTRADA", "Nota Entrada", 90, {}, true},
                                                         {"DATA_ENTRADA", "Data Entrada", 100, {}, true},
                                                         {"RAZAO_SOCIAL", "Fornecedor", 240, {}, true},
                                                         {"VALOR", "Valor", 110, {}, true},
                                                     });
    groupByAccount(grdNotasDespesaDBTableView1, {QStringLiteral("VALOR")});

    Q_Despesas = makeQuery("Q_Despesas", sqls::Despesas);
    // The invoice id is taken at the moment of opening, so a plain close and open is enough to
    // move this query to another invoice. The other lists get their id through reopenForInvoice
    // instead.
    Q_Despesas->beforeOpen = [this](data::DataSet &) {
        Q_Despesas->paramByName(QStringLiteral("id_invoice")).setValue(invoiceId());
    };
    Q_Despesas->afterOpen = [](data::DataSet &set) {
        setFormats(set, {QStringLiteral("PREVISTO"), QStringLiteral("REALIZADO"), QStringLiteral("DIFERENCA")}, Money);
    };
    DS_Despesas = ui.component<data::DataSource>("DS_Despesas");
    DS_Despesas->setDataSet(Q_Despesas);
    cxGridDBResumoDespesas =
        gridOf(tabResumoDespesas, "cxGridResumoDespesas", cxGridResumoDespesas, "cxGridDBResumoDespesas", DS_Despesas);
    widgets::addColumns(cxGridDBResumoDespesas, {
                                                    {"CONTA_CONTABIL", "Conta Contábil", 200, {}, true},
                                                    {"PREVISTO", "Valor Previsto", 110, {}, true},
                                                    {"REALIZADO", "Valor Realizado", 110, {}, true},
                                                    {"DIFERENCA", "Diferença", 110, {}, true},
                                                });
    groupByAccount(cxGridDBResumoDespesas,
                   {QStringLiteral("PREVISTO"), QStringLiteral("REALIZADO"), QStringLiteral("DIFERENCA")});
    // The style hook is set on the DIFERENCA column alone, so a negative result colours that cell
    // and not the whole row.
    cxGridDBResumoDespesas->columnByField(QStringLiteral("DIFERENCA"))->styleOfRecord = [this](int row) {
        return cxGridDBResumoDespesasCustomDrawCell(row);
    };
}

// A negative difference is drawn in red.
std::optional<widgets::CellStyle> TF_OrdemVendaExportacaoDetalheInvoice::cxGridDBResumoDespesasCustomDrawCell(int row)
{
    // Zero counts as no shortfall: a value of -0.01 turns red, while 0 and 25.00 return no style
    // and keep the normal look of the grid.
    const widgets::GridColumn *difference = cxGridDBResumoDespesas->columnByField(QStringLiteral("DIFERENCA"));
    if (cxGridDBResumoDespesas->value(row, difference).toDouble() >= 0)
        return std::nullopt;
    return widgets::CellStyle{Qt::red, {}, false};
}

// Reads the three expense lists for the current invoice. Q_Despesas needs no parameter here
// because its beforeOpen hook sets it. The shipments, history and generated orders are left to
// PageControl1Change, which reads them when their tab shows.
void TF_OrdemVendaExportacaoDetalheInvoice::reopenFollowUpLists()
{
    const data::Variant id(invoiceId());
    reopenForInvoice(*Q_NotasDespesa, "id_invoice", id);
    reopenForInvoice(*Q_DespesasPrevisao, "id_invoice", id);
    Q_Despesas->close();
    Q_Despesas->open();
}

// Acts only while the invoice is in the Insert state, since one opened for change already has its
// row in the database. If Grava throws, Altera is skipped and the exception passes on to the
// insertion that triggered this hook.
void TF_OrdemVendaExportacaoDetalheInvoice::storeNewInvoice()
{
    if (invoice().state() != data::DataSetState::Insert)
        return;
    Grava();
    Altera();
}

void TF_OrdemVendaExportacaoDetalheInvoice::PageControl1Change()
{
    // Shipments and history are read again at each visit to their tab. The generated orders are
    // read only while their query is closed, so later visits keep the rows and the groups as the
    // user left them. The expenses tab reads nothing here and just returns to its first inner
    // page.
    QWidget *current = PageControl1->currentWidget();
    if (current == tabEnvioDocumentos) {
        // A sending still being typed when the user left the tab is stored, not dropped by the new reading.
        cxGridEnvioBanco->postPendingRow();
        reopenForInvoice(*Q_InvoiceEnvioBanco, "Id_Invoice", data::Variant(invoiceId()));
    } else if (current == tabHistorico)
        reopenForInvoice(*Q_OrdemVendaHistorico, "id_invoice", data::Variant(double(qint64(invoiceId()))));
    else if (current == tabPedidosGerados && !Q_PedidosGerados->isActive()) {
        reopenForInvoice(*Q_PedidosGerados, "id_invoice", data::Variant(invoiceId()));
        // Expanding comes after the opening, because the groups are formed from the rows just
        // read.
        cxGridPedidosGerados->expandAll();
    } else if (current == tabDespesas)
        PageControl2->setCurrentWidget(tabDespesasPrevistas);
}

// A new invoice is stored first too, so that the shipment never refers to an invoice not yet written.
void TF_OrdemVendaExportacaoDetalheInvoice::b_adicionaClick()
{
    // The test is wider than the one in storeNewInvoice: pending changes to an existing invoice
    // are written too, not only a new one. Altera follows Grava so that the user can go on working
    // on the invoice.
    if (invoice().isEditing()) {
        Grava();
        Altera();
    }
    // The sendings are read when their tab shows; a sending added from elsewhere reads them first.
    if (!Q_InvoiceEnvioBanco->isActive())
        reopenForInvoice(*Q_InvoiceEnvioBanco, "Id_Invoice", data::Variant(invoiceId()));
    // The grid and its first column take the focus before the insertion, so that typing starts at
    // the courier number. The check on the columns guards the call to first(), which must not be
    // made on an empty list.
    cxGridEnvioBanco->setFocus(Qt::OtherFocusReason);
    if (!DTVEnvioBanco->columns().isEmpty())
        cxGridEnvioBanco->setFocusedColumn(DTVEnvioBanco->columns().first());
    // Inserting fires the same hooks as the new-item row of the grid, so both ways give the
    // shipment its key and invoice id.
    Q_InvoiceEnvioBanco->insert();
}

void TF_OrdemVendaExportacaoDetalheInvoice::b_excluiClick()
{
    // A query that was never opened ends the handler at the first test, before the user is asked
    // anything.
    if (!Q_InvoiceEnvioBanco->isActive() || !widgets::Dialogs::confirm(DeleteQuestion) ||
        Q_InvoiceEnvioBanco->isEmpty())
        return;
    // The afterDelete hook writes the deletion at once, so it cannot be taken back by cancelling
    // the invoice afterwards.
    Q_InvoiceEnvioBanco->deleteRecord();
}

// The beforeInsert hook has already run at this point, so invoiceId() belongs to a stored invoice.
// The key is set here and not by the user, because the grid shows no column for it.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_InvoiceEnvioBancoAfterInsert(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("ID_INVOICE_ENVIO_BANCO"))
        .setAsFloat(ProximaSequencia(QStringLiteral("zelta_ven.sq_invoice_envio_banco")));
    DataSet.fieldByName(QStringLiteral("ID_INVOICE")).setAsFloat(invoiceId());
}

// Opens the history window for adding, deleting or changing an entry, depending on which control
// was used. The window lives only for this call, and the clean-up runs even when the operation is
// aborted, for instance by the missing situation check in the beforePost handler.
void TF_OrdemVendaExportacaoDetalheInvoice::b_Add_DocumentoClick(QObject *Sender)
{
    std::unique_ptr<TF_OrdemVendaExportacaoDetalheInvoiceHistorico> window(
        windows::createForm<TF_OrdemVendaExportacaoDetalheInvoiceHistorico>(this, DS_OrdemVendaHistorico));
    thenAlways(
        [&] {
            if (Sender == b_Add_Documento || Sender == NovoHistorico1) {
                window->NovoRegistro(*Q_OrdemVendaHistorico);
            } else if (Sender == b_Exc_Documento || Sender == ExcluirHistorico1) {
                window->ExcluiRegistro(*Q_OrdemVendaHistorico, true, 0);
            } else {
                // The restriction is set before AlteraRegistro, so that the window is already
                // limited to viewing when the entry appears in it.
                if (!duzaAllowsEditing())
                    window->somenteConsulta();
                window->AlteraRegistro(*Q_OrdemVendaHistorico);
            }
        },
        [&] {
            // The window is destroyed first and its global pointer cleared next, because
            // Q_OrdemVendaHistoricoBeforePost looks through that pointer and must not find a
            // deleted window. The situation is refreshed last, as the entry just added, changed or
            // removed may have altered it.
            window.reset();
            F_OrdemVendaExportacaoDetalheInvoiceHistorico = nullptr;
            AtualizaSituacao();
        });
}

// Fills only the creation pair; the two change fields stay untouched until the entry is edited.
// The date comes from DataServidor, not from a clock call made here.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_OrdemVendaHistoricoAfterInsert(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("ID_ORDEM_VENDA_HISTORICO"))
        .setAsFloat(ProximaSequencia(QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_HISTORICO")));
    DataSet.fieldByName(QStringLiteral("ID_INVOICE")).setAsFloat(invoiceId());
    DataSet.fieldByName(QStringLiteral("DATA_CRIACAO")).setAsDateTime(DataServidor());
    DataSet.fieldByName(QStringLiteral("USUARIO_CRIACAO")).setAsString(UsuarioBanco());
}

// Runs when editing begins, not when the row is posted, so the time recorded is that of the start
// of the change.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_OrdemVendaHistoricoAfterEdit(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("DATA_ALTERACAO")).setAsDateTime(DataServidor());
    DataSet.fieldByName(QStringLiteral("USUARIO_ALTERACAO")).setAsString(UsuarioBanco());
}

// An entry with a situation passes straight through. Without one, the user is warned, the focus
// goes to the field to be filled in and the abort stops the post, so the incomplete row is not
// stored.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_OrdemVendaHistoricoBeforePost(data::DataSet &DataSet)
{
    if (!DataSet.fieldByName(QStringLiteral("ID_SITUACAO_INVOICE")).isNull())
        return;
    widgets::Dialogs::message(widgets::MessageKind::Warning,
                              QStringLiteral("É obrigatório informar a situação da Invoice!"), widgets::Buttons::Ok,
                              widgets::Titles::Empty);
    // The pointer is null when no history window is open, so it is tested first. The focus moves
    // only if the field can take it, which means a visible window and an enabled control.
    auto *window = F_OrdemVendaExportacaoDetalheInvoiceHistorico;
    if (window && window->isVisible() && window->dbSituacao->isEnabled())
        window->dbSituacao->setFocus(Qt::OtherFocusReason);
    data::silentAbort();
}

// The window receives two sources: the planned expenses it works on and the companies of the order
// list window. As with the history, it is destroyed before the handler returns, whatever the
// outcome.
void TF_OrdemVendaExportacaoDetalheInvoice::btnInserirDespesasPrevisaoClick(QObject *Sender)
{
    std::unique_ptr<TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao> window(
        windows::createForm<TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao>(this, DS_DespesasPrevisao,
                                                                                   m_detail.listWindow().DS_Empresa));
    data::Query &expenses = *Q_DespesasPrevisao;
    thenAlways(
        [&] {
            // Without the right to edit, the sender no longer matters: the add, delete and change
            // buttons all open the current expense for viewing, and nothing is shown when the list
            // is empty. With the right, an empty list stops deletion and change but not addition.
            if (!duzaAllowsEditing()) {
                window->somenteConsulta();
                if (!expenses.isEmpty())
                    window->AlteraRegistro(expenses);
            } else if (Sender == btnInserirDespesasPrevisao) {
                window->NovoRegistro(expenses);
            } else if (Sender == btnExcluirDespesasPrevisao) {
                if (!expenses.isEmpty())
                    window->ExcluiRegistro(expenses, true, 0);
            } else if (!expenses.isEmpty()) {
                window->AlteraRegistro(expenses);
            }
        },
        [&] {
            // The window goes before the list is closed, since it is bound to the same data
            // source. Closing and opening reads the rows from the database again, using the
            // invoice id already held by the parameter; this also happens after a failure.
            window.reset();
            F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao = nullptr;
            expenses.close();
            expenses.open();
            AtualizaSituacao();
        });
}

// Gives a planned expense its starting values. The company code is taken from the order and the
// company name from the current row of Q_Empresa in the list window, so both must be open when an
// expense is added.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_DespesasPrevisaoAfterInsert(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("ID_INVOICE_DESPESA_PREVISAO"))
        .setAsFloat(ProximaSequencia(QStringLiteral("zelta_ven.sq_invoice_despesa_previsao")));
    DataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    DataSet.fieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .setValue(m_detail.listWindow().Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
    DataSet.fieldByName(QStringLiteral("ID_INVOICE")).setAsFloat(invoiceId());
    DataSet.fieldByName(QStringLiteral("USUARIO_CRIACAO")).setAsString(UsuarioBanco());
    DataSet.fieldByName(QStringLiteral("DATA_CRIACAO")).setAsDateTime(DataServidor());
}

// Reads the situation from the database with a query of its own and copies it into the invoice on
// screen. It does not post: the invoice is left in editing with the new values. Nothing changes
// when the invoice is closed or the query finds no row.
void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaSituacao()
{
    if (!invoice().isActive())
        return;
    data::Query situation(data::Generation::First);
    situation.setDatabaseName(QStringLiteral("Data_Base"));
    situation.sql().setText(sqls::SituacaoInvoice);
    situation.paramByName(QStringLiteral("id_invoice")).setDataType(data::DataType::Float);
    situation.paramByName(QStringLiteral("id_invoice")).setValue(invoiceId());
    situation.open();
    if (situation.isEmpty())
        return;
    // An invoice already being edited keeps its pending changes and just receives the two fields.
    // If editing cannot begin, the error is swallowed and the screen keeps the old situation,
    // because this refresh also runs as clean-up and must not hide the error of the operation
    // before it.
    if (!invoice().isEditing()) {
        try {
            invoice().edit();
        } catch (...) {
            return;
        }
    }
    // The id and its description are set together so that the text shown matches the stored code.
    // The field names differ: DESCRICAO in the query becomes DESCRICAO_SITUACAO in the invoice.
    invoice()
        .fieldByName(QStringLiteral("ID_SITUACAO_INVOICE"))
        .setValue(situation.fieldByName(QStringLiteral("ID_SITUACAO_INVOICE")).value());
    invoice()
        .fieldByName(QStringLiteral("DESCRICAO_SITUACAO"))
        .setValue(situation.fieldByName(QStringLiteral("DESCRICAO")).value());
}

} // namespace zelta::exportorders

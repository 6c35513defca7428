// The invoice window's "Contrato de Câmbio" tab: the invoice's exchange-contract advances and applications,
// added, changed and deleted through the movement windows in invoice mode or typed straight into the two
// grids, and the totals of the value panel of "Geral" (advance, net value, commission, total and the balance
// still to apply).
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "exportorders/movements/MovementStatements.h"
#include "exportorders/movements/U_MovimentoContratoCambio.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QToolButton>

#include <memory>

namespace zelta::exportorders {

namespace {

// Two failures are logged in this category and not shown to the user: a grid footer that cannot be
// summed and a contract list that cannot be read again. In both cases the window carries on.
Q_LOGGING_CATEGORY(lcContratos, "zelta.exportorders.contratos")

using W = TF_OrdemVendaExportacaoDetalheInvoice;

const QString SemSaldo = QStringLiteral("Operação não permitida! A Invoice não possui Saldo.");
const QString JaLiquidado =
    QStringLiteral("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado.");
const QString ContratoInexistente = QStringLiteral("Contrato Câmbio inexistente !");
const QString InformeBanco = QStringLiteral("Informe o Banco do Contrato de Câmbio!");
const QString NovaLinha = QStringLiteral("Clique aqui para incluir um novo Registro");
constexpr int Contendo = 3;
// The notes of a movement hold at most this many characters.
constexpr qsizetype TamanhoObservacao = 1000;

// The value panel's labels of "Geral" and the totals they show.
struct TotalLabel
{
    // label is the object name AtualizaTotais() looks for, accents included, so it has to be
    // decoded as UTF-8; column is a plain ASCII column of Q_Total. A label that is not found is
    // skipped without a message, so renaming one on the panel means changing it here too.
    const char *label, *column;
};
// clang-format off
constexpr TotalLabel TotalLabels[] = {
    {"lblAdiantamento",  "valor_adiantamento"},
    {"lblValorLíquido",  "valor_liquido"},
    {"lblComissão",      "valor_comissao"},
    {"lblValorTotal",    "valor_total"},
    {"lblSaldoaAplicar", "valor_saldo"},
};
// clang-format on

data::Field &field(data::DataSet &dataSet, const char *name)
{
    // The name is taken as Latin-1, which is enough for the ASCII column names used here. The
    // returned reference belongs to the data set, so it should not be kept beyond it.
    return dataSet.fieldByName(QLatin1String(name));
}

// Null counts as 0 in the sums, products and balance checks below. Where Null has to stay Null, as
// when a contract is not found, the code uses value() instead.
double numero(const data::Field &field)
{
    return field.isNull() ? 0.0 : field.asFloat();
}

// Only integers formatted from numbers go into a statement's text.
QString inteiro(double value)
{
    // The fraction is cut off, not rounded: 12.0 gives "12" and 12.9 would also give "12". It is
    // meant for codes and ids, which the fields deliver as floating point; digits and a possible
    // minus sign are all that can reach the SQL.
    return QString::number(qint64(value));
}

// A one-row read of the contract tables, parameters bound by name.
struct Leitura
{
    data::Query query{data::Generation::First};
    Leitura(const QString &sql, std::initializer_list<std::pair<const char *, data::Variant>> params)
    {
        // The order matters: the text is set before the parameters, since paramByName() looks up
        // names that come from the statement, and the query is opened last, with its values bound.
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.sql().setText(sql);
        for (const auto &[name, value] : params)
            query.paramByName(QLatin1String(name)).setValue(value);
        // The query is open as soon as the object exists and lives as long as it does. Callers
        // test query.isEmpty() to learn whether a contract was found.
        query.open();
    }
};

// An application's national value: its value at its contract's rate.
void valorReais(data::DataSet &row)
{
    // A value of 1000.00 at a rate of 5.25 gives 5250.00. A Null value or rate counts as 0, so the
    // result is 0 and not Null. Whoever changes VALOR or VALOR_TAXA has to call this again,
    // because nothing recalculates it by itself.
    field(row, "VALOR_REAIS").setValue(numero(field(row, "VALOR")) * numero(field(row, "VALOR_TAXA")));
}

// A cell typed into a row puts the row into editing first.
void emEdicao(data::DataSet &row)
{
    // A row already being typed is left as it is, so the values entered so far are kept and
    // several handlers can call this one after the other.
    if (!row.isEditing())
        row.edit();
}

// The footer sum of a grid's VALOR column: 0 for an empty list, a Null sum or a sum that cannot be read.
double somaRodape(widgets::GridView *view, data::Query &list)
{
    // The sum is read while the window refreshes itself, also from the destructor in
    // movimentaContrato(). Turning an error into 0 lets the remaining totals still be calculated.
    try {
        // isActive() is tested first, so a closed list is not asked whether it is empty.
        if (!list.isActive() || list.isEmpty())
            return 0;
        // The figure comes from the grid's own summary, not from a new read of the list. It
        // therefore depends on the footer summary that buildContractTab() sets on VALOR; without
        // it there is nothing to add up.
        const QVariant sum = view->footerValue(view->columnByField(QStringLiteral("VALOR")));
        return sum.isValid() && !sum.isNull() ? sum.toDouble() : 0;
    } catch (const std::exception &error) {
        qCWarning(lcContratos) << "footer sum of" << view->objectName() << "not read:" << error.what();
        return 0;
    }
}

} // namespace

// Builds both lists with one loop over a table of names and members, then the parts that differ,
// which are the columns and the buttons. Nothing is opened here: abreContratosCambio() binds the
// invoice and reads the data. The columns must exist before the footers and
// ligaDigitacaoContratos(), since both look them up by field name.
void TF_OrdemVendaExportacaoDetalheInvoice::buildContractTab()
{
    widgets::LayoutBuilder ui(this);
    struct Lista
    {
        // These are the object names given to the components. The members below that are
        // references to pointers stand for the window's own fields, so assigning through them in
        // the loop fills in Q_Adiantamento, Q_Aplicacao and the rest.
        const char *group, *title, *query, *update, *source, *grid, *view, *panel;
        const QString &sql;
        data::Query *&dataset;
        data::UpdateSql *&updates;
        data::DataSource *&dataSource;
        widgets::Grid *&gridWidget;
        widgets::GridView *&gridView;
        QFrame *&buttons;
    };
    const Lista listas[] = {
        {"gbAdiantamento", "A&diantamentos Contrato Câmbio", "Q_Adiantamento", "Upd_Adiantamento", "DS_Adiantamento",
         "cxGridAdiantamento", "DTVAdiantamento", "pnlBotoesAdiantamento", statements::AdiantamentosInvoice,
         Q_Adiantamento, Upd_Adiantamento, DS_Adiantamento, cxGridAdiantamento, DTVAdiantamento, pnlBotoesAdiantamento},
        {"gbAplicacao", "&Aplicações Contrato Câmbio", "Q_Aplicacao", "Upd_Aplicacao", "DS_Aplicacao",
         "cxGridAplicacao", "DTVAplicacao", "pnlBotoesAplicacao", statements::AplicacoesInvoice, Q_Aplicacao,
         Upd_Aplicacao, DS_Aplicacao, cxGridAplicacao, DTVAplicacao, pnlBotoesAplicacao},
    };
    for (const Lista &lista : listas) {
        auto *group = new QGroupBox(QString::fromUtf8(lista.title), tabContratoCambio);
        group->setObjectName(QLatin1String(lista.group));
        new QHBoxLayout(group);
        widgets::place(tabContratoCambio, group, 1);
        lista.dataset = makeQuery(lista.query, lista.sql);
        // Posted rows stay in the cache until applyUpdates(), which the afterPost and afterDelete
        // handlers of ligaDigitacaoContratos() call at once. Without those handlers, a typed row
        // would not reach the database.
        lista.dataset->setCachedUpdates(true);
        lista.updates = ui.component<data::UpdateSql>(QLatin1String(lista.update));
        // Advances and applications are written by the same three statements. What tells the rows
        // apart is their ADIANTAMENTO field, set to 1 or 0 by novaLinhaContrato().
        lista.updates->setInsertSql(statements::InsereMovimentoInvoice);
        lista.updates->setModifySql(statements::AlteraMovimentoInvoice);
        lista.updates->setDeleteSql(statements::ExcluiMovimentoInvoice);
        lista.dataset->setUpdateObject(lista.updates);
        lista.dataSource = ui.component<data::DataSource>(QLatin1String(lista.source));
        lista.dataSource->setDataSet(lista.dataset);
        lista.gridWidget = widgets::make<widgets::Grid>(group, QLatin1String(lista.grid));
        widgets::place(group, lista.gridWidget, 1);
        lista.gridView = new widgets::GridView(this, QLatin1String(lista.view));
        lista.gridView->setDataSource(lista.dataSource);
        // The grids start closed to typing. abreContratosCambio() opens them later according to
        // the company's parameters.
        lista.gridView->setAllowInsert(false);
        lista.gridView->setAllowDelete(false);
        lista.gridView->setEditable(false);
        lista.gridWidget->setRootView(lista.gridView);
        lista.buttons = widgets::panel(group, QLatin1String(lista.panel), Qt::Vertical);
    }
    widgets::addColumns(DTVAdiantamento, {
                                             {"DATA_MOVIMENTO", "Data", 80, "dd/mm/yyyy"},
                                             {"CODIGO_BANCO", "Banco", 60},
                                             {"NOME_BANCO", "Nome", 180, {}, true},
                                             {"NUMERO_CONTRATO", "Contrato Câmbio", 110},
                                             {"VALOR", "Valor", 100, ",0.00;(,0.00)"},
                                             {"OBSERVACAO", "Observação", 200},
                                         });
    // Compared with the advances, this list adds the rate and the value in reais. VALOR_TAXA and
    // VALOR_REAIS are filled in by the handlers below, from the contract found and from
    // valorReais().
    widgets::addColumns(DTVAplicacao, {
                                          {"DATA_MOVIMENTO", "Data", 80, "dd/mm/yyyy"},
                                          {"CODIGO_BANCO", "Banco", 60},
                                          {"NOME_BANCO", "Nome", 180, {}, true},
                                          {"NUMERO_CONTRATO", "Contrato Câmbio", 110},
                                          {"VALOR_TAXA", "Taxa", 70, {}, true},
                                          {"VALOR", "Valor", 100},
                                          {"VALOR_REAIS", "Valor (R$)", 110, {}, true},
                                          {"OBSERVACAO", "Observação", 200},
                                      });
    // The sums of VALOR are more than display: somaRodape() reads them back as input for the
    // totals. The sum of VALOR_REAIS is only shown in the grid.
    const widgets::Summary sum{widgets::SummaryKind::Sum, QStringLiteral(",0.00")};
    DTVAdiantamento->columnByField(QStringLiteral("VALOR"))->setFooterSummary(sum);
    DTVAplicacao->columnByField(QStringLiteral("VALOR"))->setFooterSummary(sum);
    DTVAplicacao->columnByField(QStringLiteral("VALOR_REAIS"))->setFooterSummary(sum);
    ligaDigitacaoContratos();

    // The side panels: "Inclui Item", "Exclui Item", "Altera Item".
    const auto button = [&ui](QFrame *panel, const char *name, const char *caption, void (W::*handler)()) {
        QToolButton *made = widgets::toolButton(panel, QLatin1String(name), QString::fromUtf8(caption));
        ui.bind(made, handler);
        return made;
    };
    btnIncluirAdiantamentoContrato = button(pnlBotoesAdiantamento, "btnIncluirAdiantamentoContrato", "Inclui Item",
                                            &W::btnIncluirAdiantamentoContratoClick);
    btnExcluirAdiantamentoContrato = button(pnlBotoesAdiantamento, "btnExcluirAdiantamentoContrato", "Exclui Item",
                                            &W::btnExcluirAdiantamentoContratoClick);
    btnAlteraAdiantamentoContrato = button(pnlBotoesAdiantamento, "btnAlteraAdiantamentoContrato", "Altera Item",
                                           &W::btnAlteraAdiantamentoContratoClick);
    btnIncluirAplicacoesContrato = button(pnlBotoesAplicacao, "btnIncluirAplicacoesContrato", "Inclui Item",
                                          &W::btnIncluirAplicacoesContratoClick);
    btnExcluirAplicacoesContrato = button(pnlBotoesAplicacao, "btnExcluirAplicacoesContrato", "Exclui Item",
                                          &W::btnExcluirAplicacoesContratoClick);
    btnAlterarAplicacoesContrato = button(pnlBotoesAplicacao, "btnAlterarAplicacoesContrato", "Altera Item",
                                          &W::btnAlterarAplicacoesContratoClick);

    // The totals query has no list of its own; AtualizaTotais() feeds it the footer sums. It has
    // to exist before the first list is opened or posted.
    Q_Total = makeQuery("Q_Total", statements::TotalContratosInvoice);
    DS_Total = ui.component<data::DataSource>("DS_Total");
    DS_Total->setDataSet(Q_Total);
}

// Reads both lists for the current invoice and sets how much the user may do in them. Formats and
// masks are set after open(), once the fields are there to be found, and the totals come last
// because they read the footers of the lists just opened.
void TF_OrdemVendaExportacaoDetalheInvoice::abreContratosCambio()
{
    const QString mask = field(exportParameters(), "MASCARA_CONTRATO_CAMBIO").asString().trimmed();
    for (data::Query *list : {Q_Adiantamento, Q_Aplicacao}) {
        // The list is closed before its parameter changes, so that open() runs the statement for
        // the new invoice and does not leave the former rows in place.
        list->close();
        list->paramByName(QStringLiteral("ID_INVOICE")).setValue(invoiceId());
        list->open();
        list->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
        list->fieldByName(QStringLiteral("NUMERO_CONTRATO")).setEditMask(mask);
    }
    Q_Aplicacao->fieldByName(QStringLiteral("VALOR_REAIS")).setDisplayFormat(QStringLiteral(",0.00"));
    Q_Aplicacao->fieldByName(QStringLiteral("VALOR_TAXA")).setDisplayFormat(QStringLiteral(",0.0000"));
    // Rows are typed into the grids only where the company links contracts from the invoice, and their cells
    // edited only where the integration queue lets the invoice be changed.
    const bool vincula = field(exportParameters(), "PERMITE_VINC_CONTRATO_INVOICE").asFloat() == 1;
    for (QFrame *panel : {pnlBotoesAdiantamento, pnlBotoesAplicacao}) {
        panel->setEnabled(vincula);
        panel->setVisible(vincula);
    }
    for (widgets::GridView *view : {DTVAdiantamento, DTVAplicacao}) {
        view->setNewItemRow(vincula, NovaLinha);
        view->setAllowInsert(vincula);
        // Both conditions are needed to edit cells. With linking on but the integration queue
        // refusing changes, the new-item row is still offered while editing stays off.
        view->setEditable(vincula && duzaAllowsEditing());
    }
    AtualizaTotais();
}

void TF_OrdemVendaExportacaoDetalheInvoice::habilitaContratosDUZA(bool permite)
{
    // Only the include and delete buttons follow this switch; the two "Altera Item" buttons keep
    // their state. The panels themselves are governed separately by abreContratosCambio(), and a
    // button inside a disabled panel stays disabled even when permite is true.
    for (QToolButton *button : {btnIncluirAdiantamentoContrato, btnExcluirAdiantamentoContrato,
                                btnIncluirAplicacoesContrato, btnExcluirAplicacoesContrato})
        button->setEnabled(permite);
}

// Gathers four figures (advances, invoice value, commission percentage and applications), lets the
// statement behind Q_Total derive the totals, and copies the result to the labels. It needs both
// lists and their footers in place, and has to run after any change in them, because
// incluiMovimento() decides on the balance left here.
void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaTotais()
{
    const double adiantamento = somaRodape(DTVAdiantamento, *Q_Adiantamento);
    const double aplicacao = somaRodape(DTVAplicacao, *Q_Aplicacao);
    // Closing first makes open() calculate again with the new parameters.
    Q_Total->close();
    Q_Total->paramByName(QStringLiteral("valor_adiantamento")).setValue(adiantamento);
    // A Null invoice value or commission percentage is passed as 0, so the statement does not
    // receive Null and the totals remain numbers.
    Q_Total->paramByName(QStringLiteral("valor_invoice")).setValue(numero(field(invoice(), "VALOR_MOEDA_VENDA")));
    Q_Total->paramByName(QStringLiteral("percentual_comissao")).setValue(numero(field(order(), "PERCENTUAL_COMISSAO")));
    Q_Total->paramByName(QStringLiteral("valor_aplicacao")).setValue(aplicacao);
    Q_Total->open();
    for (const TotalLabel &entry : TotalLabels) {
        data::Field &total = Q_Total->fieldByName(QLatin1String(entry.column));
        // The format is set before displayText() is read, so the label gets two decimals and
        // thousands separators.
        total.setDisplayFormat(QStringLiteral(",0.00"));
        if (auto *label = findChild<QLabel *>(QString::fromUtf8(entry.label)))
            label->setText(total.displayText());
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnIncluirAdiantamentoContratoClick()
{
    incluiMovimento(*Q_Adiantamento, true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnIncluirAplicacoesContratoClick()
{
    incluiMovimento(*Q_Aplicacao, false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnAlteraAdiantamentoContratoClick()
{
    // With an empty list there is no current movement to change, and the click does nothing.
    if (!Q_Adiantamento->isEmpty())
        movimentaContrato(*Q_Adiantamento, true, MovementAction::Change);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnAlterarAplicacoesContratoClick()
{
    if (!Q_Aplicacao->isEmpty())
        movimentaContrato(*Q_Aplicacao, false, MovementAction::Change);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnExcluirAdiantamentoContratoClick()
{
    excluiMovimento(*Q_Adiantamento, true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnExcluirAplicacoesContratoClick()
{
    excluiMovimento(*Q_Aplicacao, false);
}

// A new movement only while the invoice has a balance to apply.
void TF_OrdemVendaExportacaoDetalheInvoice::incluiMovimento(data::Query &list, bool adiantamento)
{
    // The balance is the one calculated by the last AtualizaTotais(), so Q_Total must be open. A
    // balance of 0.00 is refused and 0.01 is accepted; a Null balance counts as 0 and is refused
    // too.
    if (numero(Q_Total->fieldByName(QStringLiteral("valor_saldo"))) <= 0) {
        widgets::Dialogs::error(SemSaldo);
        return;
    }
    movimentaContrato(list, adiantamento, MovementAction::New);
}

// A liquidated movement is not deleted.
void TF_OrdemVendaExportacaoDetalheInvoice::excluiMovimento(data::Query &list, bool adiantamento)
{
    if (list.isEmpty())
        return;
    // A filled settlement date marks the movement as liquidated. The test is made here, before the
    // movement window is created, so the user gets the message without any window or list being
    // touched.
    if (!list.fieldByName(QStringLiteral("DATA_LIQUIDACAO")).isNull()) {
        widgets::Dialogs::error(JaLiquidado);
        return;
    }
    movimentaContrato(list, adiantamento, MovementAction::Delete);
}

// Prepares a movement window for this invoice, narrows its table to the current movement, and then
// triggers the button that matches the action. The steps depend on their order: pending edits are
// stored, the reopening guard is set, the filters are bound, the table is opened, and only then
// does the action run.
void TF_OrdemVendaExportacaoDetalheInvoice::movimentaContrato(data::Query &list, bool adiantamento,
                                                              MovementAction action)
{
    // The list is read again below: a row still being typed into a grid is stored first. An invoice being
    // typed is stored too, so that the movement has its invoice.
    postGridEdits();
    if (invoice().isEditing()) {
        // After storing, the invoice is put back into editing if Grava() left it, so the user can
        // go on typing where they were.
        Grava();
        if (!invoice().isEditing())
            invoice().edit();
    }
    // Whatever happens below, the list is read again and the totals follow it.
    struct Reabre
    {
        TF_OrdemVendaExportacaoDetalheInvoice &window;
        data::Query &list;
        // Locals are destroyed in reverse order, so the movement window, declared after this
        // guard, is gone before the list is read again.
        ~Reabre()
        {
            // A destructor that lets an exception out ends the program, hence the catch: a failed
            // refresh is logged and the window stays usable.
            try {
                list.close();
                list.open();
                window.AtualizaTotais();
            } catch (const std::exception &error) {
                qCWarning(lcContratos) << "contract list not reopened:" << error.what();
            }
        }
    } reabre{*this, list};

    const std::unique_ptr<TF_MovimentoContratoCambio> movements(windows::createForm<TF_MovimentoContratoCambio>(this));
    // The window is told that it works for one invoice, and for advances or applications, before
    // its table is opened and before any of its buttons is triggered.
    movements->CadastroInvoice = true;
    movements->vId_Invoice = invoiceId();
    movements->vAdiantamentoInvoice = adiantamento;
    movements->vPermitirLiquidar = field(exportParameters(), "PERMITE_LIQ_CONTRATO_INVOICE").asFloat() == 1;

    data::Query &table = *movements->MainTable;
    // The table is closed before its SQL is extended. The lines are added to the statement of this
    // newly created window, so they do not pile up from one call to the next.
    table.close();
    table.sql().addLine(QStringLiteral("WHERE ID_INVOICE = ") + inteiro(invoiceId()));
    movements->Q_Empresa->close();
    // The company list is read afresh before the combo box is given its key, so the key can be
    // matched to a row.
    movements->Q_Empresa->open();
    const double empresa = numero(field(order(), "CODIGO_EMPRESA"));
    movements->DBLookupComboBox1->setKeyValue(inteiro(empresa));
    QDate inicio, fim;
    // With a current movement, the period comes from the list's own MENOR and MAIOR dates and the
    // table is limited to that one movement, whichever action was asked for. This is what places
    // "Altera" and "Exclui" on the row selected in the grid.
    if (!list.isEmpty()) {
        inicio = field(list, "MENOR_DATA_MOVIMENTO").asDateTime().date();
        fim = field(list, "MAIOR_DATA_MOVIMENTO").asDateTime().date();
        table.sql().addLine(QStringLiteral("AND ID_MOVIMENTO_CONTRATO_CAMBIO = ") +
                            inteiro(numero(field(list, "ID_MOVIMENTO_CONTRATO_CAMBIO"))));
        table.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(0.0);
    } else {
        // Without movements, the last 30 days by the server's date are used, not those of the
        // workstation: on 31 March the period runs from 1 to 31 March.
        fim = U_ZELTA::DataServidor().date();
        inicio = fim.addDays(-30);
        table.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    }
    movements->cxDateEdit1->setDate(inicio);
    movements->cxDateEdit2->setDate(fim);
    // The date boxes and the parameters get the same period, so the window shows what was really
    // queried. In Qt, a valid date with a null time means midnight, so both limits are the start
    // of their day.
    table.paramByName(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(inicio, QTime()));
    table.paramByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(fim, QTime()));
    table.open();
    movements->InverterCamposInvoiceContratoCambio();
    // The action runs through the window's own button handlers, so the rules of the movement
    // window also apply when it is driven from the invoice.
    switch (action) {
    case MovementAction::New: movements->B_NovoClick(); break;
    case MovementAction::Change: movements->B_AlteraClick(); break;
    case MovementAction::Delete: movements->B_ExcluiClick(); break;
    }
}

// Typing rows straight into the two grids: the lists' handlers, the lookups of "Banco" and "Contrato Câmbio",
// the checked cells of the applications, the 1000-character notes and the grids' pop-up menus.
void TF_OrdemVendaExportacaoDetalheInvoice::ligaDigitacaoContratos()
{
    widgets::LayoutBuilder ui(this);
    struct Grade
    {
        data::Query *list;
        widgets::GridView *view;
        widgets::Grid *grid;
        void (W::*afterInsert)(data::DataSet &);
        void (W::*beforePost)(data::DataSet &);
        const char *menu, *adiciona, *exclui;
        QMenu *&popup;
    };
    const Grade grades[] = {
        {Q_Adiantamento, DTVAdiantamento, cxGridAdiantamento, &W::Q_AdiantamentoAfterInsert,
         &W::Q_AdiantamentoBeforePost, "PopupAdiantamento", "AdicionaAdiantamento1", "ExcluiAdiantamento1",
         PopupAdiantamento},
        {Q_Aplicacao, DTVAplicacao, cxGridAplicacao, &W::Q_AplicacaoAfterInsert, &W::Q_AplicacaoBeforePost,
         "PopupAplicacao", "AdicionaAplicacao1", "ExcluiAplicacao1", PopupAplicacao},
    };
    for (const Grade &grade : grades) {
        // list refers to the query itself, not to the loop variable, so the lambdas that capture
        // it by reference remain valid after the loop for as long as the query exists.
        data::Query &list = *grade.list;
        ui.bind(list.afterInsert, grade.afterInsert);
        ui.bind(list.beforePost, grade.beforePost);
        // The change is written at once, and the totals follow it.
        const auto grava = [this](data::DataSet &dataSet) {
            auto &query = static_cast<data::Query &>(dataSet);
            query.applyUpdates();
            query.commitUpdates();
            AtualizaTotais();
        };
        list.afterPost = grava;
        list.afterDelete = grava;

        grade.view->setEnterMovesToNextCell(true);
        // A liquidated movement is settled: its row takes no input, as the movement editor locks it.
        grade.view->setRecordReadOnly([view = grade.view](int row) {
            widgets::GridSource *rows = view->source();
            // The row is locked as soon as DATA_LIQUIDACAO holds a value. The value is read by row
            // number from the grid's source, because the row being asked about need not be the
            // current one.
            return rows->value(row, rows->fieldIndex(QStringLiteral("DATA_LIQUIDACAO"))).isValid();
        });
        widgets::GridColumn *banco = grade.view->columnByField(QStringLiteral("CODIGO_BANCO"));
        banco->setEditor(widgets::ColumnEditor::Button);
        connect(banco, &widgets::GridColumn::buttonClicked, this, [this, &list](int) { bancoButtonClick(list); });
        banco->onValidate = [this, &list](QString &text) { bancoValidate(list, text); };
        widgets::GridColumn *contrato = grade.view->columnByField(QStringLiteral("NUMERO_CONTRATO"));
        contrato->setEditor(widgets::ColumnEditor::Button);
        connect(contrato, &widgets::GridColumn::buttonClicked, this, [this, &list](int) { contratoButtonClick(list); });
        widgets::GridColumn *note = grade.view->columnByField(QStringLiteral("OBSERVACAO"));
        note->setEditor(widgets::ColumnEditor::PopupMemo);
        // Longer text is cut without a message: 1200 characters keep the first 1000. Shorter text
        // is not changed.
        note->onValidate = [](QString &text) { text.truncate(TamanhoObservacao); };

        // "Adiciona" and "Exclui" of the grid's pop-up menu run nothing.
        grade.popup = widgets::popupMenu(this, QLatin1String(grade.menu));
        ui.item(grade.popup, QLatin1String(grade.adiciona), {"Adiciona"}, Qt::Key_Insert);
        ui.item(grade.popup, QLatin1String(grade.exclui), {"Exclui"}, Qt::CTRL | Qt::Key_Delete);
        widgets::attachPopupMenu(grade.grid, grade.popup);
    }
    // Only applications read the contract while the number is being typed, since they show its
    // rate and the value in reais. For an advance, a typed number is checked when the row is
    // posted.
    DTVAplicacao->columnByField(QStringLiteral("NUMERO_CONTRATO"))->onValidate = [this](QString &text) {
        DTVAplicacaoNUMERO_CONTRATOPropertiesValidate(text);
    };
    DTVAplicacao->columnByField(QStringLiteral("VALOR"))->onValidate = [this](QString &text) {
        DTVAplicacaoVALORPropertiesValidate(text);
    };
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoAfterInsert(data::DataSet &)
{
    novaLinhaContrato(*Q_Adiantamento, true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoAfterInsert(data::DataSet &)
{
    novaLinhaContrato(*Q_Aplicacao, false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoBeforePost(data::DataSet &)
{
    conferirLinhaContrato(*Q_Adiantamento, true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoBeforePost(data::DataSet &)
{
    conferirLinhaContrato(*Q_Aplicacao, false);
}

// A typed row names a contract, and its value passes the checks a movement passes in the movement windows
// (the balances, a value above 0), with their texts.
void TF_OrdemVendaExportacaoDetalheInvoice::conferirLinhaContrato(data::Query &list, bool adiantamento)
{
    // The contract comes first because it fills in ID_CONTRATO_CAMBIO, so the balance checks below
    // work on a row that already has its contract. When none is found, they are not reached.
    localizaContrato(list, adiantamento);
    // The balances are read from the database only if the row calls for it. The check of the value
    // itself is outside this condition and runs for every row.
    if (confereSaldos(list)) {
        data::Query saldos(data::Generation::First);
        saldos.setDatabaseName(QStringLiteral("Data_Base"));
        saldos.sql().setText(statements::SaldosMovimento);
        bindSaldosMovimento(saldos, list);
        saldos.open();
        conferirSaldosMovimento(list, saldos);
    }
    conferirValorMovimento(list);
}

// A new advance proposes the order's preferred contract.
void TF_OrdemVendaExportacaoDetalheInvoice::novaLinhaContrato(data::Query &list, bool adiantamento)
{
    // The key is taken from the sequence when the row is inserted, not when it is stored, so the
    // row has its identity while it is being typed.
    field(list, "ID_MOVIMENTO_CONTRATO_CAMBIO")
        .setValue(U_ZELTA::ProximaSequencia(QStringLiteral("zelta_fin.sq_movimento_contrato_cambio")));
    field(list, "CODIGO_EMPRESA").setValue(field(order(), "CODIGO_EMPRESA").value());
    // This flag is what separates the two kinds of movement, as both lists write with the same
    // statements.
    field(list, "ADIANTAMENTO").setValue(adiantamento ? 1.0 : 0.0);
    field(list, "ID_INVOICE").setValue(invoiceId());
    // Starting from 0 instead of Null does not make the row acceptable: a value above 0 is still
    // demanded when it is posted.
    field(list, "VALOR").setValue(0.0);
    // Applications stop here, and so does an order without a preferred contract; a number made
    // only of blanks counts as none. Bank and number are proposed together, because a contract is
    // identified by both.
    if (!adiantamento || field(order(), "NUMERO_CONTRATO_PREFERENCIA").asString().trimmed().isEmpty())
        return;
    field(list, "CODIGO_BANCO").setValue(field(order(), "CODIGO_BANCO_PREFERENCIA").value());
    field(list, "NOME_BANCO").setValue(field(order(), "NOME_BANCO_PREFERENCIA").value());
    field(list, "NUMERO_CONTRATO").setValue(field(order(), "NUMERO_CONTRATO_PREFERENCIA").value());
}

// The row's bank and number name one contract of the company group (of the row's company for an advance, of
// the order's for an application); a row naming none is not stored.
void TF_OrdemVendaExportacaoDetalheInvoice::localizaContrato(data::Query &list, bool adiantamento)
{
    // The movement refers to the invoice by its id, so an invoice not yet stored is stored first.
    // This covers only a new invoice; one being changed is left in editing.
    if (invoice().state() == data::DataSetState::Insert) {
        Grava();
        Altera();
    }
    const data::Variant empresa =
        adiantamento ? field(list, "CODIGO_EMPRESA").value() : field(order(), "CODIGO_EMPRESA").value();
    Leitura contrato(adiantamento ? statements::ContratoAdiantamento : statements::ContratoAplicacao,
                     {{"codigo_banco", field(list, "CODIGO_BANCO").value()},
                      {"numero_contrato", field(list, "NUMERO_CONTRATO").value()},
                      {"codigo_empresa", empresa}});
    const bool achou = !contrato.query.isEmpty();
    // The id is overwritten either way. If the user changes the number to one that does not exist,
    // the row does not keep the id of the former contract.
    field(list, "ID_CONTRATO_CAMBIO")
        .setValue(achou ? field(contrato.query, "ID_CONTRATO_CAMBIO").value() : data::Variant::null());
    if (!adiantamento) {
        // An application takes its rate from the contract again when stored, replacing what was
        // set while typing. Without a contract the rate becomes Null and the value in reais
        // becomes 0.
        field(list, "VALOR_TAXA")
            .setValue(achou ? field(contrato.query, "VALOR_CAMBIO").value() : data::Variant::null());
        valorReais(list);
    }
    if (!achou) {
        widgets::Dialogs::error(ContratoInexistente);
        // The user has already seen the message, so the post is interrupted without a second one.
        // The row stays with the contract fields cleared.
        data::silentAbort();
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::bancoButtonClick(data::Query &list)
{
    const data::Variant chosen =
        windows::F_PesquisaGlobal5->Open(statements::PesquisaBancoContrato, 1, 1, Contendo, windows::pgWordSearch, {});
    // Nothing chosen means nothing changed: the row is not even put into editing.
    if (chosen.isNull())
        return;
    emEdicao(list);
    field(list, "CODIGO_BANCO").setValue(chosen);
    // The name is looked up again by code, since the search returns only the chosen code. Without
    // this, the grid would show the new bank beside the former name.
    field(list, "NOME_BANCO")
        .setValue(U_ZELTA::BuscaValor(QStringLiteral("zelta_fin.banco"), QStringLiteral("nome"),
                                      QStringLiteral("codigo_banco"), {}, chosen));
}

void TF_OrdemVendaExportacaoDetalheInvoice::bancoValidate(data::Query &list, QString &text)
{
    emEdicao(list);
    data::Field &banco = field(list, "CODIGO_BANCO");
    // The text goes through the field first, and the name is then searched with the field's
    // converted value, not with the raw text.
    banco.setText(text);
    field(list, "NOME_BANCO")
        .setValue(U_ZELTA::BuscaValor(QStringLiteral("zelta_fin.banco"), QStringLiteral("nome"),
                                      QStringLiteral("codigo_banco"), {}, banco.value()));
}

void TF_OrdemVendaExportacaoDetalheInvoice::contratoButtonClick(data::Query &list)
{
    const data::Field &banco = field(list, "CODIGO_BANCO");
    // The search lists the contracts of one bank, so without a bank there is nothing to search
    // for.
    if (banco.isNull()) {
        widgets::Dialogs::warning(InformeBanco, QStringLiteral("Atenção"));
        return;
    }
    QString sql = statements::PesquisaContratoBanco;
    // The search window receives finished text and no parameters, so the placeholders are replaced
    // here, with whole numbers only. For company 2 and bank 341 the statement ends up with 2 and
    // 341 in their places.
    sql.replace(QStringLiteral(":codigo_empresa"), inteiro(numero(field(order(), "CODIGO_EMPRESA"))));
    sql.replace(QStringLiteral(":codigo_banco"), inteiro(banco.asFloat()));
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(sql, 1, 1, Contendo, windows::pgWordSearch, {});
    if (chosen.isNull())
        return;
    emEdicao(list);
    field(list, "NUMERO_CONTRATO").setValue(chosen);
    // An advance needs only the number. An application goes on to read the contract's rate, and
    // valorReais() must come after the rate is set, because it multiplies by it.
    if (&list != Q_Aplicacao)
        return;
    Leitura contrato(statements::ContratoDoBanco, {{"numero_contrato", chosen}, {"codigo_banco", banco.value()}});
    field(list, "VALOR_TAXA").setValue(field(contrato.query, "VALOR_CAMBIO").value());
    valorReais(list);
    field(list, "NOME_BANCO").setValue(field(contrato.query, "NOME_BANCO").value());
}

// A typed number reads the contract among the order's company and the branches of its head office; the row
// is checked again against the whole company group when it is stored.
void TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoNUMERO_CONTRATOPropertiesValidate(QString &text)
{
    data::Query &row = *Q_Aplicacao;
    emEdicao(row);
    // The text is stored in the field before the read, so that the contract is searched with the
    // value as the field holds it.
    field(row, "NUMERO_CONTRATO").setText(text);
    Leitura contrato(statements::ContratoDigitado, {{"numero_contrato", field(row, "NUMERO_CONTRATO").value()},
                                                    {"codigo_empresa", field(order(), "CODIGO_EMPRESA").value()}});
    const bool achou = !contrato.query.isEmpty();
    // An unknown number is not refused here: the rate and the value in reais become 0 and the bank
    // name is emptied, which shows the user that nothing was found. The refusal comes from
    // localizaContrato() when the row is posted.
    field(row, "VALOR_TAXA").setValue(achou ? numero(field(contrato.query, "VALOR_CAMBIO")) : 0.0);
    valorReais(row);
    field(row, "NOME_BANCO").setValue(achou ? field(contrato.query, "NOME_BANCO").asString() : QString());
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoVALORPropertiesValidate(QString &text)
{
    emEdicao(*Q_Aplicacao);
    // VALOR is set before the product is calculated; in the opposite order, VALOR_REAIS would
    // still reflect the value from before the typing.
    field(*Q_Aplicacao, "VALOR").setText(text);
    valorReais(*Q_Aplicacao);
}

} // namespace zelta::exportorders

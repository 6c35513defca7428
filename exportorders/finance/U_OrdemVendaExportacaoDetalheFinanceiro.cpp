// The detail window's "Financeiro" tab: the order's financial summary, the discounts on its invoices'
// receivable titles, every exchange-contract movement of the order's invoices, with its national value and the
// exchange variation of its liquidation, and the sale value not yet covered.
#include "exportorders/finance/U_OrdemVendaExportacaoDetalheDesconto.h"
#include "exportorders/movements/MovementStatements.h"
#include "exportorders/orders/OneUseQuery.h"
#include "exportorders/orders/OrderStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/db/OracleNumber.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace zelta::exportorders {

namespace {

// The list's columns in the dataset's order; each caption is made from its name.
constexpr const char *ContractColumns[] = {
    "DATA_MOVIMENTO",  "NUMERO_INVOICE",       "VALOR",          "ADIANTAMENTO",
    "NUMERO_CONTRATO", "VALOR_TAXA",           "VALOR_REAIS",    "NOME_BANCO",
    "DATA_LIQUIDACAO", "VALOR_LIQUIDACAO_MOV", "VALOR_ORIGINAL", "VALOR_LIQUIDACAO_MOEDA",
    "VARIACAO_CAMBIO",
};

// Turns a column name into its heading: VALOR_LIQUIDACAO_MOV is lowered, split at the underscores
// and capitalised word by word into "Valor Liquidacao Mov". The names must not begin or end with
// an underscore or contain two in a row, since an empty word has no first letter to raise.
QString captionOf(const char *field)
{
    QStringList words = QString::fromLatin1(field).toLower().split(u'_');
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(u' ');
}

} // namespace

// Builds the tab's controls and queries without opening any of them; the data arrives later
// through abreResumoFinanceiro, abreDescontos and abreContratoCambio. The calls create the summary
// first, then the discounts, then the balance label and the contract grid.
void TF_OrdemVendaExportacaoDetalhe::buildFinanceTab()
{
    buildFinancialSummary();
    buildDiscounts();
    widgets::LayoutBuilder ui(this);
    Q_ContratoCambio = ui.component<data::Query>("Q_ContratoCambio", data::Generation::First);
    Q_ContratoCambio->setDatabaseName(QStringLiteral("Data_Base"));
    Q_ContratoCambio->sql().setText(statements::ContratosCambioOrdem);
    // Bound here, before the first open, so that the formats and the contract mask are in place
    // from the first time the rows are shown.
    ui.bind(Q_ContratoCambio->afterOpen, &TF_OrdemVendaExportacaoDetalhe::Q_ContratoCambioAfterOpen);
    DS_ContratoCambio = ui.component<data::DataSource>("DS_ContratoCambio");
    DS_ContratoCambio->setDataSet(Q_ContratoCambio);
    lbSaldoAplicacaoContrato = widgets::label(TabFinanceiro, QStringLiteral("lbSaldoAplicacaoContrato"), QString());
    cxGridContratoCambio = widgets::make<widgets::Grid>(TabFinanceiro, QStringLiteral("cxGridContratoCambio"));
    widgets::place(TabFinanceiro, cxGridContratoCambio, 1);
    DTVContratoCambio = new widgets::GridView(this, QStringLiteral("DTVContratoCambio"));
    DTVContratoCambio->setDataSource(DS_ContratoCambio);
    // The contract list is for viewing only: insertion, deletion and editing are all switched off,
    // and the query gets no update object, unlike the discounts.
    DTVContratoCambio->setAllowInsert(false);
    DTVContratoCambio->setAllowDelete(false);
    DTVContratoCambio->setEditable(false);
    for (const char *field : ContractColumns)
        widgets::addColumns(DTVContratoCambio, {{QLatin1String(field), captionOf(field), 100, {}, true}});
    // 1 for an advance, 0 for an application: a tick.
    widgets::GridColumn *advance = DTVContratoCambio->columnByField(QStringLiteral("ADIANTAMENTO"));
    advance->setEditor(widgets::ColumnEditor::CheckBox);
    advance->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    cxGridContratoCambio->setRootView(DTVContratoCambio);
}

// Reloads the contract movements for the list's current order and then shows how much of its
// invoices' sale value they leave uncovered.
void TF_OrdemVendaExportacaoDetalhe::abreContratoCambio()
{
    // Closed first so that the statement runs again with the new order id, even when the tab
    // already shows another order.
    Q_ContratoCambio->close();
    Q_ContratoCambio->paramByName(QStringLiteral("id_ordem_Venda"))
        .setValue(listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_ContratoCambio->open();
    // The applied total is a column of the result, so it is read from the row the query stands on
    // after opening instead of being summed over the rows.
    const data::Field &aplicado = Q_ContratoCambio->fieldByName(QStringLiteral("VALOR_TOTAL_APLICADO"));
    // No rows, or a null total, counts as nothing applied, so the balance is then the whole sale
    // value.
    const sql::Decimal total = Q_ContratoCambio->isEmpty() || aplicado.isNull()
                                   ? sql::Decimal::fromInteger(0)
                                   : sql::Decimal::fromDouble(aplicado.asFloat());
    // With invoices worth 100000 and 60000 applied, the label shows a balance of 40000. When more
    // is applied than sold the result is negative, and it is shown as such, without being cut at
    // zero.
    lbSaldoAplicacaoContrato->setText(widgets::numberText((valorVendaInvoices() - total).toDouble(), 2, true));
}

// The sale value of the order's invoices, as the invoice list computes it and its footer sums it, read from
// the database whether or not "Invoices" was shown; 0 for an order without invoices (a new one among them).
sql::Decimal TF_OrdemVendaExportacaoDetalhe::valorVendaInvoices() const
{
    // Answered before any query is built, so an order not yet saved does not have its invoices
    // searched for.
    if (isNewOrder())
        return sql::Decimal::fromInteger(0);
    OneUseQuery invoices(statements::InvoicesOrdem);
    // The types are set before the values because id_invoice is bound as null, and a null gives no
    // hint of the type the statement expects.
    for (const char *param : {"utiliza_valor_base_fob", "id_ordem_venda", "id_invoice"})
        invoices.query.paramByName(QLatin1String(param)).setDataType(data::DataType::Float);
    // UTILIZA_VALOR_BASE_FOB is read from the export parameters, so Q_ParametroExportacao has to
    // be open before the balance is calculated.
    invoices.bind("id_ordem_venda", order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value())
        .bind("utiliza_valor_base_fob",
              Q_ParametroExportacao->fieldByName(QStringLiteral("UTILIZA_VALOR_BASE_FOB")).value())
        .bind("id_invoice", data::Variant::null());
    invoices.query.open();
    // Amounts are added as decimals because repeated addition of doubles lets small binary errors
    // build up: ten times 0.1 does not give exactly 1.
    sql::Decimal sum = sql::Decimal::fromInteger(0);
    // Invoices without a sale value are skipped, so one null does not spoil the sum: 500, null and
    // 250 give 750.
    for (; !invoices.query.eof(); invoices.query.next())
        if (const data::Field &value = invoices.query.fieldByName(QStringLiteral("VALOR_MOEDA_VENDA")); !value.isNull())
            sum = sum + sql::Decimal::fromDouble(value.asFloat());
    return sum;
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContratoCambioAfterOpen(data::DataSet &DataSet)
{
    // The liquidation's amounts and the exchange variation are money as the value beside them is.
    for (const char *name : {"VALOR", "VALOR_TOTAL_APLICADO", "VALOR_REAIS", "VALOR_LIQUIDACAO_MOV", "VALOR_ORIGINAL",
                             "VALOR_LIQUIDACAO_MOEDA", "VARIACAO_CAMBIO"})
        DataSet.fieldByName(QLatin1String(name)).setDisplayFormat(QStringLiteral(",0.00"));
    DataSet.fieldByName(QStringLiteral("VALOR_TAXA")).setDisplayFormat(QStringLiteral(",0.0000"));
    // The mask comes from the export parameters and so can differ between installations. It is
    // trimmed because surrounding blanks would otherwise become part of the mask.
    // Q_ParametroExportacao must be open before the contracts are.
    DataSet.fieldByName(QStringLiteral("NUMERO_CONTRATO"))
        .setEditMask(
            Q_ParametroExportacao->fieldByName(QStringLiteral("MASCARA_CONTRATO_CAMBIO")).asString().trimmed());
}

// "Resumo Financeiro": what the order is worth (PREVISTO) beside what its payment orders brought (RECEBIDO).
void TF_OrdemVendaExportacaoDetalhe::buildFinancialSummary()
{
    widgets::LayoutBuilder ui(this);
    Q_ResumoFinanceiro = ui.component<data::Query>("Q_ResumoFinanceiro", data::Generation::First);
    Q_ResumoFinanceiro->setDatabaseName(QStringLiteral("Data_Base"));
    Q_ResumoFinanceiro->sql().setText(statements::ResumoFinanceiro);
    // The type is declared once here; reopenForOrder later sets only the value.
    Q_ResumoFinanceiro->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setDataType(data::DataType::Float);
    ui.bind(Q_ResumoFinanceiro->afterOpen, &TF_OrdemVendaExportacaoDetalhe::Q_ResumoFinanceiroAfterOpen);
    DS_ResumoFinanceiro = ui.component<data::DataSource>("DS_ResumoFinanceiro");
    DS_ResumoFinanceiro->setDataSet(Q_ResumoFinanceiro);

    gbResumoFinanceiro = widgets::make<QGroupBox>(TabFinanceiro, QStringLiteral("gbResumoFinanceiro"),
                                                  QStringLiteral("Resumo Financeiro"));
    auto *grid = new QGridLayout(gbResumoFinanceiro);
    grid->addWidget(widgets::label(gbResumoFinanceiro, QStringLiteral("lblPrevisto"), QStringLiteral("PREVISTO")), 0,
                    1);
    grid->addWidget(widgets::label(gbResumoFinanceiro, QStringLiteral("lblRecebido"), QStringLiteral("RECEBIDO")), 0,
                    3);
    // The position is that of the caption; the bound value goes into the column to its right.
    struct Cell
    {
        int row, column;
        const char *caption, *field;
    };
    // Captions in column 0 put their values in column 1, under PREVISTO, and captions in column 2
    // put theirs in column 3, under RECEBIDO. The estimated value has no received counterpart, so
    // the right half of row 1 stays empty.
    const Cell cells[] = {
        {1, 0, "Valor Estimado ", "VALOR_ESTIMADO_PREVISTO"},
        {2, 0, "Adiantamento ", "VALOR_ADTO_PREVISTO"},
        {3, 0, "Saldo ", "VALOR_SALDO_PREVISTO"},
        {2, 2, "Adiantamento ", "VALOR_ADTO_RECEBIDO"},
        {3, 2, "Saldo ", "VALOR_SALDO_RECEBIDO"},
    };
    for (const Cell &cell : cells) {
        grid->addWidget(new QLabel(QString::fromUtf8(cell.caption), gbResumoFinanceiro), cell.row, cell.column);
        auto *value = new widgets::DataLabel(gbResumoFinanceiro);
        // The object name is derived from the field, for example dbVALOR_ADTO_PREVISTO, which
        // keeps the labels distinct as long as no field appears twice in the table.
        value->setObjectName(QStringLiteral("db") + QLatin1String(cell.field));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->bind(DS_ResumoFinanceiro, QLatin1String(cell.field));
        grid->addWidget(value, cell.row, cell.column + 1);
    }
}

// Shared by the summary and the discounts. Closing before setting the parameter makes the
// statement run afresh, so calling it again for the same order also works as a refresh.
void TF_OrdemVendaExportacaoDetalhe::reopenForOrder(data::Query &query, const QString &param)
{
    query.close();
    query.paramByName(param).setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    query.open();
}

void TF_OrdemVendaExportacaoDetalhe::abreResumoFinanceiro()
{
    reopenForOrder(*Q_ResumoFinanceiro, QStringLiteral("ID_ORDEM_VENDA"));
}

void TF_OrdemVendaExportacaoDetalhe::Q_ResumoFinanceiroAfterOpen(data::DataSet &DataSet)
{
    // The list covers more amounts than the five the summary box shows. The blank at the end of
    // the format keeps the right-aligned numbers off the edge of their labels.
    for (const char *name : {"VALOR_ESTIMADO_PREVISTO", "VALOR_ADTO_PREVISTO", "VALOR_ADTO_RECEBIDO",
                             "VALOR_SLD_RECEBIDO", "VALOR_MOV_DEBITO", "VALOR_MOV_CREDITO", "VALOR_SALDO_PREVISTO",
                             "VALOR_SALDO_RECEBIDO", "VALOR_TOTAL_LIQUIDO", "VALOR_TOTAL_LIQUIDO_OP"})
        DataSet.fieldByName(QLatin1String(name)).setDisplayFormat(QStringLiteral(",0.00 "));
}

namespace {

constexpr int Contendo = 3;

// Writes a discount's cached change at once.
void applyAtOnce(data::DataSet &dataSet)
{
    // The cast holds because this is reached only from the afterDelete and afterPost events of
    // Q_Desconto, which is a Query. Attaching it to another kind of data set would be undefined
    // behaviour.
    auto &query = static_cast<data::Query &>(dataSet);
    // The order matters: applyUpdates sends the cached change through the statements of
    // UPD_Desconto, and commitUpdates then clears it from the cache. Without the second call the
    // same change would still be pending at the next post.
    query.applyUpdates();
    query.commitUpdates();
}

} // namespace

// "Descontos": the grid typed in directly, with the buttons and pop-up menu that go through the discount window.
void TF_OrdemVendaExportacaoDetalhe::buildDiscounts()
{
    using W = TF_OrdemVendaExportacaoDetalhe;
    widgets::LayoutBuilder ui(this);
    Q_Desconto = ui.component<data::Query>("Q_Desconto", data::Generation::First);
    Q_Desconto->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Desconto->sql().setText(statements::Descontos);
    Q_Desconto->paramByName(QStringLiteral("id_ordem_venda")).setDataType(data::DataType::Float);
    // The three statements do the writing for Q_Desconto, whose own text only reads. A column
    // added to the discount has to be added to the insert and modify statements as well to be
    // stored.
    UPD_Desconto = ui.component<data::UpdateSql>("UPD_Desconto");
    UPD_Desconto->setInsertSql(statements::InsereDesconto);
    UPD_Desconto->setModifySql(statements::AlteraDesconto);
    UPD_Desconto->setDeleteSql(statements::ExcluiDesconto);
    // With cached updates a post or a delete reaches only the local cache, so the afterPost and
    // afterDelete handlers below are what brings the change to the database.
    Q_Desconto->setCachedUpdates(true);
    Q_Desconto->setUpdateObject(UPD_Desconto);
    ui.bind(Q_Desconto->afterOpen, &W::Q_DescontoAfterOpen);
    ui.bind(Q_Desconto->afterInsert, &W::Q_DescontoAfterInsert);
    ui.bind(Q_Desconto->beforePost, &W::Q_DescontoBeforePost);
    ui.bind(Q_Desconto->afterPost, &W::Q_DescontoAfterPost);
    Q_Desconto->afterDelete = applyAtOnce;
    // This source feeds both the grid and the discount window, which therefore work on the same
    // current record and go through the same events of Q_Desconto.
    DS_Desconto = ui.component<data::DataSource>("DS_Desconto");
    DS_Desconto->setDataSet(Q_Desconto);

    gbDescontos = widgets::make<QGroupBox>(TabFinanceiro, QStringLiteral("gbDescontos"), QStringLiteral("Descontos"));
    new QHBoxLayout(gbDescontos);
    cxGridDesconto = widgets::make<widgets::Grid>(gbDescontos, QStringLiteral("cxGridDesconto"));
    widgets::place(gbDescontos, cxGridDesconto, 1);
    DTV_Desconto = new widgets::GridView(this, QStringLiteral("DTV_Desconto"));
    DTV_Desconto->setDataSource(DS_Desconto);
    // A negative amount appears in parentheses, so -50 reads as (50.00). The national value has
    // two decimals here, while the format set on its field, and the discount window, use three.
    widgets::addColumns(DTV_Desconto, {
                                          {"NUMERO_INVOICE", "Invoice", 90},
                                          {"NUMERO_TITULO", "Título", 90},
                                          {"VALOR", "Valor", 100, ",0.00;(,0.00)"},
                                          {"DATA_TAXA_CAMBIO", "Data Câmbio", 90},
                                          {"VALOR_TAXA_CAMBIO", "Valor Câmbio", 90, ",0.00000;(,0.00000)"},
                                          {"VALOR_MOEDA_NACIONAL", "Valor Nacional", 110, ",0.00;(,0.00)", true},
                                          {"MOTIVO", "Motivo", 260},
                                      });
    DTV_Desconto->setEditable(true);
    DTV_Desconto->setAllowInsert(true);
    DTV_Desconto->setNewItemRow(true, QStringLiteral("Clique aqui para incluir um novo registro"));
    DTV_Desconto->setEnterMovesToNextCell(true);
    // Only the two amounts are totalled; adding up exchange rates would mean nothing.
    for (const char *summed : {"VALOR", "VALOR_MOEDA_NACIONAL"})
        DTV_Desconto->columnByField(QLatin1String(summed))
            ->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral(",0.00")});
    DTV_Desconto->setShowFooter(true);
    widgets::GridColumn *invoice = DTV_Desconto->columnByField(QStringLiteral("NUMERO_INVOICE"));
    invoice->setEditor(widgets::ColumnEditor::Button);
    connect(invoice, &widgets::GridColumn::buttonClicked, this,
            [this](int) { DTV_DescontoNUMERO_INVOICEPropertiesButtonClick(); });
    widgets::GridColumn *title = DTV_Desconto->columnByField(QStringLiteral("NUMERO_TITULO"));
    title->setEditor(widgets::ColumnEditor::Button);
    connect(title, &widgets::GridColumn::buttonClicked, this,
            [this](int) { DTV_DescontoNUMERO_TITULOPropertiesButtonClick(); });
    // Validation of the value and of the rate is used to recalculate the national value while the
    // row is still being typed, before it is posted.
    DTV_Desconto->columnByField(QStringLiteral("VALOR"))->onValidate = [this](QString &text) {
        DTV_DescontoVALORPropertiesValidate(text);
    };
    DTV_Desconto->columnByField(QStringLiteral("VALOR_TAXA_CAMBIO"))->onValidate = [this](QString &text) {
        DTV_DescontoVALOR_TAXA_CAMBIOPropertiesValidate(text);
    };
    DTV_Desconto->columnByField(QStringLiteral("MOTIVO"))->setEditor(widgets::ColumnEditor::Memo);
    cxGridDesconto->setRootView(DTV_Desconto);

    QFrame *buttons = widgets::panel(gbDescontos, QStringLiteral("pnlBotoesDesconto"), Qt::Vertical);
    b_AdicionaDesconto = widgets::toolButton(buttons, QStringLiteral("b_AdicionaDesconto"),
                                             QStringLiteral("Inclui Item"), {}, widgets::glyph(widgets::Glyph::New));
    b_ModificaDesconto = widgets::toolButton(buttons, QStringLiteral("b_ModificaDesconto"),
                                             QStringLiteral("Altera Item"), {}, widgets::glyph(widgets::Glyph::Edit));
    b_ExcluiDesconto = widgets::toolButton(buttons, QStringLiteral("b_ExcluiDesconto"), QStringLiteral("Exclui Item"),
                                           {}, widgets::glyph(widgets::Glyph::Delete));
    static_cast<QBoxLayout *>(buttons->layout())->addStretch(1);
    ui.bind(b_AdicionaDesconto, &W::b_AdicionaDescontoClick);
    ui.bind(b_ModificaDesconto, &W::b_ModificaDescontoClick);
    ui.bind(b_ExcluiDesconto, &W::b_ExcluiDescontoClick);
    PopupDesconto = widgets::popupMenu(this, QStringLiteral("PopupDesconto"));
    // The menu entries carry the keyboard shortcuts: Insert adds, Alt+Return changes and
    // Ctrl+Delete removes. Their handlers click the buttons built above.
    Adiciona2 = ui.item(PopupDesconto, "Adiciona2", {"Adiciona"}, Qt::Key_Insert, &W::Adiciona2Click);
    Modifica2 = ui.item(PopupDesconto, "Modifica2", {"Modifica"}, Qt::ALT | Qt::Key_Return, &W::Modifica2Click);
    Exclui2 = ui.item(PopupDesconto, "Exclui2", {"Exclui"}, Qt::CTRL | Qt::Key_Delete, &W::Exclui2Click);
    widgets::attachPopupMenu(cxGridDesconto, PopupDesconto);
}

void TF_OrdemVendaExportacaoDetalhe::abreDescontos()
{
    reopenForOrder(*Q_Desconto, QStringLiteral("id_ordem_venda"));
}

void TF_OrdemVendaExportacaoDetalhe::Q_DescontoAfterOpen(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("valor")).setDisplayFormat(QStringLiteral(",0.00"));
    DataSet.fieldByName(QStringLiteral("valor_taxa_cambio")).setDisplayFormat(QStringLiteral(",0.00000"));
    DataSet.fieldByName(QStringLiteral("valor_moeda_nacional")).setDisplayFormat(QStringLiteral(",0.000"));
}

// A new discount: its id, the order, no value yet, and the order currency's rate of today (0 when it has none).
void TF_OrdemVendaExportacaoDetalhe::Q_DescontoAfterInsert(data::DataSet &DataSet)
{
    // The id is taken when the row is started, not when it is saved, so an insertion that is
    // abandoned leaves a gap in the numbering.
    DataSet.fieldByName(QStringLiteral("id_ordem_venda_desconto"))
        .setAsFloat(U_ZELTA::ProximaSequencia(QStringLiteral("zelta_ven.sq_ordem_venda_desconto")));
    DataSet.fieldByName(QStringLiteral("id_ordem_venda"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    DataSet.fieldByName(QStringLiteral("valor")).setAsFloat(0);
    // The rate and its date come from one query for the order's currency, so the two always belong
    // together. The user can still overtype either of them.
    data::Query rate(data::Generation::First);
    rate.setDatabaseName(QStringLiteral("Data_Base"));
    rate.sql().setText(statements::TaxaDescontoHoje);
    rate.paramByName(QStringLiteral("codigo_indice"))
        .setValue(order().fieldByName(QStringLiteral("CODIGO_MOEDA")).value());
    rate.open();
    // The national value is not set here; it is first calculated when the value or the rate is
    // entered.
    DataSet.fieldByName(QStringLiteral("valor_taxa_cambio"))
        .setValue(rate.fieldByName(QStringLiteral("VALOR_TAXA")).value());
    DataSet.fieldByName(QStringLiteral("data_taxa_cambio"))
        .setValue(rate.fieldByName(QStringLiteral("DATA_ATUAL")).value());
}

// The typed invoice must be one of the order's, and the typed title one of that invoice's containers.
void TF_OrdemVendaExportacaoDetalhe::Q_DescontoBeforePost(data::DataSet &DataSet)
{
    // Runs before each post of Q_Desconto, whether the row was typed in the grid or edited in the
    // discount window, so numbers typed by hand are checked as well as those picked from a lookup.
    data::Query invoice(data::Generation::First);
    invoice.setDatabaseName(QStringLiteral("Data_Base"));
    invoice.sql().setText(statements::InvoiceDesconto);
    invoice.paramByName(QStringLiteral("id_ordem_venda"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    invoice.paramByName(QStringLiteral("numero_invoice"))
        .setValue(DataSet.fieldByName(QStringLiteral("NUMERO_INVOICE")).value());
    invoice.open();
    if (invoice.isEmpty()) {
        widgets::Dialogs::error(QStringLiteral("Invoice inexistente ou não pertence a esta ordem de venda !"));
        // The user has already seen the message, so the post is stopped without a second one.
        // Nothing below may run after this, as there is no invoice row to take the id from.
        data::silentAbort();
    }
    // The user works with the invoice number, but the discount refers to the invoice by id. This
    // has to be written before the title check, which reads ID_INVOICE back from the record.
    DataSet.fieldByName(QStringLiteral("ID_INVOICE"))
        .setValue(invoice.fieldByName(QStringLiteral("ID_INVOICE")).value());

    data::Query title(data::Generation::First);
    title.setDatabaseName(QStringLiteral("Data_Base"));
    title.sql().setText(statements::TituloDesconto);
    // Searching within the invoice just found rejects a title that exists but belongs to another
    // invoice, for instance when the invoice was changed and the old title number stayed behind.
    title.paramByName(QStringLiteral("id_invoice")).setValue(DataSet.fieldByName(QStringLiteral("ID_INVOICE")).value());
    title.paramByName(QStringLiteral("numero_titulo"))
        .setValue(DataSet.fieldByName(QStringLiteral("NUMERO_TITULO")).value());
    title.open();
    if (title.isEmpty()) {
        widgets::Dialogs::error(QStringLiteral("Título inexistente ou não pertence a invoice informada !"));
        data::silentAbort();
    }
    // Likewise, the title's own key is stored beside the number typed. It is refreshed on each
    // post, so it follows a changed title number.
    DataSet.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .setValue(title.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
}

void TF_OrdemVendaExportacaoDetalhe::Q_DescontoAfterPost(data::DataSet &DataSet)
{
    applyAtOnce(DataSet);
}

// The lookups put the chosen number into the row, which goes into editing first; a cancelled one changes nothing.
void TF_OrdemVendaExportacaoDetalhe::DTV_DescontoNUMERO_INVOICEPropertiesButtonClick()
{
    // The search text is built by the same function the discount window uses, but from another
    // statement.
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(
        pesquisaInvoiceDesconto(statements::PesquisaInvoiceDesconto,
                                order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value()),
        1, 2, Contendo, windows::pgWordSearch, {});
    if (chosen.isNull())
        return;
    // The row is put into editing only after a choice was made, so opening the lookup and closing
    // it again does not leave the row half edited.
    if (!Q_Desconto->isEditing())
        Q_Desconto->edit();
    Q_Desconto->fieldByName(QStringLiteral("NUMERO_INVOICE")).setValue(chosen);
}

void TF_OrdemVendaExportacaoDetalhe::DTV_DescontoNUMERO_TITULOPropertiesButtonClick()
{
    // The invoice number is read from the current row, so the titles offered depend on what stands
    // there when the button is pressed; the invoice has to be entered first.
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(
        pesquisaTituloDesconto(statements::PesquisaTituloDesconto,
                               order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value(),
                               Q_Desconto->fieldByName(QStringLiteral("NUMERO_INVOICE")).asString()),
        1, 2, Contendo, windows::pgWordSearch, {});
    if (chosen.isNull())
        return;
    if (!Q_Desconto->isEditing())
        Q_Desconto->edit();
    Q_Desconto->fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(chosen);
}

void TF_OrdemVendaExportacaoDetalhe::DTV_DescontoVALORPropertiesValidate(QString &text)
{
    // The typed text is put into the field first, because the calculation reads the field and
    // would otherwise use the previous amount. Changing 100 to 200 at a rate of 5 must give 1000,
    // not 500.
    Q_Desconto->fieldByName(QStringLiteral("VALOR")).setText(text);
    valorMoedaNacionalDesconto(*Q_Desconto);
}

void TF_OrdemVendaExportacaoDetalhe::DTV_DescontoVALOR_TAXA_CAMBIOPropertiesValidate(QString &text)
{
    // As with the amount, the new rate must be in the field before the product is taken: 200 at a
    // rate changed from 5 to 6 gives 1200.
    Q_Desconto->fieldByName(QStringLiteral("VALOR_TAXA_CAMBIO")).setText(text);
    valorMoedaNacionalDesconto(*Q_Desconto);
}

void TF_OrdemVendaExportacaoDetalhe::b_AdicionaDescontoClick()
{
    // The editor works directly on Q_Desconto, so a discount added here gets its id, order and
    // rate from Q_DescontoAfterInsert, just as one typed in the grid does. The discount window
    // must have been created before the buttons are used.
    F_OrdemVendaExportacaoDetalheDesconto->NovoRegistro(*Q_Desconto);
}

void TF_OrdemVendaExportacaoDetalhe::b_ModificaDescontoClick()
{
    F_OrdemVendaExportacaoDetalheDesconto->AlteraRegistro(*Q_Desconto);
}

void TF_OrdemVendaExportacaoDetalhe::b_ExcluiDescontoClick()
{
    // The deletion reaches the database through the afterDelete event of Q_Desconto.
    F_OrdemVendaExportacaoDetalheDesconto->ExcluiRegistro(*Q_Desconto, true, 0);
}

void TF_OrdemVendaExportacaoDetalhe::Adiciona2Click()
{
    // Going through the button makes its enabled state govern the menu and the Insert key too, so
    // disabling the button is enough to block all three ways.
    if (b_AdicionaDesconto->isEnabled())
        b_AdicionaDesconto->click();
}

void TF_OrdemVendaExportacaoDetalhe::Modifica2Click()
{
    if (b_ModificaDesconto->isEnabled())
        b_ModificaDesconto->click();
}

void TF_OrdemVendaExportacaoDetalhe::Exclui2Click()
{
    // The same test as for adding and changing: without it, Ctrl+Delete would still ask for a
    // deletion while the button is disabled.
    if (b_ExcluiDesconto->isEnabled())
        b_ExcluiDesconto->click();
}

} // namespace zelta::exportorders

/*
 * Runs a list window over exchange-contract movements and holds the rules a movement must meet
 * before it is posted or deleted. The filter supplies company and period to MainTable, and adding,
 * editing and deleting go through one editor form that receives that same dataset. The dataset's
 * events therefore fill new rows and check posts here, wherever the posting starts. The balance
 * functions outside the class take plain datasets, so they can be used without this window.
 * FormCreate must run before any action or post, because it creates the editor whose Q_Total the
 * post checks read.
 */
#include "exportorders/movements/U_MovimentoContratoCambio.h"

#include "exportorders/movements/MovementStatements.h"
#include "exportorders/movements/U_MovimentoContratoCambioDetalhe.h"
#include "framework/session/U_ZELTA.h"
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
#include <QToolButton>

namespace zelta::exportorders {

using namespace U_ZELTA;

// Points to the editor of the list window created last. With two list windows open it names the
// second one's editor, so the methods here work through m_detalhe instead.
TF_MovimentoContratoCambioDetalhe *F_MovimentoContratoCambioDetalhe = nullptr;

namespace {

const QString DataBase = QStringLiteral("Data_Base");
const QString MovementKey = QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO");
const QDate DiaZero(1899, 12, 30); // day 0 of the dates the movement windows count

// Refuses the operation under way with an error box (or a warning) and the silent abort.
[[noreturn]] void recusa(const QString &text, bool warning = false)
{
    if (warning)
        widgets::Dialogs::warning(text);
    else
        widgets::Dialogs::error(text);
    // Callers write recusa as a bare statement with no return after it, so control must never come
    // back from here. Otherwise a refused row would go on through the remaining checks and be
    // posted.
    data::silentAbort();
}

// Null counts as not greater than zero, so a missing balance or value is refused just like 0 or a
// negative one.
bool maiorQueZero(const data::Field &field)
{
    return !field.isNull() && field.asFloat() > 0;
}

// A number as the messages write it: plain, without thousands separator ("1000.01").
QString textoSimples(const data::Field &field)
{
    // Fifteen significant digits hide binary rounding noise: a sum held as 0.30000000000000004 is
    // written "0.3". Trailing zeros are dropped too, so 1000.50 reads "1000.5".
    return QString::number(field.asFloat(), 'g', 15);
}

} // namespace

// Fills the parameters of a balance query from a movement row, which may still be incomplete. It
// only binds; opening the query is left to the caller.
void bindSaldosMovimento(data::Query &saldos, const data::DataSet &movimento)
{
    // A key not chosen yet is sent as 0 rather than null, so the key parameters always carry a
    // number.
    const auto chave = [&movimento](const char *name) {
        const data::Field &field = movimento.fieldByName(QLatin1String(name));
        return field.isNull() ? 0.0 : field.asFloat();
    };
    saldos.paramByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).setValue(chave("ID_MOVIMENTO_CONTRATO_CAMBIO"));
    saldos.paramByName(QStringLiteral("ID_INVOICE")).setValue(chave("ID_INVOICE"));
    saldos.paramByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setValue(chave("ID_CONTRATO_CAMBIO"));
    const QDateTime vinculo = movimento.fieldByName(QStringLiteral("DATA_MOVIMENTO")).asDateTime();
    // Both an invalid date and day 0 itself count as "no date", and the server's current date and
    // time is sent instead. For example, 1899-12-30 gives 0 days and is replaced, while 1899-12-31
    // gives 1 and is kept.
    const bool temData = vinculo.isValid() && DiaZero.daysTo(vinculo.date()) > 0;
    saldos.paramByName(QStringLiteral("DATA_MOVIMENTO")).setValue(temData ? vinculo : DataServidor());
}

// Decides whether a post must check balances: for a new row, or one whose liquidation date was
// empty before this edit. Because the old value is read, the edit that first enters a liquidation
// date is still checked, while later edits of the liquidated movement are not.
bool confereSaldos(const data::DataSet &movimento)
{
    return movimento.state() == data::DataSetState::Insert ||
           movimento.fieldByName(QStringLiteral("DATA_LIQUIDACAO")).oldValue().isNullOrEmpty();
}

// Expects saldos to be open already for this movement. The first failed test aborts, so the user
// sees one message at a time, invoice balance before contract balance.
void conferirSaldosMovimento(const data::DataSet &movimento, const data::DataSet &saldos)
{
    const data::Field &valor = movimento.fieldByName(QStringLiteral("VALOR"));
    const data::Field &saldoContrato = saldos.fieldByName(QStringLiteral("VALOR_SALDO_CONTRATO"));
    if (!maiorQueZero(saldos.fieldByName(QStringLiteral("VALOR_SALDO_FINANCEIRO"))))
        recusa(QStringLiteral("A Invoice não possui saldo a ser vinculado."));
    if (!maiorQueZero(saldoContrato))
        recusa(QStringLiteral("O Contrato Câmbio não possui saldo a ser vinculado."));
    // Using up the whole balance is allowed: with 500 available, 500 passes and 500.01 is refused.
    // A null value passes here and is caught by conferirValorMovimento, which therefore has to run
    // as well.
    if (!valor.isNull() && valor.asFloat() > saldoContrato.asFloat())
        recusa(QStringLiteral("O  valor vinculado (") + textoSimples(valor) +
               QStringLiteral(")ultrapassa o Saldo disponível do Contrato (") + textoSimples(saldoContrato) +
               QStringLiteral(")."));
}

// Kept apart from the balance checks because it applies to every post, including edits of
// liquidated movements that skip the balances.
void conferirValorMovimento(const data::DataSet &movimento)
{
    if (!maiorQueZero(movimento.fieldByName(QStringLiteral("VALOR"))))
        recusa(QStringLiteral("Informe o Valor Maior que 0."));
}

TF_MovimentoContratoCambio::TF_MovimentoContratoCambio(QWidget *owner) : TF_EntryGrid5(owner)
{
    using W = TF_MovimentoContratoCambio;
    setObjectName(QStringLiteral("F_MovimentoContratoCambio"));
    setWindowTitle(QStringLiteral("Movimento de Contratos de Câmbio"));
    widgets::LayoutBuilder ui(this);

    MainTable->setDatabaseName(DataBase);
    MainTable->sql().setText(statements::Movimentos);
    // The types are declared up front because the search can set these parameters to null, and a
    // null carries no type of its own.
    MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(data::DataType::Float);
    MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setDataType(data::DataType::Date);
    MainTable->paramByName(QStringLiteral("DATA_FINAL")).setDataType(data::DataType::Date);
    UPD_MainTable->setInsertSql(statements::InsereMovimento);
    UPD_MainTable->setModifySql(statements::AlteraMovimento);
    UPD_MainTable->setDeleteSql(statements::ExcluiMovimento);
    ui.bind(MainTable->afterInsert, &W::MainTableAfterInsert);
    ui.bind(MainTable->beforePost, &W::MainTableBeforePost);
    ui.bind(MainTable->beforeDelete, &W::MainTableBeforeDelete);

    Q_Empresa = ui.component<data::Query>("Q_Empresa", data::Generation::First);
    Q_Empresa->setDatabaseName(DataBase);
    Q_Empresa->sql().setText(statements::EmpresasMovimento);
    DS_Empresa = ui.component<data::DataSource>("DS_Empresa");
    DS_Empresa->setDataSet(Q_Empresa);

    B_Print->hide();
    Imprime1->setVisible(false);

    // Filter: company and period.
    pnlFiltro = widgets::panel(this, "pnlFiltro", Qt::Horizontal);
    DBLookupComboBox1 = widgets::labelled<widgets::LookupComboBox>(pnlFiltro, "DBLookupComboBox1", "Empresa", 320);
    DBLookupComboBox1->setListSource(DS_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    cxDateEdit1 = widgets::labelled<widgets::DateEdit>(pnlFiltro, "cxDateEdit1", "Data Inicial", 100);
    cxDateEdit2 = widgets::labelled<widgets::DateEdit>(pnlFiltro, "cxDateEdit2", "Data Final", 100);
    pnlFiltro->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    ui.bind(DBLookupComboBox1, &widgets::LookupComboBox::closedUp, &W::DBLookupComboBox1CloseUp);
    // Leaving the final date repeats the search. The initial date has no such handler, so a change
    // there takes effect with the next search.
    cxDateEdit2->onExit = [this](QWidget *) { cxDateEdit2Exit(); };

    // The list.
    cxGrid1 = widgets::make<widgets::Grid>(this, "cxGrid1");
    widgets::place(this, cxGrid1, 1);
    cxGrid1DBTableView1 = new widgets::GridView(this, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DS_MainTable);
    // Rows are not added or removed in the grid itself; that goes through the buttons and so
    // through the editor.
    cxGrid1DBTableView1->setAllowInsert(false);
    cxGrid1DBTableView1->setAllowDelete(false);
    widgets::addColumns(cxGrid1DBTableView1, {
                                                 {"DATA_MOVIMENTO", "Data Movimento", 100, {}, true},
                                                 {"NUMERO_CONTRATO", "Contrato Cambio", 160, {}, true},
                                                 {"ORDEM_VENDA", "Ordem de Venda", 110, {}, true},
                                                 {"NUMERO_INVOICE", "Invoice", 90, {}, true},
                                                 {"CIFRA", "Moeda", 60, {}, true},
                                                 {"VALOR", "Valor", 120, {}, true},
                                             });
    cxGrid1DBTableView1->columnByField(QStringLiteral("VALOR"))
        ->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral(",0.00")});
    cxGrid1->setRootView(cxGrid1DBTableView1);
    cxGridTV = cxGrid1DBTableView1;
    ui.bind(cxGrid1, &widgets::Grid::recordDoubleClicked, &W::grdDblClick);
    ui.bind(B_Novo, &W::B_NovoClick);
}

TF_MovimentoContratoCambio::~TF_MovimentoContratoCambio() = default;

void TF_MovimentoContratoCambio::FormCreate()
{
    TF_EntryGrid5::FormCreate();
    // One editor is created with the window and reused for each operation until FormDestroy
    // deletes it.
    m_detalhe = windows::createForm<TF_MovimentoContratoCambioDetalhe>(this, *this);
    F_MovimentoContratoCambioDetalhe = m_detalhe;
    // While CadastroInvoice stays false, new rows start without an invoice and with ADIANTAMENTO
    // 0. The invoice id and advance flag below count only once it is true.
    CadastroInvoice = false;
    OperacaoContrato = QStringLiteral("C");
    vId_Invoice = 0;
    vAdiantamentoInvoice = false;
    vPermitirLiquidar = false;
}

void TF_MovimentoContratoCambio::FormDestroy()
{
    TF_EntryGrid5::FormDestroy();
    // Another list window's editor stays where the global variable finds it.
    if (F_MovimentoContratoCambioDetalhe == m_detalhe)
        F_MovimentoContratoCambioDetalhe = nullptr;
    // The member becomes null before the editor's destructor runs, so nothing called during the
    // deletion can reach the dying form through it.
    delete std::exchange(m_detalhe, nullptr);
}

// Sets the starting filter and searches at once, so the list opens filled. The companies are
// reread before the current one is selected, because the combo box finds its key in that list.
void TF_MovimentoContratoCambio::FormShow()
{
    TF_EntryGrid5::FormShow();
    Q_Empresa->close();
    Q_Empresa->open();
    DBLookupComboBox1->setKeyValue(EmpresaAtual().toText());
    const QDate today = DataServidor().date();
    // The default period reaches back 30 days from the server's date, not the workstation's: on 31
    // March it starts on 1 March.
    cxDateEdit1->setDate(today.addDays(-30));
    cxDateEdit2->setDate(today);
    B_Localiza->click();
}

// Takes the company from the row Q_Empresa stands on, not from the combo box's key. Searches and
// new movements both use it, so a new row gets the company selected in the filter.
data::Variant TF_MovimentoContratoCambio::empresaEscolhida() const
{
    // With the list closed or empty there is no row to read, so the company is null.
    if (!Q_Empresa->isActive() || Q_Empresa->isEmpty())
        return data::Variant::null();
    return Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
}

void TF_MovimentoContratoCambio::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    // The query is closed before its parameters change and opened again afterwards, so the rows
    // shown belong to the new filter.
    MainTable->close();
    MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaEscolhida());
    // An emptied date box is sent as null instead of some default date.
    const auto date = [](widgets::DateEdit *edit) {
        return edit->date() ? data::Variant(*edit->date()) : data::Variant::null();
    };
    MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setValue(date(cxDateEdit1));
    MainTable->paramByName(QStringLiteral("DATA_FINAL")).setValue(date(cxDateEdit2));
    MainTable->open();
}

void TF_MovimentoContratoCambio::DBLookupComboBox1CloseUp()
{
    B_Localiza->click();
}

void TF_MovimentoContratoCambio::cxDateEdit2Exit()
{
    B_Localiza->click();
}

// A double click edits only while the edit button is enabled, so it cannot get round whatever
// disabled the button.
void TF_MovimentoContratoCambio::grdDblClick()
{
    if (B_Altera->isEnabled())
        B_AlteraClick();
}

void TF_MovimentoContratoCambio::B_NovoClick()
{
    // The editor gets this window's own dataset, so a row inserted and posted there passes through
    // MainTableAfterInsert and MainTableBeforePost below.
    m_detalhe->NovoRegistro(*MainTable);
    reopenOnCurrentRow(*MainTable, MovementKey);
}

void TF_MovimentoContratoCambio::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    m_detalhe->AlteraRegistro(*MainTable);
    reopenOnCurrentRow(*MainTable, MovementKey);
}

void TF_MovimentoContratoCambio::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    // The editor deletes from this same dataset, so a liquidated movement is still stopped by
    // MainTableBeforeDelete.
    m_detalhe->ExcluiRegistro(*MainTable, true, 0);
}

// Gives a new row its key from the database sequence and its starting values. The zero in VALOR
// does not pass the post check, so an amount has to be entered before the row can be saved.
void TF_MovimentoContratoCambio::MainTableAfterInsert(data::DataSet &DataSet)
{
    const auto set = [&DataSet](const char *field, const data::Variant &value) {
        DataSet.fieldByName(QLatin1String(field)).setValue(value);
    };
    set("ID_MOVIMENTO_CONTRATO_CAMBIO", ProximaSequencia(QStringLiteral("ZELTA_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO")));
    set("CODIGO_EMPRESA", empresaEscolhida());
    set("DATA_MOVIMENTO", QDateTime(DataServidor().date(), QTime()));
    set("ADIANTAMENTO", 0.0);
    set("VALOR", 0.0);
    // Runs after the general defaults because it overwrites ADIANTAMENTO: the row is tied to the
    // preset invoice, and the flag is stored as 1 or 0.
    if (CadastroInvoice) {
        set("ID_INVOICE", vId_Invoice);
        set("ADIANTAMENTO", vAdiantamentoInvoice ? 1.0 : 0.0);
    }
}

// The formats are applied after each opening and affect only what is shown, four decimals for the
// rate and two for the value; the stored numbers keep their precision.
void TF_MovimentoContratoCambio::MainTableAfterOpen(data::DataSet &DataSet)
{
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    DataSet.fieldByName(QStringLiteral("TAXA_CONVERSAO")).setDisplayFormat(QStringLiteral(",0.0000"));
    DataSet.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

// Checks run in a fixed order and the first failure aborts the post. The fiscal note comes last
// because that step writes to the row, so it happens only once the other rules hold.
void TF_MovimentoContratoCambio::MainTableBeforePost(data::DataSet &DataSet)
{
    const auto field = [&DataSet](const char *name) -> data::Field & {
        return DataSet.fieldByName(QLatin1String(name));
    };

    // 1. The contract belongs to the movement's company.
    data::Query contrato(data::Generation::First);
    contrato.setDatabaseName(DataBase);
    contrato.sql().setText(statements::ContratoConferencia);
    contrato.paramByName(QStringLiteral("codigo_empresa")).setValue(field("CODIGO_EMPRESA").value());
    contrato.paramByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setValue(field("ID_CONTRATO_CAMBIO").value());
    contrato.open();
    // An empty result has two causes, told apart by the id. An id above zero means the company has
    // no such contract; null or 0 means none was entered.
    if (contrato.isEmpty())
        recusa(maiorQueZero(field("ID_CONTRATO_CAMBIO"))
                   ? QStringLiteral("Este Contrato de Câmbio não pertence à empresa selecionada! ")
                   : QStringLiteral("Não Informado um Contrato de Câmbio, por favor verifique!"));

    // 2. A liquidation comes on or after the link and names its note.
    if (!field("DATA_LIQUIDACAO").isNull()) {
        // Equal dates pass: a movement of 10 March may be liquidated on 10 March but not on 9
        // March. An empty movement date is skipped here because step 3 refuses it with its own
        // message.
        if (!field("DATA_MOVIMENTO").isNull() &&
            field("DATA_MOVIMENTO").asDateTime() > field("DATA_LIQUIDACAO").asDateTime())
            recusa(QStringLiteral("Operação não permitida!  A Data Liquidação deverá ser maior ou igual a Data de "
                                  "Movimento. Por favor verifique!"));
        if (field("NOTA_SAIDA").isNull())
            recusa(QStringLiteral("Operação não permitida!  Para a Liquidação precisa ser Informado o Número da "
                                  "Nota Fiscal. Por favor verifique!"));
    }

    // 3.
    if (field("DATA_MOVIMENTO").isNull())
        recusa(
            QStringLiteral("Operação não permitida!  A Data Vinculação tem que ser preenchida. Por favor verifique!"));

    // 4 and 5.
    if (confereSaldos(DataSet)) {
        // The totals are reread just before the comparison, so it does not rest on balances loaded
        // earlier, when the row may have held another contract or invoice.
        m_detalhe->reabreTotal();
        conferirSaldosMovimento(DataSet, *m_detalhe->Q_Total);
    }
    conferirValorMovimento(DataSet);

    // 6.
    if (!field("NOTA_SAIDA").isNull())
        conferirNotaFiscal(DataSet);
}

// Looks the typed note up under the movement's invoice and copies its sequence number and
// description into the row being posted. The invoice is required first because the search depends
// on it.
void TF_MovimentoContratoCambio::conferirNotaFiscal(data::DataSet &DataSet)
{
    const auto field = [&DataSet](const char *name) -> data::Field & {
        return DataSet.fieldByName(QLatin1String(name));
    };
    if (field("ID_INVOICE").isNull())
        recusa(QStringLiteral("Invoice Precisa ser Informada. Por favor verifique!"), true);
    data::Query nota(data::Generation::First);
    nota.setDatabaseName(DataBase);
    nota.sql().setText(statements::NotaFiscalConferencia);
    nota.paramByName(QStringLiteral("ID_INVOICE")).setValue(field("ID_INVOICE").value());
    nota.paramByName(QStringLiteral("NOTA_SAIDA")).setValue(field("NOTA_SAIDA").value());
    nota.open();
    if (!nota.isEmpty()) {
        field("SEQUENCIAL_NOTA_SAIDA").setValue(nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
        field("DESC_NOTA_SAIDA").setValue(nota.fieldByName(QStringLiteral("DESC_NOTA_SAIDA")).value());
        return;
    }
    widgets::Dialogs::warning(QStringLiteral("Nota Fiscal não localizada. Por favor verifique."));
    // All three note fields are cleared together, so no sequence number or description is left
    // behind for a note that was not found. A movement without a liquidation date is then still
    // posted, just without a note.
    field("NOTA_SAIDA").clear();
    field("SEQUENCIAL_NOTA_SAIDA").clear();
    field("DESC_NOTA_SAIDA").clear();
    // A liquidation keeps its note: without one it is refused as step 2 refuses it.
    if (!field("DATA_LIQUIDACAO").isNull())
        recusa(QStringLiteral("Operação não permitida!  Para a Liquidação precisa ser Informado o Número da "
                              "Nota Fiscal. Por favor verifique!"));
}

// Tests the date the row holds now, unlike confereSaldos, which looks at the value before the
// edit.
void TF_MovimentoContratoCambio::MainTableBeforeDelete(data::DataSet &DataSet)
{
    if (!DataSet.fieldByName(QStringLiteral("DATA_LIQUIDACAO")).isNull())
        recusa(QStringLiteral("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."));
}

// Passes the request on to the editor, which holds the lines concerned, so it can be called only
// between FormCreate and FormDestroy.
void TF_MovimentoContratoCambio::InverterCamposInvoiceContratoCambio()
{
    m_detalhe->inverteLinhas();
}

} // namespace zelta::exportorders

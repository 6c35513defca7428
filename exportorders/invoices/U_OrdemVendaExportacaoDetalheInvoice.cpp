/*
 * Edits one invoice of an export sale order in a tabbed window. It works on the detail window's
 * own invoice query, so bound editors, exit handlers and saving all act on the same current
 * record. The constructor builds queries and tabs; FormShow then loads what depends on the current
 * invoice and order. A code typed by hand and one picked with a lookup button end in the same exit
 * handler, which writes the matching name beside it if the invoice is in edit state. Leaving with
 * B_SairClick can post the record, while AbreInvoicePesquisada opens the window for a found
 * invoice and cancels what remains unposted.
 */
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "exportorders/invoices/InvoiceStatements.h"
#include "exportorders/orders/PesquisaAvancada.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <memory>
#include <utility>

namespace zelta::exportorders {

using namespace U_ZELTA;
namespace sqls = statements::invoices;
using W = TF_OrdemVendaExportacaoDetalheInvoice;

// Holds the window built last. The constructor sets it, and the destructor clears it only if it
// still points at the window being destroyed.
TF_OrdemVendaExportacaoDetalheInvoice *F_OrdemVendaExportacaoDetalheInvoice = nullptr;

// Shown by exigeEntidadeAtiva when DBEdit13Exit finds a commission agent whose entity is missing
// or not active.
const QString W::ComagInativo =
    QStringLiteral("Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
// The same check for the forwarder code, reached through DBEdit14Exit.
const QString W::DespachanteInativo =
    QStringLiteral("Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

namespace {

// Handed to the search window by lookUp, so one value covers each lookup button of this window.
constexpr int Contendo = 3;

// Returns a reference to the live field, so a later read through it sees what another method has
// written since. The name is read as Latin-1, which suits plain column names.
data::Field &field(data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QLatin1String(name));
}

// The label above an editor made by widgets::labelled, named so that code and tests find it.
QLabel *captionOf(QWidget *editor, const char *name)
{
    // Relies on the editor and its caption sharing a direct parent. The search does not descend
    // into children, and the first label found is taken, so an editor without such a label would
    // give a null pointer on the next line.
    auto *caption = editor->parentWidget()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    caption->setObjectName(QLatin1String(name));
    return caption;
}

// Captions that follow the transport mode: sea, air, road.
struct ModeCaptions
{
    // Compared with MODO_TRANSPORTE by atualiza_labels; one row of the table serves one mode.
    QChar mode;
    // Accented literals, so readers must convert them with fromUtf8; Latin-1 would garble a
    // caption such as "Companhia Marítima".
    const char *carrier, *origin, *destination, *vessel, *documentNumber, *documentDate;
    // False for road only, which hides both the cargo dead line's caption and its date editor.
    bool deadLineShown;
};
// clang-format off
constexpr ModeCaptions ModeTable[] = {
    {u'M', "Companhia Marítima", "Porto Origem",     "Porto Destino",     "Navio",       "Número BL",              "Data BL",              true},
    {u'A', "Companhia Aérea",    "Aeroporto Origem", "Aeroporto Destino", "No. Vôo",     "Número AWB",             "Data AWB",             true},
    {u'R', "Transportadora",     "Local Embarque",   "Local Desembarque", "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
};
// clang-format on

const QStringList ModeValues{QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("R")};
// Runs parallel to ModeValues: the same position must mean the same mode in both lists. Position 1
// shows "Aéreo" and stores "A", and cxDBRadioGroup1Click indexes both lists with one number.
const QStringList ModeDescriptions{QStringLiteral("Marítimo"), QStringLiteral("Aéreo"), QStringLiteral("Rodoviário")};

// A code edit with its lookup button (F3 presses it) and the name beside it.
widgets::Edit *codeWithLookup(QWidget *row, const char *name, const char *caption, const char *buttonName,
                              QToolButton *&button, data::DataSource *source, const char *codeField,
                              const char *nameField)
{
    // Caption and names are read as Latin-1 here, unlike the captions in the tables below, so text
    // passed to this helper has to stay plain ASCII.
    auto *edit = widgets::labelled<widgets::Edit>(row, QLatin1String(name), QLatin1String(caption), 70);
    edit->bind(source, QLatin1String(codeField));
    // The button goes back through the reference, so the caller's member is set before its click
    // handler is bound at the end of the tab builder.
    button = widgets::lookupButton(row, QLatin1String(buttonName), edit);
    // The name label gets the editor's name plus "Nome", as in DBEdit7Nome. It is bound to a field
    // of its own, which the editor's exit handler must fill; typing a code does not change it by
    // itself.
    auto *label = widgets::labelled<widgets::DataLabel>(row, QLatin1String(name) + QStringLiteral("Nome"), {}, 240);
    label->bind(source, QLatin1String(nameField));
    return edit;
}

} // namespace

// First satellite of the detail window.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration
    invoiceSatellite({1, QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice"),
                      [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
                          // The window receives the detail's own query and source, not copies.
                          // AbreInvoicePesquisada passes the same pair, so both ways of opening it
                          // edit the same record.
                          return windows::createForm<TF_OrdemVendaExportacaoDetalheInvoice>(detail, *detail.Q_Invoice,
                                                                                            detail.DS_Invoice);
                      }});

// Only prepares the query: it is owned by the window and left closed. Parameters and opening are
// left to the methods that know the current invoice, such as FormShow.
data::Query *TF_OrdemVendaExportacaoDetalheInvoice::makeQuery(const char *name, const QString &text)
{
    auto *made = new data::Query(data::Generation::First, this);
    made->setObjectName(QLatin1String(name));
    made->setDatabaseName(QStringLiteral("Data_Base"));
    made->sql().setText(text);
    return made;
}

// Keeps using the detail window and its invoice query after construction, so both must outlive
// this window. The order inside matters: queries and data sources come first because the tab
// builders bind to them, then the empty pages, then their contents.
TF_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice(TF_OrdemVendaExportacaoDetalhe &detail,
                                                                             data::Query &invoices,
                                                                             data::DataSource *invoiceSource)
    : TF_DetailGrid5(&detail), m_detail(detail), m_invoices(invoices), m_invoiceSource(invoiceSource)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice"));
    setWindowTitle(QStringLiteral("Detalhes Invoice"));
    widgets::LayoutBuilder ui(this);

    // Left closed here, because its order number is known only when FormShow reads the current
    // invoice.
    Q_OrdemVenda = makeQuery("Q_OrdemVenda", sqls::OrdemVendaInvoice);
    DS_OrdemVenda = ui.component<data::DataSource>("DS_OrdemVenda");
    DS_OrdemVenda->setDataSet(Q_OrdemVenda);
    Q_TipoExportacao = makeQuery("Q_TipoExportacao", sqls::TipoExportacao);
    DS_TipoExportacao = ui.component<data::DataSource>("DS_TipoExportacao");
    DS_TipoExportacao->setDataSet(Q_TipoExportacao);

    PageControl1 = widgets::pageControl(this, "PageControl1");
    tabGeral = ui.page(PageControl1, "tabGeral", {"Geral"});
    tabComissao = ui.page(PageControl1, "tabComissao", {"Comissão"});
    tabContratoCambio = ui.page(PageControl1, "tabContratoCambio", {"Contrato de Câmbio"});
    tabEnvioDocumentos = ui.page(PageControl1, "tabEnvioDocumentos", {"Envio de Documentos"});
    tabHistorico = ui.page(PageControl1, "tabHistorico", {"Histórico"});
    tabPedidosGerados = ui.page(PageControl1, "tabPedidosGerados", {"Pedidos Gerados"});
    tabDespesas = ui.page(PageControl1, "tabDespesas", {"Despesas"});
    buildGeneralTab();
    buildCommissionTab();
    buildContractTab();
    buildFollowUpTabs();
    // Connected after the pages are filled. A QTabWidget reports a change of current page when its
    // first page is added, and the handler would then run before the tab contents exist.
    ui.bind(PageControl1, &QTabWidget::currentChanged, &W::PageControl1Change);

    // Focus starts on the reservation number, since the invoice number in DBEdit3 becomes
    // read-only when numbering is automatic.
    FirstTabField = DBEdit1;
    setActiveControl(DBEdit1);
    F_OrdemVendaExportacaoDetalheInvoice = this;
}

TF_OrdemVendaExportacaoDetalheInvoice::~TF_OrdemVendaExportacaoDetalheInvoice()
{
    // Another window may have been built since and have taken over the pointer; clearing it
    // without the test would lose that one.
    if (F_OrdemVendaExportacaoDetalheInvoice == this)
        F_OrdemVendaExportacaoDetalheInvoice = nullptr;
}

// Builds the main tab row by row and keeps in members only the controls that other methods touch.
// The captions that change with the transport mode are fetched by captionOf right after their
// editor is made, because atualiza_labels uses them on every FormShow.
void TF_OrdemVendaExportacaoDetalheInvoice::buildGeneralTab()
{
    widgets::LayoutBuilder ui(this);
    data::DataSource *source = m_invoiceSource;
    QFrame *row1 = widgets::panel(tabGeral, "pnlInvoice", Qt::Horizontal);
    DBEdit3 = widgets::labelled<widgets::Edit>(row1, "DBEdit3", "Invoice", 120);
    DBEdit3->bind(source, QStringLiteral("NUMERO_INVOICE"));
    DBEdit1 = widgets::labelled<widgets::Edit>(row1, "DBEdit1", "No. Reserva", 120);
    DBEdit1->bind(source, QStringLiteral("NUMERO_RESERVA"));
    cxDBRadioGroup1 = widgets::make<widgets::RadioGroup>(row1, "cxDBRadioGroup1", QStringLiteral("Modo de Transporte"));
    // Items and values are matched by position, so the group shows "Rodoviário" and the field
    // holds "R".
    cxDBRadioGroup1->setItems(ModeDescriptions);
    cxDBRadioGroup1->setValues(ModeValues);
    cxDBRadioGroup1->setColumns(3);
    cxDBRadioGroup1->bind(source, QStringLiteral("MODO_TRANSPORTE"));
    // The group is bound to the code alone; the click handler adds the mode's description and
    // renames the captions.
    ui.bind(cxDBRadioGroup1, &widgets::RadioGroup::clicked, &W::cxDBRadioGroup1Click);
    auto *situacao = widgets::labelled<widgets::DataLabel>(row1, "dbSituacaoInvoice", "Situação Invoice", 140);
    situacao->bind(source, QStringLiteral("DESCRICAO_SITUACAO"));

    QFrame *row2 = widgets::panel(tabGeral, "pnlTransporte", Qt::Horizontal);
    DBEdit7 = codeWithLookup(row2, "DBEdit7", "Companhia", "SpeedButton1", SpeedButton1, source,
                             "ID_COMPANHIA_TRANSPORTE", "COMPANHIA_TRANSPORTE");
    // The initial caption is a placeholder until atualiza_labels sets the wording of the invoice's
    // mode.
    lblCompanhia = captionOf(DBEdit7, "lblCompanhia");
    DBEdit8 = codeWithLookup(row2, "DBEdit8", "Porto Origem", "SpeedButton2", SpeedButton2, source, "PORTO_ORIGEM",
                             "DESC_PORTO_ORIGEM");
    lblPortoOrigem = captionOf(DBEdit8, "lblPortoOrigem");
    QFrame *row3 = widgets::panel(tabGeral, "pnlPortos", Qt::Horizontal);
    DBEdit9 = codeWithLookup(row3, "DBEdit9", "Porto Destino", "SpeedButton3", SpeedButton3, source, "PORTO_DESTINO",
                             "DESC_PORTO_DESTINO");
    lblPortoDestino = captionOf(DBEdit9, "lblPortoDestino");
    DBEdit2 = widgets::labelled<widgets::Edit>(row3, "DBEdit2", "Navio", 160);
    DBEdit2->bind(source, QStringLiteral("NOME_NAVIO"));
    lblNavio = captionOf(DBEdit2, "lblNavio");
    cxDBDateEdit1 = widgets::labelled<widgets::DateEdit>(row3, "cxDBDateEdit1", "Dead Line Carga", 100);
    cxDBDateEdit1->bind(source, QStringLiteral("DEAD_LINE_CARGA"));
    // Kept together with cxDBDateEdit1, as both are hidden for road transport.
    lblDeadLineCarga = captionOf(cxDBDateEdit1, "lblDeadLineCarga");

    QFrame *row4 = widgets::panel(tabGeral, "pnlDocumentos", Qt::Horizontal);
    DBEdit5 = widgets::labelled<widgets::Edit>(row4, "DBEdit5", "Número BL", 140);
    DBEdit5->bind(source, QStringLiteral("NUMERO_BL"));
    lblNumeroBL = captionOf(DBEdit5, "lblNumeroBL");
    cxDBDateEdit2 = widgets::labelled<widgets::DateEdit>(row4, "cxDBDateEdit2", "Data BL", 100);
    cxDBDateEdit2->bind(source, QStringLiteral("DATA_BL"));
    lblDataBL = captionOf(cxDBDateEdit2, "lblDataBL");
    const struct
    {
        // Date editors that no method here refers to; they have no member and can be reached only
        // by object name.
        const char *name, *caption, *field;
    } dates[] = {
        {"cxDBDateEdit3", "Expectativa Saída", "DATA_EXPECTATIVA_SAIDA"},
        {"cxDBDateEdit4", "Expectativa Chegada", "DATA_EXPECTATIVA_CHEGADA"},
        {"cxDBDateEdit5", "Dead Line Draft", "DEAD_LINE_DRAFT"},
        {"cxDBDateEdit6", "Data Doc`s", "DATA_ENTREGA_DOCUMENTO"},
    };
    // Captions go through fromUtf8 because of accents such as in "Expectativa Saída"; the object
    // and field names are plain ASCII.
    for (const auto &date : dates)
        widgets::labelled<widgets::DateEdit>(row4, QLatin1String(date.name), QString::fromUtf8(date.caption), 100)
            ->bind(source, QLatin1String(date.field));
    edtValorPrevisto = widgets::labelled<widgets::NumericEdit>(row4, "edtValorPrevisto", "Valor Previsto", 110);
    edtValorPrevisto->bind(source, QStringLiteral("VALOR_PREVISTO"));

    QFrame *row5 = widgets::panel(tabGeral, "pnlDespachante", Qt::Horizontal);
    DBEdit14 = codeWithLookup(row5, "DBEdit14", "Despachante", "b_despachante", b_despachante, source,
                              "CODIGO_DESPACHANTE", "RAZAO_SOCIAL_DESPACHANTE");
    DBEdit10 = codeWithLookup(row5, "DBEdit10", "Empresa Faturamento", "SpeedButton4", SpeedButton4, source,
                              "CODIGO_EMPRESA_FATURAMENTO", "DESC_EMPRESA_FATURAMENTO");
    DBMemo1 = widgets::labelled<widgets::Memo>(tabGeral, "DBMemo1", "Observações");
    DBMemo1->bind(source, QStringLiteral("OBSERVACAO"));

    auto *declaration = widgets::make<QGroupBox>(tabGeral, "gbDeclaracaoExportacao");
    declaration->setTitle(QStringLiteral("Declaração Exportação"));
    new QHBoxLayout(declaration);
    widgets::labelled<widgets::Edit>(declaration, "DBEdit15", "Número DE", 120)
        ->bind(source, QStringLiteral("NUMERO_DECLARACAO_EXP"));
    cbTipoExportacao =
        widgets::labelled<widgets::LookupComboBox>(declaration, "cbTipoExportacao", "Tipo Exportação", 260);
    // The two names are column aliases in the TipoExportacao statement and must match them,
    // accents included. The combo shows the description and stores the number: 2 appears as
    // "Declaração Única de Exportação".
    cbTipoExportacao->setListSource(DS_TipoExportacao, QStringLiteral("Código"), QStringLiteral("Descrição"));
    cbTipoExportacao->bind(source, QStringLiteral("TIPO_DECLARACAO_EXP"));
    widgets::labelled<widgets::DateEdit>(declaration, "cxDBDateEdit7", "Data DE", 100)
        ->bind(source, QStringLiteral("DATA_DECLARACAO_EXP"));
    widgets::labelled<widgets::DateEdit>(declaration, "cxDBDateEdit8", "Data Averbação", 100)
        ->bind(source, QStringLiteral("DATA_AVERBACAO_SD"));
    widgets::labelled<widgets::Edit>(declaration, "DBEdit16", "Número RUC", 120)
        ->bind(source, QStringLiteral("NUMERO_RUC"));

    auto *orderGroup = widgets::make<QGroupBox>(tabGeral, "gbDadosOrdemVenda");
    orderGroup->setTitle(QStringLiteral("Dados da Ordem de Venda"));
    new QHBoxLayout(orderGroup);
    const struct
    {
        // These fields belong to the sale order, not to the invoice, so they are bound to
        // DS_OrdemVenda below and stay empty until FormShow opens that query.
        const char *caption, *field;
        int width;
    } orderFields[] = {
        {"N°", "ID_ORDEM_VENDA", 60},
        {"Descrição", "DESCRICAO", 220},
        {"Empresa", "EMPRESA", 220},
        {"N° Ref. Frigorífico", "NUMERO_REFERENCIA_FRIGORIFICO", 110},
        {"N° Ref. Cliente", "NUMERO_REFERENCIA_CLIENTE", 110},
        {"Shipping Marks", "SHIPPING_MARKS", 200},
    };
    // Object names are built from the field, as in dbOV_EMPRESA, so renaming a column in the
    // statement changes both the binding and the name.
    for (const auto &entry : orderFields)
        widgets::labelled<widgets::DataLabel>(orderGroup, QStringLiteral("dbOV_") + QLatin1String(entry.field),
                                              QString::fromUtf8(entry.caption), entry.width)
            ->bind(DS_OrdemVenda, QLatin1String(entry.field));

    QFrame *values = widgets::panel(tabGeral, "pnlValores", Qt::Horizontal);
    widgets::labelled<widgets::DataLabel>(values, "dbValorFrete", "Frete", 100)
        ->bind(source, QStringLiteral("VALOR_FRETE"));
    auto *saleValue = widgets::labelled<widgets::DataLabel>(values, "dbValorMoedaVenda", "Valor", 110);
    saleValue->bind(source, QStringLiteral("VALOR_MOEDA_VENDA"));
    // Kept because FormShow rewrites this caption with the order's currency symbol.
    lblValor = captionOf(saleValue, "lblValor");
    // Plain labels bound to no field. Their object names are the caption without spaces but with
    // its accents, so "Valor Líquido" becomes lblValorLíquido, and code that looks one up by name
    // must spell it that way.
    for (const char *caption : {"Adiantamento", "Valor Líquido", "Comissão", "Valor Total", "Saldo a Aplicar"})
        widgets::labelled<QLabel>(values, QStringLiteral("lbl") + QString::fromUtf8(caption).remove(u' '),
                                  QString::fromUtf8(caption), 100);

    ui.bind(SpeedButton1, &W::SpeedButton1Click);
    ui.bind(SpeedButton2, &W::SpeedButton2Click);
    ui.bind(SpeedButton3, &W::SpeedButton3Click);
    ui.bind(b_despachante, &W::b_despachanteClick);
    ui.bind(SpeedButton4, &W::SpeedButton4Click);
    // Pairs each code editor of this tab with the method that fills its name. The agent's editor
    // is on the commission tab and gets its handler there.
    const std::pair<widgets::Edit *, void (W::*)()> exits[] = {
        {DBEdit7, &W::DBEdit7Exit},   {DBEdit8, &W::DBEdit8Exit},   {DBEdit9, &W::DBEdit9Exit},
        {DBEdit14, &W::DBEdit14Exit}, {DBEdit10, &W::DBEdit10Exit},
    };
    // The handler is copied into the lambda because the array is gone when this method returns.
    // The explicit "handler = handler" is needed since C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto &[edit, handler] : exits)
        edit->onExit = [this, handler = handler](QWidget *) { (this->*handler)(); };
}

// Builds the agent, percentage, commission type and bank details.
// RadioGroupTipoComissaoPropertiesChange later locks the percentage and the bank details according
// to the type chosen here.
void TF_OrdemVendaExportacaoDetalheInvoice::buildCommissionTab()
{
    widgets::LayoutBuilder ui(this);
    data::DataSource *source = m_invoiceSource;
    QFrame *row = widgets::panel(tabComissao, "pnlComissao", Qt::Horizontal);
    DBEdit13 = codeWithLookup(row, "DBEdit13", "Comag", "b_agente_comissao", b_agente_comissao, source, "CODIGO_AGENTE",
                              "RAZAO_SOCIAL");
    DBEditPercentInvoice = widgets::labelled<widgets::NumericEdit>(row, "DBEditPercentInvoice", "Percentual", 80);
    DBEditPercentInvoice->bind(source, QStringLiteral("PERCENTUAL_COMISSAO"));
    RadioGroupTipoComissao =
        widgets::make<widgets::RadioGroup>(tabComissao, "RadioGroupTipoComissao", QStringLiteral("Tipo"));
    RadioGroupTipoComissao->setItems({QStringLiteral("Conta Gráfica"), QStringLiteral("Remeter"),
                                      QStringLiteral("Sem Comissão"), QStringLiteral("Pago em Território Nacional"),
                                      QStringLiteral("Deduzido da Fatura")});
    // Matched to the items above by position. "S", without commission, must stay third, because
    // the change handler recognises it by index 2 and not by its letter.
    RadioGroupTipoComissao->setValues(
        {QStringLiteral("G"), QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("D")});
    RadioGroupTipoComissao->setColumns(2);
    RadioGroupTipoComissao->bind(source, QStringLiteral("TIPO_COMISSAO"));
    DBMemoDadosBancInvoirce =
        widgets::labelled<widgets::Memo>(tabComissao, "DBMemoDadosBancInvoirce", "Dados Bancários");
    DBMemoDadosBancInvoirce->bind(source, QStringLiteral("DADOS_BANCO_COMISSAO"));
    ui.bind(b_agente_comissao, &W::b_agente_comissaoClick);
    ui.bind(RadioGroupTipoComissao, &widgets::RadioGroup::clicked, &W::RadioGroupTipoComissaoPropertiesChange);
    DBEdit13->onExit = [this](QWidget *) { DBEdit13Exit(); };
}

// The sale order is the record the list window currently stands on; the invoice window keeps no
// copy, so moving that list changes the order seen here.
data::Query &TF_OrdemVendaExportacaoDetalheInvoice::order() const
{
    return *m_detail.listWindow().MainTable;
}

// The detail window's query is shared, so settings are read from its current record at each call
// and not cached.
data::Query &TF_OrdemVendaExportacaoDetalheInvoice::exportParameters() const
{
    return *m_detail.Q_ParametroExportacao;
}

double TF_OrdemVendaExportacaoDetalheInvoice::invoiceId() const
{
    return field(invoice(), "ID_INVOICE").asFloat();
}

// Returns M, A or R, and an empty string for anything else, including a mode not yet chosen.
// Callers place the result between quotes in SQL text, so this check is what limits what can get
// there.
QString TF_OrdemVendaExportacaoDetalheInvoice::checkedMode() const
{
    const QString mode = field(invoice(), "MODO_TRANSPORTE").asString();
    return ModeValues.contains(mode) ? mode : QString();
}

// Without the integration editing is allowed whatever the second setting says. With it, that
// setting must be 1: the pair 1 and 0 gives false, 0 and 0 gives true.
bool TF_OrdemVendaExportacaoDetalheInvoice::duzaAllowsEditing() const
{
    data::Query &parameters = exportParameters();
    return field(parameters, "UTILIZA_INTEGRACAO_DUZA").asFloat() != 1 ||
           field(parameters, "DUZA_PERMITE_EDITAR_INVOICE").asFloat() == 1;
}

// The start-up, run when the window shows and again after "&Novo".
void TF_OrdemVendaExportacaoDetalheInvoice::FormShow()
{
    // The base class goes first; the steps after it read the current invoice, order and export
    // parameters, so those must already be positioned.
    TF_DetailGrid5::FormShow();
    // A symbol of US$ gives "Valor (US$)". It comes from the order, as the currency is not a field
    // read from the invoice here.
    lblValor->setText(QStringLiteral("Valor (") + field(order(), "CIFRA_MOEDA").asString() + u')');
    atualiza_labels();
    // Closed before the parameter changes, so that opening it fetches the order of the invoice now
    // shown and not the one from the previous run.
    Q_OrdemVenda->close();
    Q_OrdemVenda->paramByName(QStringLiteral("id_ordem_venda")).setValue(field(invoice(), "ID_ORDEM_VENDA").value());
    Q_OrdemVenda->open();
    reopenFollowUpLists();
    Q_TipoExportacao->close();
    Q_TipoExportacao->open();
    // With automatic numbering the user may not type a number; the grey background makes the
    // read-only state visible. Both branches are set each time because the window can be shown
    // again.
    const bool automatic = field(exportParameters(), "NUMERACAO_AUTOMATICA_INVOICE").asFloat() == 1;
    DBEdit3->setReadOnly(automatic);
    DBEdit3->setColor(automatic ? widgets::Colors::BtnFace : widgets::Colors::Window);
    // Has an effect only while the invoice is in edit state, and may show a message when no agent
    // can be found.
    applyDefaultAgent();
    grdNotasDespesa->expandAll();
    cxGridResumoDespesas->expandAll();
    // Decides by the text now in the port editors, so it has to run with the invoice already
    // loaded into them.
    lockPortsTakenFromProforma();
    DTVEnvioBanco->setEditable(duzaAllowsEditing());
    abreContratosCambio();
}

void TF_OrdemVendaExportacaoDetalheInvoice::FormActivate()
{
    // Each activation returns to the general tab, whichever tab was open before.
    TF_DetailGrid5::FormActivate();
    PageControl1->setCurrentWidget(tabGeral);
}

void TF_OrdemVendaExportacaoDetalheInvoice::FormClose(windows::CloseAction &Action)
{
    TF_DetailGrid5::FormClose(Action);
    // The base class can refuse the close by setting None. The window then stays open and must
    // keep its generated orders loaded.
    if (Action == windows::CloseAction::None)
        return;
    // Query and flag are reset together, so the flag never claims that a closed list is open.
    Q_PedidosGerados->close();
    m_generatedOrdersOpened = false;
}

// Leaving stores the invoice unless the window was opened for a look under the integration queue, or
// opened read-only because the user may not change invoices; rows typed into its grids are posted first.
void TF_OrdemVendaExportacaoDetalheInvoice::B_SairClick()
{
    ExecutaOnExit();
    postGridEdits();
    // All three conditions are needed: no integration parameter, updating allowed and the record
    // in edit state. Posting a record that is not being edited is avoided, and when
    // AbreInvoicePesquisada opened the window, an edit not posted here is cancelled after it
    // closes.
    if (Parametro_DUZA == 0 && !NO_Update && invoice().isEditing())
        invoice().post();
    TF_DetailGrid5::B_SairClick();
}

void TF_OrdemVendaExportacaoDetalheInvoice::cxDBRadioGroup1Click()
{
    // Outside edit state a click must not write to the record.
    if (!invoice().isEditing())
        return;
    // Pulls an index outside the three items to the nearest end, so -1 would select sea transport
    // and the list access below stays in range.
    const int index = qBound(0, cxDBRadioGroup1->itemIndex(), 2);
    // Code and description are written together so they cannot disagree. Both come before
    // atualiza_labels, which reads the mode from the field and not from the radio group.
    field(invoice(), "MODO_TRANSPORTE").setAsString(ModeValues[index]);
    field(invoice(), "DESC_MODO_TRANSPORTE").setAsString(ModeDescriptions[index]);
    atualiza_labels();
}

void TF_OrdemVendaExportacaoDetalheInvoice::atualiza_labels()
{
    // A mode that is empty or not in the table matches no row, and the captions keep their last
    // wording. With "R" the carrier reads "Transportadora", the vessel "No. Veículo", and the
    // cargo dead line disappears.
    const QString mode = field(invoice(), "MODO_TRANSPORTE").asString();
    for (const ModeCaptions &captions : ModeTable) {
        if (mode != captions.mode)
            continue;
        lblCompanhia->setText(QString::fromUtf8(captions.carrier));
        lblPortoOrigem->setText(QString::fromUtf8(captions.origin));
        lblPortoDestino->setText(QString::fromUtf8(captions.destination));
        lblNavio->setText(QString::fromUtf8(captions.vessel));
        lblNumeroBL->setText(QString::fromUtf8(captions.documentNumber));
        lblDataBL->setText(QString::fromUtf8(captions.documentDate));
        lblDeadLineCarga->setVisible(captions.deadLineShown);
        cxDBDateEdit1->setVisible(captions.deadLineShown);
    }
}

// Shared path of the lookup buttons: open the search with the given statement, store the chosen
// code in the invoice field and run the editor's exit handler. The field name must be the one the
// editor is bound to, or the handler would read a different code.
void TF_OrdemVendaExportacaoDetalheInvoice::lookUp(widgets::Edit *edit, const QString &sql, const QString &fieldName,
                                                   void (W::*onExit)())
{
    edit->setFocus(Qt::OtherFocusReason);
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(sql, 1, 2, Contendo, windows::pgWordSearch, {});
    // Null means nothing was chosen; the code, its name and the exit checks are then left alone.
    if (chosen.isNull())
        return;
    // The exit handler is called by hand after this, because a value set from code does not make
    // the user leave the editor, and the name beside it would stay that of the former code.
    invoice().fieldByName(fieldName).setValue(chosen);
    (this->*onExit)();
}

// The mode enters the lookup texts as a literal, and only when it is one of the three codes.
void TF_OrdemVendaExportacaoDetalheInvoice::SpeedButton1Click()
{
    // Works on a copy, so the shared statement keeps its 'M' for the next call.
    QString sql = sqls::PesquisaCompanhia;
    // For an air invoice the condition becomes tipo = 'A'. Without a valid mode it becomes tipo =
    // '', which Oracle treats as null, so the search lists no carriers. The replacement touches
    // each 'M' in the text, so the statement must hold that literal only for the mode.
    lookUp(DBEdit7, sql.replace(QStringLiteral("'M'"), u'\'' + checkedMode() + u'\''),
           QStringLiteral("ID_COMPANHIA_TRANSPORTE"), &W::DBEdit7Exit);
}

void TF_OrdemVendaExportacaoDetalheInvoice::SpeedButton2Click()
{
    // Keeps a port locked by lockPortsTakenFromProforma from being changed even when this method
    // is called by something other than the button.
    if (!SpeedButton2->isEnabled())
        return;
    QString sql = sqls::PesquisaPorto;
    lookUp(DBEdit8, sql.replace(QStringLiteral("'M'"), u'\'' + checkedMode() + u'\''), QStringLiteral("PORTO_ORIGEM"),
           &W::DBEdit8Exit);
}

void TF_OrdemVendaExportacaoDetalheInvoice::SpeedButton3Click()
{
    if (!SpeedButton3->isEnabled())
        return;
    // Both port lookups start from the same statement; only the field written and the exit handler
    // differ.
    QString sql = sqls::PesquisaPorto;
    lookUp(DBEdit9, sql.replace(QStringLiteral("'M'"), u'\'' + checkedMode() + u'\''), QStringLiteral("PORTO_DESTINO"),
           &W::DBEdit9Exit);
}

void TF_OrdemVendaExportacaoDetalheInvoice::b_despachanteClick()
{
    // Forwarders do not depend on the transport mode, so the statement is passed unchanged. The
    // exit handler then checks that the chosen one is active.
    lookUp(DBEdit14, sqls::PesquisaDespachante, QStringLiteral("CODIGO_DESPACHANTE"), &W::DBEdit14Exit);
}

void TF_OrdemVendaExportacaoDetalheInvoice::SpeedButton4Click()
{
    // The statement lists only companies for which the database function permissao_empresa returns
    // 1.
    lookUp(DBEdit10, sqls::PesquisaEmpresaFaturamento, QStringLiteral("CODIGO_EMPRESA_FATURAMENTO"), &W::DBEdit10Exit);
}

void TF_OrdemVendaExportacaoDetalheInvoice::b_agente_comissaoClick()
{
    lookUp(DBEdit13, sqls::PesquisaAgente, QStringLiteral("CODIGO_AGENTE"), &W::DBEdit13Exit);
}

// Stops the current action with the given message unless the coded record belongs to an active
// entity. It goes in two steps: the code leads to id_entidade in the given table, and that number
// is then checked by EntidadeAtiva.
void TF_OrdemVendaExportacaoDetalheInvoice::exigeEntidadeAtiva(const char *table, const char *keyColumn,
                                                               const data::Variant &code, const QString &message)
{
    // No code, or code 0, means nobody was chosen, so there is nothing to check.
    if (code.isNull() || code.toDouble() == 0)
        return;
    const data::Variant entity =
        BuscaValor(QLatin1String(table), QStringLiteral("id_entidade"), QLatin1String(keyColumn), {}, code);
    // A record without an entity is treated like an inactive one and falls through to the message.
    if (!entity.isNullOrEmpty() && EntidadeAtiva(entity.toDouble()) != 0)
        return;
    widgets::Dialogs::error(message);
    data::silentAbort();
}

// The name of a carrier or place code of the invoice's mode; Null for an unknown code or another mode.
void TF_OrdemVendaExportacaoDetalheInvoice::nameOfModeInto(const char *codeField, const char *nameField,
                                                           const ModeLookup &lookup)
{
    const data::Variant code = field(invoice(), codeField).value();
    if (code.isNull() || !invoice().isEditing())
        return;
    // The mode joins the filter as a literal, so it must come from checkedMode and not straight
    // from the field.
    const QString mode = checkedMode();
    // Without a valid mode the name is set to null and no search is made. Otherwise the code must
    // match within the mode: a port registered for sea yields no name on an air invoice.
    field(invoice(), nameField)
        .setValue(mode.isEmpty()
                      ? data::Variant::null()
                      : BuscaValor(QLatin1String(lookup.table), QStringLiteral("descricao"),
                                   QLatin1String(lookup.keyColumn),
                                   QLatin1String(lookup.modeColumn) + QStringLiteral(" = '") + mode + u'\'', code));
}

void TF_OrdemVendaExportacaoDetalheInvoice::DBEdit7Exit()
{
    // For a sea invoice this looks up descricao by Id_Companhia_Transporte with the filter tipo =
    // 'M'.
    nameOfModeInto("ID_COMPANHIA_TRANSPORTE", "COMPANHIA_TRANSPORTE",
                   {"zelta_ven.companhia_transporte", "Id_Companhia_Transporte", "tipo"});
}

void TF_OrdemVendaExportacaoDetalheInvoice::DBEdit8Exit()
{
    // Ports keep their mode in modo_transporte, where carriers use tipo; hence the different last
    // column.
    nameOfModeInto("PORTO_ORIGEM", "DESC_PORTO_ORIGEM", {"zelta_ven.porto", "sequencial_porto", "modo_transporte"});
}

void TF_OrdemVendaExportacaoDetalheInvoice::DBEdit9Exit()
{
    nameOfModeInto("PORTO_DESTINO", "DESC_PORTO_DESTINO", {"zelta_ven.porto", "sequencial_porto", "modo_transporte"});
}

void TF_OrdemVendaExportacaoDetalheInvoice::DBEdit14Exit()
{
    if (!invoice().isEditing())
        return;
    const data::Variant code = field(invoice(), "CODIGO_DESPACHANTE").value();
    const data::Variant name = BuscaValor(QStringLiteral("zelta_mat.fornecedor"), QStringLiteral("razao_social"),
                                          QStringLiteral("codigo_fornecedor"), {}, code);
    // The name is written before the active check. A code with no match leaves it empty and skips
    // the check below, so the inactive message appears only for a forwarder that exists.
    field(invoice(), "RAZAO_SOCIAL_DESPACHANTE").setValue(name);
    if (!name.isNullOrEmpty())
        exigeEntidadeAtiva("zelta_mat.fornecedor", "codigo_fornecedor", code, DespachanteInativo);
}

void TF_OrdemVendaExportacaoDetalheInvoice::DBEdit10Exit()
{
    if (!invoice().isEditing())
        return;
    // Only the name is looked up; unlike the forwarder and the agent, the billing company gets no
    // active check.
    field(invoice(), "DESC_EMPRESA_FATURAMENTO")
        .setValue(BuscaValor(QStringLiteral("zelta_fis.empresa"), QStringLiteral("razao_social"),
                             QStringLiteral("codigo_empresa"), {},
                             field(invoice(), "CODIGO_EMPRESA_FATURAMENTO").value()));
}

// Runs on leaving the editor, after a lookup and from applyDefaultAgent, so an agent filled in
// automatically passes the same active check as a typed one.
void TF_OrdemVendaExportacaoDetalheInvoice::DBEdit13Exit()
{
    if (!invoice().isEditing())
        return;
    const data::Variant code = field(invoice(), "CODIGO_AGENTE").value();
    const data::Variant name = BuscaValor(QStringLiteral("zelta_fin.representante"), QStringLiteral("razao_social"),
                                          QStringLiteral("codigo_representante"), {}, code);
    field(invoice(), "RAZAO_SOCIAL").setValue(name);
    if (!name.isNullOrEmpty())
        exigeEntidadeAtiva("zelta_fin.representante", "codigo_representante", code, ComagInativo);
}

void TF_OrdemVendaExportacaoDetalheInvoice::RadioGroupTipoComissaoPropertiesChange()
{
    if (!invoice().isEditing())
        return;
    // Index 2 is "Sem Comissão", stored as "S".
    const bool withoutCommission = RadioGroupTipoComissao->itemIndex() == 2;
    if (withoutCommission) {
        // Values from a former type are removed, so an invoice without commission does not keep a
        // percentage or bank details that the user can no longer edit.
        field(invoice(), "PERCENTUAL_COMISSAO").setAsFloat(0);
        field(invoice(), "DADOS_BANCO_COMISSAO").clear();
    }
    // Set for every type and not just the third, so switching from "Sem Comissão" back to another
    // type unlocks both editors.
    DBEditPercentInvoice->setReadOnly(withoutCommission);
    DBMemoDadosBancInvoirce->setReadOnly(withoutCommission);
}

// An invoice without agent takes the sale tab's agent, else the company's default agent; without either
// the user is told once.
void TF_OrdemVendaExportacaoDetalheInvoice::applyDefaultAgent()
{
    // A reference to the field itself, so the null tests further down see what was set in between.
    data::Field &agent = field(invoice(), "CODIGO_AGENTE");
    if (!invoice().isEditing() || !agent.isNull())
        return;
    // Reads the text shown on the sale tab, not a field, so what the editor displays at this
    // moment is what counts; blanks alone count as no agent.
    if (const QString saleAgent = m_detail.DBEdit12->text().trimmed(); !saleAgent.isEmpty()) {
        agent.setAsString(saleAgent);
        DBEdit13Exit();
    }
    // Reached with an agent when the sale tab supplied one; the company default is then not
    // queried.
    if (!agent.isNull())
        return;
    data::Query defaultAgent(data::Generation::First);
    defaultAgent.setDatabaseName(QStringLiteral("Data_Base"));
    defaultAgent.sql().setText(sqls::AgentePadrao);
    defaultAgent.paramByName(QStringLiteral("codigo_empresa")).setValue(field(order(), "CODIGO_EMPRESA").value());
    defaultAgent.open();
    // A company without a parameter row and one whose default is 0 are handled alike, as having no
    // default agent.
    const double code = defaultAgent.isEmpty() ? 0 : field(defaultAgent, "CODIGO_AGENTE_PADRAO").asFloat();
    agent.setAsFloat(code);
    // The agent has to be in the field before this call, because the handler reads the code from
    // there to find the name and check the entity.
    if (code != 0) {
        DBEdit13Exit();
        return;
    }
    // Takes back the 0 written above, so the invoice is left without an agent instead of with code
    // 0, and the next start-up tries again.
    agent.clear();
    widgets::Dialogs::message(widgets::MessageKind::Confirmation,
                              QStringLiteral("Agente Padrão não parametrizado no Parametros de Exportação!"));
}

// With proformas in use a port already filled (taken from the proforma) is locked.
void TF_OrdemVendaExportacaoDetalheInvoice::lockPortsTakenFromProforma()
{
    const bool proformas = field(exportParameters(), "UTILIZA_PROFORMA").asFloat() == 1;
    // Each port is judged on its own. With proformas in use, a filled origin is locked while an
    // empty destination stays open; without them both are enabled. Editor and button change
    // together, since either one could alter the code.
    for (auto [edit, button] : {std::pair{DBEdit8, SpeedButton2}, std::pair{DBEdit9, SpeedButton3}}) {
        const bool enabled = !proformas || edit->text().trimmed().isEmpty();
        edit->setEnabled(enabled);
        button->setEnabled(enabled);
    }
}

// Switches the editing controls on or off as one. Disabling a page also disables everything on it,
// and enabling it again does not release a child that was disabled on its own, so a port locked by
// lockPortsTakenFromProforma stays locked.
void TF_OrdemVendaExportacaoDetalheInvoice::habilitaEdicaoDUZA(bool permite)
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{B_Novo, B_Grava, tabGeral, tabComissao, b_adiciona, b_exclui, b_Add_Documento,
                                          b_Exc_Documento, btnInserirDespesasPrevisao, btnExcluirDespesasPrevisao})
        control->setEnabled(permite);
    // Menu entries are QAction objects, not widgets, so they need their own loop; otherwise the
    // menu would still offer what the disabled buttons refuse.
    for (QAction *item : std::initializer_list<QAction *>{Novo1, Grava1})
        item->setEnabled(permite);
    // The entries are disabled one by one, so the popup menus can still open but their commands do
    // nothing.
    for (QMenu *menu : {PopupEnvioBanco, PopupAplicacao})
        for (QAction *item : menu->actions())
            item->setEnabled(permite);
}

// The lookup button follows the editor, because it could otherwise still change the company code;
// the background colour shows the state.
void TF_OrdemVendaExportacaoDetalheInvoice::habilitaEmpresaFaturamento(bool habilita)
{
    DBEdit10->setEnabled(habilita);
    DBEdit10->setColor(habilita ? widgets::Colors::Window : widgets::Colors::Menu);
    SpeedButton4->setEnabled(habilita);
}

// Opens the invoice window for an invoice found by search, outside the usual route through the
// order. It returns only after the window has closed, and leaves the invoice query out of edit
// state.
void AbreInvoicePesquisada(TF_OrdemVendaExportacao &list, double codigoEmpresaOV, double idOrdemVenda, double idInvoice)
{
    TF_OrdemVendaExportacaoDetalhe &detail = *list.detalhe();
    // Stays empty when the detail window already has its invoice window. A window made here lives
    // only for this call. It is declared before the guard below, so the guard runs first and still
    // finds the window alive.
    std::unique_ptr<TF_OrdemVendaExportacaoDetalheInvoice> own;
    // The cast is valid because the registration above creates this type under that name.
    auto *window = static_cast<TF_OrdemVendaExportacaoDetalheInvoice *>(
        detail.satellite(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice")));
    if (!window) {
        own.reset(
            windows::createForm<TF_OrdemVendaExportacaoDetalheInvoice>(detail, *detail.Q_Invoice, detail.DS_Invoice));
        window = own.get();
    }
    window->B_Novo->setEnabled(false);
    // The found window may be the detail's permanent one, so the button must be enabled again on
    // every way out, including an exception.
    const auto enableNew = qScopeGuard([window] { window->B_Novo->setEnabled(true); });
    // Must come before the window is shown: it brings the detail to the requested order and
    // invoice, and FormShow reads that record.
    reabreOrdemPesquisada(detail, codigoEmpresaOV, idOrdemVenda, data::Variant(idInvoice));
    data::Query &invoices = *detail.Q_Invoice;
    window->MainTable = &invoices;
    // The exit handlers and applyDefaultAgent do nothing outside edit state, so the record is put
    // into it before the window appears.
    if (!invoices.isEditing())
        invoices.edit();
    window->showModal();
    // Whatever B_SairClick did not post is dropped here, so no half-finished edit stays open in
    // the query shared with the detail window.
    if (invoices.isEditing())
        invoices.cancel();
}

} // namespace zelta::exportorders

/*
 * Builds and drives the window that edits one container of an export order: header, products,
 * notes, certificates, indirect export and shipping marks. The constructor builds controls and
 * queries without opening the lists; FormShow opens them for the current container and decides
 * what can be edited or seen. Header editors work on the detail window's container row through its
 * data source, while certificates, referenced notes and marks have their own queries keyed by
 * ID_CONTAINER. Since those child rows need a stored container, the add handlers go through
 * storeContainer before appending. Field rules depend on stuffing type, exchange kind, release,
 * invoicing and m_duzaPermite.
 */
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainer.h"

#include "exportorders/containers/ContainerStatements.h"
#include "exportorders/containers/ContainerWindowSupport.h"
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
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
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <initializer_list>

namespace zelta::exportorders {

using namespace U_ZELTA;
using namespace containers;
namespace sqls = statements::containers;
using W = TF_OrdemVendaExportacaoDetalheContainer;

// The constructor points this at the window just built and the destructor resets it, so it is null
// before the first window exists. It does not own the window.
TF_OrdemVendaExportacaoDetalheContainer *F_OrdemVendaExportacaoDetalheContainer = nullptr;

namespace {

// Shared by lookUp and B_IncluiNotaClick, so both searches open with the same setting.
constexpr int Contendo = 3;

const QString TransportadoraInativa = QStringLiteral(
    "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
const QString FornecedorInativo =
    QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
// Asked before deleting a certificate, a referenced note or a shipping mark.
const QString DeleteQuestion = QStringLiteral("Deseja excluir registro?");

// The stuffing types of the radio group: code and the description the container list turns into the code.
const QStringList StuffingCodes{QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("A")};
// Runs parallel to StuffingCodes: AplicaTipoEstufagem takes both entries by the radio group's
// index, so index 1 gives code "T" and "Armazem". The captions in buildHeader must keep the same
// order too; reordering one list alone would store a code that disagrees with its description.
const QStringList StuffingDescriptions{QStringLiteral("Local"), QStringLiteral("Armazem"), QStringLiteral("Ambos")};

// A tab's side panel with its add and delete buttons.
QFrame *sideButtons(QWidget *parent, const char *panelName, const char *addName, QToolButton *&add,
                    const char *deleteName, QToolButton *&remove)
{
    // The new buttons are handed back through the two reference parameters, so callers pass their
    // member pointers directly and can bind the clicks afterwards.
    QFrame *panel = widgets::panel(parent, QLatin1String(panelName), Qt::Vertical);
    add = widgets::toolButton(panel, QLatin1String(addName), QStringLiteral("Inclui Item"), {},
                              widgets::glyph(widgets::Glyph::New));
    remove = widgets::toolButton(panel, QLatin1String(deleteName), QStringLiteral("Exclui Item"), {},
                                 widgets::glyph(widgets::Glyph::Delete));
    // The stretch takes the free height below the buttons and keeps them at the top. The cast
    // relies on the panel having a box layout, which QLayout alone would not offer for addStretch.
    static_cast<QBoxLayout *>(panel->layout())->addStretch(1);
    return panel;
}

} // namespace

// Second satellite of the detail window.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration
    containerSatellite({2, QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"),
                        [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
                            // The window gets the detail window's own container query and source
                            // rather than a query of its own, so edits made here land in the row
                            // the detail window stands on.
                            return windows::createForm<TF_OrdemVendaExportacaoDetalheContainer>(
                                detail, *detail.Q_Container, detail.DS_Container);
                        }});

// Build order matters: the tab pages must exist before the tab builders use them as parents, and
// the line window comes last because it is handed this finished window. The container query and
// its source belong to the detail window and must outlive this one.
TF_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer(TF_OrdemVendaExportacaoDetalhe &detail,
                                                                                 data::Query &containers,
                                                                                 data::DataSource *containerSource)
    : TF_DetailGrid5(&detail), m_detail(detail), m_containers(containers), m_containerSource(containerSource)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"));
    setWindowTitle(QStringLiteral("Detalhes Container"));
    widgets::LayoutBuilder ui(this);

    // Neither query is opened here. salesOrderInvoiced reopens this one at each call, and
    // mostraTituloPagar reopens Q_TituloPagar when there is company freight.
    Q_Consulta_Pedido = makeQuery(this, "Q_Consulta_Pedido", sqls::ConsultaPedido);
    Q_TituloPagar = makeQuery(this, "Q_TituloPagar", sqls::TituloPagar);
    buildHeader();
    PageControl1 = widgets::pageControl(this, "PageControl1");
    tabProdutos = ui.page(PageControl1, "tabProdutos", {"Produtos"});
    tabObservacao = ui.page(PageControl1, "tabObservacao", {"Observação Expedição"});
    tabCertificados = ui.page(PageControl1, "tabCertificados", {"Certificados"});
    tabExportacaoIndireta = ui.page(PageControl1, "tabExportacaoIndireta", {"Exportação Indireta"});
    tabShippingMarks = ui.page(PageControl1, "tabShippingMarks", {"Shipping Marks"});
    buildProductsTab();
    dbObservacaoExpedicao = widgets::make<widgets::Memo>(tabObservacao, QStringLiteral("dbObservacaoExpedicao"));
    widgets::place(tabObservacao, dbObservacaoExpedicao, 1);
    // The memo writes straight into the container row, so this tab needs no query and is saved
    // together with the header.
    dbObservacaoExpedicao->bind(m_containerSource, QStringLiteral("OBSERVACAO_EXPEDICAO"));
    buildCertificatesTab();
    buildIndirectExportTab();
    buildShippingMarksTab();

    m_lineWindow = windows::createForm<TF_OrdemVendaExportacaoDetalheContainerProduto>(*this);
    FirstTabField = dbNumeroContainer;
    setActiveControl(dbNumeroContainer);
    F_OrdemVendaExportacaoDetalheContainer = this;
    resize(1100, 720);
}

// The global pointer is cleared only when it still names this window. If a second window was
// constructed meanwhile, the pointer is that window's and must survive the destruction of this
// one.
TF_OrdemVendaExportacaoDetalheContainer::~TF_OrdemVendaExportacaoDetalheContainer()
{
    if (F_OrdemVendaExportacaoDetalheContainer == this)
        F_OrdemVendaExportacaoDetalheContainer = nullptr;
}

// Lays out rows of editors and a billing box, each bound to a field of the container row, so no
// code has to copy values between controls and row. Members are kept for controls that other
// methods switch, hide or focus; labels nobody touches later are created and bound in one
// expression.
void TF_OrdemVendaExportacaoDetalheContainer::buildHeader()
{
    widgets::LayoutBuilder ui(this);
    data::DataSource *source = m_containerSource;
    pnlCabecalho = widgets::panel(this, "pnlCabecalho", Qt::Vertical);

    QFrame *row1 = widgets::panel(pnlCabecalho, "pnlContainer", Qt::Horizontal);
    dbNumeroContainer = widgets::labelled<widgets::Edit>(row1, "dbNumeroContainer", "No. Container", 130);
    dbNumeroContainer->bind(source, QStringLiteral("NUMERO_CONTAINER"));
    dbDataCarregamento = widgets::labelled<widgets::DateEdit>(row1, "dbDataCarregamento", "Data Estufagem", 100);
    dbDataCarregamento->bind(source, QStringLiteral("DATA_CARREGAMENTO"));
    cxDBRadioGroup1 = widgets::make<widgets::RadioGroup>(row1, "cxDBRadioGroup1", QStringLiteral("Tipo Estufagem"));
    cxDBRadioGroup1->setItems({QStringLiteral("Local"), QStringLiteral("Armazem"), QStringLiteral("Ambos")});
    // The group stores the code, not the caption. Item and code are paired by position, so "Ambos"
    // in third place is stored as "A".
    cxDBRadioGroup1->setValues(StuffingCodes);
    cxDBRadioGroup1->setColumns(3);
    cxDBRadioGroup1->bind(source, QStringLiteral("TIPO_ESTUFAGEM"));
    ui.bind(cxDBRadioGroup1, &widgets::RadioGroup::clicked, &W::cxDBRadioGroup1Click);
    dbMarca = widgets::labelled<widgets::Edit>(row1, "dbMarca", "Health Certificate", 140);
    dbMarca->bind(source, QStringLiteral("MARCA"));

    QFrame *row2 = widgets::panel(pnlCabecalho, "pnlArmazem", Qt::Horizontal);
    dbArmazem = widgets::labelled<widgets::Edit>(row2, "dbArmazem", "Armazem", 70);
    dbArmazem->bind(source, QStringLiteral("ID_ARMAZEM_EXPORTACAO"));
    b_armazem = widgets::lookupButton(row2, QStringLiteral("b_armazem"), dbArmazem);
    // Shows DESCRICAO_ARMAZEM, which dbArmazemExit fills from the code typed or chosen in the edit
    // beside it.
    widgets::labelled<widgets::DataLabel>(row2, "dbNomeArmazem", {}, 220)
        ->bind(source, QStringLiteral("DESCRICAO_ARMAZEM"));
    dbTransportadora = widgets::labelled<widgets::Edit>(row2, "dbTransportadora", "Transportadora", 70);
    dbTransportadora->bind(source, QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    b_transportadora = widgets::lookupButton(row2, QStringLiteral("b_transportadora"), dbTransportadora);
    widgets::labelled<widgets::DataLabel>(row2, "dbNomeTransportadora", {}, 240)
        ->bind(source, QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"));
    dbPlacaVeiculo = widgets::labelled<widgets::Edit>(row2, "dbPlacaVeiculo", "Placa Veículo", 90);
    dbPlacaVeiculo->setCharCase(widgets::CharCase::Upper);
    dbPlacaVeiculo->bind(source, QStringLiteral("PLACA_VEICULO"));
    dbLacre = widgets::labelled<widgets::Edit>(row2, "dbLacre", "Lacre", 100);
    dbLacre->bind(source, QStringLiteral("LACRE"));
    dbLacreSif = widgets::labelled<widgets::Edit>(row2, "dbLacreSif", "Lacre SIF", 100);
    dbLacreSif->bind(source, QStringLiteral("LACRE_SIF"));
    ui.bind(b_armazem, &W::b_armazemClick);
    ui.bind(b_transportadora, &W::b_transportadoraClick);
    // Leaving the edit resolves a typed code into its name. lookUp calls the same handler after a
    // choice, so both ways of entering a code end in the same lookup.
    dbArmazem->onExit = [this](QWidget *) { dbArmazemExit(); };
    dbTransportadora->onExit = [this](QWidget *) { dbTransportadoraExit(); };

    QFrame *row3 = widgets::panel(pnlCabecalho, "pnlCambio", Qt::Horizontal);
    cxDBRadioGroup2 = widgets::make<widgets::RadioGroup>(row3, "cxDBRadioGroup2", QStringLiteral("Câmbio"));
    cxDBRadioGroup2->setItems({QStringLiteral("Negociado"), QStringLiteral("Movimentação Índice")});
    // habilitaCambio compares this value with "N": the exchange date and rate can be edited only
    // with that kind, and "M" disables them.
    cxDBRadioGroup2->setValues({QStringLiteral("N"), QStringLiteral("M")});
    cxDBRadioGroup2->setColumns(2);
    cxDBRadioGroup2->bind(source, QStringLiteral("CAMBIO"));
    ui.bind(cxDBRadioGroup2, &widgets::RadioGroup::clicked, &W::cxDBRadioGroup2Click);
    dbDataTaxaCambio = widgets::labelled<widgets::DateEdit>(row3, "dbDataTaxaCambio", "Câmbio Faturamento", 100);
    dbDataTaxaCambio->bind(source, QStringLiteral("DATA_TAXA_CAMBIO"));
    dbValorTaxaCambio = widgets::labelled<widgets::NumericEdit>(row3, "dbValorTaxaCambio", {}, 90);
    dbValorTaxaCambio->bind(source, QStringLiteral("VALOR_TAXA_CAMBIO"));
    dbNumeroRiex = widgets::labelled<widgets::Edit>(row3, "dbNumeroRiex", "Número RIEX", 110);
    dbNumeroRiex->bind(source, QStringLiteral("NUMERO_RIEX"));
    dbValorFrete = widgets::labelled<widgets::NumericEdit>(row3, "dbValorFrete", "Frete", 90);
    dbValorFrete->bind(source, QStringLiteral("VALOR_FRETE"));
    // The caption is kept because FormShow hides it together with the freight editor when prices
    // are based on FOB.
    lblFrete = captionOf(dbValorFrete, "lblFrete");
    dbValorSeguro = widgets::labelled<widgets::NumericEdit>(row3, "dbValorSeguro", "Valor Seguro", 90);
    dbValorSeguro->bind(source, QStringLiteral("VALOR_SEGURO"));
    dbFreteCompanhia = widgets::labelled<widgets::NumericEdit>(row3, "dbFreteCompanhia", "Frete Companhia", 100);
    dbFreteCompanhia->bind(source, QStringLiteral("FRETE_COMPANHIA"));
    // FormShow replaces this caption's text according to the container's transport mode.
    lblFreteCompanhia = captionOf(dbFreteCompanhia, "lblFreteCompanhia");
    dbTituloPagar = widgets::labelled<widgets::DataLabel>(row3, "dbTituloPagar", "Título Pagar", 100);
    dbTituloPagar->bind(source, QStringLiteral("NUMERO_TITULO"));
    lblTituloPagar = captionOf(dbTituloPagar, "lblTituloPagar");
    dbVencimento = widgets::labelled<widgets::DataLabel>(row3, "dbVencimento", "Vencimento", 90);
    dbVencimento->bind(source, QStringLiteral("DATA_VENCIMENTO"));
    lblVencimento = captionOf(dbVencimento, "lblVencimento");

    QFrame *row4 = widgets::panel(pnlCabecalho, "pnlDatas", Qt::Horizontal);
    const struct
    {
        // A reference to the member pointer, so the assignment in the loop below fills dbDataAbate
        // and the others directly. A plain pointer here would leave those members unset.
        widgets::DateEdit *&edit;
        const char *name, *caption, *field;
    } dates[] = {
        {dbDataAbate, "dbDataAbate", "Data Abate", "DATA_ABATE"},
        {dbDataAbateFinal, "dbDataAbateFinal", "à", "DATA_ABATE_FINAL"},
        {dbDataProducao, "dbDataProducao", "Data Produção", "DATA_PRODUCAO"},
        {dbDataProducaoFinal, "dbDataProducaoFinal", "à", "DATA_PRODUCAO_FINAL"},
        {dbDataValidade, "dbDataValidade", "Data Validade", "DATA_VALIDADE"},
        {dbDataValidadeFinal, "dbDataValidadeFinal", "à", "DATA_VALIDADE_FINAL"},
    };
    for (const auto &date : dates) {
        date.edit =
            widgets::labelled<widgets::DateEdit>(row4, QLatin1String(date.name), QString::fromUtf8(date.caption), 100);
        date.edit->bind(source, QLatin1String(date.field));
        date.edit->setEnabled(false); // display only
    }
    chkFaturamentoAntecipado = widgets::make<widgets::CheckBox>(row4, QStringLiteral("chkFaturamentoAntecipado"),
                                                                QStringLiteral("Faturamento Antecipado"));
    chkFaturamentoAntecipado->setValues(QStringLiteral("1"), QStringLiteral("0"));
    chkFaturamentoAntecipado->bind(source, QStringLiteral("FATURAMENTO_ANTECIPADO"));
    chkDestacaFreteSeguroNota = widgets::make<widgets::CheckBox>(row4, QStringLiteral("chkDestacaFreteSeguroNota"),
                                                                 QStringLiteral("Destaca Valores no DANFE"));
    chkDestacaFreteSeguroNota->setValues(QStringLiteral("1"), QStringLiteral("0"));
    chkDestacaFreteSeguroNota->bind(source, QStringLiteral("DESTACA_FRETE_SEGURO_NOTA"));

    gbFaturamento = widgets::make<QGroupBox>(this, QStringLiteral("gbFaturamento"), QStringLiteral("Faturamento"));
    // A layout constructed with a widget as parent installs itself on that widget and is owned by
    // it, so the pointer need not be kept. The labels created below are placed in it.
    new QHBoxLayout(gbFaturamento);
    const struct
    {
        const char *name, *caption, *field;
        int width;
    } billing[] = {
        {"dbNumeroNota", "No. NF", "NUMERO_NOTA", 120},
        {"dbTransportadoraFaturamento", "Transportadora", "RAZAO_TRANSPORTADORA_CONTAINER", 240},
        {"dbMotorista", "Motorista", "MOTORISTA", 200},
        {"dbPlacaVeiculoFaturamento", "Placa Veículo", "PLACA_VEICULO_CONTAINER", 90},
        {"dbPlacaCarreta", "Placa Carreta", "PLACA_CARRETA", 90},
    };
    // These billing values are labels, not edits: they are shown here and cannot be typed into.
    for (const auto &entry : billing)
        widgets::labelled<widgets::DataLabel>(gbFaturamento, QLatin1String(entry.name),
                                              QString::fromUtf8(entry.caption), entry.width)
            ->bind(source, QLatin1String(entry.field));
}

// Builds the certificate list with its queries, grid, buttons and menu. Rows are typed in the grid
// cells, but a new row starts only in btnAddContainerCertificadoClick, which makes sure the
// container is stored first.
void TF_OrdemVendaExportacaoDetalheContainer::buildCertificatesTab()
{
    widgets::LayoutBuilder ui(this);
    Q_ContainerCertificado = makeQuery(this, "Q_ContainerCertificado", sqls::Certificados);
    Upd_ContainerCertificado = writeAtOnce(*Q_ContainerCertificado, "Upd_ContainerCertificado", sqls::InsereCertificado,
                                           sqls::AlteraCertificado, sqls::ExcluiCertificado);
    // Gives a new row its key, its container and the fixed type before the user types the number.
    // containerId() is read at that moment, so the row belongs to the container current when it is
    // added.
    Q_ContainerCertificado->afterInsert = [this](data::DataSet &DataSet) {
        field(DataSet, "ID_CONTAINER_CERTIFICADO")
            .setAsFloat(ProximaSequencia(QStringLiteral("ZELTA_VEN.SQ_CONTAINER_CERTIFICADO")));
        field(DataSet, "ID_CONTAINER").setAsFloat(containerId());
        field(DataSet, "TIPO").setAsString(QStringLiteral("SA"));
        // The grid shows the description and not the code, so it is set by hand; otherwise the
        // type cell of a fresh row would stay blank until the list is read again.
        field(DataSet, "DESCRICAO_TIPO").setAsString(QStringLiteral("Sanitário"));
    };
    DS_ContainerCertificado = ui.component<data::DataSource>("DS_ContainerCertificado");
    DS_ContainerCertificado->setDataSet(Q_ContainerCertificado);
    QFrame *page = widgets::panel(tabCertificados, "pnlCertificados", Qt::Horizontal, 1);
    DTVCertificado = gridOf(page, "cxGridCertificado", cxGridCertificado, "DTVCertificado", DS_ContainerCertificado);
    // The type is always the health certificate's: its cell shows "Sanitário" and takes no input.
    widgets::addColumns(DTVCertificado, {{"DESCRICAO_TIPO", "Tipo", 140, {}, true}, {"NUMERO", "Número", 160}});
    DTVCertificado->setEditable(true);
    // The grid must not start rows by itself, because that would skip storeContainer and could
    // attach a certificate to a container not yet saved.
    DTVCertificado->setAllowInsert(false);
    DTVCertificado->setEnterMovesToNextCell(true);
    sideButtons(page, "pnlBotoesCertificado", "btnAddContainerCertificado", btnAddContainerCertificado,
                "btnExcluiContainerCertificado", btnExcluiContainerCertificado);
    ui.bind(btnAddContainerCertificado, &W::btnAddContainerCertificadoClick);
    ui.bind(btnExcluiContainerCertificado, &W::btnExcluiContainerCertificadoClick);
    PopupCertificado = widgets::popupMenu(this, QStringLiteral("PopupCertificado"));
    // The menu entries run the same handlers as the side buttons, so Insert and Ctrl+Delete follow
    // the same checks and confirmation.
    ui.item(PopupCertificado, "AdicionaCertificado1", {"&Adiciona"}, Qt::Key_Insert,
            &W::btnAddContainerCertificadoClick);
    ui.item(PopupCertificado, "ExcluiCertificado1", {"&Exclui"}, Qt::CTRL | Qt::Key_Delete,
            &W::btnExcluiContainerCertificadoClick);
    widgets::attachPopupMenu(cxGridCertificado, PopupCertificado);
}

// Builds the switch with its supplier and the list of referenced entry notes. The switch and
// supplier belong to the container row, the notes to Q_ExportIndireta; habilitaExportacaoIndireta
// ties them together by enabling supplier and notes with the switch.
void TF_OrdemVendaExportacaoDetalheContainer::buildIndirectExportTab()
{
    widgets::LayoutBuilder ui(this);
    QFrame *supplier = widgets::panel(tabExportacaoIndireta, "pnlFornecedorInd", Qt::Horizontal);
    DBCB_ExportacaoIndireta = widgets::make<widgets::CheckBox>(supplier, QStringLiteral("DBCB_ExportacaoIndireta"),
                                                               QStringLiteral("Exportação Indireta"));
    // Ticked is stored as 1 and unticked as 0; FormShow and FormClose compare the field with 1 to
    // tell whether the container is an indirect export.
    DBCB_ExportacaoIndireta->setValues(QStringLiteral("1"), QStringLiteral("0"));
    DBCB_ExportacaoIndireta->bind(m_containerSource, QStringLiteral("EXPORTACAO_INDIRETA"));
    // In Qt, clicked is emitted for a user's action and not when code changes the tick. That
    // matters here: the handler clears supplier and notes on untick, which must not happen merely
    // because a row with 0 is loaded.
    ui.bind(DBCB_ExportacaoIndireta, &QCheckBox::clicked, &W::DBCB_ExportacaoIndiretaClick);
    dbFornecedorInd = widgets::labelled<widgets::Edit>(supplier, "dbFornecedorInd", "Fornecedor", 80);
    dbFornecedorInd->bind(m_containerSource, QStringLiteral("CODIGO_FORNECEDOR_IND"));
    b_fornecedor = widgets::lookupButton(supplier, QStringLiteral("b_fornecedor"), dbFornecedorInd);
    widgets::labelled<widgets::DataLabel>(supplier, "dbNomeFornecedorInd", {}, 300)
        ->bind(m_containerSource, QStringLiteral("RAZAO_FORNECEDOR_IND"));
    ui.bind(b_fornecedor, &W::b_fornecedorClick);
    dbFornecedorInd->onExit = [this](QWidget *) { dbFornecedorIndExit(); };

    Q_ExportIndireta = makeQuery(this, "Q_ExportIndireta", sqls::ExportIndireta);
    Upd_ExportIndireta = writeAtOnce(*Q_ExportIndireta, "Upd_ExportIndireta", sqls::InsereExportIndireta,
                                     sqls::AlteraExportIndireta, sqls::ExcluiExportIndireta);
    // The three handlers carry a note through its life: the insert fills the keys, the post writes
    // and re-reads the list, the delete writes the removal. Both write handlers then set the state
    // of the supplier controls.
    ui.bind(Q_ExportIndireta->afterInsert, &W::Q_ExportIndiretaAfterInsert);
    ui.bind(Q_ExportIndireta->afterPost, &W::Q_ExportIndiretaAfterPost);
    ui.bind(Q_ExportIndireta->afterDelete, &W::Q_ExportIndiretaAfterDelete);
    DS_ExportIndireta = ui.component<data::DataSource>("DS_ExportIndireta");
    DS_ExportIndireta->setDataSet(Q_ExportIndireta);
    gbNotasReferenciadas = widgets::make<QGroupBox>(tabExportacaoIndireta, QStringLiteral("gbNotasReferenciadas"),
                                                    QStringLiteral("Notas Fiscais Referenciadas"));
    new QHBoxLayout(gbNotasReferenciadas);
    widgets::place(tabExportacaoIndireta, gbNotasReferenciadas, 1);
    DTVExportIndireta = gridOf(gbNotasReferenciadas, "cxGridExportIndireta", cxGridExportIndireta, "DTVExportIndireta",
                               DS_ExportIndireta);
    widgets::addColumns(DTVExportIndireta, {
                                               {"CODIGO_CLIENTE_FORNECEDOR", "Código", 70, {}, true},
                                               {"NOME_CLIENTE_FORNECEDOR", "Fornecedor", 260, {}, true},
                                               {"ESPECIE", "Espécie", 70, {}, true},
                                               {"SERIE", "Série", 50, {}, true},
                                               {"NOTA_ENTRADA", "Documento", 90, {}, true},
                                               {"DATA_ENTRADA", "Data Entrada", 90, {}, true},
                                           });
    // A note is chosen in a search and never typed, so the cells are read-only. Deletion by the
    // grid is off as well, which leaves it to B_ExcluiNotaClick and its confirmation.
    DTVExportIndireta->setEditable(false);
    DTVExportIndireta->setAllowDelete(false);
    sideButtons(gbNotasReferenciadas, "pnlBotoesNotas", "B_IncluiNota", B_IncluiNota, "B_ExcluiNota", B_ExcluiNota);
    ui.bind(B_IncluiNota, &W::B_IncluiNotaClick);
    ui.bind(B_ExcluiNota, &W::B_ExcluiNotaClick);
    PopupNotas = widgets::popupMenu(this, QStringLiteral("PopupNotas"));
    // Both actions are kept as members because habilitaExportacaoIndireta has to disable them with
    // the buttons; an enabled action would still answer its shortcut.
    AdicionaNota1 = ui.item(PopupNotas, "AdicionaNota1", {"&Adiciona"}, Qt::Key_Insert, &W::B_IncluiNotaClick);
    ExcluiNota1 = ui.item(PopupNotas, "ExcluiNota1", {"&Exclui"}, Qt::CTRL | Qt::Key_Delete, &W::B_ExcluiNotaClick);
    widgets::attachPopupMenu(cxGridExportIndireta, PopupNotas);
}

// Builds the list of shipping marks on the same pattern as the certificates, with a check on post
// that refuses an empty text.
void TF_OrdemVendaExportacaoDetalheContainer::buildShippingMarksTab()
{
    widgets::LayoutBuilder ui(this);
    Q_ShipingMarks = makeQuery(this, "Q_ShipingMarks", sqls::ShipingMarks);
    Upd_ShipingMarks = writeAtOnce(*Q_ShipingMarks, "Upd_ShipingMarks", sqls::InsereShipingMark,
                                   sqls::AlteraShipingMark, sqls::ExcluiShipingMark);
    Q_ShipingMarks->afterInsert = [this](data::DataSet &DataSet) {
        field(DataSet, "ID_CONTAINER_SHIPING")
            .setAsFloat(ProximaSequencia(QStringLiteral("ZELTA_VEN.SQ_CONTAINER_SHIPING")));
        field(DataSet, "ID_CONTAINER").setAsFloat(containerId());
    };
    // A mark made only of blanks counts as empty: "   " is trimmed to nothing, the message appears
    // and silentAbort stops the post. B_GravaClick posts a pending mark first, so the same check
    // also stops the save of the container.
    Q_ShipingMarks->beforePost = [](data::DataSet &DataSet) {
        if (!field(DataSet, "SHIPING_MARK").asString().trimmed().isEmpty())
            return;
        widgets::Dialogs::error(QStringLiteral("Informe o Shiping! "));
        data::silentAbort();
    };
    DS_ShipingMarks = ui.component<data::DataSource>("DS_ShipingMarks");
    DS_ShipingMarks->setDataSet(Q_ShipingMarks);
    QFrame *page = widgets::panel(tabShippingMarks, "pnlShiping", Qt::Horizontal, 1);
    DTVShiping = gridOf(page, "cxGridShiping", cxGridShiping, "DTVShiping", DS_ShipingMarks);
    widgets::addColumns(DTVShiping, {{"SHIPING_MARK", "Shipping Marks", 520}});
    DTVShiping->setEditable(true);
    // New marks start in SpeedButton4Click, which stores a new container before appending.
    DTVShiping->setAllowInsert(false);
    sideButtons(page, "pnlBotoesShiping", "SpeedButton4", SpeedButton4, "btnExcluirShiping", btnExcluirShiping);
    ui.bind(SpeedButton4, &W::SpeedButton4Click);
    ui.bind(btnExcluirShiping, &W::btnExcluirShipingClick);
    PopupShiping = widgets::popupMenu(this, QStringLiteral("PopupShiping"));
    ui.item(PopupShiping, "AdicionaShiping1", {"&Adiciona"}, Qt::Key_Insert, &W::SpeedButton4Click);
    ui.item(PopupShiping, "ExcluiShiping1", {"&Exclui"}, Qt::CTRL | Qt::Key_Delete, &W::btnExcluirShipingClick);
    widgets::attachPopupMenu(cxGridShiping, PopupShiping);
}

// The parameters are the detail window's query, shared and not copied. It may be closed, so
// FormShow opens it on demand and still checks for a row before reading.
data::Query &TF_OrdemVendaExportacaoDetalheContainer::exportParameters() const
{
    return *m_detail.Q_ParametroExportacao;
}

// Read from the current container row at each call and not cached, so it follows the row when the
// key is assigned or the detail window moves on.
double TF_OrdemVendaExportacaoDetalheContainer::containerId() const
{
    return field(m_containers, "ID_CONTAINER").asFloat();
}

// Asks the database anew at each call, so a situation changed elsewhere is noticed. No row means
// no invoiced order: the result is true only when a row exists and its SITUACAO is "F".
bool TF_OrdemVendaExportacaoDetalheContainer::salesOrderInvoiced()
{
    reopen(*Q_Consulta_Pedido, {{"id_container", containerId()}});
    return !Q_Consulta_Pedido->isEmpty() && field(*Q_Consulta_Pedido, "SITUACAO").asString() == QStringLiteral("F");
}

// Combines the control's own rule with the permission set by habilitaEdicaoDUZA; both must hold,
// so ownRule true with the permission withdrawn gives a disabled control. The result is fixed at
// the call, so callers must run again after the permission changes.
void TF_OrdemVendaExportacaoDetalheContainer::enable(QWidget *control, bool ownRule)
{
    control->setEnabled(ownRule && m_duzaPermite);
}

// Brings the window in line with the current container at each showing: opens the child lists,
// applies masks and columns from the export parameters, then sets the enabling rules. Lists are
// opened before the rules that depend on the row.
void TF_OrdemVendaExportacaoDetalheContainer::FormShow()
{
    TF_DetailGrid5::FormShow();
    data::Query &parameters = exportParameters();
    if (!parameters.isActive())
        m_detail.buscaParametrosExp();
    const double id = containerId();
    reopen(*Q_ExportIndireta, {{"id_container", id}});
    habilitaExportacaoIndireta(field(m_containers, "EXPORTACAO_INDIRETA").asFloat() == 1);
    abreProdutos();
    CorrigeIdProdutos();
    reopen(*Q_ContainerCertificado, {{"ID_CONTAINER", id}});
    // The parameter query can still be closed or empty after the attempt to open it, and fields
    // may be read only with a row. Both masks and the block below rely on this one test.
    const bool parameterRow = parameters.isActive() && !parameters.isEmpty();
    const QString certificateMask =
        parameterRow ? field(parameters, "MASCARA_CERTIFICADO_SANITARIO").asString().trimmed() : QString();
    field(*Q_ContainerCertificado, "NUMERO").setEditMask(certificateMask);
    const QString numberMask =
        parameterRow ? field(parameters, "MASCARA_NUMERO_CONTAINER").asString().trimmed() : QString();
    dbNumeroContainer->setEditMask(numberMask);
    if (parameterRow) {
        // With FOB prices the freight editor and the VALOR column give way to the FOB columns;
        // otherwise it is the reverse. Both sides are set each time, so showing the window again
        // under other parameters leaves nothing over from the previous state.
        const bool fob = field(parameters, "UTILIZA_VALOR_BASE_FOB").asFloat() == 1;
        lblFrete->setVisible(!fob);
        dbValorFrete->setVisible(!fob);
        DTVProdutos->columnByField(QStringLiteral("VALOR"))->setVisible(!fob);
        for (const char *name :
             {"VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB", "VALOR_FRETE", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
            DTVProdutos->columnByField(QLatin1String(name))->setVisible(fob);
        DTVProdutos->columnByField(QStringLiteral("SEQUENCIA_EMBARQUE"))
            ->setVisible(field(parameters, "TIPO_TRANSFERENCIA").asString() == QStringLiteral("F"));
    }
    reopen(*Q_ShipingMarks, {{"id_container", id}});
    // The stuffing date can be changed until the container has an invoice number.
    dbDataCarregamento->setEnabled(field(m_containers, "NUMERO_NOTA").isNull());
    AplicaTipoEstufagem();
    HabilitaBotoesItem();
    // Called with true so that insurance, freight and the DANFE switch are set as well. The later
    // call with false touches only the exchange date and rate.
    habilitaCambio(true);
    static const QHash<QString, QString> freightCaptions{{QStringLiteral("M"), QStringLiteral("Frete Marítimo")},
                                                         {QStringLiteral("A"), QStringLiteral("Frete Aéreo")},
                                                         {QStringLiteral("R"), QStringLiteral("Frete Terrestre")}};
    const QString mode = field(m_containers, "MODO_TRANSPORTE").asString();
    // A mode outside the table leaves the caption as it is; "A", for example, turns it into "Frete
    // Aéreo".
    if (freightCaptions.contains(mode))
        lblFreteCompanhia->setText(freightCaptions.value(mode));
    mostraTituloPagar();
    // Once the sales order is invoiced the exchange kind can no longer be switched, whichever kind
    // is chosen.
    cxDBRadioGroup2->setEnabled(!salesOrderInvoiced());
    habilitaCambio(false);
    DTVProdutos->columnByField(QStringLiteral("LOCAL_EXPEDICAO"))
        ->setVisible(field(m_containers, "DESC_TIPO_ESTUFAGEM").asString() == QStringLiteral("Ambos"));
    // Opened without parameters: the list of shipping places does not depend on the container.
    reopen(*Q_LocalExpedicao, {});
    // A container that already has a sales order takes no more products and loses none. The test
    // stands after HabilitaBotoesItem so that it has the last word on these two buttons.
    if (!field(m_containers, "SEQUENCIAL_PEDIDO").isNull()) {
        b_adiciona->setEnabled(false);
        b_exclui->setEnabled(false);
    }
    PageControl1->setCurrentWidget(tabProdutos);
}

// The exchange date and rate follow the exchange kind, the release and the sales order's situation; with
// `comExtras` the insurance, freight and DANFE switch follow them once the container is released.
void TF_OrdemVendaExportacaoDetalheContainer::habilitaCambio(bool comExtras)
{
    bool enabled = cxDBRadioGroup2->value() == QStringLiteral("N");
    // The order is queried only for kind "N" on a released container. "N" unreleased is enabled
    // without a query; "N" released and invoiced is disabled; "M" is disabled at once. In the
    // first and last case the extras are left untouched, even with comExtras.
    if (enabled && !field(m_containers, "DATA_LIBERACAO_EXPEDICAO").isNull()) {
        enabled = !salesOrderInvoiced();
        if (comExtras) {
            chkDestacaFreteSeguroNota->setEnabled(enabled);
            setEditorEnabled(dbValorFrete, enabled);
            setEditorEnabled(dbValorSeguro, enabled);
        }
    }
    setEditorEnabled(dbDataTaxaCambio, enabled);
    setEditorEnabled(dbValorTaxaCambio, enabled);
}

// The payable title belongs to the company freight, so title and due date appear only for an
// amount above zero. With zero the method stops before querying; with a title found, its number
// and due date are copied into the container row, to which the labels are bound.
void TF_OrdemVendaExportacaoDetalheContainer::mostraTituloPagar()
{
    const bool shown = field(m_containers, "FRETE_COMPANHIA").asFloat() > 0;
    for (QWidget *control :
         std::initializer_list<QWidget *>{lblTituloPagar, dbTituloPagar, lblVencimento, dbVencimento})
        control->setVisible(shown);
    if (!shown)
        return;
    reopen(*Q_TituloPagar, {{"id_container", containerId()}});
    if (Q_TituloPagar->isEmpty())
        return;
    // Fields can be assigned only while the row is in an editing state. A row already being
    // inserted or edited keeps its state, since edit() is called just for a browsed one.
    const bool browsing = !m_containers.isEditing();
    if (browsing)
        m_containers.edit();
    field(m_containers, "NUMERO_TITULO").setValue(field(*Q_TituloPagar, "NUMERO_TITULO").value());
    field(m_containers, "DATA_VENCIMENTO").setValue(field(*Q_TituloPagar, "DATA_VENCIMENTO").value());
}

// The base class decides first, and its refusal stands. Only a close it accepts is checked
// further: a container marked as indirect export with no notes sets Action back to None, which
// keeps the window open so the user can add a note or clear the mark.
void TF_OrdemVendaExportacaoDetalheContainer::FormClose(windows::CloseAction &Action)
{
    TF_DetailGrid5::FormClose(Action);
    if (Action == windows::CloseAction::None)
        return;
    if (field(m_containers, "EXPORTACAO_INDIRETA").asFloat() == 1 && Q_ExportIndireta->isEmpty()) {
        widgets::Dialogs::error(QStringLiteral("Este Container está marcado como Exportação Indireta e não foi "
                                               "informado nenhuma Nota de Entrada! Por favor, verifique!"));
        Action = windows::CloseAction::None;
    }
}

void TF_OrdemVendaExportacaoDetalheContainer::B_GravaClick()
{
    // Moving the focus makes the control being edited lose it, so its exit handler runs and the
    // name for a typed code is looked up before the row is saved.
    dbNumeroContainer->setFocus(Qt::OtherFocusReason);
    // A mark still being typed is posted first, or the save would leave it pending in the grid.
    if (Q_ShipingMarks->isEditing())
        Q_ShipingMarks->post();
    try {
        TF_DetailGrid5::B_GravaClick();
    } catch (...) {
        // The save's transaction is rolled back: the lines are read again as the database holds them.
        abreProdutos();
        // Rethrown so the failure still reaches the caller; re-reading the products only repairs
        // what the grid shows.
        throw;
    }
}

void TF_OrdemVendaExportacaoDetalheContainer::B_SairClick()
{
    // Runs the pending exit handling before the exchange data is checked, so the check sees the
    // final values. An exception from either step keeps the base class from leaving the window.
    ExecutaOnExit();
    TF_OrdemVendaExportacaoDetalhe::validaCambio(m_containers);
    TF_DetailGrid5::B_SairClick();
}

void TF_OrdemVendaExportacaoDetalheContainer::cxDBRadioGroup1Click()
{
    AplicaTipoEstufagem();
}

// Serves both a click and FormShow. It enables the warehouse, carrier and plate for stuffing away
// from the plant, stores the type when the row is being edited, and then chooses the product
// columns.
void TF_OrdemVendaExportacaoDetalheContainer::AplicaTipoEstufagem()
{
    const int index = cxDBRadioGroup1->itemIndex();
    // No choice (index -1) is treated like "Local" (0), so the warehouse, carrier and plate
    // controls are enabled only for "Armazem" (1) and "Ambos" (2).
    const bool local = index <= 0;
    for (widgets::Edit *edit : {dbArmazem, dbTransportadora, dbPlacaVeiculo})
        setEditorEnabled(edit, !local);
    b_armazem->setEnabled(!local);
    b_transportadora->setEnabled(!local);
    // On a browsed row, as when the window has just been shown, only the controls change. The test
    // for index >= 0 also protects the two list accesses below from -1.
    if (m_containers.isEditing() && index >= 0) {
        field(m_containers, "DESC_TIPO_ESTUFAGEM").setAsString(StuffingDescriptions[index]);
        field(m_containers, "TIPO_ESTUFAGEM").setAsString(StuffingCodes[index]);
    }
    DTVProdutos->columnByField(QStringLiteral("QUANTIDADE"))->setVisible(local);
    // Read after the description was assigned above, so a click on "Ambos" shows the column
    // immediately.
    DTVProdutos->columnByField(QStringLiteral("LOCAL_EXPEDICAO"))
        ->setVisible(field(m_containers, "DESC_TIPO_ESTUFAGEM").asString() == QStringLiteral("Ambos"));
}

// Passes false, so changing the kind re-evaluates the date and rate and leaves insurance, freight
// and the DANFE switch alone.
void TF_OrdemVendaExportacaoDetalheContainer::cxDBRadioGroup2Click()
{
    habilitaCambio(false);
}

// Common path of the three code searches: search, store the chosen code in the container row, then
// run the edit's exit handler to fill the name. A search closed without a choice returns null and
// leaves the row unchanged.
void TF_OrdemVendaExportacaoDetalheContainer::lookUp(widgets::Edit *edit, const QString &sql, const char *fieldName,
                                                     void (W::*onExit)())
{
    edit->setFocus(Qt::OtherFocusReason);
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(sql, 1, 2, Contendo, windows::pgWordSearch, {});
    if (chosen.isNull())
        return;
    // edit() must come before the exit handler below, because the handlers return at once when the
    // row is not being edited and the name would not be looked up.
    if (!m_containers.isEditing())
        m_containers.edit();
    field(m_containers, fieldName).setValue(chosen);
    (this->*onExit)();
}

void TF_OrdemVendaExportacaoDetalheContainer::b_armazemClick()
{
    lookUp(dbArmazem, sqls::PesquisaArmazemContainer, "ID_ARMAZEM_EXPORTACAO", &W::dbArmazemExit);
}

void TF_OrdemVendaExportacaoDetalheContainer::dbArmazemExit()
{
    // Works on the field and not on the edit's text, so it serves typed and searched codes alike.
    // Passing through the edit of a browsed row looks nothing up and changes nothing.
    const data::Variant id = field(m_containers, "ID_ARMAZEM_EXPORTACAO").value();
    if (id.isNull() || !m_containers.isEditing())
        return;
    field(m_containers, "DESCRICAO_ARMAZEM")
        .setValue(BuscaValor(QStringLiteral("zelta_ven.armazem_exportacao"), QStringLiteral("nome"),
                             QStringLiteral("id_armazem_exportacao"), {}, id));
}

void TF_OrdemVendaExportacaoDetalheContainer::b_transportadoraClick()
{
    lookUp(dbTransportadora, sqls::PesquisaTransportadoraContainer, "SEQUENCIAL_TRANSPORTADORA",
           &W::dbTransportadoraExit);
}

// A code that names no carrier is refused as an inactive one is.
void TF_OrdemVendaExportacaoDetalheContainer::dbTransportadoraExit()
{
    const data::Variant code = field(m_containers, "SEQUENCIAL_TRANSPORTADORA").value();
    if (code.isNull() || !m_containers.isEditing())
        return;
    // The name is filled before the check that follows, so when the code of an inactive carrier is
    // refused the user can see which carrier it names.
    field(m_containers, "RAZAO_SOCIAL_TRANSPORTADORA")
        .setValue(BuscaValor(QStringLiteral("zelta_ven.transportadora"), QStringLiteral("razao_social"),
                             QStringLiteral("sequencial_transportadora"), {}, code));
    TF_OrdemVendaExportacaoDetalheInvoice::exigeEntidadeAtiva("zelta_ven.transportadora", "sequencial_transportadora",
                                                              code, TransportadoraInativa);
}

void TF_OrdemVendaExportacaoDetalheContainer::b_fornecedorClick()
{
    lookUp(dbFornecedorInd, sqls::PesquisaFornecedor, "CODIGO_FORNECEDOR_IND", &W::dbFornecedorIndExit);
}

// A code that names no supplier is refused as an inactive one is.
void TF_OrdemVendaExportacaoDetalheContainer::dbFornecedorIndExit()
{
    const data::Variant code = field(m_containers, "CODIGO_FORNECEDOR_IND").value();
    if (code.isNull() || !m_containers.isEditing())
        return;
    // As with the carrier, the name goes into the row before the supplier's status is checked.
    field(m_containers, "RAZAO_FORNECEDOR_IND")
        .setValue(BuscaValor(QStringLiteral("zelta_mat.fornecedor"), QStringLiteral("razao_social"),
                             QStringLiteral("codigo_fornecedor"), {}, code));
    TF_OrdemVendaExportacaoDetalheInvoice::exigeEntidadeAtiva("zelta_mat.fornecedor", "codigo_fornecedor", code,
                                                              FornecedorInativo);
}

// Makes sure the container exists in the database before a child row refers to it. A new container
// is saved in any case, an edited one only with alsoEditing, and a browsed one needs nothing.
void TF_OrdemVendaExportacaoDetalheContainer::storeContainer(bool alsoEditing)
{
    const bool store = m_containers.state() == data::DataSetState::Insert ||
                       (alsoEditing && m_containers.state() == data::DataSetState::Edit);
    if (!store)
        return;
    Grava();
    // The save ends the editing state, so the row is reopened for editing and the user can go on
    // in the header. If Grava throws, neither this nor the caller's append is reached.
    m_containers.edit();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnAddContainerCertificadoClick()
{
    // Must come before the append, whose afterInsert handler copies the container's key into the
    // certificate. False means that pending changes to an already stored container are not saved
    // here.
    storeContainer(false);
    cxGridCertificado->setFocus(Qt::OtherFocusReason);
    Q_ContainerCertificado->append();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnExcluiContainerCertificadoClick()
{
    // Without a row there is nothing to delete, so the question is not even asked.
    if (Q_ContainerCertificado->isEmpty())
        return;
    if (widgets::Dialogs::confirm(DeleteQuestion))
        Q_ContainerCertificado->deleteRecord();
}

// Switches all parts of the indirect export together except the check box itself, which must stay
// usable to turn them on again.
void TF_OrdemVendaExportacaoDetalheContainer::habilitaExportacaoIndireta(bool habilita)
{
    gbNotasReferenciadas->setEnabled(habilita);
    setEditorEnabled(dbFornecedorInd, habilita);
    b_fornecedor->setEnabled(habilita);
    B_IncluiNota->setEnabled(habilita);
    B_ExcluiNota->setEnabled(habilita);
    AdicionaNota1->setEnabled(habilita);
    ExcluiNota1->setEnabled(habilita);
}

// Ticking only opens the controls, and the notes follow later. Unticking empties the supplier,
// saves the container and removes its notes from the database, then re-reads the list and locks
// the controls.
void TF_OrdemVendaExportacaoDetalheContainer::DBCB_ExportacaoIndiretaClick()
{
    if (DBCB_ExportacaoIndireta->isChecked()) {
        habilitaExportacaoIndireta(true);
        return;
    }
    // An untick that arrives while the window is not visible must not erase supplier and notes.
    if (!isVisible())
        return;
    if (!m_containers.isEditing())
        m_containers.edit();
    field(m_containers, "EXPORTACAO_INDIRETA").setAsFloat(0);
    field(m_containers, "CODIGO_FORNECEDOR_IND").clear();
    field(m_containers, "RAZAO_FORNECEDOR_IND").clear();
    // The cleared mark is saved before the notes are removed; if the save throws, the statement
    // below is not run and the notes stay.
    Grava();
    m_containers.edit();
    // The notes are removed by one statement for the whole container and not row by row through
    // Q_ExportIndireta. The list knows nothing of it, which is why it is reopened afterwards.
    data::Query clear(data::Generation::First);
    clear.setDatabaseName(QStringLiteral("Data_Base"));
    clear.sql().setText(sqls::LimpaExportIndireta);
    clear.paramByName(QStringLiteral("id_container")).setValue(containerId());
    clear.execSql();
    reopen(*Q_ExportIndireta, {{"id_container", containerId()}});
    habilitaExportacaoIndireta(false);
}

void TF_OrdemVendaExportacaoDetalheContainer::B_IncluiNotaClick()
{
    // True also saves pending changes of an existing container, so the mark and supplier are in
    // the database before a note refers to the container.
    storeContainer(true);
    const data::Variant supplier = field(m_containers, "CODIGO_FORNECEDOR_IND").value();
    // The search below is limited to the supplier's notes, so without a supplier there is nothing
    // to search for.
    if (supplier.isNullOrEmpty()) {
        widgets::Dialogs::error(QStringLiteral("Fornecedor não informado! Por favor, verifique! "));
        return;
    }
    // The search text takes the supplier as its first argument and the container as its second. A
    // null result means the user chose nothing.
    const data::Variant note = windows::F_PesquisaGlobal5->Open(
        sqls::PesquisaNotaEntrada.arg(integerText(supplier), integerText(containerId())), 5, 3, Contendo,
        windows::pgWordSearch, {});
    if (note.isNull())
        return;
    // The append fills the key and container through Q_ExportIndiretaAfterInsert, so only the note
    // itself is set here. The post then triggers Q_ExportIndiretaAfterPost, which writes the row
    // and reads the list again.
    Q_ExportIndireta->append();
    field(*Q_ExportIndireta, "SEQUENCIAL_NOTA_ENTRADA").setValue(note);
    Q_ExportIndireta->post();
}

void TF_OrdemVendaExportacaoDetalheContainer::B_ExcluiNotaClick()
{
    // Pending container changes are saved even when the list turns out to be empty or the user
    // declines the deletion.
    storeContainer(true);
    if (Q_ExportIndireta->isEmpty())
        return;
    if (widgets::Dialogs::confirm(DeleteQuestion))
        Q_ExportIndireta->deleteRecord();
}

// Fills the two keys a note needs, its own from the sequence and the container's; the chosen note
// is set by the code that appends the row.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ExportIndiretaAfterInsert(data::DataSet &DataSet)
{
    field(DataSet, "ID_CONTAINER_EXPORT_INDIRETA")
        .setAsFloat(ProximaSequencia(QStringLiteral("zelta_ven.sq_container_export_indireta")));
    field(DataSet, "ID_CONTAINER").setAsFloat(containerId());
}

// After a note is added or deleted the supplier can be changed exactly while notes are listed.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ExportIndiretaAfterPost(data::DataSet &DataSet)
{
    // The row must be written before the list is reopened, or the new read would not contain it.
    // The re-read also brings supplier name, document and entry date, which the append does not
    // set.
    applyAtOnce(DataSet);
    reopen(*Q_ExportIndireta, {{"id_container", containerId()}});
    setEditorEnabled(dbFornecedorInd, !Q_ExportIndireta->isEmpty());
    b_fornecedor->setEnabled(!Q_ExportIndireta->isEmpty());
}

void TF_OrdemVendaExportacaoDetalheContainer::Q_ExportIndiretaAfterDelete(data::DataSet &DataSet)
{
    // No re-read is needed here, since the deleted row has already left the list and isEmpty()
    // below counts without it.
    applyAtOnce(DataSet);
    setEditorEnabled(dbFornecedorInd, !Q_ExportIndireta->isEmpty());
    b_fornecedor->setEnabled(!Q_ExportIndireta->isEmpty());
}

void TF_OrdemVendaExportacaoDetalheContainer::SpeedButton4Click()
{
    // Stores a new container first, because the new mark takes its ID_CONTAINER as soon as it is
    // appended.
    storeContainer(false);
    cxGridShiping->setFocus(Qt::OtherFocusReason);
    Q_ShipingMarks->append();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnExcluirShipingClick()
{
    if (Q_ShipingMarks->isEmpty())
        return;
    if (widgets::Dialogs::confirm(DeleteQuestion))
        Q_ShipingMarks->deleteRecord();
}

// Applies the permission to edit. The products tab is not among the pages switched here, so it can
// still be opened for viewing; its buttons are left to HabilitaBotoesItem.
void TF_OrdemVendaExportacaoDetalheContainer::habilitaEdicaoDUZA(bool permite)
{
    // Stored before HabilitaBotoesItem runs at the end, because enable() reads this flag.
    m_duzaPermite = permite;
    // Disabling the header panel disables every editor inside it. Qt keeps a child's own disabled
    // state, so when the panel is enabled again, editors locked by another rule stay locked.
    for (QWidget *control : std::initializer_list<QWidget *>{B_Novo, B_Grava, pnlCabecalho})
        control->setEnabled(permite);
    // The menu actions must follow the buttons, or their shortcuts could still start a new record
    // or a save.
    for (QAction *item : {Novo1, Grava1})
        item->setEnabled(permite);
    // The page is disabled for its contents and the tab for its selection, so a withdrawn page can
    // be neither edited nor opened.
    for (QWidget *tab : {tabObservacao, tabCertificados, tabExportacaoIndireta, tabShippingMarks}) {
        tab->setEnabled(permite);
        PageControl1->setTabEnabled(PageControl1->indexOf(tab), permite);
    }
    HabilitaBotoesItem();
}

} // namespace zelta::exportorders

// TF_OrdemVendaExportacaoDetalhe: the modal detail window of an export order, a record editor over the
// list window's MainTable. It is created once per list window and keeps a reference to that list, so that
// its controls and satellite windows act on that list's order even when several lists are open.
//
// Tabs load their data the first time they are shown for an order: each tab has one entry in the tab
// table (its loaded flag, the steps run on every switch, the steps run the first time); a later tab adds
// its steps to its entry. Satellite windows come from one ordered table, created with this window as their
// owner and released in the same order; a later satellite adds its line there, in its place.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
class Variant;
} // namespace zelta::data

namespace zelta::reports {
class DataSetRowSource;
class Report;
} // namespace zelta::reports

namespace zelta::windows {
class PurchaseOrderWindows;
}

namespace zelta::sql {
class Decimal;
}

namespace zelta::widgets {
class CheckBox;
class DataLabel;
class Edit;
class Grid;
class GridView;
class LineEditControl;
class LookupComboBox;
class Memo;
class NumericEdit;
class RadioGroup;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacao;
class TF_OrdemVendaExportacaoDetalheContraMarca;
class TF_OrdemVendaExportacaoDetalheInvoice;
class TF_OrdemVendaExportacaoDetalheProduto;

class TF_OrdemVendaExportacaoDetalhe : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    TF_OrdemVendaExportacaoDetalhe(QWidget *owner, TF_OrdemVendaExportacao &list);
    ~TF_OrdemVendaExportacaoDetalhe() override;

    QToolButton *B_Imprimir;
    QToolButton *B_Integrar_DUZA;
    widgets::Edit *DBEdit1;
    widgets::RadioGroup *rgCategoria;
    QFrame *pnlTipo;
    widgets::RadioGroup *rdgTipo;
    widgets::DataLabel *dbIntegracao;
    widgets::DataLabel *dbOperacao;
    QTabWidget *PageControl1;
    QWidget *TabDados;
    QWidget *TabProdutos;
    QWidget *tbContraMarca;
    QWidget *TabLinhaProducao;
    QWidget *tabOrdemCompra;
    QWidget *TabInvoices;
    QWidget *TabFinanceiro;
    QWidget *TabDocumento;
    QWidget *TabDocsAnexos;
    QWidget *tabOrdensPagamento;
    QTabWidget *PageControl2;
    data::Query *Q_ParametroExportacao;
    data::Query *Q_ParametroMatriz;
    data::Query *Q_Integracao_DUZA;
    data::DataSource *DS_Integracao_DUZA;

    TF_OrdemVendaExportacao &listWindow() const { return m_list; }

    // One entry of the tab table.
    struct TabEntry
    {
        QWidget *tab;
        bool TF_OrdemVendaExportacaoDetalhe::*loaded; // null: the first-time steps run on every switch
        std::vector<std::function<void()>> everySwitch;
        std::vector<std::function<void()>> firstTime;
    };
    TabEntry &tabEntry(QWidget *tab);

    // A satellite window: made with this window as owner. Its place orders creation (and release): the
    // invoice window is 1, the container window 2, ... the counter-mark editor 10.
    struct Satellite
    {
        int place;
        QString name;
        std::function<QWidget *(TF_OrdemVendaExportacaoDetalhe &)> create;
    };
    // Each satellite's own file registers it with a static object of this type.
    struct SatelliteRegistration
    {
        explicit SatelliteRegistration(Satellite entry);
    };
    // The satellite table, in creation order whatever order the files registered in.
    static const std::vector<Satellite> &satelliteTable();
    QWidget *satellite(const QString &name) const;

    void FormCreate() override;
    void FormShow() override;
    virtual void PageControl1Change();
    virtual void rgCategoriaClick();
    virtual void rdgTipoClick();

    // Every tab loads again on its next show.
    void reiniciaControlesTela();
    void buscaParametrosExp();
    void ConfiguraAbasCategoria();
    bool ExcluiDistribuicaoProducao(double id_ordem_venda, double codigo_empresa);
    // A negotiated exchange ('N') needs its date and rate: otherwise a warning and a silent abort.
    static void validaCambio(data::DataSet &DataSet);

    // Save, New, Leave and Close: the pending rows of the child datasets are posted before the order.
    void B_GravaClick() override;
    void B_NovoClick() override;
    void B_SairClick() override;
    void FormClose(windows::CloseAction &Action) override;
    // The child datasets whose pending row is posted before the order's save; each tab's part adds its own.
    std::vector<data::DataSet *> childDataSetsPostedBeforeSave() const;
    // The child datasets closed with the window.
    std::vector<data::DataSet *> childDataSetsClosedOnClose() const;

    // "Invoices" tab: the order's invoices, one grid whose lower levels come with the container parts.
    data::Query *Q_Invoice;
    data::DataSource *DS_Invoice;
    widgets::Grid *cxGrid1;
    widgets::GridView *DTVInvoice;
    QFrame *pnlBotoesInvoice;
    QToolButton *b_adiciona;
    QToolButton *b_modifica;
    QToolButton *b_exclui;
    QToolButton *SpeedButton15;
    virtual void Q_InvoiceAfterOpen(data::DataSet &DataSet);
    virtual void Q_InvoiceAfterScroll(data::DataSet &DataSet);
    // The transport captions of the invoice grid by the current invoice's mode (sea, air, road).
    void AtualizaTitulosTransporte();

    // Invoice level (U_OrdemVendaExportacaoDetalheInvoicesEdicao.cpp): Q_Invoice's update object and
    // events, the totals recalculated from the containers, and the tab's add, change and delete, each
    // of which asks the focused view (a container branch adds itself there).
    data::UpdateSql *Upd_Invoice;
    TF_OrdemVendaExportacaoDetalheInvoice &invoiceWindow() const;
    virtual void Q_InvoiceBeforeInsert(data::DataSet &DataSet);
    virtual void Q_InvoiceAfterInsert(data::DataSet &DataSet);
    virtual void Q_InvoiceBeforePost(data::DataSet &DataSet);
    virtual void Q_InvoiceAfterPost(data::DataSet &DataSet);
    virtual void Q_InvoiceAfterDelete(data::DataSet &DataSet);
    virtual void Q_InvoiceBeforeEdit(data::DataSet &DataSet);
    virtual void Q_InvoiceAfterEdit(data::DataSet &DataSet);
    void RecalculaTotalInvoice();
    virtual void b_adicionaClick();
    virtual void b_modificaClick();
    virtual void b_excluiClick();

    // Container level of the "Invoices" tab (U_OrdemVendaExportacaoDetalheContainers.cpp): every container of
    // the order's invoices, under its invoice in the grid; each post and delete written at once.
    data::Query *Q_Container;
    data::UpdateSql *Upd_Container;
    data::DataSource *DS_Container;
    widgets::GridView *DTVContainer;
    data::Query *Q_VerificaProduto;
    // The release buttons and the move and copy buttons of the tab's side panel, with their menu twins; the
    // hidden pictures that hold the release buttons' glyphs (release and undo, shipping and billing).
    QToolButton *b_LiberarExpedicao;
    QToolButton *b_LiberarFaturamento;
    QToolButton *b_MoverContainer;
    QToolButton *b_CopiarContainer;
    QAction *LiberarDesfazerLiberaodaExpedio1;
    QAction *LiberarDesfazerLiberaodaFaturamento;
    QAction *MoverContainer1;
    QAction *CopiarContainer1;
    QLabel *Image1, *Image2, *Image3, *Image4;
    // The container row last offered the focus in the grid; -1 when none.
    int RecordContainer = -1;
    // Reads the order's containers again.
    void abreContainers();
    virtual void Q_ContainerBeforeInsert(data::DataSet &DataSet);
    virtual void Q_ContainerAfterInsert(data::DataSet &DataSet);
    virtual void Q_ContainerBeforePost(data::DataSet &DataSet);
    virtual void Q_ContainerAfterPost(data::DataSet &DataSet);
    virtual void Q_ContainerAfterDelete(data::DataSet &DataSet);
    virtual void Q_ContainerAfterOpen(data::DataSet &DataSet);
    virtual void Q_ContainerAfterScroll(data::DataSet &DataSet);
    void DTVContainerTIPO_ESTUFAGEMPropertiesChange();
    // A container row of the grid about to get the focus (the focus is always allowed).
    void DTVContainerCanFocusRecord(int row);
    // Modes and enabling of the two release buttons for a container's stuffing, picked batches, sales notes
    // and sales order.
    void setaBotaoLiberarExpedicao(const data::Variant &vTipoEstufagem, const data::Variant &vIniciouExpedicao,
                                   const data::Variant &vNumeroNota, const data::Variant &vSequencialPedido);
    void b_LiberarExpedicaoClick();
    void b_LiberarFaturamentoClick();
    void b_MoverContainerClick();
    void b_CopiarContainerClick();
    // Reads the invoices and the containers again (after a move).
    void reabreListasInvoice();
    // Start-up step 9's container part: the freight column by the FOB-based valuation.
    void ConfiguraColunasContainer();
    // The container window (the second satellite) as the record editor the tab's commands open.
    windows::TF_DetailGrid5 *containerWindow() const;

    // Product lines of the released containers (U_OrdemVendaExportacaoDetalheProdutosContainer.cpp): the
    // grid's third level, under each container that has a sales order. It only shows them: lines change in
    // the container window, which writes them.
    data::Query *Q_ContainerProduto;
    data::DataSource *DS_ContainerProduto;
    widgets::GridView *DTVContainerProduto;
    // Reads the order's product lines again.
    void abreProdutosContainers();
    virtual void Q_ContainerProdutoAfterOpen(data::DataSet &DataSet);
    // A product line got the focus: nothing of the container level's may act on it.
    void DTVContainerProdutoCanFocusRecord();
    // The lines of the current container's remittance note, one per note item, written into the container
    // window's product list in one transaction (joining one that is open): a line refused leaves none.
    void BuscaDadosProdutoNFRemessa();

    // Sale tab "Venda" (U_OrdemVendaExportacaoDetalheVenda.cpp): controls bound to the list's order.
    widgets::Edit *DBEdit6, *DBEdit11, *dbedtDestinoAbate, *edtProforma, *edtIdioma;
    QToolButton *b_pais, *b_moeda, *btnDestinoAbate, *btnProforma, *btnIdioma;
    widgets::LookupComboBox *dbTipoExportacao;
    QWidget *lblTipoExportacao;
    widgets::Edit *DBEdit14, *DBEdit15, *DBEdit5, *DBEdit4, *dbeComprador, *DBEdit13, *DBEdit12;
    QToolButton *b_despachante, *b_notificado, *b_consignatario, *b_cliente, *b_Comprador, *b_agente;
    QToolButton *SpeedButton9, *SpeedButton10, *SpeedButton11;
    QGroupBox *gbComissao;
    widgets::RadioGroup *AdrockDBRadioGroup2, *rgTipoConsignatario, *rgPrePagamento;
    widgets::Memo *DBMemo1, *DBMemo3;
    widgets::Edit *DBEdit10, *edtPortoDestino, *DBEdit8, *DBEdit16;
    QToolButton *b_FormaPagamento, *btnPortoDestino, *b_incoterms, *b_banco, *btnBancoCliente;
    widgets::NumericEdit *edtAnoInicio, *edtAnoFinal;
    data::Query *Q_TipoExportacao;
    data::DataSource *DS_TipoExportacao;

    void TabDadosShow();
    void HabilitaMoeda(const data::Variant &vIdOrdemVenda);
    bool AgentePossuiTipoComissao(const data::Variant &CodigoAgente);
    void ConfiguraCamposComissao(bool OnOff);
    void HabilitaPrePagamento();
    // Exit steps of the sale tab's code edits (the proforma copy runs them too).
    void DBEdit4Exit();
    void DBEdit6Exit();
    void DBEdit8Exit();
    void DBEdit10Exit();
    void DBEdit11Exit();
    void DBEdit16Exit();
    void edtPortoDestinoExit();
    void edtIdiomaExit();
    void dbedtDestinoAbateExit();
    void btnDestinoAbateClick();
    void btnBancoClienteClick();
    // Whether the order has invoices (Q_Invoice once the tab loaded it, else the order's count).
    bool possuiInvoices() const;

    // "Contra Marca" tab (U_OrdemVendaExportacaoDetalheContraMarcas.cpp): the order's counter-marks with
    // their items, grouped by counter-mark; add, change and delete run on the counter-mark editor while
    // nothing has been produced for the order.
    data::Query *Q_ContraMarca;
    data::UpdateSql *Upd_ContraMarca;
    data::DataSource *DS_ContraMarca;
    QToolButton *AddContraMarca, *AltContraMarca, *ExclContraMarca;
    widgets::Grid *grdContraMarca;
    widgets::GridView *grdContraMarcaDBBandedTableView1;
    TF_OrdemVendaExportacaoDetalheContraMarca &contraMarcaWindow() const;
    void AddContraMarcaClick();
    void AltContraMarcaClick();
    void ExclContraMarcaClick();
    void Q_ContraMarcaAfterOpen(data::DataSet &DataSet);
    void Q_ContraMarcaAfterInsert(data::DataSet &DataSet);
    // Reads the order's counter-marks again and expands every group.
    void abreContraMarcas();

    // Standard texts of the "Venda" tab (U_OrdemVendaExportacaoDetalheTextos.cpp): the requirement
    // observation picked from its catalogue, the beneficiary and co-responsible bank memos from the bank
    // texts, and the two catalogues' list windows.
    widgets::Memo *DBMemoObsExigencia, *DBMemo6, *DBMemo4;
    QToolButton *btnObservacaoExigencia, *btnAddObservacaoExigencia, *SpeedButton12, *SpeedButton13, *SpeedButton14;
    void btnObservacaoExigenciaClick();
    void btnAddObservacaoExigenciaClick();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();

    // Proforma link (U_OrdemVendaExportacaoDetalheProforma.cpp).
    data::Query *Q_Proforma;
    data::Query *Q_AtualizaEmpresaProducaoProforma;
    data::Query *Q_VerificaOrdemProducao;
    // True while the order has no production order (its proforma may still change).
    bool permiteAlterarProforma();
    void btnProformaClick();
    void edtProformaExit();
    void CopiaDadosProforma(const QString &NumeroNovo, const QString &NumeroAnterior);
    void BloqueiaCamposProforma();
    // How many production companies a new order's save takes from its proforma; nullopt when the save
    // takes none (the order's own, in the database, stand).
    std::optional<double> empresasProducaoDaProformaPendentes() const;

    // Shipping closure and DUZA queue (U_OrdemVendaExportacaoDetalheDuza.cpp).
    data::UpdateSql *UPD_Integracao_DUZA;
    data::Query *Q_VerificaIntegracaoFila;
    bool NaoExisteAtualizacaoPendente(const data::Variant &id);
    void B_Integrar_DUZAClick();
    void SpeedButton15Click();
    void Q_Integracao_DUZAAfterInsert(data::DataSet &DataSet);
    void Q_Integracao_DUZAAfterPost(data::DataSet &DataSet);
    void Q_Integracao_DUZAAfterOpen(data::DataSet &DataSet);
    void ConfiguraControlesDuza();
    void AtualizaLegendaEncerramento();
    // Runs inside every store of the order (the record editor's OnCommit), after its post: the steps queued
    // for this store and the DUZA update row.
    void GravaComOrdem();

    // Order print (U_OrdemVendaExportacaoDetalheImpressao.cpp): the report data, its pipeline
    // "DBEPrincipal" and the two layouts (A4 and letter).
    data::Query *Q_Relatorio;
    std::unique_ptr<reports::DataSetRowSource> ppDBEPrincipal;
    std::unique_ptr<reports::Report> RB_Relatorio;
    std::unique_ptr<reports::Report> ppRep_LayoutB;
    // Saves the order's pending changes and opens the order print window.
    void B_ImprimirClick();

    QString numeroProformaOld;
    bool vUtilizaAprovacaoWorkflow = false;
    bool vUtilizaProcessoAceiteWEB = false;
    bool abriuProdutosInvoice = false;
    bool abriuProducao = false;
    bool abriuInvoice = false;
    bool abriuFinanceiro = false;
    bool abriuRemessaArmazem = false;
    bool abriuDocumentos = false;
    bool abriuDocsAnexos = false;
    int empresaMatriz = 0;
    double ValorMoedaVenda = 0;
    double ValorMoedaNacional = 0;
    double ValorFrete = 0;
    bool vAtivaControleFinanceiroNaOrdemPagamento = false;
    QString TempZelta;
    bool obrigaInformarProforma = false;

    // "Financeiro" (U_OrdemVendaExportacaoDetalheFinanceiro.cpp): the exchange contracts of the order's invoices
    // and the sale value still to be covered by them.
    data::Query *Q_ContratoCambio;
    data::DataSource *DS_ContratoCambio;
    widgets::Grid *cxGridContratoCambio;
    widgets::GridView *DTVContratoCambio;
    QLabel *lbSaldoAplicacaoContrato;
    void Q_ContratoCambioAfterOpen(data::DataSet &DataSet);
    void abreContratoCambio();
    // The sale value of the order's invoices (the invoice list's footer figure).
    sql::Decimal valorVendaInvoices() const;

    // "Financeiro" discounts: the order's discounts on its invoices' receivable titles, typed in the grid or
    // through the discount window; each post is written at once.
    data::Query *Q_Desconto;
    data::UpdateSql *UPD_Desconto;
    data::DataSource *DS_Desconto;
    QGroupBox *gbDescontos;
    widgets::Grid *cxGridDesconto;
    widgets::GridView *DTV_Desconto;
    QToolButton *b_AdicionaDesconto;
    QToolButton *b_ModificaDesconto;
    QToolButton *b_ExcluiDesconto;
    QMenu *PopupDesconto;
    QAction *Adiciona2;
    QAction *Modifica2;
    QAction *Exclui2;
    void abreDescontos();
    void Q_DescontoAfterOpen(data::DataSet &DataSet);
    void Q_DescontoAfterInsert(data::DataSet &DataSet);
    void Q_DescontoBeforePost(data::DataSet &DataSet);
    void Q_DescontoAfterPost(data::DataSet &DataSet);
    void DTV_DescontoNUMERO_INVOICEPropertiesButtonClick();
    void DTV_DescontoNUMERO_TITULOPropertiesButtonClick();
    void DTV_DescontoVALORPropertiesValidate(QString &text);
    void DTV_DescontoVALOR_TAXA_CAMBIOPropertiesValidate(QString &text);
    void b_AdicionaDescontoClick();
    void b_ModificaDescontoClick();
    void b_ExcluiDescontoClick();
    void Adiciona2Click();
    void Modifica2Click();
    void Exclui2Click();

    // The order's financial summary, on "Financeiro" and in the payment-order panel.
    data::Query *Q_ResumoFinanceiro;
    data::DataSource *DS_ResumoFinanceiro;
    QGroupBox *gbResumoFinanceiro;
    void abreResumoFinanceiro();
    void Q_ResumoFinanceiroAfterOpen(data::DataSet &DataSet);

    // "Ordens Pagamento" (U_OrdemVendaExportacaoDetalheOrdensPagamento.cpp): the invoices the current payment
    // order is linked to for this order (advance or balance) and, under each link, its exchange contracts.
    data::Query *qryOPInvoice;
    data::DataSource *DS_OPInvoice;
    data::Query *qryInvoiceContrato;
    data::DataSource *DS_InvoiceContrato;
    widgets::Grid *cxGridOPInvoice;
    widgets::GridView *DTVOPInvoice;
    widgets::GridView *DTVInvoiceContrato;
    // The row of qryOPInvoice last offered for focus in the invoice-link view; -1 when none.
    int RecordInvoiceOP = -1;
    // The payment order whose links the tab shows: its id, 0 while none is current. The payment-order list
    // sets it from its focused row and then runs AtualizaMovimentosOrdemPagamento.
    double ordemPagamentoAtual() const { return m_ordemPagamentoAtual; }
    void setOrdemPagamentoAtual(double idOrdemPagamento) { m_ordemPagamentoAtual = idOrdemPagamento; }
    // Reads the current payment order's links again.
    void AtualizaMovimentosOrdemPagamento();
    void qryOrdemPagamentoBeforeOpen(data::DataSet &DataSet);
    void qryOPInvoiceAfterOpen(data::DataSet &DataSet);
    void qryInvoiceContratoAfterOpen(data::DataSet &DataSet);
    // Left collapses and Right expands the remembered invoice link with all its levels.
    void DTVOPInvoiceKeyDown(int &Key);

    // "Produtos" (U_OrdemVendaExportacaoDetalheProdutos.cpp): the order's items, edited in the grid (each
    // store written at once) and in the item window, with the tab's commands and their menu twins.
    data::Query *Q_Produto;
    data::UpdateSql *Upd_Produto;
    data::DataSource *DS_Produto;
    data::Query *Q_LookupProduto;
    data::DataSource *DS_LookupProduto;
    widgets::Grid *cxGrid3;
    widgets::GridView *DTVProduto;
    QMenu *PopupMenu4;
    QAction *Adiciona3;
    QAction *Modifica3;
    QAction *Exclui3;
    QToolButton *b_AdicionaProduto;
    QToolButton *SpeedButton8;
    QToolButton *b_ExcluiProduto;
    QToolButton *btnCopiar;
    widgets::DataLabel *dbTotalAdiantamento;
    widgets::Edit *dbedtTextoEtiquetaInterna;
    // First switch to "Produtos" for the order: its items.
    void abreProdutos();
    // The price columns by the company's FOB switch: FOB and freight shown and the selling price computed,
    // or only the selling price, typed.
    void configuraGradeProdutos();
    void Q_ProdutoBeforeInsert(data::DataSet &DataSet);
    void Q_ProdutoAfterInsert(data::DataSet &DataSet);
    void Q_ProdutoBeforePost(data::DataSet &DataSet);
    void Q_ProdutoAfterPost(data::DataSet &DataSet);
    void Q_ProdutoAfterDelete(data::DataSet &DataSet);
    // The item's selling price (FOB plus freight where the company prices on FOB) and total, while the row
    // is edited.
    void CalculaTotalProdutoOrdem();
    // A lowered quantity of a stored item may not go below what is already boxed for the order.
    void VerificaQuantidadeProduzida();
    void DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
    void b_AdicionaProdutoClick();
    void SpeedButton8Click();
    void b_ExcluiProdutoClick();
    void btnCopiarClick();
    TF_OrdemVendaExportacaoDetalheProduto &itemWindow() const;
    // Stores an order not yet in the database (new, or with its insert still cached) and takes it back
    // into editing, so that rows may refer to it.
    void gravaOrdemNova();
    // "Produção" (U_OrdemVendaExportacaoDetalheProducao.cpp): the companies released to produce for the
    // order (each tick written at once) and the order's produced boxes, grouped by production line and
    // date, ticked by line and moved to another order by the transfer window.
    data::Query *Q_OrdemLinhaOP;
    data::UpdateSql *Upd_OrdemLinhaOP;
    data::DataSource *DS_OrdemLinhaOP;
    data::Query *Q_EtqOv;
    data::UpdateSql *Upd_EtqOv;
    data::DataSource *DS_EtqOv;
    widgets::Grid *cxGrdProducao;
    widgets::GridView *DbtvProducao;
    widgets::Grid *cxGrdEtiquetas;
    widgets::GridView *DbtvEtiquetas;
    QToolButton *b_SelecionarTodosEtqOV;
    QToolButton *b_DesmarcarTodosEtqOv;
    QToolButton *b_InverterSelecaoEtqOV;
    QToolButton *btnTransfEtqOV;
    // When "Produção" is visible: reopen the companies, respectively the boxes, for the order.
    void AbreEmpresasProducao();
    void AbreEtiquetasOrdem();
    virtual void Q_OrdemLinhaOPBeforeInsert(data::DataSet &DataSet);
    virtual void Q_OrdemLinhaOPBeforePost(data::DataSet &DataSet);
    virtual void Q_OrdemLinhaOPAfterPost(data::DataSet &DataSet);
    // A release ticked on a new order is storing that order: the release it waits for counts as one.
    bool liberandoEmpresaOrdemNova() const;
    // The company distributes ordered production (DISTRIBUI_PRODUCAO_ENCOMENDADA 1).
    bool distribuiProducaoEncomendada() const;
    virtual void Q_EtqOvAfterOpen(data::DataSet &DataSet);
    virtual void b_SelecionarTodosEtqOVClick();
    virtual void b_DesmarcarTodosEtqOvClick();
    virtual void b_InverterSelecaoEtqOVClick();
    virtual void btnTransfEtqOVClick();
    // Documents of the order (U_OrdemVendaExportacaoDetalheDocumentos.cpp): the document models of tab
    // "Documentos", the images of group "Anexos" on "Produtos" and the files of tab "Documentos Anexos".
    // Each list writes a posted or deleted row at once, apart from the order's own save.
    data::Query *Q_OrdemVendaDocumento;
    data::DataSource *DS_OrdemVendaDocumento;
    data::UpdateSql *UPD_OrdemVendaDocumento;
    widgets::Grid *cxGrid6;
    widgets::GridView *cxGrid6DBTableView1;
    QToolButton *B_AdicionaDocumento, *B_ExcluiDocumento, *B_ImprimeDocumento;
    QMenu *PopupDocumento;
    QAction *AdicionaDocumento1, *ExcluiDocumento1, *ImprimeDocumento1;
    data::Query *Q_Anexos;
    data::Query *Q_LocalizaAnexo;
    data::DataSource *DS_Anexos;
    data::UpdateSql *UPD_Anexos;
    QGroupBox *gbAnexos;
    widgets::Grid *cxGrid5;
    widgets::GridView *cxGrid5DBTableView1;
    QToolButton *SpeedButton5, *SpeedButton6, *SpeedButton7;
    data::Query *qryDocsAnexos;
    data::DataSource *DS_DocsAnexos;
    data::UpdateSql *UPD_DocsAnexos;
    widgets::Grid *grdDocsAnexos;
    widgets::GridView *grdDocsAnexosDBTableView1;
    QToolButton *btnAdicionarDoc, *btnAlterarDoc, *btnExcluirDoc;
    virtual void B_AdicionaDocumentoClick();
    virtual void B_ExcluiDocumentoClick();
    virtual void B_ImprimeDocumentoClick();
    virtual void cxGrid6DBTableView1ID_MODELO_DOCUMENTOPropertiesButtonClick();
    virtual void cxGrid6DBTableView1ID_MODELO_DOCUMENTOPropertiesValidate(QString &DisplayValue);
    virtual void Q_OrdemVendaDocumentoAfterInsert(data::DataSet &DataSet);
    virtual void Q_OrdemVendaDocumentoAfterPost(data::DataSet &DataSet);
    virtual void Q_OrdemVendaDocumentoAfterDelete(data::DataSet &DataSet);
    virtual void SpeedButton5Click();
    virtual void SpeedButton6Click();
    virtual void SpeedButton7Click();
    virtual void cxGrid5DBTableView1DESCRICAOPropertiesButtonClick();
    virtual void Q_AnexosBeforeInsert(data::DataSet &DataSet);
    virtual void Q_AnexosAfterInsert(data::DataSet &DataSet);
    virtual void Q_AnexosAfterPost(data::DataSet &DataSet);
    virtual void Q_AnexosAfterDelete(data::DataSet &DataSet);
    virtual void btnAdicionarDocClick();
    virtual void btnAlterarDocClick();
    virtual void btnExcluirDocClick();
    virtual void grdDocsAnexosDBTableView1Column2PropertiesStartClick();
    virtual void qryDocsAnexosAfterInsert(data::DataSet &DataSet);
    virtual void qryDocsAnexosBeforePost(data::DataSet &DataSet);
    // Writes the current attached document's file into TempZelta and opens it with the desktop's program.
    void AbreDocumentoAnexo();
    // The documents' first-time steps: "Documentos" and "Documentos Anexos" read their list; "Produtos"
    // reads the images.
    void abreDocumentos();
    void abreDocsAnexos();
    void abreAnexos();
    // The print button is enabled exactly when the order has document models.
    void habilitaImpressaoDocumento();
    // The payment orders of the order, the focused one's movements and the sums per bank history; the focused
    // payment order is the current one.
    data::Query *Q_OrdensPagamento;
    data::DataSource *DS_OrdensPagamento;
    widgets::Grid *cxGridOrdensPagamento;
    widgets::GridView *cxGridOrdensPagamentoDBBandedTableView1;
    data::Query *qryMovimentacaoFinanceira;
    data::DataSource *DS_MovimentacaoFinanceira;
    widgets::Grid *cxGridMovimentacaoFinanceira;
    widgets::GridView *DTVMovimentacaoFinanceira;
    data::Query *qryResumoFinanceiroHistorico;
    data::DataSource *DS_ResumoFinanceiroHistorico;
    widgets::Grid *cxGridResumoFinanceiroHistorico;
    widgets::GridView *DTVResumoFinanceiroHistorico;
    QFrame *pnlResumoFinanceiroOP;
    QLabel *lblAdiantamentos;
    QLabel *lblSaldoBalance;
    QLabel *lblMovDebito;
    QLabel *lblMovCredito;
    QLabel *lblTotalLiquido;
    void abreOrdensPagamento();
    // Start-up: the payment-order account column and summary panel follow the company's control flag.
    void configuraControleFinanceiroOP();
    void Q_OrdensPagamentoAfterOpen(data::DataSet &DataSet);
    void qryMovimentacaoFinanceiraBeforeOpen(data::DataSet &DataSet);
    void qryMovimentacaoFinanceiraAfterOpen(data::DataSet &DataSet);
    void qryResumoFinanceiroHistoricoBeforeOpen(data::DataSet &DataSet);
    void qryResumoFinanceiroHistoricoAfterOpen(data::DataSet &DataSet);
    void cxGridOrdensPagamentoDBBandedTableView1CellClick();
    void cxGridOrdensPagamentoDBBandedTableView1DataControllerDataChanged();
    // "Ordem Compra" (U_OrdemVendaExportacaoDetalheOrdemCompra.cpp): the order's direct purchase orders, made,
    // changed and deleted through the purchase windows, or linked and unlinked when the company's export
    // parameters say that purchase orders are entered elsewhere (INFORMAR_ORDEM_COMPRA 1).
    data::Query *Q_OrdemCompra;
    data::DataSource *DS_OrdemCompra;
    widgets::Grid *cxgOrdemCompra;
    widgets::GridView *cxgOrdemCompraTB;
    QFrame *pnlBotoesOrdemCompra;
    QToolButton *b_IncluirOrdemCompra;
    QToolButton *b_AlteraOrdemCompra;
    QToolButton *B_ExcluirOrdemCompra;
    // The base step (read-only mode), then the purchase orders read again.
    void FormActivate() override;
    virtual void Q_OrdemCompraAfterOpen(data::DataSet &DataSet);
    virtual void b_IncluirOrdemCompraClick();
    virtual void b_AlteraOrdemCompraClick();
    virtual void B_ExcluirOrdemCompraClick();
    // Runs the change handler, also while its button is hidden.
    virtual void cxgOrdemCompraTBCellDblClick();
    // Reopens Q_OrdemCompra with the order's ID_ORDEM_VENDA.
    void abreOrdensCompra();

private:
    void buildProductionTab();
    // Untick of "Liberado": a company with a production distribution for the order is unticked only when
    // the user agrees to delete that distribution.
    void confirmaDesmarcarEmpresa(QString &text);
    enum class TickChange { Tick, Untick, Invert };
    // Every box of the current box's production line, over the whole dataset.
    void marcaEtiquetasLinha(TickChange change);
    // The release written or deleted for the row being posted.
    void gravaLiberacaoEmpresa(data::DataSet &row);
    void postaEmpresasProducao();
    void buildItemsTab();
    void lockItems(bool linked);
    void buildSaleTab();
    void buildDuzaQueue();
    void buildOrderPrint();
    void reopenProforma(const QString &number);
    void startSaleTab();
    void partyExit(int party);
    void lookup(widgets::LineEditControl *edit, const QString &field, const QString &sql);
    void showAddress(QGroupBox *box);
    void buildFinanceTab();
    void buildCounterMarkTab();
    // The order's produced boxes (the counter-marks are locked once there is one).
    bool possuiItensProduzidos();
    // Add and change: the order posted and edited again, its items read when not yet read for it.
    void editaContraMarca(bool nova);
    void buildPaymentOrdersTab();
    void buildDocumentsTabs();
    // Closes `query`, sets its parameter `param` to the order's id and opens it again.
    void reopenForOrder(data::Query &query, const QString &param);
    void buildDiscounts();
    void buildFinancialSummary();
    void buildPaymentOrderList();
    void buildTabTable();
    void buildInvoicesTab();
    void bindInvoiceLevel();
    void buildContainerLevel();
    void buildContainerCommands();
    void aplicaRegrasCelulasContainer(const QString &tipoEstufagem, bool temProdutos);
    void habilitaInclusaoExclusao(bool comNotaVenda);
    void reabreContainers();
    bool integracaoBloqueiaEdicao() const;
    int quantidadeProdutosContainer();
    void prepareContainerCommand();
    void liberaContainer(const QString &block);
    void desfazLiberacao();
    void buildContainerProductLevel();
    void numeraInvoice();
    void perguntaCalculoComissao();
    void defaultsFromLatestInvoice();
    // Every store of the order goes through the record editor's save (Grava), and so through GravaComOrdem.
    // This one stores an order in editing and takes it back into editing: the closure and its undo,
    // "Integrar DUZA", the store before the print, the invoice commands.
    void saveOrderAndKeepEditing();
    void abreInvoices();
    void setInvoiceValueCaptions();
    void rebuildTypeChoices();
    void postChildDataSets();
    void headerValueChanged();
    void applyTypeRule();
    void buildPurchaseTab();
    // Whether purchase orders are linked rather than made here (INFORMAR_ORDEM_COMPRA 1).
    bool vinculaOrdensCompra() const;
    // The purchase windows logged in with the session's login on this order's purchase orders; releasing
    // them closes that connection.
    std::unique_ptr<windows::PurchaseOrderWindows> abreJanelasCompra();
    bool isNewOrder() const;
    data::Query &order() const;

    TF_OrdemVendaExportacao &m_list;
    std::vector<TabEntry> m_tabs;
    std::vector<std::pair<QString, QWidget *>> m_satellites;
    std::vector<std::function<void()>> m_saveSteps; // run by the next store of the order
    double m_proformaProducaoPendente = 0;          // the proforma whose production companies a save step writes
    double m_ordemPagamentoAtual = 0;
    bool m_postFromStuffingCell = false;      // the next post of a container is the type cell's own
    bool m_gravandoConteudoAnexo = false;     // an image's row and content are being written in one transaction
    bool m_liberandoEmpresaOrdemNova = false; // a release ticked on a new order is storing the order
    bool m_releerEmpresasProducao = false;    // the companies are read again once the release is posted
};

// The advanced search's "INVOICE" result: the list's invoice window shown on that one invoice, for a change,
// with "&Novo" disabled meanwhile (the invoice area defines it).
void AbreInvoicePesquisada(TF_OrdemVendaExportacao &list, double codigoEmpresaOV, double idOrdemVenda,
                           double idInvoice);
// The advanced search's jump to a container: the detail window's container window opens on the container
// found in its order's list; a container that is not there opens nothing (the container area defines it).
void AbreContainerPesquisado(TF_OrdemVendaExportacao &list, double codigoEmpresaOV, double idOrdemVenda,
                             double idContainer);

// The per-user temporary folder of the order windows (attachments, label files): created with owner-only
// rights; an existing folder that is not the user's, or that others can enter, is refused.
QString temporaryFolder();

// The path in `folder` for the base name of a stored file name: a folder part, "..", or a Windows path in
// the stored name never leads outside `folder`. A name that is empty or dots only once its folder part
// is dropped throws.
QString temporaryFilePath(const QString &folder, const QString &storedName);
// Writes `content` to temporaryFilePath(folder, storedName) and returns that path. The file is readable
// by its owner only and never executable; it replaces an earlier file of that name (a link planted
// there included) without writing through it. A failed write throws with the file and the cause.
QString writeTemporaryFile(const QString &folder, const QString &storedName, const QByteArray &content);

} // namespace zelta::exportorders

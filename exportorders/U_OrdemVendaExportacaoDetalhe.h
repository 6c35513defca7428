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

class QGroupBox;
class QLabel;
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
class TF_OrdemVendaExportacaoDetalheInvoice;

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
    void buildSaleTab();
    void buildDuzaQueue();
    void buildOrderPrint();
    void reopenProforma(const QString &number);
    void startSaleTab();
    void partyExit(int party);
    void lookup(widgets::LineEditControl *edit, const QString &field, const QString &sql);
    void showAddress(QGroupBox *box);
    void buildFinanceTab();
    void buildPaymentOrdersTab();
    void buildTabTable();
    void buildInvoicesTab();
    void bindInvoiceLevel();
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
};

// The per-user temporary folder of the order windows (attachments, label files): created with owner-only
// rights; an existing folder that is not the user's, or that others can enter, is refused.
QString temporaryFolder();

} // namespace zelta::exportorders

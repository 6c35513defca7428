// TF_OrdemVendaExportacaoDetalheInvoice: the record editor of one export invoice. It edits the detail
// window's invoice list as its main dataset, through that window's data source, and is created once by
// the detail window (its first satellite). Tabs: "Geral" (header, transport whose captions follow the
// mode, forwarder, billing company, export declaration, order summary, values), "Comissão", "Contrato de
// Câmbio", and the follow-up tabs "Envio de Documentos", "Histórico", "Pedidos Gerados" and "Despesas",
// which are built and handled in U_OrdemVendaExportacaoDetalheInvoiceAbas.cpp.
//
// The history grid's own menu has members of its own (NovoHistorico1, AlterarHistorico1,
// ExcluirHistorico1): the record editor's Novo1 and Grava1 keep meaning a new invoice and saving it.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

#include <optional>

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

namespace zelta::widgets {
struct CellStyle;
class DataLabel;
class DateEdit;
class Edit;
class Grid;
class GridView;
class LookupComboBox;
class Memo;
class NumericEdit;
class RadioGroup;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacao;
class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheInvoice : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    // `invoices` is the detail window's invoice list and `invoiceSource` its data source.
    TF_OrdemVendaExportacaoDetalheInvoice(TF_OrdemVendaExportacaoDetalhe &detail, data::Query &invoices,
                                          data::DataSource *invoiceSource);
    ~TF_OrdemVendaExportacaoDetalheInvoice() override;

    // The order company's DUZA flag when the detail window opens the window for a change under the
    // integration queue; 0 for every other opening.
    double Parametro_DUZA = 0;

    QTabWidget *PageControl1;
    QWidget *tabGeral;
    QWidget *tabComissao;
    QWidget *tabContratoCambio;
    QWidget *tabEnvioDocumentos;
    QWidget *tabHistorico;
    QWidget *tabPedidosGerados;
    QWidget *tabDespesas;
    QTabWidget *PageControl2;
    QWidget *tabDespesasPrevistas;
    QWidget *tabDespesasRealizadas;
    QWidget *tabResumoDespesas;

    // "Geral".
    widgets::Edit *DBEdit3;
    widgets::Edit *DBEdit1;
    widgets::RadioGroup *cxDBRadioGroup1;
    widgets::Edit *DBEdit7;
    QToolButton *SpeedButton1;
    widgets::Edit *DBEdit8;
    QToolButton *SpeedButton2;
    widgets::Edit *DBEdit9;
    QToolButton *SpeedButton3;
    widgets::Edit *DBEdit2;
    widgets::DateEdit *cxDBDateEdit1; // "Dead Line Carga"
    widgets::Edit *DBEdit5;
    widgets::DateEdit *cxDBDateEdit2; // "Data BL"
    widgets::NumericEdit *edtValorPrevisto;
    widgets::Memo *DBMemo1;
    widgets::Edit *DBEdit14;
    QToolButton *b_despachante;
    widgets::Edit *DBEdit10;
    QToolButton *SpeedButton4;
    widgets::LookupComboBox *cbTipoExportacao;
    QLabel *lblCompanhia;
    QLabel *lblPortoOrigem;
    QLabel *lblPortoDestino;
    QLabel *lblNavio;
    QLabel *lblNumeroBL;
    QLabel *lblDataBL;
    QLabel *lblDeadLineCarga;
    QLabel *lblValor;

    // "Comissão".
    widgets::Edit *DBEdit13;
    QToolButton *b_agente_comissao;
    widgets::NumericEdit *DBEditPercentInvoice;
    widgets::RadioGroup *RadioGroupTipoComissao;
    widgets::Memo *DBMemoDadosBancInvoirce;

    data::Query *Q_OrdemVenda;
    data::DataSource *DS_OrdemVenda;
    data::Query *Q_TipoExportacao;
    data::DataSource *DS_TipoExportacao;

    // "Envio de Documentos".
    data::Query *Q_InvoiceEnvioBanco;
    data::UpdateSql *Upd_InvoiceEnvioBanco;
    data::DataSource *DS_InvoiceEnvioBanco;
    widgets::Grid *cxGridEnvioBanco;
    widgets::GridView *DTVEnvioBanco;
    QToolButton *b_adiciona;
    QToolButton *b_exclui;
    QMenu *PopupEnvioBanco;
    QAction *AdicionaEnvio1;
    QAction *ModificaEnvio1;
    QAction *ExcluiEnvio1;

    // "Histórico".
    widgets::DateEdit *edtDataAprovacao;
    widgets::DateEdit *edtDataAssinatura;
    data::Query *Q_OrdemVendaHistorico;
    data::UpdateSql *Upd_OrdemVendaHistorico;
    data::DataSource *DS_OrdemVendaHistorico;
    widgets::Grid *cxGridHistorico;
    widgets::GridView *DBTVHistoricoInvoice;
    QToolButton *b_Add_Documento;
    QToolButton *b_Exc_Documento;
    QToolButton *b_Alt_Documento;
    QMenu *PopupHistorico;
    QAction *NovoHistorico1;
    QAction *AlterarHistorico1;
    QAction *ExcluirHistorico1;
    QAction *SairHistorico1;

    // "Pedidos Gerados".
    data::Query *Q_PedidosGerados;
    data::DataSource *DS_PedidosGerados;
    widgets::Grid *cxGridPedidosGerados;
    widgets::GridView *DTVPedidosGerados;

    // "Despesas".
    data::Query *Q_DespesasPrevisao;
    data::UpdateSql *UPD_DespesasPrevisao;
    data::DataSource *DS_DespesasPrevisao;
    widgets::Grid *grdDespesasPrevisao;
    widgets::GridView *grdDespesasPrevisaoDBTableView1;
    QToolButton *btnInserirDespesasPrevisao;
    QToolButton *btnExcluirDespesasPrevisao;
    QToolButton *btnAlterarDespesasPrevisao;
    data::Query *Q_NotasDespesa;
    data::DataSource *DS_NotasDespesa;
    widgets::Grid *grdNotasDespesa;
    widgets::GridView *grdNotasDespesaDBTableView1;
    data::Query *Q_Despesas;
    data::DataSource *DS_Despesas;
    widgets::Grid *cxGridResumoDespesas;
    widgets::GridView *cxGridDBResumoDespesas;

    // "Contrato de Câmbio" (U_OrdemVendaExportacaoDetalheInvoiceContrato.cpp): the invoice's advances and
    // applications, changed through the movement windows, and the totals of the "Geral" value panel.
    data::Query *Q_Adiantamento, *Q_Aplicacao, *Q_Total;
    data::UpdateSql *Upd_Adiantamento, *Upd_Aplicacao;
    data::DataSource *DS_Adiantamento, *DS_Aplicacao, *DS_Total;
    widgets::Grid *cxGridAdiantamento, *cxGridAplicacao;
    widgets::GridView *DTVAdiantamento, *DTVAplicacao;
    QFrame *pnlBotoesAdiantamento, *pnlBotoesAplicacao;
    QToolButton *btnIncluirAdiantamentoContrato, *btnExcluirAdiantamentoContrato, *btnAlteraAdiantamentoContrato;
    QToolButton *btnIncluirAplicacoesContrato, *btnExcluirAplicacoesContrato, *btnAlterarAplicacoesContrato;
    void AtualizaTotais();
    // The integration queue's contract-editing flag: the add and delete buttons of both lists.
    void habilitaContratosDUZA(bool permite);
    void btnIncluirAdiantamentoContratoClick();
    void btnExcluirAdiantamentoContratoClick();
    void btnAlteraAdiantamentoContratoClick();
    void btnIncluirAplicacoesContratoClick();
    void btnExcluirAplicacoesContratoClick();
    void btnAlterarAplicacoesContratoClick();
    // Rows typed straight into the two grids (when the company links contracts from the invoice).
    QMenu *PopupAdiantamento, *PopupAplicacao;
    void Q_AdiantamentoAfterInsert(data::DataSet &DataSet);
    void Q_AplicacaoAfterInsert(data::DataSet &DataSet);
    void Q_AdiantamentoBeforePost(data::DataSet &DataSet);
    void Q_AplicacaoBeforePost(data::DataSet &DataSet);
    // "Banco" of either grid: the lookup (button or F3) and a typed code.
    void bancoButtonClick(data::Query &list);
    void bancoValidate(data::Query &list, QString &text);
    // "Contrato Câmbio" of either grid: the lookup among the contracts of the row's bank.
    void contratoButtonClick(data::Query &list);
    void DTVAplicacaoNUMERO_CONTRATOPropertiesValidate(QString &text);
    void DTVAplicacaoVALORPropertiesValidate(QString &text);

    TF_OrdemVendaExportacaoDetalhe &detalhe() const { return m_detail; }

    static const QString ComagInativo;
    static const QString DespachanteInativo;
    // A code that is set and not 0 must name a row of `table` with an active entity (a code naming no row is
    // refused alike); else `message` (error) and the operation stops.
    static void exigeEntidadeAtiva(const char *table, const char *keyColumn, const data::Variant &code,
                                   const QString &message);

    void FormShow() override;
    void FormActivate() override;
    void FormClose(windows::CloseAction &Action) override;
    void B_SairClick() override;
    virtual void PageControl1Change();
    virtual void cxDBRadioGroup1Click();
    void atualiza_labels();

    void SpeedButton1Click();
    void DBEdit7Exit();
    void SpeedButton2Click();
    void DBEdit8Exit();
    void SpeedButton3Click();
    void DBEdit9Exit();
    void b_despachanteClick();
    void DBEdit14Exit();
    void SpeedButton4Click();
    void DBEdit10Exit();

    void b_agente_comissaoClick();
    void DBEdit13Exit();
    void RadioGroupTipoComissaoPropertiesChange();

    // Follow-up tabs.
    void b_adicionaClick();
    void b_excluiClick();
    void Q_InvoiceEnvioBancoAfterInsert(data::DataSet &DataSet);
    void b_Add_DocumentoClick(QObject *Sender);
    void Q_OrdemVendaHistoricoAfterInsert(data::DataSet &DataSet);
    void Q_OrdemVendaHistoricoAfterEdit(data::DataSet &DataSet);
    void Q_OrdemVendaHistoricoBeforePost(data::DataSet &DataSet);
    void btnInserirDespesasPrevisaoClick(QObject *Sender);
    void Q_DespesasPrevisaoAfterInsert(data::DataSet &DataSet);
    std::optional<widgets::CellStyle> cxGridDBResumoDespesasCustomDrawCell(int row);
    // The invoice's situation as the database keeps it, read again into the invoice row.
    void AtualizaSituacao();

    // The controls that the integration queue's invoice-editing flag enables (the detail window sets
    // them for each opening).
    void habilitaEdicaoDUZA(bool permite);
    // The billing company can change while no container of the invoice is billed.
    void habilitaEmpresaFaturamento(bool habilita);

private:
    data::Query *makeQuery(const char *name, const QString &text);
    void buildGeneralTab();
    void buildCommissionTab();
    void buildFollowUpTabs();
    void buildContractTab();
    // Start-up: both lists reopened, their buttons and new-row lines by the company's linking right, totals.
    void abreContratosCambio();
    enum class MovementAction { New, Change, Delete };
    void incluiMovimento(data::Query &list, bool adiantamento);
    void excluiMovimento(data::Query &list, bool adiantamento);
    // Runs the movement windows in invoice mode on `list` (advances or applications), then reopens it.
    void movimentaContrato(data::Query &list, bool adiantamento, MovementAction action);
    // The grid rows' defaults, and before a row is stored the contract it names and its value's checks.
    void novaLinhaContrato(data::Query &list, bool adiantamento);
    void conferirLinhaContrato(data::Query &list, bool adiantamento);
    void localizaContrato(data::Query &list, bool adiantamento);
    void ligaDigitacaoContratos();
    void reopenFollowUpLists();
    // A new invoice is stored, and kept in editing, before a row that refers to it is added (bank sendings,
    // history entries, planned expenses): their rows are written apart from the invoice's own save.
    void storeNewInvoice();
    data::Query &invoice() const { return m_invoices; }
    data::Query &order() const;
    data::Query &exportParameters() const;
    double invoiceId() const;
    // The invoice's transport mode when it is one of the three, else empty: safe to write into a text.
    QString checkedMode() const;
    // A lookup whose chosen value goes into `field`, after which `onExit` runs.
    void lookUp(widgets::Edit *edit, const QString &sql, const QString &field,
                void (TF_OrdemVendaExportacaoDetalheInvoice::*onExit)());
    struct ModeLookup
    {
        const char *table, *keyColumn, *modeColumn;
    };
    void nameOfModeInto(const char *codeField, const char *nameField, const ModeLookup &lookup);
    void applyDefaultAgent();
    void lockPortsTakenFromProforma();
    bool duzaAllowsEditing() const;

    TF_OrdemVendaExportacaoDetalhe &m_detail;
    data::Query &m_invoices;
    data::DataSource *m_invoiceSource;
    bool m_generatedOrdersOpened = false;
};

// The invoice window of the newest detail window; null when none.
extern TF_OrdemVendaExportacaoDetalheInvoice *F_OrdemVendaExportacaoDetalheInvoice;

} // namespace zelta::exportorders

// TF_OrdemVendaExportacaoDetalheContainer: the record editor of one container of an export invoice. It edits
// the detail window's container list through that window's data source (so the container level's checks
// and writing run when it saves) and is created once by the detail window (its second satellite). Besides
// the header it keeps four lists of the container, each written at once: product lines ("Produtos",
// U_OrdemVendaExportacaoDetalheContainerProdutos.cpp), health certificates, the incoming notes of an
// indirect export and the shipping marks.
//
// The integration queue's lock (habilitaEdicaoDUZA) only disables: each control it switches is enabled
// when both the window's own rule and the lock allow it.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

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
class CheckBox;
class DataLabel;
class DateEdit;
class Edit;
class Grid;
class GridView;
class Memo;
class NumericEdit;
class RadioGroup;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;
class TF_OrdemVendaExportacaoDetalheContainerProduto;

class TF_OrdemVendaExportacaoDetalheContainer : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    // `containers` is the detail window's container list and `containerSource` its data source.
    TF_OrdemVendaExportacaoDetalheContainer(TF_OrdemVendaExportacaoDetalhe &detail, data::Query &containers,
                                            data::DataSource *containerSource);
    ~TF_OrdemVendaExportacaoDetalheContainer() override;

    // Header.
    QFrame *pnlCabecalho;
    widgets::Edit *dbNumeroContainer;
    widgets::DateEdit *dbDataCarregamento;
    widgets::RadioGroup *cxDBRadioGroup1; // "Tipo Estufagem"
    widgets::Edit *dbArmazem;
    QToolButton *b_armazem;
    widgets::Edit *dbTransportadora;
    QToolButton *b_transportadora;
    widgets::Edit *dbPlacaVeiculo;
    widgets::Edit *dbLacre;
    widgets::Edit *dbLacreSif;
    widgets::RadioGroup *cxDBRadioGroup2; // "Câmbio"
    widgets::DateEdit *dbDataTaxaCambio;
    widgets::NumericEdit *dbValorTaxaCambio;
    widgets::Edit *dbNumeroRiex;
    QLabel *lblFrete;
    widgets::NumericEdit *dbValorFrete;
    widgets::NumericEdit *dbValorSeguro;
    QLabel *lblTituloPagar;
    widgets::DataLabel *dbTituloPagar;
    QLabel *lblVencimento;
    widgets::DataLabel *dbVencimento;
    QLabel *lblFreteCompanhia;
    widgets::NumericEdit *dbFreteCompanhia;
    widgets::Edit *dbMarca;
    widgets::DateEdit *dbDataAbate, *dbDataAbateFinal, *dbDataProducao, *dbDataProducaoFinal, *dbDataValidade,
        *dbDataValidadeFinal;
    widgets::CheckBox *chkFaturamentoAntecipado;
    widgets::CheckBox *chkDestacaFreteSeguroNota;
    QGroupBox *gbFaturamento;

    QTabWidget *PageControl1;
    QWidget *tabProdutos;
    QWidget *tabObservacao;
    QWidget *tabCertificados;
    QWidget *tabExportacaoIndireta;
    QWidget *tabShippingMarks;
    widgets::Memo *dbObservacaoExpedicao;

    // "Produtos" (U_OrdemVendaExportacaoDetalheContainerProdutos.cpp).
    data::Query *Q_ContainerProduto;
    data::UpdateSql *Upd_ContainerProduto;
    data::DataSource *DS_ContainerProduto;
    data::Query *Q_LocalExpedicao;
    data::DataSource *DS_LocalExpedicao;
    widgets::Grid *cxGridProdutos;
    widgets::GridView *DTVProdutos;
    QToolButton *b_adiciona;
    QToolButton *b_altera;
    QToolButton *b_exclui;
    void b_adicionaClick();
    void b_alteraClick();
    void b_excluiClick();
    void lockLineWindowByContainer();
    void CalculaTotalProduto();
    int SugereSequenciaEmpresa(double idContainer, double codigoEmpresa, const QString &tipoTransferencia);
    void setaSequenciaEmbarque();
    void HabilitaBotoesItem();
    void CorrigeIdProdutos();
    void Q_ContainerProdutoAfterInsert(data::DataSet &DataSet);
    void Q_ContainerProdutoBeforePost(data::DataSet &DataSet);
    void Q_ContainerProdutoAfterPost(data::DataSet &DataSet);
    void Q_ContainerProdutoBeforeDelete(data::DataSet &DataSet);
    void Q_ContainerProdutoAfterDelete(data::DataSet &DataSet);
    void Q_ContainerProdutoAfterOpen(data::DataSet &DataSet);
    // The container's product lines read again (its id as parameter).
    void abreProdutos();
    // The prices and quantities of a line's product must be those of an item of the order (the price rule
    // of a company that may not change them): otherwise a warning and a silent abort.
    void verificaPrecosDoItem(data::DataSet &line);
    TF_OrdemVendaExportacaoDetalheContainerProduto &productLineWindow() const { return *m_lineWindow; }

    // "Certificados".
    data::Query *Q_ContainerCertificado;
    data::UpdateSql *Upd_ContainerCertificado;
    data::DataSource *DS_ContainerCertificado;
    widgets::Grid *cxGridCertificado;
    widgets::GridView *DTVCertificado;
    QToolButton *btnAddContainerCertificado;
    QToolButton *btnExcluiContainerCertificado;
    QMenu *PopupCertificado;
    void btnAddContainerCertificadoClick();
    void btnExcluiContainerCertificadoClick();

    // "Exportação Indireta".
    widgets::CheckBox *DBCB_ExportacaoIndireta;
    widgets::Edit *dbFornecedorInd;
    QToolButton *b_fornecedor;
    QGroupBox *gbNotasReferenciadas;
    data::Query *Q_ExportIndireta;
    data::UpdateSql *Upd_ExportIndireta;
    data::DataSource *DS_ExportIndireta;
    widgets::Grid *cxGridExportIndireta;
    widgets::GridView *DTVExportIndireta;
    QToolButton *B_IncluiNota;
    QToolButton *B_ExcluiNota;
    QMenu *PopupNotas;
    QAction *AdicionaNota1;
    QAction *ExcluiNota1;
    void DBCB_ExportacaoIndiretaClick();
    void B_IncluiNotaClick();
    void B_ExcluiNotaClick();
    void Q_ExportIndiretaAfterInsert(data::DataSet &DataSet);
    void Q_ExportIndiretaAfterPost(data::DataSet &DataSet);
    void Q_ExportIndiretaAfterDelete(data::DataSet &DataSet);

    // "Shipping Marks".
    data::Query *Q_ShipingMarks;
    data::UpdateSql *Upd_ShipingMarks;
    data::DataSource *DS_ShipingMarks;
    widgets::Grid *cxGridShiping;
    widgets::GridView *DTVShiping;
    QToolButton *SpeedButton4;
    QToolButton *btnExcluirShiping;
    QMenu *PopupShiping;
    void SpeedButton4Click();
    void btnExcluirShipingClick();

    data::Query *Q_Consulta_Pedido;
    data::Query *Q_TituloPagar;

    void FormShow() override;
    void FormClose(windows::CloseAction &Action) override;
    void B_GravaClick() override;
    void B_SairClick() override;
    void cxDBRadioGroup1Click();
    void cxDBRadioGroup2Click();
    void AplicaTipoEstufagem();
    void b_armazemClick();
    void dbArmazemExit();
    void b_transportadoraClick();
    void dbTransportadoraExit();
    void b_fornecedorClick();
    void dbFornecedorIndExit();

    // The integration queue's lock for this opening: "&Novo", "&Grava" and their items, the header, the
    // product add and delete buttons and the tabs but "Produtos". True for every opening it does not lock.
    void habilitaEdicaoDUZA(bool permite);

    TF_OrdemVendaExportacaoDetalhe &detalhe() const { return m_detail; }
    data::Query &container() const { return m_containers; }

private:
    void buildHeader();
    void buildProductsTab();
    void buildCertificatesTab();
    void buildIndirectExportTab();
    void buildShippingMarksTab();
    data::Query &exportParameters() const;
    double containerId() const;
    bool salesOrderInvoiced();
    // A container still being inserted (or, with `alsoEditing`, edited) is saved and edited again, so that
    // rows of its lists can refer to it.
    void storeContainer(bool alsoEditing);
    void lookUp(widgets::Edit *edit, const QString &sql, const char *fieldName,
                void (TF_OrdemVendaExportacaoDetalheContainer::*onExit)());
    void habilitaExportacaoIndireta(bool habilita);
    void habilitaCambio(bool comExtras);
    void mostraTituloPagar();
    void enable(QWidget *control, bool ownRule);

    TF_OrdemVendaExportacaoDetalhe &m_detail;
    data::Query &m_containers;
    data::DataSource *m_containerSource;
    TF_OrdemVendaExportacaoDetalheContainerProduto *m_lineWindow = nullptr;
    bool m_duzaPermite = true;
};

extern TF_OrdemVendaExportacaoDetalheContainer *F_OrdemVendaExportacaoDetalheContainer;

} // namespace zelta::exportorders

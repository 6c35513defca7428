// TF_OrdemVendaExportacao: the list of a company's export orders, open or closed, with or without
// contract. New, Change and Delete run on the one detail window it creates (TF_OrdemVendaExportacaoDetalhe),
// whose controls bind to this window's DS_MainTable. That window, its satellites and its templates are
// built when first needed, so that opening and walking the list pays for none of them.
#pragma once

#include "framework/windows/C_EntryGrid5.h"

class QGroupBox;
class QRadioButton;

namespace zelta::data {
class ClientDataSet;
class DataSet;
} // namespace zelta::data

namespace zelta::widgets {
class Grid;
class GridColumn;
class LookupComboBox;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacao : public windows::TF_EntryGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacao(QWidget *owner = nullptr);
    ~TF_OrdemVendaExportacao() override;

    data::Query *Q_Empresa;
    data::DataSource *DS_Empresa;
    data::ClientDataSet *cdsSemanas;
    data::DataSource *dsSemanas;
    QFrame *pnlFiltro;
    widgets::LookupComboBox *DBLookupComboBox1;
    QGroupBox *gbSituacao;
    QRadioButton *RdBtnAbertas;
    QRadioButton *RdBtnFechadas;
    QRadioButton *RdBtnAmbas;
    QGroupBox *gbCategoria;
    QRadioButton *RdBtnComContrato;
    QRadioButton *RdBtnSemContrato;
    QToolButton *B_LocalizaInvoice;
    QFrame *Template_Separator4;
    widgets::Grid *grdOV;
    widgets::GridView *grdOVDBTableView1;

    // The proforma number of the order before its edit (the sale tab's validation reads it).
    QString vNumeroProformaOld;

    // The one detail window of this list, created on the first call.
    TF_OrdemVendaExportacaoDetalhe *detalhe();

    void FormShow() override;
    void FormDestroy() override;
    void B_LocalizaClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    virtual void B_NovoClick();
    void MainTableAfterOpen(data::DataSet &DataSet) override;
    void MainTableAfterPost(data::DataSet &DataSet) override;
    // The validation on save (U_OrdemVendaExportacaoValidacao.cpp).
    virtual void MainTableBeforePost(data::DataSet &DataSet);
    virtual void MainTableAfterInsert(data::DataSet &DataSet);
    // Fills the weeks list: Week 01 to Week 52.
    void CarregaSemanas();
    // The row an advanced search confirmed: its order's company and the keys its origin holds (0 for a key the
    // origin lacks).
    struct ResultadoPesquisa
    {
        double codigoEmpresaOV = 0;
        qint64 idOrdemVenda = 0;
        double idInvoice = 0;
        double idContainer = 0;
    };
    // "Pes&quisa Avançada": the search window, and the window it chose opened on the confirmed row.
    virtual void B_LocalizaInvoiceClick();
    // After a confirmed advanced search: "ORDEM VENDA" opens the chosen order when the list shows it, "INVOICE"
    // the invoice window on the row's invoice, "CONTAINER" the container window on the row's container.
    void AbreResultadoPesquisa(const QString &Alvo, const ResultadoPesquisa &row);

private:
    void grdOVDblClick();
    void sortByTitle(widgets::GridColumn *Column);
    void ApplyParameterMasks();

    TF_OrdemVendaExportacaoDetalhe *m_detalhe = nullptr;
};

// The newest list window the opener made (the advanced search reads it); null when none.
extern TF_OrdemVendaExportacao *F_OrdemVendaExportacao;

} // namespace zelta::exportorders

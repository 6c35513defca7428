// TF_OrdemVendaExportacaoDetalheProduto: the record editor of one export order item, always on the detail
// window's items dataset (Q_Produto): product, unit type, quantity and prices, and the item's export
// specification (packaging, label texts, layouts, label image and file, technical sheet, dates). On a new
// item, typing a product copies that product's export template into the row. Two switches choose among
// three layouts: the small panel of dates (300 high), the whole specification (700 high), or neither.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

class QGroupBox;
class QLabel;

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::widgets {
class CheckBox;
class ComboBox;
class DataLabel;
class DateEdit;
class Edit;
class NumericEdit;
class RadioGroup;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheProduto : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheProduto(TF_OrdemVendaExportacaoDetalhe &detail);

    // After the row's next post the template's label file content is written into the item.
    bool gravaArquivoEtiqueta = false;

    // The three panels the proforma lock disables: product, quantity and prices.
    QFrame *pnlProduto;
    widgets::Edit *edtCodigoProduto;
    QToolButton *btnProduto;
    widgets::DataLabel *lblDescricaoProduto;
    QFrame *pnlQuantidade;
    widgets::RadioGroup *rgTipoUnidade;
    widgets::NumericEdit *edtQuantidade;
    widgets::CheckBox *chkResumido;
    widgets::ComboBox *cbNome;
    QFrame *pnlPreco;
    QFrame *PanelUnitFOB;
    widgets::NumericEdit *edtValorUnitarioFOB;
    widgets::NumericEdit *edtValorFrete;
    widgets::NumericEdit *edtValorUnitario;
    widgets::DataLabel *lblValorTotal;

    QGroupBox *grbDadosProdutos;
    widgets::NumericEdit *edtQuantidadePecas;
    widgets::NumericEdit *edtTara;
    widgets::NumericEdit *edtPesoPadrao;
    widgets::DataLabel *lblArquivo;
    QToolButton *btnCarregarArquivo;
    QToolButton *btnVisualizarArquivo;
    QToolButton *btnExcluirArquivo;
    widgets::Edit *dbedtEtqInterna;
    QToolButton *btnEtqInterna;
    widgets::Edit *dbedtEtqTesteira;
    QToolButton *btnEtqTesteira;
    widgets::Edit *dbedtImagem;
    QToolButton *btnImagem;
    QToolButton *btnVisualizarImagem;
    widgets::Edit *dbedtFichaTecnica;
    QToolButton *btnFichaTecnica;
    QFrame *pnlDadosAddProduto;
    QLabel *lblVisualizarFichaTecnica;

    // The product's export template (CarregaTemplateExportacao).
    data::Query *qryTemplateExp;

    void FormShow() override;
    void CarregaTemplateExportacao(const QString &codigoProduto);

    void edtCodigoProdutoExit();
    void btnProdutoClick();
    void chkResumidoClick();
    void layoutExit(widgets::Edit *edit);
    void dbedtImagemExit();
    void dbedtFichaTecnicaExit();
    void lblVisualizarFichaTecnicaClick();
    void btnCarregarArquivoClick();
    void btnVisualizarArquivoClick();
    void btnExcluirArquivoClick();
    void btnVisualizarImagemClick();

private:
    void buildTopPanels();
    void buildSpecification();
    void bindTotals();
    void buildFileRow(QWidget *parent);
    void buildLookupRows(QWidget *parent);
    void reloadSummaryNames();
    void setSummaryNameEnabled(bool enabled);
    void updateFileButtons();
    void lookupInto(widgets::Edit *edit, const char *field, const QString &sql, int resultColumn);
    void inEdit();
    void showStoredPicture(const QString &sql, const char *key, const char *name, const char *content);
    // Writes a stored picture into the detail window's temporary folder and asks the desktop to open it.
    void openStoredPicture(const QString &storedName, const QByteArray &content);

    TF_OrdemVendaExportacaoDetalhe &m_detail;
    data::DataSource *m_items;
    double codigoProdutoAntes = 0;
    bool vAtivaCadProdutoSuprimento = false;
};

} // namespace zelta::exportorders

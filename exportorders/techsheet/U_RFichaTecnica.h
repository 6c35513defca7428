// TF_RFichaTecnica: a product's technical sheet, previewed or printed in the layouts ticked (commercial,
// export, factory, P&D: one sheet whose sections each layout shows, hides and places; fiscal: a second
// report). Besides the chosen product, the first four cover every product of key list 1, one group of
// pages each. The item window and the order print drive it from code.
#pragma once

#include "framework/windows/C_Print_Form5.h"
#include "platform/data/Variant.h"

#include <memory>

class QCheckBox;
class QLabel;

namespace zelta::data {
class Query;
}
namespace zelta::reports {
class DataSetRowSource;
class Report;
class BandEvent;
} // namespace zelta::reports
namespace zelta::widgets {
class NumericEdit;
}

namespace zelta::exportorders {

enum TLayoutType { ltComercial, ltExportacao, ltFabrica, ltPD, ltFiscal };

class TF_RFichaTecnica : public windows::TF_Print_Form5
{
    Q_OBJECT
public:
    explicit TF_RFichaTecnica(QWidget *owner = nullptr);
    ~TF_RFichaTecnica() override;

    QFrame *pnlProduto;
    widgets::NumericEdit *edtProduto;
    QToolButton *btnProduto;
    QLabel *txtProduto;
    QFrame *pnlTipoRelatorio;
    QCheckBox *ckbLayoutComercial;
    QCheckBox *ckbLayoutExportacao;
    QCheckBox *ckbLayoutFabrica;
    QCheckBox *ckbLayoutPD;
    QCheckBox *ckbLayoutFiscal;

    data::Query *Q_ProdutoPrincipal;
    data::Query *Q_Produto;
    data::Query *Q_DescricaoIdiomas;
    data::Query *Q_PadraoQualidade;
    data::Query *Q_PadraoMicrobiologico;
    data::Query *Q_InformacaoNutricional;
    data::Query *Q_ImagensProduto;
    data::Query *Q_ImagensEmbalagemPrimaria;
    data::Query *Q_ImagensEmbalagemSecundaria;
    data::Query *Q_EmbalagemPrimaria;
    data::Query *Q_EmbalagemSecundaria;
    data::Query *Q_Revisao;
    data::Query *Q_ProdutoFiscal;
    data::Query *Q_ProdutoFiscalLog;

    std::unique_ptr<reports::Report> ppRelatorioFicha; // the base's ppRelatorio points at it
    std::unique_ptr<reports::Report> ppReportFiscal;

    data::Variant vSequencialProduto;
    QString tipoRelatorio;

    void FormCreate() override;
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;
    void btnProdutoClick();
    void edtProdutoExit();

    void setSequencialProduto(const data::Variant &pSequencialProduto);
    void habilitaPesquisaProduto(bool ativar);
    // Writes one product's sheet in one layout to a PDF file in the user's private temporary folder and
    // returns the file's name.
    QString gerarPDF(const data::Variant &pSequencialProduto, TLayoutType layout);
    // The height a memo needs: each line of the text takes Ceil(its length / pTamanhoLinha) printed
    // lines of pAlturaLinha.
    static double retornaTamanhoMemo(const QString &pTexto, int pTamanhoLinha, double pAlturaLinha);

private:
    void buildQueries();
    void buildReports();
    data::Query *query(const char *name, const QString &text);
    void abreProdutoPrincipal();
    void abreProdutoFiscal();
    void ConfiguraLayout(const QString &Letra);
    QString RetornaPastaTemporaria() const;
    void carregaLogotipo();
    void mostraUsuario(reports::Report &report, const char *label);

    void ppGroupHeaderBand1BeforePrint(reports::BandEvent &event);
    void ppDetailBand7BeforePrint(reports::BandEvent &event);
    void ppDetailBand8BeforePrint(reports::BandEvent &event);
    void ppDetailBand9BeforePrint(reports::BandEvent &event);
    void ppDetailBand10BeforePrint(reports::BandEvent &event);
    void ppDetailBand11BeforePrint(reports::BandEvent &event);
    void ppDetailBand12BeforePrint(reports::BandEvent &event);
    void ppDetailBand15BeforePrint(reports::BandEvent &event);
    void ppDetailBand16BeforePrint(reports::BandEvent &event);
    void ppDetailBand17BeforePrint(reports::BandEvent &event);

    std::vector<std::unique_ptr<reports::DataSetRowSource>> m_pipelines;
    bool m_logoLoaded = false;
};

} // namespace zelta::exportorders

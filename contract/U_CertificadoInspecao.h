// The host's certificate window TF_CertificadoInspecao: the shipment's datasets, the order grid, the
// header edits the user fills, the two text printers and the variables the prints keep. A print export
// receives the address of the host's variable that holds the window and reads and writes these members
// directly, so the host and libzelta.so are built from this one declaration.
//
// The operations under "Library side" belong to the library (prints/contract) and only the library
// calls them; everything else is the host's (host/windows). The library never creates, shows or frees
// the window.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data
namespace zelta::textprinter {
class TextPrinter;
}
namespace zelta::widgets {
class CheckBox;
class DateEdit;
class Edit;
class Memo;
class NumericEdit;
class RadioGroup;
class TimeEdit;
} // namespace zelta::widgets

namespace zelta::host {

class MultiSelectGrid;

class TF_CertificadoInspecao : public QWidget
{
public:
    // The host's queries run on the database named `databaseName`.
    explicit TF_CertificadoInspecao(const QString &databaseName, QWidget *parent = nullptr);
    ~TF_CertificadoInspecao() override;

    // Components the prints use, in the order of the window's declaration.
    data::Query *Q_Empresa;                 // CODIGO_EMPRESA, CIDADE ("city - UF"), NOME_EMPRESA
    textprinter::TextPrinter *RDprint1;     // 44 x 136, six lines per inch, 17 cpi
    data::Query *Q_Relatorio;               // the report rows of the selected orders
    MultiSelectGrid *DBGrid2;               // orders of Q_Pedidos; SelectedRows are the marked ones
    data::Query *Q_Pedidos;                 // SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO
    data::Query *Q_Verifica_Imprime_Dados;  // IMPRIME_DADOS_CERTIFICADO, SOMA_FRETE_NOTA
    data::Query *Q_SIF;                     // SIF of the plants of the orders in key list 0
    textprinter::TextPrinter *RDprint2;     // 50 x 92, six lines per inch, 10 cpi, accents transliterated
    widgets::RadioGroup *AdrockRadioGroup1; // document kind: guide, certificate (default), additional
    widgets::Edit *edSerie;
    widgets::Edit *edGrau2;
    widgets::NumericEdit *edVias;
    widgets::Edit *edGrau1;
    widgets::Edit *edit_notas;
    widgets::Edit *edit_consignatario;
    widgets::Edit *edit_destino;
    widgets::CheckBox *CheckBox1;           // "Imprime Data de Validade"
    widgets::TimeEdit *AdrockDateTimeEdit3; // seal time, hours and minutes
    widgets::CheckBox *CheckBox2;           // "Com Desdobramento de Transferência"
    widgets::Edit *edtPontoEmbarque;
    widgets::Edit *edtMarca;
    widgets::Edit *edtEstabelecimentoOrigem;
    widgets::Edit *edtRemetente;
    widgets::Edit *edtEmbarcador;
    widgets::Edit *EdtSIF;
    widgets::Memo *DBMemo1; // Q_Pedidos.OBSERVACAO_CERTIFICADO
    widgets::Memo *Memo1;   // "Observações Corpo"
    widgets::Edit *edObsGeral;
    widgets::Edit *edit_embarcador;
    widgets::Edit *edit_remetente;
    widgets::DateEdit *edit_data_emissao;

    // Plain variables.
    int ColunaBaseRodape = 0;
    bool ImprimeDiversos = false;
    bool DiversosVerificado = false;
    QString ConsignatarioAnterior;
    QString ConsignatarioAtual;
    QString DestinoAnterior;
    QString DestinoAtual;
    double TotalQuantidadeRodape = 0;
    double TotalPesoRodape = 0;
    QString PrimeiroConsignatario;
    QString PrimeiroDestino;
    double TotalQuantidade = 0;
    double TotalPeso = 0;
    int NumeroDocumento = 0;
    int QuantidadePedidos = 0;
    int ModeloGuia = 0;

    // Library side: decides once per print whether consignee and destination print as "DIVERSOS".
    void VerificaDiversos();
    // Library side: the text with every carriage return and line feed turned into a blank.
    QString RetiraQuebraLinha(const QString &Texto) const;
    // Library side: the lower blocks of a page that four compact prints share.
    void ImprimeRodapeGuiaSermide();
    void ImprimeRodapeGuiaQuirano();
    void ImprimeRodapeSimples();
    void ImprimeRodapeCertificadoQuirano();
    void ImprimeRodapeGuiaVelmar();

    // Host side.
    enum class Printer { RDprint1, RDprint2 };
    struct PrintSetup
    {
        QList<int> orders; // SEQUENCIAL_PEDIDO of the marked orders, in marking order
        int documentNumber = 0;
        int guideModel = 0;
        Printer printer = Printer::RDprint1;
        // Columns of the report opened on each printer: wider than the window's design (136 and 92),
        // because layouts print beyond it.
        int columnsRDprint1 = 160;
        int columnsRDprint2 = 140;
    };
    // The host's duties before a print: opens the company, orders and parameters datasets of the first
    // order's company with `setup.orders` marked, then prepareForMarkedOrders.
    void prepareForPrint(const PrintSetup &setup);
    // The duties that follow from the orders marked in DBGrid2 over the open Q_Pedidos (`setup.orders`
    // is not read): writes them into key list 0, reopens the report dataset, closes Q_SIF, sets the
    // document number, the number of orders (those marked) and the guide model, clears the "DIVERSOS"
    // decision, and opens a report on the print's printer with the window's geometry (whatever an
    // earlier print changed is reset).
    void prepareForMarkedOrders(const PrintSetup &setup);
    // SEQUENCIAL_PEDIDO of the orders marked in DBGrid2, in marking order.
    QList<int> markedOrders() const;
    // The printer a setup names.
    textprinter::TextPrinter *printer(Printer which) const;

private:
    void createComponents(const QString &databaseName);
    void layOut();
    void resetPrinters(int columnsRDprint1, int columnsRDprint2);
    void writeKeyList(const QList<int> &orders);
    void selectOrders(const QList<int> &orders);

    data::DataSource *DS_Pedidos;
    data::Query *m_statement; // the host's own statements: the order's company, key list 0
};

} // namespace zelta::host

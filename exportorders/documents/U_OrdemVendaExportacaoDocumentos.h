// TF_OrdemVendaExportacaoDocumentos: "Enviar Documentos", the document models of an export order turned
// into documents, once per ticked invoice: a word-processor model (.docx) filled from the invoice's data,
// or a report of the report engine whose datasets come from the model's stored queries. Each document is
// shown for printing (and logged) or handed to the e-mail dialog.
#pragma once

#include "framework/windows/C_Form5.h"

#include <memory>

class QComboBox;
class QGroupBox;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
} // namespace zelta::data

namespace zelta::reports {
class Report;
}

namespace zelta::widgets {
class ComboBox;
class Grid;
class GridView;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDocumentos : public windows::TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDocumentos(TF_OrdemVendaExportacaoDetalhe *owner);
    ~TF_OrdemVendaExportacaoDocumentos() override;

    widgets::ComboBox *ComboBox1;
    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    widgets::Grid *cxGrid1;
    widgets::GridView *cxGrid1DBTableView1;
    widgets::Grid *cxGrid2;
    widgets::GridView *cxGrid2DBTableView1;
    QToolButton *B_Enviar;
    QToolButton *B_SelecionaTodos;
    data::Query *Q_Invoices;
    data::DataSource *DS_Invoices;
    data::UpdateSql *UPD_Invoices;
    data::Query *Q_Documentos;
    data::DataSource *DS_Documentos;
    data::UpdateSql *UPD_Documentos;
    data::Query *Q_ModeloDocumento;
    data::Query *Q_Temp;
    data::Query *Q_Reports;
    data::DataSource *DS_Reports;
    data::Query *Q_ModeloDocumentoQuery;
    data::Query *Q_Param;

    bool executando = false;
    QString TempZelta;
    QString NomeArquivo;
    QString Grid;
    double CurrentReportID = 0;
    std::unique_ptr<reports::Report> CurrentReport;

    void FormShow() override;
    virtual void ComboBox1Change();
    virtual void B_EnviarClick();
    virtual void B_SelecionaTodosClick();
    virtual void Q_InvoicesAfterScroll(data::DataSet &DataSet);
    virtual void Q_DocumentosAfterScroll(data::DataSet &DataSet);
    virtual void cxGrid1DBTableView1CellClick();
    virtual void cxGrid2DBTableView1CellClick();

    void GeraDocumentoWord();
    // Opens the document in the user's word processor and returns once the program has ended.
    void AbreDocumentoWord(const QString &Arquivo);
    void GeraDocumentoRelatorio();
    void LoadReport();
    void NewReport();
    void CreateReportDataSource(double ReportID);
    void AssignParameters(double ReportID);
    void DestroyReportDataSource(double ReportID);
    void GravaLogImpressao(const QString &FormaEnvio, double IdInvoice);

    // The file with the word processor's program: "zelta/ABRE.INI" in the user's configuration folder.
    static QString arquivoAbreIni();

private:
    TF_OrdemVendaExportacaoDetalhe &detail() const;
    double idOrdemVenda() const;
    double idInvoice() const;
    bool isPrinter() const;
    void habilitaBotoes();
    void abreListas();
    void abreDocumentosDaInvoice();
    // Generates the current document for the current invoice; the generated file is NomeArquivo.
    void geraDocumento();
    void enviaDocumento();
    // The model's stored text, which must be a single SELECT.
    QString consultaDoModelo(const QString &text) const;
    QString programaEditor();
};

} // namespace zelta::exportorders

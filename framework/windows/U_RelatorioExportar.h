// TF_RelatorioExportar: the dialog in which the user chooses the file and the format ("Excel" or "PDF")
// of an export; its Save button exports the report to PDF or the query's rows to a spreadsheet through
// a print window of its own.
#pragma once

#include "framework/windows/C_Consult_Form5.h"

#include <memory>

class QComboBox;
class QLabel;

namespace zelta::data {
class DataSet;
}
namespace zelta::reports {
class Report;
}
namespace zelta::widgets {
class Edit;
}

namespace zelta::windows {

class TF_Print_Form5;

class TF_RelatorioExportar : public TF_Consult_Form5
{
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget *owner = nullptr);
    ~TF_RelatorioExportar() override;

    QComboBox *cxComboFormaExportar;
    widgets::Edit *caminho;
    QToolButton *b_arquivo;
    QLabel *Label11;
    QLabel *Label1;

    // What is exported; none is owned.
    data::DataSet *Q_Registro = nullptr;
    reports::Report *ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void B_LocalizaClick() override;
    void b_arquivoClick();

    // The file a PDF export writes for the path given: a path that ends in the save dialog's default
    // extension ".xlsx" takes ".pdf" in its place, one that ends in ".pdf" stays, any other gets ".pdf".
    static QString pdfFileName(const QString &path);

private:
    std::unique_ptr<TF_Print_Form5> F_Print_Form5;
};

} // namespace zelta::windows

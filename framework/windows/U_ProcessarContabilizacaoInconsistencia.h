// The list of the accounting inconsistencies that the database's online accounting recorded for the
// operation that failed, with its company and period for the printed report.
#pragma once

#include "framework/windows/C_Form5.h"

#include <memory>

class QToolButton;

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data
namespace zelta::reports {
class DataSetRowSource;
class Report;
} // namespace zelta::reports
namespace zelta::widgets {
class Grid;
class GridView;
} // namespace zelta::widgets

namespace zelta {

class TF_ProcessarContabilizacaoInconsistencia : public windows::TF_Single_Form5
{
    Q_OBJECT
public:
    // Create it with windows::createForm, which runs FormCreate.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QToolButton *B_Imprime;
    data::Query *Q_Inconsistencia;
    data::DataSource *DS_Inconsistencia;
    widgets::Grid *cxGrid1;
    widgets::GridView *cxGrid1DBTableView1;
    // The printed list, over the pipeline Q_Relatorio that reads DS_Inconsistencia.
    std::unique_ptr<reports::DataSetRowSource> Q_Relatorio;
    std::unique_ptr<reports::Report> Relatorio;

    // Texts of the printed report's header: the company's name and the period.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The base's creation, the company's name and the period (the server date, twice); then the list opens.
    void FormCreate() override;
    // Prints the list (the printer is chosen in the print dialog).
    void B_ImprimeClick();
    // Before the report prints: the header's company and period.
    void RelatorioBeforePrint();
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;

} // namespace zelta

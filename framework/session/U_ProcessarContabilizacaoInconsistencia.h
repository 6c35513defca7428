// The list of the accounting inconsistencies that the database's online accounting recorded for the
// operation that failed, with its company and period for the printed report.
#pragma once

#include <QDialog>

class QToolButton;

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data
namespace zelta::widgets {
class Grid;
class GridView;
} // namespace zelta::widgets

namespace zelta {

// A single window; it joins the single-window base of the framework once that base exists.
class TF_ProcessarContabilizacaoInconsistencia : public QDialog
{
    Q_OBJECT
public:
    // Builds the window and runs FormCreate, which opens Q_Inconsistencia.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);

    QToolButton *B_Imprime;
    QToolButton *B_Sair;
    data::Query *Q_Inconsistencia;
    data::DataSource *DS_Inconsistencia;
    widgets::Grid *cxGrid1;
    widgets::GridView *cxGrid1DBTableView1;

    // Texts of the printed report's header: the company's name and the period.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The company's name and the period (the server date, twice), then the list opens.
    void FormCreate();
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;

} // namespace zelta

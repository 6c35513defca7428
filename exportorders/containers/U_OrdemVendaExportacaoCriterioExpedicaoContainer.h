// TF_OrdemVendaExportacaoCriterioExpedicaoContainer: the shipping criteria of one container product line (date
// ranges with a quantity, together at most the line's quantity), copies of the focused criterion to the
// container's other products by a tick, and three switches of the line itself. The line window creates it
// for each click of its criteria button, shows it modally and releases it.
#pragma once

#include "framework/windows/C_Form5.h"

class QGroupBox;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
} // namespace zelta::data

namespace zelta::widgets {
class CheckBox;
class Grid;
class GridView;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoCriterioExpedicaoContainer : public windows::TF_Single_Form5
{
    Q_OBJECT
public:
    // `line` is the container window's product list standing on the line, `lineSource` its data source.
    TF_OrdemVendaExportacaoCriterioExpedicaoContainer(QWidget *owner, data::Query &line, data::DataSource *lineSource);

    data::Query *Q_CriterioExpedicao;
    data::UpdateSql *Upd_CriterioExpedicao;
    data::DataSource *DS_CriterioExpedicao;
    data::Query *Q_Produtos;
    data::DataSource *DS_Produtos;
    widgets::CheckBox *chkPermiteCarregarProducaoDia;
    widgets::CheckBox *chkDesativarContrato;
    widgets::CheckBox *chkDesativarTolerancia;
    widgets::Grid *cxGrid1;
    widgets::GridView *cxGrid1DBTableView1;
    QToolButton *b_adiciona;
    QToolButton *b_exclui;
    QGroupBox *gbProdutos;
    widgets::Grid *cxGrid2;
    widgets::GridView *cxGrid2DBTableView1;

    void FormShow() override;
    void FormClose(windows::CloseAction &Action);
    void b_adicionaClick();
    void b_excluiClick();
    void Q_CriterioExpedicaoAfterInsert(data::DataSet &DataSet);
    void Q_CriterioExpedicaoBeforePost(data::DataSet &DataSet);
    void Q_CriterioExpedicaoAfterPost(data::DataSet &DataSet);
    void Q_CriterioExpedicaoAfterDelete(data::DataSet &DataSet);
    void Q_CriterioExpedicaoAfterScroll(data::DataSet &DataSet);
    // The tick of a product changed: the focused criterion copied to it, or its copy removed, at once.
    void cxGrid2DBTableView1ALTERARPropertiesChange(data::DataSet &DataSet);

private:
    // The products of the container with their tick for the focused criterion; closed without criteria.
    void atualizaProdutos();

    data::Query &m_line;
};

} // namespace zelta::exportorders

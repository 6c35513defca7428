// TF_OrdemVendaExportacaoDetalheContraMarca: the editor of one counter-mark of the detail window's
// counter-mark list: its name and the order items it takes, each with its quantity. It starts from the
// order's items and what the other counter-marks already hold of them, checks the quantities against the
// programmed production, the items and the market's maximum when saved, and stores the counter-mark and
// then its items in one transaction. The detail window creates it (its tenth satellite).
#pragma once

#include "framework/windows/C_DetailGrid5.h"

class QGroupBox;

namespace zelta::data {
class DataSet;
class Variant;
class DataSource;
class Query;
class UpdateSql;
} // namespace zelta::data

namespace zelta::widgets {
class Edit;
class Grid;
class GridView;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheContraMarca : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheContraMarca(TF_OrdemVendaExportacaoDetalhe &detail);
    ~TF_OrdemVendaExportacaoDetalheContraMarca() override;

    widgets::Edit *edtContraMarca;
    QGroupBox *grbItens;
    widgets::Grid *grdContraMarca;
    widgets::GridView *grdContraMarcaDBBandedTableView1;
    data::Query *Q_ContraMarcaItem;
    data::UpdateSql *Upd_ContraMarcaItem;
    data::DataSource *DS_ContraMarcaItem;

    void FormCreate() override;
    void FormShow() override;
    // Runs before the counter-mark row is stored: unticked items leave it, the ticked ones are checked.
    void Q_ContraMarcaBeforePost(data::DataSet &DataSet);
    // The name is fixed once an existing counter-mark has a ticked item.
    void AplicaRegraNome();

private:
    void montaItens();
    void adicionaItem(bool nova);
    double quantidadeAlocada(double idItemContraMarca);
    void confereItem(const data::DataSet &contraMarca, double quantidade);
    void confereMaximoMercado(double total);
    bool isNew() const;
    data::Query &produtos() const;
    data::Query &ordem() const;

    TF_OrdemVendaExportacaoDetalhe &m_detail;
    bool m_montando = false; // the start-up builds the list: the name rule waits for its end
};

} // namespace zelta::exportorders

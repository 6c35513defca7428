// TF_OrdemVendaExportacaoCopia: copies chosen items of another export order (the origin) into the order of
// the detail window (the destination). The user picks the origin, ticks items in its list and clicks
// "&Copiar"; the ticked ids travel through key list 1 to the server's copy routine. A record editor used as
// a plain dialog: it edits nothing of the order, so New and Save are hidden.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

class QLabel;

namespace zelta::data {
class DataSource;
class Query;
class UpdateSql;
} // namespace zelta::data

namespace zelta::widgets {
class Grid;
class GridView;
class NumericEdit;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoCopia : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoCopia(TF_OrdemVendaExportacaoDetalhe &detail);

    data::Query *qryOrdemVendas;
    data::UpdateSql *updOrdemVendas;
    data::DataSource *dsOrdemVendas;
    widgets::NumericEdit *edtOrdemVenda;
    QToolButton *btnOrdem_Venda;
    QLabel *lblDescricaoOrdemVenda;
    widgets::Grid *cxGridItens;
    widgets::GridView *DTVItens;
    QToolButton *b_SelecionarTodosEtqOV;
    QToolButton *b_DesmarcarTodosEtqOv;
    QToolButton *b_InverterSelecaoEtqOV;
    QToolButton *B_Copiar;

    void B_SairClick() override;
    void btnOrdem_VendaClick();
    void edtOrdemVendaExit();
    void B_CopiarClick();

private:
    enum class Tick { All, None, Invert };
    void tickRows(Tick tick);
    // Ready for another origin: number 0, no description, an empty list.
    void reset();
    void reopenList(double origin);

    TF_OrdemVendaExportacaoDetalhe &m_detail;
};

} // namespace zelta::exportorders

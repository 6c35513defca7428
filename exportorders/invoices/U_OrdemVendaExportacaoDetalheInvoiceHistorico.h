// TF_OrdemVendaExportacaoDetalheInvoiceHistorico: the record editor of one history entry of an export
// invoice (date, description, situation), bound to the invoice window's history data source. The invoice
// window creates it for one operation and releases it afterwards.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

namespace zelta::data {
class DataSource;
}

namespace zelta::widgets {
class DateEdit;
class Edit;
class Memo;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalheInvoiceHistorico : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    TF_OrdemVendaExportacaoDetalheInvoiceHistorico(QWidget *owner, data::DataSource *history);

    widgets::DateEdit *edtData;
    widgets::Memo *mmDescricao;
    widgets::Edit *dbSituacao;
    QToolButton *btnSituacao;

    void dbSituacaoExit();
    void btnSituacaoClick();
    // The entry can only be looked at: its editors, "&Novo", "&Grava" and both menus disabled.
    void somenteConsulta();
};

// The history window of the current operation; null between operations.
extern TF_OrdemVendaExportacaoDetalheInvoiceHistorico *F_OrdemVendaExportacaoDetalheInvoiceHistorico;

} // namespace zelta::exportorders

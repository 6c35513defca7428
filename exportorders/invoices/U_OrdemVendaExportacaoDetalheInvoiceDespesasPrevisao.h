// TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao: the record editor of one planned expense of an
// export invoice (date, account by its number, value), bound to the invoice window's planned-expense data
// source. The invoice window creates it for one operation and releases it afterwards.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

namespace zelta::data {
class DataSource;
}

namespace zelta::widgets {
class DataLabel;
class DateEdit;
class Edit;
class NumericEdit;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    // `expenses` is the invoice window's planned-expense source, `companies` the order list's company list.
    TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao(QWidget *owner, data::DataSource *expenses,
                                                          data::DataSource *companies);

    widgets::DateEdit *edtDataPrevisao;
    widgets::Edit *edtContaContabil;
    QToolButton *btnContaContabil;
    widgets::DataLabel *lblDescricaoConta;
    widgets::NumericEdit *edtValor;

    void edtContaContabilExit();
    void btnContaContabilClick();
    // The expense can only be looked at.
    void somenteConsulta();
};

extern TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao *F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;

} // namespace zelta::exportorders

// TF_OrdemVendaExportacaoDetalheDesconto: the record editor of one discount of an export order (invoice,
// receivable title, value, exchange rate and its date, national value and reason), bound to the detail
// window's discounts. The detail window makes it once, as its third satellite, and reuses it for every
// add, change and delete.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

class QLabel;

namespace zelta::data {
class DataSource;
class Query;
class Variant;
} // namespace zelta::data

namespace zelta::widgets {
class DateEdit;
class Edit;
class Memo;
class NumericEdit;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheDesconto : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    TF_OrdemVendaExportacaoDetalheDesconto(TF_OrdemVendaExportacaoDetalhe &detail, data::DataSource *discounts);

    widgets::Edit *DBEdit1;
    QToolButton *b_invoice;
    widgets::Edit *DBEdit2;
    QToolButton *b_titulo;
    widgets::NumericEdit *DBEdit3;
    QLabel *lblCifraMoeda;
    widgets::DateEdit *DBDateEdit1;
    widgets::NumericEdit *DBEdit4;
    widgets::NumericEdit *DBEdit5;
    QLabel *lblCifraMoedaNacional;
    widgets::Memo *DBMemo1;

    void FormShow() override;
    // The national value from the value and the rate, while the discount is being typed.
    void ValorMoedaNacional();
    void b_invoiceClick();
    void b_tituloClick();
    void DBEdit3Exit();
    void DBEdit4Exit();

private:
    TF_OrdemVendaExportacaoDetalhe &m_detail;
};

extern TF_OrdemVendaExportacaoDetalheDesconto *F_OrdemVendaExportacaoDetalheDesconto;

// Shared by the discount grid and the discount window.
void valorMoedaNacionalDesconto(data::Query &discounts);
// A discount lookup's text: the order id written as an integer (%1) and, for the titles, the invoice number as
// a text literal with its single quotes doubled (%2).
QString pesquisaInvoiceDesconto(const QString &text, const data::Variant &order);
QString pesquisaTituloDesconto(const QString &text, const data::Variant &order, const QString &numeroInvoice);

} // namespace zelta::exportorders

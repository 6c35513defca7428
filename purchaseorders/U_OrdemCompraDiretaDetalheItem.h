// TF_OrdemCompraDiretaDetalheItem: the record editor of one purchase item, a row of the order editor's
// Q_ItemCompra: its material (looked up and checked against what the user may buy), application,
// quantity, unit value, IPI as a percentage or a value, ICMS-ST, surcharge and discount, and its total.
// Its controls bind to the order editor's item source, so that the order editor's item defaults and
// checks apply to what is typed here.
#pragma once

#include "framework/windows/C_DetailGridXE.h"

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::widgets {
class DataLabel;
class Edit;
class LookupComboBox;
class NumericEdit;
class RadioGroup;
} // namespace zelta::widgets

namespace zelta::purchaseorders {

class TF_OrdemCompraDiretaDetalhe;

class TF_OrdemCompraDiretaDetalheItem : public windows::TCF_DetailGridXE
{
    Q_OBJECT
public:
    TF_OrdemCompraDiretaDetalheItem(QWidget *owner, TF_OrdemCompraDiretaDetalhe &order);

    data::Query *Q_TipoIPI;
    data::DataSource *DS_TipoIPI;
    widgets::RadioGroup *rgAplicacao;
    widgets::Edit *edtMaterial;
    QToolButton *btnMaterial;
    widgets::DataLabel *lblDescricaoMaterial;
    widgets::DataLabel *lblUnidade;
    widgets::NumericEdit *edtQuantidade;
    widgets::NumericEdit *edtValorUnitario;
    widgets::NumericEdit *edtIPI;
    widgets::LookupComboBox *cmbTipo;
    widgets::NumericEdit *edtST;
    widgets::NumericEdit *edtAcrescimo;
    widgets::NumericEdit *edtDesconto;
    widgets::NumericEdit *edtValorTotal;

    void FormShow() override;
    virtual void btnMaterialClick();
    virtual void edtMaterialExit(QWidget *Sender);
    // The exit of the quantity, unit value, IPI, ST, surcharge and discount edits and the IPI kind combo.
    virtual void edtValoresExit(QWidget *Sender);
    void habilitaEdicaoItem();
    // The item's IPI and total from its quantity, unit value, IPI, surcharge and discount (only while the
    // order may be changed).
    void calculaTotalItem();

private:
    data::DataSet &item() const;
    // The conditions of the material lookup and check: available materials of existing families and
    // groups; for a direct-application item only what the user may buy directly.
    QString condicoesMaterial() const;

    TF_OrdemCompraDiretaDetalhe &m_order;
};

} // namespace zelta::purchaseorders

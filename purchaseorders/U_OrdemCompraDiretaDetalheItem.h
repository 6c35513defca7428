// TF_OrdemCompraDiretaDetalheItem: the record editor of one purchase item, a row of the order editor's
// Q_ItemCompra. Its controls bind to the order editor's item source, so that the order editor's item
// defaults and checks apply to what is typed here.
#pragma once

#include "framework/windows/C_DetailGridXE.h"

namespace zelta::data {
class DataSource;
}

namespace zelta::widgets {
class DataLabel;
class Edit;
class NumericEdit;
} // namespace zelta::widgets

namespace zelta::purchaseorders {

class TF_OrdemCompraDiretaDetalheItem : public windows::TCF_DetailGridXE
{
    Q_OBJECT
public:
    TF_OrdemCompraDiretaDetalheItem(QWidget *owner, data::DataSource *itens);

    widgets::Edit *edtMaterial;
    widgets::DataLabel *lblDescricaoMaterial;
    widgets::Edit *edtMarca;
    widgets::NumericEdit *edtQuantidade;
    widgets::Edit *edtUnidade;
    widgets::NumericEdit *edtValorUnitario;
    widgets::NumericEdit *edtPercentualIPI;
    widgets::NumericEdit *edtValorIcmsSt;
    widgets::NumericEdit *edtValorTotal;
};

} // namespace zelta::purchaseorders

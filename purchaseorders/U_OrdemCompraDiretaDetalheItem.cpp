#include "purchaseorders/U_OrdemCompraDiretaDetalheItem.h"

#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"
#include "purchaseorders/BoundControls.h"

#include <QFrame>

namespace zelta::purchaseorders {

TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(QWidget *owner, data::DataSource *itens)
    : TCF_DetailGridXE(owner)
{
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalheItem"));
    setWindowTitle(QStringLiteral("Itens Compra Direta"));
    QFrame *material = widgets::panel(this, "pnlMaterial", Qt::Horizontal);
    edtMaterial = bound<widgets::Edit>(material, "edtMaterial", "Material", 80, itens, "CODIGO_MATERIAL");
    lblDescricaoMaterial =
        bound<widgets::DataLabel>(material, "lblDescricaoMaterial", "Descrição", 300, itens, "DESCRICAO_MATERIAL");
    edtMarca = bound<widgets::Edit>(material, "edtMarca", "Marca", 120, itens, "MARCA");
    QFrame *values = widgets::panel(this, "pnlValores", Qt::Horizontal);
    edtQuantidade = bound<widgets::NumericEdit>(values, "edtQuantidade", "Qtde", 90, itens, "QUANTIDADE");
    edtUnidade = bound<widgets::Edit>(values, "edtUnidade", "Und", 50, itens, "CODIGO_UNIDADE_MEDIDA");
    edtValorUnitario =
        bound<widgets::NumericEdit>(values, "edtValorUnitario", "Vlr. Unit.", 100, itens, "VALOR_UNITARIO");
    edtValorUnitario->setDecimals(4);
    edtPercentualIPI = bound<widgets::NumericEdit>(values, "edtPercentualIPI", "% IPI", 60, itens, "PERCENTUAL_IPI");
    edtValorIcmsSt = bound<widgets::NumericEdit>(values, "edtValorIcmsSt", "ST", 90, itens, "VALOR_ICMS_ST");
    edtValorTotal = bound<widgets::NumericEdit>(values, "edtValorTotal", "Valor Total", 100, itens, "VALOR_TOTAL");
    FirstTabField = edtMaterial;
    bindFormCreate();
    bindFormShow();
}

} // namespace zelta::purchaseorders

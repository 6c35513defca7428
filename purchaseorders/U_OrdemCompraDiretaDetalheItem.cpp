#include "purchaseorders/U_OrdemCompraDiretaDetalheItem.h"

#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QFrame>

namespace zelta::purchaseorders {

namespace {

template<typename T>
T *field(QWidget *parent, const char *name, const char *caption, int width, data::DataSource *source,
         const char *column)
{
    T *made = widgets::labelled<T>(parent, QLatin1String(name), QString::fromUtf8(caption), width);
    made->bind(source, QLatin1String(column));
    return made;
}

} // namespace

TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(QWidget *owner, data::DataSource *itens)
    : TCF_DetailGridXE(owner)
{
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalheItem"));
    setWindowTitle(QStringLiteral("Itens Compra Direta"));
    QFrame *material = widgets::panel(this, "pnlMaterial", Qt::Horizontal);
    edtMaterial = field<widgets::Edit>(material, "edtMaterial", "Material", 80, itens, "CODIGO_MATERIAL");
    lblDescricaoMaterial =
        field<widgets::DataLabel>(material, "lblDescricaoMaterial", "Descrição", 300, itens, "DESCRICAO_MATERIAL");
    edtMarca = field<widgets::Edit>(material, "edtMarca", "Marca", 120, itens, "MARCA");
    QFrame *values = widgets::panel(this, "pnlValores", Qt::Horizontal);
    edtQuantidade = field<widgets::NumericEdit>(values, "edtQuantidade", "Qtde", 90, itens, "QUANTIDADE");
    edtUnidade = field<widgets::Edit>(values, "edtUnidade", "Und", 50, itens, "CODIGO_UNIDADE_MEDIDA");
    edtValorUnitario =
        field<widgets::NumericEdit>(values, "edtValorUnitario", "Vlr. Unit.", 100, itens, "VALOR_UNITARIO");
    edtValorUnitario->setDecimals(4);
    edtPercentualIPI = field<widgets::NumericEdit>(values, "edtPercentualIPI", "% IPI", 60, itens, "PERCENTUAL_IPI");
    edtValorIcmsSt = field<widgets::NumericEdit>(values, "edtValorIcmsSt", "ST", 90, itens, "VALOR_ICMS_ST");
    edtValorTotal = field<widgets::NumericEdit>(values, "edtValorTotal", "Valor Total", 100, itens, "VALOR_TOTAL");
    FirstTabField = edtMaterial;
    bindFormCreate();
    bindFormShow();
}

} // namespace zelta::purchaseorders

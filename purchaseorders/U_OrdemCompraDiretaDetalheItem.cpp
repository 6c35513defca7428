#include "purchaseorders/U_OrdemCompraDiretaDetalheItem.h"

#include "framework/session/U_ZELTA7.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/db/OracleNumber.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"
#include "purchaseorders/BoundControls.h"
#include "purchaseorders/PurchaseStatements.h"
#include "purchaseorders/U_OrdemCompraDireta.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalhe.h"

#include <QFrame>
#include <QToolButton>

namespace zelta::purchaseorders {

using namespace U_ZELTA7;

namespace {

const QStringList MaterialColumns = {QStringLiteral("DESCRICAO_MATERIAL"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                     QStringLiteral("ID_TIPO_MATERIAL_BRC"),
                                     QStringLiteral("DESCRICAO_TIPO_MATERIAL_BRC")};

// Money of an item, exactly: two decimals, halves away from zero.
sql::Decimal decimal(const data::Field &field)
{
    return sql::Decimal::fromDouble(field.isNull() ? 0.0 : field.asFloat());
}

double money(const sql::Decimal &value)
{
    return value.rounded(2).toDouble();
}

} // namespace

TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(QWidget *owner, TF_OrdemCompraDiretaDetalhe &order)
    : TCF_DetailGridXE(owner), m_order(order)
{
    using W = TF_OrdemCompraDiretaDetalheItem;
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalheItem"));
    setWindowTitle(QStringLiteral("Detalhes Itens Compra Direta"));
    widgets::LayoutBuilder ui(this);
    data::DataSource *itens = order.DS_ItemCompra;

    Q_TipoIPI = ui.component<data::Query>("Q_TipoIPI", data::Generation::Second);
    useGlobalConnection(*Q_TipoIPI);
    Q_TipoIPI->sql().setLines(statements::TipoAcrescimoDesconto);
    DS_TipoIPI = ui.component<data::DataSource>("DS_TipoIPI");
    DS_TipoIPI->setDataSet(Q_TipoIPI);

    rgAplicacao = widgets::make<widgets::RadioGroup>(this, "rgAplicacao", QStringLiteral("Aplicação"));
    rgAplicacao->setItems({QStringLiteral("Estoque"), QStringLiteral("Aplicação Direta")});
    rgAplicacao->setValues({QStringLiteral("E"), QStringLiteral("A")});
    rgAplicacao->setColumns(2);
    rgAplicacao->bind(itens, QStringLiteral("TIPO_APLICACAO"));
    rgAplicacao->setEnabled(false);
    QFrame *material = widgets::panel(this, "pnlMaterial", Qt::Horizontal);
    edtMaterial = bound<widgets::Edit>(material, "edtMaterial", "Material", 80, itens, "CODIGO_MATERIAL");
    btnMaterial = widgets::lookupButton(material, "btnMaterial", edtMaterial);
    lblDescricaoMaterial =
        bound<widgets::DataLabel>(material, "lblDescricaoMaterial", "", 300, itens, "DESCRICAO_MATERIAL");
    lblUnidade = bound<widgets::DataLabel>(material, "lblUnidade", "", 40, itens, "CODIGO_UNIDADE_MEDIDA");
    QFrame *values = widgets::panel(this, "pnlValores", Qt::Horizontal);
    edtQuantidade = bound<widgets::NumericEdit>(values, "edtQuantidade", "Quantidade", 90, itens, "QUANTIDADE");
    edtValorUnitario =
        bound<widgets::NumericEdit>(values, "edtValorUnitario", "Valor Unitário", 100, itens, "VALOR_UNITARIO");
    edtValorUnitario->setDecimals(4);
    edtIPI = bound<widgets::NumericEdit>(values, "edtIPI", "IPI", 70, itens, "IPI");
    cmbTipo = widgets::labelled<widgets::LookupComboBox>(values, "cmbTipo", QString(), 50);
    cmbTipo->setListSource(DS_TipoIPI, QStringLiteral("TIPO"), QStringLiteral("DESCRICAO"));
    cmbTipo->bind(itens, QStringLiteral("TIPO_IPI"));
    edtST = bound<widgets::NumericEdit>(values, "edtST", "ST", 80, itens, "VALOR_ICMS_ST");
    edtAcrescimo = bound<widgets::NumericEdit>(values, "edtAcrescimo", "Acréscimo", 80, itens, "ACRESCIMO_VALOR");
    edtDesconto = bound<widgets::NumericEdit>(values, "edtDesconto", "Desconto", 80, itens, "DESCONTO_VALOR");
    edtValorTotal = bound<widgets::NumericEdit>(values, "edtValorTotal", "Valor Total", 100, itens, "VALOR_TOTAL");
    edtValorTotal->setReadOnly(true);

    ui.bind(btnMaterial, &W::btnMaterialClick);
    edtMaterial->onExit = [this](QWidget *sender) { edtMaterialExit(sender); };
    for (widgets::NumericEdit *edit : {edtQuantidade, edtValorUnitario, edtIPI, edtST, edtAcrescimo, edtDesconto})
        edit->onExit = [this](QWidget *sender) { edtValoresExit(sender); };
    ui.bind(cmbTipo, &widgets::LookupComboBox::closedUp, &W::calculaTotalItem);
    FirstTabField = edtMaterial;
    bindFormCreate();
    bindFormShow();
}

data::DataSet &TF_OrdemCompraDiretaDetalheItem::item() const
{
    return *m_order.Q_ItemCompra;
}

void TF_OrdemCompraDiretaDetalheItem::FormShow()
{
    FirstTabField = edtMaterial;
    TCF_DetailGridXE::FormShow();
    Q_TipoIPI->close();
    Q_TipoIPI->open();
    // The category decides the application unless it leaves the choice to the user ('A').
    const QString application =
        F_OrdemCompraDireta ? F_OrdemCompraDireta->MainTable->fieldByName(QStringLiteral("APLICACAO")).asString()
                            : QString();
    rgAplicacao->setEnabled(application == QLatin1String("A"));
    if (application != QLatin1String("A") && item().isEditing())
        item().fieldByName(QStringLiteral("TIPO_APLICACAO")).setValue(application == QLatin1String("E") ? "E" : "A");
    habilitaEdicaoItem();
}

void TF_OrdemCompraDiretaDetalheItem::habilitaEdicaoItem()
{
    const bool on = m_order.permiteAlteracao;
    for (widgets::LineEditControl *edit : std::initializer_list<widgets::LineEditControl *>{
             edtMaterial, edtQuantidade, edtValorUnitario, edtIPI, edtST, edtAcrescimo, edtDesconto}) {
        edit->setReadOnly(!on);
        edit->setColor(on ? widgets::Colors::Window : widgets::Colors::BtnFace);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{btnMaterial, cmbTipo, B_Novo, B_Grava})
        control->setEnabled(on);
    if (!on)
        rgAplicacao->setEnabled(false);
}

QString TF_OrdemCompraDiretaDetalheItem::condicoesMaterial() const
{
    QString conditions = QStringLiteral("M.SITUACAO = 'D' AND F.CODIGO_FAMILIA = M.CODIGO_FAMILIA "
                                        "AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO");
    if (item().fieldByName(QStringLiteral("TIPO_APLICACAO")).asString() == QLatin1String("A"))
        conditions += QStringLiteral(
            "   AND ((M.FORMA_COMPRA IN ('DI', 'AM')) AND (EXISTS (SELECT 1 FROM ZELTA_MAT.GRUPO_USUARIO GU "
            "WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO AND GU.USUARIO = USER "
            "AND GU.PERMITE_COMPRA_DIRETA = 1)))");
    return conditions;
}

void TF_OrdemCompraDiretaDetalheItem::btnMaterialClick()
{
    if (!btnMaterial->isEnabled())
        return;
    edtMaterial->setFocus();
    const QString lookup = QStringLiteral("SELECT M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\", "
                                          "M.CODIGO_UNIDADE_MEDIDA \"Unidade Medida\" FROM ZELTA_MAT.MATERIAL M, "
                                          "ZELTA_MAT.FAMILIA F, ZELTA_MAT.GRUPO G WHERE ") +
                           condicoesMaterial() + QStringLiteral(" ORDER BY M.NOME ASC");
    const data::Variant chosen = windows::F_PesquisaGlobalXE->Open(lookup, 1, 2, 1, windows::pgWordSearch, QString());
    if (chosen.isNull())
        return;
    if (!item().isEditing())
        item().edit();
    item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(chosen);
    edtMaterialExit(edtMaterial);
}

void TF_OrdemCompraDiretaDetalheItem::edtMaterialExit(QWidget *)
{
    if (!btnMaterial->isEnabled() || !item().isEditing())
        return;
    const auto setColumns = [this](const QList<data::Variant> &values) {
        for (int i = 0; i < MaterialColumns.size(); ++i)
            item().fieldByName(MaterialColumns[i]).setValue(values.value(i, data::Variant::null()));
    };
    const data::Variant code = item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    if (code.isNull() || code.toText().isEmpty() || code.toText() == QLatin1String("0")) {
        setColumns({});
        return;
    }
    const auto found = BuscaRegistro(
        QStringLiteral("ZELTA_MAT.MATERIAL M, ZELTA_MAT.FAMILIA F, ZELTA_MAT.GRUPO G, ZELTA_MAT.BRC_TIPO_MATERIAL BRC"),
        QStringLiteral("M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(BRC.ID_TIPO_MATERIAL_BRC, 0), NVL(BRC.DESCRICAO, '-')"),
        QStringLiteral("M.CODIGO_MATERIAL"),
        condicoesMaterial() + QStringLiteral(" AND BRC.ID_TIPO_MATERIAL_BRC(+) = M.ID_TIPO_MATERIAL_BRC"), code);
    if (!found) {
        setColumns({});
        widgets::Dialogs::error(QStringLiteral("ATENÇÃO! Material não localizada. Por favor verifique."));
        data::silentAbort();
    }
    QList<data::Variant> values;
    for (int i = 0; i < found->count(); ++i)
        values << (*found)[i].value();
    setColumns(values);
}

void TF_OrdemCompraDiretaDetalheItem::edtValoresExit(QWidget *)
{
    calculaTotalItem();
}

void TF_OrdemCompraDiretaDetalheItem::calculaTotalItem()
{
    if (!m_order.permiteAlteracao || !item().isEditing())
        return;
    const auto field = [this](const char *name) -> data::Field & { return item().fieldByName(QLatin1String(name)); };
    const sql::Decimal gross = (decimal(field("QUANTIDADE")) * decimal(field("VALOR_UNITARIO"))).rounded(2);
    const sql::Decimal ipi = decimal(field("IPI"));
    if (field("TIPO_IPI").asString() == QLatin1String("V")) {
        const double percent = gross.isZero() ? 0.0 : ipi.toDouble() / gross.toDouble() * 100;
        field("PERCENTUAL_IPI").setValue(money(sql::Decimal::fromDouble(percent)));
        field("VALOR_IPI").setValue(money(ipi));
    } else {
        field("VALOR_IPI").setValue(money(ipi * gross * sql::Decimal::fromDouble(0.01)));
        field("PERCENTUAL_IPI").setValue(ipi.toDouble());
    }
    field("VALOR_TOTAL").setValue(money(gross + decimal(field("ACRESCIMO_VALOR")) - decimal(field("DESCONTO_VALOR"))));
}

} // namespace zelta::purchaseorders

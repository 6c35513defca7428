/*
 * Edits one item of a direct purchase order in place, in the order's own items dataset, and keeps
 * its computed money and its financial distribution consistent. Leaving the material field
 * validates the code and fills its description columns; leaving a value field or closing the IPI
 * type list recalculates the amounts. An item for direct application also shows distribution
 * lines, edited through a separate line editor that exists only while such an item is shown.
 * Before a line is added or changed, the item is saved and the totals are reopened, because the
 * line's limit check reads them. Closing, starting a new item and saving by button all require the
 * distributed sum to equal the item's total, unless the order may not be changed.
 */
#include "purchaseorders/U_OrdemCompraDiretaDetalheItem.h"

#include "framework/session/U_ZELTA7.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Formats.h"
#include "platform/data/Param.h"
#include "platform/data/Query.h"
#include "platform/db/OracleNumber.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"
#include "purchaseorders/BoundControls.h"
#include "purchaseorders/PurchaseQueries.h"
#include "purchaseorders/PurchaseStatements.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalhe.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalheItemDistribuicao.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

#include <utility>

namespace zelta::purchaseorders {

using namespace U_ZELTA7;

namespace {

// The order must match the select list in edtMaterialExit, since values are paired with these
// names by position. Swapping two names here alone would, for example, write the unit of measure
// into the description.
const QStringList MaterialColumns = {QStringLiteral("DESCRICAO_MATERIAL"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                     QStringLiteral("ID_TIPO_MATERIAL_BRC"),
                                     QStringLiteral("DESCRICAO_TIPO_MATERIAL_BRC")};

// Money of an item, exactly: two decimals, halves away from zero.
sql::Decimal decimal(const data::Field &field)
{
    // A null field counts as zero, and nothing is rounded here: a unit price of 1.2345 keeps all
    // four decimals until the caller rounds the result.
    return sql::Decimal::fromDouble(field.isNull() ? 0.0 : field.asFloat());
}

// Rounds last and converts to double only for storing in a field, so the arithmetic before it
// stays decimal. For example, 33.335 becomes 33.34.
double money(const sql::Decimal &value)
{
    return value.rounded(2).toDouble();
}

const QString MoneyFormat = QStringLiteral("###,###,##0.00");
const QString Advertencia = QStringLiteral(".:: Advertência ::.");

// Cents with halves to the even cent (0.125 -> 0.12, 0.135 -> 0.14), as the distribution compares.
sql::Decimal centsHalfEven(const sql::Decimal &value)
{
    // For 0.125 this leaves 0.12 and a rest of 0.005; for -0.125 it leaves -0.12 and -0.005, which
    // is why the half below takes the sign of the value.
    const sql::Decimal down = value.truncated(2);
    const sql::Decimal rest = value - down;
    const sql::Decimal half = sql::Decimal::fromDouble(value.isNegative() ? -0.005 : 0.005);
    // Only an exact half needs the even rule; 0.126, with a rest of 0.006, takes ordinary rounding
    // to 0.13.
    if (!(rest == half))
        return value.rounded(2);
    // As whole cents, the last character is the digit whose parity decides: 0.12 gives 12, even,
    // and stays; 0.13 gives 13, odd, so 0.135 goes up to 0.14. A minus sign stands in front and
    // does not disturb the last digit.
    const QString cents = (down * sql::Decimal::fromInteger(100)).toText();
    const bool even = (cents.back().digitValue() % 2) == 0;
    return even ? down : value.rounded(2);
}

// Strictly greater: equal amounts give a zero difference and return false, so a line may use up
// exactly what is left.
bool greaterThan(const sql::Decimal &a, const sql::Decimal &b)
{
    const sql::Decimal difference = a - b;
    return !difference.isZero() && !difference.isNegative();
}

// Shows the message and leaves through silentAbort without returning. Callers rely on that and put
// no return after it, so it must keep ending in an abort.
[[noreturn]] void advertencia(const QString &text)
{
    widgets::Dialogs::message(widgets::MessageKind::Error, text, widgets::Buttons::Ok, Advertencia);
    data::silentAbort();
}

} // namespace

// Keeps a reference to the order window and uses its items source and query at once, so both must
// already be built and must outlive this window.
TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(QWidget *owner, TF_OrdemCompraDiretaDetalhe &order)
    : TCF_DetailGridXE(owner), m_order(order)
{
    using W = TF_OrdemCompraDiretaDetalheItem;
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalheItem"));
    setWindowTitle(QStringLiteral("Detalhes Itens Compra Direta"));
    widgets::LayoutBuilder ui(this);
    // The item controls are bound to the order's own source, so what is typed goes to the order's
    // current item row and there is no second copy to synchronise.
    data::DataSource *itens = order.DS_ItemCompra;

    Q_TipoIPI = ui.component<data::Query>("Q_TipoIPI", data::Generation::Second);
    useGlobalConnection(*Q_TipoIPI);
    Q_TipoIPI->sql().setLines(statements::TipoAcrescimoDesconto);
    DS_TipoIPI = ui.component<data::DataSource>("DS_TipoIPI");
    DS_TipoIPI->setDataSet(Q_TipoIPI);

    rgAplicacao = widgets::make<widgets::RadioGroup>(this, "rgAplicacao", QStringLiteral("Aplicação"));
    rgAplicacao->setItems({QStringLiteral("Estoque"), QStringLiteral("Aplicação Direta")});
    // These are the codes stored in TIPO_APLICACAO, in the same order as the captions above. The
    // 'A' is also what the distribution, the material filter and the post handler test for.
    rgAplicacao->setValues({QStringLiteral("E"), QStringLiteral("A")});
    rgAplicacao->setColumns(2);
    rgAplicacao->bind(itens, QStringLiteral("TIPO_APLICACAO"));
    // Locked until FormShow has read from the order whether the user may choose.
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
    // The price carries four decimals, so the item's gross is rounded only after the
    // multiplication by the quantity.
    edtValorUnitario->setDecimals(4);
    edtIPI = bound<widgets::NumericEdit>(values, "edtIPI", "IPI", 70, itens, "IPI");
    cmbTipo = widgets::labelled<widgets::LookupComboBox>(values, "cmbTipo", QString(), 50);
    cmbTipo->setListSource(DS_TipoIPI, QStringLiteral("TIPO"), QStringLiteral("DESCRICAO"));
    cmbTipo->bind(itens, QStringLiteral("TIPO_IPI"));
    edtST = bound<widgets::NumericEdit>(values, "edtST", "ST", 80, itens, "VALOR_ICMS_ST");
    edtAcrescimo = bound<widgets::NumericEdit>(values, "edtAcrescimo", "Acréscimo", 80, itens, "ACRESCIMO_VALOR");
    edtDesconto = bound<widgets::NumericEdit>(values, "edtDesconto", "Desconto", 80, itens, "DESCONTO_VALOR");
    edtValorTotal = bound<widgets::NumericEdit>(values, "edtValorTotal", "Valor Total", 100, itens, "VALOR_TOTAL");
    // VALOR_TOTAL is written by calculaTotalItem; a typed value would be overwritten by the next
    // recalculation.
    edtValorTotal->setReadOnly(true);

    // The financial distribution of a direct-application item.
    Q_Distrib = query(this, "Q_Distrib", statements::Distribuicao);
    // Line changes are cached, and the update table named next is where they are written, since
    // the query also returns description columns.
    Q_Distrib->setCachedUpdates(true);
    Q_Distrib->setUpdateTableName(QStringLiteral("ZELTA_MAT.ITEM_COMPRA_CUSTO"));
    DS_Distrib = source(this, "DS_Distrib", Q_Distrib);
    Q_TotalDistrib = query(this, "Q_TotalDistrib", statements::TotalDistribuicao);
    DS_TotalDistrib = source(this, "DS_TotalDistrib", Q_TotalDistrib);
    ui.bind(Q_Distrib->afterOpen, &W::Q_DistribAfterOpen);
    ui.bind(Q_Distrib->beforeInsert, &W::Q_DistribBeforeInsert);
    ui.bind(Q_Distrib->beforeEdit, &W::Q_DistribBeforeEdit);
    ui.bind(Q_Distrib->afterInsert, &W::Q_DistribAfterInsert);
    ui.bind(Q_Distrib->beforePost, &W::Q_DistribBeforePost);
    ui.bind(Q_TotalDistrib->afterOpen, &W::Q_TotalDistribAfterOpen);
    // This hooks an event of the order window's query, not of one of this window's own, so the
    // handler runs for posts of that query wherever they start.
    ui.bind(order.Q_ItemCompra->afterPost, &W::Q_ItemCompraAfterPost);

    gbDistribuicao = widgets::make<QGroupBox>(this, "gbDistribuicao");
    gbDistribuicao->setTitle(QStringLiteral("Distribuição Financeira"));
    new QVBoxLayout(gbDistribuicao);
    widgets::place(this, gbDistribuicao, 1);
    QFrame *table = widgets::panel(gbDistribuicao, "pnlTabelaDistribuicao", Qt::Horizontal);
    edtTabelaDistribuicao = widgets::labelled<widgets::Edit>(table, "edtTabelaDistribuicao", "Tabela", 60);
    btnTabelaDistribuicao = widgets::lookupButton(table, "btnTabelaDistribuicao", edtTabelaDistribuicao);
    lblTabelaDistribuicao = widgets::label(table, "lblTabelaDistribuicao", QString());
    lblTabelaDistribuicao->setMinimumWidth(250);
    btnGerarDistribuicao = ui.button(table, "btnGerarDistribuicao", {"Gerar"}, {"Gerar Distribuição Financeira"},
                                     widgets::Glyph::Ok, &W::btnGerarDistribuicaoClick);
    QFrame *lineButtons = widgets::toolBar(gbDistribuicao, "pnlBotoesDistribuicao");
    B_Adiciona =
        ui.button(lineButtons, "B_Adiciona", {""}, {"Inclui Itens Pedido"}, widgets::Glyph::New, &W::B_AdicionaClick);
    B_Altera =
        ui.button(lineButtons, "B_Altera", {""}, {"Altera Itens Pedido"}, widgets::Glyph::Edit, &W::B_AlteraClick);
    B_Exclui =
        ui.button(lineButtons, "B_Exclui", {""}, {"Exclui Itens Pedido"}, widgets::Glyph::Delete, &W::B_ExcluiClick);
    grdDistribuicao = widgets::make<widgets::Grid>(gbDistribuicao, "grdDistribuicao");
    widgets::place(gbDistribuicao, grdDistribuicao, 1);
    grdDistribuicaoDBTV = new widgets::GridView(this, QStringLiteral("grdDistribuicaoDBTV"));
    grdDistribuicaoDBTV->setDataSource(DS_Distrib);
    // Each "Descrição" describes the code before it.
    // clang-format off
    widgets::addColumns(grdDistribuicaoDBTV, {
        {"CODIGO_OBJETO_CUSTO", "Objeto Custo",    80, {}, true},
        {"DESCRICAO_OBJ",       "Descrição",      200, {}, true},
        {"CODIGO_EMPENHO",      "Conta Contábil",  90, {}, true},
        {"DESCRICAO_EMPENHO",   "Descrição",      200, {}, true},
        {"VALOR",               "Valor",          100, {}, true},
    });
    // clang-format on
    grdDistribuicaoDBTV->setEditable(false);
    grdDistribuicao->setRootView(grdDistribuicaoDBTV);
    // A double click takes the same path as the edit button, including its checks for a disabled
    // button, a missing line editor and an empty list.
    ui.bind(grdDistribuicao, &widgets::Grid::recordDoubleClicked, &W::B_AlteraClick);

    ui.bind(btnTabelaDistribuicao, &W::btnTabelaDistribuicaoClick);
    edtTabelaDistribuicao->onExit = [this](QWidget *sender) { edtTabelaDistribuicaoExit(sender); };
    // Despite its name, the handler runs on a click, so the distribution group appears or
    // disappears as soon as the choice changes.
    ui.bind(rgAplicacao, &widgets::RadioGroup::clicked, &W::rgAplicacaoExit);
    ui.bind(btnMaterial, &W::btnMaterialClick);
    edtMaterial->onExit = [this](QWidget *sender) { edtMaterialExit(sender); };
    // One handler serves the six value fields, since the recalculation starts again from the
    // stored fields and does not need to know which one was left.
    for (widgets::NumericEdit *edit : {edtQuantidade, edtValorUnitario, edtIPI, edtST, edtAcrescimo, edtDesconto})
        edit->onExit = [this](QWidget *sender) { edtValoresExit(sender); };
    // The type decides whether the IPI field is read as an amount or as a percentage, so changing
    // it alone alters both derived IPI fields.
    ui.bind(cmbTipo, &widgets::LookupComboBox::closedUp, &W::calculaTotalItem);
    FirstTabField = edtMaterial;
    bindFormCreate();
    bindFormShow();
    bindFormClose();
    ui.bind(OnDestroy, &W::FormDestroy);
}

TF_OrdemCompraDiretaDetalheItem::~TF_OrdemCompraDiretaDetalheItem()
{
    // The pointer is emptied before the delete, so this and FormDestroy can both run: the second
    // finds null, and deleting null does nothing.
    delete std::exchange(m_lineEditor, nullptr);
}

void TF_OrdemCompraDiretaDetalheItem::FormCreate()
{
    TCF_DetailGridXE::FormCreate();
    // Both heights are measured once, before exibeDistribuicao first hides the group. They are the
    // base for resizing later, so repeated switching does not shrink the window further each time.
    tamanhoOriginalTela = sizeHint().height();
    tamanhoOriginalGrupoDistribuicao = gbDistribuicao->sizeHint().height();
}

void TF_OrdemCompraDiretaDetalheItem::FormDestroy()
{
    delete std::exchange(m_lineEditor, nullptr);
}

data::DataSet &TF_OrdemCompraDiretaDetalheItem::item() const
{
    return *m_order.Q_ItemCompra;
}

// The order of steps matters: the application is settled before exibeDistribuicao, which depends
// on it, and habilitaEdicaoItem comes last so that it can lock again the choice opened here.
void TF_OrdemCompraDiretaDetalheItem::FormShow()
{
    FirstTabField = edtMaterial;
    TCF_DetailGridXE::FormShow();
    // Closed and reopened at each showing, so the type list reflects the current table rather than
    // an earlier reading.
    Q_TipoIPI->close();
    Q_TipoIPI->open();
    // The category decides the application unless it leaves the choice to the user ('A').
    const QString application = m_order.order().fieldByName(QStringLiteral("APLICACAO")).asString();
    // Any code but 'A' locks the choice. Then 'E' forces stock on the item and any other code
    // forces direct application.
    rgAplicacao->setEnabled(application == QLatin1String("A"));
    // A closed order's item is only read: nothing is forced on it.
    if (application != QLatin1String("A") && item().isEditing() && m_order.permiteAlteracao)
        item().fieldByName(QStringLiteral("TIPO_APLICACAO")).setValue(application == QLatin1String("E") ? "E" : "A");
    exibeDistribuicao();
    habilitaEdicaoItem();
}

void TF_OrdemCompraDiretaDetalheItem::FormClose(windows::CloseAction &Action)
{
    // A failed distribution check turns the close into None and skips the base handler, so the
    // window stays open with the item as it was.
    if (!FormCloseQuery()) {
        Action = windows::CloseAction::None;
        return;
    }
    TCF_DetailGridXE::FormClose(Action);
}

bool TF_OrdemCompraDiretaDetalheItem::FormCloseQuery()
{
    return verificaDistribuicao();
}

void TF_OrdemCompraDiretaDetalheItem::B_NovoClick()
{
    // The check comes before the base handler moves to a new item, so an item with a divergent
    // distribution is not left behind this way.
    if (verificaDistribuicao())
        TCF_DetailGridXE::B_NovoClick();
}

void TF_OrdemCompraDiretaDetalheItem::B_GravaClick()
{
    // Only the save button passes through this check. gravaItem calls Grava directly, since a new
    // item has to be stored before its lines can exist.
    if (verificaDistribuicao())
        TCF_DetailGridXE::B_GravaClick();
}

// Applies the order's permission to the controls. Text fields become read-only and grey but stay
// readable, while buttons are disabled, and the click handlers test that disabled state.
void TF_OrdemCompraDiretaDetalheItem::habilitaEdicaoItem()
{
    const bool on = m_order.permiteAlteracao;
    for (widgets::LineEditControl *edit : std::initializer_list<widgets::LineEditControl *>{
             edtMaterial, edtQuantidade, edtValorUnitario, edtIPI, edtST, edtAcrescimo, edtDesconto}) {
        edit->setReadOnly(!on);
        edit->setColor(on ? widgets::Colors::Window : widgets::Colors::BtnFace);
    }
    edtTabelaDistribuicao->setReadOnly(!on);
    edtTabelaDistribuicao->setColor(on ? widgets::Colors::Window : widgets::Colors::BtnFace);
    for (QWidget *control :
         std::initializer_list<QWidget *>{btnMaterial, cmbTipo, B_Novo, B_Grava, btnTabelaDistribuicao,
                                          btnGerarDistribuicao, B_Adiciona, B_Altera, B_Exclui})
        control->setEnabled(on);
    // This only ever locks the choice. Enabling it here would override FormShow, which leaves it
    // locked when the category has decided the application.
    if (!on)
        rgAplicacao->setEnabled(false);
}

// Shared by the search window and the check of a typed code, so both accept the same materials.
// The text uses the aliases M, F and G, and a query that includes it must define all three.
QString TF_OrdemCompraDiretaDetalheItem::condicoesMaterial() const
{
    QString conditions = QStringLiteral("M.SITUACAO = 'D' AND F.CODIGO_FAMILIA = M.CODIGO_FAMILIA "
                                        "AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO");
    // For direct application, the material must also have one of two purchase forms and belong to
    // a group in which the connected database user may buy directly. Stock items skip this
    // condition.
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
    // The filter is built at the moment of the click, so it follows the application the item has
    // now.
    const data::Variant chosen = windows::F_PesquisaGlobalXE->Open(lookup, 1, 2, 1, windows::pgWordSearch, QString());
    // Null means nothing was chosen, and the item keeps its material.
    if (chosen.isNull())
        return;
    // The row must be in edit state before the field can be written, and edtMaterialExit does
    // nothing for a row that is not being edited.
    if (!item().isEditing())
        item().edit();
    item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(chosen);
    // Setting the field from code does not leave the control, so the exit handler is called
    // directly to fill the description columns.
    edtMaterialExit(edtMaterial);
}

void TF_OrdemCompraDiretaDetalheItem::edtMaterialExit(QWidget *)
{
    // The button's state doubles as the permission flag: habilitaEdicaoItem disables it when the
    // order may not be changed, so tabbing through the field then writes nothing.
    if (!btnMaterial->isEnabled() || !item().isEditing())
        return;
    // Positions missing from the list become null, so an empty list clears all four columns.
    const auto setColumns = [this](const QList<data::Variant> &values) {
        for (int i = 0; i < MaterialColumns.size(); ++i)
            item().fieldByName(MaterialColumns[i]).setValue(values.value(i, data::Variant::null()));
    };
    const data::Variant code = item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    // Null, empty text and 0 all mean no material: the columns are cleared without a message, and
    // the user can leave the field.
    if (code.isNull() || code.toText().isEmpty() || code.toText() == QLatin1String("0")) {
        setColumns({});
        return;
    }
    // The (+) outer join keeps materials that have no BRC type. For those, NVL supplies 0 and '-',
    // so the columns still receive values.
    const auto found = BuscaRegistro(
        QStringLiteral("ZELTA_MAT.MATERIAL M, ZELTA_MAT.FAMILIA F, ZELTA_MAT.GRUPO G, ZELTA_MAT.BRC_TIPO_MATERIAL BRC"),
        QStringLiteral("M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(BRC.ID_TIPO_MATERIAL_BRC, 0), NVL(BRC.DESCRICAO, '-')"),
        QStringLiteral("M.CODIGO_MATERIAL"),
        condicoesMaterial() + QStringLiteral(" AND BRC.ID_TIPO_MATERIAL_BRC(+) = M.ID_TIPO_MATERIAL_BRC"), code);
    // The columns are cleared before the message, so that an unknown code does not stand beside
    // the previous material's description. The abort then stops whatever was following the exit.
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
    // Without permission or edit state the stored amounts stay as they are, even when the user
    // tabs through the fields of a closed order.
    if (!m_order.permiteAlteracao || !item().isEditing())
        return;
    const auto field = [this](const char *name) -> data::Field & { return item().fieldByName(QLatin1String(name)); };
    // The gross is brought to cents first, and the IPI and the total build on it: 3 at 1.2345 is
    // 3.7035, so 3.70 is used from here on.
    const sql::Decimal gross = (decimal(field("QUANTIDADE")) * decimal(field("VALOR_UNITARIO"))).rounded(2);
    const sql::Decimal ipi = decimal(field("IPI"));
    // With type 'V' the IPI field holds an amount and the percentage is derived: 15.00 on a gross
    // of 200.00 gives 7.5. A zero gross gives 0 instead of a division by zero.
    if (field("TIPO_IPI").asString() == QLatin1String("V")) {
        const double percent = gross.isZero() ? 0.0 : ipi.toDouble() / gross.toDouble() * 100;
        field("PERCENTUAL_IPI").setValue(money(sql::Decimal::fromDouble(percent)));
        field("VALOR_IPI").setValue(money(ipi));
    } else {
        // Otherwise the field holds a percentage: 7.5 on 200.00 gives an amount of 15.00.
        field("VALOR_IPI").setValue(money(ipi * gross * sql::Decimal::fromDouble(0.01)));
        field("PERCENTUAL_IPI").setValue(ipi.toDouble());
    }
    // The total is gross plus increase minus discount, so 200.00 with 10.00 and 5.00 gives 205.00.
    // The IPI amount stays in its own field, and this total is what the distribution must match.
    field("VALOR_TOTAL").setValue(money(gross + decimal(field("ACRESCIMO_VALOR")) - decimal(field("DESCONTO_VALOR"))));
}

// --- Financial distribution --------------------------------------------------------------------------

bool TF_OrdemCompraDiretaDetalheItem::aplicacaoDireta() const
{
    // Reads the radio group, while the material filter and the post handler read the bound field,
    // so the control and the field have to agree.
    return rgAplicacao->value() == QLatin1String("A");
}

void TF_OrdemCompraDiretaDetalheItem::rgAplicacaoExit()
{
    // Switching to stock only hides the lines. They are deleted when the item is posted, so the
    // user can still switch back.
    exibeDistribuicao();
}

void TF_OrdemCompraDiretaDetalheItem::reabreDistribuicao()
{
    // Keyed by the current item, so it must run again whenever the item changes or its lines are
    // changed on the server.
    reopen(*Q_Distrib, {{"ID_ITEM_COMPRA", item().fieldByName(QStringLiteral("ID_ITEM_COMPRA")).value()}});
}

// A direct-application item shows its lines and gets a new line editor; any other item hides them and
// the window shrinks by the group's height.
void TF_OrdemCompraDiretaDetalheItem::exibeDistribuicao()
{
    // The old line editor goes first in either case. For a stock item the pointer then stays null,
    // which the line buttons test before doing anything.
    delete std::exchange(m_lineEditor, nullptr);
    if (aplicacaoDireta()) {
        reabreDistribuicao();
        m_lineEditor = windows::createForm<TF_OrdemCompraDiretaDetalheItemDistribuicao>(*this);
        gbDistribuicao->setVisible(true);
        resize(width(), tamanhoOriginalTela);
    } else {
        gbDistribuicao->setVisible(false);
        layout()->activate(); // the window's minimum without the group, before shrinking to it
        // With a full height of 600 and a group of 220, the window becomes 380 high. The full
        // height, not the current one, is the starting point.
        resize(width(), tamanhoOriginalTela - tamanhoOriginalGrupoDistribuicao);
    }
    // Lets pending layout and paint events run before the caller continues. Other handlers can run
    // here too, so the window's state must be consistent by this point.
    QCoreApplication::processEvents();
}

void TF_OrdemCompraDiretaDetalheItem::abreTotalDistribuicao()
{
    // The labels show the totals once their display formats are set.
    Q_TotalDistrib->disableControls();
    // Re-enables the controls on leaving the method, also when the reopening throws; otherwise the
    // labels would stay frozen.
    struct EnableControls
    {
        data::Query &query;
        ~EnableControls() { query.enableControls(); }
    } enableAfterwards{*Q_TotalDistrib};
    reopen(*Q_TotalDistrib, {{"ID_ITEM_COMPRA", item().fieldByName(QStringLiteral("ID_ITEM_COMPRA")).value()}});
}

void TF_OrdemCompraDiretaDetalheItem::gravaItem()
{
    // An item that is not being edited has nothing to store. Otherwise it is saved and put back
    // into edit, so the user can carry on with the same item.
    if (!item().isEditing())
        return;
    Grava();
    Altera();
}

void TF_OrdemCompraDiretaDetalheItem::B_AdicionaClick()
{
    if (!B_Adiciona->isEnabled() || !m_lineEditor)
        return;
    // The order is fixed: the item is stored first so the totals query finds its current value,
    // and the totals come before the new line because Q_DistribBeforePost compares against them.
    gravaItem();
    abreTotalDistribuicao();
    m_lineEditor->NovoRegistro(*Q_Distrib);
}

void TF_OrdemCompraDiretaDetalheItem::B_AlteraClick()
{
    // An empty list has no line to change, so it stops before the item is saved.
    if (!B_Altera->isEnabled() || !m_lineEditor || Q_Distrib->isEmpty())
        return;
    gravaItem();
    abreTotalDistribuicao();
    m_lineEditor->AlteraRegistro(*Q_Distrib);
}

void TF_OrdemCompraDiretaDetalheItem::B_ExcluiClick()
{
    if (!B_Exclui->isEnabled() || !m_lineEditor || Q_Distrib->isEmpty())
        return;
    // Neither saves the item nor reopens the totals: the limit is checked when a line is posted,
    // and a deletion frees value instead of using it.
    m_lineEditor->ExcluiRegistro(*Q_Distrib, true, 0);
}

void TF_OrdemCompraDiretaDetalheItem::Q_DistribAfterOpen(data::DataSet &DataSet)
{
    // Done at every opening, so a reopened list gets its key, flags and money format again.
    SetFlagKey(DataSet, {QStringLiteral("ID_ITEM_COMPRA_CUSTO")});
    SetFlagField(DataSet, {QStringLiteral("DESCRICAO_OBJ"), QStringLiteral("DESCRICAO_EMPENHO")}, {});
    DataSet.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(MoneyFormat);
}

void TF_OrdemCompraDiretaDetalheItem::Q_DistribBeforeInsert(data::DataSet &)
{
    // A new line had no earlier value, so its whole amount counts against what is left.
    Valor_Antigo_Distrib = 0;
}

void TF_OrdemCompraDiretaDetalheItem::Q_DistribBeforeEdit(data::DataSet &DataSet)
{
    // Taken before the user types, since by the time of the post the field already holds the new
    // value.
    Valor_Antigo_Distrib = DataSet.fieldByName(QStringLiteral("VALOR")).asFloat();
}

void TF_OrdemCompraDiretaDetalheItem::Q_DistribAfterInsert(data::DataSet &DataSet)
{
    // The key comes from a sequence at insertion, so a cancelled line leaves its number unused.
    DataSet.fieldByName(QStringLiteral("ID_ITEM_COMPRA_CUSTO"))
        .setValue(ProximaSequencia(QStringLiteral("ZELTA_MAT.SQ_ITEM_COMPRA_CUSTO")));
    DataSet.fieldByName(QStringLiteral("ID_ITEM_COMPRA"))
        .setValue(item().fieldByName(QStringLiteral("ID_ITEM_COMPRA")).value());
    // Zero is only a starting value: Q_DistribBeforePost refuses it, so the user has to enter an
    // amount.
    DataSet.fieldByName(QStringLiteral("VALOR")).setValue(0);
}

// A line must carry a value, no more than what is left (its own former value counts as left), and under
// the unified chart an account and cost object that go together.
void TF_OrdemCompraDiretaDetalheItem::Q_DistribBeforePost(data::DataSet &DataSet)
{
    // A null amount reads as zero and is refused with it.
    const sql::Decimal value = decimal(DataSet.fieldByName(QStringLiteral("VALOR")));
    if (value.isZero() || value.isNegative())
        advertencia(QStringLiteral("O Valor deve ser maior do que 0 (zero)."));
    // Read from the totals opened just before the line editor. Both sides of the comparison use
    // the same rounding, so a fraction of a cent cannot tip it on one side alone.
    const sql::Decimal remaining =
        centsHalfEven(decimal(Q_TotalDistrib->fieldByName(QStringLiteral("VALOR_A_DISTRIBUIR"))));
    // Only the difference to the former value is charged. With 10.00 left, a line of 40.00 may
    // rise to 50.00, but 50.01 is a change of 10.01 and is refused. If the lines already exceed
    // the item by 10.00, a line must fall by at least that much to pass.
    const sql::Decimal change = centsHalfEven(value - sql::Decimal::fromDouble(Valor_Antigo_Distrib));
    if (greaterThan(change, remaining))
        advertencia(QStringLiteral("Valor a ser distribuído foi ultrapassado !"));
    if (m_lineEditor && m_lineEditor->plano_contas_unificado == 1)
        verificaContaDaLinha(DataSet);
}

// Requires a line editor, which the caller has checked, because the account rules and the company
// are both taken from it.
void TF_OrdemCompraDiretaDetalheItem::verificaContaDaLinha(data::DataSet &line)
{
    const auto field = [&line](const char *name) -> data::Field & { return line.fieldByName(QLatin1String(name)); };
    // Must come first: the rules read below are those of the account passed here.
    m_lineEditor->verifica_conta_contabil(field("CODIGO_EMPENHO").value());
    data::Query &rules = *m_lineEditor->Q_ContaContabil;
    // When the account has cost objects assigned, the line's account and object must be found
    // together as a pair.
    if (rules.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() >= 1) {
        const auto allowed =
            openQuery(statements::ObjetoCustoDaConta,
                      {{"codigo_conta_contabil", rules.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()},
                       {"codigo_objeto_custo", field("CODIGO_OBJETO_CUSTO").value()}});
        if (allowed->isEmpty())
            refuse(
                QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
    }
    // An account without a cost centre keeps no cost object, so one entered on the line is removed
    // rather than refused.
    if (rules.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger() == 0)
        field("CODIGO_OBJETO_CUSTO").clear();
    // A line without an account ends its checks here, since there is nothing to look up for the
    // company.
    if (field("CODIGO_EMPENHO").isNull())
        return;
    const auto valid = openQuery(statements::EmpenhoValido, {{"CODIGO_EMPENHO", field("CODIGO_EMPENHO").value()},
                                                             {"empresa", m_lineEditor->Empresa}});
    if (valid->isEmpty())
        refuse(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                              "É necessário configurá-la no cadastro de Plano de Contas! "));
}

void TF_OrdemCompraDiretaDetalheItem::Q_TotalDistribAfterOpen(data::DataSet &DataSet)
{
    // Runs while abreTotalDistribuicao has the controls disabled, so the labels first show the
    // amounts already formatted.
    for (const char *total : {"VALOR_A_DISTRIBUIR", "VALOR_DISTRIBUIDO"})
        DataSet.fieldByName(QLatin1String(total)).setDisplayFormat(MoneyFormat);
}

void TF_OrdemCompraDiretaDetalheItem::btnTabelaDistribuicaoClick()
{
    if (!btnTabelaDistribuicao->isEnabled())
        return;
    edtTabelaDistribuicao->setFocus();
    const data::Variant chosen =
        windows::F_PesquisaGlobalXE->Open(statements::PesquisaTabelaRateio, 1, 2, 1, windows::pgWordSearch, QString());
    if (chosen.isNull())
        return;
    // The table field is not bound to the item: its value only serves the generate button. The
    // exit handler is called directly because setting the value from code does not leave the
    // field.
    edtTabelaDistribuicao->setValue(chosen.toText());
    edtTabelaDistribuicaoExit(edtTabelaDistribuicao);
}

// The table's description beside its id; an unknown id says so, text that is no number only clears it.
void TF_OrdemCompraDiretaDetalheItem::edtTabelaDistribuicaoExit(QWidget *)
{
    if (!btnTabelaDistribuicao->isEnabled())
        return;
    // Cleared before any check, so each early return leaves an empty label and not the previous
    // table's description.
    lblTabelaDistribuicao->clear();
    const QString text = edtTabelaDistribuicao->value().trimmed();
    if (text.isEmpty())
        return;
    double id = 0;
    try {
        id = data::textToFloat(text);
    } catch (const std::exception &) {
        return; // not a number: no description
    }
    const data::Variant description = BuscaValor(QStringLiteral("ZELTA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("ID_TABELA_RATEIO"), QString(), id);
    // Unlike an unknown material, an unknown table only shows the message and does not abort.
    if (description.isNull()) {
        widgets::Dialogs::error(QStringLiteral("ATENÇÃO! Tabela Distribuição não localizada. Por favor verifique."));
        return;
    }
    lblTabelaDistribuicao->setText(description.toText());
}

void TF_OrdemCompraDiretaDetalheItem::btnGerarDistribuicaoClick()
{
    if (!btnGerarDistribuicao->isEnabled())
        return;
    // The statement below refers to the item by its id in the database, so pending changes are
    // stored first. This happens even if no table is entered or the user then declines.
    gravaItem();
    const QString table = edtTabelaDistribuicao->value().trimmed();
    if (table.isEmpty())
        return;
    if (!widgets::Dialogs::confirm(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") +
                                   lblTabelaDistribuicao->text() + u'?'))
        return;
    executa(statements::IncluiDistribuicaoTabela,
            {{"p_id_tabela_rateio", table},
             {"p_id_item_compra", item().fieldByName(QStringLiteral("ID_ITEM_COMPRA")).value()}});
    // The statement inserts the lines in the database, outside the open dataset, so they appear
    // only after a reopening.
    reabreDistribuicao();
}

bool TF_OrdemCompraDiretaDetalheItem::verificaDistribuicao()
{
    // Only direct application is checked; a stock item passes at once.
    if (aplicacaoDireta()) {
        const data::Variant id = item().fieldByName(QStringLiteral("ID_ITEM_COMPRA")).value();
        // A closed order's distribution is read, never checked or cleared.
        if (!m_order.permiteAlteracao)
            return true;
        // The sum comes from the database and not from the grid, and null counts as zero. An item
        // of 100.00 without lines therefore fails, while one whose total is zero passes.
        const auto distributed = openQuery(statements::ValorDistribuido, {{"ID_ITEM_COMPRA", id}});
        const double total = item().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
        // Money compared as cents, not as the texts of two numbers.
        if (decimal(distributed->fieldByName(QStringLiteral("VALOR"))).rounded(2) ==
            sql::Decimal::fromDouble(total).rounded(2))
            return true;
        // Both amounts are shown so the user can see the difference, and the false result keeps
        // the window on this item.
        widgets::Dialogs::error(
            QStringLiteral("Valor da distribuição divergente!") + u'\r' + QStringLiteral("Valor do Item: ") +
            data::formatFloat(QStringLiteral("##,###,###,##0.00"), total) + QStringLiteral(" , Valor distribuido: ") +
            distributed->fieldByName(QStringLiteral("VALOR_FORMATADO")).asString());
        return false;
    }
    // A stock item's lines go when the item is saved (Q_ItemCompraAfterPost), never on a close that
    // may still discard the change.
    return true;
}

// The item's post runs inside its save's transaction (the record editor posts, applies and commits
// together): an item saved for stock drops the lines it had as a direct-application item, with the
// item's own change, so that the two are written or rolled back as one.
void TF_OrdemCompraDiretaDetalheItem::Q_ItemCompraAfterPost(data::DataSet &DataSet)
{
    // Here the application is read from the posted row, so what decides is what is being saved.
    // Lines survive for a direct-application item or an order that may not be changed.
    if (!m_order.permiteAlteracao ||
        DataSet.fieldByName(QStringLiteral("TIPO_APLICACAO")).asString() == QLatin1String("A"))
        return;
    executa(statements::ExcluiDistribuicao,
            {{"ID_ITEM_COMPRA", DataSet.fieldByName(QStringLiteral("ID_ITEM_COMPRA")).value()}});
}

} // namespace zelta::purchaseorders

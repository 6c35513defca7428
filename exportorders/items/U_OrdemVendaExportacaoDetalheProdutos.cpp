// The "Produtos" tab of the export order detail window: the order's items in an editable grid over
// Q_Produto (each store written at once), the advance of the whole order, and the tab's commands. The item
// window edits the same dataset row.
#include "exportorders/items/ItemStatements.h"
#include "exportorders/items/U_OrdemVendaExportacaoCopia.h"
#include "exportorders/items/U_OrdemVendaExportacaoDetalheProduto.h"
#include "exportorders/orders/CounterMarkHolds.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "framework/windows/CommandRule.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/db/OracleNumber.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

namespace zelta::exportorders {

using namespace U_ZELTA;
namespace sqls = statements::items;
using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

constexpr int Contendo = 3;
// Shared with lockItems, because setNewItemRow takes the prompt together with the switch: turning
// the row back on after a lock must show the same text as the first build.
const QString NewItemPrompt = QStringLiteral("Clique aqui para incluir um novo registro");
const QString ProdutoInvalido = QStringLiteral("Produto inválido ou não cadastrado.");
// The grid cells whose typed value changes the item's price or total.
constexpr const char *PriceColumns[] = {"QUANTIDADE", "VALOR_UNITARIO_FOB", "VALOR_FRETE", "VALOR_UNITARIO"};

// Returns the field itself, not a copy, so a write through the result changes the data set's
// current row.
data::Field &field(data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QLatin1String(name));
}

// Prices are added and multiplied as sql::Decimal, and only the finished result goes back to
// double for the field; intermediate sums are not done in binary floating point.
sql::Decimal decimal(const data::Field &value)
{
    return sql::Decimal::fromDouble(value.asFloat());
}

// Serves both ways of choosing a product in the grid, the typed code and the search button, so
// that DESC_PRODUTO is filled from the same lookup in either case.
data::Variant productDescription(const data::Variant &code)
{
    return BuscaValor(QStringLiteral("zelta_ven.produto"), QStringLiteral("descricao"),
                      QStringLiteral("codigo_produto"), {}, code);
}

// A statement on "Data_Base" for one use.
struct OneUseQuery
{
    // Only prepares the statement; the caller sets the parameters and then opens or executes it.
    // The query lives as long as this object, so a field reference taken from it must not outlive
    // the enclosing block.
    explicit OneUseQuery(const QString &text) : query(data::Generation::First)
    {
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.sql().setText(text);
    }
    data::Query query;
};

// An item that a counter-mark holds is not deleted, whichever command deletes it (the button asks nothing then).
void refuseItemHeldByCounterMark(const data::DataSet &items)
{
    // The lookup goes by the item's own id and gives back the complete message to show, or nothing
    // when the item is free to be deleted.
    if (const std::optional<QString> held =
            counterMarkHoldingItem(items.fieldByName(QStringLiteral("ID_ORDEM_VENDA_ITEM")).value())) {
        widgets::Dialogs::error(*held);
        // Callers count on control not coming back from here: neither the delete button nor the
        // beforeDelete handler has a further test that would stop the deletion.
        data::silentAbort();
    }
}

} // namespace

// Builds data sets, grid, buttons and event handlers, but opens no query: the items are first read
// through the action added to the tab's firstTime list at the end. The order list's DS_MainTable
// and the tab page have to exist already, since controls are bound to them here.
void TF_OrdemVendaExportacaoDetalhe::buildItemsTab()
{
    widgets::LayoutBuilder ui(this);

    Q_LookupProduto = ui.component<data::Query>(QStringLiteral("Q_LookupProduto"), data::Generation::First);
    Q_LookupProduto->setDatabaseName(QStringLiteral("Data_Base"));
    Q_LookupProduto->sql().setText(sqls::TiposUnidade);
    DS_LookupProduto = ui.component<data::DataSource>(QStringLiteral("DS_LookupProduto"));
    DS_LookupProduto->setDataSet(Q_LookupProduto);

    Q_Produto = ui.component<data::Query>(QStringLiteral("Q_Produto"), data::Generation::First);
    Q_Produto->setDatabaseName(QStringLiteral("Data_Base"));
    // With cached updates a post or delete stays in memory until applyUpdates runs the matching
    // statement of Upd_Produto. The afterPost and afterDelete handlers do that for this query;
    // without them a change would be visible in the grid and never reach the database.
    Q_Produto->setCachedUpdates(true);
    Q_Produto->sql().setText(sqls::Produtos);
    Q_Produto->paramByName(QStringLiteral("id_ordem_venda")).setDataType(data::DataType::Float);
    Upd_Produto = ui.component<data::UpdateSql>(QStringLiteral("Upd_Produto"));
    Upd_Produto->setInsertSql(sqls::InsereProduto);
    Upd_Produto->setModifySql(sqls::AlteraProduto);
    Upd_Produto->setDeleteSql(sqls::ExcluiProduto);
    Q_Produto->setUpdateObject(Upd_Produto);
    // The unit types are the source of the grid's drop-down, so they are opened ahead of the items
    // that refer to them.
    Q_Produto->beforeOpen = [this](data::DataSet &) { Q_LookupProduto->open(); };
    // Runs on each open, so the formats are put back after abreProdutos closes and reopens the
    // query. Prices show five decimals, weights three and the advance two.
    Q_Produto->afterOpen = [](data::DataSet &DataSet) {
        for (const char *price : {"VALOR_FRETE", "VALOR_UNITARIO_FOB", "VALOR_UNITARIO", "VALOR_TOTAL"})
            DataSet.fieldByName(QLatin1String(price)).setDisplayFormat(QStringLiteral(",0.00000"));
        for (const char *weight : {"TARA", "PESO_PADRAO"})
            DataSet.fieldByName(QLatin1String(weight)).setDisplayFormat(QStringLiteral(",0.000"));
        DataSet.fieldByName(QStringLiteral("TOTAL_ADIANTAMENTO")).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_Produto = ui.component<data::DataSource>(QStringLiteral("DS_Produto"));
    DS_Produto->setDataSet(Q_Produto);

    QFrame *body = widgets::panel(TabProdutos, QStringLiteral("pnlProdutos"), Qt::Horizontal, 1);
    cxGrid3 = widgets::make<widgets::Grid>(body, QStringLiteral("cxGrid3"));
    widgets::place(body, cxGrid3, 1);
    DTVProduto = new widgets::GridView(cxGrid3, QStringLiteral("DTVProduto"));
    DTVProduto->setDataSource(DS_Produto);
    widgets::addColumns(DTVProduto, {
                                        {"CODIGO_PRODUTO", "Produto", 80},
                                        {"DESC_PRODUTO", "Descrição", 260, {}, true},
                                        {"TIPO_UNIDADE", "Tipo Und", 80},
                                        {"QUANTIDADE", "Quantidade", 100, ",0.000;(,0.000)"},
                                        {"VALOR_UNITARIO_FOB", "Unitário FOB", 100, ",0.00000;(,0.00000)"},
                                        {"VALOR_FRETE", "Frete", 90, ",0.00000;(,0.00000)"},
                                        {"VALOR_UNITARIO", "Unitário Venda", 100, ",0.00000", true},
                                        {"VALOR_TOTAL", "Valor Total", 120, ",0.00000;(,0.00000)", true},
                                    });
    DTVProduto->columnByField(QStringLiteral("CODIGO_PRODUTO"))->setEditor(widgets::ColumnEditor::Button);
    widgets::GridColumn *unitType = DTVProduto->columnByField(QStringLiteral("TIPO_UNIDADE"));
    unitType->setEditor(widgets::ColumnEditor::DropDown);
    unitType->setDropDownSource(DS_LookupProduto, QStringLiteral("TIPO_UNIDADE"),
                                QStringLiteral("DESCRICAO_TIPO_UNIDADE"));
    // This is just the starting state: lockItems sets the editing, insert, delete and new-row
    // switches again from the proforma link and the user's right to change orders.
    DTVProduto->setEditable(true);
    DTVProduto->setAllowInsert(true);
    DTVProduto->setAllowDelete(true);
    DTVProduto->setNewItemRow(true, NewItemPrompt);
    DTVProduto->setEnterMovesToNextCell(true);
    DTVProduto->setShowFooter(true);
    DTVProduto->columnByField(QStringLiteral("VALOR_TOTAL"))
        ->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral(",0.00")});
    DTVProduto->columnByField(QStringLiteral("QUANTIDADE"))
        ->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral(",0.000")});
    cxGrid3->setRootView(DTVProduto);

    QFrame *buttons = widgets::panel(body, QStringLiteral("pnlBotoesProduto"), Qt::Vertical);
    b_AdicionaProduto =
        ui.button(buttons, QStringLiteral("b_AdicionaProduto"), {"Inclui Item"}, {}, widgets::Glyph::New);
    SpeedButton8 = ui.button(buttons, QStringLiteral("SpeedButton8"), {"Altera Item"}, {}, widgets::Glyph::Edit);
    b_ExcluiProduto =
        ui.button(buttons, QStringLiteral("b_ExcluiProduto"), {"Exclui Item"}, {}, widgets::Glyph::Delete);
    btnCopiar = ui.button(buttons, QStringLiteral("btnCopiar"), {"Copia Itens"}, {}, widgets::Glyph::None);
    windows::enableWhileOpen(buttons, DS_Produto);
    PopupMenu4 = widgets::popupMenu(this, QStringLiteral("PopupMenu4"));
    Adiciona3 = ui.item(PopupMenu4, "Adiciona3", {"Adiciona"}, Qt::Key_Insert);
    // The grid's Enter moves to the next cell, so the change item takes Alt+Enter.
    Modifica3 = ui.item(PopupMenu4, "Modifica3", {"Modifica"}, Qt::ALT | Qt::Key_Return);
    Exclui3 = ui.item(PopupMenu4, "Exclui3", {"Exclui"}, Qt::CTRL | Qt::Key_Delete);
    widgets::attachPopupMenu(cxGrid3, PopupMenu4);

    QFrame *footer = widgets::panel(TabProdutos, QStringLiteral("pnlRodapeProdutos"), Qt::Horizontal);
    dbTotalAdiantamento = widgets::labelled<widgets::DataLabel>(footer, "dbTotalAdiantamento", "Adiantamento", 120);
    // The advance comes as a column of the items query, so it is read from the current item row
    // although it concerns the order.
    dbTotalAdiantamento->bind(DS_Produto, QStringLiteral("TOTAL_ADIANTAMENTO"));
    dbedtTextoEtiquetaInterna =
        widgets::labelled<widgets::Edit>(footer, "dbedtTextoEtiquetaInterna", "Texto Etiqueta Interna", 400);
    // Unlike the advance beside it, this text belongs to the order's own record in the list
    // window, so typing here edits the order and not an item.
    dbedtTextoEtiquetaInterna->bind(m_list.DS_MainTable, QStringLiteral("TEXTO_ETIQUETA_INTERNA"));

    // The handlers share the work of one new row in this order: store the order, fill the
    // defaults, check and complete the row on post, then write it to the database. They hang on
    // the data set, so rows from the grid and from the item window pass through the same steps.
    Q_Produto->beforeInsert = [this](data::DataSet &DataSet) { Q_ProdutoBeforeInsert(DataSet); };
    Q_Produto->afterInsert = [this](data::DataSet &DataSet) { Q_ProdutoAfterInsert(DataSet); };
    Q_Produto->beforePost = [this](data::DataSet &DataSet) { Q_ProdutoBeforePost(DataSet); };
    Q_Produto->afterPost = [this](data::DataSet &DataSet) { Q_ProdutoAfterPost(DataSet); };
    // Covers deletions that start in the grid itself and never reach the delete button's click
    // handler.
    Q_Produto->beforeDelete = [](data::DataSet &DataSet) { refuseItemHeldByCounterMark(DataSet); };
    Q_Produto->afterDelete = [this](data::DataSet &DataSet) { Q_ProdutoAfterDelete(DataSet); };
    // The unit type's description follows the type at once, from the grid or the item window: the counter-mark
    // editor captions its quantities and picks the market's maximum by it.
    connect(DS_Produto, &data::DataSource::fieldChanged, this, [this](data::Field *changed) {
        // The signal may come without a field. Testing the name also stops the handler from
        // reacting to its own write to DESCRICAO_TIPO_UNIDADE further down, and outside editing
        // there is no row to write to.
        if (!changed || changed->fieldName().compare(QLatin1String("TIPO_UNIDADE"), Qt::CaseInsensitive) != 0 ||
            !Q_Produto->isEditing())
            return;
        // Only "P" gives "Peso"; a type of "U", or an empty one, gives "Unidade".
        const QString description =
            changed->asString() == QLatin1String("P") ? QStringLiteral("Peso") : QStringLiteral("Unidade");
        data::Field &shown = field(*Q_Produto, "DESCRICAO_TIPO_UNIDADE");
        if (shown.asString() != description)
            shown.setAsString(description);
    });

    widgets::GridColumn *product = DTVProduto->columnByField(QStringLiteral("CODIGO_PRODUTO"));
    connect(product, &widgets::GridColumn::buttonClicked, this,
            [this](int) { DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(); });
    // A typed cell puts its row into editing before the grid writes it, so that its steps apply at once.
    product->onValidate = [this](QString &text) {
        if (!Q_Produto->isEditing())
            Q_Produto->edit();
        // The text goes into the field first, and the description is then looked up from the
        // field's value. A code that names no product is not refused here; that happens when the
        // row is posted.
        field(*Q_Produto, "CODIGO_PRODUTO").setText(text);
        field(*Q_Produto, "DESC_PRODUTO").setValue(productDescription(field(*Q_Produto, "CODIGO_PRODUTO").value()));
    };
    for (const char *price : PriceColumns)
        DTVProduto->columnByField(QLatin1String(price))->onValidate = [this, price](QString &text) {
            if (!Q_Produto->isEditing())
                Q_Produto->edit();
            // The new value must be in the row before the total is worked out, because
            // CalculaTotalProdutoOrdem reads the fields and not the text being typed.
            field(*Q_Produto, price).setText(text);
            CalculaTotalProdutoOrdem();
        };

    ui.bind(b_AdicionaProduto, &W::b_AdicionaProdutoClick);
    ui.bind(SpeedButton8, &W::SpeedButton8Click);
    ui.bind(b_ExcluiProduto, &W::b_ExcluiProdutoClick);
    ui.bind(btnCopiar, &W::btnCopiarClick);
    // Going through the button's click keeps its lock in force: a disabled button ignores click(),
    // so a double click then opens nothing.
    connect(DTVProduto, &widgets::GridView::cellDoubleClicked, this, [this] { SpeedButton8->click(); });
    // The menu twins click their buttons only while those are enabled.
    for (auto [item, button] : {std::pair{Adiciona3, b_AdicionaProduto}, std::pair{Modifica3, SpeedButton8},
                                std::pair{Exclui3, b_ExcluiProduto}})
        widgets::onClick(item, this, [button] {
            if (button->isEnabled())
                button->click();
        });

    // Puts off reading the items until the tab is first entered.
    tabEntry(TabProdutos).firstTime.push_back([this] { abreProdutos(); });
}

// Closes the query before giving it the current order's id, so that the open reads the rows
// afresh. It serves both the first entry to the tab and the reload after items were copied.
void TF_OrdemVendaExportacaoDetalhe::abreProdutos()
{
    Q_Produto->close();
    Q_Produto->paramByName(QStringLiteral("id_ordem_venda"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_Produto->open();
}

// Fits the price columns to the export parameters. Without an open parameter row the grid is left
// as it stands.
void TF_OrdemVendaExportacaoDetalhe::configuraGradeProdutos()
{
    if (!Q_ParametroExportacao->isActive() || Q_ParametroExportacao->isEmpty())
        return;
    // When the parameter is 1 the user types FOB price and freight, and the sale price is their
    // sum; its column then becomes read-only and grey, as CalculaTotalProdutoOrdem would overwrite
    // a typed value. Otherwise the two parts are hidden and the sale price is typed directly.
    const bool fob = field(*Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB").asFloat() == 1;
    for (const char *shown : {"VALOR_UNITARIO_FOB", "VALOR_FRETE"})
        DTVProduto->columnByField(QLatin1String(shown))->setVisible(fob);
    widgets::GridColumn *price = DTVProduto->columnByField(QStringLiteral("VALOR_UNITARIO"));
    price->setReadOnly(fob);
    price->setContentStyle({{}, fob ? QColor(207, 207, 207) : QColor(196, 196, 255)});
}

// The items of an order linked to a proforma come from the proforma: they can be looked at, not changed.
// A user who may not change orders changes no item either: the grid writes each row at once, so it is
// read-only for that user, and no command this rule enables escapes the window's read-only mode.
void TF_OrdemVendaExportacaoDetalhe::lockItems(bool linked)
{
    // Either condition is enough to lock the grid. For a linked order and a user with the right,
    // this is false while the change button below stays enabled; for a user without the right,
    // both are off.
    const bool editable = !linked && !NO_Update;
    DTVProduto->setEditable(editable);
    DTVProduto->setAllowInsert(editable);
    DTVProduto->setAllowDelete(editable);
    DTVProduto->setNewItemRow(editable, NewItemPrompt);
    for (QToolButton *button : {b_AdicionaProduto, b_ExcluiProduto, btnCopiar})
        button->setEnabled(editable);
    // Stays enabled for a linked order, because the item window still has to open there to show
    // the item; its product, quantity and price panels are disabled below.
    SpeedButton8->setEnabled(!NO_Update);
    TF_OrdemVendaExportacaoDetalheProduto &window = itemWindow();
    // These panels follow the proforma link alone. A user without the right to change orders does
    // not get to them from this tab, since the change button, its menu twin and the double click
    // all depend on that button being enabled.
    for (QWidget *panel : {static_cast<QWidget *>(window.pnlProduto), static_cast<QWidget *>(window.pnlQuantidade),
                           static_cast<QWidget *>(window.pnlPreco)})
        HabilitaControles(panel, !linked);
}

// Covers an order that is still new and one whose row is inserted but not yet written to the
// database. For an order already stored it does nothing, so it can be called before every insert.
void TF_OrdemVendaExportacaoDetalhe::gravaOrdemNova()
{
    if (isNewOrder() || order().updateStatus() == data::UpdateStatus::Inserted)
        saveOrderAndKeepEditing();
}

// Every item refers to a stored order.
void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoBeforeInsert(data::DataSet &)
{
    gravaOrdemNova();
}

// Fills a new row before the user sees it. The order's id can be copied because the beforeInsert
// handler has already had the order stored.
void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterInsert(data::DataSet &DataSet)
{
    // The id is drawn now and not on post, so the row can be addressed by it as soon as it is
    // stored, as the label file statement in the afterPost handler does.
    field(DataSet, "ID_ORDEM_VENDA_ITEM").setAsFloat(ProximaSequencia(sqls::SequenciaItem));
    field(DataSet, "ID_ORDEM_VENDA").setValue(field(order(), "ID_ORDEM_VENDA").value());
    // Type and description must agree: "P" goes with the "Peso" set below, the same pairing the
    // fieldChanged handler keeps.
    field(DataSet, "TIPO_UNIDADE").setAsString(QStringLiteral("P"));
    // Zeros let the total be worked out from the first typed cell, when the other factors have not
    // been entered yet.
    for (const char *zero : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_UNITARIO_FOB", "VALOR_FRETE"})
        field(DataSet, zero).setAsFloat(0);
    field(DataSet, "DESCRICAO_TIPO_UNIDADE").setAsString(QStringLiteral("Peso"));
    field(DataSet, "RESUMIDO").setAsFloat(0);
}

// Recalculates the current row while it is being edited and otherwise leaves it alone. With the
// FOB parameter at 1, an FOB price of 2.50 and freight of 0.30 give a unit price of 2.80, and a
// quantity of 1000 gives a total of 2800. Without it the unit price stays as typed.
void TF_OrdemVendaExportacaoDetalhe::CalculaTotalProdutoOrdem()
{
    data::Query &item = *Q_Produto;
    if (!item.isEditing())
        return;
    if (field(*Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB").asFloat() == 1)
        field(item, "VALOR_UNITARIO")
            .setAsFloat((decimal(field(item, "VALOR_UNITARIO_FOB")) + decimal(field(item, "VALOR_FRETE"))).toDouble());
    // Has to come after the unit price, which the step above may just have replaced.
    field(item, "VALOR_TOTAL")
        .setAsFloat((decimal(field(item, "QUANTIDADE")) * decimal(field(item, "VALOR_UNITARIO"))).toDouble());
}

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoBeforePost(data::DataSet &DataSet)
{
    // An item whose code names no product would be stored where the list, which joins the products,
    // never shows it.
    const data::Variant product =
        BuscaValor(QStringLiteral("zelta_ven.produto"), QStringLiteral("sequencial_produto"),
                   QStringLiteral("codigo_produto"), {}, field(DataSet, "CODIGO_PRODUTO").value());
    if (product.isNullOrEmpty()) {
        widgets::Dialogs::warning(ProdutoInvalido);
        data::silentAbort();
    }
    // The product's key is derived from the code on each post, so after a change of code the row
    // cannot keep the key of the previous product.
    field(DataSet, "SEQUENCIAL_PRODUTO").setValue(product);
    // Worked out again from the quantity and unit price being stored, so the saved total matches
    // them even if the row was changed without going through a validated grid cell. 500 at 2.80 is
    // stored as 1400.
    field(DataSet, "VALOR_TOTAL")
        .setAsFloat((decimal(field(DataSet, "QUANTIDADE")) * decimal(field(DataSet, "VALOR_UNITARIO"))).toDouble());
    // The label image is optional: a null id skips the check, while an id the query does not find
    // stops the post.
    if (!field(DataSet, "ID_IMAGEM_ETIQUETA").isNull()) {
        OneUseQuery image(sqls::ImagemEtiquetaProdutos);
        image.query.paramByName(QStringLiteral("ID_IMAGEM_ETIQUETA"))
            .setValue(field(DataSet, "ID_IMAGEM_ETIQUETA").value());
        image.query.open();
        if (image.query.isEmpty()) {
            widgets::Dialogs::information(QStringLiteral("Imagem não cadastrada ou não é do tipo produtos!"));
            data::silentAbort();
        }
    }
    // The user enters the sheet's code, and the stored link is its id. An empty code clears the
    // id, so removing the code also removes the link.
    const QString sheet = field(DataSet, "CODIGO_FICHA_TECNICA").asString();
    if (sheet.isEmpty()) {
        field(DataSet, "ID_FICHA_TECNICA").clear();
    } else {
        OneUseQuery found(sqls::FichaTecnicaPorCodigo);
        found.query.paramByName(QStringLiteral("codigo_ficha_tecnica")).setAsString(sheet);
        found.query.open();
        if (found.query.isEmpty()) {
            widgets::Dialogs::error(QStringLiteral("Ficha técnica inexistente !"));
            data::silentAbort();
        }
        // This "P" is the sheet's own type, a finished product, and has nothing to do with the "P"
        // of the unit type.
        if (field(found.query, "tipo").asString() != QLatin1String("P")) {
            widgets::Dialogs::error(QStringLiteral("A ficha técnica deve ser do tipo 'Produto Acabado' !"));
            data::silentAbort();
        }
        field(DataSet, "ID_FICHA_TECNICA").setValue(field(found.query, "id_ficha_tecnica").value());
    }
    // Comes last because a refusal cancels the row's edit; a step placed after it could not rely
    // on the row still being in editing.
    VerificaQuantidadeProduzida();
}

// Only a changed quantity of a stored item is checked, against the boxes of the product it had before the
// edit; a refusal discards every pending change of the row.
void TF_OrdemVendaExportacaoDetalhe::VerificaQuantidadeProduzida()
{
    data::Query &item = *Q_Produto;
    const data::Field &quantity = field(item, "QUANTIDADE");
    // A new item is in insert state and leaves here, as does an edit that kept the quantity. Both
    // sides are compared as text.
    if (item.state() != data::DataSetState::Edit || quantity.value().toText() == quantity.oldValue().toText())
        return;
    OneUseQuery produced(sqls::QuantidadeProduzidaProduto);
    // Uses the code from before the edit: if product and quantity are changed together, the boxes
    // already produced are still those of the former product.
    produced.query.paramByName(QStringLiteral("codigo_produto"))
        .setAsString(field(item, "CODIGO_PRODUTO").oldValue().toText());
    produced.query.paramByName(QStringLiteral("id_ordem_venda")).setValue(field(item, "ID_ORDEM_VENDA").value());
    produced.query.open();
    // The type as it stands now decides which figure counts: "U" compares with the produced
    // pieces, and other types compare with the produced weight.
    const bool units = field(item, "TIPO_UNIDADE").asString() == QLatin1String("U");
    const data::Field &amount = field(produced.query, units ? "quantidade" : "peso");
    // An equal quantity passes. By weight, 950 produced refuses a new quantity of 800 and accepts
    // 950; a null weight means there is nothing to compare with, so the change goes through.
    const bool below =
        units ? quantity.asFloat() < amount.asFloat() : !amount.isNull() && amount.asFloat() > quantity.asFloat();
    if (!below)
        return;
    widgets::Dialogs::warning(
        QStringLiteral("Operação não Permitida! A Quantidade da Ordem de Venda não pode ser menor que a produzida(") +
        amount.value().toText() + QLatin1Char(')'));
    // Cancelling puts the former values back in the row, and the abort then stops the post that
    // called this check, which would otherwise go on with a row no longer being edited.
    item.cancel();
    data::silentAbort();
}

// Each store is written at once (inside the item window's save when it comes from there), then the label
// file of the template the item window copied.
void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterPost(data::DataSet &DataSet)
{
    // Sends the pending row to the database and then empties the cache, so the next store does not
    // send it again. It must precede the label file, whose statement finds the item by its id.
    Q_Produto->applyUpdates();
    Q_Produto->commitUpdates();
    TF_OrdemVendaExportacaoDetalheProduto &window = itemWindow();
    // If applying the row fails, the exception leaves before this point and the mark stays set, so
    // a repeated post still writes the file.
    if (!window.gravaArquivoEtiqueta)
        return;
    // The mark is for this post only: a row stored later (in the grid) must not take the template's file.
    window.gravaArquivoEtiqueta = false;
    // The content is read from the item window's template query, which must therefore still hold
    // the template that was copied. The mark is already cleared, so a failure here is not repeated
    // by a later post.
    OneUseQuery file(sqls::GravaArquivoEtiqueta);
    file.query.paramByName(QStringLiteral("ARQUIVO"))
        .setAsBlob(field(*window.qryTemplateExp, "ARQUIVO_ETIQUETA").asBytes());
    file.query.paramByName(QStringLiteral("ID_ORDEM_VENDA_ITEM"))
        .setValue(field(DataSet, "ID_ORDEM_VENDA_ITEM").value());
    file.query.execSql();
}

// The row has already left the data set when this runs. If the database refuses the deletion, the
// pending change is withdrawn so the grid agrees with what is stored, and the error is passed on;
// the cache is committed only on success.
void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterDelete(data::DataSet &)
{
    try {
        Q_Produto->applyUpdates();
    } catch (...) {
        Q_Produto->cancelUpdates();
        throw;
    }
    Q_Produto->commitUpdates();
}

void TF_OrdemVendaExportacaoDetalhe::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick()
{
    // An order linked to a proforma takes its products from there, so the search does not even
    // open.
    if (field(order(), "ID_PROFORMA").asFloat() != 0)
        return;
    const data::Variant chosen =
        windows::F_PesquisaGlobal5->Open(sqls::PesquisaProduto, 1, 2, Contendo, windows::pgWordSearch, {});
    if (chosen.isNullOrEmpty())
        return;
    // Editing starts only after a product was chosen, so leaving the search without a choice does
    // not touch the row.
    if (!Q_Produto->isEditing())
        Q_Produto->edit();
    field(*Q_Produto, "CODIGO_PRODUTO").setValue(chosen);
    field(*Q_Produto, "DESC_PRODUTO").setValue(productDescription(chosen));
}

// The cast is not checked at run time: the window registered under this name has to be of exactly
// this type or derived from it, so name and class must be changed together.
TF_OrdemVendaExportacaoDetalheProduto &TF_OrdemVendaExportacaoDetalhe::itemWindow() const
{
    return *static_cast<TF_OrdemVendaExportacaoDetalheProduto *>(
        satellite(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto")));
}

void TF_OrdemVendaExportacaoDetalhe::b_AdicionaProdutoClick()
{
    // The item window inserts into this tab's own data set, so the insert and post handlers set up
    // in buildItemsTab apply to its rows too.
    itemWindow().NovoRegistro(*Q_Produto);
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton8Click()
{
    if (Q_Produto->isActive() && !Q_Produto->isEmpty())
        itemWindow().AlteraRegistro(*Q_Produto);
}

void TF_OrdemVendaExportacaoDetalhe::btnCopiarClick()
{
    widgets::Dialogs::runModal(satellite(QStringLiteral("F_OrdemVendaExportacaoCopia")));
    // The dialog's result is not looked at: the items are read again even if the user copied
    // nothing.
    abreProdutos();
}

void TF_OrdemVendaExportacaoDetalhe::b_ExcluiProdutoClick()
{
    if (!Q_Produto->isActive() || Q_Produto->isEmpty())
        return;
    // Asked before the confirmation, so the user is not invited to confirm a deletion that would
    // then be refused. A confirmed deletion passes the same check once more in the beforeDelete
    // handler.
    refuseItemHeldByCounterMark(*Q_Produto);
    if (widgets::Dialogs::confirm(QStringLiteral("Deseja excluir registro?")))
        Q_Produto->deleteRecord();
}

} // namespace zelta::exportorders

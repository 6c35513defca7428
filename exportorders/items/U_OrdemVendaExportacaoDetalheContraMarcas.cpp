// The "Contra Marca" tab of the export order detail window: the order's counter-marks, one group per
// counter-mark with its items' boxes and weight, and the add, change and delete commands, which run on
// the counter-mark editor only while nothing has been produced for the order.
#include "exportorders/items/ItemStatements.h"
#include "exportorders/items/U_OrdemVendaExportacaoDetalheContraMarca.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/CommandRule.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>
#include <QToolButton>

namespace zelta::exportorders {

using W = TF_OrdemVendaExportacaoDetalhe;

// Builds the tab inside tbContraMarca, which must already exist: first the query with its update
// statements, then the column of buttons, then the grid. The query is left closed;
// abreContraMarcas gives it the order's id and opens it.
void W::buildCounterMarkTab()
{
    widgets::LayoutBuilder ui(this);
    Q_ContraMarca = ui.component<data::Query>(QStringLiteral("Q_ContraMarca"), data::Generation::First);
    Q_ContraMarca->setDatabaseName(QStringLiteral("Data_Base"));
    Q_ContraMarca->setCachedUpdates(true);
    Q_ContraMarca->sql().setText(statements::items::ContraMarcas);
    // The parameter's type is fixed once here, so abreContraMarcas has only to set its value
    // before each opening.
    Q_ContraMarca->paramByName(QStringLiteral("id_ordem_venda")).setDataType(data::DataType::Float);
    Upd_ContraMarca = ui.component<data::UpdateSql>(QStringLiteral("Upd_ContraMarca"));
    Upd_ContraMarca->setInsertSql(statements::items::InsereContraMarca);
    Upd_ContraMarca->setModifySql(statements::items::AlteraContraMarca);
    Upd_ContraMarca->setDeleteSql(statements::items::ExcluiContraMarca);
    Q_ContraMarca->setUpdateObject(Upd_ContraMarca);
    // Both handlers hang on the query itself: the formats are set again after each opening, and a
    // new row gets its key and its order without the editor having to supply them.
    ui.bind(Q_ContraMarca->afterOpen, &W::Q_ContraMarcaAfterOpen);
    ui.bind(Q_ContraMarca->afterInsert, &W::Q_ContraMarcaAfterInsert);
    DS_ContraMarca = ui.component<data::DataSource>(QStringLiteral("DS_ContraMarca"));
    DS_ContraMarca->setDataSet(Q_ContraMarca);

    QFrame *body = widgets::panel(tbContraMarca, QStringLiteral("pnlContraMarca"), Qt::Horizontal, 1);
    QFrame *buttons = widgets::panel(body, QStringLiteral("pnlBotoesContraMarca"), Qt::Vertical);
    AddContraMarca =
        ui.button(buttons, QStringLiteral("AddContraMarca"), {""}, {"Adicionar Documento"}, widgets::Glyph::New);
    AltContraMarca =
        ui.button(buttons, QStringLiteral("AltContraMarca"), {""}, {"Alterar Documento"}, widgets::Glyph::Edit);
    ExclContraMarca =
        ui.button(buttons, QStringLiteral("ExclContraMarca"), {""}, {"Excluir Documento"}, widgets::Glyph::Delete);
    windows::enableWhileOpen(buttons, DS_ContraMarca);
    ui.bind(AddContraMarca, &W::AddContraMarcaClick);
    ui.bind(AltContraMarca, &W::AltContraMarcaClick);
    ui.bind(ExclContraMarca, &W::ExclContraMarcaClick);

    grdContraMarca = widgets::make<widgets::Grid>(body, QStringLiteral("grdContraMarca"));
    widgets::place(body, grdContraMarca, 1);
    auto *view = new widgets::GridView(this, QStringLiteral("grdContraMarcaDBBandedTableView1"));
    grdContraMarcaDBBandedTableView1 = view;
    view->setDataSource(DS_ContraMarca);
    // The grid only shows the rows. A change typed into a cell would pass by the editor window and
    // the quantity checks it makes before storing.
    view->setEditable(false);
    view->setAllowInsert(false);
    view->setAllowDelete(false);
    const int product = view->addBand(QString());
    const int quantity = view->addBand(QStringLiteral("Quantidade"));
    widgets::addColumns(view, {
                                  {"DESC_CONTRA_MARCA", "Contra Marca", 200, {}, true},
                                  {"CODIGO_PRODUTO", "Produto", 80, {}, true},
                                  {"DESCRICAO_PRODUTO", "Descrição", 300, {}, true},
                                  {"DESC_TIPO_UNIDADE", "Tipo", 70, {}, true},
                                  {"VOLUME", "Volume", 90, {}, true},
                                  {"PESO", "Peso Líquido/Caixas", 130, {}, true},
                              });
    // All six columns go to the untitled band first and the three quantity columns are then moved.
    // This leaves name, code and description under the first band and DESC_TIPO_UNIDADE, VOLUME
    // and PESO under "Quantidade".
    for (widgets::GridColumn *column : view->columns())
        column->setBand(product);
    for (const char *field : {"DESC_TIPO_UNIDADE", "VOLUME", "PESO"})
        view->columnByField(QLatin1String(field))->setBand(quantity);
    // The counter-mark's name is the first and only grouping level. Its column is hidden because
    // the group row already carries the name.
    widgets::GridColumn *group = view->columnByField(QStringLiteral("DESC_CONTRA_MARCA"));
    group->setGroupIndex(0);
    group->setVisible(false);
    view->setShowFooter(true);
    view->setGroupFooters(widgets::GroupFooters::Always);
    // The same sum serves the group footers and the grid's footer: two counter-marks with volumes
    // of 100 and 250 show 100 and 250 under their groups and 350 at the foot of the grid.
    for (auto [field, format] : {std::pair{"VOLUME", "#,###,##0"}, std::pair{"PESO", "#,###,##0.00"}}) {
        widgets::GridColumn *column = view->columnByField(QLatin1String(field));
        const widgets::Summary sum{widgets::SummaryKind::Sum, QLatin1String(format)};
        column->setFooterSummary(sum);
        column->setGroupFooterSummary(sum);
    }
    grdContraMarca->setRootView(view);
    // A double click runs the same handler as the change button, so the check for produced items
    // applies to it too.
    ui.bind(grdContraMarca, &widgets::Grid::recordDoubleClicked, &W::AltContraMarcaClick);
}

// The cast is unchecked: the satellite registered under this name must be of this very type.
TF_OrdemVendaExportacaoDetalheContraMarca &W::contraMarcaWindow() const
{
    return *static_cast<TF_OrdemVendaExportacaoDetalheContraMarca *>(
        satellite(QStringLiteral("F_OrdemVendaExportacaoDetalheContraMarca")));
}

void W::Q_ContraMarcaAfterOpen(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("VOLUME")).setDisplayFormat(QStringLiteral(",0"));
    DataSet.fieldByName(QStringLiteral("PESO")).setDisplayFormat(QStringLiteral(",0.00"));
}

// Reads the list again for the current order. The query is closed first so that the new id takes
// effect, and the groups are expanded last because they are built from the rows just read.
void W::abreContraMarcas()
{
    Q_ContraMarca->close();
    Q_ContraMarca->paramByName(QStringLiteral("id_ordem_venda"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_ContraMarca->open();
    grdContraMarca->expandAll();
}

// Asks the database on each call instead of keeping the answer, so production recorded while the
// window is open stops the next command. A quantity of 0 lets the command go on; 0.5 already
// blocks it.
bool W::possuiItensProduzidos()
{
    data::Query produced(data::Generation::First);
    produced.setDatabaseName(QStringLiteral("Data_Base"));
    produced.sql().setText(statements::items::QuantidadeProduzidaOrdem);
    produced.paramByName(QStringLiteral("id_ordem_venda"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    produced.open();
    return produced.fieldByName(QStringLiteral("quantidade")).asFloat() > 0;
}

// Common path of the add and change commands. The order is posted and the items are opened before
// the production check, so both have happened even when the command is then refused.
void W::editaContraMarca(bool nova)
{
    // Posting hands over what was typed in the order, and the edit that follows puts it back in
    // the state the user left it in. An order that is not being edited is left alone.
    if (order().isEditing()) {
        order().post();
        order().edit();
    }
    // The editor builds its list from the order's items, so they must be open before it starts.
    if (!Q_Produto->isActive())
        abreProdutos();
    if (possuiItensProduzidos()) {
        widgets::Dialogs::error(QStringLiteral("Atenção! Ordem de Venda possui itens produzidos! "));
        return;
    }
    TF_OrdemVendaExportacaoDetalheContraMarca &editor = contraMarcaWindow();
    if (nova)
        editor.NovoRegistro(*Q_ContraMarca);
    else
        editor.AlteraRegistro(*Q_ContraMarca);
    // The list is read again whatever the editor's outcome, since its rows also show the items,
    // which the editor stores apart from the counter-mark.
    abreContraMarcas();
}

void W::AddContraMarcaClick()
{
    editaContraMarca(true);
}

void W::AltContraMarcaClick()
{
    editaContraMarca(false);
}

// The window sends only the counter-mark's delete: one that still has items is refused by the database.
void W::ExclContraMarcaClick()
{
    // Deleting does not pass through editaContraMarca, so it makes the production check itself. It
    // neither posts the order nor opens the items.
    if (possuiItensProduzidos()) {
        widgets::Dialogs::error(QStringLiteral("Atenção! Ordem de Venda, possui itens produzidos! "));
        return;
    }
    contraMarcaWindow().ExcluiRegistro(*Q_ContraMarca, true, 0);
    // The deleted counter-mark's other rows go too.
    abreContraMarcas();
}

// A new counter-mark belongs to the order and takes its market's maximums.
void W::Q_ContraMarcaAfterInsert(data::DataSet &DataSet)
{
    // The key is taken when the row is inserted, so it is known before the row is stored.
    DataSet.fieldByName(QStringLiteral("ID_ORDEM_VENDA_CONTRA_MARCA"))
        .setValue(U_ZELTA::ProximaSequencia(statements::items::SequenciaContraMarca));
    // These columns have the same name in the order and in the counter-mark, so one name serves
    // for reading and for writing. The maximums are copied at this moment, not looked up later.
    for (const char *field : {"QUANTIDADE_MAXIMA_VOLUME", "QUANTIDADE_MAXIMA_PESO", "ID_ORDEM_VENDA"})
        DataSet.fieldByName(QLatin1String(field)).setValue(order().fieldByName(QLatin1String(field)).value());
}

} // namespace zelta::exportorders

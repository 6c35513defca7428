// The third level of the detail window's "Invoices" tab: under each container that has a sales order, the
// product lines loaded into it, with the stuffed figures of the sales order's company net of the other
// companies' transfers. The level only shows the lines; the container window changes and writes them.
// Here too: the lines of a warehouse container made from its remittance note.
#include "exportorders/containers/ContainerStatements.h"
#include "exportorders/containers/ContainerWindowSupport.h"
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QToolButton>

namespace zelta::exportorders {

using namespace containers;
namespace sqls = statements::containers;
using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

// The section after the semicolon is for negative values, which show in parentheses: -2.5 appears
// as (2.500), separators aside.
const QString Quantity = QStringLiteral(",0.000;(,0.000)");
// The unit prices, as the container window's lines show the same figures.
const QString UnitPrice = QStringLiteral(",0.00000;(,0.00000)");

} // namespace

// Builds the query, its data source and the grid view, then hangs the view under the container
// level. Nothing is opened here; the first load waits for the Invoices tab.
void TF_OrdemVendaExportacaoDetalhe::buildContainerProductLevel()
{
    widgets::LayoutBuilder ui(this);
    Q_ContainerProduto = makeQuery(this, "Q_ContainerProduto", sqls::ProdutosContainersOrdem);
    Q_ContainerProduto->paramByName(QStringLiteral("id_ordem_venda")).setDataType(data::DataType::Float);
    // Bound before any opening, so the first load also gets its formats and column visibility.
    ui.bind(Q_ContainerProduto->afterOpen, &W::Q_ContainerProdutoAfterOpen);
    DS_ContainerProduto = ui.component<data::DataSource>(QStringLiteral("DS_ContainerProduto"));
    DS_ContainerProduto->setDataSet(Q_ContainerProduto);

    DTVContainerProduto = new widgets::GridView(this, QStringLiteral("DTVContainerProduto"));
    DTVContainerProduto->setDataSource(DS_ContainerProduto);
    widgets::addColumns(DTVContainerProduto, {
                                                 {"CODIGO_EMPRESA", "Empresa", 70},
                                                 {"SEQUENCIA_EMBARQUE", "Seq.", 40},
                                                 {"CODIGO_PRODUTO", "Produto", 70},
                                                 {"DESCRICAO_PRODUTO", "Descrição", 230},
                                                 {"DESCRICAO_TIPO_UNIDADE", "Und", 60},
                                                 {"QUANTIDADE", "Quantidade Pedido", 140, Quantity},
                                                 {"QUANTIDADE_EXPEDIDO", "Estufado (Und)", 110},
                                                 {"PESO_EXPEDIDO", "Estufado (Peso Liq.)", 145},
                                                 {"PESO_BRUTO_EXPEDIDO", "Estufado (Peso Bruto)", 165},
                                                 {"VALOR", "Valor", 90, UnitPrice},
                                                 {"VALOR_UNITARIO_FOB", "Unitário FOB", 100, UnitPrice},
                                                 {"VALOR_TOTAL_FOB", "Total FOB", 100, Quantity},
                                                 {"VALOR_FRETE", "Frete", 90, Quantity},
                                                 {"VALOR_TOTAL", "Total Geral", 110, Quantity},
                                             });
    // The level is locked twice: each column is read-only, and the view itself refuses editing,
    // inserting and deleting.
    for (widgets::GridColumn *column : DTVContainerProduto->columns())
        column->setReadOnly(true);
    for (const char *summed : {"QUANTIDADE", "VALOR_TOTAL", "VALOR_TOTAL_FOB", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO"})
        DTVContainerProduto->columnByField(QLatin1String(summed))
            ->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral(",0.000")});
    DTVContainerProduto->columnByField(QStringLiteral("QUANTIDADE_EXPEDIDO"))
        ->setFooterSummary({widgets::SummaryKind::Sum, {}});
    DTVContainerProduto->setShowFooter(true);
    DTVContainerProduto->setEditable(false);
    DTVContainerProduto->setAllowInsert(false);
    DTVContainerProduto->setAllowDelete(false);
    DTVContainerProduto->setEnterMovesToNextCell(true);
    // The query loads the lines of the whole order, and this key pair shares them out. With
    // containers 7 and 8 in the order, both sets of lines are in the one result, and only rows
    // with ID_CONTAINER 7 appear under container 7.
    DTVContainer->addDetail(DTVContainerProduto, {QStringLiteral("ID_CONTAINER")}, {QStringLiteral("ID_CONTAINER")});
    connect(cxGrid1, &widgets::Grid::focusedViewChanged, this, [this](widgets::GridView *view) {
        if (view == DTVContainerProduto)
            widgets::guarded([this] { DTVContainerProdutoCanFocusRecord(); });
    });

    // Queued on the tab's first-time list, so the query costs nothing until that list is run.
    tabEntry(TabInvoices).firstTime.push_back([this] { abreProdutosContainers(); });
}

// Also called after a container copy, because the new containers' lines are not in the result
// already loaded. It depends on the order's current row for the parameter.
void TF_OrdemVendaExportacaoDetalhe::abreProdutosContainers()
{
    reopen(*Q_ContainerProduto, {{"id_ordem_venda", order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value()}});
}

// Formats, the parameters when closed, "Seq." with the production transfer, and the value columns by the
// company's FOB base.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerProdutoAfterOpen(data::DataSet &DataSet)
{
    for (const char *weight : {"PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO"})
        field(DataSet, weight).setDisplayFormat(QStringLiteral(",0.000"));
    // The parameters must be open before the two settings below are read from them. They are
    // fetched only when closed, so later reloads of the lines reuse them.
    if (!Q_ParametroExportacao->isActive())
        buscaParametrosExp();
    data::Query &parameters = *Q_ParametroExportacao;
    // Visible only when the transfer type is exactly "F"; any other value hides the column.
    // Visibility is set both ways on each opening, so a changed parameter takes effect at the next
    // reload.
    DTVContainerProduto->columnByField(QStringLiteral("SEQUENCIA_EMBARQUE"))
        ->setVisible(field(parameters, "TIPO_TRANSFERENCIA").asString() == QStringLiteral("F"));
    // With a setting of 1 the three FOB and freight columns appear; with 0 they are hidden, while
    // the plain value and grand total columns stay as they are.
    const bool fob = field(parameters, "UTILIZA_VALOR_BASE_FOB").asFloat() == 1;
    for (const char *name : {"VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB", "VALOR_FRETE"})
        DTVContainerProduto->columnByField(QLatin1String(name))->setVisible(fob);
}

// The container level's delete does not apply to a product line.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCanFocusRecord()
{
    b_exclui->setEnabled(false);
    Exclui1->setEnabled(false);
}

// Fills the current container with one line per item of its remittance note, by appending to the
// container window's own dataset so that its calculation and posting apply. Either all the lines
// are stored or none; a note without items commits without adding a line.
void TF_OrdemVendaExportacaoDetalhe::BuscaDadosProdutoNFRemessa()
{
    // The cast is unchecked and relies on this name being registered for exactly that window
    // class.
    auto *window = static_cast<TF_OrdemVendaExportacaoDetalheContainer *>(
        satellite(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer")));
    data::Query &lines = *window->Q_ContainerProduto;
    const data::Variant container = field(*Q_Container, "ID_CONTAINER").value();
    // The window may be closed or still hold another container's lines. Reloading first makes the
    // dataset belong to the container the new lines are given.
    if (!lines.isActive() || !(lines.paramByName(QStringLiteral("id_container")).value() == container))
        window->abreProdutos();
    data::Query items(data::Generation::First);
    items.setDatabaseName(QStringLiteral("Data_Base"));
    items.sql().setText(sqls::ProdutosNotaRemessa);
    reopen(items, {{"id_ordem_venda", field(order(), "ID_ORDEM_VENDA").value()},
                   {"sequencial_nota_saida", field(*Q_Container, "SEQUENCIAL_NOTA_REMESSA").value()}});
    // Opened on the session of the lines' dataset, so that the posts in the loop fall under this
    // one commit or rollback.
    db::Transaction transaction(lines.session());
    try {
        for (; !items.eof(); items.next()) {
            lines.append();
            field(lines, "CODIGO_EMPRESA").setValue(field(items, "CODIGO_EMPRESA_ARMAZENAGEM").value());
            field(lines, "SEQUENCIA_EMBARQUE").setAsFloat(1);
            // These fields have the same name on both sides; the ones set singly differ in name or
            // need a fixed or derived value.
            for (const char *name : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "VALOR_UNITARIO_FOB", "VALOR_FRETE"})
                field(lines, name).setValue(field(items, name).value());
            field(lines, "DESCRICAO_PRODUTO").setValue(field(items, "DESCRICAO").value());
            // The code and its description are set together: "P" gives "Peso", and any other code,
            // even an empty one, gives "Unidade".
            const QString unit = field(items, "TIPO_UNIDADE_MEDIDA").asString();
            field(lines, "TIPO_UNIDADE").setAsString(unit);
            field(lines, "DESCRICAO_TIPO_UNIDADE")
                .setAsString(unit == QStringLiteral("P") ? QStringLiteral("Peso") : QStringLiteral("Unidade"));
            // The names cross here: the line's ordered quantity comes from the item's
            // QUANTIDADE_REMESSA, while the item's own QUANTIDADE becomes the stuffed quantity
            // further down.
            field(lines, "QUANTIDADE").setValue(field(items, "QUANTIDADE_REMESSA").value());
            field(lines, "VALOR").setValue(field(items, "VALOR_UNITARIO").value());
            field(lines, "ID_CONTAINER").setValue(container);
            field(lines, "QUANTIDADE_EXPEDIDO").setValue(field(items, "QUANTIDADE").value());
            field(lines, "PESO_EXPEDIDO").setValue(field(items, "PESO").value());
            // Runs after the quantities, weight and prices are in the row and before the post, so
            // that what it calculates is stored with the line.
            window->CalculaTotalProduto();
            lines.post();
        }
        transaction.commit();
    } catch (...) {
        // If the third of five items fails, the cancel drops the unfinished third line, the
        // rollback undoes the first two, and the reload removes those two from the dataset, which
        // would otherwise still show them. The error then goes on to the caller.
        if (lines.isEditing())
            lines.cancel();
        transaction.rollback();
        window->abreProdutos();
        throw;
    }
}

} // namespace zelta::exportorders

// The container level of the detail window's "Invoices" tab: the containers of every invoice of the order,
// shown under their invoice in the tab's grid and edited in its cells; each post and delete is written at
// once.
#include "exportorders/ContainerStatements.h"
#include "exportorders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

namespace zelta::exportorders {

namespace sqls = statements::containers;
using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

// The view's own colour; cells the user fills for a warehouse container are grey.
const QColor NormalColour(0xDF, 0xDF, 0xFF);

} // namespace

// Builds the query, its write statements and the grid view, but reads no rows. DTVInvoice must
// already exist when this runs, because the new view is attached beneath it at the end.
void TF_OrdemVendaExportacaoDetalhe::buildContainerLevel()
{
    widgets::LayoutBuilder ui(this);
    Q_Container = ui.component<data::Query>(QStringLiteral("Q_Container"), data::Generation::First);
    Q_Container->setDatabaseName(QStringLiteral("Data_Base"));
    // With cached updates a post or delete changes only the local rows. Nothing reaches the
    // database until applyUpdates is called, which is the job of the two handlers bound below.
    Q_Container->setCachedUpdates(true);
    Q_Container->sql().setText(sqls::Containers);
    Q_Container->paramByName(QStringLiteral("id_ordem_venda")).setDataType(data::DataType::Float);
    Upd_Container = ui.component<data::UpdateSql>(QStringLiteral("Upd_Container"));
    Upd_Container->setInsertSql(sqls::InsereContainer);
    Upd_Container->setModifySql(sqls::AlteraContainer);
    Upd_Container->setDeleteSql(sqls::ExcluiContainer);
    // The update object supplies the insert, modify and delete statements that applyUpdates runs
    // for the cached rows.
    Q_Container->setUpdateObject(Upd_Container);
    ui.bind(Q_Container->afterPost, &W::Q_ContainerAfterPost);
    ui.bind(Q_Container->afterDelete, &W::Q_ContainerAfterDelete);
    DS_Container = ui.component<data::DataSource>(QStringLiteral("DS_Container"));
    DS_Container->setDataSet(Q_Container);

    DTVContainer = new widgets::GridView(this, QStringLiteral("DTVContainer"));
    DTVContainer->setDataSource(DS_Container);
    DTVContainer->setEnterMovesToNextCell(true);
    DTVContainer->setAllowInsert(false);
    widgets::addColumns(DTVContainer, {
                                          {"ID_CONTAINER", "ID_CONTAINER", 60},
                                          {"ID_INVOICE", "ID_INVOICE", 60},
                                          {"INICIOU_EXPEDICAO", "INICIOU_EXPEDICAO", 60},
                                          {"NUMERO_CONTAINER", "No. Container", 110},
                                          {"DATA_CARREGAMENTO", "Data Estufagem", 90},
                                          {"DESC_TIPO_ESTUFAGEM", "Tipo Estufagem", 100},
                                          {"ID_ARMAZEM_EXPORTACAO", "Armazem", 70},
                                          {"DESCRICAO_ARMAZEM", "Nome Armazem", 160, {}, true},
                                          {"NOTA_SAIDA", "NF Remessa", 80},
                                          {"SEQUENCIAL_TRANSPORTADORA", "Transportadora", 90},
                                          {"RAZAO_SOCIAL_TRANSPORTADORA", "Razão Social Transportadora", 180, {}, true},
                                          {"PLACA_VEICULO", "Placa Veículo", 90},
                                          {"LACRE", "Lacre", 90},
                                          {"LACRE_SIF", "Lacre SIF", 90},
                                          {"DATA_TAXA_CAMBIO", "Data Câmbio", 90},
                                          {"VALOR_TAXA_CAMBIO", "Valor Câmbio", 90, ",0.0000;(,0.0000)"},
                                          {"OBSERVACAO_EXPEDICAO", "Observação Expedição", 160},
                                          {"VALOR_FRETE", "Frete", 90, ",0.000;(,0.000)"},
                                          {"SEQUENCIAL_PEDIDO", "Pedido Venda", 80, {}, true},
                                          {"NUMERO_NOTA", "No. NF Venda", 90, {}, true},
                                          {"PEDIDO_REFATURAMENTO", "Pedido Refaturamento", 110, {}, true},
                                          {"NOTA_REFATURAMENTO", "No. NF Refaturamento", 120, {}, true},
                                          {"DESCRICAO_SITUACAO", "Situação", 80, {}, true},
                                      });
    // These columns stay in the view but out of sight. ID_INVOICE is also the key that ties a
    // container to its invoice.
    for (const char *hidden : {"ID_CONTAINER", "ID_INVOICE", "INICIOU_EXPEDICAO"})
        DTVContainer->columnByField(QLatin1String(hidden))->setVisible(false);
    // "Terceirizado" is the warehouse choice: it stores the description that the store turns into 'T'.
    widgets::GridColumn *stuffing = DTVContainer->columnByField(QStringLiteral("DESC_TIPO_ESTUFAGEM"));
    stuffing->setEditor(widgets::ColumnEditor::DropDown);
    // The first list is what the user picks from and the second what the field receives, matched
    // by position. Picking "Terceirizado" therefore writes "Armazem", while "Local" writes itself.
    // Keep both lists the same length and in the same order.
    stuffing->setDropDownItems({QStringLiteral("Local"), QStringLiteral("Terceirizado")},
                               {QStringLiteral("Local"), QStringLiteral("Armazem")});
    stuffing->setPostsAtOnce(true);
    for (const char *lookup : {"ID_ARMAZEM_EXPORTACAO", "NOTA_SAIDA", "SEQUENCIAL_TRANSPORTADORA"})
        DTVContainer->columnByField(QLatin1String(lookup))->setEditor(widgets::ColumnEditor::Button);
    DTVContainer->columnByField(QStringLiteral("OBSERVACAO_EXPEDICAO"))->setEditor(widgets::ColumnEditor::Memo);
    // This walks the columns that exist now, so it has to follow addColumns; a column added later
    // would miss the colour.
    for (widgets::GridColumn *column : DTVContainer->columns())
        column->setContentStyle({{}, NormalColour});
    // The query returns the containers of the whole order at once and the grid shares them out by
    // ID_INVOICE: with invoices 10 and 11, a row holding 11 appears only under invoice 11. No
    // query per invoice is needed.
    DTVInvoice->addDetail(DTVContainer, {QStringLiteral("ID_INVOICE")}, {QStringLiteral("ID_INVOICE")});

    // The rows are fetched through the tab's firstTime list, not while the window is being built.
    tabEntry(TabInvoices).firstTime.push_back([this] { abreContainers(); });
}

// Loads the containers of the order's current row, so the order dataset must be open and on the
// right record. Closing first makes the query run again with the new id instead of keeping the
// former order's rows.
void TF_OrdemVendaExportacaoDetalhe::abreContainers()
{
    Q_Container->close();
    Q_Container->paramByName(QStringLiteral("id_ordem_venda"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_Container->open();
}

// applyUpdates writes the posted row and commitUpdates then clears it from the cache. If the write
// throws, commitUpdates is not reached and the exception goes on to the caller.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterPost(data::DataSet &)
{
    Q_Container->applyUpdates();
    Q_Container->commitUpdates();
}

// A delete the database refuses (a container with lines, certificates, marks, notes or criteria) gives the
// row back.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterDelete(data::DataSet &)
{
    // By now the row has already left the local dataset, so a refused delete has to be undone
    // here.
    try {
        Q_Container->applyUpdates();
    } catch (...) {
        // Cancelling drops the pending changes in the cache. Posts are applied one by one as they
        // happen, so normally this delete is the only one waiting.
        Q_Container->cancelUpdates();
        // The exception is passed on so that the refusal is not swallowed, and commitUpdates below
        // is skipped.
        throw;
    }
    Q_Container->commitUpdates();
}

} // namespace zelta::exportorders

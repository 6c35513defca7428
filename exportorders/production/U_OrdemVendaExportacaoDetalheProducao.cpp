// The "Produção" tab of the export order detail window: the companies with an active production line and
// their release to produce for the order (each tick written at once on the session), and the order's
// produced boxes grouped by production line and date, ticked line by line and moved to another order by
// the label transfer window.
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "exportorders/production/ProductionStatements.h"
#include "exportorders/production/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QBoxLayout>
#include <QFrame>
#include <QToolButton>

#include <memory>
#include <stdexcept>

namespace zelta::exportorders {

using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

// The tick fields hold text, and the code compares them with these exact values; anything other
// than "1" counts as not ticked.
const QString Ticked = QStringLiteral("1");
const QString Unticked = QStringLiteral("0");

data::Field &field(const data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QLatin1String(name));
}

// A dataset of the tab: first generation on "Data_Base", cached, with an update object that holds no
// statements, so that its rows change only in the window (the release statements run on their own).
data::Query *cachedQuery(QObject *owner, const char *name, const QString &text, data::UpdateSql *&update)
{
    // The owner destroys the query, and the query destroys its update object, so `update` is a
    // borrowed pointer that must not be deleted or used after the query.
    auto *query = new data::Query(data::Generation::First, owner);
    query->setObjectName(QLatin1String(name));
    query->setDatabaseName(QStringLiteral("Data_Base"));
    query->sql().setText(text);
    query->setCachedUpdates(true);
    update = new data::UpdateSql(query);
    // The first two characters, "Q_", are dropped: "Q_EtqOv" gives "Upd_EtqOv".
    update->setObjectName(QStringLiteral("Upd_") + QLatin1String(name).mid(2));
    query->setUpdateObject(update);
    return query;
}

widgets::GridView *gridIn(QWidget *parent, const char *gridName, widgets::Grid *&grid, const char *viewName,
                          data::DataSource *source, int stretch)
{
    grid = widgets::make<widgets::Grid>(parent, QLatin1String(gridName));
    widgets::place(parent, grid, stretch);
    auto *view = new widgets::GridView(grid, QLatin1String(viewName));
    view->setDataSource(source);
    view->setEditable(true);
    view->setAllowInsert(false);
    view->setAllowDelete(false);
    grid->setRootView(view);
    return view;
}

// The column is looked up by its field, so this has to run after addColumns has created it.
void makeCheckColumn(widgets::GridView *view, const char *fieldName)
{
    widgets::GridColumn *column = view->columnByField(QLatin1String(fieldName));
    column->setEditor(widgets::ColumnEditor::CheckBox);
    column->setCheckValues(Ticked, Unticked);
}

// A statement run at once on the session, its database error turned into the message the tab shows: the
// database's own text followed by `failure`.
void runReleaseStatement(const QString &text,
                         const std::initializer_list<std::pair<const char *, data::Variant>> &binds,
                         const QString &failure)
{
    // The query lives only for this call, and values are bound by name, so the order of `binds`
    // doesn't matter but each name must be a parameter of `text`.
    data::Query statement(data::Generation::First);
    statement.setDatabaseName(QStringLiteral("Data_Base"));
    statement.sql().setText(text);
    for (const auto &[name, value] : binds)
        statement.paramByName(QLatin1String(name)).setValue(value);
    try {
        statement.execSql();
    } catch (const db::DatabaseError &error) {
        // The two texts are joined with nothing between them. Other kinds of exception pass
        // through unchanged.
        throw std::runtime_error((QString::fromUtf8(error.what()) + failure).toStdString());
    }
}

} // namespace

// Datasets come first, then their data sources, then the grids, because each step takes a pointer
// made by the one before. Nothing is opened here: AbreEmpresasProducao and AbreEtiquetasOrdem do
// that once an order is known.
void W::buildProductionTab()
{
    widgets::LayoutBuilder ui(this);
    Q_OrdemLinhaOP = cachedQuery(this, "Q_OrdemLinhaOP", statements::EmpresasProducao, Upd_OrdemLinhaOP);
    Q_OrdemLinhaOP->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setDataType(data::DataType::Float);
    // These three events carry the whole release logic: the first refuses new rows, the second
    // writes or deletes the release in the database, and the third reads the companies again when
    // a new order had to be saved on the way.
    ui.bind(Q_OrdemLinhaOP->beforeInsert, &W::Q_OrdemLinhaOPBeforeInsert);
    ui.bind(Q_OrdemLinhaOP->beforePost, &W::Q_OrdemLinhaOPBeforePost);
    ui.bind(Q_OrdemLinhaOP->afterPost, &W::Q_OrdemLinhaOPAfterPost);
    DS_OrdemLinhaOP = ui.component<data::DataSource>(QStringLiteral("DS_OrdemLinhaOP"));
    DS_OrdemLinhaOP->setDataSet(Q_OrdemLinhaOP);
    Q_EtqOv = cachedQuery(this, "Q_EtqOv", statements::EtiquetasOrdem, Upd_EtqOv);
    Q_EtqOv->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setDataType(data::DataType::Float);
    ui.bind(Q_EtqOv->afterOpen, &W::Q_EtqOvAfterOpen);
    DS_EtqOv = ui.component<data::DataSource>(QStringLiteral("DS_EtqOv"));
    DS_EtqOv->setDataSet(Q_EtqOv);

    DbtvProducao = gridIn(TabLinhaProducao, "cxGrdProducao", cxGrdProducao, "DbtvProducao", DS_OrdemLinhaOP, 1);
    widgets::addColumns(DbtvProducao, {
                                          {"EMPRESA", "Empresa", 70, QStringLiteral("0"), true},
                                          {"RAZAO_SOCIAL", "Razão Social", 320, {}, true},
                                          {"SIF", "SIF", 80, {}, true},
                                          {"LIBERADO", "Liberado", 70},
                                      });
    makeCheckColumn(DbtvProducao, "LIBERADO");
    ui.bind(DbtvProducao, &widgets::GridView::cellDoubleClicked, &W::SpeedButton8Click);
    // A changed tick passes through the distribution question first; an abort in there refuses the
    // change.
    DbtvProducao->columnByField(QStringLiteral("LIBERADO"))->onValidate = [this](QString &text) {
        confirmaDesmarcarEmpresa(text);
    };

    QFrame *labels = widgets::panel(TabLinhaProducao, QStringLiteral("pnlEtiquetasOV"), Qt::Horizontal, 3);
    QFrame *buttons = widgets::panel(labels, QStringLiteral("pnlBotoesEtiquetasOV"), Qt::Vertical);
    b_SelecionarTodosEtqOV = ui.button(buttons, QStringLiteral("b_SelecionarTodosEtqOV"), {""},
                                       {"Marcar todas etiquetas da Linha de Produção"}, widgets::Glyph::Ok);
    b_DesmarcarTodosEtqOv = ui.button(buttons, QStringLiteral("b_DesmarcarTodosEtqOv"), {""},
                                      {"Desmarcar todas etiquetas da Linha de Produção"}, widgets::Glyph::Cancel);
    b_InverterSelecaoEtqOV = ui.button(buttons, QStringLiteral("b_InverterSelecaoEtqOV"), {""},
                                       {"Inverter marcação das etiquetas da Linha de Produção"}, widgets::Glyph::Edit);
    btnTransfEtqOV = ui.button(buttons, QStringLiteral("btnTransfEtqOV"), {"Transferir"}, {}, widgets::Glyph::None);
    // The cast is unchecked and relies on widgets::panel giving the frame a box layout. The
    // stretch keeps the buttons together at the top.
    static_cast<QBoxLayout *>(buttons->layout())->addStretch(1);
    ui.bind(b_SelecionarTodosEtqOV, &W::b_SelecionarTodosEtqOVClick);
    ui.bind(b_DesmarcarTodosEtqOv, &W::b_DesmarcarTodosEtqOvClick);
    ui.bind(b_InverterSelecaoEtqOV, &W::b_InverterSelecaoEtqOVClick);
    ui.bind(btnTransfEtqOV, &W::btnTransfEtqOVClick);

    DbtvEtiquetas = gridIn(labels, "cxGrdEtiquetas", cxGrdEtiquetas, "DbtvEtiquetas", DS_EtqOv, 1);
    widgets::addColumns(DbtvEtiquetas, {
                                           {"SELECIONADO", "...", 30},
                                           {"LINHA_PRODUCAO", "Linha Produção", 200, {}, true},
                                           {"DATA_PRODUCAO", "Data Produção", 100, {}, true},
                                           {"CODIGO_PRODUTO", "Cód. Produto", 80, {}, true},
                                           {"DESCRICAO_PRODUTO", "Descrição Produto", 260, {}, true},
                                           {"NUMERO_CAIXA", "N° Etiqueta", 100, {}, true},
                                           {"PECAS", "Peças", 60, QStringLiteral(",0"), true},
                                           {"PESO_LIQUIDO", "Peso Líq.", 90, QStringLiteral(",0.000"), true},
                                           {"PESO_BRUTO", "Peso Bruto", 90, QStringLiteral(",0.000"), true},
                                           {"DATA_ETIQUETA", "Data Criação", 130, {}, true},
                                           {"USUARIO_CRIACAO", "Usuário Criação", 110, {}, true},
                                       });
    makeCheckColumn(DbtvEtiquetas, "SELECIONADO");
    // The order of the names sets the nesting: the production line gets group index 0 and is the
    // outer group, the date gets 1 and lies inside it. Both columns are then hidden as ordinary
    // columns.
    int groupIndex = 0;
    for (const char *grouping : {"LINHA_PRODUCAO", "DATA_PRODUCAO"}) {
        widgets::GridColumn *column = DbtvEtiquetas->columnByField(QLatin1String(grouping));
        column->setGroupIndex(groupIndex++);
        column->setVisible(false);
    }
    DbtvEtiquetas->columnByField(QStringLiteral("NUMERO_CAIXA"))
        ->setGroupRowSummary({widgets::SummaryKind::Count, QStringLiteral(",0"), QStringLiteral("Etiquetas -> ")});
    DbtvEtiquetas->setShowFooter(true);
    DbtvEtiquetas->setGroupFooters(widgets::GroupFooters::WhenExpanded);
    // Each amount uses one sum definition twice, for the grid's footer and for the group footers,
    // so that totals and subtotals are formatted alike.
    for (auto [name, format] :
         {std::pair{"PECAS", ",0"}, std::pair{"PESO_LIQUIDO", ",0.000"}, std::pair{"PESO_BRUTO", ",0.000"}}) {
        widgets::GridColumn *column = DbtvEtiquetas->columnByField(QLatin1String(name));
        const widgets::Summary sum{widgets::SummaryKind::Sum, QLatin1String(format)};
        column->setFooterSummary(sum);
        column->setGroupFooterSummary(sum);
    }
    // Leaving either grid posts a company tick still being edited, and with it runs the release
    // statement. Without this a tick could stay pending in the row while the user works elsewhere
    // in the window.
    for (widgets::Grid *grid : {cxGrdProducao, cxGrdEtiquetas})
        grid->onExit = [this](QWidget *) { postaEmpresasProducao(); };
}

// With the tab hidden nothing is read and the dataset stays as it was, so a caller can't count on
// fresh rows afterwards.
void W::AbreEmpresasProducao()
{
    if (widgets::isTabPageVisible(TabLinhaProducao))
        reopenForOrder(*Q_OrdemLinhaOP, QStringLiteral("ID_ORDEM_VENDA"));
}

void W::AbreEtiquetasOrdem()
{
    if (widgets::isTabPageVisible(TabLinhaProducao))
        reopenForOrder(*Q_EtqOv, QStringLiteral("ID_ORDEM_VENDA"));
}

// Rows change only through the "Liberado" tick.
void W::Q_OrdemLinhaOPBeforeInsert(data::DataSet &)
{
    data::silentAbort();
}

// Ticking a company passes without a question. Unticking one looks for a distribution made for
// this company and order; if there is one, the user must agree to lose it. The release itself
// isn't touched here: gravaLiberacaoEmpresa deletes it when the row is posted.
void W::confirmaDesmarcarEmpresa(QString &text)
{
    if (text == Ticked)
        return;
    const data::Variant company = field(*Q_OrdemLinhaOP, "EMPRESA").value();
    const data::Variant orderId = field(order(), "ID_ORDEM_VENDA").value();
    data::Query distribution(data::Generation::First);
    distribution.setDatabaseName(QStringLiteral("Data_Base"));
    distribution.sql().setText(statements::DistribuicaoEmpresa);
    distribution.paramByName(QStringLiteral("codigo_empresa")).setValue(company);
    distribution.paramByName(QStringLiteral("id_ordem_venda")).setValue(orderId);
    distribution.open();
    if (distribution.isEmpty())
        return;
    const QString question = QStringLiteral("Existe Distribuição feita para a Empresa \"%1\"!\rDeseja desmarcá-la e "
                                            "excluir os itens distribuídos relativos a esta Empresa?")
                                 .arg(field(*Q_OrdemLinhaOP, "RAZAO_SOCIAL").asString());
    // Any answer other than Yes aborts, so closing the question counts as a refusal and nothing is
    // deleted.
    if (widgets::Dialogs::message(widgets::MessageKind::Confirmation, question, widgets::Buttons::YesNo,
                                  widgets::Titles::Confirmation) != widgets::ModalResult::Yes)
        data::silentAbort();
    ExcluiDistribuicaoProducao(orderId.toDouble(), company.toDouble());
}

// The work is done before the post and not after it, because the row must still be in edit state
// to take the new keys that gravaLiberacaoEmpresa writes into it.
void W::Q_OrdemLinhaOPBeforePost(data::DataSet &DataSet)
{
    gravaLiberacaoEmpresa(DataSet);
}

// Released: a release row is written unless the row has one; not released: the row's release is deleted.
// A new order is stored first (the release refers to it), and its companies read again after the post.
void W::gravaLiberacaoEmpresa(data::DataSet &row)
{
    const data::Variant releaseId = field(row, "ID_ORDEM_VENDA_LINHA_PRODUCAO").value();
    if (field(row, "LIBERADO").asString() != Ticked) {
        runReleaseStatement(statements::ExcluiLiberacaoProducao, {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", releaseId}},
                            QStringLiteral("Problemas ao eliminar a Empresa!"));
        return;
    }
    // Holding an id doesn't prove that the release exists, since unticking deletes it but leaves
    // the id in the row. Say release 50 is unticked and ticked again: the row still holds 50, the
    // lookup finds nothing, and the code goes on to insert a new release. If the lookup does find
    // it, there is nothing to write.
    if (!releaseId.isNull() &&
        !U_ZELTA::BuscaValor(QStringLiteral("ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO"),
                             QStringLiteral("ID_ORDEM_VENDA_LINHA_PRODUCAO"),
                             QStringLiteral("ID_ORDEM_VENDA_LINHA_PRODUCAO"), QString(), releaseId)
             .isNull())
        return;
    if (isNewOrder() || order().updateStatus() == data::UpdateStatus::Inserted) {
        m_liberandoEmpresaOrdemNova = true;
        // The destructor lowers the flag on every way out of this block, so a save that throws
        // can't leave it raised.
        struct Reset
        {
            bool &flag;
            ~Reset() { flag = false; }
        } reset{m_liberandoEmpresaOrdemNova};
        gravaOrdemNova();
        // Reached only when the save succeeded. Q_OrdemLinhaOPAfterPost picks this up, since the
        // dataset can't be reopened while its row is in the middle of a post.
        m_releerEmpresasProducao = true;
    }
    // The number is drawn here, and not left to the insert, because the row needs the same key
    // below. If the insert fails, the number is simply not used.
    const double newId = U_ZELTA::ProximaSequencia(QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO"));
    // The order's id is read after the possible save above, so the release refers to the order as
    // stored.
    runReleaseStatement(statements::InsereLiberacaoProducao,
                        {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", newId},
                         {"ID_ORDEM_VENDA", field(order(), "ID_ORDEM_VENDA").value()},
                         {"CODIGO_EMPRESA", field(row, "EMPRESA").value()}},
                        QStringLiteral("Problemas ao inserir a Linha!"));
    // The row takes over the keys of the stored release, so that a later untick can delete it by
    // id. An exception from the insert skips these lines, and the row never holds the key of a
    // release that wasn't written.
    field(row, "ID_ORDEM_VENDA_LINHA_PRODUCAO").setAsFloat(newId);
    field(row, "ID_ORDEM_VENDA").setValue(field(order(), "ID_ORDEM_VENDA").value());
    field(row, "CODIGO_EMPRESA").setValue(field(row, "EMPRESA").value());
}

// After the first release of a new order: the companies its save brought (a proforma's) show too.
void W::Q_OrdemLinhaOPAfterPost(data::DataSet &)
{
    if (!m_releerEmpresasProducao)
        return;
    // Lowered before the reading, so one save leads to one extra reading, even if that reading
    // throws.
    m_releerEmpresasProducao = false;
    // The company is kept by value, because reopening the dataset loses the current row; locate
    // then puts the user back on it.
    const data::Variant company = field(*Q_OrdemLinhaOP, "EMPRESA").value();
    AbreEmpresasProducao();
    Q_OrdemLinhaOP->locate(QStringLiteral("EMPRESA"), company);
}

// Lets code that runs inside gravaOrdemNova see that the save was started by a company's tick.
bool W::liberandoEmpresaOrdemNova() const
{
    return m_liberandoEmpresaOrdemNova;
}

// Posting fires Q_OrdemLinhaOPBeforePost, so this call can write to the database, save a new order
// and throw. With no edit under way it does nothing.
void W::postaEmpresasProducao()
{
    if (Q_OrdemLinhaOP->isEditing())
        Q_OrdemLinhaOP->post();
}

// Set at each opening, with the same formats as the grid's columns.
void W::Q_EtqOvAfterOpen(data::DataSet &DataSet)
{
    field(DataSet, "PECAS").setDisplayFormat(QStringLiteral(",0"));
    for (const char *weight : {"PESO_LIQUIDO", "PESO_BRUTO"})
        field(DataSet, weight).setDisplayFormat(QStringLiteral(",0.000"));
}

// Changes the tick of all boxes on the production line of the current row, across its dates, and
// leaves the other lines alone. The buttons differ only in the change they pass.
void W::marcaEtiquetasLinha(TickChange change)
{
    data::Query &boxes = *Q_EtqOv;
    if (!boxes.isActive() || boxes.isEmpty())
        return;
    // A tick still being edited is stored first, so that Invert starts from what the user sees.
    if (boxes.isEditing())
        boxes.post();
    // Boxes without a production line come as line 0 and are one line.
    const double line = field(boxes, "ID_LINHA_PRODUCAO").asFloat();
    // Both the line and the position have to be taken before the loop, which moves the cursor away
    // from the chosen row.
    const data::Bookmark current = boxes.bookmark();
    boxes.disableControls();
    // Runs on every way out, also when a post throws. It goes back to the row first and only then
    // releases the controls, so the grid wakes on the user's row; a missing enableControls would
    // leave it frozen.
    struct Release
    {
        data::Query &boxes;
        data::Bookmark current;
        ~Release()
        {
            if (boxes.bookmarkValid(current))
                boxes.gotoBookmark(current);
            boxes.enableControls();
        }
    } release{boxes, current};
    for (boxes.first(); !boxes.eof(); boxes.next()) {
        if (field(boxes, "ID_LINHA_PRODUCAO").asFloat() != line)
            continue;
        data::Field &tick = field(boxes, "SELECIONADO");
        // Invert compares with "1" only: "1" becomes "0", while "0" or an empty field becomes "1".
        const bool ticked = change == TickChange::Tick     ? true
                            : change == TickChange::Untick ? false
                                                           : tick.asString() != Ticked;
        // Each row is posted by itself before the cursor moves on. The updates are cached and have
        // no statements, so the ticks stay in the window.
        boxes.edit();
        tick.setAsString(ticked ? Ticked : Unticked);
        boxes.post();
    }
}

void W::b_SelecionarTodosEtqOVClick()
{
    marcaEtiquetasLinha(TickChange::Tick);
}

void W::b_DesmarcarTodosEtqOvClick()
{
    marcaEtiquetasLinha(TickChange::Untick);
}

void W::b_InverterSelecaoEtqOVClick()
{
    marcaEtiquetasLinha(TickChange::Invert);
}

void W::btnTransfEtqOVClick()
{
    // The transfer window reads the ticks from this same dataset, so a tick still being edited has
    // to be posted before it opens.
    if (Q_EtqOv->isEditing())
        Q_EtqOv->post();
    // The pointer destroys the window at the end of the click, though it also has an owner;
    // otherwise each click would leave one more window alive until the detail window closes.
    const std::unique_ptr<TF_OrdemVendaExportacaoTransferenciaEtq> transfer(
        new TF_OrdemVendaExportacaoTransferenciaEtq(this, *Q_EtqOv));
    // Has to be set before the window runs, because its lookups and its check against equal orders
    // use the origin.
    transfer->vIdOrdemVendaOrigem = field(order(), "ID_ORDEM_VENDA").asFloat();
    // The modal result isn't needed: a transfer run reopens Q_EtqOv itself.
    widgets::Dialogs::runModal(transfer.get());
}

} // namespace zelta::exportorders

/*
 * Edits the shipping criteria of one container product line, each a date range with a quantity,
 * and copies a criterion to other products of the same container. The caller's line supplies the
 * keys and the quantity limit, and receives the "Sim" or "Não" mark when the window closes.
 * Posting or deleting a criterion writes it at once and then reloads the product list, which
 * follows the focused criterion. Ticking or unticking a product there runs a copy or remove
 * statement built from that criterion.
 */
#include "exportorders/containers/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"

#include "exportorders/containers/ContainerStatements.h"
#include "exportorders/containers/ContainerWindowSupport.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QToolButton>

namespace zelta::exportorders {

using namespace U_ZELTA;
using namespace containers;
namespace sqls = statements::containers;
using W = TF_OrdemVendaExportacaoCriterioExpedicaoContainer;

namespace {} // namespace

// The line is held by reference and read again in nearly every handler, so the caller's query must
// stay open on the same row for as long as the window lives.
TF_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
    QWidget *owner, data::Query &line, data::DataSource *lineSource)
    : TF_Single_Form5(owner), m_line(line)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoCriterioExpedicaoContainer"));
    setWindowTitle(QStringLiteral("Critério Expedição Container"));
    widgets::LayoutBuilder ui(this);

    Q_CriterioExpedicao = makeQuery(this, "Q_CriterioExpedicao", sqls::CriteriosExpedicao);
    Upd_CriterioExpedicao = writeAtOnce(*Q_CriterioExpedicao, "Upd_CriterioExpedicao", sqls::InsereCriterio,
                                        sqls::AlteraCriterio, sqls::ExcluiCriterio);
    // Bound after writeAtOnce, which has already put applyAtOnce on afterPost and afterDelete. The
    // two handlers bound here therefore call applyAtOnce themselves before they refresh the
    // products.
    ui.bind(Q_CriterioExpedicao->afterInsert, &W::Q_CriterioExpedicaoAfterInsert);
    ui.bind(Q_CriterioExpedicao->beforePost, &W::Q_CriterioExpedicaoBeforePost);
    ui.bind(Q_CriterioExpedicao->afterPost, &W::Q_CriterioExpedicaoAfterPost);
    ui.bind(Q_CriterioExpedicao->afterDelete, &W::Q_CriterioExpedicaoAfterDelete);
    ui.bind(Q_CriterioExpedicao->afterScroll, &W::Q_CriterioExpedicaoAfterScroll);
    DS_CriterioExpedicao = ui.component<data::DataSource>("DS_CriterioExpedicao");
    DS_CriterioExpedicao->setDataSet(Q_CriterioExpedicao);
    // The ticks are the window's own: an update object without statements lets them be posted into the list,
    // where each change runs its statement.
    Q_Produtos = makeQuery(this, "Q_Produtos", sqls::ProdutosComCriterio);
    Q_Produtos->setCachedUpdates(true);
    auto *ticks = new data::UpdateSql(Q_Produtos);
    ticks->setObjectName(QStringLiteral("Upd_Produtos"));
    Q_Produtos->setUpdateObject(ticks);
    // The handler hangs on the data set's post, not on the check box, so it runs once the ticked
    // row is posted and can read the new ALTERAR value from the field.
    ui.bind(Q_Produtos->afterPost, &W::cxGrid2DBTableView1ALTERARPropertiesChange);
    DS_Produtos = ui.component<data::DataSource>("DS_Produtos");
    DS_Produtos->setDataSet(Q_Produtos);

    QFrame *switches = widgets::panel(this, "pnlOpcoes", Qt::Horizontal);
    // Each entry holds a reference to the window's own pointer, so the loop below fills the
    // members themselves while it creates the boxes.
    const struct
    {
        widgets::CheckBox *&box;
        const char *name, *caption, *field;
    } options[] = {
        {chkPermiteCarregarProducaoDia, "chkPermiteCarregarProducaoDia", "Permite Carregar Produção Dia",
         "PERMITE_CARREGAR_PRODUCAO_DIA"},
        {chkDesativarContrato, "chkDesativarContrato", "Desativar Validação do Contrato de Produção",
         "DESATIVAR_CONTRATO"},
        {chkDesativarTolerancia, "chkDesativarTolerancia", "Desativar Tolerância", "DESATIVAR_TOLERANCIA_EXPEDICAO"},
    };
    for (const auto &option : options) {
        option.box =
            widgets::make<widgets::CheckBox>(switches, QLatin1String(option.name), QString::fromUtf8(option.caption));
        option.box->setValues(QStringLiteral("1"), QStringLiteral("0"));
        // The boxes edit the caller's line directly through its data source. Their changes belong
        // to that line and not to the criteria list.
        option.box->bind(lineSource, QLatin1String(option.field));
    }

    QFrame *criteria = widgets::panel(this, "pnlCriterios", Qt::Horizontal, 1);
    cxGrid1DBTableView1 = gridOf(criteria, "cxGrid1", cxGrid1, "cxGrid1DBTableView1", DS_CriterioExpedicao);
    widgets::addColumns(cxGrid1DBTableView1, {
                                                 {"DATA_INICIAL", "Data Inicial", 100},
                                                 {"DATA_FINAL", "Data Final", 100},
                                                 {"QUANTIDADE", "Quantidade", 100, QStringLiteral(",0.000")},
                                             });
    // Rows can be typed straight into the grid as well as added with the button, which is why the
    // keys and the checks sit on the query's events and not in the button's handler.
    cxGrid1DBTableView1->setEditable(true);
    cxGrid1DBTableView1->setAllowInsert(true);
    cxGrid1DBTableView1->setNewItemRow(true, QStringLiteral("Clique aqui para incluir um novo Registro"));
    cxGrid1DBTableView1->setEnterMovesToNextCell(true);
    QFrame *buttons = widgets::panel(criteria, "pnlBotoes", Qt::Vertical);
    b_adiciona = widgets::toolButton(buttons, QStringLiteral("b_adiciona"), QStringLiteral("Inclui Item"), {},
                                     widgets::glyph(widgets::Glyph::New));
    b_exclui = widgets::toolButton(buttons, QStringLiteral("b_exclui"), QStringLiteral("Exclui Item"), {},
                                   widgets::glyph(widgets::Glyph::Delete));
    static_cast<QBoxLayout *>(buttons->layout())->addStretch(1);
    ui.bind(b_adiciona, &W::b_adicionaClick);
    ui.bind(b_exclui, &W::b_excluiClick);

    gbProdutos = widgets::make<QGroupBox>(this, QStringLiteral("gbProdutos"), QStringLiteral("Produtos do Container"));
    new QVBoxLayout(gbProdutos);
    widgets::place(this, gbProdutos, 1);
    cxGrid2DBTableView1 = gridOf(gbProdutos, "cxGrid2", cxGrid2, "cxGrid2DBTableView1", DS_Produtos);
    widgets::addColumns(cxGrid2DBTableView1, {
                                                 {"CODIGO_EMPRESA", "Empresa", 70, {}, true},
                                                 {"CODIGO_PRODUTO", "Produto", 90, {}, true},
                                                 {"DESCRICAO", "Descrição", 300, {}, true},
                                                 {"ALTERAR", "Alterar", 60},
                                             });
    widgets::GridColumn *tick = cxGrid2DBTableView1->columnByField(QStringLiteral("ALTERAR"));
    tick->setEditor(widgets::ColumnEditor::CheckBox);
    // These values must agree with the handler of the tick, which takes 1 as copy and anything
    // else as remove.
    tick->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    cxGrid2DBTableView1->setEditable(true);
    // The product rows come from the query and exist here just to be ticked, so the grid neither
    // adds nor removes them.
    cxGrid2DBTableView1->setAllowInsert(false);
    cxGrid2DBTableView1->setAllowDelete(false);
    // The line's own product cannot be ticked, whichever product row has the focus.
    tick->setRecordReadOnly([this](int row) {
        // Both product and company must match for the row to be locked. With the line on product
        // "10" of company 1, the row for "10" of company 2 can still be ticked.
        const auto cell = [this, row](const char *name) {
            return cxGrid2DBTableView1->value(row, cxGrid2DBTableView1->columnByField(QLatin1String(name)));
        };
        return cell("CODIGO_PRODUTO").toString() == field(m_line, "CODIGO_PRODUTO").asString() &&
               cell("CODIGO_EMPRESA").toDouble() == field(m_line, "CODIGO_EMPRESA").asFloat();
    });

    ui.bind(OnShow, &W::FormShow);
    ui.bind(OnClose, &W::FormClose);
    resize(640, 480);
}

// The products are refreshed explicitly after the criteria are loaded, which also covers a line
// without criteria: the product list is then closed.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::FormShow()
{
    TF_Single_Form5::FormShow();
    reopen(*Q_CriterioExpedicao, {{"ID_CONTAINER_PRODUTO", field(m_line, "ID_CONTAINER_PRODUTO").value()}});
    atualizaProdutos();
}

// Pending edits are posted first, the criterion before the line, and the mark is set last, so that
// it reflects the criteria that were really accepted.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::FormClose(windows::CloseAction &Action)
{
    try {
        // This post goes through the same checks as any other, so an incomplete criterion is
        // refused here too and the window stays open.
        if (Q_CriterioExpedicao->isEditing())
            Q_CriterioExpedicao->post();
        if (m_line.isEditing()) {
            m_line.post();
            // The line goes back into edit mode because the mark below still has to be written
            // into it.
            m_line.edit();
        }
    } catch (...) {
        // Set before the rethrow, since the exception leaves the method and the caller must
        // already find the closing cancelled.
        Action = windows::CloseAction::None;
        throw;
    }
    if (!m_line.isEditing())
        m_line.edit();
    // The line is left in edit mode with this value unposted, so posting it is up to the caller.
    // hasCriteria later tests for the same "Sim".
    field(m_line, "CRITERIOS")
        .setAsString(Q_CriterioExpedicao->isEmpty() ? QStringLiteral("Não") : QStringLiteral("Sim"));
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::b_adicionaClick()
{
    Q_CriterioExpedicao->append();
    cxGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::b_excluiClick()
{
    // The focus returns to the grid whatever the outcome, and an empty list ends here without
    // asking the question.
    cxGrid1->setFocus(Qt::OtherFocusReason);
    if (Q_CriterioExpedicao->isEmpty())
        return;
    if (widgets::Dialogs::confirm(QStringLiteral("Deseja excluir registro?")))
        Q_CriterioExpedicao->deleteRecord();
}

// Runs for each new row, however it was started. The key is fetched now and not at post time
// because the check before the post already passes it to its query.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterInsert(data::DataSet &DataSet)
{
    field(DataSet, "ID_CRITERIO_EXP_CONTAINER")
        .setAsFloat(ProximaSequencia(QStringLiteral("ZELTA_VEN.SQ_CRITERIO_EXP_CONTAINER")));
    // These four keys tie the criterion to the product line, so the line must have them filled
    // before a criterion is added.
    for (const char *name : {"ID_CONTAINER_PRODUTO", "ID_CONTAINER", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"})
        field(DataSet, name).setValue(field(m_line, name).value());
    field(DataSet, "USUARIO_CRIACAO").setAsString(UsuarioBanco());
}

// Checks run from cheapest to dearest: missing data, then date order, then the sum that needs the
// database. Each refusal shows its message and aborts, which keeps the row in edit mode for
// correction.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoBeforePost(data::DataSet &DataSet)
{
    const data::Field &start = field(DataSet, "DATA_INICIAL");
    const data::Field &end = field(DataSet, "DATA_FINAL");
    const double quantity = field(DataSet, "QUANTIDADE").asFloat();
    if (start.isNull() || end.isNull() || quantity <= 0) {
        widgets::Dialogs::warning(QStringLiteral("Informe todos os dados para poder gravar o registro !"), Advertencia);
        data::silentAbort();
    }
    // Equal dates pass, so a criterion may cover a single day.
    if (start.asDateTime() > end.asDateTime()) {
        widgets::Dialogs::error(QStringLiteral("A Data Final deverá ser maior que a Data Inicial! "));
        data::silentAbort();
    }
    data::Query others(data::Generation::First);
    others.setDatabaseName(QStringLiteral("Data_Base"));
    others.sql().setText(sqls::TotalOutrosCriterios);
    reopen(others, {{"ID_CONTAINER_PRODUTO", field(DataSet, "ID_CONTAINER_PRODUTO").value()},
                    {"ID_CRITERIO_EXP_CONTAINER", field(DataSet, "ID_CRITERIO_EXP_CONTAINER").value()}});
    // The stored sum and this row's quantity together may reach the line's quantity but not exceed
    // it. With a line of 100 and 60 in the sum, 40 gives 100 and is accepted, while 50 gives 110
    // and is refused.
    const double total = field(others, "QUANTIDADE").asFloat() + quantity;
    const double lineQuantity = field(m_line, "QUANTIDADE").asFloat();
    if (total > lineQuantity) {
        // Fifteen significant digits keep large quantities readable: with the default of six,
        // 1234567.5 would be shown as 1.23457e+06.
        widgets::Dialogs::warning(QStringLiteral("A Soma das Quantidades informada nos critérios(") +
                                      QString::number(total, 'g', 15) +
                                      QStringLiteral(") ultrapassou a quantidade do item do container(") +
                                      QString::number(lineQuantity, 'g', 15) + QStringLiteral(")!"),
                                  Advertencia);
        data::silentAbort();
    }
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterPost(data::DataSet &DataSet)
{
    // The write comes first so that the product query below runs against the database with the
    // criterion already in it.
    applyAtOnce(DataSet);
    atualizaProdutos();
}

// After the delete another criterion may have the focus, or none is left, and the refresh handles
// both cases.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterDelete(data::DataSet &DataSet)
{
    applyAtOnce(DataSet);
    atualizaProdutos();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterScroll(data::DataSet &)
{
    // A row still being typed has no settled dates or quantity to search with. Its post refreshes
    // the products instead.
    if (!Q_CriterioExpedicao->isEditing())
        atualizaProdutos();
}

// The products are looked up by the criterion's dates, quantity and container, not by its key.
// Changing one of those values therefore changes what the list is asked for, and a reload must
// follow.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::atualizaProdutos()
{
    if (Q_CriterioExpedicao->isEmpty()) {
        // Without a criterion there is nothing to copy, so the list is closed and does not keep
        // rows from the previous one.
        Q_Produtos->close();
        return;
    }
    reopen(*Q_Produtos, {{"data_inicial", field(*Q_CriterioExpedicao, "DATA_INICIAL").value()},
                         {"data_final", field(*Q_CriterioExpedicao, "DATA_FINAL").value()},
                         {"quantidade", field(*Q_CriterioExpedicao, "QUANTIDADE").value()},
                         {"id_container", field(m_line, "ID_CONTAINER").value()}});
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::cxGrid2DBTableView1ALTERARPropertiesChange(
    data::DataSet &DataSet)
{
    // The tick has no update statement of its own, so its cached change is settled without
    // applyUpdates. The real write is the statement run below.
    Q_Produtos->commitUpdates();
    // The line's own row already holds the criterion, so it is neither copied onto itself nor
    // removed from here. This guard compares the product's sequence number, whereas the grid's
    // lock compares the product code.
    if (field(DataSet, "SEQUENCIAL_PRODUTO").asFloat() == field(m_line, "SEQUENCIAL_PRODUTO").asFloat() &&
        field(DataSet, "CODIGO_EMPRESA").asFloat() == field(m_line, "CODIGO_EMPRESA").asFloat())
        return;
    data::Query statement(data::Generation::First);
    statement.setDatabaseName(QStringLiteral("Data_Base"));
    statement.sql().setText(field(DataSet, "ALTERAR").asFloat() == 1 ? sqls::CopiaCriterio : sqls::RemoveCriterio);
    // The target comes from the ticked row and the source from the focused criterion.
    // ID_CONTAINER_PRODUTO is thus the key of the line being edited, not of the ticked product.
    // Both statements receive the same seven parameters, so a change to one text must keep these
    // names.
    for (const char *name : {"ID_CONTAINER", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"})
        statement.paramByName(QLatin1String(name)).setValue(field(DataSet, name).value());
    for (const char *name : {"ID_CONTAINER_PRODUTO", "DATA_INICIAL", "DATA_FINAL", "QUANTIDADE"})
        statement.paramByName(QLatin1String(name)).setValue(field(*Q_CriterioExpedicao, name).value());
    statement.execSql();
}

} // namespace zelta::exportorders

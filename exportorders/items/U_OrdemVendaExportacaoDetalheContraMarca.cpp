/*
 * Edits one counter-mark of an export order with its items and checks the quantities before it is
 * stored. When the window shows, montaItens merges the counter-mark's stored items with the
 * order's products into one cached list, where the user ticks rows and changes quantities. Posting
 * the counter-mark runs Q_ContraMarcaBeforePost, which drops unticked rows and checks the others
 * against production, the order item and the market's maximum. OnCommit then writes the item rows.
 * The product query belongs to the detail window, and both the building and the checks move its
 * current row.
 */
#include "exportorders/items/U_OrdemVendaExportacaoDetalheContraMarca.h"

#include "exportorders/items/ItemStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QBoxLayout>
#include <QGroupBox>

#include <memory>

namespace zelta::exportorders {

namespace {

// Registered during static initialisation under number 10; the window itself is made when the
// lambda is called.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration
    counterMarkSatellite({10, QStringLiteral("F_OrdemVendaExportacaoDetalheContraMarca"),
                          [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
                              return windows::createForm<TF_OrdemVendaExportacaoDetalheContraMarca>(detail);
                          }});

QString text(const data::DataSet &dataSet, const char *field)
{
    return dataSet.fieldByName(QLatin1String(field)).asString();
}

double number(const data::DataSet &dataSet, const char *field)
{
    return dataSet.fieldByName(QLatin1String(field)).asFloat();
}

// Does not return, so a check that calls it needs no else: the code after the check runs with the
// rule met. The user has seen the reason by the time silentAbort ends the running post.
[[noreturn]] void recusa(const QString &message)
{
    widgets::Dialogs::error(message);
    data::silentAbort();
}

// A statement of the order's items, opened with its parameters.
std::unique_ptr<data::Query> opened(const QString &sql,
                                    std::initializer_list<std::pair<const char *, data::Variant>> params)
{
    // Each call makes a query of its own, so a check does not disturb the queries behind the
    // grids. The caller owns the result, and it is freed at the end of the caller's scope.
    auto made = std::make_unique<data::Query>(data::Generation::First);
    made->setDatabaseName(QStringLiteral("Data_Base"));
    made->sql().setText(sql);
    for (const auto &[name, value] : params)
        made->paramByName(QLatin1String(name)).setValue(value);
    made->open();
    return made;
}

} // namespace

TF_OrdemVendaExportacaoDetalheContraMarca::TF_OrdemVendaExportacaoDetalheContraMarca(
    TF_OrdemVendaExportacaoDetalhe &detail)
    : TF_DetailGrid5(&detail), m_detail(detail)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheContraMarca"));
    setWindowTitle(QStringLiteral("Detalhes Contra Marca"));
    widgets::LayoutBuilder ui(this);

    Q_ContraMarcaItem = ui.component<data::Query>(QStringLiteral("Q_ContraMarcaItem"), data::Generation::First);
    Q_ContraMarcaItem->setDatabaseName(QStringLiteral("Data_Base"));
    // Item changes wait in the cache until OnCommit applies them, so building the list and ticking
    // rows writes nothing to the database.
    Q_ContraMarcaItem->setCachedUpdates(true);
    Q_ContraMarcaItem->sql().setText(statements::items::ItensContraMarca);
    Q_ContraMarcaItem->paramByName(QStringLiteral("id_ordem_venda_contra_marca")).setDataType(data::DataType::Float);
    Upd_ContraMarcaItem = ui.component<data::UpdateSql>(QStringLiteral("Upd_ContraMarcaItem"));
    Upd_ContraMarcaItem->setInsertSql(statements::items::InsereItemContraMarca);
    Upd_ContraMarcaItem->setModifySql(statements::items::AlteraItemContraMarca);
    Upd_ContraMarcaItem->setDeleteSql(statements::items::ExcluiItemContraMarca);
    Q_ContraMarcaItem->setUpdateObject(Upd_ContraMarcaItem);
    // Posts made by montaItens are passed over: the name rule needs the finished list and its
    // locate moves the current row, so montaItens applies it once at the end.
    Q_ContraMarcaItem->afterPost = [this](data::DataSet &) {
        if (!m_montando)
            AplicaRegraNome();
    };
    DS_ContraMarcaItem = ui.component<data::DataSource>(QStringLiteral("DS_ContraMarcaItem"));
    DS_ContraMarcaItem->setDataSet(Q_ContraMarcaItem);
    // The counter-mark query belongs to the detail window, but its check is hooked up here because
    // it needs this window's item list. The handler keeps a pointer to this window, which
    // therefore has to exist whenever that query is posted.
    detail.Q_ContraMarca->beforePost = [this](data::DataSet &DataSet) { Q_ContraMarcaBeforePost(DataSet); };

    QFrame *body = widgets::panel(this, QStringLiteral("pnlContraMarca"), Qt::Vertical, 1);
    edtContraMarca =
        widgets::labelled<widgets::Edit>(body, QStringLiteral("edtContraMarca"), QStringLiteral("Contra Marca"), 300);
    edtContraMarca->bind(detail.DS_ContraMarca, QStringLiteral("CONTRA_MARCA"));
    grbItens = widgets::make<QGroupBox>(body, QStringLiteral("grbItens"), QStringLiteral("Itens"));
    new QVBoxLayout(grbItens);
    widgets::place(body, grbItens, 1);
    grdContraMarca = widgets::make<widgets::Grid>(grbItens, QStringLiteral("grdContraMarca"));
    widgets::place(grbItens, grdContraMarca, 1);
    auto *view = new widgets::GridView(this, QStringLiteral("grdContraMarcaDBBandedTableView1"));
    grdContraMarcaDBBandedTableView1 = view;
    view->setDataSource(DS_ContraMarcaItem);
    view->setEditable(true);
    view->setAllowInsert(false);
    view->setAllowDelete(false);
    const int product = view->addBand(QString());
    const int quantity = view->addBand(QStringLiteral("Quantidade"));
    widgets::addColumns(view, {
                                  {"SELECIONADO", "Habilitar", 60},
                                  {"CODIGO_PRODUTO", "Produto", 80, {}, true},
                                  {"DESCRICAO_PRODUTO", "Descrição", 300, {}, true},
                                  {"DESC_TIPO_UNIDADE", "Tipo", 70, {}, true},
                                  {"QUANTIDADE", "Volume", 100},
                                  {"VOLUME", "VOLUME", 80, {}, true},
                              });
    for (widgets::GridColumn *column : view->columns())
        column->setBand(column->fieldName() == QLatin1String("DESC_TIPO_UNIDADE") ||
                                column->fieldName() == QLatin1String("QUANTIDADE")
                            ? quantity
                            : product);
    widgets::GridColumn *tick = view->columnByField(QStringLiteral("SELECIONADO"));
    tick->setEditor(widgets::ColumnEditor::CheckBox);
    // montaItens sets the same 1 and 0 from code, and Q_ContraMarcaBeforePost compares the field's
    // text with 1, so the values have to agree in all three places.
    tick->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    widgets::GridColumn *amount = view->columnByField(QStringLiteral("QUANTIDADE"));
    amount->setPostsAtOnce(true);
    view->columnByField(QStringLiteral("VOLUME"))->setVisible(false);
    view->setShowFooter(true);
    amount->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral("#,##0.00"), {}, QStringLiteral("VOLUME")});
    grdContraMarca->setRootView(view);

    FirstTabField = edtContraMarca;
    setActiveControl(edtContraMarca);
}

TF_OrdemVendaExportacaoDetalheContraMarca::~TF_OrdemVendaExportacaoDetalheContraMarca() = default;

// The items are stored after the counter-mark, inside the same save.
void TF_OrdemVendaExportacaoDetalheContraMarca::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    // A deletion leaves the cache unapplied: montaItens also appends rows that were just offered
    // to the user, and these must not be inserted for a counter-mark that is going away.
    OnCommit = [this](bool deleting) {
        if (!deleting)
            Q_ContraMarcaItem->applyUpdates();
    };
    FirstTabField = edtContraMarca;
}

void TF_OrdemVendaExportacaoDetalheContraMarca::FormShow()
{
    TF_DetailGrid5::FormShow();
    // The list is built anew at each showing, since the current counter-mark and the quantities
    // held by the others can differ from the last time.
    montaItens();
}

data::Query &TF_OrdemVendaExportacaoDetalheContraMarca::produtos() const
{
    return *m_detail.Q_Produto;
}

data::Query &TF_OrdemVendaExportacaoDetalheContraMarca::ordem() const
{
    return *m_detail.listWindow().MainTable;
}

// The answer holds while the counter-mark is being entered and turns false once its row has been
// posted, so montaItens has to run before that to treat it as new.
bool TF_OrdemVendaExportacaoDetalheContraMarca::isNew() const
{
    return m_detail.Q_ContraMarca->state() == data::DataSetState::Insert;
}

// What the order's other counter-mark items hold of the current order item's product; the counter-mark
// item of the tab's current row does not count (none does for a new counter-mark).
double TF_OrdemVendaExportacaoDetalheContraMarca::quantidadeAlocada(double idItemContraMarca)
{
    // The sum comes from the database, so quantities changed in this window and not yet saved are
    // not in it. The product is taken from the current row of the product query, which the caller
    // has to position first.
    const auto allocated =
        opened(statements::items::QuantidadeAlocada,
               {{"id_ordem_venda", ordem().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value()},
                {"id_ov_contra_marca_item", idItemContraMarca},
                {"codigo_produto", produtos().fieldByName(QStringLiteral("CODIGO_PRODUTO")).value()}});
    return number(*allocated, "quantidade");
}

// One row per order item: the counter-mark's own items ticked, the others added with what remains of
// them (ticked for a new counter-mark, whose rows with nothing left are left out).
void TF_OrdemVendaExportacaoDetalheContraMarca::montaItens()
{
    data::Query &items = *Q_ContraMarcaItem;
    const data::Variant id = m_detail.Q_ContraMarca->fieldByName(QStringLiteral("ID_ORDEM_VENDA_CONTRA_MARCA")).value();
    const bool nova = isNew();
    const double proprioItem = nova ? 0 : number(*m_detail.Q_ContraMarca, "ID_OV_CONTRA_MARCA_ITEM");
    widgets::GridColumn *volume = grdContraMarcaDBBandedTableView1->columnByField(QStringLiteral("QUANTIDADE"));
    m_montando = true;
    items.close();
    items.paramByName(QStringLiteral("id_ordem_venda_contra_marca")).setValue(id);
    items.open();
    data::Query &order = produtos();
    // The loop itself moves the product query, and quantidadeAlocada reads its current row, so the
    // remainder belongs to the product of this pass.
    for (order.first(); !order.eof(); order.next()) {
        volume->setCaption(text(order, "DESCRICAO_TIPO_UNIDADE"));
        // With 100 in the order item and 60 held by other counter-marks, 40 remain. That figure
        // becomes the proposed quantity of an added row, and the VOLUME of found and added rows
        // alike.
        const double remaining = number(order, "QUANTIDADE") - quantidadeAlocada(proprioItem);
        // A match means the product is already an item of this counter-mark. Its row is ticked and
        // keeps its stored QUANTIDADE, which is not replaced by the remainder.
        if (items.locate(QStringLiteral("CODIGO_PRODUTO;ID_ORDEM_VENDA_CONTRA_MARCA"),
                         {order.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value(), id})) {
            items.edit();
            items.fieldByName(QStringLiteral("SELECIONADO")).setValue(1.0);
        } else {
            items.append();
            items.fieldByName(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"))
                .setValue(U_ZELTA::ProximaSequencia(statements::items::SequenciaItemContraMarca));
            items.fieldByName(QStringLiteral("ID_ORDEM_VENDA_CONTRA_MARCA")).setValue(id);
            items.fieldByName(QStringLiteral("QUANTIDADE")).setValue(remaining);
            items.fieldByName(QStringLiteral("SELECIONADO")).setValue(nova ? 1.0 : 0.0);
            // The sequence number drawn above goes unused when the row is cancelled. For an
            // existing counter-mark the row stays, unticked and with quantity 0; ticking it
            // without entering a quantity is refused when the counter-mark is posted.
            if (nova && remaining == 0) {
                items.cancel();
                continue;
            }
        }
        // Found and added rows both take these values, so a stored item also shows the order
        // item's present description and unit.
        for (auto [target, source] :
             {std::pair{"CODIGO_PRODUTO", "CODIGO_PRODUTO"}, std::pair{"ID_ORDEM_VENDA_ITEM", "ID_ORDEM_VENDA_ITEM"},
              std::pair{"SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO"}, std::pair{"DESCRICAO_PRODUTO", "DESC_PRODUTO"},
              std::pair{"DESC_TIPO_UNIDADE", "DESCRICAO_TIPO_UNIDADE"}})
            items.fieldByName(QLatin1String(target)).setValue(order.fieldByName(QLatin1String(source)).value());
        items.fieldByName(QStringLiteral("VOLUME")).setValue(remaining);
        items.post();
    }
    m_montando = false;
    AplicaRegraNome();
    items.fieldByName(QStringLiteral("QUANTIDADE"))
        .setDisplayFormat(text(order, "TIPO_UNIDADE") == QLatin1String("P") ? QStringLiteral(",0.00")
                                                                            : QStringLiteral(",0"));
}

void TF_OrdemVendaExportacaoDetalheContraMarca::AplicaRegraNome()
{
    // A stored counter-mark with a ticked item has its name locked; posting the last tick off
    // opens it again, and a new counter-mark stays editable throughout. When the search succeeds,
    // it also makes the ticked row it found the current one.
    const bool locked = !isNew() && Q_ContraMarcaItem->locate(QStringLiteral("SELECIONADO"), data::Variant(1.0));
    edtContraMarca->setReadOnly(locked);
    edtContraMarca->setColor(locked ? widgets::Colors::BtnFace : widgets::Colors::Window);
}

// Reduces the list to its ticked rows and checks each before the counter-mark's own row is posted.
// A refusal leaves through recusa, so the post does not go on and the total is not reached.
void TF_OrdemVendaExportacaoDetalheContraMarca::Q_ContraMarcaBeforePost(data::DataSet &DataSet)
{
    data::Query &items = *Q_ContraMarcaItem;
    // A tick or quantity still being edited is posted first, so the checks work on what the user
    // last entered.
    if (items.isEditing())
        items.post();
    double total = 0;
    items.first();
    while (!items.eof()) {
        if (text(items, "SELECIONADO") != QLatin1String("1")) {
            // Deleting makes the following row current, so the loop continues without next, which
            // would skip a row. With ticks 1, 0, 1 the second pass deletes the middle row and the
            // third reads the last one.
            items.deleteRecord();
            continue;
        }
        const double quantidade = number(items, "QUANTIDADE");
        if (quantidade <= 0)
            recusa(QStringLiteral("Atenção! É Necessário informar a quantidade!"));
        const auto programmed =
            opened(statements::items::QuantidadeProgramada,
                   {{"id_ov_contra_marca_item", items.fieldByName(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")).value()}});
        // The quantity may equal what is programmed in production but not fall below it: with 50
        // programmed, 50 passes and 49 is refused.
        if (quantidade < number(*programmed, "quantidade_produzir"))
            recusa(QStringLiteral("Atenção! A Quantidade da Contra Marca não pode ser menor que a programada na Ordem "
                                  "de Produção (") +
                   text(*programmed, "OP") + QStringLiteral(") ! "));
        // Besides checking, this call moves the product query to the item's product, which is
        // where confereMaximoMercado later reads the unit.
        confereItem(DataSet, quantidade);
        total += quantidade;
        items.next();
    }
    confereMaximoMercado(total);
}

// The product's quantity in all the order's counter-marks stays within the order item's.
void TF_OrdemVendaExportacaoDetalheContraMarca::confereItem(const data::DataSet &contraMarca, double quantidade)
{
    const data::DataSet &items = *Q_ContraMarcaItem;
    const data::Variant code = items.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value();
    // The product query may stand on another row after the list was built, so it is moved to this
    // item's product before its quantity and description are read.
    produtos().locate(QStringLiteral("CODIGO_PRODUTO"), code);
    const auto others =
        opened(statements::items::QuantidadeAlocadaNomes,
               {{"id_ordem_venda", ordem().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value()},
                {"id_ov_contra_marca_item", items.fieldByName(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")).value()},
                {"codigo_produto", code}});
    // Using up the order item exactly is allowed: with 100 ordered and 60 in the other
    // counter-marks, 40 passes and 41 is refused.
    if (number(*others, "quantidade") + quantidade > number(produtos(), "QUANTIDADE"))
        recusa(QStringLiteral("Atenção! Peso programado nas contra marcas (") + text(contraMarca, "CONTRA_MARCA") +
               QStringLiteral("), é maior que o informado para o item da O.V, produto (") + code.toText() +
               QStringLiteral(" - ") + text(produtos(), "DESC_PRODUTO") + QStringLiteral(")! "));
}

// The counter-mark's total within its market's maximum: by weight when the order item made current last
// is a weight item, else by boxes.
void TF_OrdemVendaExportacaoDetalheContraMarca::confereMaximoMercado(double total)
{
    const data::DataSet &contraMarca = *m_detail.Q_ContraMarca;
    // The placeholder takes the name of the measure that was exceeded, and the failing check
    // appends its own limit and unit.
    const QString mercado = QStringLiteral("Atenção! A soma do %1 dos Itens da Contra Marca é maior que o máximo "
                                           "permitido no mercado de destino ") +
                            text(ordem(), "ID_DESTINO_ABATE") + QStringLiteral(" - ") +
                            text(ordem(), "DESCRICAO_DESTINO_ABATE") + QStringLiteral(", ");
    const QString unit = text(produtos(), "DESCRICAO_TIPO_UNIDADE");
    const double maximoPeso = number(contraMarca, "QUANTIDADE_MAXIMA_PESO");
    const double maximoVolume = number(contraMarca, "QUANTIDADE_MAXIMA_VOLUME");
    // Each maximum is held against its own unit, and reaching it is allowed: with a maximum weight
    // of 25000, a total of 25000 passes and 25001 is refused.
    if (total > maximoPeso && unit == QLatin1String("Peso"))
        recusa(mercado.arg(QStringLiteral("Peso")) + data::formatFloat(QStringLiteral("#,##0"), maximoPeso) +
               QStringLiteral(" Kg! "));
    if (total > maximoVolume && unit == QLatin1String("Unidade"))
        recusa(mercado.arg(QStringLiteral("valume")) + data::formatFloat(QStringLiteral("##0"), maximoVolume) +
               QStringLiteral(" Caixas! "));
}

} // namespace zelta::exportorders

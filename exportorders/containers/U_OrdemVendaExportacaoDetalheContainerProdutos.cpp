// The "Produtos" tab of the container window: the container's product lines, edited one at a time in the
// product line window and written at once; their defaults, checks, totals and shipping sequences. The
// grid's bands size themselves to their visible columns.
#include "exportorders/containers/ContainerStatements.h"
#include "exportorders/containers/ContainerWindowSupport.h"
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

namespace zelta::exportorders {

using namespace U_ZELTA;
using namespace containers;
namespace sqls = statements::containers;
using W = TF_OrdemVendaExportacaoDetalheContainer;

namespace {

// The part after the semicolon is the form for negatives: -1.5 appears as (1.500). Freight shares
// this three-decimal format with the quantities.
const QString Quantity = QStringLiteral(",0.000;(,0.000)");
const QString Price = QStringLiteral(",0.00000;(,0.00000)");
const QString Money = QStringLiteral(",0.00;(,0.00)");

// A statement of one row read with its parameters; empty when it finds none.
struct OneRow
{
    // The statement runs in the constructor, so the object is ready to be asked as soon as it is
    // declared. The parameter names must match those in the statement text.
    explicit OneRow(const QString &text, std::initializer_list<std::pair<const char *, data::Variant>> params)
    {
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.sql().setText(text);
        reopen(query, params);
    }
    // Ask this before value(), which reads the current row; the callers below supply their own
    // fallback when nothing was found.
    bool found() const { return !query.isEmpty(); }
    data::Variant value(int column = 0) const { return query.field(column).value(); }
    data::Query query{data::Generation::First};
};

// The checks that call this have no return after it: they count on silentAbort to leave the
// handler and so stop the post.
void warnAndAbort(const QString &text)
{
    widgets::Dialogs::warning(text, Advertencia);
    data::silentAbort();
}

} // namespace

// Creates the datasets first, then the grid that shows them, then the buttons and menu. The
// handlers are bound to the line query itself, so a line posted or deleted from the grid or from
// the line window goes through the same checks, totals and writes.
void TF_OrdemVendaExportacaoDetalheContainer::buildProductsTab()
{
    widgets::LayoutBuilder ui(this);
    Q_ContainerProduto = makeQuery(this, "Q_ContainerProduto", sqls::ProdutosContainer);
    // Pairs the list query with its insert, update and delete statements; applyAtOnce, called
    // after each post and delete, is the step that sends the change.
    Upd_ContainerProduto = writeAtOnce(*Q_ContainerProduto, "Upd_ContainerProduto", sqls::InsereContainerProduto,
                                       sqls::AlteraContainerProduto, sqls::ExcluiContainerProduto);
    ui.bind(Q_ContainerProduto->afterInsert, &W::Q_ContainerProdutoAfterInsert);
    ui.bind(Q_ContainerProduto->beforePost, &W::Q_ContainerProdutoBeforePost);
    ui.bind(Q_ContainerProduto->afterPost, &W::Q_ContainerProdutoAfterPost);
    ui.bind(Q_ContainerProduto->beforeDelete, &W::Q_ContainerProdutoBeforeDelete);
    ui.bind(Q_ContainerProduto->afterDelete, &W::Q_ContainerProdutoAfterDelete);
    ui.bind(Q_ContainerProduto->afterOpen, &W::Q_ContainerProdutoAfterOpen);
    DS_ContainerProduto = ui.component<data::DataSource>("DS_ContainerProduto");
    DS_ContainerProduto->setDataSet(Q_ContainerProduto);
    // Feeds the drop-down of the LOCAL_EXPEDICAO column below: the cell stores CODIGO and the list
    // shows DESCRICAO.
    Q_LocalExpedicao = makeQuery(this, "Q_LocalExpedicao", sqls::LocaisExpedicao);
    DS_LocalExpedicao = ui.component<data::DataSource>("DS_LocalExpedicao");
    DS_LocalExpedicao->setDataSet(Q_LocalExpedicao);

    QFrame *page = widgets::panel(tabProdutos, "pnlProdutos", Qt::Horizontal, 1);
    cxGridProdutos = widgets::make<widgets::Grid>(page, QStringLiteral("cxGridProdutos"));
    widgets::place(page, cxGridProdutos, 1);
    DTVProdutos = new widgets::GridView(cxGridProdutos, QStringLiteral("DTVProdutos"));
    DTVProdutos->setDataSource(DS_ContainerProduto);
    cxGridProdutos->setRootView(DTVProdutos);
    // clang-format off
    const struct { const char *field, *caption; int width; QString format; int band; } columns[] = {
        {"CODIGO_EMPRESA",                "Empresa",          60, QStringLiteral("0"), 0},
        {"SEQUENCIA_EMBARQUE",            "Seq.",             40, QStringLiteral("0"), 0},
        {"CODIGO_PRODUTO",                "Produto",          70, {},                  0},
        {"DESCRICAO_PRODUTO",             "Descrição",       220, {},                  0},
        {"DESCRICAO_TIPO_UNIDADE",        "Und",              60, {},                  0},
        {"QUANTIDADE",                    "Quantidade",       90, Quantity,            0},
        {"LOCAL_EXPEDICAO",               "Expedir",          80, {},                  0},
        {"QUANTIDADE_EXPEDIDO",           "Und",              80, QStringLiteral("0"), 1},
        {"PESO_EXPEDIDO",                 "Peso Liq.",        90, Quantity,            1},
        {"PESO_BRUTO_EXPEDIDO",           "Peso Bruto",       90, Quantity,            1},
        {"VALOR_UNITARIO_FOB",            "Vlr Unitário FOB", 105, Price,              2},
        {"VALOR",                         "Vlr Unitário",     95, Price,               2},
        {"VALOR_TOTAL_FOB",               "Vlr Total FOB",    95, Money,               2},
        {"VALOR_FRETE",                   "Vlr Frete",        80, Quantity,            2},
        {"VALOR_TOTAL",                   "Vlr Total Venda", 100, Money,               2},
        {"VALOR_DESCONTO_TRANSFERENCIA",  "Vlr Desconto",     90, Price,               3},
        {"VALOR_TOTAL_FOB_TRANSFERENCIA", "Vlr  Total Fob",   95, Money,               3},
        {"VALOR_TOTAL_TRANSFERENCIA",     "Vlr Total",        95, Money,               3},
        {"CRITERIOS",                     "Critérios",        70, {},                  4},
    };
    // clang-format on
    DTVProdutos->addBand({});
    // The band added just before, without a caption, is number 0, and these follow as 1 to 4. The
    // last figure of each entry in the column table is this position, so adding or moving a band
    // means renumbering the entries: QUANTIDADE_EXPEDIDO, with 1, stands under "Estufado".
    for (const char *band : {"Estufado", "Venda", "Venda (Descontos Transferência)", "Critérios"})
        DTVProdutos->addBand(QString::fromUtf8(band));
    for (const auto &entry : columns) {
        widgets::GridColumn *column =
            DTVProdutos->addColumn(QStringLiteral("DTVProdutos") + QLatin1String(entry.field),
                                   QLatin1String(entry.field), QString::fromUtf8(entry.caption), entry.width);
        column->setDisplayFormat(entry.format);
        column->setBand(entry.band);
        // Every column starts out read-only; the shipping place is opened again after the loop, so
        // its settings have to stay below it.
        column->setReadOnly(true);
    }
    widgets::GridColumn *place = DTVProdutos->columnByField(QStringLiteral("LOCAL_EXPEDICAO"));
    place->setReadOnly(false);
    place->setEditor(widgets::ColumnEditor::DropDown);
    place->setDropDownSource(DS_LocalExpedicao, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    // The shipping place can be changed straight in the grid, without the line window. Posting it
    // still runs Q_ContainerProdutoBeforePost with all its checks, so a change of place can be
    // refused because of the line's company, product, price or sequence.
    place->setPostsAtOnce(true);
    // The names in both footer lists must also be in the column table above, since the column
    // found is used directly.
    for (const char *name : {"QUANTIDADE", "QUANTIDADE_EXPEDIDO", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO"})
        DTVProdutos->columnByField(QLatin1String(name))
            ->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral(",0.000")});
    for (const char *name :
         {"VALOR_TOTAL", "VALOR_TOTAL_FOB", "VALOR_TOTAL_TRANSFERENCIA", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
        DTVProdutos->columnByField(QLatin1String(name))
            ->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral(",0.00")});
    DTVProdutos->setShowFooter(true);
    DTVProdutos->setEditable(true);
    // New lines and deletions have to come from the buttons or the menu, which lead to the line
    // window's NovoRegistro and ExcluiRegistro; the grid itself offers neither.
    DTVProdutos->setAllowInsert(false);
    DTVProdutos->setAllowDelete(false);
    DTVProdutos->setEnterMovesToNextCell(true);
    ui.bind(cxGridProdutos, &widgets::Grid::recordDoubleClicked, &W::b_alteraClick);

    QFrame *buttons = widgets::panel(page, "pnlBotoesProdutos", Qt::Vertical);
    b_adiciona = widgets::toolButton(buttons, QStringLiteral("b_adiciona"), QStringLiteral("Inclui Item"), {},
                                     widgets::glyph(widgets::Glyph::New));
    b_altera = widgets::toolButton(buttons, QStringLiteral("b_altera"), QStringLiteral("Altera Item"), {},
                                   widgets::glyph(widgets::Glyph::Edit));
    b_exclui = widgets::toolButton(buttons, QStringLiteral("b_exclui"), QStringLiteral("Exclui Item"), {},
                                   widgets::glyph(widgets::Glyph::Delete));
    static_cast<QBoxLayout *>(buttons->layout())->addStretch(1);
    ui.bind(b_adiciona, &W::b_adicionaClick);
    ui.bind(b_altera, &W::b_alteraClick);
    ui.bind(b_exclui, &W::b_excluiClick);
    // The window's child-grid menu acts on the product lines, each item only while its button is enabled.
    widgets::onClick(Adiciona1, this, [this] {
        // Clicking the button instead of calling the handler keeps the menu under the same lock:
        // when HabilitaBotoesItem disables the button, the menu item does nothing.
        if (b_adiciona->isEnabled())
            b_adiciona->click();
    });
    widgets::onClick(Exclui1, this, [this] {
        if (b_exclui->isEnabled())
            b_exclui->click();
    });
    // The menu offers no change item for product lines; a line is changed with b_altera or by a
    // double click on the grid.
    Modifica1->setVisible(false);
    Modifica1->setEnabled(false);
    widgets::attachPopupMenu(cxGridProdutos, PopupMenu2);
}

// Reads the lines of the current container again. The cursor's place is not kept, so a caller that
// needs it must note the line's id beforehand and locate it afterwards, as b_alteraClick does.
void TF_OrdemVendaExportacaoDetalheContainer::abreProdutos()
{
    reopen(*Q_ContainerProduto, {{"id_container", containerId()}});
}

// Stores the container first, then sets the window's locks, and only then starts the new line,
// whose defaults come from Q_ContainerProdutoAfterInsert. The list is read again when the window
// returns.
void TF_OrdemVendaExportacaoDetalheContainer::b_adicionaClick()
{
    storeContainer(false);
    lockLineWindowByContainer();
    m_lineWindow->NovoRegistro(*Q_ContainerProduto);
    abreProdutos();
}

void TF_OrdemVendaExportacaoDetalheContainer::b_alteraClick()
{
    if (Q_ContainerProduto->isEmpty())
        return;
    // The id is taken now because abreProdutos replaces the rows; the locate at the end uses it to
    // bring the cursor back to the line that was changed.
    const data::Variant line = field(*Q_ContainerProduto, "ID_CONTAINER_PRODUTO").value();
    lockLineWindowByContainer();
    m_lineWindow->AlteraRegistro(*Q_ContainerProduto);
    abreProdutos();
    Q_ContainerProduto->locate(QStringLiteral("ID_CONTAINER_PRODUTO"), line);
}

// The one line window serves every container: its locks are set from this container at each opening, new
// line or change, so that a released container opened before leaves no lock on the next one's lines.
void TF_OrdemVendaExportacaoDetalheContainer::lockLineWindowByContainer()
{
    // A filled SEQUENCIAL_PEDIDO is what counts as released for shipping.
    m_lineWindow->containerLiberadoExpedicao = !field(m_containers, "SEQUENCIAL_PEDIDO").isNull();
    data::Query &parameters = exportParameters();
    const double duza = field(parameters, "UTILIZA_INTEGRACAO_DUZA").asFloat();
    // Editing is refused in one case only: the integration flag is 1 and
    // DUZA_PERMITE_EDITAR_CONTAINER is 0. With the flag at 0 the second parameter has no effect,
    // and with 1 and 1 editing stays allowed.
    m_lineWindow->habilitaEdicaoDUZA(duza != 1 || field(parameters, "DUZA_PERMITE_EDITAR_CONTAINER").asFloat() != 0);
    m_lineWindow->Parametro_DUZA = duza;
}

// The refusal for lines with criteria is not made here but in Q_ContainerProdutoBeforeDelete, and
// the write and the new invoice total follow in Q_ContainerProdutoAfterDelete.
void TF_OrdemVendaExportacaoDetalheContainer::b_excluiClick()
{
    if (!Q_ContainerProduto->isEmpty())
        m_lineWindow->ExcluiRegistro(*Q_ContainerProduto, true, 0);
}

void TF_OrdemVendaExportacaoDetalheContainer::HabilitaBotoesItem()
{
    // Either note number is enough to lock adding and deleting. b_altera is left alone, so a line
    // can still be opened; the line window has its own locks for that case.
    const bool semNotas = field(m_containers, "NUMERO_NOTA").isNull() && field(m_containers, "NOTA_SAIDA").isNull();
    enable(b_adiciona, semNotas);
    enable(b_exclui, semNotas);
}

// Recomputes the four totals of the line being edited from its quantities, prices and discount. It
// only fills fields and posts nothing; outside editing it returns without touching the line.
void TF_OrdemVendaExportacaoDetalheContainer::CalculaTotalProduto()
{
    data::Query &line = *Q_ContainerProduto;
    if (!line.isEditing())
        return;
    const data::Field &units = field(line, "QUANTIDADE_EXPEDIDO");
    const data::Field &weight = field(line, "PESO_EXPEDIDO");
    // The line's quantity counts only while both stuffed figures are null. Once either is filled,
    // the unit picks the base: with QUANTIDADE 1000, PESO_EXPEDIDO 980 and QUANTIDADE_EXPEDIDO 40,
    // unit P gives 980 and any other unit gives 40. A stuffed figure of zero is not null, so it
    // counts as filled.
    double base = field(line, "QUANTIDADE").asFloat();
    if (!units.isNull() || !weight.isNull())
        base = field(line, "TIPO_UNIDADE").asString() == QStringLiteral("P") ? weight.asFloat() : units.asFloat();
    const double price = field(line, "VALOR").asFloat();
    const double discount = field(line, "VALOR_DESCONTO_TRANSFERENCIA").asFloat();
    field(line, "VALOR_TOTAL").setAsFloat(base * price);
    // The discount is per unit, so it is taken off the price before multiplying. With base 980,
    // price 2.50 and discount 0.10, VALOR_TOTAL is 2450 and the transfer total is 2.40 times 980,
    // or 2352.
    field(line, "VALOR_TOTAL_TRANSFERENCIA").setAsFloat((price - discount) * base);
    // When the FOB base is not in use both FOB totals are written as 0 rather than skipped, so no
    // earlier figure stays in the line. The same unit discount applies to the FOB price.
    const bool fob = field(exportParameters(), "UTILIZA_VALOR_BASE_FOB").asFloat() == 1;
    const double fobPrice = field(line, "VALOR_UNITARIO_FOB").asFloat();
    field(line, "VALOR_TOTAL_FOB").setAsFloat(fob ? base * fobPrice : 0);
    field(line, "VALOR_TOTAL_FOB_TRANSFERENCIA").setAsFloat(fob ? (fobPrice - discount) * base : 0);
}

// Suggests the shipping sequence for a company in a container: the one SequenciaEmpresa finds for
// the pair, otherwise the next after the container's highest. It writes nothing, so the number is
// not reserved. The last argument, the transfer type, plays no part in the result.
int TF_OrdemVendaExportacaoDetalheContainer::SugereSequenciaEmpresa(double idContainer, double codigoEmpresa,
                                                                    const QString &)
{
    const OneRow own(sqls::SequenciaEmpresa, {{"id_container", idContainer}, {"codigo_empresa", codigoEmpresa}});
    if (own.found())
        return int(own.value().toDouble());
    const data::Variant highest =
        BuscaValor(QStringLiteral("zelta_ven.container_produto"), QStringLiteral("max( nvl(sequencia_embarque,0) )"),
                   QStringLiteral("id_container"), {}, idContainer);
    // A container without lines yields no maximum, which counts as 0 and gives 1; a highest
    // sequence of 4 gives 5.
    return int(highest.isNullOrEmpty() ? 0 : highest.toDouble()) + 1;
}

// Replaces the line's sequence with the suggested one, but only for a new line or one whose
// company was changed. In any other state the sequence stays as it is, so editing a price or a
// quantity does not renumber the line.
void TF_OrdemVendaExportacaoDetalheContainer::setaSequenciaEmbarque()
{
    data::Query &line = *Q_ContainerProduto;
    if (!line.isActive())
        return;
    const data::Field &company = field(line, "CODIGO_EMPRESA");
    const bool inserting = line.state() == data::DataSetState::Insert;
    // Compares with the value the company had before this edit, so choosing another company and
    // then returning to the first counts as no change.
    const bool companyChanged = line.state() == data::DataSetState::Edit && !(company.value() == company.oldValue());
    if (!inserting && !companyChanged)
        return;
    field(line, "SEQUENCIA_EMBARQUE")
        .setAsFloat(SugereSequenciaEmpresa(field(line, "ID_CONTAINER").asFloat(), company.asFloat(),
                                           field(exportParameters(), "TIPO_TRANSFERENCIA").asString()));
}

// Fills a new line with its keys and defaults before the user sees it. The order comes from the
// current row of the order list and the invoice from the current container, so both must be on the
// right record when the insert starts.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterInsert(data::DataSet &DataSet)
{
    field(DataSet, "ID_CONTAINER_PRODUTO")
        .setAsFloat(ProximaSequencia(QStringLiteral("ZELTA_VEN.SQ_CONTAINER_PRODUTO")));
    field(DataSet, "ID_CONTAINER").setAsFloat(containerId());
    field(DataSet, "ID_ORDEM_VENDA").setValue(field(*m_detail.listWindow().MainTable, "ID_ORDEM_VENDA").value());
    field(DataSet, "ID_INVOICE").setValue(field(m_containers, "ID_INVOICE").value());
    for (const char *name : {"QUANTIDADE", "VALOR", "VALOR_DESCONTO_TRANSFERENCIA", "DESATIVAR_CONTRATO",
                             "DESATIVAR_TOLERANCIA_EXPEDICAO"})
        field(DataSet, name).setAsFloat(0);
    // Code and description have to agree: Q_ContainerProdutoBeforePost derives the code again from
    // the description, where "Peso" gives P and anything else gives U.
    field(DataSet, "TIPO_UNIDADE").setAsString(QStringLiteral("P"));
    field(DataSet, "DESCRICAO_TIPO_UNIDADE").setAsString(QStringLiteral("Peso"));
    const bool methodJ = LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toText() == QStringLiteral("METODO_J");
    // A starting value only: when the new line is posted, Q_ContainerProdutoBeforePost replaces it
    // with the flag read for the product.
    field(DataSet, "PERMITE_CARREGAR_PRODUCAO_DIA").setAsFloat(methodJ ? 1 : 0);
    field(DataSet, "CRITERIOS").setAsString(QStringLiteral("Não"));
    const OneRow billing(sqls::EmpresaFaturamentoContainer, {{"id_container", containerId()}});
    // Without a billing company both the company and the sequence stay unset, and the post is
    // refused until a valid company is given.
    if (billing.found()) {
        const double company = billing.value().toDouble();
        field(DataSet, "CODIGO_EMPRESA").setAsFloat(company);
        field(DataSet, "SEQUENCIA_EMBARQUE")
            .setAsFloat(SugereSequenciaEmpresa(containerId(), company,
                                               field(exportParameters(), "TIPO_TRANSFERENCIA").asString()));
    }
    field(DataSet, "LOCAL_EXPEDICAO").setAsString(QStringLiteral("L"));
}

// Completes the line's derived fields, then checks it; the first check that fails shows its
// message and stops the post, so nothing is written. The order matters, because later checks read
// what earlier steps have set.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoBeforePost(data::DataSet &DataSet)
{
    data::Query &parameters = exportParameters();
    const data::Variant product = field(DataSet, "CODIGO_PRODUTO").value();
    // Must come before the checks: the search for the order's item and the daily production flag
    // both use this number, not the product code typed by the user.
    field(DataSet, "SEQUENCIAL_PRODUTO")
        .setValue(BuscaValor(QStringLiteral("zelta_ven.produto"), QStringLiteral("sequencial_produto"),
                             QStringLiteral("codigo_produto"), {}, product));
    const data::Field &units = field(DataSet, "QUANTIDADE_EXPEDIDO");
    const data::Field &weight = field(DataSet, "PESO_EXPEDIDO");
    double base = field(DataSet, "QUANTIDADE").asFloat();
    if (!units.isNull() || !weight.isNull())
        base = field(DataSet, "TIPO_UNIDADE").asString() == QStringLiteral("P") ? weight.asFloat() : units.asFloat();
    field(DataSet, "VALOR_TOTAL").setAsFloat(base * field(DataSet, "VALOR").asFloat());
    field(DataSet, "TIPO_UNIDADE")
        .setAsString(field(DataSet, "DESCRICAO_TIPO_UNIDADE").asString() == QStringLiteral("Peso")
                         ? QStringLiteral("P")
                         : QStringLiteral("U"));
    const data::Variant company = field(DataSet, "CODIGO_EMPRESA").value();
    // Looks the code up only to see whether it exists; an empty answer means there is no such
    // company.
    if (BuscaValor(QStringLiteral("ZELTA_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA"),
                   QStringLiteral("CODIGO_EMPRESA"), {}, company)
            .isNullOrEmpty())
        warnAndAbort(QStringLiteral("Informe uma empresa válida !"));
    if (field(parameters, "TIPO_TRANSFERENCIA").asString() == QStringLiteral("I"))
        setaSequenciaEmbarque();
    if (field(DataSet, "SEQUENCIA_EMBARQUE").isNull())
        warnAndAbort(QStringLiteral("Informe uma sequência de produção válida !"));
    const OneRow item(sqls::ItemOrdemProduto, {{"id_ordem_venda", field(DataSet, "ID_ORDEM_VENDA").value()},
                                               {"sequencial_produto", field(DataSet, "SEQUENCIAL_PRODUTO").value()}});
    if (!item.found()) {
        widgets::Dialogs::error(QStringLiteral("Produto inexistente nesta ordem de venda !"), Advertencia);
        data::silentAbort();
    }
    // Only a parameter value of 0 ties the prices to the order's items; any other value lets the
    // line carry prices of its own.
    if (field(parameters, "PERMITE_ALTERAR_VLR_CONTAINER").asFloat() == 0)
        verificaPrecosDoItem(DataSet);
    if (DataSet.state() == data::DataSetState::Insert) {
        const OneRow flag(sqls::CarregaProducaoDia,
                          {{"sequencial_produto", field(DataSet, "SEQUENCIAL_PRODUTO").value()}});
        // Set on insert only, so later edits keep the flag the line already has. A product for
        // which the statement finds no row leaves it null.
        field(DataSet, "PERMITE_CARREGAR_PRODUCAO_DIA").setValue(flag.found() ? flag.value() : data::Variant::null());
    }
    const OneRow other(sqls::SequenciaEmUso, {{"id_Container", field(DataSet, "ID_CONTAINER").value()},
                                              {"codigo_empresa", company},
                                              {"sequencia_embarque", field(DataSet, "SEQUENCIA_EMBARQUE").value()}});
    // The first column of the row found is the company named in the message, and any row found
    // stops the post.
    if (other.found())
        warnAndAbort(QStringLiteral("A sequência ") + field(DataSet, "SEQUENCIA_EMBARQUE").asString() +
                     QStringLiteral(" já foi informada para a empresa ") + other.value().toText() +
                     QStringLiteral("\rInforme uma seqência posterior ainda não usada!"));
}

// Both prices must occur among the order's items for this product; the sale price is checked
// first, and a mismatch in either stops the post. The two are tested separately, so they need not
// come from the same item.
void TF_OrdemVendaExportacaoDetalheContainer::verificaPrecosDoItem(data::DataSet &line)
{
    const double order = field(line, "ID_ORDEM_VENDA").asFloat();
    const QString product = field(line, "CODIGO_PRODUTO").asString();
    using Line = TF_OrdemVendaExportacaoDetalheContainerProduto;
    if (!Line::verificaValorCampoOVItem(order, product, QStringLiteral("valor_unitario"), field(line, "VALOR").value()))
        warnAndAbort(QStringLiteral("Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda."));
    if (!Line::verificaValorCampoOVItem(order, product, QStringLiteral("valor_unitario_fob"),
                                        field(line, "VALOR_UNITARIO_FOB").value()))
        warnAndAbort(
            QStringLiteral("Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda."));
}

void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterPost(data::DataSet &DataSet)
{
    // The line is written before the invoice total is recalculated, so the recalculation follows
    // the change instead of preceding it. Deletion keeps the same order.
    applyAtOnce(DataSet);
    m_detail.RecalculaTotalInvoice();
}

// A line that still has shipping criteria cannot be deleted; the user has to remove them first.
// The abort comes before the deletion, so the line stays in the list.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoBeforeDelete(data::DataSet &DataSet)
{
    if (!hasCriteria(DataSet))
        return;
    widgets::Dialogs::warning(QStringLiteral("Existe \"critério de expedição\" lançado para esse Item!\rRemova os "
                                             "critérios para poder excluir o Item."),
                              QStringLiteral(".:: advertência ::."));
    data::silentAbort();
}

void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterDelete(data::DataSet &DataSet)
{
    applyAtOnce(DataSet);
    m_detail.RecalculaTotalInvoice();
}

// Sets the display formats on the dataset's fields at each opening, including every reread by
// abreProdutos. All the names listed must be among the columns the list statement returns.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterOpen(data::DataSet &DataSet)
{
    const struct
    {
        QString format;
        std::initializer_list<const char *> fields;
    } formats[] = {
        {QStringLiteral(",0.000"),
         {"VALOR_UNITARIO_FOB", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO", "VALOR_FRETE", "QUANTIDADE"}},
        {QStringLiteral(",0.00000"), {"VALOR", "VALOR_DESCONTO_TRANSFERENCIA"}},
        {QStringLiteral(",0.00"),
         {"VALOR_TOTAL", "VALOR_TOTAL_TRANSFERENCIA", "VALOR_TOTAL_FOB", "VALOR_TOTAL_FOB_TRANSFERENCIA"}},
    };
    for (const auto &entry : formats)
        for (const char *name : entry.fields)
            field(DataSet, name).setDisplayFormat(entry.format);
}

// Lines without an id (older data) each get an id of their own, and the id-less criteria of their company
// and product move to it, inside the transaction that is open; then the list is read again.
void TF_OrdemVendaExportacaoDetalheContainer::CorrigeIdProdutos()
{
    // The count is read from the current row of the list, so the list must be open and on this
    // container. With no rows, or a count of 0, no transaction is started.
    if (Q_ContainerProduto->isEmpty() || field(*Q_ContainerProduto, "TOTAL_SEM_ID").asFloat() <= 0)
        return;
    data::Query repair(data::Generation::First);
    repair.setDatabaseName(QStringLiteral("Data_Base"));
    repair.sql().setText(sqls::CorrigeIdProdutos);
    repair.paramByName(QStringLiteral("ID_CONTAINER")).setValue(containerId());
    // Opened on the repair query's own session, so that its statement runs inside this
    // transaction. If execSql throws, neither the commit nor the reread is reached.
    db::Transaction transaction(repair.session());
    repair.execSql();
    transaction.commit();
    // Comes after the commit, so that the list shows the new ids, which b_alteraClick needs to
    // find its line again.
    abreProdutos();
}

} // namespace zelta::exportorders

/*
 * Shows one direct purchase order and edits it in tabs for items, conditions and delivery. The
 * order itself is the current row of the list window's MainTable, reached through order() and
 * orderField(); only items, installments and divergences have queries here. Each change to items,
 * discounts or conditions runs atualizaTotais, which has the item query work out the totals and
 * writes VALOR_TOTAL. Installments are generated from that total, and saving or closing requires
 * the two to agree. permiteAlteracao, set from the order's situation on showing and switched by
 * closing and reopening, decides what may be typed. FormShow must run first, because the item
 * query's handlers read the parameters it loads.
 */
#include "purchaseorders/U_OrdemCompraDiretaDetalhe.h"

#include "framework/session/U_Global_Library.h"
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
#include "purchaseorders/U_OrdemCompraDireta.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalheItem.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>
#include <utility>

namespace zelta::purchaseorders {

using namespace U_ZELTA7;

// Holds no ownership. The destructor resets it only when it still points at the window being
// destroyed, so a newer window registered here is left in place.
TF_OrdemCompraDiretaDetalhe *F_OrdemCompraDiretaDetalhe = nullptr;

namespace {

// These two captions are also state: FormShow derives permiteAlteracao from the button's text, and
// B_FecharReabrirClick chooses between closing and reopening by it. The comparison is exact,
// ampersand included, so the button's caption may be set from these constants only.
const QString Fechar = QStringLiteral("&Fechar");
const QString Reabrir = QStringLiteral("&Reabrir");
// Used for the grids and also for the two amounts in the message about diverging installments, so
// both read alike: two decimals, with at least one digit before them.
const QString MoneyFormat = QStringLiteral("###,###,##0.00");

// Items of another row of the order, and how many of them are traced.
const QString OutrosItens =
    QStringLiteral("SELECT COUNT(1) ITENS, NVL(SUM(DECODE(M.ID_TIPO_MATERIAL_BRC, NULL, 0, 1)), 0) RASTREADOS "
                   "FROM ZELTA_MAT.ITEM_COMPRA IC, ZELTA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL "
                   "AND IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA "
                   "AND IC.ID_ITEM_COMPRA <> :ID_ITEM_COMPRA");
// The row's own ID_ITEM_COMPRA is excluded so that changing an existing item doesn't find itself.
// The comparison needs an id: in SQL a null one would match no row at all and every duplicate
// would pass, which is why Q_ItemCompraAfterInsert draws the id before the first post.
const QString MesmoMaterial =
    QStringLiteral("SELECT 1 FROM ZELTA_MAT.ITEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA "
                   "AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA AND CODIGO_MATERIAL = :CODIGO_MATERIAL "
                   "AND ID_ITEM_COMPRA <> :ID_ITEM_COMPRA");

// Columns the item select delivers besides what the item row stores, such as order totals and
// material descriptions; Q_ItemCompraAfterOpen hands them to SetFlagField. A column added to the
// select that doesn't belong to ITEM_COMPRA has to be added here too.
const QStringList ItemNeverWritten = {
    QStringLiteral("TOTAL_GERAL"),
    QStringLiteral("ITENS_BRC_RASTREADO"),
    QStringLiteral("IPI"),
    QStringLiteral("TOTAL_ITEM"),
    QStringLiteral("DESCRICAO_MATERIAL"),
    QStringLiteral("SUBTOTAL"),
    QStringLiteral("VALOR_TOTAL_ITEM"),
    QStringLiteral("TOTAL_ST"),
    QStringLiteral("TOTAL_FRETE"),
    QStringLiteral("TOTAL_DESCONTO"),
    QStringLiteral("TOTAL_ACRESCIMO"),
    QStringLiteral("TOTAL_IPI"),
    QStringLiteral("ID_TIPO_MATERIAL_BRC"),
    QStringLiteral("DESCRICAO_TIPO_MATERIAL_BRC"),
    QStringLiteral("CODIGO_FAMILIA"),
    QStringLiteral("CODIGO_GRUPO"),
};
// Each name is looked up in the opened item query, so the select has to keep delivering all of
// them. Percentages are in the list as well and show two decimals; VALOR_UNITARIO is left out
// because it shows four.
const QStringList ItemMoney = {
    QStringLiteral("SUBTOTAL"),
    QStringLiteral("TOTAL_FRETE"),
    QStringLiteral("TOTAL_DESCONTO"),
    QStringLiteral("TOTAL_ACRESCIMO"),
    QStringLiteral("TOTAL_IPI"),
    QStringLiteral("TOTAL_ST"),
    QStringLiteral("TOTAL_GERAL"),
    QStringLiteral("VALOR_ICMS_ST"),
    QStringLiteral("VALOR_TOTAL"),
    QStringLiteral("PERCENTUAL_IPI"),
    QStringLiteral("VALOR_IPI"),
    QStringLiteral("ACRESCIMO_VALOR"),
    QStringLiteral("DESCONTO_VALOR"),
    QStringLiteral("ACRESCIMO_PERCENTUAL"),
    QStringLiteral("DESCONTO_PERCENTUAL"),
    QStringLiteral("TOTAL_ITEM"),
};

// Builds the discount and the surcharge combo on the same list of kinds. The order stores the TIPO
// code and the user sees DESCRICAO; atualizaTotais takes the code P as a percentage and any other
// value as an amount.
widgets::LookupComboBox *kindCombo(QWidget *parent, const char *name, data::DataSource *order, const char *column,
                                   data::DataSource *kinds)
{
    auto *combo = widgets::labelled<widgets::LookupComboBox>(parent, QLatin1String(name), QString(), 50);
    combo->setListSource(kinds, QStringLiteral("TIPO"), QStringLiteral("DESCRICAO"));
    combo->bind(order, QLatin1String(column));
    return combo;
}

// A widget that isn't a line edit counts as writable, so checaCodigo would go on to check it.
bool isReadOnly(QWidget *edit)
{
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        return line->isReadOnly();
    return false;
}

} // namespace

// Rounds in decimal rather than binary, so two sums reached by different routes can be compared
// with != afterwards. For example 0.1 + 0.2 gives 0.30000000000000004 as a double, and both that
// and 0.3 come back as the same 0.3.
double arredondaValor(double value)
{
    return sql::Decimal::fromDouble(value).rounded(2).toDouble();
}

// A code of the header or the delivery tab: its edit, lookup button and lookup, and the check on leaving.
struct TF_OrdemCompraDiretaDetalhe::Lookup
{
    // Pointers to members, not to controls: the table is static and serves every instance of the
    // window, and pesquisa and checaCodigo apply them to their own window with this->*.
    QToolButton *TF_OrdemCompraDiretaDetalhe::*button;
    widgets::Edit *TF_OrdemCompraDiretaDetalhe::*edit;
    const QString *sql;
    // The order's field that holds the typed code. pesquisa writes the chosen code into it, and
    // checaCodigo reads the code from it rather than from the edit's text.
    const char *codeField;
    // The check: the table, its columns and key column; each column's value goes to the order's field of
    // the same position in `targets` (all cleared when the code is refused).
    const char *table;
    // Separated by commas, and the order counts: checaCodigo splits this text to read the values
    // back, and takes positions 0 and 1 by number for the currency and the category.
    const char *columns;
    const char *keyColumn;
    // May be shorter than `columns` when checaCodigo joins values first: the currency reads CIFRA
    // and DESCRICAO but fills the single field DESCRICAO_MOEDA_CIFRA.
    QStringList targets;
    QString notFound;
};

// The table is built on the first call and then shared. A new code needs a row here, its handlers
// for button and exit, and a place in habilitaEdicao; the search and the check themselves are
// generic. The button identifies the row, so no two rows may share one.
const QList<TF_OrdemCompraDiretaDetalhe::Lookup> &TF_OrdemCompraDiretaDetalhe::lookups()
{
    using W = TF_OrdemCompraDiretaDetalhe;
    // clang-format off
    static const QList<Lookup> table = {
        {&W::btnFornecedor, &W::edtFornecedor, &statements::PesquisaFornecedor, "CODIGO_FORNECEDOR",
         "ZELTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", {"RAZAO_SOCIAL_FORNECEDOR"},
         QStringLiteral("ATENÇÃO! Fornecedor não localizado. Por favor verifique.")},
        {&W::btnCategoria, &W::edtCategoria, &statements::PesquisaCategoria, "CODIGO_CATEGORIA",
         "ZELTA_MAT.CATEGORIA_COMPRA_DIRETA", "ID_CATEGORIA_COMPRA_DIRETA, DESCRICAO, SOLICITA_JUSTIFICATIVA, APLICACAO", "CODIGO",
         {"ID_CATEGORIA_COMPRA_DIRETA", "DESCRICAO_CATEGORIA", "SOLICITA_JUSTIFICATIVA", "APLICACAO"},
         QStringLiteral("ATENÇÃO! Categoria não localizada. Por favor verifique.")},
        {&W::btnMoeda, &W::edtMoeda, &statements::PesquisaMoeda, "CODIGO_INDICE",
         "ZELTA_FIN.INDICE", "CIFRA, DESCRICAO", "CODIGO_INDICE", {"DESCRICAO_MOEDA_CIFRA"},
         QStringLiteral("ATENÇÃO! Moeda não localizada. Por favor verifique.")},
        {&W::btnLocalEntrega, &W::edtLocalEntrega, &statements::PesquisaLocalEntrega, "SEQUENCIAL_LOCAL_ENTREGA",
         "ZELTA_MAT.LOCAL_ENTREGA", "DESCRICAO_LOCAL", "SEQUENCIAL_LOCAL_ENTREGA", {"LOCAL_ENTREGA"},
         QStringLiteral("ATENÇÃO! Local de Entrega não localizado. Por favor verifique.")},
        {&W::btnTransportadora, &W::edtTransportadora, &statements::PesquisaTransportadora, "SEQUENCIAL_TRANSPORTADORA",
         "ZELTA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", {"RAZAO_SOCIAL_TRANSPORTADORA"},
         QStringLiteral("ATENÇÃO! Transportadora não localizada. Por favor verifique.")},
    };
    // clang-format on
    return table;
}

// Finds the row by its button, which both the click and the exit handlers use as the key. Failing
// to find one means the table and the handlers disagree, a programming error and nothing the user
// can cause, hence logic_error instead of a refusal message.
const TF_OrdemCompraDiretaDetalhe::Lookup &
TF_OrdemCompraDiretaDetalhe::lookupOf(QToolButton *TF_OrdemCompraDiretaDetalhe::*button) const
{
    for (const Lookup &lookup : lookups())
        if (lookup.button == button)
            return lookup;
    throw std::logic_error("no lookup for the button");
}

// Builds the controls and queries without loading anything: the order appears in FormShow. The
// header controls are bound to the list's data source, so the list window has to outlive this one,
// and m_list is a reference that can't be redirected to another list.
TF_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe(QWidget *owner, TF_OrdemCompraDireta &list)
    : TCF_DetailGridXE(owner), m_list(list)
{
    using W = TF_OrdemCompraDiretaDetalhe;
    // From here the queries come first because grids, combos and labels are bound to their data
    // sources further down.
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Compra Direta"));
    widgets::LayoutBuilder ui(this);
    data::DataSource *orderSource = list.dsMainTable;

    Q_ItemCompra = query(this, "Q_ItemCompra", statements::ItensCompra);
    // With cached updates a posted row stays in memory until applyUpdates sends it to the
    // database. The rows also carry columns from outside the table, so the table that receives the
    // changes is named explicitly.
    Q_ItemCompra->setCachedUpdates(true);
    Q_ItemCompra->setUpdateTableName(QStringLiteral("ZELTA_MAT.ITEM_COMPRA"));
    DS_ItemCompra = source(this, "DS_ItemCompra", Q_ItemCompra);
    Q_ListaCondicaoPagamento = query(this, "Q_ListaCondicaoPagamento", statements::ListaCondicaoPagamento);
    DS_ListaCondicaoPagamento = source(this, "DS_ListaCondicaoPagamento", Q_ListaCondicaoPagamento);
    Q_CondicaoPagamento = query(this, "Q_CondicaoPagamento", statements::CondicaoPagamento);
    // The installments are cached as well, but Q_CondicaoPagamentoAfterPost applies each one as
    // soon as it is posted.
    Q_CondicaoPagamento->setCachedUpdates(true);
    Q_CondicaoPagamento->setUpdateTableName(QStringLiteral("ZELTA_MAT.PAGAMENTO_ORDEM"));
    DS_CondicaoPagamento = source(this, "DS_CondicaoPagamento", Q_CondicaoPagamento);
    Q_TipoAcrescimoDesconto = query(this, "Q_TipoAcrescimoDesconto", statements::TipoAcrescimoDesconto);
    DS_TipoAcrescimoDesconto = source(this, "DS_TipoAcrescimoDesconto", Q_TipoAcrescimoDesconto);
    Q_GeraParcelasPagamento = query(this, "Q_GeraParcelasPagamento", statements::GeraParcelasPagamento);
    // The type is stated once here; geraParcelas later sets just the values of the block's
    // parameters.
    Q_GeraParcelasPagamento->paramByName(QStringLiteral("PREVISAO_ENTREGA")).setDataType(data::DataType::Date);
    Q_FornecedorHomologBRC = query(this, "Q_FornecedorHomologBRC", statements::FornecedorHomologBRC);
    Q_TipoMaterialHomologBRC = query(this, "Q_TipoMaterialHomologBRC", statements::TipoMaterialHomologBRC);
    Q_ItensOcorencias = query(this, "Q_ItensOcorencias", statements::ItensOcorrencias);
    DS_ItensOcorencias = source(this, "DS_ItensOcorencias", Q_ItensOcorencias);
    Q_Historico = query(this, "Q_Historico", statements::Historico);
    DS_Historico = source(this, "DS_Historico", Q_Historico);
    // The handlers are attached before the first open, since display formats and the tracing state
    // are set in afterOpen and would be missing from the rows otherwise.
    ui.bind(Q_ItemCompra->afterOpen, &W::Q_ItemCompraAfterOpen);
    ui.bind(Q_ItemCompra->afterInsert, &W::Q_ItemCompraAfterInsert);
    ui.bind(Q_ItemCompra->beforePost, &W::Q_ItemCompraBeforePost);
    ui.bind(Q_CondicaoPagamento->afterOpen, &W::Q_CondicaoPagamentoAfterOpen);
    ui.bind(Q_CondicaoPagamento->afterPost, &W::Q_CondicaoPagamentoAfterPost);

    // The caption here has to equal the Fechar constant, because later code compares the button's
    // text with it.
    B_FecharReabrir = ui.button(ToolBar1, "B_FecharReabrir", {"&Fechar"}, {"Fechar/Reabrir Compra Direta"},
                                widgets::Glyph::Ok, &W::B_FecharReabrirClick);

    // Header: the order on the left, its identity on the right.
    QFrame *header = widgets::panel(this, "pnlCabecalho", Qt::Horizontal);
    QFrame *left = widgets::panel(header, "pnlCabecalhoDados", Qt::Vertical, 1);
    QFrame *row1 = widgets::panel(left, "pnlLinha1", Qt::Horizontal);
    lblEmpresa = bound<widgets::DataLabel>(row1, "lblEmpresa", "Empresa", 300, orderSource, "DESCRICAO_EMPRESA");
    QFrame *row2 = widgets::panel(left, "pnlLinha2", Qt::Horizontal);
    edtFornecedor = bound<widgets::Edit>(row2, "edtFornecedor", "Fornecedor", 70, orderSource, "CODIGO_FORNECEDOR");
    btnFornecedor = widgets::lookupButton(row2, "btnFornecedor", edtFornecedor);
    lblFornecedor = bound<widgets::DataLabel>(row2, "lblFornecedor", "", 300, orderSource, "RAZAO_SOCIAL_FORNECEDOR");
    edtCategoria = bound<widgets::Edit>(row2, "edtCategoria", "Categoria", 60, orderSource, "CODIGO_CATEGORIA");
    btnCategoria = widgets::lookupButton(row2, "btnCategoria", edtCategoria);
    lblCategoria = bound<widgets::DataLabel>(row2, "lblCategoria", "", 220, orderSource, "DESCRICAO_CATEGORIA");
    QFrame *row3 = widgets::panel(left, "pnlLinha3", Qt::Horizontal);
    edtEmissao = bound<widgets::DateEdit>(row3, "edtEmissao", "Emissão", 100, orderSource, "DATA_EMISSAO");
    edtFaturamento =
        bound<widgets::DateEdit>(row3, "edtFaturamento", "Faturamento", 100, orderSource, "DATA_FATURAMENTO");
    edtMoeda = bound<widgets::Edit>(row3, "edtMoeda", "Moeda", 50, orderSource, "CODIGO_INDICE");
    btnMoeda = widgets::lookupButton(row3, "btnMoeda", edtMoeda);
    lblMoeda = bound<widgets::DataLabel>(row3, "lblMoeda", "", 180, orderSource, "DESCRICAO_MOEDA_CIFRA");
    lblTotal = bound<widgets::DataLabel>(row3, "lblTotal", "Total", 110, orderSource, "VALOR_TOTAL");
    DBCkB_Redespacho = widgets::make<widgets::CheckBox>(row3, "DBCkB_Redespacho", QStringLiteral("Redespacho"));
    DBCkB_Redespacho->setValues(QStringLiteral("1"), QStringLiteral("0"));
    DBCkB_Redespacho->bind(orderSource, QStringLiteral("REDESPACHO"));
    lblDestino = widgets::label(row3, "lblDestino", QStringLiteral("Destino"));
    lblEmpresaDestino = widgets::make<widgets::DataLabel>(row3, "lblEmpresaDestino");
    // The destination comes from the list's company row and not from the order;
    // DBCkB_RedespachoClick merely shows or hides it.
    lblEmpresaDestino->bind(list.dsEmpresa, QStringLiteral("RAZAO_SOCIAL"));
    gbOrdemCompra = widgets::make<QGroupBox>(header, "gbOrdemCompra");
    new QVBoxLayout(gbOrdemCompra);
    lblNumeroOrdem =
        bound<widgets::DataLabel>(gbOrdemCompra, "lblNumeroOrdem", "Ordem Compra", 120, orderSource, "NUMERO_ORDEM");
    lblSituacao =
        bound<widgets::DataLabel>(gbOrdemCompra, "lblSituacao", "Situação", 160, orderSource, "SITUACAO_COMPRA");
    lblOrigem = bound<widgets::DataLabel>(gbOrdemCompra, "lblOrigem", "Origem", 120, orderSource, "ORIGEM_DESCRICAO");
    pnlOrdemVenda = widgets::panel(gbOrdemCompra, "pnlOrdemVenda", Qt::Horizontal);
    lblOrdemVenda =
        bound<widgets::DataLabel>(pnlOrdemVenda, "lblOrdemVenda", "Ordem Venda", 80, orderSource, "ID_ORDEM_VENDA");
    imgBRCFOOD = widgets::label(gbOrdemCompra, "imgBRCFOOD", QStringLiteral("BRC FOOD"));

    // Tabs.
    PageControl1 = widgets::pageControl(this, "PageControl1");
    tsItens = ui.page(PageControl1, "tsItens", {"Itens Comprados"});
    tsCondicoes = ui.page(PageControl1, "tsCondicoes", {"Condições Comerciais"});
    tsEntrega = ui.page(PageControl1, "tsEntrega", {"Entrega"});
    tsObservacao = ui.page(PageControl1, "tsObservacao", {"Observação"});
    tsDivergencias = ui.page(PageControl1, "tsDivergencias", {"Ocorrências de Divergências"});

    // Items with their buttons and the order's totals.
    QFrame *itemButtons = widgets::toolBar(tsItens, "pnlBotoesItens");
    B_Adiciona =
        ui.button(itemButtons, "B_Adiciona", {""}, {"Inclui Itens Compra"}, widgets::Glyph::New, &W::B_AdicionaClick);
    B_Altera =
        ui.button(itemButtons, "B_Altera", {""}, {"Altera Itens Compra"}, widgets::Glyph::Edit, &W::B_AlteraClick);
    B_Exclui =
        ui.button(itemButtons, "B_Exclui", {""}, {"Exclui Itens Compra"}, widgets::Glyph::Delete, &W::B_ExcluiClick);
    grdItens = widgets::make<widgets::Grid>(tsItens, "grdItens");
    widgets::place(tsItens, grdItens, 1);
    grdItensDBTV = new widgets::GridView(this, QStringLiteral("grdItensDBTV"));
    grdItensDBTV->setDataSource(DS_ItemCompra);
    // clang-format off
    widgets::addColumns(grdItensDBTV, {
        {"CODIGO_MATERIAL",       "Material",     70, {}, true},
        {"DESCRICAO_MATERIAL",    "Descrição",   250, {}, true},
        {"MARCA",                 "Marca",       100, {}, true},
        {"QUANTIDADE",            "Qtde",         70, {}, true},
        {"CODIGO_UNIDADE_MEDIDA", "Und",          40, {}, true},
        {"VALOR_UNITARIO",        "Vlr. Unit.",   90, {}, true},
        {"PERCENTUAL_IPI",        "% IPI",        60, {}, true},
        {"VALOR_ICMS_ST",         "ST",           70, {}, true},
        {"TOTAL_ITEM",            "Valor Total", 100, {}, true},
    });
    // clang-format on
    grdItens->setRootView(grdItensDBTV);
    // A double click changes the item through the same handler as the button and the menu, so the
    // checks at its start cover all three ways in.
    ui.bind(grdItens, &widgets::Grid::recordDoubleClicked, &W::B_AlteraClick);
    Adiciona1->setShortcut(Qt::CTRL | Qt::Key_Insert);
    Modifica1->setShortcut(Qt::CTRL | Qt::Key_Return);
    Exclui1->setShortcut(Qt::CTRL | Qt::Key_Delete);
    ui.bind(Adiciona1, &W::B_AdicionaClick);
    ui.bind(Modifica1, &W::B_AlteraClick);
    ui.bind(Exclui1, &W::B_ExcluiClick);
    widgets::attachPopupMenu(grdItens, Child_PopupMenu);
    QFrame *totals = widgets::panel(tsItens, "pnlTotais", Qt::Horizontal);
    // clang-format off
    const std::pair<const char *, const char *> totalFields[] = {
        {"SubTotal",          "SUBTOTAL"},
        {"(+) Valor Frete",   "TOTAL_FRETE"},
        {"(-) Desconto",      "TOTAL_DESCONTO"},
        {"(+) Acréscimo",     "TOTAL_ACRESCIMO"},
        {"(+) IPI",           "TOTAL_IPI"},
        {"(+) ST",            "TOTAL_ST"},
        {"Total Compra",      "TOTAL_GERAL"},
    };
    // clang-format on
    for (const auto &[caption, field] : totalFields)
        bound<widgets::DataLabel>(totals, (QByteArray("lbl") + field).constData(), caption, 100, DS_ItemCompra, field);

    // Commercial conditions and installments.
    QFrame *conditions = widgets::panel(tsCondicoes, "pnlCondicoes", Qt::Horizontal);
    cmbPrazoPagamento =
        widgets::labelled<widgets::LookupComboBox>(conditions, "cmbPrazoPagamento", "Prazo Pagamento", 200);
    cmbPrazoPagamento->setListSource(DS_ListaCondicaoPagamento, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"),
                                     QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"));
    cmbPrazoPagamento->bind(orderSource, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"));
    // The combo reports its closing but not the value it had before, so the window watches for the
    // focus arriving and notes the condition then; see eventFilter.
    cmbPrazoPagamento->installEventFilter(this);
    ui.bind(cmbPrazoPagamento, &widgets::LookupComboBox::closedUp, &W::cmbPrazoPagamentoCloseUp);
    edtDesconto = bound<widgets::NumericEdit>(conditions, "edtDesconto", "Desconto", 80, orderSource, "DESCONTO");
    cmbTipoDesconto = kindCombo(conditions, "cmbTipoDesconto", orderSource, "TIPO_DESCONTO", DS_TipoAcrescimoDesconto);
    edtAcrescimo = bound<widgets::NumericEdit>(conditions, "edtAcrescimo", "Acréscimo", 80, orderSource, "ACRESCIMOS");
    cmbTipoAcrescimo =
        kindCombo(conditions, "cmbTipoAcrescimo", orderSource, "TIPO_ACRESCIMO", DS_TipoAcrescimoDesconto);
    edtDesconto2 = bound<widgets::NumericEdit>(conditions, "edtDesconto2", "Desconto Prazo Pagamento", 80, orderSource,
                                               "DESCONTO2");
    widgets::label(conditions, "lblPercentual", QStringLiteral("%"));
    edtPrevisaoEntrega = bound<widgets::DateEdit>(conditions, "edtPrevisaoEntrega", "Previsão de Entrega", 100,
                                                  orderSource, "PREVISAO_ENTREGA");
    // Typed amounts recalculate the totals when the edit is left; the two kinds do so when their
    // list closes, since switching from amount to percentage changes the total without any number
    // being typed.
    for (widgets::NumericEdit *edit : {edtDesconto, edtAcrescimo})
        edit->onExit = [this](QWidget *sender) { edtDescontoExit(sender); };
    for (widgets::LookupComboBox *combo : {cmbTipoDesconto, cmbTipoAcrescimo})
        ui.bind(combo, &widgets::LookupComboBox::closedUp, &W::atualizaTotais);
    gbParcelas = widgets::make<QGroupBox>(tsCondicoes, "gbParcelas");
    gbParcelas->setTitle(QStringLiteral("Parcelas"));
    new QVBoxLayout(gbParcelas);
    widgets::place(tsCondicoes, gbParcelas, 1);
    QFrame *installmentButtons = widgets::toolBar(gbParcelas, "pnlBotoesParcelas");
    btnAlteraParcela = ui.button(installmentButtons, "btnAlteraParcela", {""}, {"Altera Parcela"}, widgets::Glyph::Edit,
                                 &W::btnAlteraParcelaClick);
    btnGeraParcelas = ui.button(installmentButtons, "btnGeraParcelas", {""}, {"Regerar Parcelas"}, widgets::Glyph::New,
                                &W::btnGeraParcelasClick);
    grdParcelas = widgets::make<widgets::Grid>(gbParcelas, "grdParcelas");
    widgets::place(gbParcelas, grdParcelas, 1);
    grdParcelasDBTV = new widgets::GridView(this, QStringLiteral("grdParcelasDBTV"));
    grdParcelasDBTV->setDataSource(DS_CondicaoPagamento);
    widgets::addColumns(grdParcelasDBTV,
                        {{"DATA_VENCIMENTO", "Data Pagamento", 110}, {"VALOR_PARCELA", "Valor Parcela", 110}});
    // The footer adds up the installments shown, which lets the user compare them with the order's
    // total before validaOrdemCompra does.
    grdParcelasDBTV->columnByField(QStringLiteral("VALOR_PARCELA"))
        ->setFooterSummary({widgets::SummaryKind::Sum, MoneyFormat});
    grdParcelasDBTV->setShowFooter(true);
    // Installments come into being and disappear as a set through geraParcelas. The grid allows no
    // more than changing one, and not until btnAlteraParcelaClick makes it editable.
    grdParcelasDBTV->setAllowInsert(false);
    grdParcelasDBTV->setAllowDelete(false);
    grdParcelas->setRootView(grdParcelasDBTV);
    // Its menu: Adiciona regenerates, Modifica changes the current installment; deleting one is not offered.
    pmParcelas = widgets::popupMenu(this, "pmParcelas");
    AdicionaParcela1 = ui.item(pmParcelas, "AdicionaParcela1", {"&Adiciona"}, Qt::Key_Insert, &W::btnGeraParcelasClick);
    ModificaParcela1 =
        ui.item(pmParcelas, "ModificaParcela1", {"&Modifica"}, Qt::Key_Return, &W::btnAlteraParcelaClick);
    ExcluiParcela1 = ui.item(pmParcelas, "ExcluiParcela1", {"&Exclui"}, Qt::CTRL | Qt::Key_Delete);
    ExcluiParcela1->setEnabled(false);
    widgets::attachPopupMenu(grdParcelas, pmParcelas);

    // Delivery.
    QFrame *place = widgets::panel(tsEntrega, "pnlLocalEntrega", Qt::Horizontal);
    edtLocalEntrega =
        bound<widgets::Edit>(place, "edtLocalEntrega", "Local de Entrega", 70, orderSource, "SEQUENCIAL_LOCAL_ENTREGA");
    btnLocalEntrega = widgets::lookupButton(place, "btnLocalEntrega", edtLocalEntrega);
    lblLocalEntrega = bound<widgets::DataLabel>(place, "lblLocalEntrega", "", 300, orderSource, "LOCAL_ENTREGA");
    QFrame *carrier = widgets::panel(tsEntrega, "pnlTransportadora", Qt::Horizontal);
    edtTransportadora = bound<widgets::Edit>(carrier, "edtTransportadora", "Transportadora", 70, orderSource,
                                             "SEQUENCIAL_TRANSPORTADORA");
    btnTransportadora = widgets::lookupButton(carrier, "btnTransportadora", edtTransportadora);
    lblTransportadora =
        bound<widgets::DataLabel>(carrier, "lblTransportadora", "", 300, orderSource, "RAZAO_SOCIAL_TRANSPORTADORA");
    QFrame *freight = widgets::panel(tsEntrega, "pnlFrete", Qt::Horizontal);
    rgTipoFrete = widgets::make<widgets::RadioGroup>(freight, "rgTipoFrete", QStringLiteral("Frete por Conta"));
    rgTipoFrete->setItems({QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("A Retirar")});
    // The values stored in TIPO_FRETE, matched to the captions above by position: the second
    // caption stores F. Reordering one list without the other would change the meaning of stored
    // orders.
    rgTipoFrete->setValues({QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("R")});
    rgTipoFrete->setColumns(3);
    rgTipoFrete->bind(orderSource, QStringLiteral("TIPO_FRETE"));
    edtFrete = bound<widgets::NumericEdit>(freight, "edtFrete", "Valor Frete", 100, orderSource, "FRETE");

    // Justification.
    auto *justification = widgets::make<QGroupBox>(tsObservacao, "gbJustificativa");
    justification->setTitle(QStringLiteral("Justificativa"));
    new QVBoxLayout(justification);
    widgets::place(tsObservacao, justification, 1);
    mmJustificativa = widgets::make<widgets::Memo>(justification, "mmJustificativa");
    mmJustificativa->bind(orderSource, QStringLiteral("OBSERVACAO"));

    // Divergences found at the receipt, and their log.
    const auto divergenceGrid = [this, &ui](const char *box, const char *caption, const char *grid, const char *view,
                                            data::DataSource *rows, widgets::GridView *&made) {
        // `made` is a reference to the member that keeps the view, filled here, while the grid is
        // the return value. Both boxes get the same stretch and so share the tab.
        auto *group = widgets::make<QGroupBox>(tsDivergencias, QLatin1String(box));
        group->setTitle(QString::fromUtf8(caption));
        new QVBoxLayout(group);
        widgets::place(tsDivergencias, group, 1);
        auto *control = widgets::make<widgets::Grid>(group, QLatin1String(grid));
        made = new widgets::GridView(this, QLatin1String(view));
        made->setDataSource(rows);
        control->setRootView(made);
        return control;
    };
    grdOcorrencias = divergenceGrid("gbDetalhes", " Detalhes das Divergências ", "grdOcorrencias", "grdOcorrenciasDBTV",
                                    DS_ItensOcorencias, grdOcorrenciasDBTV);
    // clang-format off
    widgets::addColumns(grdOcorrenciasDBTV, {
        {"ID_NOTA_ENTRADA_OCORRENCIA",   "Ocorrência",    70, {}, true},
        {"SITUACAO_OCORRENCIA",          "Situação",     120, {}, true},
        {"DESCRICAO_DIVERGENCIA",        "Divergência",  160, {}, true},
        {"DESCRICAO_TIPO_DIVERGENCIA",   "Tipo",         170, {}, true},
        {"DESCRICAO_OCORRENCIA_COMPRAS", "Descrição",    160, {}, true},
        {"JUSTIFICATIVA",                "Justificativa",200, {}, true},
        {"DESCRICAO_SITUACAO",           "Situação",     130, {}, true},
        {"USUARIO_CRIACAO",              "Usuário",       80, {}, true},
        {"DATA_CRIACAO",                 "Data",          80, "dd/mm/yyyy", true},
        {"USUARIO_APROVACAO",            "Usuário",       80, {}, true},
        {"DATA_APROVACAO",               "Data",          80, "dd/mm/yyyy", true},
    });
    // clang-format on
    grdHistorico = divergenceGrid("gbHistorico", " Histórico ", "grdHistorico", "grdHistoricoDBTV", DS_Historico,
                                  grdHistoricoDBTV);
    // clang-format off
    widgets::addColumns(grdHistoricoDBTV, {
        {"ID_NOTA_ENTRADA_OCORRENCIA", "Ocorrência",  70, {}, true},
        {"SITUACAO_OCORRENCIA",        "Situação",   120, {}, true},
        {"DATA",                       "Data",        80, "dd/mm/yyyy", true},
        {"USUARIO",                    "Usuário",     80, {}, true},
        {"DESCRICAO",                  "Descrição",  260, {}, true},
        {"NOME_TERMINAL",              "Nome",       120, {}, true},
    });
    // clang-format on
    for (widgets::GridView *view : {grdOcorrenciasDBTV, grdHistoricoDBTV}) {
        // Both grids are for reading and are grouped by occurrence, then by situation inside it.
        // Groups start closed or open as the grid decides, so carregaDivergencias expands them
        // after each load.
        view->setEditable(false);
        view->columnByField(QStringLiteral("ID_NOTA_ENTRADA_OCORRENCIA"))->setGroupIndex(0);
        view->columnByField(QStringLiteral("SITUACAO_OCORRENCIA"))->setGroupIndex(1);
    }
    // Connected after the pages exist: adding the first page to a QTabWidget already emits
    // currentChanged, which would otherwise run the handler in the middle of construction.
    ui.bind(PageControl1, &QTabWidget::currentChanged, &W::PageControl1Change);

    // The code edits: F3 presses the lookup button (lookupButton), leaving runs the check.
    ui.bind(btnFornecedor, &W::btnFornecedorClick);
    ui.bind(btnCategoria, &W::btnCategoriaClick);
    ui.bind(btnMoeda, &W::btnMoedaClick);
    ui.bind(btnLocalEntrega, &W::btnLocalEntregaClick);
    ui.bind(btnTransportadora, &W::btnTransportadoraClick);
    // The exit handlers are wrapped in lambdas because onExit is a callable member and not a
    // signal. The same methods are also called directly, as FormShow does with the category.
    edtFornecedor->onExit = [this](QWidget *sender) { edtFornecedorExit(sender); };
    edtCategoria->onExit = [this](QWidget *sender) { edtCategoriaExit(sender); };
    edtMoeda->onExit = [this](QWidget *sender) { edtMoedaExit(sender); };
    edtLocalEntrega->onExit = [this](QWidget *sender) { edtLocalEntregaExit(sender); };
    edtTransportadora->onExit = [this](QWidget *sender) { edtTransportadoraExit(sender); };
    ui.bind(DBCkB_Redespacho, &W::DBCkB_RedespachoClick);

    // Creation and showing are hooked up last, when every control that FormShow reads or sets
    // exists.
    FirstTabField = edtFornecedor;
    bindFormCreate();
    bindFormShow();
    ui.bind(OnDestroy, &W::FormDestroy);
}

// The global is compared first, because another window may have been registered in the meantime
// and must stay registered.
TF_OrdemCompraDiretaDetalhe::~TF_OrdemCompraDiretaDetalhe()
{
    if (F_OrdemCompraDiretaDetalhe == this)
        F_OrdemCompraDiretaDetalhe = nullptr;
}

// The item editor is made here and not in the constructor, once the base class has run its own
// creation. It receives this window both as owner and as the order window it works for, and is
// reused for every item until FormDestroy.
void TF_OrdemCompraDiretaDetalhe::FormCreate()
{
    TCF_DetailGridXE::FormCreate();
    m_itemEditor = windows::createForm<TF_OrdemCompraDiretaDetalheItem>(this, *this);
}

void TF_OrdemCompraDiretaDetalhe::FormDestroy()
{
    // std::exchange empties the member before the deletion starts, so nothing can reach a
    // half-destroyed editor through it and a second call deletes a null pointer, which does
    // nothing.
    delete std::exchange(m_itemEditor, nullptr);
}

data::DataSet &TF_OrdemCompraDiretaDetalhe::order() const
{
    // There is no copy of the order: whatever is edited here is at once the list's current row,
    // and moving the list to another row changes the order this window works on.
    return *m_list.MainTable;
}

data::Field &TF_OrdemCompraDiretaDetalhe::orderField(const char *name) const
{
    // The name is looked up on every call, so a field isn't held across a reopening of the table;
    // callers keep the reference for a few lines at most.
    return order().fieldByName(QLatin1String(name));
}

void TF_OrdemCompraDiretaDetalhe::gravaEEdita()
{
    // Saving ends the editing state, and Altera() brings it back so the user can go on typing.
    // Callers either find the order in editing or put it there before calling. If Grava() throws,
    // Altera() isn't reached, which is why restoreOld in cmbPrazoPagamentoCloseUp checks the state
    // again.
    Grava();
    Altera();
}

// --- Showing the order ---------------------------------------------------------------------------

void TF_OrdemCompraDiretaDetalhe::FormShow()
{
    FirstTabField = edtFornecedor;
    TCF_DetailGridXE::FormShow();
    // Loaded before anything opens the items: Q_ItemCompraAfterOpen and the divergence tab decide
    // by these parameters, which belong to the company and not to the order.
    reopen(*m_list.Q_Parametros,
           {{"CODIGO_EMPRESA", m_list.qryEmpresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
    // -1 stands for an unknown or absent count of traced items until the items have been opened.
    FItensRastreados = -1;
    PageControl1->setCurrentWidget(tsItens);
    atualizaTotais();
    abreCondicoesPagamento();
    pnlOrdemVenda->setVisible(orderField("ORIGEM").asString() == QLatin1String("O"));
    // The starting point for detecting a changed condition, in case the combo closes without a
    // focus event having noted one.
    condicaoPagamentoCompraOld = orderField("ID_CONDICAO_PAGAMENTO_COMPRA").asFloat();
    corSituacao();
    // Runs the category's check without the user leaving the edit, because it also fills
    // SOLICITA_JUSTIFICATIVA, which the save check reads, and APLICACAO, which new items take
    // over. It does nothing while the edit is read-only.
    edtCategoriaExit(edtCategoria);
    Q_TipoAcrescimoDesconto->close();
    Q_TipoAcrescimoDesconto->open();
    const QString situation = orderField("SITUACAO_COMPRA").asString();
    // Four situations allow the button; Reprovado isn't among them. Pendente gives an enabled
    // Fechar and an editable order, Aguardando Recebimento an enabled Reabrir and a locked order,
    // Reprovado a disabled Reabrir and a locked order.
    B_FecharReabrir->setEnabled(situation == situacao::Pendente || situation == situacao::LiberadoAprovacao ||
                                situation == situacao::AguardandoRecebimento ||
                                situation == situacao::RecebimentoEmAtraso);
    B_FecharReabrir->setText(situation == situacao::Pendente ? Fechar : Reabrir);
    // Read from the caption just set, so the two can't disagree. habilitaEdicao has to follow, as
    // it carries the flag over to the controls.
    permiteAlteracao = B_FecharReabrir->text() == Fechar;
    habilitaEdicao();
    // Without a parameter row the tab stays hidden, just as when the company doesn't use it.
    widgets::setTabPageVisible(
        tsDivergencias,
        m_list.Q_Parametros->isActive() && !m_list.Q_Parametros->isEmpty() &&
            m_list.Q_Parametros->fieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).asInteger() == 1);
    // Called by hand because the destination labels must match this order's REDESPACHO even if the
    // user never touches the box.
    DBCkB_RedespachoClick();
}

void TF_OrdemCompraDiretaDetalhe::corSituacao()
{
    const QString situation = orderField("SITUACAO_COMPRA").asString();
    // Red marks an order that still needs something from the buyer, pending or refused; the other
    // situations are navy. It has to be called after each change of SITUACAO_COMPRA, as the
    // label's binding updates the text and not the colour.
    const bool red = situation == situacao::Pendente || situation == situacao::Reprovado;
    lblSituacao->setStyleSheet(red ? QStringLiteral("color: red;") : QStringLiteral("color: navy;"));
}

void TF_OrdemCompraDiretaDetalhe::habilitaEdicao()
{
    // Applies permiteAlteracao to every control in both directions, so it can be called repeatedly
    // after closing and reopening. Edits become read-only and grey instead of disabled, and
    // checaCodigo relies on that: it skips a read-only edit, so leaving a field of a locked order
    // changes nothing.
    const bool on = permiteAlteracao;
    for (widgets::LineEditControl *edit : std::initializer_list<widgets::LineEditControl *>{
             edtFornecedor, edtCategoria, edtMoeda, edtLocalEntrega, edtTransportadora, edtFrete, edtDesconto,
             edtAcrescimo, edtDesconto2, edtEmissao, edtFaturamento, edtPrevisaoEntrega}) {
        edit->setReadOnly(!on);
        edit->setColor(on ? widgets::Colors::Window : widgets::Colors::BtnFace);
    }
    mmJustificativa->setReadOnly(!on);
    mmJustificativa->setColor(on ? widgets::Colors::Window : widgets::Colors::BtnFace);
    for (QWidget *control :
         std::initializer_list<QWidget *>{cmbTipoDesconto, cmbTipoAcrescimo, cmbPrazoPagamento, rgTipoFrete,
                                          btnFornecedor, btnCategoria, btnMoeda, btnLocalEntrega, btnTransportadora,
                                          btnGeraParcelas, btnAlteraParcela, B_Adiciona, B_Exclui, DBCkB_Redespacho})
        control->setEnabled(on);
    for (QAction *item : {Adiciona1, Exclui1, AdicionaParcela1, ModificaParcela1})
        item->setEnabled(on);
    // Off even when changes are allowed: the grid becomes editable for one installment at a time,
    // from btnAlteraParcelaClick to the post.
    grdParcelasDBTV->setEditable(false);
    // Stays on for a locked order, so that its items can still be opened. Modifica1 is left out of
    // the menu items above for the same reason.
    B_Altera->setEnabled(true);
}

void TF_OrdemCompraDiretaDetalhe::DBCkB_RedespachoClick()
{
    const bool visible = DBCkB_Redespacho->isChecked();
    lblDestino->setVisible(visible);
    lblEmpresaDestino->setVisible(visible);
}

void TF_OrdemCompraDiretaDetalhe::PageControl1Change()
{
    // The tab can change while the list's table is closed, and reading the order's fields would
    // then have no row to work on.
    if (!order().isActive())
        return;
    // Freight, discounts and surcharges are edited on other tabs, so coming back to the items
    // recalculates them. Divergences are loaded when their tab is opened, which spares the other
    // orders the two queries.
    if (PageControl1->currentWidget() == tsItens)
        atualizaTotais();
    else if (PageControl1->currentWidget() == tsDivergencias)
        carregaDivergencias();
}

void TF_OrdemCompraDiretaDetalhe::carregaDivergencias()
{
    const data::Variant ano = orderField("ANO_ORDEM_COMPRA").value();
    const data::Variant numero = orderField("NUMERO_ORDEM_COMPRA").value();
    reopen(*Q_ItensOcorencias, {{"ano_ordem_compra", ano}, {"numero_ordem_compra", numero}});
    reopen(*Q_Historico, {{"ano_ordem_compra", ano}, {"numero_ordem_compra", numero}});
    grdOcorrencias->expandAll();
    grdHistorico->expandAll();
}

// --- Totals ------------------------------------------------------------------------------------

void TF_OrdemCompraDiretaDetalhe::reabreItens(double desconto, double acrescimo)
{
    // The totals' labels show the rows once the display formats of the new fields are set.
    Q_ItemCompra->disableControls();
    // A local guard: its destructor turns the controls on again even when the reopening throws.
    // Without it a database error would leave the grid and the total labels frozen.
    struct EnableControls
    {
        data::Query &query;
        ~EnableControls() { query.enableControls(); }
    } enableAfterwards{*Q_ItemCompra};
    // Discount and surcharge go in as amounts of money, never as percentages; atualizaTotais
    // converts them first. The freight is taken from the order as it stands, including a value not
    // yet saved.
    reopen(*Q_ItemCompra, {{"VALOR_FRETE", orderField("FRETE").value()},
                           {"DESCONTO_COMERCIAL", desconto},
                           {"ACRESCIMO_COMERCIAL", acrescimo},
                           {"ANO_ORDEM_COMPRA", orderField("ANO_ORDEM_COMPRA").value()},
                           {"NUMERO_ORDEM_COMPRA", orderField("NUMERO_ORDEM_COMPRA").value()}});
}

void TF_OrdemCompraDiretaDetalhe::atualizaTotais()
{
    // Two passes: the items are first opened without discount or surcharge to get the base for the
    // percentages, then again with the resulting amounts so the select can deliver the final
    // totals. Reusing rows left from an earlier call would take percentages of an already adjusted
    // state.
    reabreItens(0, 0);
    const bool percentDiscount = orderField("TIPO_DESCONTO").asString() == QLatin1String("P");
    const bool percentSurcharge = orderField("TIPO_ACRESCIMO").asString() == QLatin1String("P");
    const double desconto = orderField("DESCONTO").asFloat();
    const double desconto2 = orderField("DESCONTO2").asFloat();
    const double acrescimos = orderField("ACRESCIMOS").asFloat();
    double total = 0;
    // Without a row there are no totals to read, so the sum is made here: freight 50, a discount
    // of 10 as an amount and a surcharge of 5 percent give 50 - 10 + 0 = 40.
    if (Q_ItemCompra->isEmpty()) {
        // No items: percentages of nothing are nothing; freight and value discounts still count.
        total = orderField("FRETE").asFloat() - (percentDiscount ? 0 : desconto) + (percentSurcharge ? 0 : acrescimos);
    } else {
        const double items = Q_ItemCompra->fieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).asFloat();
        // The second discount applies to what the first leaves. With items of 1000, a first
        // discount of 10 percent and a second of 5, first is 100, discount becomes 100 + 5 * 900 /
        // 100 = 145, and not 150. With no first discount the second is taken from the full 1000,
        // giving 50.
        const double first = percentDiscount ? desconto * items / 100 : desconto;
        double discount = first;
        if (desconto2 > 0)
            discount = desconto > 0 ? first + desconto2 * (items - first) / 100 : desconto2 * items / 100;
        // Rounded before being handed to the query, so the select works with the same amount in
        // cents that the total label shows. A surcharge given as an amount is passed on as typed.
        discount = arredondaValor(discount);
        const double surcharge = percentSurcharge ? arredondaValor(acrescimos * items / 100) : acrescimos;
        reabreItens(discount, surcharge);
        total = Q_ItemCompra->fieldByName(QStringLiteral("TOTAL_GERAL")).asFloat();
    }
    // Merely looking at an order must not change it: the total is written only when changes are
    // allowed and the row is already being edited. This method never starts the editing itself.
    if (permiteAlteracao && order().isEditing())
        orderField("VALOR_TOTAL").setValue(arredondaValor(total));
}

void TF_OrdemCompraDiretaDetalhe::edtDescontoExit(QWidget *)
{
    atualizaTotais();
}

// --- Payment conditions and installments ----------------------------------------------------------

void TF_OrdemCompraDiretaDetalhe::abreCondicoesPagamento()
{
    // The offered conditions depend on the supplier, so this runs on showing and again after the
    // supplier's edit is left. The second query holds the installments already stored for the
    // order.
    reopen(*Q_ListaCondicaoPagamento, {{"CODIGO_FORNECEDOR", orderField("CODIGO_FORNECEDOR").value()}});
    reopen(*Q_CondicaoPagamento, {{"ANO_ORDEM_COMPRA", orderField("ANO_ORDEM_COMPRA").value()},
                                  {"NUMERO_ORDEM_COMPRA", orderField("NUMERO_ORDEM_COMPRA").value()}});
}

bool TF_OrdemCompraDiretaDetalhe::eventFilter(QObject *watched, QEvent *event)
{
    // Goes through guarded because an exception must not travel through Qt's event dispatch. The
    // event is then passed on in every case, so the combo still receives its focus.
    if (watched == cmbPrazoPagamento && event->type() == QEvent::FocusIn)
        widgets::guarded([this] { cmbPrazoPagamentoEnter(); });
    return TCF_DetailGridXE::eventFilter(watched, event);
}

void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoEnter()
{
    // An order without a condition is remembered as 0, which restoreOld turns back into null.
    condicaoPagamentoCompraOld = orderField("ID_CONDICAO_PAGAMENTO_COMPRA").asFloat();
}

void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoCloseUp()
{
    data::Field &condition = orderField("ID_CONDICAO_PAGAMENTO_COMPRA");
    // Closing the list on the same condition asks nothing and keeps the installments, including
    // any changed by hand.
    if (condition.asFloat() == condicaoPagamentoCompraOld)
        return;
    // The failed generation may have saved the order and left it outside editing, so the state is
    // checked before the old value is written back. A remembered 0 becomes null, since 0 would be
    // stored as if it were a condition's id.
    const auto restoreOld = [&] {
        if (!order().isEditing())
            order().edit();
        condition.setValue(condicaoPagamentoCompraOld == 0 ? data::Variant::null()
                                                           : data::Variant(condicaoPagamentoCompraOld));
    };
    if (!widgets::Dialogs::confirm(QStringLiteral("Esta mudança irá regerar as parcelas! Deseja prosseguir?"))) {
        restoreOld();
        return;
    }
    // When generating fails, the order must not keep a condition its installments don't follow, so
    // the old one is put back before the exception goes on to the caller.
    try {
        geraParcelas();
    } catch (...) {
        restoreOld();
        throw; // a refusal has shown its message; a database error goes to the error window
    }
    // The new condition becomes the reference at once: the combo may be opened again without
    // losing the focus, and no new focus event would note it.
    condicaoPagamentoCompraOld = condition.asFloat();
}

void TF_OrdemCompraDiretaDetalhe::btnGeraParcelasClick()
{
    // The popup menu calls this too, so the button's state is checked here and not left to the
    // button alone.
    if (!btnGeraParcelas->isEnabled())
        return;
    if (!Q_CondicaoPagamento->isActive())
        Q_CondicaoPagamento->open();
    // Nothing is lost when there are no installments yet, so they are generated without asking;
    // existing ones are replaced only after a confirmation.
    if (Q_CondicaoPagamento->isEmpty() || widgets::Dialogs::confirm(QStringLiteral("Deseja regerar as Parcelas?")))
        geraParcelas();
}

void TF_OrdemCompraDiretaDetalhe::btnAlteraParcelaClick()
{
    // An installment already in editing is left as it is, so a second click can't interrupt what
    // is being typed. The grid stays editable until Q_CondicaoPagamentoAfterPost locks it again.
    if (Q_CondicaoPagamento->isEditing() || !Q_CondicaoPagamento->isActive() || Q_CondicaoPagamento->isEmpty())
        return;
    grdParcelasDBTV->setEditable(true);
    Q_CondicaoPagamento->edit();
}

void TF_OrdemCompraDiretaDetalhe::geraParcelas()
{
    // Reads the installments again however the method ends, by success, refusal or database error,
    // so the grid shows what is really stored. It is guarded because it runs in a destructor,
    // where an exception during another one would end the program.
    struct ReopenInstallments
    {
        data::Query &query;
        ~ReopenInstallments()
        {
            widgets::guarded([this] {
                query.close();
                query.open();
            });
        }
    } reopenAfterwards{*Q_CondicaoPagamento};
    // The order of the steps matters: the condition's discount changes the total, the total is
    // stored, and then the block gets that total to divide. An order that isn't being edited keeps
    // its discount and total, and its installments are generated from them.
    if (order().isEditing()) {
        // The discount of the order's own condition (the combo's list may stand on another row).
        const data::Variant condition = orderField("ID_CONDICAO_PAGAMENTO_COMPRA").value();
        double discount = 0;
        // A missing condition, a closed list or a condition that the supplier's list doesn't
        // contain all give a discount of 0, which replaces the previous DESCONTO2.
        if (!condition.isNull() && Q_ListaCondicaoPagamento->isActive() &&
            Q_ListaCondicaoPagamento->locate(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"), condition))
            discount = Q_ListaCondicaoPagamento->fieldByName(QStringLiteral("DESCONTO")).asFloat();
        orderField("DESCONTO2").setValue(discount);
        atualizaTotais();
        gravaEEdita();
    }
    // refuse ends the method by throwing, so without a delivery date the block isn't executed and
    // the stored installments remain.
    if (!dataPreenchida(orderField("PREVISAO_ENTREGA")))
        refuse(QStringLiteral("ATENÇÃO! É necessário informar o Prazo de Entrega na aba Entrega antes de Gerar as "
                              "Parcelas Pagamento. Por favor verifique."));
    // One prepared query serves every run, so each parameter is set again on each call; one left
    // out would carry the value of the previous order.
    data::Query &block = *Q_GeraParcelasPagamento;
    const auto set = [&](const char *param, const data::Variant &value) {
        block.paramByName(QLatin1String(param)).setValue(value);
    };
    set("ID_CONDICAO_PAGAMENTO_COMPRA", orderField("ID_CONDICAO_PAGAMENTO_COMPRA").value());
    set("CODIGO_EMPRESA", orderField("CODIGO_EMPRESA").value());
    set("PREVISAO_ENTREGA", orderField("PREVISAO_ENTREGA").value());
    set("VALOR_TOTAL", orderField("VALOR_TOTAL").value());
    set("ANO_ORDEM_COMPRA", orderField("ANO_ORDEM_COMPRA").value());
    set("NUMERO_ORDEM_COMPRA", orderField("NUMERO_ORDEM_COMPRA").value());
    // The block writes in the database and not in the open query, whose rows are therefore stale
    // until the guard above reopens it.
    block.execSql();
}

void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterOpen(data::DataSet &DataSet)
{
    // Each installment is identified by its own id. DIAS, MEDIA and TOTAL_PARCELAS come from the
    // select and are flagged so they aren't treated as columns of the table; validaOrdemCompra
    // reads TOTAL_PARCELAS as the sum.
    SetFlagKey(DataSet, {QStringLiteral("ID_PAGAMENTO_ORDEM")});
    SetFlagField(DataSet, {QStringLiteral("DIAS"), QStringLiteral("MEDIA"), QStringLiteral("TOTAL_PARCELAS")}, {});
    for (const char *money : {"TOTAL_PARCELAS", "VALOR_PARCELA"})
        DataSet.fieldByName(QLatin1String(money)).setDisplayFormat(MoneyFormat);
}

void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterPost(data::DataSet &)
{
    // applyUpdates sends the posted row to the database and commitUpdates then drops it from the
    // cache as done. In the reverse order the change would be discarded before it was sent.
    Q_CondicaoPagamento->applyUpdates();
    Q_CondicaoPagamento->commitUpdates();
    grdParcelasDBTV->setEditable(false);
}

// --- Checks before saving -------------------------------------------------------------------------

bool TF_OrdemCompraDiretaDetalhe::validaOrdemCompra()
{
    // A locked order has nothing to check, and passing it lets the toolbar's actions go on.
    if (!permiteAlteracao)
        return true;
    atualizaTotais();
    // An installment still being typed is stored before the installments are read again.
    postGridEdits();
    // TOTAL_PARCELAS is delivered by the select, so the query is read again to take in an
    // installment posted just now.
    Q_CondicaoPagamento->close();
    Q_CondicaoPagamento->open();
    // The checks don't stop at the first failure: each one shows its own message, so the user
    // learns of everything that is missing in one attempt.
    bool valid = true;
    const double installments = Q_CondicaoPagamento->isEmpty()
                                    ? 0
                                    : Q_CondicaoPagamento->fieldByName(QStringLiteral("TOTAL_PARCELAS")).asFloat();
    const double total = orderField("VALOR_TOTAL").asFloat();
    // Both sides are rounded to cents first, so binary leftovers don't count, but a real cent
    // does: three installments of 33.33 make 99.99 and don't match 100.00. An order without
    // installments counts as 0 and passes only with a total of 0.
    if (arredondaValor(installments) != arredondaValor(total)) {
        // What was typed is stored even though the check fails, and editing goes on, so the user
        // can correct the installments against the saved total.
        if (order().isEditing())
            gravaEEdita();
        widgets::Dialogs::error(
            QStringLiteral("ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ %1) está "
                           "divergente do Valor Total da Compra(R$ %2). Por favor verifique.")
                .arg(data::formatFloat(MoneyFormat, installments), data::formatFloat(MoneyFormat, total)));
        valid = false;
    }
    // Counts characters as typed, blanks included: nine are refused, ten are accepted. Categories
    // that don't ask for a justification skip this.
    if (orderField("SOLICITA_JUSTIFICATIVA").asInteger() == 1 && mmJustificativa->toPlainText().size() < 10) {
        widgets::Dialogs::warning(
            QStringLiteral("ATENÇÃO! A Categoria da Compra solicita que seja informado uma justificativa "
                           "com mais de 10 caracteres. Por favor verifique."));
        valid = false;
    }
    data::Field &forecast = orderField("PREVISAO_ENTREGA");
    // A null date or one before day zero counts as missing. fechaOrdem asks again through
    // dataPreenchida, which wants a date after day zero.
    if (forecast.isNull() || forecast.asDateTime() < QDateTime(QDate(1899, 12, 30), QTime(0, 0))) {
        widgets::Dialogs::error(QStringLiteral("ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique"));
        valid = false;
    }
    return valid;
}

void TF_OrdemCompraDiretaDetalhe::B_NovoClick()
{
    // A toolbar click or a shortcut need not take the focus away from the edit, so its exit check
    // is run by hand. Otherwise a code just typed would be saved without being checked and without
    // its description. Starting a new order passes the same checks because it leaves the current
    // one.
    ExecutaOnExit();
    if (validaOrdemCompra())
        TCF_DetailGridXE::B_NovoClick();
}

void TF_OrdemCompraDiretaDetalhe::B_GravaClick()
{
    ExecutaOnExit();
    if (validaOrdemCompra())
        TCF_DetailGridXE::B_GravaClick();
}

// --- Lookups and code checks -----------------------------------------------------------------------

void TF_OrdemCompraDiretaDetalhe::pesquisa(const Lookup &lookup)
{
    QToolButton *button = this->*lookup.button;
    // F3 in the edit leads here as well, so a disabled button must also stop the search.
    if (!button->isEnabled())
        return;
    widgets::Edit *edit = this->*lookup.edit;
    edit->setFocus();
    const data::Variant chosen =
        windows::F_PesquisaGlobalXE->Open(*lookup.sql, 1, 2, 1, windows::pgWordSearch, QString());
    // Null means the search was closed without a choice: the order keeps its code and isn't put
    // into editing.
    if (chosen.isNull())
        return;
    if (!order().isEditing())
        order().edit();
    // Writing to the field doesn't run the edit's exit check, so the description is filled by
    // calling the check directly.
    orderField(lookup.codeField).setValue(chosen);
    checaCodigo(lookup);
}

void TF_OrdemCompraDiretaDetalhe::checaCodigo(const Lookup &lookup)
{
    widgets::Edit *edit = this->*lookup.edit;
    // Fields of a locked order are read-only and leave here, which matters because everything
    // below may put the order into editing.
    if (!edit->isEnabled() || isReadOnly(edit) || !order().isActive())
        return;
    // Positions missing from `values` become null, so calling it with an empty list clears every
    // target.
    const auto setTargets = [&](const QList<data::Variant> &values) {
        if (!order().isEditing())
            order().edit();
        for (int i = 0; i < lookup.targets.size(); ++i)
            orderField(lookup.targets[i].toLatin1().constData()).setValue(values.value(i, data::Variant::null()));
    };
    const data::Variant code = orderField(lookup.codeField).value();
    // No code, or 0, is an allowed state: the description is cleared without a message. An unknown
    // code further down clears it too, but then refuses.
    if (code.isNullOrEmpty() || code.toText().isEmpty() || code.toText() == QLatin1String("0")) {
        setTargets({});
        return;
    }
    auto found = BuscaRegistro(QLatin1String(lookup.table), QLatin1String(lookup.columns),
                               QLatin1String(lookup.keyColumn), {}, code);
    if (!found) {
        // The targets are cleared before the refusal throws, so the description of the previous
        // code can't stand beside the wrong one. The typed code stays for the user to correct.
        setTargets({});
        refuse(lookup.notFound);
    }
    // The columns are read back by name, trimmed because the list has a blank after each comma,
    // and keep their positions.
    QList<data::Variant> values;
    for (const QString &column : QString::fromLatin1(lookup.columns).split(QLatin1Char(',')))
        values << found->paramByName(column.trimmed()).value();
    // Two columns become one text: CIFRA R$ and DESCRICAO REAL give (R$) REAL, the single value
    // for the single target.
    if (lookup.edit == &TF_OrdemCompraDiretaDetalhe::edtMoeda)
        values = {QStringLiteral("(%1) %2").arg(values[0].toText(), values[1].toText())};
    // The check looks at the category's id and not at the code typed, which appears only in the
    // message. The category exists but may not be used here, so it is treated like an unknown one
    // and its targets are cleared.
    if (lookup.edit == &TF_OrdemCompraDiretaDetalhe::edtCategoria && values[0].toText() == QLatin1String("1")) {
        setTargets({});
        refuse(QStringLiteral("ATENÇÃO! Categoria (%1 - %2) não permitida. Por favor verifique.")
                   .arg(code.toText(), values[1].toText()));
    }
    setTargets(values);
}

void TF_OrdemCompraDiretaDetalhe::btnFornecedorClick()
{
    pesquisa(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnFornecedor));
}

void TF_OrdemCompraDiretaDetalhe::btnCategoriaClick()
{
    pesquisa(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnCategoria));
}

void TF_OrdemCompraDiretaDetalhe::btnMoedaClick()
{
    pesquisa(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnMoeda));
}

void TF_OrdemCompraDiretaDetalhe::btnLocalEntregaClick()
{
    pesquisa(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnLocalEntrega));
}

void TF_OrdemCompraDiretaDetalhe::btnTransportadoraClick()
{
    pesquisa(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnTransportadora));
}

void TF_OrdemCompraDiretaDetalhe::edtFornecedorExit(QWidget *)
{
    // An unknown supplier throws here, so the conditions are not loaded for it. For an accepted
    // one the list of conditions is read again, as it depends on the supplier.
    checaCodigo(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnFornecedor));
    if (edtFornecedor->isEnabled() && !edtFornecedor->isReadOnly())
        abreCondicoesPagamento();
}

void TF_OrdemCompraDiretaDetalhe::edtCategoriaExit(QWidget *)
{
    checaCodigo(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnCategoria));
}

void TF_OrdemCompraDiretaDetalhe::edtMoedaExit(QWidget *)
{
    checaCodigo(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnMoeda));
}

void TF_OrdemCompraDiretaDetalhe::edtLocalEntregaExit(QWidget *)
{
    checaCodigo(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnLocalEntrega));
}

void TF_OrdemCompraDiretaDetalhe::edtTransportadoraExit(QWidget *)
{
    checaCodigo(lookupOf(&TF_OrdemCompraDiretaDetalhe::btnTransportadora));
}

// --- Items -------------------------------------------------------------------------------------------

// The order's pending changes are saved first; the totals follow whatever the item editor did, also when it failed.
void TF_OrdemCompraDiretaDetalhe::editItems(const std::function<void()> &edit)
{
    // A new item takes its year and number from the order, and recalculating afterwards reads the
    // order's fields, so the order is stored and back in editing before the item editor opens.
    if (order().isEditing())
        gravaEEdita();
    // In a destructor so that the totals are recalculated even when the item editor throws;
    // guarded, since a second exception during unwinding would end the program.
    struct Totals
    {
        TF_OrdemCompraDiretaDetalhe &window;
        ~Totals()
        {
            widgets::guarded([this] { window.atualizaTotais(); });
        }
    } totalsAfterwards{*this};
    edit();
}

void TF_OrdemCompraDiretaDetalhe::B_AdicionaClick()
{
    // The button, the menu and its shortcut all come here, and the button's state decides for all
    // of them.
    if (!B_Adiciona->isEnabled())
        return;
    editItems([this] { m_itemEditor->NovoRegistro(*Q_ItemCompra); });
}

void TF_OrdemCompraDiretaDetalhe::B_AlteraClick()
{
    // An empty order has no current item to open. On a locked order the button is still enabled,
    // so the item editor is reached there as well.
    if (!B_Altera->isEnabled() || Q_ItemCompra->isEmpty())
        return;
    editItems([this] { m_itemEditor->AlteraRegistro(*Q_ItemCompra); });
}

void TF_OrdemCompraDiretaDetalhe::B_ExcluiClick()
{
    if (!B_Exclui->isEnabled() || Q_ItemCompra->isEmpty())
        return;
    editItems([this] { m_itemEditor->ExcluiRegistro(*Q_ItemCompra, true, 0); });
}

void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraAfterOpen(data::DataSet &DataSet)
{
    // The key is order plus material and not ID_ITEM_COMPRA, so two rows of the same material in
    // one order couldn't be told apart when written. recusaMaterialRepetido keeps that from
    // happening.
    SetFlagKey(DataSet, {QStringLiteral("ANO_ORDEM_COMPRA"), QStringLiteral("CODIGO_MATERIAL"),
                         QStringLiteral("NUMERO_ORDEM_COMPRA")});
    SetFlagField(DataSet, ItemNeverWritten, {});
    DataSet.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,###,##0.0000"));
    for (const QString &money : ItemMoney)
        DataSet.fieldByName(money).setDisplayFormat(MoneyFormat);
    data::Query &parameters = *m_list.Q_Parametros;
    const bool traced = parameters.isActive() && !parameters.isEmpty() &&
                        parameters.fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC")).asInteger() == 1;
    // Companies that don't use the traceability rule show no badge, and the count is put back to
    // -1, so nothing remains from an order shown before.
    if (!traced) {
        imgBRCFOOD->setVisible(false);
        FItensRastreados = -1;
        return;
    }
    const int tracedItems =
        DataSet.isEmpty() ? 0 : int(DataSet.fieldByName(QStringLiteral("ITENS_BRC_RASTREADO")).asInteger());
    imgBRCFOOD->setVisible(tracedItems > 0);
    // -1 means no items, so the first one may be of either kind; 0 means items of which none is
    // traced; above 0 some are. The badge appears in the last case only.
    FItensRastreados = DataSet.isEmpty() ? -1 : tracedItems;
}

void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraAfterInsert(data::DataSet &DataSet)
{
    // Fills the new row before the item editor shows it. The id is drawn from the sequence now and
    // not at the post, because the duplicate and tracing queries need it to leave out the row
    // itself.
    const auto set = [&DataSet](const char *field, const data::Variant &value) {
        DataSet.fieldByName(QLatin1String(field)).setValue(value);
    };
    set("ID_ITEM_COMPRA", ProximaSequencia(QStringLiteral("ZELTA_MAT.SQ_ITEM_COMPRA")));
    set("ANO_ORDEM_COMPRA", orderField("ANO_ORDEM_COMPRA").value());
    set("NUMERO_ORDEM_COMPRA", orderField("NUMERO_ORDEM_COMPRA").value());
    set("TIPO_IPI", "P");
    // Derived from the category's application: a text starting with A or D gives A, anything else
    // gives E, also when the category left it empty.
    const QString application = orderField("APLICACAO").asString();
    set("TIPO_APLICACAO", application.startsWith(u'A') || application.startsWith(u'D') ? "A" : "E");
    // Set to 0 instead of left null, because in SQL a sum or product with a null is itself null
    // and would blank the item's totals.
    for (const char *zero :
         {"DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "ACRESCIMO_PERCENTUAL", "ACRESCIMO_VALOR", "DESCONTO_PROMOCIONAL",
          "DESCONTO_OUTROS", "QUANTIDADE_GERADA", "VALOR_ICMS_ST", "PERCENTUAL_IPI", "VALOR_IPI", "IPI"})
        set(zero, 0);
}

void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraBeforePost(data::DataSet &DataSet)
{
    // Copied at every post, for a changed item too, so QUANTIDADE_GERADA follows QUANTIDADE and a
    // value set elsewhere in the row doesn't survive.
    DataSet.fieldByName(QStringLiteral("QUANTIDADE_GERADA"))
        .setValue(DataSet.fieldByName(QStringLiteral("QUANTIDADE")).value());
    // Both checks refuse by throwing, which stops the post and leaves the row in editing for the
    // user to correct. The duplicate check holds for every company, the tracing check just for
    // those that use the rule.
    recusaMaterialRepetido(DataSet);
    data::Query &parameters = *m_list.Q_Parametros;
    if (parameters.isActive() && !parameters.isEmpty() &&
        parameters.fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC")).asInteger() == 1)
        checaRastreabilidade(DataSet);
}

// Each material once per order: its item rows are written by order and material.
void TF_OrdemCompraDiretaDetalhe::recusaMaterialRepetido(data::DataSet &item)
{
    // Asks the database with a query of its own, so the current row of Q_ItemCompra, which is
    // being posted right now, isn't moved.
    data::Query same(data::Generation::Second);
    same.setConnection(globalConnection());
    same.sql().setText(MesmoMaterial);
    for (const char *param : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_MATERIAL", "ID_ITEM_COMPRA"})
        same.paramByName(QLatin1String(param)).setValue(item.fieldByName(QLatin1String(param)).value());
    same.open();
    if (same.isEmpty())
        return;
    const data::Variant code = item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    // The name is needed for the message alone and is therefore read after a duplicate has been
    // found.
    const data::Variant name = BuscaValor(QStringLiteral("ZELTA_MAT.MATERIAL"), QStringLiteral("NOME"),
                                          QStringLiteral("CODIGO_MATERIAL"), {}, code);
    refuse(QStringLiteral("ATENÇÃO! O Material %1 - %2 já foi informado nesta Ordem de Compra. Por favor verifique.")
               .arg(code.toText(), name.toText()));
}

// -1 when the order has no other item, else how many of its other items are traced.
int TF_OrdemCompraDiretaDetalhe::itensRastreadosDosOutros(data::DataSet &item)
{
    // The row being posted is left out, so the only item of an order may change from traced to
    // untraced: there are no others, the result is -1 and neither mixing rule applies.
    data::Query others(data::Generation::Second);
    others.setConnection(globalConnection());
    others.sql().setText(OutrosItens);
    for (const char *param : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "ID_ITEM_COMPRA"})
        others.paramByName(QLatin1String(param)).setValue(item.fieldByName(QLatin1String(param)).value());
    others.open();
    // An aggregate without grouping returns exactly one row, so the fields can be read without
    // asking whether the query is empty. With two other items, one of them traced, ITENS is 2 and
    // the result is 1.
    if (others.fieldByName(QStringLiteral("ITENS")).asInteger() == 0)
        return -1;
    return int(others.fieldByName(QStringLiteral("RASTREADOS")).asInteger());
}

void TF_OrdemCompraDiretaDetalhe::checaRastreabilidade(data::DataSet &item)
{
    // Keeps an order either wholly traced or wholly untraced, and demands for traced materials a
    // supplier approved for that type of material. The supplier's approval is read each time,
    // because the supplier may have changed since the last item.
    reopen(*Q_FornecedorHomologBRC, {{"codigo_fornecedor", orderField("CODIGO_FORNECEDOR").value()}});
    const data::Variant code = item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    data::Variant type = item.fieldByName(QStringLiteral("ID_TIPO_MATERIAL_BRC")).value();
    // A row just typed may not carry the type yet, as it comes with the select, so the material
    // itself is asked. An empty type or one of 0 counts as untraced.
    if (type.toText().isEmpty())
        type = BuscaValor(QStringLiteral("ZELTA_MAT.MATERIAL"), QStringLiteral("ID_TIPO_MATERIAL_BRC"),
                          QStringLiteral("CODIGO_MATERIAL"), {}, code);
    const bool traced = !type.toText().isEmpty() && type.toDouble() > 0;
    FItensRastreados = itensRastreadosDosOutros(item);
    // With two traced items in the order, an untraced third one ends here; with two untraced ones,
    // a traced third ends in the next check. At -1 neither applies.
    if (FItensRastreados > 0 && !traced)
        refuse(QStringLiteral("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não "
                              "rastreado. Por favor verifique."));
    if (FItensRastreados == 0 && traced)
        refuse(QStringLiteral("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
                              "rastreado. Por favor verifique."));
    if (!traced)
        return;
    // No approval on record is treated like one that isn't in force. The comparison ignores upper
    // and lower case.
    if (Q_FornecedorHomologBRC->isEmpty() ||
        Q_FornecedorHomologBRC->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString().toUpper() !=
            QLatin1String("VIGENTE"))
        refuse(
            QStringLiteral("ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor verifique."));
    // Depends on the check above having found a row, since the approval's id selects the types
    // approved under it.
    reopen(*Q_TipoMaterialHomologBRC,
           {{"id_homolog_fornecedor",
             Q_FornecedorHomologBRC->fieldByName(QStringLiteral("ID_HOMOLOG_FORNECEDOR")).value()},
            {"id_tipo_material_brc", type}});
    if (Q_TipoMaterialHomologBRC->isEmpty()) {
        const data::Variant description =
            BuscaValor(QStringLiteral("ZELTA_MAT.BRC_TIPO_MATERIAL"), QStringLiteral("DESCRICAO"),
                       QStringLiteral("ID_TIPO_MATERIAL_BRC"), {}, type);
        refuse(QStringLiteral("ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor informado. "
                              "Por favor verifique.")
                   .arg(type.toText(), description.toText()));
    }
}

// --- Closing and reopening -------------------------------------------------------------------------

void TF_OrdemCompraDiretaDetalhe::B_FecharReabrirClick()
{
    // The caption tells which of the two actions is due; both methods switch it after succeeding,
    // so a refused or declined action leaves it unchanged.
    if (B_FecharReabrir->text() == Fechar)
        fechaOrdem();
    else
        reabreOrdem();
}

void TF_OrdemCompraDiretaDetalhe::executaBloco(const QStringList &block)
{
    data::Query run(data::Generation::Second);
    run.setConnection(globalConnection());
    run.sql().setLines(block);
    // The block finds the order in the database by its sequential number. The user is passed just
    // to blocks that have such a parameter, so both kinds can be run from here.
    run.paramByName(QStringLiteral("SEQUENCIAL_ORDEM_COMPRA")).setValue(orderField("SEQUENCIAL_ORDEM_COMPRA").value());
    if (run.params().findParam(QStringLiteral("USUARIO")))
        run.paramByName(QStringLiteral("USUARIO")).setValue(UsuarioBanco());
    run.execSql();
}

void TF_OrdemCompraDiretaDetalhe::fechaOrdem()
{
    if (widgets::Dialogs::confirm(QStringLiteral("Confirma o Fechamento da Ordem de Compra Direta?"))) {
        // Returns before anything changes; the refusals below throw and have the same effect. The
        // order stays open and editable.
        if (!validaOrdemCompra())
            return;
        if (!dataPreenchida(orderField("PREVISAO_ENTREGA")))
            refuse(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de "
                                  "Compra. Por favor verifique."));
        // Asks the list to look up the items by year and number instead of relying on the rows
        // open in this window.
        if (!m_list.possuiItens(orderField("ANO_ORDEM_COMPRA").asFloat(), orderField("NUMERO_ORDEM_COMPRA").asFloat()))
            refuse(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por "
                                  "favor verifique."));
        // A user with sufficient authority approves the order on the spot and it goes on to await
        // receipt. Anyone else only releases it: WORKFLOW becomes 1 and the order waits for an
        // approver.
        if (possuiAlcada()) {
            executaBloco(statements::AprovaOrdem);
            if (!order().isEditing())
                order().edit();
            // The block has changed the database, not the row in memory, so the new situation is
            // entered here for the label, the colour and the list.
            orderField("SITUACAO_COMPRA").setValue(situacao::AguardandoRecebimento);
            orderField("ENVIADA").setValue(1);
            gravaEEdita();
        } else {
            if (!order().isEditing())
                order().edit();
            orderField("WORKFLOW").setValue(1);
            orderField("SITUACAO_COMPRA").setValue(situacao::LiberadoAprovacao);
            // Posts and applies the row directly and then returns to editing, which the final save
            // at the end of the method expects.
            order().post();
            m_list.MainTable->applyUpdates();
            m_list.MainTable->commitUpdates();
            order().edit();
        }
        B_FecharReabrir->setText(Reabrir);
        // Set before habilitaEdicao so the controls lock at once. From here on atualizaTotais no
        // longer writes VALOR_TOTAL, so the total approved is the total kept.
        permiteAlteracao = false;
    }
    // Also reached when the user declines, where it changes nothing because the flag is as before;
    // the pending edits are then saved and editing continues.
    habilitaEdicao();
    corSituacao();
    if (order().isEditing())
        gravaEEdita();
}

void TF_OrdemCompraDiretaDetalhe::reabreOrdem()
{
    if (widgets::Dialogs::confirm(QStringLiteral("Confirma a Reabertura da Ordem de Compra Direta?"))) {
        // The block runs first: if it throws, the row keeps its situation and the window stays
        // locked. After that, workflow, situation and sent mark are reset together, so the order
        // looks like one never closed.
        executaBloco(statements::ReabreOrdem);
        if (!order().isEditing())
            order().edit();
        orderField("WORKFLOW").setValue(0);
        orderField("SITUACAO_COMPRA").setValue(situacao::Pendente);
        orderField("ENVIADA").setValue(0);
        gravaEEdita();
        B_FecharReabrir->setText(Fechar);
        // Has to precede habilitaEdicao, which unlocks the controls by it.
        permiteAlteracao = true;
        habilitaEdicao();
        corSituacao();
    }
    if (order().isEditing())
        gravaEEdita();
}

bool TF_OrdemCompraDiretaDetalhe::aprovaNaAlcada(double familia, double grupo, double empresa, double total,
                                                 const QString &usuario)
{
    // Returns the first column of the first row, or null when there is no row. The callers test
    // for null alone, so these statements must not deliver a null first column for a user who may
    // approve.
    const auto found = [](const QStringList &sql,
                          std::initializer_list<std::pair<const char *, data::Variant>> params) {
        data::Query query(data::Generation::Second);
        query.setConnection(globalConnection());
        query.sql().setLines(sql);
        for (const auto &[name, value] : params)
            query.paramByName(QLatin1String(name)).setValue(value);
        query.open();
        return query.isEmpty() ? data::Variant::null() : query.field(0).value();
    };
    const data::Variant special =
        found(statements::AlcadaEspecialMaterial,
              {{"CODIGO_FAMILIA", familia}, {"CODIGO_GRUPO", grupo}, {"CODIGO_EMPRESA", empresa}});
    // Where a family and group have a special limit, it alone decides: a user who fails it isn't
    // saved by an ordinary limit. A missing limit or one of 0 falls through to the ordinary check
    // below.
    if (!special.isNull() && special.toDouble() != 0)
        return !found(statements::AlcadaEspecialUsuario,
                      {{"ALCADA", special}, {"USUARIO", usuario}, {"VALOR_TOTAL", total}})
                    .isNull();
    return !found(statements::AlcadaUsuario,
                  {{"CODIGO_EMPRESA", empresa}, {"USUARIO", usuario}, {"VALOR_TOTAL", total}})
                .isNull();
}

bool TF_OrdemCompraDiretaDetalhe::possuiAlcada()
{
    const QString usuario = UsuarioBanco();
    const double empresa = orderField("CODIGO_EMPRESA").asFloat();
    const double total = orderField("VALOR_TOTAL").asFloat();
    // Every family and group of the order's items must be covered: by its special limit where it has one,
    // else by an ordinary limit.
    QList<std::pair<double, double>> groups;
    if (Q_ItemCompra->isActive()) {
        // Walking the rows moves the item shown in the grid, so its position is kept and restored.
        // Numbers start at 1 here, and an empty query leaves nothing to restore.
        const int current = Q_ItemCompra->recNo();
        for (Q_ItemCompra->first(); !Q_ItemCompra->eof(); Q_ItemCompra->next()) {
            const std::pair<double, double> group{Q_ItemCompra->fieldByName(QStringLiteral("CODIGO_FAMILIA")).asFloat(),
                                                  Q_ItemCompra->fieldByName(QStringLiteral("CODIGO_GRUPO")).asFloat()};
            // Each pair is kept once, so ten items of one group cost one round of limit queries
            // and not ten.
            if (!groups.contains(group))
                groups << group;
        }
        if (current > 0)
            Q_ItemCompra->setRecNo(current);
    }
    // all_of is true for an empty list, which would approve an order without any check. The pair
    // 0, 0 makes sure at least one limit is asked.
    if (groups.isEmpty())
        groups << std::pair<double, double>{0, 0};
    // Every group is tested against the total of the whole order and not its own share: with
    // groups of 300 and 700, the user needs a limit that covers 1000 in both.
    const bool approves = std::ranges::all_of(groups, [&](const std::pair<double, double> &group) {
        return aprovaNaAlcada(group.first, group.second, empresa, total, usuario);
    });
    if (approves)
        return true;
    // A user without sufficient limits still approves when the workflow lists them as a member, so
    // a true result doesn't prove that a limit covers the total.
    data::Query member(data::Generation::Second);
    member.setConnection(globalConnection());
    member.sql().setLines(statements::MembroWorkflow);
    member.paramByName(QStringLiteral("USUARIO")).setValue(usuario);
    member.open();
    return !member.isEmpty();
}

} // namespace zelta::purchaseorders

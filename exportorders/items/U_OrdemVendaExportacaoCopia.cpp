/*
 * Lets the user choose an origin order, tick some of its items and have the server copy them into
 * the destination order. A typed number and one picked in the lookup both end in
 * edtOrdemVendaExit, which shows the description and reloads the item list. Ticks are changed in
 * that list's cached rows, singly or through tickRows. B_CopiarClick then writes the ticked ids to
 * the session's key list, which has to be filled before the copy statement runs.
 */
#include "exportorders/items/U_OrdemVendaExportacaoCopia.h"

#include "exportorders/items/ItemStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace zelta::exportorders {

using namespace U_ZELTA;
namespace sqls = statements::items;
using W = TF_OrdemVendaExportacaoCopia;

namespace {

constexpr int Contendo = 3;
// The key list that carries the ticked items to the server's copy routine.
constexpr int ItensCopiados = 1;
// The check box column writes these two texts into SELECIONADO, and tickRows and B_CopiarClick
// compare with them, so all three have to use the same pair.
const QString Ticked = QStringLiteral("1");
const QString Unticked = QStringLiteral("0");

} // namespace

// Ninth satellite of the detail window.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration copySatellite(
    {9, QStringLiteral("F_OrdemVendaExportacaoCopia"), [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
         return windows::createForm<TF_OrdemVendaExportacaoCopia>(detail);
     }});

// The detail window is both the owner and the source of the destination order. It is held by
// reference, so this window must not outlive it.
TF_OrdemVendaExportacaoCopia::TF_OrdemVendaExportacaoCopia(TF_OrdemVendaExportacaoDetalhe &detail)
    : TF_DetailGrid5(&detail), m_detail(detail)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoCopia"));
    setWindowTitle(QStringLiteral("Copiar Itens"));
    widgets::LayoutBuilder ui(this);

    qryOrdemVendas = ui.component<data::Query>(QStringLiteral("qryOrdemVendas"), data::Generation::First);
    qryOrdemVendas->setDatabaseName(QStringLiteral("Data_Base"));
    qryOrdemVendas->sql().setText(sqls::ItensOrigem);
    qryOrdemVendas->paramByName(QStringLiteral("id_ordem_venda")).setDataType(data::DataType::Float);
    // The ticks live only in the list's cache: its update object writes nothing.
    qryOrdemVendas->setCachedUpdates(true);
    updOrdemVendas = ui.component<data::UpdateSql>(QStringLiteral("updOrdemVendas"));
    qryOrdemVendas->setUpdateObject(updOrdemVendas);
    dsOrdemVendas = ui.component<data::DataSource>(QStringLiteral("dsOrdemVendas"));
    dsOrdemVendas->setDataSet(qryOrdemVendas);

    // A plain dialog: it edits no row, so it offers neither New nor Save, nor their shortcuts.
    for (QToolButton *button : {B_Novo, B_Grava})
        button->hide();
    for (QAction *item : {Novo1, Grava1})
        item->setVisible(false);
    B_Copiar = ui.button(ToolBar1, QStringLiteral("B_Copiar"), {"&Copiar"}, {"Copiar itens"}, widgets::Glyph::Ok,
                         &W::B_CopiarClick);

    QFrame *origin = widgets::panel(this, QStringLiteral("pnlOrdemOrigem"), Qt::Horizontal);
    edtOrdemVenda = widgets::labelled<widgets::NumericEdit>(origin, "edtOrdemVenda", "Ordem Venda Origem", 100);
    edtOrdemVenda->setDecimals(0);
    edtOrdemVenda->onExit = [this](QWidget *) { edtOrdemVendaExit(); };
    btnOrdem_Venda = widgets::lookupButton(origin, QStringLiteral("btnOrdem_Venda"), edtOrdemVenda);
    ui.bind(btnOrdem_Venda, &W::btnOrdem_VendaClick);
    lblDescricaoOrdemVenda = widgets::make<QLabel>(origin, "lblDescricaoOrdemVenda", QString());

    QFrame *body = widgets::panel(this, QStringLiteral("pnlItens"), Qt::Horizontal, 1);
    cxGridItens = widgets::make<widgets::Grid>(body, QStringLiteral("cxGridItens"));
    widgets::place(body, cxGridItens, 1);
    DTVItens = new widgets::GridView(cxGridItens, QStringLiteral("DTVItens"));
    DTVItens->setDataSource(dsOrdemVendas);
    widgets::addColumns(DTVItens, {
                                      {"CODIGO_PRODUTO", "Produto", 80, {}, true},
                                      {"DESCRICAO", "Descrição", 300, {}, true},
                                      {"SELECIONADO", "Copiar", 60},
                                      {"ID_ORDEM_VENDA_ITEM", "ID_ORDEM_VENDA_ITEM", 60, {}, true},
                                  });
    widgets::GridColumn *copy = DTVItens->columnByField(QStringLiteral("SELECIONADO"));
    copy->setEditor(widgets::ColumnEditor::CheckBox);
    copy->setCheckValues(Ticked, Unticked);
    copy->setPostsAtOnce(true);
    // The id is hidden from the user but has to stay in the select, because B_CopiarClick reads it
    // from the row's field.
    DTVItens->columnByField(QStringLiteral("ID_ORDEM_VENDA_ITEM"))->setVisible(false);
    DTVItens->setEditable(true);
    DTVItens->setAllowInsert(false);
    DTVItens->setAllowDelete(false);
    cxGridItens->setRootView(DTVItens);

    QFrame *ticks = widgets::panel(body, QStringLiteral("pnlMarcacao"), Qt::Vertical);
    b_SelecionarTodosEtqOV = ui.button(ticks, QStringLiteral("b_SelecionarTodosEtqOV"), {""},
                                       {"Marcar todas etiquetas da Linha de Produção"}, widgets::Glyph::Ok);
    b_DesmarcarTodosEtqOv = ui.button(ticks, QStringLiteral("b_DesmarcarTodosEtqOv"), {""},
                                      {"Desmarcar todas etiquetas da Linha de Produção"}, widgets::Glyph::Cancel);
    b_InverterSelecaoEtqOV = ui.button(ticks, QStringLiteral("b_InverterSelecaoEtqOV"), {""},
                                       {"Inverter marcação das etiquetas da Linha de Produção"}, widgets::Glyph::Edit);
    widgets::onClick(b_SelecionarTodosEtqOV, this, [this] { tickRows(Tick::All); });
    widgets::onClick(b_DesmarcarTodosEtqOv, this, [this] { tickRows(Tick::None); });
    widgets::onClick(b_InverterSelecaoEtqOV, this, [this] { tickRows(Tick::Invert); });

    edtOrdemVenda->setValue(0);
    FirstTabField = edtOrdemVenda;
    setActiveControl(edtOrdemVenda);
    resize(560, 420);
}

// The new origin takes effect when the query runs again, hence the close first. Reopening also
// replaces the cached rows, so ticks made for the earlier origin are gone.
void TF_OrdemVendaExportacaoCopia::reopenList(double origin)
{
    qryOrdemVendas->close();
    qryOrdemVendas->paramByName(QStringLiteral("id_ordem_venda")).setValue(origin);
    qryOrdemVendas->open();
}

void TF_OrdemVendaExportacaoCopia::reset()
{
    edtOrdemVenda->setValue(0);
    lblDescricaoOrdemVenda->clear();
    reopenList(0);
}

// Leaving the window clears the origin, so its next use does not start with the ticks of the last
// one.
void TF_OrdemVendaExportacaoCopia::B_SairClick()
{
    TF_DetailGrid5::B_SairClick();
    reset();
}

// Only the lookup keeps the origin to the destination's company and away from the destination itself.
void TF_OrdemVendaExportacaoCopia::btnOrdem_VendaClick()
{
    if (edtOrdemVenda->isEnabled() && edtOrdemVenda->isVisible())
        edtOrdemVenda->setFocus();
    const data::Query &order = *m_detail.listWindow().MainTable;
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(
        sqls::PesquisaOrdemOrigem(order.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                  order.fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asFloat()),
        1, 2, Contendo, windows::pgWordSearch, {});
    // An empty answer from the lookup leaves the number, the description and the ticks as they
    // were.
    if (chosen.isNullOrEmpty())
        return;
    edtOrdemVenda->setValue(chosen.toDouble());
    // The number was set from code, so the exit step is run here to load its description and items
    // at once.
    edtOrdemVendaExit();
}

void TF_OrdemVendaExportacaoCopia::edtOrdemVendaExit()
{
    // An empty field counts as order 0, so clearing the number also empties the list.
    const double origin = edtOrdemVenda->value().value_or(0);
    lblDescricaoOrdemVenda->setText(BuscaValor(QStringLiteral("zelta_ven.ordem_venda"), QStringLiteral("descricao"),
                                               QStringLiteral("id_ordem_venda"), {}, origin)
                                        .toText());
    reopenList(origin);
}

// Walks the whole list and posts the new tick of each row to the cache. For Invert, a row holding
// 1 has ticked true and wanted false, so it becomes 0, while any other content counts as unticked
// and becomes 1. All and None ignore the old value.
void TF_OrdemVendaExportacaoCopia::tickRows(Tick tick)
{
    data::Query &rows = *qryOrdemVendas;
    if (!rows.isActive() || rows.isEmpty())
        return;
    // The walk ends past the last row, so the row number is kept to bring the user back
    // afterwards. The controls are disabled meanwhile so that the grid does not follow each step.
    const int current = rows.recNo();
    rows.disableControls();
    for (rows.first(); !rows.eof(); rows.next()) {
        data::Field &copy = rows.fieldByName(QStringLiteral("SELECIONADO"));
        const bool ticked = copy.asString() == Ticked;
        const bool wanted = tick == Tick::All || (tick == Tick::Invert && !ticked);
        rows.edit();
        copy.setAsString(wanted ? Ticked : Unticked);
        rows.post();
    }
    if (current > 0 && current <= rows.recordCount())
        rows.setRecNo(current);
    rows.enableControls();
}

void TF_OrdemVendaExportacaoCopia::B_CopiarClick()
{
    // Ids left under this key by an earlier use are removed first, or they would be copied along
    // with the ticked ones.
    LimpaClausulaIn(ItensCopiados);
    edtOrdemVenda->setFocus();
    m_detail.gravaOrdemNova();
    data::Query &rows = *qryOrdemVendas;
    // A tick still being edited is posted first, so the walk below counts it.
    if (rows.isEditing())
        rows.post();
    int ticked = 0;
    for (rows.first(); rows.isActive() && !rows.eof(); rows.next()) {
        if (rows.fieldByName(QStringLiteral("SELECIONADO")).asString() != Ticked)
            continue;
        // One id is written for each ticked row: of three rows with the middle one unticked, two
        // ids are written and ticked ends at 2.
        GravaClausulaIn(ItensCopiados, rows.fieldByName(QStringLiteral("ID_ORDEM_VENDA_ITEM")).asFloat());
        ++ticked;
    }
    // The key list needs no clearing on this way out, since nothing was written to it after the
    // call at the top.
    if (ticked == 0) {
        widgets::Dialogs::information(
            QStringLiteral("ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique."));
        return;
    }
    // Success resets the window for another origin. After a failure the reset is skipped, so the
    // origin and its ticks stay for another try. The error is caught here and not passed on, so
    // the key list below is emptied in both cases.
    try {
        data::Query copy(data::Generation::First);
        copy.setDatabaseName(QStringLiteral("Data_Base"));
        copy.sql().setText(sqls::CopiaItens);
        copy.paramByName(QStringLiteral("p_id_ordem_venda_destino"))
            .setValue(m_detail.listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
        copy.execSql();
        reset();
        widgets::Dialogs::information(QStringLiteral("Produto(s) copiado(s) com sucesso!"));
    } catch (const std::exception &error) {
        widgets::Dialogs::error(
            QStringLiteral("ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: ") +
            QString::fromUtf8(error.what()));
    }
    // The session's key list is shared (the technical sheet prints what it lists): it is emptied again.
    LimpaClausulaIn(ItensCopiados);
}

} // namespace zelta::exportorders

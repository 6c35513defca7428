// The detail window's "Ordem Compra" tab: the direct purchase orders of the export order. Where the
// company's export parameters say purchase orders are made from the export order, the tab opens the
// purchase windows (logged in anew with the session's login for each operation and released after it)
// to make, change or delete one; where they say purchase orders are entered elsewhere, it links an
// unlinked purchase order to the export order and unlinks one again.
//
// A purchase order that is no longer this export order's when the user acts on it (another user
// unlinked, deleted or relinked it) is never changed, deleted, linked or unlinked in its place: the list
// of the purchase windows holds only this export order's orders and is positioned exactly, and the link
// statements change a row only while it is still as the tab read it.
#include "exportorders/finance/PurchaseTabStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_Datamodule_Library.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "framework/windows/PurchaseOrderWindows.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>
#include <QLayout>
#include <QToolButton>

#include <stdexcept>

namespace zelta::exportorders {

namespace {

using W = TF_OrdemVendaExportacaoDetalhe;

// The lookup's result column ("Número Ordem"), search column ("Número O.C") and operator ("Contendo").
constexpr int ColunaNumeroOrdem = 10;
constexpr int ColunaNumeroOC = 2;
constexpr int Contendo = 3;

QString msgJaVinculada(const QString &numeroOrdem)
{
    return QStringLiteral("ATENÇÃO! A Ordem de Compra ") + numeroOrdem +
           QStringLiteral(" já está vinculada a outra Ordem de Venda. Por favor verifique.");
}

QString msgNaoVinculada(const QString &numeroOrdem)
{
    return QStringLiteral("ATENÇÃO! A Ordem de Compra ") + numeroOrdem +
           QStringLiteral(" não está mais vinculada a esta Ordem de Venda. Por favor verifique.");
}

// The purchase order of the grid's current row, read before anything can reopen the grid's dataset.
struct OrdemCompraAtual
{
    double ano;
    double numero;
    QString numeroOrdem;
};

OrdemCompraAtual ordemCompraAtual(const data::Query &query)
{
    return {query.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat(),
            query.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat(),
            query.fieldByName(QStringLiteral("NUMERO_ORDEM")).asString()};
}

// Puts the purchase list on the order; when the list no longer holds it (another user unlinked or deleted
// it), a warning, so that nothing is changed or deleted in its place.
bool localiza(windows::PurchaseOrderWindows &purchase, const OrdemCompraAtual &atual)
{
    if (purchase.localiza(atual.ano, atual.numero))
        return true;
    widgets::Dialogs::warning(msgNaoVinculada(atual.numeroOrdem));
    return false;
}

// The session's login as DBSync left it in Database1's parameters. The password is handed on to the
// purchase list's login only.
windows::PurchaseOrderLogin loginDaSessao()
{
    if (!DataModule_Library)
        throw std::runtime_error("the library holds no session (DBSync was not called)");
    const db::ConnectionParams &params = DataModule_Library->Database1->params();
    return {params.value(QStringLiteral("SERVER NAME")), params.value(QStringLiteral("USER NAME")),
            params.value(QStringLiteral("PASSWORD")), params.value(QStringLiteral("DEFAULT COMPANY"))};
}

// Runs one of the link statements on the session; the number of rows it changed.
qint64 executaVinculo(const QString &sql, const QString &numeroOrdem, const data::Variant &idOrdemVenda)
{
    data::Query statement(data::Generation::First);
    statement.setDatabaseName(QStringLiteral("Data_Base"));
    statement.sql().setText(sql);
    statement.paramByName(QStringLiteral("numero_ordem")).setValue(numeroOrdem);
    statement.paramByName(QStringLiteral("id_ordem_venda")).setValue(idOrdemVenda);
    statement.execSql();
    return statement.rowsAffected();
}

} // namespace

void W::buildPurchaseTab()
{
    widgets::LayoutBuilder ui(this);
    Q_OrdemCompra = ui.component<data::Query>(QStringLiteral("Q_OrdemCompra"), data::Generation::First);
    Q_OrdemCompra->setDatabaseName(QStringLiteral("Data_Base"));
    Q_OrdemCompra->sql().setText(statements::OrdensCompraOrdemVenda);
    Q_OrdemCompra->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setDataType(data::DataType::Float);
    ui.bind(Q_OrdemCompra->afterOpen, &W::Q_OrdemCompraAfterOpen);
    DS_OrdemCompra = ui.component<data::DataSource>(QStringLiteral("DS_OrdemCompra"));
    DS_OrdemCompra->setDataSet(Q_OrdemCompra);

    QFrame *body = widgets::panel(tabOrdemCompra, QStringLiteral("pnlOrdemCompra"), Qt::Horizontal, 1);
    cxgOrdemCompra = widgets::make<widgets::Grid>(body, QStringLiteral("cxgOrdemCompra"));
    widgets::place(body, cxgOrdemCompra, 1);
    cxgOrdemCompraTB = new widgets::GridView(this, QStringLiteral("cxgOrdemCompraTB"));
    cxgOrdemCompraTB->setDataSource(DS_OrdemCompra);
    cxgOrdemCompraTB->setAllowInsert(false);
    cxgOrdemCompraTB->setAllowDelete(false);
    cxgOrdemCompraTB->setEditable(false);
    widgets::addColumns(cxgOrdemCompraTB, {
                                              {"ANO_ORDEM_COMPRA", "Ano", 50, {}, true},
                                              {"NUMERO_ORDEM_COMPRA", "Número", 70, {}, true},
                                              {"NUMERO_ORDEM", "Documento", 90, {}, true},
                                              {"REDESPACHO", "Redespacho", 75, {}, true},
                                              {"DATA_EMISSAO", "Emissão", 80, {}, true},
                                              {"USUARIO_CRIACAO", "Usuário", 90, {}, true},
                                              {"SITUACAO_COMPRA", "Situação", 150, {}, true},
                                              {"PREVISAO_ENTREGA", "Previsão Entrega", 100, {}, true},
                                              {"LOCAL_ENTREGA", "Local Entrega", 150, {}, true},
                                              {"FRETE", "Frete", 90, {}, true},
                                              {"VALOR_TOTAL", "Valor Total", 100, {}, true},
                                          });
    widgets::GridColumn *redespacho = cxgOrdemCompraTB->columnByField(QStringLiteral("REDESPACHO"));
    redespacho->setEditor(widgets::ColumnEditor::CheckBox);
    redespacho->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    cxgOrdemCompra->setRootView(cxgOrdemCompraTB);
    ui.bind(cxgOrdemCompraTB, &widgets::GridView::cellDoubleClicked, &W::cxgOrdemCompraTBCellDblClick);

    pnlBotoesOrdemCompra = widgets::panel(body, QStringLiteral("pnlBotoesOrdemCompra"), Qt::Vertical);
    b_IncluirOrdemCompra = ui.button(pnlBotoesOrdemCompra, QStringLiteral("b_IncluirOrdemCompra"), {}, //
                                     {"Incluir Ordem Compra"}, widgets::Glyph::New, &W::b_IncluirOrdemCompraClick);
    b_AlteraOrdemCompra = ui.button(pnlBotoesOrdemCompra, QStringLiteral("b_AlteraOrdemCompra"), {}, //
                                    {"Altera Ordem Compra"}, widgets::Glyph::Edit, &W::b_AlteraOrdemCompraClick);
    B_ExcluirOrdemCompra = ui.button(pnlBotoesOrdemCompra, QStringLiteral("B_ExcluirOrdemCompra"), {}, //
                                     {"Exclui Ordem Compra"}, widgets::Glyph::Delete, &W::B_ExcluirOrdemCompraClick);
    pnlBotoesOrdemCompra->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void W::abreOrdensCompra()
{
    Q_OrdemCompra->close();
    Q_OrdemCompra->paramByName(QStringLiteral("ID_ORDEM_VENDA"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_OrdemCompra->open();
}

void W::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    abreOrdensCompra();
}

void W::Q_OrdemCompraAfterOpen(data::DataSet &DataSet)
{
    for (const char *money : {"FRETE", "VALOR_TOTAL", "ACRESCIMOS", "DESCONTO", "DESCONTO2"})
        DataSet.fieldByName(QLatin1String(money)).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

bool W::vinculaOrdensCompra() const
{
    return Q_ParametroExportacao->isActive() &&
           Q_ParametroExportacao->fieldByName(QStringLiteral("INFORMAR_ORDEM_COMPRA")).asString() == QLatin1String("1");
}

std::unique_ptr<windows::PurchaseOrderWindows> W::abreJanelasCompra()
{
    return windows::openPurchaseOrderWindows(this, loginDaSessao(),
                                             order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asFloat(),
                                             order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
}

void W::b_IncluirOrdemCompraClick()
{
    if (!b_IncluirOrdemCompra->isEnabled())
        return;
    saveOrderAndKeepEditing();
    if (vinculaOrdensCompra()) {
        const data::Variant escolhida = windows::F_PesquisaGlobal5->Open(
            statements::OrdensCompraSemVinculo, ColunaNumeroOrdem, ColunaNumeroOC, Contendo, windows::pgWordSearch, {});
        if (!escolhida.isNullOrEmpty()) {
            const QString numeroOrdem = escolhida.toText();
            if (executaVinculo(statements::VinculaOrdemCompra, numeroOrdem,
                               order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value()) == 0)
                widgets::Dialogs::warning(msgJaVinculada(numeroOrdem));
        }
    } else {
        abreJanelasCompra()->NovoRegistro();
    }
    abreOrdensCompra();
}

void W::b_AlteraOrdemCompraClick()
{
    if (!b_AlteraOrdemCompra->isEnabled() || !Q_OrdemCompra->isActive() || Q_OrdemCompra->isEmpty())
        return;
    const OrdemCompraAtual atual = ordemCompraAtual(*Q_OrdemCompra);
    saveOrderAndKeepEditing();
    {
        const std::unique_ptr<windows::PurchaseOrderWindows> purchase = abreJanelasCompra();
        if (localiza(*purchase, atual))
            purchase->AlteraRegistro();
    }
    abreOrdensCompra();
}

void W::B_ExcluirOrdemCompraClick()
{
    if (!B_ExcluirOrdemCompra->isEnabled() || !Q_OrdemCompra->isActive() || Q_OrdemCompra->isEmpty())
        return;
    const OrdemCompraAtual atual = ordemCompraAtual(*Q_OrdemCompra);
    saveOrderAndKeepEditing();
    if (vinculaOrdensCompra()) {
        // Unlinking asks nothing: the purchase order itself stays.
        if (executaVinculo(statements::DesvinculaOrdemCompra, atual.numeroOrdem,
                           order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value()) == 0)
            widgets::Dialogs::warning(msgNaoVinculada(atual.numeroOrdem));
    } else {
        const std::unique_ptr<windows::PurchaseOrderWindows> purchase = abreJanelasCompra();
        if (localiza(*purchase, atual))
            purchase->ExcluiRegistro();
    }
    abreOrdensCompra();
}

void W::cxgOrdemCompraTBCellDblClick()
{
    b_AlteraOrdemCompraClick();
}

} // namespace zelta::exportorders

/*
 * Edits one product line of a container through the container window's own line query, so it keeps
 * no copy of the data and whatever is written here lands directly on that query's current record.
 * The constructor binds the controls to that query's data source, and leaving a code, quantity or
 * price edit runs a handler that completes, totals or checks the line. Showing the window decides
 * what may be edited, from the container's notes, its stuffing type and the export parameters,
 * with later steps overriding earlier ones. Lookups write the chosen value into the line and then
 * run the same handler as typing would, where one is given.
 */
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"

#include "exportorders/containers/ContainerStatements.h"
#include "exportorders/containers/ContainerWindowSupport.h"
#include "exportorders/containers/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <memory>
#include <stdexcept>

namespace zelta::exportorders {

using namespace U_ZELTA;
using namespace containers;
namespace sqls = statements::containers;
using W = TF_OrdemVendaExportacaoDetalheContainerProduto;

TF_OrdemVendaExportacaoDetalheContainerProduto *F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;

namespace {

constexpr int Contendo = 3;

// Creates a captioned control of type T in `row` and ties it to one column of the line. The
// caption is decoded as UTF-8 because captions carry accents ("Descrição do Produto no Cliente"),
// while object and column names are plain ASCII and go through as Latin-1.
template<typename T>
T *boundEdit(QWidget *row, const char *name, const char *caption, int width, data::DataSource *source,
             const char *fieldName)
{
    T *edit = widgets::labelled<T>(row, QLatin1String(name), QString::fromUtf8(caption), width);
    edit->bind(source, QLatin1String(fieldName));
    return edit;
}

} // namespace

// The container window must have created DS_ContainerProduto before it builds this window: the
// pointer is read once here and handed to the bound controls.
TF_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto(
    TF_OrdemVendaExportacaoDetalheContainer &container)
    : TF_DetailGrid5(&container), m_container(container)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheContainerProduto"));
    setWindowTitle(QStringLiteral("Item do Container"));
    widgets::LayoutBuilder ui(this);
    data::DataSource *source = container.DS_ContainerProduto;

    B_Criterios =
        ui.button(ToolBar1, "B_Criterios", {"&Critérios Expedição"}, {}, widgets::Glyph::Details, &W::B_CriteriosClick);

    QFrame *row1 = widgets::panel(this, "pnlEmpresa", Qt::Horizontal);
    dbCodEmpresa = boundEdit<widgets::Edit>(row1, "dbCodEmpresa", "Empresa", 60, source, "CODIGO_EMPRESA");
    b_empresa = widgets::lookupButton(row1, QStringLiteral("b_empresa"), dbCodEmpresa);
    dbRazaoSocialEmpresa =
        boundEdit<widgets::DataLabel>(row1, "dbRazaoSocialEmpresa", "", 320, source, "RAZAO_SOCIAL_EMPRESA");
    // A panel of its own, so that FormShow can hide the caption and the edit together when the
    // transfer type is not "F".
    pnlSequencia = widgets::panel(row1, "pnlSequencia", Qt::Horizontal);
    dbSequenciaEmbarque =
        boundEdit<widgets::Edit>(pnlSequencia, "dbSequenciaEmbarque", "Seq.", 50, source, "SEQUENCIA_EMBARQUE");
    dbSequenciaItemPedido =
        boundEdit<widgets::Edit>(row1, "dbSequenciaItemPedido", "Sequência", 80, source, "SEQUENCIAL_ITEM_PEDIDO");
    // Display only: the edit is not in lockedByNotes, so habilitaCampos does not enable it again.
    dbSequenciaItemPedido->setEnabled(false);

    QFrame *row2 = widgets::panel(this, "pnlProduto", Qt::Horizontal);
    dbCodProduto = boundEdit<widgets::Edit>(row2, "dbCodProduto", "Produto", 80, source, "CODIGO_PRODUTO");
    b_produto = widgets::lookupButton(row2, QStringLiteral("b_produto"), dbCodProduto);
    dbDescricaoProduto =
        boundEdit<widgets::DataLabel>(row2, "dbDescricaoProduto", "", 300, source, "DESCRICAO_PRODUTO");
    rgTipoUnidade = widgets::make<widgets::RadioGroup>(row2, QStringLiteral("rgTipoUnidade"), QString());
    rgTipoUnidade->setItems({QStringLiteral("Peso"), QStringLiteral("Unidade")});
    // Values pair with the items by position: "Peso" stores P and "Unidade" stores U. A change of
    // order in one list needs the same change in the other.
    rgTipoUnidade->setValues({QStringLiteral("P"), QStringLiteral("U")});
    rgTipoUnidade->setColumns(2);
    rgTipoUnidade->bind(source, QStringLiteral("TIPO_UNIDADE"));
    // The user does not choose the unit: carregaItemOrdemVenda copies it from the order item.
    rgTipoUnidade->setEnabled(false);

    QFrame *row3 = widgets::panel(this, "pnlCliente", Qt::Horizontal);
    dbDescricaoCliente = boundEdit<widgets::Edit>(row3, "dbDescricaoCliente", "Descrição do Produto no Cliente", 380,
                                                  source, "DESCRICAO_CLIENTE");
    rgLocalExpedicao = widgets::make<widgets::RadioGroup>(row3, QStringLiteral("rgLocalExpedicao"), QString());
    rgLocalExpedicao->setItems({QStringLiteral("Local"), QStringLiteral("Armazem")});
    rgLocalExpedicao->setValues({QStringLiteral("L"), QStringLiteral("A")});
    rgLocalExpedicao->setColumns(2);
    rgLocalExpedicao->bind(source, QStringLiteral("LOCAL_EXPEDICAO"));
    dbNumeroRE = boundEdit<widgets::Edit>(row3, "dbNumeroRE", "Número RE", 130, source, "NUMERO_RE");

    QFrame *row4 = widgets::panel(this, "pnlValores", Qt::Horizontal);
    dbQtd = boundEdit<widgets::NumericEdit>(row4, "dbQtd", "Quantidade", 100, source, "QUANTIDADE");
    dbVlrUnitarioVenda =
        boundEdit<widgets::NumericEdit>(row4, "dbVlrUnitarioVenda", "Vlr Venda Unitário", 100, source, "VALOR");
    b_valor_unit = widgets::lookupButton(row4, QStringLiteral("b_valor_unit"), dbVlrUnitarioVenda);
    // Groups the FOB price, its lookup and the freight, so that UTILIZA_VALOR_BASE_FOB shows or
    // hides the three at once. The freight therefore disappears too when the FOB base is not used.
    pnlFob = widgets::panel(row4, "pnlFob", Qt::Horizontal);
    dbVlrUnitarioFOB = boundEdit<widgets::NumericEdit>(pnlFob, "dbVlrUnitarioFOB", "Vlr FOB Unitário", 100, source,
                                                       "VALOR_UNITARIO_FOB");
    b_valor_unit_fob = widgets::lookupButton(pnlFob, QStringLiteral("b_valor_unit_fob"), dbVlrUnitarioFOB);
    dbVlrFrete = boundEdit<widgets::NumericEdit>(pnlFob, "dbVlrFrete", "Vlr Frete", 90, source, "VALOR_FRETE");
    dbVlrDescontoUnitario = boundEdit<widgets::NumericEdit>(row4, "dbVlrDescontoUnitario", "Vlr Desconto Unitário", 100,
                                                            source, "VALOR_DESCONTO_TRANSFERENCIA");
    // Locked on two levels: lockedByNotes switches the whole group, while FormShow switches the
    // two edits inside it by stuffing type.
    gbEstufado = widgets::make<QGroupBox>(row4, QStringLiteral("gbEstufado"), QStringLiteral("Estufado"));
    new QHBoxLayout(gbEstufado);
    dbQtdExpedido =
        boundEdit<widgets::NumericEdit>(gbEstufado, "dbQtdExpedido", "Und", 80, source, "QUANTIDADE_EXPEDIDO");
    dbPesoExpedido = boundEdit<widgets::NumericEdit>(gbEstufado, "dbPesoExpedido", "Peso", 90, source, "PESO_EXPEDIDO");

    auto *totals = widgets::make<QGroupBox>(this, QStringLiteral("gbTotais"), QStringLiteral("Totais"));
    new QHBoxLayout(totals);
    boundEdit<widgets::DataLabel>(totals, "dbValorTotal", "Venda", 120, source, "VALOR_TOTAL");
    boundEdit<widgets::DataLabel>(totals, "dbValorTotalTransferencia", "Venda (Descontos Transferência)", 120, source,
                                  "VALOR_TOTAL_TRANSFERENCIA");
    pnlTotaisFob = widgets::panel(totals, "pnlTotaisFob", Qt::Horizontal);
    boundEdit<widgets::DataLabel>(pnlTotaisFob, "dbValorTotalFob", "Valor Total(FOB)", 120, source, "VALOR_TOTAL_FOB");
    boundEdit<widgets::DataLabel>(pnlTotaisFob, "dbValorTotalFobTransferencia", "", 120, source,
                                  "VALOR_TOTAL_FOB_TRANSFERENCIA");

    ui.bind(b_empresa, &W::b_empresaClick);
    ui.bind(b_produto, &W::b_produtoClick);
    ui.bind(b_valor_unit, &W::b_valor_unitClick);
    ui.bind(b_valor_unit_fob, &W::b_valor_unit_fobClick);
    const std::pair<widgets::LineEditControl *, void (W::*)()> exits[] = {
        {dbCodEmpresa, &W::dbCodEmpresaExit},
        {dbCodProduto, &W::dbCodProdutoExit},
        {dbQtd, &W::dbQtdExit},
        {dbVlrDescontoUnitario, &W::dbVlrDescontoUnitarioExit},
        {dbVlrUnitarioVenda, &W::dbVlrUnitarioVendaExit},
        {dbVlrUnitarioFOB, &W::dbVlrUnitarioFOBExit},
    };
    // The init-capture copies the member pointer into each lambda, so the handlers do not depend
    // on the local `exits` array, which is gone once the constructor returns.
    for (const auto &[edit, handler] : exits)
        edit->onExit = [this, handler = handler](QWidget *) { (this->*handler)(); };

    FirstTabField = dbCodEmpresa;
    setActiveControl(dbCodEmpresa);
    F_OrdemVendaExportacaoDetalheContainerProduto = this;
}

TF_OrdemVendaExportacaoDetalheContainerProduto::~TF_OrdemVendaExportacaoDetalheContainerProduto()
{
    // Cleared only while it still points at this window, so destroying an older instance does not
    // drop the pointer to a newer one.
    if (F_OrdemVendaExportacaoDetalheContainerProduto == this)
        F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;
}

// The container window owns this query and its grid shows the same records, so editing, posting or
// moving it here also changes what that window works on.
data::Query &TF_OrdemVendaExportacaoDetalheContainerProduto::line() const
{
    return *m_container.Q_ContainerProduto;
}

data::Query &TF_OrdemVendaExportacaoDetalheContainerProduto::container() const
{
    return m_container.container();
}

data::Query &TF_OrdemVendaExportacaoDetalheContainerProduto::exportParameters() const
{
    return *m_container.detalhe().Q_ParametroExportacao;
}

// Tells whether the check statement finds a row for this order, product and price. `campo` does
// two jobs: it selects the statement and also names the parameter that carries the price, so the
// spelling must match the statement exactly, in lower case.
bool TF_OrdemVendaExportacaoDetalheContainerProduto::verificaValorCampoOVItem(double idOV, const QString &codProduto,
                                                                              const QString &campo,
                                                                              const data::Variant &valor)
{
    // The column name enters the statement's text: only the two columns the windows check.
    const QString *text = campo == QStringLiteral("valor_unitario")       ? &sqls::VerificaValorUnitario
                          : campo == QStringLiteral("valor_unitario_fob") ? &sqls::VerificaValorUnitarioFob
                                                                          : nullptr;
    // A programming error rather than a user error, hence an exception instead of a warning: no
    // statement exists for another column.
    if (!text)
        throw std::invalid_argument("verificaValorCampoOVItem: column " + campo.toStdString() + " is not checked");
    data::Query check(data::Generation::First);
    check.setDatabaseName(QStringLiteral("Data_Base"));
    check.sql().setText(*text);
    // An empty price is looked up as 0.0, since comparing a column with null would match no row.
    // The temporary byte array behind the parameter name lives until the whole call has finished.
    reopen(check, {{"id_ordem_venda", idOV},
                   {"codigo_produto", codProduto},
                   {campo.toLatin1().constData(), valor.isNullOrEmpty() ? data::Variant(0.0) : valor}});
    return !check.isEmpty();
}

// The shared list for habilitaCampos and desabilitarCampos, so that whatever one locks the other
// can release. Novo1 and rgLocalExpedicao stay out because they have further conditions. The
// client's description and the RE number stay out too, so a fiscal note does not lock them.
QList<QWidget *> TF_OrdemVendaExportacaoDetalheContainerProduto::lockedByNotes() const
{
    return {B_Novo,     B_Criterios,          dbCodEmpresa, b_empresa,          dbSequenciaEmbarque, dbCodProduto,
            b_produto,  gbEstufado,           dbQtd,        dbVlrUnitarioVenda, b_valor_unit,        dbVlrUnitarioFOB,
            dbVlrFrete, dbVlrDescontoUnitario};
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::habilitaCampos()
{
    // Either number is enough to lock: the controls open only when both NUMERO_NOTA and NOTA_SAIDA
    // are null.
    const bool semNotas = field(container(), "NUMERO_NOTA").isNull() && field(container(), "NOTA_SAIDA").isNull();
    for (QWidget *control : lockedByNotes())
        setEditorEnabled(control, semNotas);
    // Also follows the save button, which habilitaEdicaoDUZA switches, so a lock set before this
    // runs keeps the item disabled even without notes.
    Novo1->setEnabled(semNotas && B_Grava->isEnabled());
    // The choice between "Local" and "Armazem" is open only for a container stuffed in both
    // places; for types L and T FormShow sets the value itself.
    rgLocalExpedicao->setEnabled(semNotas &&
                                 field(container(), "DESC_TIPO_ESTUFAGEM").asString() == QStringLiteral("Ambos"));
    // Must come after the loop, which may just have disabled the button: with this parameter the
    // criteria can be opened even when the container has a note.
    if (Parametro_DUZA == 1)
        B_Criterios->setEnabled(true);
}

// Locks the same controls whatever the notes say, including the criteria button that
// habilitaCampos may have opened for Parametro_DUZA.
void TF_OrdemVendaExportacaoDetalheContainerProduto::desabilitarCampos()
{
    for (QWidget *control : lockedByNotes())
        setEditorEnabled(control, false);
    Novo1->setEnabled(false);
    rgLocalExpedicao->setEnabled(false);
}

// Switches the menu actions as a whole, without looking at the notes. When it runs before the
// window is shown, habilitaCampos then settles Novo1 again from the notes and the state B_Grava
// receives here.
void TF_OrdemVendaExportacaoDetalheContainerProduto::habilitaEdicaoDUZA(bool permite)
{
    setEditorEnabled(dbDescricaoCliente, permite);
    B_Grava->setEnabled(permite);
    for (QMenu *menu : {PopupMenu1, PopupMenu2})
        for (QAction *item : menu->actions())
            item->setEnabled(permite);
}

// A container with a fiscal note keeps its prices locked whatever the price parameter says.
void TF_OrdemVendaExportacaoDetalheContainerProduto::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Sets the general state first. It opens the price edits whenever there is no note, so the
    // narrower rules for prices and stuffing below have to run after it.
    habilitaCampos();
    data::Query &parameters = exportParameters();
    // The parameters are loaded on first need; the visibility, price and mask rules below read
    // them.
    if (!parameters.isActive())
        m_container.detalhe().buscaParametrosExp();
    pnlSequencia->setVisible(field(parameters, "TIPO_TRANSFERENCIA").asString() == QStringLiteral("F"));
    const bool semNotas = field(container(), "NUMERO_NOTA").isNull() && field(container(), "NOTA_SAIDA").isNull();
    // Both conditions are required. With no note but the parameter at 0, the price edits are
    // locked while their lookup buttons keep the state habilitaCampos gave them, so a price can
    // still be picked.
    const bool prices = semNotas && field(parameters, "PERMITE_ALTERAR_VLR_CONTAINER").asFloat() == 1;
    setEditorEnabled(dbVlrUnitarioVenda, prices);
    setEditorEnabled(dbVlrUnitarioFOB, prices);
    const bool fob = field(parameters, "UTILIZA_VALOR_BASE_FOB").asFloat() == 1;
    pnlFob->setVisible(fob);
    pnlTotaisFob->setVisible(fob);
    const QString stuffing = field(container(), "TIPO_ESTUFAGEM").asString();
    // Stuffed quantity and weight are entered only for type T, and only before a note exists.
    const bool stuffed = semNotas && stuffing == QStringLiteral("T");
    setEditorEnabled(dbQtdExpedido, stuffed);
    setEditorEnabled(dbPesoExpedido, stuffed);
    const bool mayEdit = field(parameters, "UTILIZA_INTEGRACAO_DUZA").asFloat() == 0 ||
                         field(parameters, "DUZA_PERMITE_EDITAR_CONTAINER").asFloat() == 1;
    // The company edit is disabled once a note exists, so the focus then goes to the client's
    // description, which notes leave open. Under an integration lock the focus is not moved.
    if (mayEdit)
        (dbCodEmpresa->isEnabled() ? static_cast<QWidget *>(dbCodEmpresa) : dbDescricaoCliente)
            ->setFocus(Qt::OtherFocusReason);
    // The mask belongs to the field and not to the edit, so it is applied at each showing from the
    // current parameters.
    field(line(), "NUMERO_RE").setEditMask(field(parameters, "MASCARA_NUMERO_RE").asString().trimmed());
    // The stuffing type fixes the place: L gives L and T gives A. Another type keeps what the line
    // already has, and a line that is only being viewed is not written.
    if (line().isEditing() && (stuffing == QStringLiteral("L") || stuffing == QStringLiteral("T")))
        field(line(), "LOCAL_EXPEDICAO")
            .setAsString(stuffing == QStringLiteral("L") ? QStringLiteral("L") : QStringLiteral("A"));
    // Has to stay last, because it overrides what the steps above enabled.
    if (containerLiberadoExpedicao)
        desabilitarCampos();
}

// A lookup (button or F3) whose chosen value goes into `fieldName` of the line, after which `onExit`, if any,
// runs.
void TF_OrdemVendaExportacaoDetalheContainerProduto::lookUp(
    QWidget *edit, const QString &sql, const char *fieldName,
    void (TF_OrdemVendaExportacaoDetalheContainerProduto::*onExit)())
{
    edit->setFocus(Qt::OtherFocusReason);
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(sql, 1, 2, Contendo, windows::pgWordSearch, {});
    // Null means nothing was chosen: the line is neither put into edit nor changed.
    if (chosen.isNull())
        return;
    if (!line().isEditing())
        line().edit();
    field(line(), fieldName).setValue(chosen);
    // The value was written by code and not typed, so the exit handler is called here to bring the
    // dependent columns up to date. It runs after edit() because the code handlers return at once
    // on a line that is not being edited.
    if (onExit)
        (this->*onExit)();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::b_empresaClick()
{
    lookUp(dbCodEmpresa, sqls::PesquisaEmpresaLinha, "CODIGO_EMPRESA", &W::dbCodEmpresaExit);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::dbCodEmpresaExit()
{
    if (!line().isEditing())
        return;
    const data::Variant code = field(line(), "CODIGO_EMPRESA").value();
    field(line(), "RAZAO_SOCIAL_EMPRESA")
        .setValue(code.isNullOrEmpty() ? data::Variant::null()
                                       : BuscaValor(QStringLiteral("ZELTA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                    QStringLiteral("CODIGO_EMPRESA"), {}, code));
    // The company name is refreshed for any line being edited, but the shipping sequence is
    // assigned only while inserting, so a stored line keeps its number when its company changes.
    if (line().state() != data::DataSetState::Insert)
        return;
    if (code.isNullOrEmpty())
        field(line(), "SEQUENCIA_EMBARQUE").clear();
    else
        m_container.setaSequenciaEmbarque();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::b_produtoClick()
{
    lookUp(dbCodProduto, sqls::PesquisaProdutoLinha.arg(integerText(field(line(), "ID_ORDEM_VENDA").value())),
           "CODIGO_PRODUTO", &W::dbCodProdutoExit);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::dbCodProdutoExit()
{
    if (!line().isEditing())
        return;
    const data::Field &product = field(line(), "CODIGO_PRODUTO");
    // Shipping criteria belong to the stored product, so a changed code is refused while they
    // exist. A line still being inserted is not tested, and leaving the edit with the code
    // unchanged passes.
    if (hasCriteria(line()) && line().state() == data::DataSetState::Edit && !(product.value() == product.oldValue())) {
        widgets::Dialogs::warning(QStringLiteral("Existe \"critério de expedição\" lançado para esse Item!\rRemova os "
                                                 "critérios para poder alterar o produto ou a empresa."),
                                  QStringLiteral(".:: advertência ::."));
        data::silentAbort();
    }
    const QString code = product.asString().trimmed();
    if (code.isEmpty()) {
        field(line(), "DESCRICAO_PRODUTO").clear();
    } else {
        const data::Variant description = BuscaValor(QStringLiteral("zelta_ven.produto"), QStringLiteral("descricao"),
                                                     QStringLiteral("codigo_produto"), {}, code);
        // Only checks that the product exists in the product table. Whether the order contains it
        // is left to carregaItemOrdemVenda.
        if (description.isNullOrEmpty()) {
            widgets::Dialogs::warning(QStringLiteral("Produto não localizado."), QStringLiteral(".:: advertência ::."));
            data::silentAbort();
        }
        field(line(), "DESCRICAO_PRODUTO").setValue(description);
    }
    carregaItemOrdemVenda(code, field(line(), "ID_ORDEM_VENDA").asFloat());
}

// Copies the order item's data to the line, overwriting what it holds; if the statement returns no
// row, the line stays as it was. Names differ for some columns: the item's VALOR_UNITARIO becomes
// VALOR, and DESCRICAO_PRODUTO_IDIOMA becomes DESCRICAO_CLIENTE. A TIPO_UNIDADE of "P" is
// described as "Peso", any other value as "Unidade".
void TF_OrdemVendaExportacaoDetalheContainerProduto::carregaItemOrdemVenda(const QString &codProduto, double idOV)
{
    data::Query item(data::Generation::First);
    item.setDatabaseName(QStringLiteral("Data_Base"));
    item.sql().setText(sqls::DadosItemLinha);
    // The language comes from the current record of the list window's main table, so the
    // description offered for the client is in that language.
    reopen(item, {{"id_idioma", field(*m_container.detalhe().listWindow().MainTable, "ID_IDIOMA").value()},
                  {"id_ordem_venda", idOV},
                  {"codigo_produto", codProduto}});
    if (item.isEmpty())
        return;
    for (const char *name : {"SEQUENCIAL_PRODUTO", "TIPO_UNIDADE", "VALOR_UNITARIO_FOB", "VALOR_FRETE"})
        field(line(), name).setValue(field(item, name).value());
    field(line(), "VALOR").setValue(field(item, "VALOR_UNITARIO").value());
    field(line(), "DESCRICAO_TIPO_UNIDADE")
        .setAsString(field(item, "TIPO_UNIDADE").asString() == QStringLiteral("P") ? QStringLiteral("Peso")
                                                                                   : QStringLiteral("Unidade"));
    field(line(), "DESCRICAO_CLIENTE").setValue(field(item, "DESCRICAO_PRODUTO_IDIOMA").value());
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::B_CriteriosClick()
{
    // Pending changes are saved first, so that the criteria window opens on a stored line, and the
    // line is then put back into edit.
    if (line().isEditing()) {
        Grava();
        line().edit();
    }
    std::unique_ptr<TF_OrdemVendaExportacaoCriterioExpedicaoContainer> criteria;
    try {
        criteria.reset(windows::createForm<TF_OrdemVendaExportacaoCriterioExpedicaoContainer>(
            this, line(), m_container.DS_ContainerProduto));
        criteria->showModal();
    } catch (...) {
        // The criteria window is destroyed before the line returns to edit, on failure as on
        // normal closing. Either way the user comes back to an editable line, and the error still
        // reaches the caller.
        criteria.reset();
        if (!line().isEditing())
            line().edit();
        throw;
    }
    criteria.reset();
    if (!line().isEditing())
        line().edit();
}

// The totals are computed by the container window, so this exit and the unit discount's share one
// calculation.
void TF_OrdemVendaExportacaoDetalheContainerProduto::dbQtdExit()
{
    m_container.CalculaTotalProduto();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::dbVlrDescontoUnitarioExit()
{
    m_container.CalculaTotalProduto();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::b_valor_unitClick()
{
    // No exit handler is passed: the price is picked from the search and not typed, so checkPrice
    // is not run on it.
    lookUp(dbVlrUnitarioVenda, pricesOfTheItem(sqls::PesquisaPrecoLinha), "VALOR", nullptr);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::b_valor_unit_fobClick()
{
    lookUp(dbVlrUnitarioFOB, pricesOfTheItem(sqls::PesquisaPrecoFobLinha), "VALOR_UNITARIO_FOB", nullptr);
}

// Fills the first placeholder with the item's sequence and the second with the order's id.
// SEQUENCIAL_PRODUTO is set by carregaItemOrdemVenda, so the product has to be loaded before its
// prices can be searched.
QString TF_OrdemVendaExportacaoDetalheContainerProduto::pricesOfTheItem(const QString &sql) const
{
    return sql.arg(integerText(field(line(), "SEQUENCIAL_PRODUTO").value()),
                   integerText(field(line(), "ID_ORDEM_VENDA").value()));
}

// With prices the user may not change, a typed price must be one of the order item's.
void TF_OrdemVendaExportacaoDetalheContainerProduto::checkPrice(const char *fieldName, const QString &column)
{
    if (!line().isEditing() || field(exportParameters(), "PERMITE_ALTERAR_VLR_CONTAINER").asFloat() != 0)
        return;
    if (verificaValorCampoOVItem(field(line(), "ID_ORDEM_VENDA").asFloat(), field(line(), "CODIGO_PRODUTO").asString(),
                                 column, field(line(), fieldName).value()))
        return;
    widgets::Dialogs::warning(QStringLiteral("Valor digitado não pertence ao produto desta Ordem de Venda."),
                              Advertencia);
    // The refused price is set to 0 before the abort, so it cannot remain on the line. For
    // example, if the order has the product at 2.50 and 2.60 is typed, the check finds no row, the
    // warning appears and the field becomes 0.
    field(line(), fieldName).setAsFloat(0);
    data::silentAbort();
}

// The line calls this price VALOR and the check knows it as valor_unitario, so checkPrice takes
// both names.
void TF_OrdemVendaExportacaoDetalheContainerProduto::dbVlrUnitarioVendaExit()
{
    checkPrice("VALOR", QStringLiteral("valor_unitario"));
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::dbVlrUnitarioFOBExit()
{
    checkPrice("VALOR_UNITARIO_FOB", QStringLiteral("valor_unitario_fob"));
}

} // namespace zelta::exportorders

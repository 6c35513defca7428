/*
 * Edits one line of an item's financial distribution, which lives in the item editor's Q_Distrib;
 * the window itself holds only the account rules in Q_ContaContabil, the company and the chart
 * setting. FormShow must run before the handlers, since they depend on the company and chart
 * setting it reads. A chosen account goes through the same exit check as a typed one, and under
 * the unified chart that check also sets, frees or clears the cost object. The lookups put the
 * line in edit before they write to it, while the exit handlers do nothing unless it is already
 * being edited.
 */
#include "purchaseorders/U_OrdemCompraDiretaDetalheItemDistribuicao.h"

#include "framework/session/U_ZELTA7.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Formats.h"
#include "platform/data/Param.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"
#include "purchaseorders/BoundControls.h"
#include "purchaseorders/PurchaseQueries.h"
#include "purchaseorders/PurchaseStatements.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalhe.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalheItem.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

namespace zelta::purchaseorders {

using namespace U_ZELTA7;

namespace {

const QString Advertencia = QStringLiteral(".:: Advertência ::.");

// A number of a field written into a lookup's text; a missing one matches nothing.
QString sqlNumber(const data::Variant &value)
{
    // A fractional value that floatToText gives as 12,5 becomes 12.5, because a comma would split
    // the number in SQL. A null becomes NULL, and in SQL a comparison with NULL is never true.
    return value.isNull() ? QStringLiteral("NULL") : data::floatToText(value.toDouble()).replace(u',', u'.');
}

} // namespace

// The item editor must already have created DS_Distrib and DS_TotalDistrib, because the controls
// are bound to them here. It is kept by reference, so it must outlive this window.
TF_OrdemCompraDiretaDetalheItemDistribuicao::TF_OrdemCompraDiretaDetalheItemDistribuicao(
    TF_OrdemCompraDiretaDetalheItem &itemEditor)
    : TCF_DetailGridXE(nullptr), m_itemEditor(itemEditor)
{
    using W = TF_OrdemCompraDiretaDetalheItemDistribuicao;
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalheItemDistribuicao"));
    setWindowTitle(QStringLiteral("Distribuição Financeira"));
    widgets::LayoutBuilder ui(this);
    data::DataSource *lines = itemEditor.DS_Distrib;
    data::DataSource *totals = itemEditor.DS_TotalDistrib;

    // Only prepared here; verifica_conta_contabil fills its two parameters and opens it.
    Q_ContaContabil = ui.component<data::Query>("Q_ContaContabil", data::Generation::Second);
    useGlobalConnection(*Q_ContaContabil);
    Q_ContaContabil->sql().setLines(statements::ContaContabil);

    QFrame *values = widgets::panel(this, "pnlValores", Qt::Horizontal);
    // The value edits the line itself, while the two labels beside it read the separate totals
    // source.
    edtValor = bound<widgets::NumericEdit>(values, "edtValor", "Valor", 100, lines, "VALOR");
    lblDistribuido =
        bound<widgets::DataLabel>(values, "lblDistribuido", "Distribuído", 100, totals, "VALOR_DISTRIBUIDO");
    lblADistribuir =
        bound<widgets::DataLabel>(values, "lblADistribuir", "A Distribuir", 100, totals, "VALOR_A_DISTRIBUIR");
    gbDestino = widgets::make<QGroupBox>(this, "gbDestino");
    gbDestino->setTitle(QStringLiteral("Destino"));
    new QVBoxLayout(gbDestino);
    QFrame *account = widgets::panel(gbDestino, "pnlEmpenho", Qt::Horizontal);
    lblEmpenho = widgets::label(account, "lblEmpenho", QStringLiteral("Empenho"));
    lblEmpenho->setMinimumWidth(90);
    dbEmpenho = widgets::make<widgets::Edit>(account, "dbEmpenho");
    dbEmpenho->setFixedWidth(90);
    dbEmpenho->bind(lines, QStringLiteral("CODIGO_EMPENHO"));
    b_Empenho = widgets::lookupButton(account, "b_Empenho", dbEmpenho);
    lblDescricaoEmpenho = widgets::make<widgets::DataLabel>(account, "lblDescricaoEmpenho");
    lblDescricaoEmpenho->bind(lines, QStringLiteral("DESCRICAO_EMPENHO"));
    QFrame *costObject = widgets::panel(gbDestino, "pnlObjCusto", Qt::Horizontal);
    widgets::label(costObject, "lblObjCusto", QStringLiteral("Objeto Custo"))->setMinimumWidth(90);
    dbObjCusto = widgets::make<widgets::Edit>(costObject, "dbObjCusto");
    dbObjCusto->setFixedWidth(90);
    dbObjCusto->bind(lines, QStringLiteral("CODIGO_OBJETO_CUSTO"));
    b_ObjCusto = widgets::lookupButton(costObject, "b_ObjCusto", dbObjCusto);
    lblDescricaoObjCusto = widgets::make<widgets::DataLabel>(costObject, "lblDescricaoObjCusto");
    lblDescricaoObjCusto->bind(lines, QStringLiteral("DESCRICAO_OBJ"));

    ui.bind(b_Empenho, &W::b_EmpenhoClick);
    ui.bind(b_ObjCusto, &W::b_ObjCustoClick);
    dbEmpenho->onExit = [this](QWidget *sender) { dbEmpenhoExit(sender); };
    dbObjCusto->onExit = [this](QWidget *sender) { dbObjCustoExit(sender); };
    FirstTabField = edtValor;
    bindFormCreate();
    bindFormShow();
    bindFormClose();
}

// Looks up Q_Distrib through the item editor at each call, so every handler works on whichever
// line is current there.
data::DataSet &TF_OrdemCompraDiretaDetalheItemDistribuicao::line() const
{
    return *m_itemEditor.Q_Distrib;
}

data::Field &TF_OrdemCompraDiretaDetalheItemDistribuicao::lineField(const char *name) const
{
    return line().fieldByName(QLatin1String(name));
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::FormShow()
{
    FirstTabField = edtValor;
    TCF_DetailGridXE::FormShow();
    Empresa = m_itemEditor.orderEditor().order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    plano_contas_unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // Unlocks first, because the lock set for the line shown before would otherwise stay. The
    // check below locks again when the account requires it.
    travaObjetoCusto(false);
    // Only an existing line has its rules applied at show. A line being inserted gets them when
    // its account is chosen or left.
    if (line().state() == data::DataSetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(lineField("CODIGO_EMPENHO").value());
    lblEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
}

// The totals are reopened after the base class has handled the click, so that the labels show what
// is left for the new line.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::B_NovoClick()
{
    TCF_DetailGridXE::B_NovoClick();
    m_itemEditor.abreTotalDistribuicao();
}

// Button, edit and colour change together. The button's enabled state also serves as the lock's
// flag, which b_ObjCustoClick tests.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::travaObjetoCusto(bool locked)
{
    b_ObjCusto->setEnabled(!locked);
    dbObjCusto->setReadOnly(locked);
    dbObjCusto->setColor(locked ? widgets::Colors::BtnFace : widgets::Colors::Window);
}

// The account decides the cost object: its only linked one, fixed; any, when it takes a cost centre;
// none otherwise.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::verifica_conta_contabil(const data::Variant &codigo_empenho)
{
    data::Query &rules = *Q_ContaContabil;
    rules.close();
    rules.paramByName(QStringLiteral("codigo_empenho")).setValue(codigo_empenho);
    rules.paramByName(QStringLiteral("codigo_empresa")).setValue(Empresa);
    rules.open();
    // Two of the three cases below write to the line, so it must be in edit before they run.
    if (!line().isEditing())
        line().edit();
    const qint64 costCentre = rules.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger();
    const qint64 costObjects = rules.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger();
    // With POSSUI_CENTRO_CUSTO 1 and POSSUI_OBJETO_CUSTO 1 the single object is written and
    // locked; with 1 and 3 the user chooses; with 0 in the first field the object is cleared and
    // locked, whatever the second holds.
    if (costCentre == 1 && costObjects == 1) {
        lineField("CODIGO_OBJETO_CUSTO").setValue(rules.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
        lineField("DESCRICAO_OBJ").setValue(rules.fieldByName(QStringLiteral("DESCRICAO")).value());
        travaObjetoCusto(true);
    } else if (costCentre != 0) {
        // The cost object already on the line is kept; only the lock is lifted.
        travaObjetoCusto(false);
    } else {
        lineField("CODIGO_OBJETO_CUSTO").clear();
        lineField("DESCRICAO_OBJ").clear();
        travaObjetoCusto(true);
    }
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::b_EmpenhoClick()
{
    dbEmpenho->setFocus();
    // The lookup takes finished SQL text and no parameters, so the material's code is written into
    // it. An item without a material yields a condition that finds no account.
    const QString material = sqlNumber(m_itemEditor.item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    const QString lookup = statements::contasDoMaterial(QStringLiteral(" AND ge.tipo IN ('D', 'I') "),
                                                        QStringLiteral(" AND m.codigo_material = ") + material + u' ');
    const data::Variant chosen = windows::F_PesquisaGlobalXE->Open(lookup, 2, 2, 1, windows::pgWordSearch, QString());
    // Leaving the search without a choice changes nothing on the line.
    if (chosen.isNull())
        return;
    if (!line().isEditing())
        line().edit();
    lineField("CODIGO_EMPENHO").setValue(chosen);
    lineField("DESCRICAO_EMPENHO")
        .setValue(BuscaValor(QStringLiteral("ZELTA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("ATIVO = 1"), chosen));
    // Runs the typed code's check on the chosen account too, so that its cost object rules are
    // applied and it is tested against the item's material.
    dbEmpenhoExit(dbEmpenho);
}

// The account must be one that may pay for the item's material.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbEmpenhoExit(QWidget *)
{
    // Passing through the field while the line is only being viewed must neither query nor write.
    if (!line().isEditing())
        return;
    const data::Variant account = lineField("CODIGO_EMPENHO").value();
    // An emptied account only loses its description; neither the rules nor the material check run
    // for it.
    if (account.isNullOrEmpty()) {
        lineField("DESCRICAO_EMPENHO").clear();
        return;
    }
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(account);
    // Any row means that the account may pay for this material. Unlike the lookup in
    // b_EmpenhoClick, no condition on ge.tipo is added here.
    const auto belongs = openQuery(
        {QStringLiteral("SELECT TMP.\"Descrição\", TMP.\"Conta Contábil\" FROM(") +
         statements::contasDoMaterial(QString(), QStringLiteral(" AND p.codigo_empenho = :empenho "
                                                                " AND m.codigo_material = :codigo_material ")) +
         QStringLiteral(" )TMP")},
        {{"empenho", account},
         {"codigo_material", m_itemEditor.item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()}});
    if (belongs->isEmpty()) {
        widgets::Dialogs::warning(
            QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no "
                           "grupo famila deste material! Verifique o cadastro de Conta Contábil!"));
        // The focus has to be set before the abort, which leaves the handler.
        dbEmpenho->setFocus();
        data::silentAbort();
    }
    lineField("DESCRICAO_EMPENHO")
        .setValue(BuscaValor(QStringLiteral("ZELTA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_EMPENHO"), QString(), account));
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::b_ObjCustoClick()
{
    // A locked cost object must not be replaced through the search either.
    if (!b_ObjCusto->isEnabled())
        return;
    dbObjCusto->setFocus();
    QString lookup = statements::PesquisaObjetoCusto;
    if (plano_contas_unificado == 1) {
        // Reads the rules again for the line's current account, so that the count tested next
        // belongs to it and not to an account read earlier.
        verifica_conta_contabil(lineField("CODIGO_EMPENHO").value());
        // With 3 linked objects the search offers only those of the account; with 0 or 1 it stays
        // the general one. The account's statement ends inside a parenthesis, which the last
        // character closes.
        if (Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() > 1)
            lookup = statements::PesquisaObjetoCustoDaConta +
                     sqlNumber(Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()) + u')';
    }
    const data::Variant chosen = windows::F_PesquisaGlobalXE->Open(lookup, 1, 2, 1, windows::pgWordSearch, QString());
    if (chosen.isNull())
        return;
    if (!line().isEditing())
        line().edit();
    lineField("CODIGO_OBJETO_CUSTO").setValue(chosen);
    lineField("DESCRICAO_OBJ")
        .setValue(BuscaValor(QStringLiteral("ZELTA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral(" ATIVO = 1 "), chosen));
}

// An unknown or inactive cost object says so and puts the focus back; an active one shows its description.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbObjCustoExit(QWidget *)
{
    if (!line().isEditing())
        return;
    const data::Variant code = lineField("CODIGO_OBJETO_CUSTO").value();
    if (code.isNullOrEmpty()) {
        lineField("DESCRICAO_OBJ").clear();
        return;
    }
    const auto costObject = openQuery({statements::ObjetoCusto}, {{"CODIGO_OBJETO_CUSTO", code}});
    const auto refuse = [this](const QString &text) {
        widgets::Dialogs::message(widgets::MessageKind::Warning, text, widgets::Buttons::Ok, Advertencia);
        dbObjCusto->setFocus();
    };
    // The empty result is tested first, because ATIVO can only be read from a row that was found.
    if (costObject->isEmpty())
        refuse(QStringLiteral("\"Objeto de Custo\" não encontrado!"));
    else if (costObject->fieldByName(QStringLiteral("ATIVO")).asInteger() != 1)
        refuse(QStringLiteral("\"Objeto de Custo\" não ativado!"));
    else
        lineField("DESCRICAO_OBJ").setValue(costObject->fieldByName(QStringLiteral("DESCRICAO")).value());
}

} // namespace zelta::purchaseorders

// The proforma link of an export order: the lookup of free proformas, the checks that a proforma is
// complete, approved and regularized, the copy of its commercial header into the order, the production
// companies it brings and the lock of the fields that come from it.
#include "exportorders/orders/OrderHeaderStatements.h"
#include "exportorders/orders/OrderParties.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"

#include <QToolButton>

namespace zelta::exportorders {

using namespace U_ZELTA;
using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

// Links a proforma to an export order and copies its commercial data into it. A number, typed or
// chosen in the search, goes through edtProformaExit, which compares it with numeroProformaOld,
// runs the checks and passes it to CopiaDadosProforma; that copy ends by locking the fields the
// proforma governs. Q_Proforma is shared by these steps and is positioned by reopenProforma.
// numeroProformaOld must change last, because it decides whether a number counts as new.
constexpr int Contendo = 3;

// The lookup buttons are disabled along with the edit, since a lookup writes to the field directly
// and would get past a read-only edit.
void lock(widgets::Edit *edit, const std::initializer_list<QToolButton *> &buttons, bool locked)
{
    edit->setReadOnly(locked);
    edit->setColor(locked ? widgets::Colors::BtnFace : widgets::Colors::Window);
    for (QToolButton *button : buttons)
        button->setEnabled(!locked);
}

} // namespace

// True while no production order is found for this order; the query is reopened at each call so
// that the answer is current.
bool W::permiteAlterarProforma()
{
    Q_VerificaOrdemProducao->close();
    Q_VerificaOrdemProducao->paramByName(QStringLiteral("id_ordem_venda"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_VerificaOrdemProducao->open();
    return Q_VerificaOrdemProducao->isEmpty();
}

void W::btnProformaClick()
{
    edtProforma->setFocus();
    const data::Variant proforma = order().fieldByName(QStringLiteral("ID_PROFORMA")).value();
    // A linked order adds a clause with its own proforma's id to the search; an unlinked one adds
    // nothing.
    const QString linkedLine =
        proforma.isNullOrEmpty()
            ? QString()
            : statements::PesquisaProformaComVinculo.arg(sqlInteger(proforma, QStringLiteral("Proforma")));
    // sqlInteger throws on anything but a whole number, so only digits and a sign enter the
    // statement from these fields.
    const QString sql = statements::PesquisaProforma.arg(
        sqlInteger(order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(), QStringLiteral("Empresa")),
        sqlInteger(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value(), QStringLiteral("Ordem de venda")),
        linkedLine);
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(sql, 2, 2, Contendo, windows::pgWordSearch, {});
    if (chosen.isNullOrEmpty())
        return;
    if (!order().isEditing())
        order().edit();
    // Writing the field from code does not leave the edit, so the exit step is called by hand to
    // run the same checks as for a typed number.
    order().fieldByName(QStringLiteral("NUMERO_PROFORMA")).setValue(chosen);
    edtProformaExit();
}

void W::edtProformaExit()
{
    data::Field &number = order().fieldByName(QStringLiteral("NUMERO_PROFORMA"));
    const QString newNumber = number.asString();
    const QString oldNumber = numeroProformaOld;
    // Drops the link's id and importer; the number goes too only when a check refused it, as in
    // the other uses it is already empty.
    const auto clearLink = [this](bool alsoNumber) {
        order().fieldByName(QStringLiteral("ID_PROFORMA")).clear();
        order().fieldByName(QStringLiteral("IMPORTADOR_PROFORMA")).clear();
        if (alsoNumber)
            order().fieldByName(QStringLiteral("NUMERO_PROFORMA")).clear();
    };
    // Leaving the edit without a change must not repeat the checks and the copy; an empty number
    // still clears any leftover link.
    if (newNumber == oldNumber) {
        if (newNumber.isEmpty()) {
            clearLink(false);
            numeroProformaOld.clear();
        }
        return;
    }
    if (!permiteAlterarProforma()) {
        widgets::Dialogs::warning(QStringLiteral("Operação não Permitida! Não é possível alterar a Proforma, pois a "
                                                 "Ordem de Venda já está relacionada a uma Ordem de Produção."));
        // The old number is put back before the abort, so the edit shows the proforma that is
        // still linked.
        number.setAsString(oldNumber);
        data::silentAbort();
    }
    if (newNumber.isEmpty()) {
        clearLink(false);
    } else {
        reopenProforma(newNumber);
        // The parameters are those of the proforma's company; when none was found, the order's
        // company stands in, so the lookups still have a key.
        const data::Variant company = Q_Proforma->isEmpty()
                                          ? order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                          : Q_Proforma->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
        const auto parameter = [&company](const char *column) {
            return BuscaValor(QStringLiteral("ZELTA_VEN.PARAMETRO_EXPORTACAO"), QLatin1String(column),
                              QStringLiteral("CODIGO_EMPRESA"), {}, company)
                       .toText() == QLatin1String("1");
        };
        // Both settings are members, set here for the checks below, which read them through this.
        vUtilizaAprovacaoWorkflow = parameter("UTILIZA_WORKFLOW_PROFORMA");
        vUtilizaProcessoAceiteWEB = parameter("UTILIZA_PROCESSO_WEB_PROFORMA");
        const auto column = [this](const char *name) {
            return Q_Proforma->fieldByName(QLatin1String(name)).asString();
        };
        const auto count = [this](const char *name) { return Q_Proforma->fieldByName(QLatin1String(name)).asFloat(); };
        const bool distributes =
            Q_ParametroExportacao->fieldByName(QStringLiteral("DISTRIBUI_PRODUCAO_ENCOMENDADA")).asString() ==
            QLatin1String("1");
        // The conditions are functions so that they run one by one: the first makes sure there is
        // a row before the others read its columns.
        struct Check
        {
            std::function<bool()> holds;
            const char *message;
        };
        // clang-format off
        const Check checks[] = {
            {[this] { return !Q_Proforma->isEmpty(); },
             "Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!"},
            {[&] { return !column("CODIGO_IMPORTADOR").isEmpty(); },
             "Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da Proforma antes de prosseguir."},
            {[&] { return count("QTDE_ITENS") > 0; },
             "Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da Proforma antes de prosseguir."},
            {[&] { return !(count("QTDE_ITENS_SEM_PRODUTO") > 0); },
             "Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! Regularize o Cadastro da Proforma antes de prosseguir."},
            {[&] { return count("QTDE_EMPRESAS_PRODUCAO") > 0 || !distributes; },
             "Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o Cadastro da Proforma antes de prosseguir."},
            {[&] { return !vUtilizaAprovacaoWorkflow || (column("SITUACAO_APROVACAO") != QLatin1String("P") && column("SITUACAO_APROVACAO") != QLatin1String("R")); },
             "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada! Por favor, verifique!"},
            {[&] { return !vUtilizaProcessoAceiteWEB || column("SITUACAO") == QLatin1String("O") || column("SITUACAO") == QLatin1String("V"); },
             "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada pelo Cliente (Proforma Aceita)! Por favor, verifique!"},
            {[&] { return column("REGULARIZADO") == QLatin1String("S"); },
             "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Regularizada! Por favor, verifique!"},
        };
        // clang-format on
        for (const Check &check : checks)
            if (!check.holds()) {
                // The first failed check ends the step with its own message: 3 items of which 1
                // has no product pass the item count and stop at the next check. numeroProformaOld
                // keeps its former value.
                widgets::Dialogs::warning(QString::fromUtf8(check.message));
                clearLink(true);
                data::silentAbort();
            }
        order()
            .fieldByName(QStringLiteral("ID_PROFORMA"))
            .setValue(Q_Proforma->fieldByName(QStringLiteral("ID_PROFORMA")).value());
        order()
            .fieldByName(QStringLiteral("IMPORTADOR_PROFORMA"))
            .setValue(Q_Proforma->fieldByName(QStringLiteral("IMPORTADOR_PROFORMA")).value());
        abriuProdutosInvoice = false;
    }
    // Also reached with an emptied number, so that the locks are lifted when the link goes.
    CopiaDadosProforma(newNumber, oldNumber);
    // Set only after the copy: if an exit step aborts the copy, the number still counts as new and
    // the next exit tries again.
    numeroProformaOld = newNumber;
}

// The three parameters are set while the query is closed, and the open then reads the proforma
// anew; the order's own id is one of them.
void W::reopenProforma(const QString &number)
{
    Q_Proforma->close();
    Q_Proforma->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_Proforma->paramByName(QStringLiteral("NUMERO_PROFORMA")).setValue(number);
    Q_Proforma->paramByName(QStringLiteral("ID_ORDEM_VENDA"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_Proforma->open();
}

void W::CopiaDadosProforma(const QString &NumeroNovo, const QString &NumeroAnterior)
{
    if (NumeroNovo != NumeroAnterior) {
        reopenProforma(NumeroNovo);
        // An empty or unknown number copies nothing and goes on to the locks.
        if (!Q_Proforma->isEmpty()) {
            if (order().isEditing()) {
                // Each copied field is followed by its edit's exit step; a step that aborts stops the copy.
                const std::pair<const char *, const char *> copies[] = {
                    {"PRE_PAGAMENTO", "PRE_PAGAMENTO"},       {"CODIGO_MOEDA", "CODIGO_MOEDA"},
                    {"CODIGO_IMPORTADOR", "CODIGO_CLIENTE"},  {"CODIGO_PAIS", "CODIGO_PAIS"},
                    {"PORTO_DESTINO", "PORTO_DESTINO"},       {"CODIGO_FORMA_PAGAMENTO", "CODIGO_FORMA_PAGAMENTO"},
                    {"CODIGO_INCOTERMS", "CODIGO_INCOTERMS"},
                };
                // Matched to the copies by position, so both lists must keep the same length and
                // order. The country comes before the port because edtPortoDestinoExit refuses a
                // port without a country and checks that the two belong together.
                const std::function<void()> exits[] = {
                    [] {},
                    [this] { DBEdit11Exit(); },
                    [this] { DBEdit4Exit(); },
                    [this] { DBEdit6Exit(); },
                    [this] { edtPortoDestinoExit(); },
                    [this] { DBEdit10Exit(); },
                    [this] { DBEdit8Exit(); },
                };
                for (size_t i = 0; i < std::size(copies); ++i) {
                    order()
                        .fieldByName(QLatin1String(copies[i].second))
                        .setValue(Q_Proforma->fieldByName(QLatin1String(copies[i].first)).value());
                    exits[i]();
                }
            }
            const data::Variant orderId = order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value();
            const data::Variant proformaId = Q_Proforma->fieldByName(QStringLiteral("ID_PROFORMA")).value();
            // The ids are captured by value: the step may run at a later save, when Q_Proforma can
            // stand on another proforma.
            const auto copyProductionCompanies = [this, orderId, proformaId] {
                Q_AtualizaEmpresaProducaoProforma->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(orderId);
                Q_AtualizaEmpresaProducaoProforma->paramByName(QStringLiteral("ID_PROFORMA")).setValue(proformaId);
                Q_AtualizaEmpresaProducaoProforma->execSql();
            };
            // A new order does not exist yet: its production companies are written with its save.
            if (order().state() == data::DataSetState::Insert) {
                m_saveSteps.push_back(copyProductionCompanies);
                // Kept so that empresasProducaoDaProformaPendentes can count the companies before
                // they are stored; 0 stands for none waiting.
                m_proformaProducaoPendente = proformaId.toDouble();
            } else {
                copyProductionCompanies();
            }
        }
    }
    BloqueiaCamposProforma();
}

// No value means that no copy is waiting, while 0 means that one is waiting and its proforma has
// no production company.
std::optional<double> W::empresasProducaoDaProformaPendentes() const
{
    if (m_proformaProducaoPendente == 0)
        return std::nullopt;
    data::Query count(data::Generation::First);
    count.setDatabaseName(QStringLiteral("Data_Base"));
    count.sql().setText(statements::QuantidadeEmpresasProducaoProforma);
    count.paramByName(QStringLiteral("ID_PROFORMA")).setValue(m_proformaProducaoPendente);
    count.open();
    return count.fieldByName(QStringLiteral("QTD_EMPRESA")).asFloat();
}

void W::BloqueiaCamposProforma()
{
    // An order without a proforma reads as 0 here, which unlocks the fields.
    const bool linked = order().fieldByName(QStringLiteral("ID_PROFORMA")).asFloat() != 0;
    lock(DBEdit11, {b_moeda}, linked);
    lock(DBEdit6, {b_pais}, linked);
    lock(edtPortoDestino, {btnPortoDestino}, linked);
    lock(DBEdit10, {b_FormaPagamento}, linked);
    lock(DBEdit8, {b_incoterms}, linked);
    // The importer is locked only once it has a code, so a linked order without one can still be
    // given it.
    lock(DBEdit4, {b_cliente, SpeedButton9}, linked && !order().fieldByName(QStringLiteral("CODIGO_CLIENTE")).isNull());
    lockItems(linked);
}

} // namespace zelta::exportorders

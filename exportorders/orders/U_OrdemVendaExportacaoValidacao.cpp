// The validation of an export order on save (the list's MainTableBeforePost): the header rules in their
// fixed order, the codes of the sale tab resolved into the ids the order stores, the production
// distribution kept in step. The first rule that fails shows its message, focuses where it says and ends
// the post with the silent abort; the values set by the rules before it stay on screen.
#include "exportorders/orders/OrderHeaderStatements.h"
#include "exportorders/orders/OrderParties.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QTabWidget>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace zelta::exportorders {

using namespace U_ZELTA;

namespace {

using Binds = std::initializer_list<std::pair<const char *, data::Variant>>;

// Opens `sql` on Data_Base with each name and value of `binds` set as a parameter, and hands the
// caller an open query it owns. The values go in before open(), so the statement already runs with
// them. Callers may read a field straight off the returned pointer, as in
// openStatement(...)->fieldByName(...).asFloat(): the temporary lives until the end of that full
// expression. The list behind `binds` lives no longer than the call either, so it must not be
// stored.
std::unique_ptr<data::Query> openStatement(const QString &sql, Binds binds)
{
    auto query = std::make_unique<data::Query>(data::Generation::First);
    query->setDatabaseName(QStringLiteral("Data_Base"));
    query->sql().setText(sql);
    for (const auto &[name, value] : binds)
        query->paramByName(QLatin1String(name)).setValue(value);
    query->open();
    return query;
}

// Ends the validation for the rules that call it. It is marked noreturn, so the code after a call
// counts on the rule having passed; silentAbort() therefore has to leave by exception, because
// returning from here would be undefined behaviour. Without a title the dialog gets std::nullopt,
// and without a focus widget the focus stays where the caller put it.
[[noreturn]] void refuse(widgets::MessageKind kind, const QString &text,
                         const std::optional<QString> &title = std::nullopt, QWidget *focus = nullptr)
{
    widgets::Dialogs::message(kind, text, widgets::Buttons::Ok, title);
    if (focus)
        FocaControle(focus);
    data::silentAbort();
}

// Treats null, empty and spaces-only text alike, so a description of three spaces fails rule 1
// just as a null one does. Rules that test isNull() directly are narrower and let such text
// through.
bool blank(const data::Field &field)
{
    return field.isNull() || field.asString().trimmed().isEmpty();
}

// Set and not 0.
bool codeSet(const data::Field &field)
{
    // A party code of 0 counts as not filled in, so rules 14 to 16 skip it instead of looking up
    // party 0.
    return !field.isNull() && field.asFloat() != 0;
}

// The texts of rules 3 and 4.
QString consigneeKindText(const QString &kind)
{
    // Two-way choice: a kind beginning with a capital N is nominal, and whatever else, an empty
    // kind included, gives the bearer text. Unlike commissionKindText there is no "unknown"
    // result, so rule 3 writes the description on each save.
    return kind.startsWith(QLatin1Char('N')) ? QStringLiteral("Nominal") : QStringLiteral("Ao Portador");
}

// Matches the first letter, case-sensitively, against the table: "P" gives "Pago em Território
// Nacional". The texts hold accented letters and are kept as narrow strings, hence the fromUtf8
// when one is returned.
QString commissionKindText(const QString &kind)
{
    // clang-format off
    static const std::pair<QChar, const char *> texts[] = {
        {u'D', "Deduzido da Fatura"}, {u'G', "Conta Gráfica"}, {u'P', "Pago em Território Nacional"},
        {u'R', "Remeter"},            {u'S', "Sem Comissão"},
    };
    // clang-format on
    for (const auto &[letter, text] : texts)
        if (kind.startsWith(letter))
            return QString::fromUtf8(text);
    // An unknown or empty kind gives an empty text, which rule 4 takes as "leave the stored
    // description as it is".
    return {};
}

} // namespace

// Works directly on the fields of the record being posted; returning normally lets the post go on.
// The order of the rules matters: rule 6 writes the ids that rule 11 compares, and rule 17 settles
// the proforma number before rule 19 turns it into an id. A new rule has to be placed with these
// dependencies in mind.
void TF_OrdemVendaExportacao::MainTableBeforePost(data::DataSet &DataSet)
{
    TF_OrdemVendaExportacaoDetalhe &detail = *m_detalhe;
    const auto field = [&DataSet](const char *name) -> data::Field & {
        return DataSet.fieldByName(QLatin1String(name));
    };
    // Two companies are in play. `company` is the one stored on the order and drives the
    // integration flag, the exchange contract and the proforma lookup. `listCompany` is the one
    // selected in the list window and drives the demands of rules 12 and 20; with nothing selected
    // it is bound as null.
    const data::Variant company = field("CODIGO_EMPRESA").value();
    const data::Variant listCompany =
        DBLookupComboBox1->keyValue().isEmpty() ? data::Variant::null() : data::Variant(DBLookupComboBox1->keyValue());
    const auto showSaleTab = [&detail] {
        detail.PageControl1->setCurrentWidget(detail.TabDados);
        detail.PageControl1Change();
    };
    using widgets::MessageKind;

    // 1, 2: description; incoterms of an integrated company.
    if (blank(field("descricao")))
        refuse(MessageKind::Warning, QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda."),
               {}, detail.DBEdit1);
    // The flag of the order's own company: the list row's joined copy is empty on a new order.
    const bool integrated =
        BuscaValor(QStringLiteral("zelta_ven.parametro_exportacao"), QStringLiteral("utiliza_integracao_duza"),
                   QStringLiteral("codigo_empresa"), {}, company)
            .toText() == QLatin1String("1");
    // The incoterms code is demanded just from a company whose flag reads "1"; a missing or
    // different value leaves the field optional.
    if (integrated && field("codigo_incoterms").isNull())
        refuse(MessageKind::Warning, QStringLiteral("ATENÇÃO: É necessário informar o código Incoterms."), {},
               detail.DBEdit8);

    // 3, 4: descriptions of the kinds.
    field("descricao_tipo_consignatario").setAsString(consigneeKindText(field("tipo_consignatario").asString()));
    // Written only when the letter is known, so an unlisted kind does not wipe a description
    // already there.
    if (const QString text = commissionKindText(field("tipo_comissao").asString()); !text.isEmpty())
        field("descricao_tipo_comissao").setAsString(text);

    // 5: country.
    if (field("codigo_pais").isNull()) {
        // The page has to be switched before the focus test: QTabWidget hides the pages that are
        // not current, so isVisibleTo() would answer false for an edit on another tab. It is asked
        // relative to the detail window, so the answer does not depend on that window itself being
        // shown.
        showSaleTab();
        if (detail.DBEdit6->isEnabled() && detail.DBEdit6->isVisibleTo(&detail))
            detail.DBEdit6->setFocus();
        refuse(MessageKind::Warning, QStringLiteral("ATENÇÃO: É necessário informar o País."));
    }

    // 6: codes resolved into ids.
    field("pais_destino")
        .setValue(BuscaValor(QStringLiteral("zelta_fis.pais"), QStringLiteral("id_pais"), QStringLiteral("codigo_pais"),
                             {}, field("codigo_pais").value()));
    // The ids are looked up again from the codes on each save, so the code the user sees is what
    // decides; an id set elsewhere is overwritten here.
    field("id_forma_pagamento_exportacao")
        .setValue(BuscaValor(QStringLiteral("zelta_ven.forma_pagamento_exportacao"),
                             QStringLiteral("id_forma_pagamento_exportacao"), QStringLiteral("codigo_forma_pagamento"),
                             {}, field("codigo_forma_pagamento").value()));
    field("id_incoterms")
        .setValue(BuscaValor(QStringLiteral("zelta_ven.incoterms"), QStringLiteral("id_incoterms"),
                             QStringLiteral("codigo_incoterms"), {}, field("codigo_incoterms").value()));

    // 7: preferred exchange contract.
    if (!blank(field("numero_contrato_preferencia"))) {
        const data::Variant bank = field("codigo_banco_preferencia").value();
        // With a bank code the contract must match number, company and bank; without one the bank
        // is left out of the search. The two cases use separate statements because their
        // parameters differ, and the message below follows the same split.
        const auto contract = bank.isNullOrEmpty()
                                  ? openStatement(statements::ContratoPreferencia,
                                                  {{"numero_contrato", field("numero_contrato_preferencia").value()},
                                                   {"codigo_empresa", company}})
                                  : openStatement(statements::ContratoPreferenciaBanco,
                                                  {{"numero_contrato", field("numero_contrato_preferencia").value()},
                                                   {"codigo_empresa", company},
                                                   {"codigo_banco", bank}});
        if (contract->isEmpty()) {
            // Cleared before the refusal, so the record does not keep the id of an earlier
            // contract beside a number that was not found.
            field("id_contrato_cambio_preferencia").clear();
            refuse(MessageKind::Error,
                   bank.isNullOrEmpty()
                       ? QStringLiteral("Contrato câmbio preferêncial inexistente nesta empresa!")
                       : QStringLiteral("Contrato câmbio preferêncial inexistente nesta empresa para o banco "
                                        "preferêncial informado !"));
        }
        field("id_contrato_cambio_preferencia")
            .setValue(contract->fieldByName(QStringLiteral("id_contrato_cambio")).value());
    } else {
        // Emptying the contract number also drops the id, otherwise the order would stay tied to
        // the former contract.
        field("id_contrato_cambio_preferencia").clear();
    }

    // 8: an order with invoices keeps its importer.
    if (field("CODIGO_CLIENTE").isNull() && detail.possuiInvoices()) {
        showSaleTab();
        if (detail.DBEdit4->isEnabled())
            detail.DBEdit4->setFocus();
        refuse(MessageKind::Information,
               QStringLiteral("O importador não pode ser nulo se existir invoice cadastrada!"));
    }

    // 9: production companies and their distribution.
    if (widgets::isTabPageVisible(detail.TabLinhaProducao)) {
        const data::Variant id = field("ID_ORDEM_VENDA").value();
        // A new order's proforma companies are written only with this save, in place of its own.
        const std::optional<double> fromProforma = detail.empresasProducaoDaProformaPendentes();
        // The pending proforma count wins over the database when there is one, even if it is 0,
        // because the optional is tested for presence and not for its value. Otherwise the
        // companies already stored for the order are counted.
        const double companies = fromProforma
                                     ? *fromProforma
                                     : openStatement(statements::QuantidadeEmpresasProducao, {{"ID_ORDEM_VENDA", id}})
                                           ->fieldByName(QStringLiteral("QTD_EMPRESA"))
                                           .asFloat();
        // A release ticked on a new order stores the order first, and is written right after.
        if (companies == 0 && !detail.liberandoEmpresaOrdemNova()) {
            detail.PageControl1->setCurrentWidget(detail.TabLinhaProducao);
            detail.PageControl1Change();
            refuse(MessageKind::Warning,
                   QStringLiteral("É necessário selecionar pelo menos uma empresa para liberar a produção!"));
        }
        data::Query update(data::Generation::First);
        update.setDatabaseName(QStringLiteral("Data_Base"));
        update.sql().setText(statements::AtualizaDistribuicao);
        update.paramByName(QStringLiteral("id_ordem_venda")).setValue(id);
        // The distribution is updated before it is checked, so VerificaDistribuicao sees the state
        // this update leaves behind.
        update.execSql();
        const auto difference = openStatement(statements::VerificaDistribuicao, {{"id_ordem_venda", id}});
        // A remaining difference, above or below 0, is only announced: the save goes on and the
        // user adjusts the volumes afterwards. No row counts as no difference.
        if (!difference->isEmpty() && difference->fieldByName(QStringLiteral("quantidade")).asFloat() != 0)
            widgets::Dialogs::information(
                QStringLiteral("ATENÇÃO: É necessário ajustar a distribuição de volume a produzir."));
    }

    // 10: an agent with commission needs a commission type.
    if (!blank(field("codigo_agente")) && field("tipo_comissao").asString() != QLatin1String("S") &&
        !detail.AgentePossuiTipoComissao(field("codigo_agente").value()))
        refuse(MessageKind::Warning,
               QStringLiteral("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\n"
                              "Somente agentes com Tipo de Comissão serão aceitos!"),
               widgets::Titles::Warning);

    // 11: the market cannot change once labels were produced.
    if (DataSet.state() == data::DataSetState::Edit) {
        // Compares the texts and also whether each side is empty, so clearing a field or filling
        // an empty one counts as a change.
        const auto changed = [&field](const char *name) {
            const data::Field &f = field(name);
            return f.value().toText() != f.oldValue().toText() || f.isNull() != f.oldValue().isNullOrEmpty();
        };
        // pais_destino was rewritten by rule 6, so choosing another country code shows up here as
        // a change of market. The label count is queried only after such a change, which spares
        // ordinary edits the statement.
        if (changed("ID_DESTINO_ABATE") || changed("pais_destino")) {
            const double labels =
                openStatement(statements::EtiquetasProduzidas, {{"ID_ORDEM_VENDA", field("ID_ORDEM_VENDA").oldValue()}})
                    ->fieldByName(QStringLiteral("QTD_ETQ"))
                    .asFloat();
            if (labels > 0)
                refuse(MessageKind::Warning,
                       QStringLiteral("Alteração do \"Mercado Destino\" não é permitida pois já existem %1 etiquetas "
                                      "produzidas!")
                           .arg(data::Variant(labels).toText()),
                       widgets::Titles::Warning);
        }
    }

    // 12: the company demands a slaughter destination.
    if (const auto required = openStatement(statements::ExigeDestinoAbate, {{"codigo_empresa", listCompany}});
        !required->isEmpty() && required->fieldByName(QStringLiteral("habilitado_ue")).asFloat() == 1 &&
        field("id_destino_abate").isNull()) {
        // Does not go through refuse(), but ends the same way: message, focus, abort.
        widgets::Dialogs::warning(QStringLiteral("É Necessário Informar o Destino do Abate !"), widgets::Titles::Empty);
        FocaControle(detail.dbedtDestinoAbate);
        data::silentAbort();
    }

    // 13: the shipment window runs forwards (a null year or week counts as 0).
    if (!field("SHIP_ANO_INICIO").isNull() || !field("SHIP_ANO_FINAL").isNull()) {
        // Example: 2024 to an empty final year compares 0 with 2024 and is refused, while an empty
        // first year with 2024 as the last passes.
        const double firstYear = field("SHIP_ANO_INICIO").asFloat();
        const double lastYear = field("SHIP_ANO_FINAL").asFloat();
        const QString title = QStringLiteral("Ordem Venda de Exportação");
        if (lastYear < firstYear)
            refuse(MessageKind::Error,
                   QStringLiteral("O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish"),
                   title);
        // Weeks are compared only within one year: week 50 to week 3 of the same year is refused,
        // week 50 of 2024 to week 3 of 2025 passes. Equal weeks pass too.
        if (lastYear == firstYear && field("SHIP_SEMANA_FINAL").asFloat() < field("SHIP_SEMANA_INICIO").asFloat())
            refuse(
                MessageKind::Error,
                QStringLiteral("A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish"),
                title);
    }

    // 14-16: the parties are registered, active and the importer is not blocked.
    const std::pair<PartyIndex, widgets::Edit *> parties[] = {{Importer, detail.DBEdit4},
                                                              {NotifyParty, detail.DBEdit15},
                                                              {Consignee, detail.DBEdit5},
                                                              {Forwarder, detail.DBEdit14},
                                                              {Agent, detail.DBEdit12}};
    // Each party goes through its checks before the next one is looked at, so with several wrong
    // codes the importer's message comes first and the agent's last. The edit paired with a party
    // takes the focus when its code is unknown.
    for (const auto &[index, edit] : parties) {
        const OrderParty &party = OrderParties[size_t(index)];
        const data::Field &code = field(party.codeField);
        if (!codeSet(code))
            continue;
        // The party's code is first turned into its entity number, because EntidadeAtiva works on
        // the entity and not on the code. An empty optional means the code is not registered.
        const std::optional<double> entity = partyEntity(party, code.value());
        if (!entity)
            refuse(MessageKind::Error, unknownPartyMessage(party), {}, edit);
        if (EntidadeAtiva(*entity) == 0)
            refuse(MessageKind::Error, inactivePartyMessage(party));
        if (index == Importer) {
            // Applies to the importer alone. A client without a row in this statement, or with a
            // TIPO other than "B", passes.
            const auto block = openStatement(statements::BloqueioCliente, {{"CODIGO_CLIENTE", code.value()}});
            if (!block->isEmpty() && block->fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("B"))
                refuse(MessageKind::Error,
                       QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"));
        }
    }

    // 17, 18: the proforma may change only while no production order exists, and is required where asked.
    data::Field &proformaNumber = field("NUMERO_PROFORMA");
    // A new order has no earlier number, so the old value is empty text and a number typed on
    // insert counts as a change. permiteAlterarProforma() is asked only when the number really
    // differs.
    vNumeroProformaOld = DataSet.state() == data::DataSetState::Insert ? QString() : proformaNumber.oldValue().toText();
    if (proformaNumber.asString() != vNumeroProformaOld && !detail.permiteAlterarProforma()) {
        // Puts the old number back before refusing, so the screen shows the proforma the order
        // still has.
        proformaNumber.setAsString(vNumeroProformaOld);
        refuse(
            MessageKind::Warning,
            QStringLiteral("Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está "
                           "relacionada a uma Ordem de Produção."));
    }
    // Comes after rule 17, so an order that may not change its proforma gets that message first.
    if (detail.obrigaInformarProforma && blank(proformaNumber))
        refuse(MessageKind::Error, QStringLiteral("Atenção! É Obrigatório informar a Proforma. Por favor verifique! "));

    // 19: the proforma's id.
    field("ID_PROFORMA")
        .setValue(proformaNumber.isNull()
                      ? data::Variant::null()
                      : BuscaValor(QStringLiteral("ZELTA_VEN.PROFORMA"), QStringLiteral("ID_PROFORMA"),
                                   QStringLiteral("NUMERO_PROFORMA"),
                                   QStringLiteral("codigo_empresa = ") + sqlInteger(company, QStringLiteral("Empresa")),
                                   proformaNumber.value()));

    // 20: the company demands a buyer.
    if (const auto buyer = openStatement(statements::ObrigaComprador, {{"codigo_empresa", listCompany}});
        !buyer->isEmpty() && buyer->fieldByName(QStringLiteral("OBRIGA_COMPRADOR_ORDEM_VENDA")).asFloat() == 1 &&
        field("codigo_comprador").isNull()) {
        // The focus moves only if the buyer's edit is enabled and not hidden inside the window;
        // the save is stopped either way.
        widgets::Dialogs::warning(QStringLiteral("É necessário informar o campo Comprador!"));
        if (detail.dbeComprador->isEnabled() && detail.dbeComprador->isVisibleTo(&detail))
            FocaControle(detail.dbeComprador);
        data::silentAbort();
    }
}

} // namespace zelta::exportorders

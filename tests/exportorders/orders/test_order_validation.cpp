// The validation of an export order on save: one fixture order per rule that fails exactly that rule,
// the shipment window, the production distribution, and what a passing save stores.
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "tests/exportorders/orders/HeaderTesting.h"

#include <QTabWidget>

namespace zelta::exportorders::test {
namespace {

using Validation = OrderHeaderTest;
using widgets::MessageKind;

// One order, the change that breaks a single rule on it, and the message the save must then show.
// The number that starts `name` is the rule's, as the other tests' comments use it.
struct Refusal
{
    const char *name;
    int order;
    int company;
    // Runs while the order is open for editing. Most changes only set a field of the order's row;
    // the session is there for rule 9, which depends on rows of another table.
    std::function<void(data::Query &order, db::Session &session)> change;
    MessageKind kind;
    const char *title; // null: the kind's own caption
    const char *text;
    const char *focus; // null: not checked
    const char *tab;   // null: not checked
};

// The title expected when a case gives none. A case with an empty title is different: rule 12
// passes "" and must show an empty caption, not "Aviso".
QString kindCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return QStringLiteral("Erro");
    case MessageKind::Warning: return QStringLiteral("Aviso");
    case MessageKind::Information: return QStringLiteral("Informação");
    case MessageKind::Confirmation: return QStringLiteral("Confirmação");
    }
    return {};
}

class ValidationRules : public Validation
{
protected:
    // Opens the order under its company, breaks it, saves it and compares the one message shown
    // with the case. It ends by leaving without saving, so field changes do not reach the next
    // case. The list must already be open, because the company is chosen in it first.
    void expectRefusal(const Refusal &r)
    {
        SCOPED_TRACE(r.name);
        // Setting the key in code does not open the box's list, so its closing signal is emitted
        // by hand to have the company taken over before the order is looked up.
        list->DBLookupComboBox1->setKeyValue(QString::number(r.company));
        emit list->DBLookupComboBox1->closedUp();
        editOrder(r.order, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            r.change(*list->MainTable, *session);
            // A change the record editor sees, so that leaving asks to save.
            set("OBSERVACAO_INCOTERMS", "CHANGED");
            // The reply has to be queued before the click, since the message is asked for while
            // the save is still running.
            responder.answer(QString::fromUtf8(r.text), widgets::ModalResult::Ok);
            detail.B_Grava->click();
            // Must hold before last() is read below: without a message from this save, the last
            // question would belong to an earlier case, or there would be none. ASSERT returns
            // from this lambda only, not from the test.
            ASSERT_TRUE(responder.allAnswered());
            const widgets::Question &asked = responder.asked().last();
            EXPECT_EQ(asked.kind, r.kind);
            EXPECT_EQ(asked.title, r.title ? QString::fromUtf8(r.title) : kindCaption(r.kind));
            // Focus and tab are compared only where the case names them; a null says nothing about
            // where the user ends up.
            if (r.focus) {
                EXPECT_EQ(detail.focusWidget() ? detail.focusWidget()->objectName() : QString(),
                          QLatin1String(r.focus));
            }
            if (r.tab) {
                EXPECT_EQ(detail.PageControl1->currentWidget()->objectName(), QLatin1String(r.tab));
            }
            // A refusal must leave the user where they can correct the order: the window stays
            // open and the record stays in editing.
            EXPECT_TRUE(detail.isVisible());
            EXPECT_TRUE(list->MainTable->isEditing());
            leaveWithoutSaving(detail);
        });
    }
};

// Each change makes exactly one rule fail on an order that otherwise saves.
TEST_F(ValidationRules, EachRuleRefusesWithItsMessageAndFocus)
{
    // Builds a change that sets one field. The name and the value are captured by copy, because
    // the change runs long after this call has returned; the name's pointer stays valid because
    // the callers pass literals.
    const auto setting = [](const char *name, data::Variant value) {
        return [name, value](data::Query &order, db::Session &) {
            order.fieldByName(QLatin1String(name)).setValue(value);
        };
    };
    const data::Variant null = data::Variant::null();
    // clang-format off
    const Refusal cases[] = {
        {"1 description", OrderMaskedReference, 1, setting("DESCRICAO", null), MessageKind::Warning, nullptr,
         "ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.", "DBEdit1", nullptr},
        {"2 incoterms of DUZA", OrderDuzaDone, 3, setting("CODIGO_INCOTERMS", null), MessageKind::Warning, nullptr,
         "ATENÇÃO: É necessário informar o código Incoterms.", "DBEdit8", "TabDados"},
        {"5 country", OrderMaskedReference, 1, setting("CODIGO_PAIS", null), MessageKind::Warning, nullptr,
         "ATENÇÃO: É necessário informar o País.", "DBEdit6", "TabDados"},
        {"7 contract of the bank", OrderMaskedReference, 1, setting("NUMERO_CONTRATO_PREFERENCIA", "999999999"),
         MessageKind::Error, nullptr,
         "Contrato câmbio preferêncial inexistente nesta empresa para o banco preferêncial informado !", nullptr, nullptr},
        {"8 importer of invoiced order", OrderWithProformaAndThreeInvoices, 1, setting("CODIGO_CLIENTE", null),
         MessageKind::Information, nullptr, "O importador não pode ser nulo se existir invoice cadastrada!", nullptr,
         "TabDados"},
        {"10 agent without commission type", OrderMaskedReference, 1, setting("CODIGO_AGENTE", 203.0),
         MessageKind::Warning, ".:: Advertência ::.",
         "Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\nSomente agentes com Tipo de Comissão serão aceitos!",
         nullptr, nullptr},
        {"11 market of a produced order", OrderWithProformaAndThreeInvoices, 1, setting("ID_DESTINO_ABATE", 2.0),
         MessageKind::Warning, ".:: Advertência ::.",
         "Alteração do \"Mercado Destino\" não é permitida pois já existem 7 etiquetas produzidas!", nullptr, nullptr},
        {"12 destination for the EU", OrderBranch, 2, setting("ID_DESTINO_ABATE", null), MessageKind::Warning, "",
         "É Necessário Informar o Destino do Abate !", "dbedtDestinoAbate", "TabDados"},
        {"13 final year first", OrderMaskedReference, 1,
         [](data::Query &order, db::Session &) {
             // Both years are set so that only their order is wrong: 2024 to 2023 is refused
             // whatever the weeks hold. ShipmentWindow tries the equal and the empty ones.
             order.fieldByName(QStringLiteral("SHIP_ANO_INICIO")).setValue(2024.0);
             order.fieldByName(QStringLiteral("SHIP_ANO_FINAL")).setValue(2023.0);
         },
         MessageKind::Error, "Ordem Venda de Exportação",
         "O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish", nullptr, nullptr},
        {"14 inactive importer", OrderMaskedReference, 1, setting("CODIGO_CLIENTE", 105.0), MessageKind::Error, nullptr,
         "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr, nullptr},
        {"14 unknown importer", OrderMaskedReference, 1, setting("CODIGO_CLIENTE", 999.0), MessageKind::Error, nullptr,
         "Atenção! Importador não cadastrado no Sistema. Por favor verifique!", "DBEdit4", "TabDados"},
        {"14 importer without entity", OrderMaskedReference, 1, setting("CODIGO_CLIENTE", 107.0), MessageKind::Error,
         nullptr, "Atenção! Importador não cadastrado no Sistema. Por favor verifique!", "DBEdit4", "TabDados"},
        {"15 blocked importer", OrderMaskedReference, 1, setting("CODIGO_CLIENTE", 106.0), MessageKind::Error, nullptr,
         "Não é possível realizar esta operação com um Cliente Bloqueado!", nullptr, nullptr},
        {"16 notify party", OrderMaskedReference, 1, setting("CODIGO_NOTIFICADO", 105.0), MessageKind::Error, nullptr,
         "Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr, nullptr},
        {"16 consignee", OrderMaskedReference, 1, setting("CODIGO_CONSIGNATARIO", 105.0), MessageKind::Error, nullptr,
         "Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr, nullptr},
        {"16 forwarder", OrderMaskedReference, 1, setting("CODIGO_DESPACHANTE", 392.0), MessageKind::Error, nullptr,
         "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr, nullptr},
        {"16 agent", OrderMaskedReference, 1, setting("CODIGO_AGENTE", 202.0), MessageKind::Error, nullptr,
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr, nullptr},
        {"17 proforma of an order in production", OrderWithProformaAndThreeInvoices, 1, setting("NUMERO_PROFORMA", "PF15/24"),
         MessageKind::Warning, nullptr,
         "Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está relacionada a uma Ordem de Produção.",
         nullptr, nullptr},
        {"18 proforma required", OrderMaskedReference, 1, setting("NUMERO_PROFORMA", null), MessageKind::Error, nullptr,
         "Atenção! É Obrigatório informar a Proforma. Por favor verifique! ", nullptr, nullptr},
        {"20 buyer required", OrderBranch, 2, setting("CODIGO_COMPRADOR", null), MessageKind::Warning, nullptr,
         "É necessário informar o campo Comprador!", "dbeComprador", "TabDados"},
        // last: it takes order 5's production company away
        {"9 production company",  OrderMaskedReference, 1,
         [](data::Query &order, db::Session &session) {
             // Goes straight to the stored table, not through the order's row, so giving up the
             // order's edit does not bring the company back. A case that needs order 5 to save
             // must therefore stand before this one.
             session.execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 5"));
             order.fieldByName(QStringLiteral("MARCA")).setAsString(QStringLiteral("ZELTA"));
         },
         MessageKind::Warning, nullptr, "É necessário selecionar pelo menos uma empresa para liberar a produção!",
         nullptr, "TabLinhaProducao"},
    };
    // clang-format on
    openList();
    // The cases share one list and one set of stored rows, so their order matters wherever a
    // change writes to the database itself.
    for (const Refusal &r : cases)
        expectRefusal(r);
}

// Stands in for the fixture's responder and notes the detail window's tab whenever a message is shown.
class TabAtMessage : public widgets::Responder
{
public:
    // Installing returns the responder that was active, which is kept to pass every call on and to
    // be put back at the end. The object must therefore live in a scope that ends before the
    // fixture's responder and the tab widget do.
    explicit TabAtMessage(QTabWidget *tabs) : m_tabs(tabs), m_next(widgets::Dialogs::installResponder(this)) {}
    ~TabAtMessage() override { widgets::Dialogs::installResponder(m_next); }

    // The tab is noted before the question is passed on, so the list holds what was in front when
    // the message came up, not what the code after the answer may show.
    widgets::Reply ask(const widgets::Question &question) override
    {
        tabs << m_tabs->currentWidget()->objectName();
        return m_next->ask(question);
    }
    // Modal windows and beeps go through unchanged, so the replies queued on the fixture's
    // responder work as they do without this class.
    int runModal(QWidget *window) override { return m_next->runModal(window); }
    void beep() override { m_next->beep(); }

    QStringList tabs;

private:
    // Borrowed from the detail window, which must stay alive as long as questions can arrive.
    QTabWidget *m_tabs;
    widgets::Responder *m_next;
};

// Rules 5, 8 and 9 bring their tab to the front before their message, wherever the user stood.
TEST_F(Validation, CountryImporterAndProductionRulesShowTheirTabBeforeTheirMessage)
{
    struct Case
    {
        const char *name;
        int order;
        // Called once the order is open for editing, because it sets fields of the current record
        // through the fixture.
        std::function<void()> change;
        const char *text;
        const char *tab;
    };
    const Case cases[] = {
        {"5 country", OrderMaskedReference, [&] { set("CODIGO_PAIS", data::Variant::null()); },
         "ATENÇÃO: É necessário informar o País.", "TabDados"},
        {"8 importer", OrderWithProformaAndThreeInvoices, [&] { set("CODIGO_CLIENTE", data::Variant::null()); },
         "O importador não pode ser nulo se existir invoice cadastrada!", "TabDados"},
        {"9 production", OrderMaskedReference,
         [&] {
             session->execute(
                 QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 5"));
             set("MARCA", "ZELTA");
         },
         "É necessário selecionar pelo menos uma empresa para liberar a produção!", "TabLinhaProducao"},
    };
    openList();
    // Each case starts from "TabInvoices", which none of them expects, so a rule that did not
    // change the tab would be noticed. The tab widget is switched after the change and before the
    // responder is swapped.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        editOrder(c.order, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            c.change();
            detail.PageControl1->setCurrentWidget(detail.TabInvoices);
            TabAtMessage noted(detail.PageControl1);
            responder.answer(QString::fromUtf8(c.text), widgets::ModalResult::Ok);
            widgets::user::click(detail.B_Grava);
            // Compared before leaving, because leaving a changed order asks whether to save and
            // would add a second entry. A list of exactly one tab also shows that the save stopped
            // at its first message.
            EXPECT_EQ(noted.tabs, QStringList{QLatin1String(c.tab)});
            leaveWithoutSaving(detail);
        });
    }
}

// A new direct-export order and a new order without contract show the production tab: until their
// production companies can be entered, rule 9 refuses them, and nothing is stored.
TEST_F(Validation, NewDirectExportAndNoContractOrdersNeedTheirProductionCompanies)
{
    struct Case
    {
        const char *name;
        const char *category; // the caption chosen, or null for the new order's own
    };
    // The first case keeps the category a new order starts with, stored as "C"; the second picks
    // the caption that is stored as "S". Both are of type "ED" and must be refused alike.
    const Case cases[] = {{"direct export", nullptr}, {"without contract", "Sem Contrato"}};
    openList();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        newOrder([&](TF_OrdemVendaExportacaoDetalhe &detail) {
            // The description and the country are filled in so that rules 1 and 5 let the order
            // through and rule 9 is the one that refuses it.
            typeAndLeave(detail.DBEdit1, QStringLiteral("NOVA ORDEM"));
            if (c.category) {
                ASSERT_TRUE(widgets::user::choose(detail.rgCategoria, QLatin1String(c.category)));
            }
            typeAndLeave(detail.DBEdit6, QStringLiteral("160"));
            EXPECT_EQ(field("TIPO").asString(), QStringLiteral("ED"));
            responder.answer(QStringLiteral("É necessário selecionar pelo menos uma empresa para liberar a produção!"),
                             widgets::ModalResult::Ok);
            widgets::user::click(detail.B_Grava);
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_EQ(detail.PageControl1->currentWidget(), detail.TabLinhaProducao);
            EXPECT_EQ(field("CATEGORIA").asString(), QLatin1String(c.category ? "S" : "C"));
            leaveWithoutSaving(detail);
        });
    }
    // Counted by the description typed above, so a row stored by either case would show here.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE DESCRICAO = 'NOVA ORDEM'")),
              QStringList{"0"});
}

// Three faults are set at once: no description, no country and the inactive importer 105. The
// first save must report only the description. The second, with the description back, must stop at
// the country, so the importer's rule never gets its turn.
TEST_F(Validation, MissingDescriptionWinsAndEarlierRulesKeepWhatTheySet)
{
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("DESCRICAO", data::Variant::null());
        set("CODIGO_PAIS", data::Variant::null());
        set("CODIGO_CLIENTE", 105.0);
        responder.answer(QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda."),
                         widgets::ModalResult::Ok);
        detail.B_Grava->click();
        // A refusal at rule 5 keeps the texts of rules 3 and 4.
        set("DESCRICAO", "FÍGADO");
        set("TIPO_CONSIGNATARIO", "P");
        set("TIPO_COMISSAO", "R");
        responder.answer(QStringLiteral("ATENÇÃO: É necessário informar o País."), widgets::ModalResult::Ok);
        detail.B_Grava->click();
        // The letters "P" and "R" are turned into their texts on the record itself, before rule 5
        // stops the save, and the refusal does not take them back.
        EXPECT_EQ(field("DESCRICAO_TIPO_CONSIGNATARIO").asString(), QStringLiteral("Ao Portador"));
        EXPECT_EQ(field("DESCRICAO_TIPO_COMISSAO").asString(), QStringLiteral("Remeter"));
        EXPECT_TRUE(responder.allAnswered());
        leaveWithoutSaving(detail);
    });
    // The texts above lived in the edited record only; after leaving without saving, the stored
    // description is the one from the fixture.
    EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 5")),
              QStringList{QStringLiteral("FÍGADO PARA HONG KONG")});
}

// Years are compared first, and weeks only decide between equal years. The results are those of a
// null counting as zero: 2024 against no final year is refused, no first year against 2024 passes,
// and within 2024 week 10 against no final week is refused while no first week against week 5
// passes.
TEST_F(Validation, ShipmentWindow)
{
    struct Case
    {
        double firstYear, firstWeek, lastYear, lastWeek; // -1: null
        const char *refusal;
    };
    const char *year = "O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish";
    const char *week = "A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish";
    const Case cases[] = {
        {2024, 10, -1, -1, year},     {-1, -1, 2024, 10, nullptr}, {2024, 10, 2024, 9, week},
        {2024, 9, 2024, 10, nullptr}, {2024, 10, 2024, -1, week},  {2024, -1, 2024, 5, nullptr},
        {-1, -1, -1, -1, nullptr},
    };
    // The negative marker becomes a null, and other numbers pass through unchanged.
    const auto value = [](double v) { return v < 0 ? data::Variant::null() : data::Variant(v); };
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(c.firstYear) + "/" + std::to_string(c.firstWeek) + " - " +
                         std::to_string(c.lastYear) + "/" + std::to_string(c.lastWeek));
            // A save that passes posts the record and ends the editing, so the next case has to
            // start it again; after a refusal the record is still being edited.
            if (!list->MainTable->isEditing())
                list->MainTable->edit();
            set("SHIP_ANO_INICIO", value(c.firstYear));
            set("SHIP_SEMANA_INICIO", value(c.firstWeek));
            set("SHIP_ANO_FINAL", value(c.lastYear));
            set("SHIP_SEMANA_FINAL", value(c.lastWeek));
            if (c.refusal)
                responder.answer(QString::fromUtf8(c.refusal), widgets::ModalResult::Ok);
            // Grava is called directly, so a refusal reaches the test as data::Abort. It is
            // swallowed here, and the record's state and the queued message decide the outcome
            // instead.
            try {
                detail.Grava();
            } catch (const data::Abort &) {
            }
            EXPECT_EQ(list->MainTable->isEditing(), c.refusal != nullptr);
            EXPECT_TRUE(responder.allAnswered());
        }
        // The last case passes, so the record is already posted and the window closes without a
        // question to answer.
        detail.B_Sair->click();
    });
}

TEST_F(Validation, ProductionDistributionFollowsTheItemsOfASingleCompany)
{
    openList();
    // Opens the order, sets the brand, saves and closes. A message is expected only when one is
    // given. Each call opens the order anew, so it works with the quantities changed in the
    // database since the previous call.
    const auto save = [&](int order, const char *expectedMessage = nullptr) {
        editOrder(order, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            set("MARCA", "ZELTA");
            if (expectedMessage)
                responder.answer(QString::fromUtf8(expectedMessage), widgets::ModalResult::Ok);
            detail.B_Grava->click();
            EXPECT_TRUE(responder.allAnswered());
            detail.B_Sair->click();
        });
    };
    // The order's id goes in for %1. Each row comes back as one text with bars between its
    // columns: "3|20000|1" is product 3, quantity 20000, company 1.
    const QString distribution = QStringLiteral(
        "SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_EMPRESA FROM ZELTA_VEN.ITEM_DISTRIBUICAO_PRODUCAO "
        "WHERE ID_ORDEM_VENDA = %1 ORDER BY SEQUENCIAL_PRODUTO");
    // One company: the distribution row is written, then follows a changed quantity, then goes with a zero one.
    save(OrderMaskedReference);
    EXPECT_EQ(rows(distribution.arg(5)), QStringList{"3|20000|1"});
    // Changed behind the windows, between two saves, so the new quantity in the distribution can
    // only come from the stored items.
    session->execute(
        QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 18000 WHERE ID_ORDEM_VENDA = 5"));
    save(OrderMaskedReference);
    EXPECT_EQ(rows(distribution.arg(5)), QStringList{"3|18000|1"});
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 0 WHERE ID_ORDEM_VENDA = 5"));
    save(OrderMaskedReference);
    EXPECT_TRUE(rows(distribution.arg(5)).isEmpty());
    // Two companies: nothing touched; no distribution row means nothing to adjust.
    save(OrderWithProformaAndThreeInvoices);
    EXPECT_TRUE(rows(distribution.arg(1)).isEmpty());
    // Distribution rows that differ from the items: the save goes on after the adjustment message.
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_DISTRIBUICAO_PRODUCAO (ID_ITEM_DISTRIBUICAO_PRODUCAO, "
                                    "ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_EMPRESA) "
                                    "VALUES (900, 1, 1, 100, 1)"));
    // This message is a warning, not a refusal: the reply is queued, the save carries on, and the
    // window then closes without asking about unsaved changes.
    save(OrderWithProformaAndThreeInvoices, "ATENÇÃO: É necessário ajustar a distribuição de volume a produzir.");
    EXPECT_EQ(rows(QStringLiteral("SELECT MARCA FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1")),
              QStringList{"ZELTA"});
}

TEST_F(Validation, RefusedSaveLeavesNoDistributionBehind)
{
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("CODIGO_CLIENTE", 106.0); // refused by rule 15, after rule 9 wrote its rows
        responder.answer(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"),
                         widgets::ModalResult::Ok);
        detail.B_Grava->click();
        leaveWithoutSaving(detail);
    });
    // Checked after the window is closed, so it covers both the refused save and the leaving. The
    // query gives a row for each distribution row, so an empty result means none is left.
    EXPECT_TRUE(
        rows(QStringLiteral("SELECT 1 FROM ZELTA_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 5")).isEmpty());
}

// The user enters codes, and the save must look up the ids that are stored beside them. Clearing
// the preference contract keeps rule 7 from refusing the order and must leave its id empty.
TEST_F(Validation, PassingSaveStoresTheResolvedIdsAndTexts)
{
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("CODIGO_PAIS", 160.0);
        set("CODIGO_FORMA_PAGAMENTO", 1.0);
        set("CODIGO_INCOTERMS", "CIF");
        set("TIPO_CONSIGNATARIO", "N");
        set("TIPO_COMISSAO", "D");
        set("NUMERO_CONTRATO_PREFERENCIA", data::Variant::null());
        detail.B_Grava->click();
        // Read while the window is still open: the descriptions belong to the record that was just
        // saved, "N" giving "Nominal" and "D" giving "Deduzido da Fatura".
        EXPECT_EQ(field("DESCRICAO_TIPO_CONSIGNATARIO").asString(), QStringLiteral("Nominal"));
        EXPECT_EQ(field("DESCRICAO_TIPO_COMISSAO").asString(), QStringLiteral("Deduzido da Fatura"));
        detail.B_Sair->click();
    });
    // In column order, country code 160 became id 2, payment form 1 became id 1 and "CIF" became
    // id 3. The blank between two bars is the null contract, and the last 2 is the id of the
    // proforma the order already had, which this test does not set.
    EXPECT_EQ(rows(QStringLiteral("SELECT PAIS_DESTINO, ID_FORMA_PAGAMENTO_EXPORTACAO, ID_INCOTERMS, "
                                  "ID_CONTRATO_CAMBIO_PREFERENCIA, ID_PROFORMA FROM ZELTA_VEN.ORDEM_VENDA "
                                  "WHERE ID_ORDEM_VENDA = 5")),
              QStringList{"2|1|3||2"});
}

} // namespace
} // namespace zelta::exportorders::test

// The sale tab: exit steps of the code edits, the country with its slaughter destinations, port and
// language, pre-payment, currency and commission rules, lookups and F3, the address window.
#include "exportorders/orders/OrderParties.h"
#include "exportorders/orders/U_OrdemVendaExportacaoComplemento.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/orders/HeaderTesting.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QTabWidget>

namespace zelta::exportorders::test {
namespace {

// Drives the order's detail window through its edits and buttons and checks what each exit step
// writes to the order's fields and does to the widgets. Apart from the memo test at the end, a
// test opens the list, calls editOrder and works inside its callback: set puts a value into a
// field, refusedExit runs an edit's exit and tells whether it was refused, field reads the result.
// Messages and lookups are modal, so their answer must be queued on responder before the step that
// raises them. Callbacks that change the order end with leaveWithoutSaving; those that only look
// click B_Sair.
class SaleTab : public OrderHeaderTest
{
protected:
    // The branch's orders have no proforma: their country, port and currency stay open to lookups.
    void showBranch()
    {
        // The list must already be open here. The test emits closedUp itself, as a user's choice
        // in the dropdown would.
        list->DBLookupComboBox1->setKeyValue(QStringLiteral("2"));
        emit list->DBLookupComboBox1->closedUp();
    }
};

// Sends one key press per character straight to the control, so neither focus nor an event loop is
// needed. The key code is Key_unknown, so the control has to work from the event's text. sendEvent
// is synchronous: when this returns, the control has handled each press.
void type(QWidget *control, const QString &text)
{
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(control, &press);
    }
}

// An inactive party is refused, yet its name is still fetched: client 105 fills the name field
// although the exit fails. An unknown code such as 999 is no error here; it passes with an empty
// name.
TEST_F(SaleTab, CodeEditsFetchTheNameAndRefuseInactiveParties)
{
    struct Case
    {
        const char *edit;
        const char *code;
        double value; // -1: empty
        const char *name;
        // nullptr means that the exit must be accepted and that no message is expected.
        const char *refusal;
    };
    // clang-format off
    const Case cases[] = {
        {"DBEdit4",      "CODIGO_CLIENTE",       101, "SHANGHAI FOOD IMPORT CO., LTD.", nullptr},
        {"DBEdit4",      "CODIGO_CLIENTE",       105, "OOO SEVERNAYA TORGOVLYA",        "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"DBEdit4",      "CODIGO_CLIENTE",       999, "",                               nullptr},
        {"DBEdit4",      "CODIGO_CLIENTE",         0, "",                               nullptr},
        {"DBEdit4",      "CODIGO_CLIENTE",        -1, "",                               nullptr},
        {"DBEdit5",      "CODIGO_CONSIGNATARIO", 105, "OOO SEVERNAYA TORGOVLYA",        "Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"DBEdit15",     "CODIGO_NOTIFICADO",    105, "OOO SEVERNAYA TORGOVLYA",        "Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"DBEdit15",     "CODIGO_NOTIFICADO",    102, "GOLDEN HARBOUR TRADING LIMITED", nullptr},
        {"DBEdit14",     "CODIGO_DESPACHANTE",   392, "DESPACHOS ANTIGOS LTDA.",        "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"DBEdit14",     "CODIGO_DESPACHANTE",   301, "DESPACHOS PORTUÁRIOS SANTOS LTDA.", nullptr},
        {"DBEdit12",     "CODIGO_AGENTE",        202, "FORMER AGENCY LTD.",             "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"DBEdit12",     "CODIGO_AGENTE",        201, "ORIENT TRADE AGENCY LTD.",       nullptr},
        {"dbeComprador", "CODIGO_COMPRADOR",      14, "OOO SEVERNAYA TORGOVLYA",        "Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"dbeComprador", "CODIGO_COMPRADOR",      40, "ANA PAULA FERREIRA",             nullptr},
        {"dbeComprador", "CODIGO_COMPRADOR",       0, "",                               nullptr},
    };
    // clang-format on
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // The rows share one open window, so their order matters. For DBEdit4, 105 leaves a name
        // behind and 999 must clear it; for dbeComprador, 0 must clear the name that 40 fetched.
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " " + std::to_string(c.value));
            set(c.code, c.value < 0 ? data::Variant::null() : data::Variant(c.value));
            // Queued before the exit, because the message appears while refusedExit is still
            // running.
            if (c.refusal)
                responder.answer(QString::fromUtf8(c.refusal), widgets::ModalResult::Ok);
            // The edits are found by object name, so the names in the table must match those in
            // the window.
            auto *edit = detail.findChild<widgets::Edit *>(QLatin1String(c.edit));
            EXPECT_EQ(refusedExit(edit), c.refusal != nullptr);
            const OrderParty *party = nullptr;
            // The name field isn't in the table of cases; it is looked up by the code field. Each
            // code used above must therefore occur in OrderParties, since party is dereferenced
            // right after the loop.
            for (const OrderParty &p : OrderParties)
                if (QLatin1String(p.codeField) == QLatin1String(c.code))
                    party = &p;
            EXPECT_EQ(field(party->nameField).asString(), QString::fromUtf8(c.name));
            // Catches the opposite error too: a refusal that was queued but whose message never
            // appeared.
            EXPECT_TRUE(responder.allAnswered());
        }
        leaveWithoutSaving(detail);
    });
}

// Unlike an inactive agent, one without a commission type only raises a warning: the exit succeeds
// and the name is fetched.
TEST_F(SaleTab, AgentWithoutCommissionTypeIsWarnedAndKept)
{
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("CODIGO_AGENTE", 203.0);
        responder.answer(QStringLiteral("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\n"
                                        "Somente agentes com Tipo de Comissão serão aceitos!"),
                         widgets::ModalResult::Ok);
        EXPECT_FALSE(refusedExit(detail.DBEdit12));
        // The title is checked apart from the text, since the queued answer names only the text.
        EXPECT_EQ(responder.asked().last().title, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(field("RAZAO_SOCIAL_AGENTE").asString(), QStringLiteral("GULF BROKERS LLC"));
        set("TIPO_COMISSAO", "S"); // without commission the agent needs no type
        // No answer is queued for this second exit with the same agent 203, so it has to pass
        // silently.
        EXPECT_FALSE(refusedExit(detail.DBEdit12));
        leaveWithoutSaving(detail);
    });
}

// Enters the same importer under two companies. Company 2 gets a buyer from it, company 1 keeps
// the buyer empty.
TEST_F(SaleTab, ImporterBecomesTheBuyerWhereTheCompanyDemandsOne)
{
    openList();
    // The company is switched before the order is opened, as OrderBranch belongs to company 2.
    list->DBLookupComboBox1->setKeyValue(QStringLiteral("2"));
    emit list->DBLookupComboBox1->closedUp();
    editOrder(OrderBranch, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("CODIGO_CLIENTE", 101.0);
        EXPECT_FALSE(refusedExit(detail.DBEdit4));
        // The buyer is not the importer's own code: client 101 becomes buyer 10, with the same
        // name.
        EXPECT_EQ(field("CODIGO_COMPRADOR").asInteger(), 10);
        EXPECT_EQ(field("NOME_COMPRADOR").asString(), QStringLiteral("SHANGHAI FOOD IMPORT CO., LTD."));
        set("CODIGO_CLIENTE", 102.0); // a buyer already set stays
        EXPECT_FALSE(refusedExit(detail.DBEdit4));
        // Importer 102 would bring another buyer, but the field was no longer empty, so 10
        // remains.
        EXPECT_EQ(field("CODIGO_COMPRADOR").asInteger(), 10);
        leaveWithoutSaving(detail);
    });
    // The counterpart under company 1: the exit is accepted just the same, but nothing is
    // proposed.
    list->DBLookupComboBox1->setKeyValue(QStringLiteral("1"));
    emit list->DBLookupComboBox1->closedUp();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("CODIGO_CLIENTE", 101.0);
        EXPECT_FALSE(refusedExit(detail.DBEdit4));
        EXPECT_TRUE(field("CODIGO_COMPRADOR").isNull());
        leaveWithoutSaving(detail);
    });
}

// The number of destinations decides: one is filled in and locked, several leave the first one
// open to change, none clears the field. An unknown country is warned about and emptied, but the
// exit isn't refused.
TEST_F(SaleTab, CountryProposesItsSlaughterDestinations)
{
    struct Case
    {
        double country; // -1: empty
        const char *countryName;
        const char *destination;
        bool locked;
        const char *warning;
    };
    // The order of the rows is part of the test. HONG KONG must undo the lock that CHINA set, and
    // CHILE must clear the destination left by HONG KONG.
    const Case cases[] = {
        {160, "CHINA", "CHINA", true, nullptr},      // one destination: filled and locked
        {351, "HONG KONG", "CHINA", false, nullptr}, // two: the first, the choice left open
        {158, "CHILE", "", false, nullptr},          // none: cleared
        {999, "", "", false, "País não cadastrado no Sistema"},
        {0, "", "", false, nullptr},
    };
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.country);
            set("CODIGO_PAIS", c.country);
            // Of the two codes without a country, only 999 warns; 0 counts as nothing entered and
            // passes silently.
            if (c.warning)
                responder.answer(QString::fromUtf8(c.warning), widgets::ModalResult::Ok);
            EXPECT_FALSE(refusedExit(detail.DBEdit6));
            EXPECT_EQ(field("DESCRICAO_PAIS").asString(), QString::fromUtf8(c.countryName));
            EXPECT_EQ(field("DESCRICAO_DESTINO_ABATE").asString(), QString::fromUtf8(c.destination));
            EXPECT_EQ(detail.dbedtDestinoAbate->isReadOnly(), c.locked);
            // The edit and its lookup button go together: when the destination is read-only, the
            // button is disabled as well.
            EXPECT_EQ(detail.btnDestinoAbate->isEnabled(), !c.locked);
            // The unknown code itself is removed from the order, not just its name.
            if (c.warning) {
                EXPECT_TRUE(field("CODIGO_PAIS").isNull());
            }
            EXPECT_TRUE(responder.allAnswered());
        }
        // CHINA demands counter-marks: its tab shows.
        set("CODIGO_PAIS", 160.0);
        // The last row left the order without a country, so the tab and the maximum weight of
        // 27000 are checked after a fresh exit with CHINA.
        EXPECT_FALSE(refusedExit(detail.DBEdit6));
        EXPECT_TRUE(widgets::isTabPageVisible(detail.tbContraMarca));
        EXPECT_EQ(field("QUANTIDADE_MAXIMA_PESO").asFloat(), 27000);
        leaveWithoutSaving(detail);
    });
}

// Among several destinations of its country the order's own stays: opening the order changes nothing
// (no question on leaving), and leaving the country edit again keeps the destination chosen.
TEST_F(SaleTab, CountryKeepsTheOrdersDestinationAmongSeveral)
{
    // Runs before the windows open, so that the order is read with this country and destination
    // already in place.
    session->execute(QStringLiteral(
        "UPDATE ZELTA_VEN.ORDEM_VENDA SET PAIS_DESTINO = 3, ID_DESTINO_ABATE = 2 WHERE ID_ORDEM_VENDA = 5"));
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_EQ(field("ID_DESTINO_ABATE").asInteger(), 2);
        EXPECT_EQ(field("DESCRICAO_DESTINO_ABATE").asString(), QStringLiteral("GERAL"));
        // The edit stays open because the country has more than one destination; a single one
        // would have locked it.
        EXPECT_FALSE(detail.dbedtDestinoAbate->isReadOnly());
        EXPECT_FALSE(refusedExit(detail.DBEdit6));
        EXPECT_EQ(field("ID_DESTINO_ABATE").asInteger(), 2);
        detail.B_Sair->click();
    });
}

// The checks run in order: first a country must be there, then the port must belong to it. Port 10
// fails without a country and again with 351, while port 11 passes. An empty port is accepted and
// clears the port's name.
TEST_F(SaleTab, PortNeedsTheCountryAndMustBeOneOfItsPorts)
{
    openList();
    showBranch();
    editOrder(OrderBranch, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("CODIGO_PAIS", data::Variant::null());
        set("PORTO_DESTINO", 10.0);
        responder.answer(QStringLiteral("Informe o País de Origem!"), widgets::ModalResult::Ok);
        // The same port 10 is refused twice, for different reasons; the queued text tells which
        // check stopped it.
        EXPECT_TRUE(refusedExit(detail.edtPortoDestino));
        set("CODIGO_PAIS", 351.0); // Hong Kong: port 10 is Shanghai's
        responder.answer(QStringLiteral("Porto não cadastrado no Sistema ou não corresponte ao país informado!"),
                         widgets::ModalResult::Ok);
        EXPECT_TRUE(refusedExit(detail.edtPortoDestino));
        set("PORTO_DESTINO", 11.0);
        EXPECT_FALSE(refusedExit(detail.edtPortoDestino));
        EXPECT_EQ(field("DESCRICAO_PORTO").asString(), QStringLiteral("HONG KONG"));
        set("PORTO_DESTINO", data::Variant::null());
        EXPECT_FALSE(refusedExit(detail.edtPortoDestino));
        // The name HONG KONG from the step before must not outlive its code.
        EXPECT_TRUE(field("DESCRICAO_PORTO").isNull());
        // The port's lookup button asks for the country first, too.
        set("CODIGO_PAIS", data::Variant::null());
        responder.answer(QStringLiteral("Informe o País de Origem!"), widgets::ModalResult::Ok);
        detail.btnPortoDestino->click();
        // Only the message was queued, no lookup choice, so the button has to stop at the message.
        EXPECT_TRUE(responder.allAnswered());
        set("CODIGO_PAIS", 351.0);
        leaveWithoutSaving(detail);
    });
}

// An unknown language refuses the exit, unlike an unknown country, which is only warned about.
TEST_F(SaleTab, LanguageKnownAndUnknown)
{
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("ID_IDIOMA", 3.0);
        EXPECT_FALSE(refusedExit(detail.edtIdioma));
        EXPECT_EQ(field("DESCRICAO_IDIOMA").asString(), QStringLiteral("ENGLISH"));
        set("ID_IDIOMA", 9.0);
        responder.answer(QStringLiteral("Idioma não cadastrado no Sistema!"), widgets::ModalResult::Ok);
        EXPECT_TRUE(refusedExit(detail.edtIdioma));
        // Code and name are cleared together, so ENGLISH from the first exit doesn't stay beside
        // an empty code.
        EXPECT_TRUE(field("ID_IDIOMA").isNull());
        EXPECT_TRUE(field("DESCRICAO_IDIOMA").isNull());
        set("ID_IDIOMA", 2.0);
        leaveWithoutSaving(detail);
    });
}

TEST_F(SaleTab, PrePaymentNeedsAnAdvanceAndNoProforma)
{
    struct Case
    {
        double form; // -1: empty
        // 0 stands for no proforma and is written to the field as null.
        double proforma;
        bool enabled;
        const char *description;
    };
    // The first two rows differ only in the proforma and the first and third only in the payment
    // form, so each condition is shown to disable the group by itself.
    const Case cases[] = {
        {2, 0, true, "30% ADVANCE, 70% AGAINST DOCUMENTS"},
        {2, 1, false, "30% ADVANCE, 70% AGAINST DOCUMENTS"},
        {1, 0, false, "CASH AGAINST DOCUMENTS"},
        {77, 0, false, ""}, // unknown: no error, the description cleared
        {-1, 0, false, ""},
    };
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.form);
            set("ID_PROFORMA", c.proforma == 0 ? data::Variant::null() : data::Variant(c.proforma));
            set("CODIGO_FORMA_PAGAMENTO", c.form < 0 ? data::Variant::null() : data::Variant(c.form));
            EXPECT_FALSE(refusedExit(detail.DBEdit10));
            EXPECT_EQ(detail.rgPrePagamento->isEnabled(), c.enabled);
            // With an empty form only the group's state is checked. For 77 the description must be
            // empty although the row before left CASH AGAINST DOCUMENTS there.
            if (c.form >= 0) {
                EXPECT_EQ(field("DESCRICAO_FORMA_PAGAMENTO").asString(), QString::fromUtf8(c.description));
            }
        }
        leaveWithoutSaving(detail);
    });
}

// Compares an order with shipments and invoices, where the controls are locked, with one where
// they are open.
TEST_F(SaleTab, CurrencyAndCommissionLockedByShipmentsAndInvoices)
{
    openList();
    // Order 1: a container released and billed, three invoices.
    editOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_FALSE(detail.DBEdit11->isEnabled());
        EXPECT_FALSE(detail.b_moeda->isEnabled());
        // The commission edit is read-only rather than disabled, so the user can still enter it
        // and be told why it can't be changed.
        EXPECT_TRUE(detail.DBEdit13->isReadOnly());
        EXPECT_FALSE(detail.AdrockDBRadioGroup2->isEnabled());
        EXPECT_FALSE(detail.b_agente->isEnabled());
        // F3 in the disabled currency edit opens nothing (an unexpected lookup would fail the test).
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // Sent straight to the edit, since a disabled widget gets no keys from the keyboard.
        QCoreApplication::sendEvent(detail.DBEdit11, &f3);
        responder.answer(QStringLiteral("Não é possivel aterar a comissão de uma ordem de venda que ja gerou "
                                        "invoices!\nAltere a comissão dentro do detalhe invoice!"),
                         widgets::ModalResult::Ok);
        QFocusEvent entering(QEvent::FocusIn);
        // The message comes on entering the edit, before anything is typed, so a focus event alone
        // must raise it.
        QCoreApplication::sendEvent(detail.DBEdit13, &entering);
        EXPECT_TRUE(responder.allAnswered());
        detail.B_Sair->click();
    });
    // The counterpart: here the currency, the commission and its radio group have to be open,
    // which shows that the locks depend on the order.
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_TRUE(detail.DBEdit11->isEnabled());
        EXPECT_FALSE(detail.DBEdit13->isReadOnly());
        EXPECT_TRUE(detail.AdrockDBRadioGroup2->isEnabled());
        detail.B_Sair->click();
    });
}

TEST_F(SaleTab, ChangedCurrencyRenamesTheInvoicesSaleValueColumn)
{
    openList();
    showBranch();
    editOrder(OrderBranch, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // Reads the caption from the grid at each call, because the exits in between change it.
        const auto saleCaption = [&detail] {
            return detail.DTVInvoice->columnByField(QStringLiteral("VALOR_MOEDA_VENDA"))->caption();
        };
        set("CODIGO_MOEDA", 3.0);
        EXPECT_FALSE(refusedExit(detail.DBEdit11));
        EXPECT_EQ(saleCaption(), QStringLiteral("Valor €"));
        set("CODIGO_MOEDA", 2.0);
        EXPECT_FALSE(refusedExit(detail.DBEdit11));
        EXPECT_EQ(saleCaption(), QStringLiteral("Valor US$"));
        // The payment form's exit names the column after the order's currency as well.
        set("CIFRA_MOEDA", "€");
        set("CODIGO_FORMA_PAGAMENTO", 1.0);
        // Only the symbol was changed; CODIGO_MOEDA is still 2, whose exit gave US$. The caption
        // turning to € shows that this exit goes by CIFRA_MOEDA and not by the currency's code.
        EXPECT_FALSE(refusedExit(detail.DBEdit10));
        EXPECT_EQ(saleCaption(), QStringLiteral("Valor €"));
        leaveWithoutSaving(detail);
    });
}

// A choice in a lookup must have the same effect as typing the code and leaving the edit:
// dependent fields are filled without a separate exit.
TEST_F(SaleTab, LookupButtonsFillTheFieldAndRunTheExit)
{
    openList();
    showBranch();
    editOrder(OrderBranch, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // F3 in the country edit, CHINA chosen: name and single destination follow.
        chooseInLookup(QStringLiteral("Código"), data::Variant(160.0));
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // The lookup opens and closes inside this call, so the choice had to be prepared before
        // it, and the fields can be checked right after it.
        QCoreApplication::sendEvent(detail.DBEdit6, &f3);
        EXPECT_EQ(field("CODIGO_PAIS").asInteger(), 160);
        EXPECT_EQ(field("DESCRICAO_DESTINO_ABATE").asString(), QStringLiteral("CHINA"));
        EXPECT_TRUE(detail.dbedtDestinoAbate->isReadOnly());
        // The port lookup lists only the country's ports.
        QStringList ports;
        // The handler runs while the click below is still in progress, so capturing the local
        // ports by reference is fine.
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [&ports](QWidget *window) {
            data::Query &found = *windows::F_PesquisaGlobal5->Query;
            for (found.first(); !found.eof(); found.next())
                ports << found.fieldByName(QStringLiteral("Porto")).asString();
            // The loop ends behind the last row. B_OK takes the current row, so the query has to
            // be put back on one first.
            found.first();
            windows::F_PesquisaGlobal5->B_OK->click();
            Q_UNUSED(window);
        });
        detail.btnPortoDestino->click();
        // Port 11, HONG KONG, must be missing from the list, as the country is now CHINA.
        EXPECT_EQ(ports, QStringList{QStringLiteral("SHANGHAI")});
        EXPECT_EQ(field("DESCRICAO_PORTO").asString(), QStringLiteral("SHANGHAI"));
        // The bank text is the chosen row's, also for a bank with two texts.
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [](QWidget *) {
            auto *dialog = windows::F_PesquisaGlobal5;
            // Makes the text with Id 2 the current row, which is the one B_OK hands over.
            // ASSERT_TRUE leaves only this handler, not the whole test.
            ASSERT_TRUE(dialog->Query->locate(QStringLiteral("Id"), data::Variant(2.0)));
            dialog->B_OK->click();
        });
        detail.btnBancoCliente->click();
        // Only the beginning is compared, which is enough to tell which text was taken.
        EXPECT_TRUE(field("BANCO_EXTERIOR").asString().startsWith(QStringLiteral("BANCO DO BRASIL AG - VIENNA")));
        leaveWithoutSaving(detail);
    });
}

TEST_F(SaleTab, AddressButtonShowsOnlyItsBox)
{
    openList();
    editOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        QStringList shown;
        QString text;
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoComplemento"), [&](QWidget *window) {
            // findChildren returns hidden boxes as well. isVisibleTo leaves out those hidden
            // within the window, whether or not the window itself is on screen.
            for (QGroupBox *box : window->findChildren<QGroupBox *>())
                if (box->isVisibleTo(window))
                    shown << box->title();
            // The notify party's address is read from DBMemoImportador, in spite of that name.
            text = F_OrdemVendaExportacaoComplemento->DBMemoImportador->toPlainText();
            // Without this the window would stay open and the click that opened it would not
            // return.
            widgets::closeModal(window, widgets::ModalResult::Ok);
        });
        // Order 1's importer comes from its proforma (its address button is locked); the notify party's is not.
        EXPECT_FALSE(detail.SpeedButton9->isEnabled());
        detail.SpeedButton10->click();
        EXPECT_EQ(shown, QStringList{QStringLiteral("Endereço Notificado")});
        EXPECT_TRUE(text.startsWith(QStringLiteral("NO. 88 PUDONG AVENUE")));
        detail.B_Sair->click();
    });
}

TEST_F(SaleTab, MemoTakesAtMostItsLength)
{
    // The using declaration makes the protected paste handler public, so a paste can be tested
    // without the system clipboard.
    struct PastingMemo : widgets::Memo
    {
        using widgets::Memo::insertFromMimeData;
    } memo;
    memo.setMaxLength(5);
    memo.show();
    type(&memo, QStringLiteral("abcdefg"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("abcde"));
    // Seven characters are typed and five fit, so f and g each cause one beep.
    EXPECT_EQ(responder.beeps(), 2);
    memo.clear();
    type(&memo, QStringLiteral("ab"));
    QMimeData pasted;
    pasted.setText(QStringLiteral("123456"));
    memo.insertFromMimeData(&pasted);
    // A paste that is too long is cut, not refused: two of five places are taken, so 123 of 123456
    // goes in.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ab123"));
}

} // namespace
} // namespace zelta::exportorders::test

// The invoice level of the detail window: a new invoice with its defaults and automatic number, the
// checks before a store (commission question, inactive agent and forwarder), the totals recalculated
// from the containers, the integration queue's enabling, and the tab's delete.
#include "exportorders/invoices/InvoiceStatements.h"
#include "platform/db/Session.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/invoices/InvoiceFixture.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::No;
using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;

using InvoiceLevel = InvoiceTest;

// The row is checked twice: in the open window, where the defaults are in place but the number is
// not yet drawn, and in the database after the store.
TEST_F(InvoiceLevel, NewInvoiceTakesTheLatestTransportTheModeCaptionsAndTheNextFreeNumber)
{
    // The checks are handed to onInvoiceWindow before the click on b_adiciona, because the window
    // runs modally inside that click. Once the click returns, the window is gone and only the
    // database can be asked.
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            // Invoice 4, the latest, goes by road with a carrier and both places: copied.
            EXPECT_EQ(invoiceField(window, "MODO_TRANSPORTE").asString(), QStringLiteral("R"));
            EXPECT_EQ(invoiceField(window, "COMPANHIA_TRANSPORTE").asString(), QStringLiteral("TRANSPORTES FRIO SUL"));
            EXPECT_EQ(invoiceField(window, "DESC_PORTO_DESTINO").asString(), QStringLiteral("SANTIAGO - RM"));
            // Number edit and number belong together: with automatic numbering the edit is
            // read-only and the field stays null until the store draws a number. A company without
            // it gets an open edit with a proposal instead, as
            // NewInvoiceNeedsAgentAndImporterAndOtherwiseTakesTheOrdersDefaults shows.
            EXPECT_TRUE(window.DBEdit3->isReadOnly());
            EXPECT_TRUE(invoiceField(window, "NUMERO_INVOICE").isNull());
            EXPECT_EQ(invoiceField(window, "PERCENTUAL_COMISSAO").asFloat(), 1.5);
            EXPECT_EQ(invoiceField(window, "CODIGO_AGENTE").asString(), QStringLiteral("201")) << "company default";
            EXPECT_EQ(invoiceField(window, "RAZAO_SOCIAL").asString(), QStringLiteral("ORIENT TRADE AGENCY LTD."));
            EXPECT_EQ(window.lblValor->text(), QStringLiteral("Valor (US$)"));

            // The invoice opens on road, so going to air first makes the later click on button 2 a
            // real change of mode: captions and the hidden date edit have to be worked out again,
            // not just left as they were on opening.
            window.cxDBRadioGroup1->button(1)->click();
            EXPECT_EQ(window.lblCompanhia->text(), QStringLiteral("Companhia Aérea"));
            EXPECT_EQ(window.lblNavio->text(), QStringLiteral("No. Vôo"));
            EXPECT_FALSE(window.cxDBDateEdit1->isHidden());
            window.cxDBRadioGroup1->button(2)->click();
            EXPECT_EQ(invoiceField(window, "DESC_MODO_TRANSPORTE").asString(), QStringLiteral("Rodoviário"));
            EXPECT_EQ(window.lblDataBL->text(), QStringLiteral("Data Doc. Transporte"));
            EXPECT_TRUE(window.cxDBDateEdit1->isHidden());
            EXPECT_EQ(invoiceField(window, "ID_COMPANHIA_TRANSPORTE").asString(), QStringLiteral("4"))
                << "the carrier stays across mode changes";

            // The choice for the lookup is prepared before SpeedButton1 opens it. Carrier 4 is the
            // one already in the row, so its name must be the same after the pick.
            pickInLookup(QStringLiteral("4"));
            window.SpeedButton1->click();
            EXPECT_EQ(invoiceField(window, "COMPANHIA_TRANSPORTE").asString(), QStringLiteral("TRANSPORTES FRIO SUL"));
            window.B_Grava->click();
        });
        detail.b_adiciona->click();
    });
    // "42/24" exists: the counter of company 1 moved twice and the invoice took 43.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT NUMERO_INVOICE, MODO_TRANSPORTE, ID_COMPANHIA_TRANSPORTE, CODIGO_DESPACHANTE, "
                            "PERCENTUAL_COMISSAO, TIPO_COMISSAO, CODIGO_AGENTE FROM ZELTA_VEN.INVOICE WHERE "
                            "ID_INVOICE >= 1000")),
        QStringList{QStringLiteral("43/24|R|4|301|1.5|G|201")});
    EXPECT_EQ(counter(1), QStringLiteral("43"));
}

// Table-driven: each case changes the parameters, opens an order, adds an invoice and stores it,
// then compares the number stored and the counter of the company that is expected to do the
// numbering.
TEST_F(InvoiceLevel, AutomaticNumberSkipsTakenNumbersAndFollowsTheHeadOffice)
{
    struct Case
    {
        const char *name;
        qint64 order;
        QString setUp;        // run before the order opens
        // Number and suffix are joined as they are stored, for example "125/B"; without a suffix
        // the number stands alone, as in "9".
        QString number;       // the invoice stored; empty: refused
        int numberingCompany; // whose counter moves
        QString counter;      // that counter afterwards
        QString refusal;      // the message of a refusal
    };
    // Worked numbers: with the counter at 7 and '8' already taken by invoice 3, the first step
    // gives 8, the second 9. From 124 with suffix B comes 125/B. The branch order draws on company
    // 1 and so gets 43/24, the same as an order of the head office. With company 1's parameters
    // deleted, the store is refused and company 2's counter is checked to stand at 7.
    const Case cases[] = {
        {"taken number skipped",
         OrderWithProformaAndThreeInvoices,
         QStringLiteral("UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET ULTIMO_NUMERO_INVOICE = 7, SUFIXO_NUMERACAO_INVOICE "
                        "= NULL WHERE CODIGO_EMPRESA = 1;"
                        "UPDATE ZELTA_VEN.INVOICE SET NUMERO_INVOICE = '8' WHERE ID_INVOICE = 3"),
         QStringLiteral("9"),
         1,
         QStringLiteral("9"),
         {}},
        {"suffix",
         OrderWithProformaAndThreeInvoices,
         QStringLiteral("UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET ULTIMO_NUMERO_INVOICE = 124, "
                        "SUFIXO_NUMERACAO_INVOICE = 'B' WHERE CODIGO_EMPRESA = 1"),
         QStringLiteral("125/B"),
         1,
         QStringLiteral("125"),
         {}},
        {"branch numbers from the head office",
         OrderBranch,
         QStringLiteral(
             "UPDATE ZELTA_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 201, CODIGO_COMPRADOR = 13 WHERE ID_ORDEM_VENDA = 7"),
         QStringLiteral("43/24"),
         1,
         QStringLiteral("43"),
         {}},
        {"head office without parameters",
         OrderBranch,
         QStringLiteral(
             "UPDATE ZELTA_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 201, CODIGO_COMPRADOR = 13 WHERE ID_ORDEM_VENDA = 7;"
             "DELETE FROM ZELTA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 1"),
         {},
         2,
         QStringLiteral("7"),
         QStringLiteral("Parâmetros de exportação não encontrados para a empresa 1.")},
    };
    // The loop has to run by reference: the comparison of &c with the start of the array below is
    // what tells the first case from the others.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp for the first case. Each later one ends the fixture by
        // hand, drops the session and sets up again, so that counters and invoices of the case
        // before do not carry over; the framework's own TearDown then closes the last case.
        if (&c != cases) {
            TearDown();
            session.reset();
            SetUp();
        }
        // A set-up may hold several statements parted by semicolons, which are run one by one. For
        // that reason no literal inside them may contain a semicolon.
        for (const QString &statement : c.setUp.split(u';'))
            session->execute(statement);
        onInvoicesTab(c.order, [&](Detail &detail) {
            onInvoiceWindow([&](Invoice &window) {
                // A refused store leaves the window open with its row in editing. The test must
                // therefore cancel the row and close the window itself, otherwise the click on
                // b_adiciona would not come back.
                if (!c.refusal.isEmpty()) {
                    responder.answer(c.refusal, Ok);
                    window.B_Grava->click();
                    EXPECT_TRUE(window.MainTable->isEditing()) << "the window keeps the row";
                    window.MainTable->cancel();
                    widgets::closeModal(&window, widgets::ModalResult::Cancel);
                    return;
                }
                window.B_Grava->click();
            });
            detail.b_adiciona->click();
            // Read while the detail window is still open: a parameter dataset left as it was on
            // opening would show the counter from before the store, not 43.
            if (c.order == OrderBranch && !c.number.isEmpty()) {
                EXPECT_EQ(detail.Q_ParametroMatriz->fieldByName(QStringLiteral("ULTIMO_NUMERO_INVOICE")).asString(),
                          c.counter)
                    << "the head office's parameters were read again";
            }
        });
        // Invoices added during a test have ids from 1000 up, those of the fixture lie below, so
        // this finds just the new one. After a refusal no row matches and the result has to equal
        // the number left out of the case.
        EXPECT_EQ(value(QStringLiteral("SELECT MAX(NUMERO_INVOICE) FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE >= 1000")),
                  c.number);
        EXPECT_EQ(counter(c.numberingCompany), c.counter);
    }
}

// Two sessions numbering at the same time each read the number of their own increment.
TEST_F(InvoiceLevel, EachSessionReadsTheNumberItsOwnIncrementProduced)
{
    // A second connection to the same database file stands for a second user.
    auto other = db::Session::open(session->path());
    const QString block = statements::invoices::ProximoNumeroInvoice;
    const db::Binds company{{QStringLiteral("CODIGO_EMPRESA"), 1}};
    // Both increments run before either number is read, and this order is the point of the test.
    // If the number were read back from the shared counter, the first session would get 43 as
    // well, and two invoices would carry the same number.
    session->execute(block, company);
    other->execute(block, company);
    // 42 comes back although "42/24" is taken: the block only moves the counter on, and passing
    // over taken numbers is not part of it.
    EXPECT_EQ(session->selectValue(statements::invoices::NumeroInvoiceTomado).toText(), QStringLiteral("42"));
    EXPECT_EQ(other->selectValue(statements::invoices::NumeroInvoiceTomado).toText(), QStringLiteral("43"));
}

// Invoice 1 is opened twice. The first time the commission changes and the question is answered
// No, then Yes, in the same window; the second time only the reservation changes.
TEST_F(InvoiceLevel, CommissionChangeOfABilledInvoiceAsksAndNoKeepsTheStoredValues)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            // A change that has nothing to do with the commission goes along, to show later that
            // answering No takes back the whole row and not just the percentage.
            invoiceField(window, "NUMERO_RESERVA").setAsString(QStringLiteral("RES-1"));
            invoiceField(window, "PERCENTUAL_COMISSAO").setAsFloat(2.5);
            // Answers are lined up in the order the messages appear: first the question, then the
            // notice that follows a No.
            responder.answer(QStringLiteral("Deseja calcular comissão?"), No);
            responder.answer(QStringLiteral("Operação cancelada pelo Usuário"), Ok);
            window.B_Grava->click();
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(invoiceField(window, "NUMERO_RESERVA").asString(), QStringLiteral("OSL2403118"))
                << "the other changes of the row are cancelled too";
            // The cancel has put the old percentage back, so it must be entered again. Without
            // this the store would see no commission change and the Yes lined up next would meet
            // no question.
            invoiceField(window, "PERCENTUAL_COMISSAO").setAsFloat(2.5);
            responder.answer(QStringLiteral("Deseja calcular comissão?"), Yes);
            window.B_Grava->click();
        });
        changeInvoice(detail, 1);
        EXPECT_EQ(value(QStringLiteral("SELECT PERCENTUAL_COMISSAO FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = 1")),
                  QStringLiteral("2.5"));
        // A change outside the commission asks nothing, even for the billed invoice.
        onInvoiceWindow([this](Invoice &window) {
            // No answer is lined up here, since the commission is as stored and the question must
            // not come.
            invoiceField(window, "NUMERO_RESERVA").setAsString(QStringLiteral("RES-2"));
            window.B_Grava->click();
        });
        changeInvoice(detail, 1);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT NUMERO_RESERVA FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = 1")),
              QStringLiteral("RES-2"));
}

TEST_F(InvoiceLevel, InactiveAgentOrForwarderIsRefusedAndZeroIsNotChecked)
{
    // An empty refusal means that the code is accepted; otherwise it is the exact message expected
    // on the post.
    struct Case
    {
        const char *field;
        const char *code;
        QString refusal;
    };
    // Forwarder 302 is inactive in the fixture's data, agent 201 only becomes so through the
    // update inside the window. Code 0 stands for none chosen and must pass without a look at the
    // register.
    const Case cases[] = {
        {"CODIGO_DESPACHANTE", "302", Invoice::DespachanteInativo},
        {"CODIGO_AGENTE", "201", Invoice::ComagInativo},
        {"CODIGO_DESPACHANTE", "0", {}},
    };
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        onInvoiceWindow([&](Invoice &window) {
            // The agent goes inactive while the window is open: the order, saved on the way in, keeps it.
            session->execute(QStringLiteral("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 20"));
            // Clears the agent before the forwarder is tried. An inactive agent left in the row
            // could be refused first, and the first case would then see the wrong message.
            invoiceField(window, "CODIGO_AGENTE").setAsFloat(0);
            for (const Case &c : cases) {
                SCOPED_TRACE(c.code);
                invoiceField(window, c.field).setAsString(QLatin1String(c.code));
                if (!c.refusal.isEmpty()) {
                    responder.answer(c.refusal, Ok);
                    // Posts the table directly instead of clicking B_Grava, so it is the post
                    // itself that has to refuse. The row must stay in editing, which the next
                    // assignment relies on.
                    widgets::guarded([&] { window.MainTable->post(); });
                    EXPECT_TRUE(window.MainTable->isEditing());
                    // Takes the refused code out again, so that each case fails for its own field
                    // only.
                    invoiceField(window, c.field).setAsFloat(0);
                }
            }
            // By now both codes are 0. With no answer lined up, this store has to go through, and
            // the query at the end finds 0|0.
            window.B_Grava->click();
        });
        changeInvoice(detail, 2);
    });
    EXPECT_EQ(
        rows(QStringLiteral("SELECT CODIGO_AGENTE, CODIGO_DESPACHANTE FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = 2")),
        QStringList{QStringLiteral("0|0")});
}

// A container whose sales order has two notes counts its lines and freight once; the kept totals survive
// entering editing.
TEST_F(InvoiceLevel, RecalculatedTotalsCountASalesOrdersNotesOnceAndSurviveEditing)
{
    session->execute(QStringLiteral(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, SEQUENCIAL_PEDIDO, "
        "SITUACAO, VALOR_TOTAL) VALUES (713, 1, 15881, '1', 501, 'N', 1000)"));
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(1.0)));
        detail.RecalculaTotalInvoice();
        widgets::GridView &view = *detail.DTVInvoice;
        // recNo counts from 1, the rows of the grid from 0. It is taken after the recalculation,
        // which must therefore leave the dataset on invoice 1.
        const int row = detail.Q_Invoice->recNo() - 1;
        const auto shown = [&](const char *field) {
            return view.value(row, view.columnByField(QLatin1String(field))).toDouble();
        };
        // 25000 * 7.85 = 196250. Sales order 501 now has a second note, and a join that repeated
        // the lines for each note would give 392500 here and 25000 instead of 12500 for the
        // freight. The added note's own 1000 does enter the national value: 196250 + 1000 =
        // 197250.
        EXPECT_DOUBLE_EQ(shown("VALOR_MOEDA_VENDA"), 25000 * 7.85);
        EXPECT_DOUBLE_EQ(shown("VALOR_MOEDA_NACIONAL"), 196250 + 1000);
        EXPECT_DOUBLE_EQ(shown("VALOR_FRETE"), 25000 * 0.5);
        onInvoiceWindow([](Invoice &window) {
            EXPECT_DOUBLE_EQ(invoiceField(window, "VALOR_MOEDA_NACIONAL").asFloat(), 197250);
            window.B_Sair->click();
        });
        changeInvoice(detail, 1);
    });
}

TEST_F(InvoiceLevel, IntegrationQueueLocksTheWindowUnlessItsCompanyAllowsEditingAndSairStoresNothing)
{
    // Returns the names of the controls that are still enabled, despite its name: an empty list
    // means that the window is fully locked, and all seven names mean that it is open.
    const auto locked = [](Invoice &window) {
        QStringList enabled;
        for (QWidget *control : std::initializer_list<QWidget *>{
                 window.B_Novo, window.B_Grava, window.tabGeral, window.tabComissao, window.b_adiciona,
                 window.b_Exc_Documento, window.btnInserirDespesasPrevisao})
            if (control->isEnabled())
                enabled << control->objectName();
        return enabled;
    };
    // Nor its containers: otherwise the container rule lets the tab add and delete them.
    session->execute(QStringLiteral(
        "UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET DUZA_PERMITE_EDITAR_CONTAINER = 0 WHERE CODIGO_EMPRESA = 3"));
    onInvoicesTab(OrderDuzaDone, [&](Detail &detail) {
        onInvoiceWindow([&](Invoice &window) {
            // 1 goes with the locked window, 0 with the open one further down.
            EXPECT_EQ(window.Parametro_DUZA, 1);
            EXPECT_EQ(locked(window), QStringList{});
            EXPECT_FALSE(window.Grava1->isEnabled());
            // The field is written past the disabled controls, to give the row a change to lose.
            // Leaving then asks whether to store, and after No the last check of the test must
            // still find no reservation.
            invoiceField(window, "NUMERO_RESERVA").setAsString(QStringLiteral("NAO-GRAVA"));
            responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), No);
            window.B_Sair->click();
        });
        // This notice comes while the window is opening, before the handler above runs, so its
        // answer has to be lined up ahead of the No given there.
        responder.answer(QStringLiteral("Agente Padrão não parametrizado no Parametros de Exportação!"), Ok);
        changeInvoice(detail, 5);
        // The lock reaches the tab as well: with this integration state, invoices can be neither
        // added nor deleted from the list.
        EXPECT_FALSE(detail.b_adiciona->isEnabled());
        EXPECT_FALSE(detail.b_exclui->isEnabled());
    });
    // Where the company lets its invoices be edited, a new invoice opens unlocked.
    allowInvoiceEditingOfTheIntegratedCompany();
    // A new invoice is refused when the order has no agent, so the order gets one before the add.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 201 WHERE ID_ORDEM_VENDA = 4"));
    onInvoicesTab(OrderDuzaDone, [&](Detail &detail) {
        onInvoiceWindow([&](Invoice &window) {
            EXPECT_EQ(window.Parametro_DUZA, 0);
            EXPECT_EQ(locked(window).size(), 7);
            EXPECT_EQ(invoiceField(window, "CODIGO_AGENTE").asString(), QStringLiteral("201"))
                << "the sale tab's agent";
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        detail.b_adiciona->click();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT NUMERO_RESERVA FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = 5")), QString());
}

TEST_F(InvoiceLevel, DeleteGoesAtOnceAndTheDatabasesRefusalKeepsTheInvoice)
{
    // Without this permission the tab's add and delete are disabled for this order, as the
    // integration queue test shows.
    allowInvoiceEditingOfTheIntegratedCompany();
    onInvoicesTab(OrderDuzaDone, [this](Detail &detail) {
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(6.0)));
        responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
        detail.b_exclui->click();
        // The delete of 6 has moved the dataset, so the next invoice must be located before
        // b_exclui is clicked again.
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(5.0)));
        responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
        detail.b_exclui->click();
        // Exactly one error for two deletes: invoice 6 went without any, and only invoice 5, which
        // has a container, was refused. The list is emptied once the expected error has been seen.
        EXPECT_EQ(errors.size(), 1) << "the container's foreign key refuses: " << errors.join(u'\n').toStdString();
        errors.clear();
        // The refused delete must not take the row out of the dataset either; the query below then
        // checks the same in the database.
        EXPECT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(5.0)));
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_INVOICE FROM ZELTA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 4")),
              QStringList{QStringLiteral("5")});
}

} // namespace
} // namespace zelta::exportorders::test

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;

// A new invoice needs the order's agent (unless without commission) and importer; without a latest
// invoice with carrier and places (and without a proforma) it takes no transport and keeps the sea; a
// company without automatic numbering proposes the plant reference.
TEST_F(InvoiceLevel, NewInvoiceNeedsAgentAndImporterAndOtherwiseTakesTheOrdersDefaults)
{
    // The order now lacks both agent and importer, which fixes the order of the two checks: the
    // first click must complain about the agent, and the importer's turn comes only once the agent
    // is there.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = NULL WHERE ID_ORDEM_VENDA = 5"));
    onInvoicesTab(OrderMaskedReference, [this](Detail &detail) {
        responder.answer(QStringLiteral("Para inserir uma Invoice é necessário informar um Agente na Ordem de Venda "
                                        "para calcular comissão."),
                         Ok);
        detail.b_adiciona->click();
        // Typed into the order's open row, not stored: the check has to look at the current row
        // and not at the database.
        detail.listWindow().MainTable->fieldByName(QStringLiteral("CODIGO_AGENTE")).setAsFloat(201);
        responder.answer(QStringLiteral("É necessário informar o importador!"), Ok);
        detail.b_adiciona->click();
        // The refusal leads the user to the tab TabDados and leaves no half-made invoice in the
        // list.
        EXPECT_EQ(detail.PageControl1->currentWidget(), detail.TabDados);
        EXPECT_TRUE(detail.Q_Invoice->isEmpty());
    });
    // Takes the carrier away from the order's latest invoice. A transport is copied only when
    // carrier and both places are there, so this one no longer serves as a model.
    session->execute(
        QStringLiteral("UPDATE ZELTA_VEN.INVOICE SET ID_COMPANHIA_TRANSPORTE = NULL WHERE ID_INVOICE = 6"));
    allowInvoiceEditingOfTheIntegratedCompany();
    onInvoicesTab(OrderDuzaDone, [this](Detail &detail) {
        onInvoiceWindow([](Invoice &window) {
            // With nothing to copy, the mode is M, the sea, and the port stays null instead of
            // taking part of invoice 6.
            EXPECT_EQ(invoiceField(window, "MODO_TRANSPORTE").asString(), QStringLiteral("M"));
            EXPECT_TRUE(invoiceField(window, "PORTO_ORIGEM").isNull());
            EXPECT_EQ(invoiceField(window, "NUMERO_INVOICE").asString(), QStringLiteral("ZC-0004/24"));
            EXPECT_FALSE(window.DBEdit3->isReadOnly());
            EXPECT_EQ(invoiceField(window, "CODIGO_AGENTE").asString(), QStringLiteral("201"))
                << "the agent just typed on the sale tab";
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        detail.listWindow().MainTable->fieldByName(QStringLiteral("CODIGO_AGENTE")).setAsFloat(201);
        detail.b_adiciona->click();
    });
}

// The billing company is locked for an invoice billed through a sales order, not for the new invoice that
// the same window opens next.
TEST_F(InvoiceLevel, BillingCompanyLockedOnlyForABilledInvoice)
{
    const auto billingCompanyOpen = [](Invoice &window) {
        return window.DBEdit10->isEnabled() && window.SpeedButton4->isEnabled();
    };
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        const auto closeWindow = [](Invoice &window) {
            // The row is cancelled before the window closes, so that no unfinished editing is left
            // for the next invoice shown in the same window.
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        };
        onInvoiceWindow([&](Invoice &window) {
            EXPECT_FALSE(billingCompanyOpen(window));
            closeWindow(window);
        });
        changeInvoice(detail, 1);
        onInvoiceWindow([&](Invoice &window) {
            EXPECT_TRUE(billingCompanyOpen(window));
            closeWindow(window);
        });
        detail.b_adiciona->click();
    });
}

// Without a latest invoice to copy, a new invoice takes the ports of its own order's proforma, never those of
// a proforma read for an order shown before in the same window.
TEST_F(InvoiceLevel, NewInvoiceTakesThePortsOfItsOwnOrdersProformaOnly)
{
    session->execute(
        QStringLiteral("UPDATE ZELTA_VEN.INVOICE SET ID_COMPANHIA_TRANSPORTE = NULL WHERE ID_INVOICE = 6"));
    allowInvoiceEditingOfTheIntegratedCompany();
    // Opens an order from the list that is already on screen, adds an invoice, runs the check and
    // leaves again without storing the invoice. The list is opened only once, outside, so both
    // orders pass through the same windows and anything left over from the first could show up in
    // the second.
    const auto newInvoiceOf = [this](qint64 order, const char *company, const std::function<void(Invoice &)> &check) {
        list->DBLookupComboBox1->setKeyValue(QLatin1String(company));
        // Setting the key alone is not what a user does: the signal of the closing drop-down is
        // sent too, so that the list reacts to the chosen company.
        emit list->DBLookupComboBox1->closedUp();
        editOrder(order, [&](Detail &detail) {
            detail.PageControl1->setCurrentWidget(detail.TabInvoices);
            onInvoiceWindow([&check](Invoice &window) {
                check(window);
                window.MainTable->cancel();
                widgets::closeModal(&window, widgets::ModalResult::Cancel);
            });
            // The agent is needed for the add to be accepted; it is typed into the open row as the
            // handler above is already waiting.
            detail.listWindow().MainTable->fieldByName(QStringLiteral("CODIGO_AGENTE")).setAsFloat(201);
            detail.b_adiciona->click();
            detail.B_Sair->click();
        });
    };
    openList();
    // The order with a proforma must come first: its ports 1 and 11 are the values that could
    // linger. The second order has none to take, so null there proves that nothing was carried
    // over. The other way round the test would prove nothing.
    newInvoiceOf(OrderMaskedReference, "1", [](Invoice &window) {
        EXPECT_EQ(invoiceField(window, "PORTO_ORIGEM").asInteger(), 1);
        EXPECT_EQ(invoiceField(window, "PORTO_DESTINO").asInteger(), 11);
    });
    newInvoiceOf(OrderDuzaDone, "3", [](Invoice &window) {
        EXPECT_TRUE(invoiceField(window, "PORTO_ORIGEM").isNull());
        EXPECT_TRUE(invoiceField(window, "DESC_PORTO_DESTINO").isNull());
    });
}

} // namespace
} // namespace zelta::exportorders::test

namespace zelta::exportorders::test {
namespace {

// A user who may not delete orders cannot delete their invoices from the tab either.
TEST_F(InvoiceLevel, TabDeleteFollowsTheUsersDeleteRight)
{
    // The user is switched before the tab is opened, so that the windows are built with that
    // user's rights.
    session->state().user = QStringLiteral("VENDAS");
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [](Detail &detail) {
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(4.0)));
        // Both ways to the delete are tried, the button and the menu action. No answer is lined up
        // for the question, as neither may get that far.
        detail.b_exclui->click();
        detail.Exclui1->trigger();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = 4")),
              QStringLiteral("1"));
}

// The invoice grid's change item takes Alt+Enter: a plain Enter in the grid opens no invoice.
TEST_F(InvoiceLevel, AltEnterInTheGridChangesTheFocusedInvoice)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // window has to be activated before the focus is set.
        widgets::test::activate(&detail);
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(2.0)));
        widgets::test::focus(detail.cxGrid1);
        // The focus lands on a widget inside cxGrid1, and the keys must go to that one.
        // isAncestorOf is false for the grid itself, so this also makes sure that an inner widget
        // has it.
        QWidget *grid = QApplication::focusWidget();
        ASSERT_TRUE(grid && detail.cxGrid1->isAncestorOf(grid));
        // Sent before any handler for the invoice window is in place: a window opened by plain
        // Enter would not be expected here.
        widgets::test::keyClick(grid, Qt::Key_Return);

        // Counts the windows opened by Alt+Enter. The handler's own checks would go unnoticed if
        // it never ran, so the count of 1 after the key proves that it did.
        int changed = 0;
        onInvoiceWindow([&changed](Invoice &window) {
            ++changed;
            EXPECT_EQ(invoiceField(window, "ID_INVOICE").asString(), QStringLiteral("2"));
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        widgets::test::keyClick(grid, Qt::Key_Return, Qt::AltModifier);
        EXPECT_EQ(changed, 1);
        EXPECT_TRUE(responder.allAnswered());
    });
}

} // namespace
} // namespace zelta::exportorders::test

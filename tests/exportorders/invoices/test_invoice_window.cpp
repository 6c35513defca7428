// The invoice window on the demo invoices: carrier names by mode, ports locked from the proforma, the
// commission type, the history with its situation rule, bank sendings of a new invoice, planned against
// realised expenses, the account check, and the generated sales orders.
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/invoices/InvoiceFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;

using InvoiceWindow = InvoiceTest;

// Types into a cell of the bank sendings' current row, as a user does.
void typeSending(Invoice &window, const char *fieldName, const QString &text, bool enter = true)
{
    // A failed assertion here returns from this helper only; the calling test goes on with its
    // next step. With enter set to false the cell's editor stays open and its text is still
    // pending.
    ASSERT_TRUE(widgets::test::typeIntoCell(*window.cxGridEnvioBanco,
                                            window.DTVEnvioBanco->columnByField(QLatin1String(fieldName)), text, enter))
        << fieldName;
}

// Gives one string per row, the named fields joined by a bar, such as
// "102|2.000,00|2.500,00|-500,00". The values are display texts, so expected amounts carry the
// field's format and not the raw number.
QStringList column(data::DataSet &rows, const QStringList &fields)
{
    QStringList result;
    // This moves the cursor of the data set it is given, which is the window's own, and leaves it
    // past the last row. A caller that needs a certain row afterwards has to locate it.
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList values;
        for (const QString &name : fields)
            values << rows.fieldByName(name).displayText();
        result << values.join(u'|');
    }
    return result;
}

// The window's steps are handed over before changeInvoice, because that call opens the window
// modally and returns once the steps have closed it. The other tests here follow the same order.
TEST_F(InvoiceWindow, CarrierOfAnotherModeLosesItsNameAndProformaPortsAreLocked)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([](Invoice &window) {
            // Company 1 uses proformas: both ports filled, both locked.
            EXPECT_FALSE(window.DBEdit8->isEnabled());
            EXPECT_FALSE(window.SpeedButton3->isEnabled());
            window.cxDBRadioGroup1->button(1)->click();
            // The exit handler is called directly, so the check of carrier against mode runs
            // without moving the focus.
            window.DBEdit7Exit();
            EXPECT_TRUE(invoiceField(window, "COMPANHIA_TRANSPORTE").isNull()) << "carrier 1 sails";
            // Only the name is cleared on a mismatch; the typed id stays in the row for the user
            // to correct.
            EXPECT_EQ(invoiceField(window, "ID_COMPANHIA_TRANSPORTE").asString(), QStringLiteral("1"));
            // Carrier 3 belongs to the mode just chosen, so the same handler that emptied the name
            // for carrier 1 now fills it.
            invoiceField(window, "ID_COMPANHIA_TRANSPORTE").setAsString(QStringLiteral("3"));
            window.DBEdit7Exit();
            EXPECT_EQ(invoiceField(window, "COMPANHIA_TRANSPORTE").asString(),
                      QStringLiteral("SKYCARGO LINHAS AÉREAS"));
            // The pending changes are dropped before closing, so the demo invoice keeps its stored
            // carrier and mode.
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
    });
}

TEST_F(InvoiceWindow, WithoutCommissionZeroesAndLocksPercentageAndBankDataUntilAnotherType)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([](Invoice &window) {
            // The bank data is filled first, so that finding it null after the click proves that
            // the choice cleared it.
            invoiceField(window, "DADOS_BANCO_COMISSAO").setAsString(QStringLiteral("BANCO X"));
            window.RadioGroupTipoComissao->button(2)->click();
            EXPECT_EQ(invoiceField(window, "PERCENTUAL_COMISSAO").asFloat(), 0);
            EXPECT_TRUE(invoiceField(window, "DADOS_BANCO_COMISSAO").isNull());
            EXPECT_TRUE(window.DBEditPercentInvoice->isReadOnly());
            EXPECT_TRUE(window.DBMemoDadosBancInvoirce->isReadOnly());
            // Another type unlocks the fields but brings nothing back: the percentage stays at the
            // 0 set by the previous choice, and the user has to type it again.
            window.RadioGroupTipoComissao->button(4)->click();
            EXPECT_EQ(invoiceField(window, "TIPO_COMISSAO").asString(), QStringLiteral("D"));
            EXPECT_FALSE(window.DBEditPercentInvoice->isReadOnly());
            EXPECT_EQ(invoiceField(window, "PERCENTUAL_COMISSAO").asFloat(), 0) << "not restored";
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 2);
    });
}

// The entry is saved twice: the first attempt is refused for want of a situation, the second goes
// through after the lookup. The invoice is then checked in the open window and again in the
// database.
TEST_F(InvoiceWindow, HistoryEntryNeedsASituationAndTheInvoiceFollowsItsLatestEntry)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            // Ctrl+S is the usual key for saving, so it must not start the action that deletes a
            // history entry.
            EXPECT_NE(window.ExcluirHistorico1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
            window.PageControl1->setCurrentWidget(window.tabHistorico);
            EXPECT_EQ(column(*window.Q_OrdemVendaHistorico, {QStringLiteral("DESCRICAO_SITUACAO")}),
                      (QStringList{"EM ABERTO", "EMBARCADA"}));
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceHistorico"), [this](QWidget *w) {
                // The cast is unchecked; it relies on the window name given to onModal belonging
                // to this class.
                auto &history = *static_cast<TF_OrdemVendaExportacaoDetalheInvoiceHistorico *>(w);
                // The description takes no more than its column's 256 characters.
                history.MainTable->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QString(255, u'A'));
                // Key presses reach the memo only when its window is active and it holds the
                // focus, so both are arranged before typing.
                widgets::test::activate(&history);
                widgets::test::focus(history.mmDescricao);
                // The cursor goes to the end so that the typed letters follow the 255 already
                // there: "B" becomes character 256 and is taken, "C" would be number 257 and is
                // refused.
                history.mmDescricao->moveCursor(QTextCursor::End);
                widgets::test::keyClicks(history.mmDescricao, QStringLiteral("BC"));
                EXPECT_EQ(history.mmDescricao->toPlainText(), QString(255, u'A') + u'B');
                // Leaving the memo hands its text to the field, so the length of 256 is read from
                // the data set after the focus has moved.
                widgets::test::focus(history.edtData);
                EXPECT_EQ(history.MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString().size(), 256);
                history.MainTable->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("PAGO"));
                history.MainTable->fieldByName(QStringLiteral("DATA")).setAsDateTime(FixtureNow);
                // The reply is registered before the click, because the message appears during the
                // click and blocks until it is answered.
                responder.answer(QStringLiteral("É obrigatório informar a situação da Invoice!"), Ok);
                history.B_Grava->click();
                // The refused save leaves the window open with its values, which lets the same
                // entry be completed below.
                EXPECT_TRUE(history.isVisible());
                EXPECT_TRUE(responder.asked().last().title.isEmpty()); // the box has an empty title bar
                // The lookup's choice is prepared before the button is clicked, for the same
                // reason as the message's reply.
                pickInLookup(QStringLiteral("3"));
                history.btnSituacao->click();
                EXPECT_EQ(history.MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(),
                          QStringLiteral("LIQUIDADA"));
                history.B_Grava->click();
            });
            window.b_Add_Documento->click();
            // The click returns after the history window has closed, and by then the invoice's row
            // already shows the new entry's situation.
            EXPECT_EQ(invoiceField(window, "DESCRICAO_SITUACAO").asString(), QStringLiteral("LIQUIDADA"));
            // Cancelling the invoice does not undo the history entry: the queries after the window
            // find both the entry and the invoice's new situation stored.
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
    });
    // Ids from 1000 up pick out rows created during the test, leaving the demo data aside. The
    // creation time can be compared to the second because the test's time is fixed.
    EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO, ID_SITUACAO_INVOICE, USUARIO_CRIACAO, DATA_CRIACAO FROM "
                                  "ZELTA_VEN.ORDEM_VENDA_HISTORICO WHERE ID_ORDEM_VENDA_HISTORICO >= 1000")),
              QStringList{QStringLiteral("PAGO|3|ZELTA|2024-05-15 10:00:00")});
    // The situation is also kept on the invoice's own row, so saving an entry has to write in two
    // places: the history and the invoice.
    EXPECT_EQ(value(QStringLiteral("SELECT ID_SITUACAO_INVOICE FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = 1")),
              QStringLiteral("3"));
}

TEST_F(InvoiceWindow, BankSendingOfANewInvoiceStoresTheInvoiceFirstAndIsWrittenAtOnce)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            window.PageControl1->setCurrentWidget(window.tabEnvioDocumentos);
            // Adding a sending needs an invoice id that the database knows, so this click stores
            // the new invoice, with number 43/24, before the sending's row is typed.
            widgets::user::click(window.b_adiciona);
            EXPECT_EQ(value(QStringLiteral("SELECT NUMERO_INVOICE FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE >= 1000")),
                      QStringLiteral("43/24"));
            // After being stored the invoice is in edit state again, so the user can go on
            // changing it in the same window.
            EXPECT_EQ(window.MainTable->state(), data::DataSetState::Edit);
            typeSending(window, "NUMERO_COURRIER", QStringLiteral("FEDEX 7781"));
            // Back on a tab that reads the sendings again: the typed one is written first.
            window.PageControl1->setCurrentWidget(window.tabGeral);
            // Returning to the tab reads the sendings afresh. A row still pending at that point
            // would be lost, so it has to be posted first.
            window.PageControl1->setCurrentWidget(window.tabEnvioDocumentos);
            // The sending is looked for while the window is still open, which shows that it does
            // not wait for the invoice to be saved or left.
            EXPECT_EQ(
                rows(QStringLiteral("SELECT I.NUMERO_INVOICE, E.NUMERO_COURRIER FROM ZELTA_VEN.INVOICE_ENVIO_BANCO "
                                    "E, ZELTA_VEN.INVOICE I WHERE I.ID_INVOICE = E.ID_INVOICE AND "
                                    "E.ID_INVOICE_ENVIO_BANCO >= 1000")),
                QStringList{QStringLiteral("43/24|FEDEX 7781")});
            // Deleting asks for confirmation, so the answer has to be ready before the click.
            responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
            widgets::user::click(window.b_exclui);
            widgets::user::click(window.B_Sair);
        });
        detail.b_adiciona->click();
    });
    // The deletion reached the database too: no sending is left for an invoice created in this
    // test.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.INVOICE_ENVIO_BANCO WHERE ID_INVOICE >= 1000")),
              QStringLiteral("0"));
}

// A history entry and a planned expense typed for a new invoice: the invoice is stored first, so that each
// refers to an invoice the database holds.
TEST_F(InvoiceWindow, HistoryAndPlannedExpenseOfANewInvoiceStoreTheInvoiceFirst)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            window.PageControl1->setCurrentWidget(window.tabHistorico);
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceHistorico"), [this](QWidget *w) {
                auto &history = *static_cast<TF_OrdemVendaExportacaoDetalheInvoiceHistorico *>(w);
                // The fields are typed into and left as a user would do, so their exit handling
                // runs before the save button is clicked.
                typeAndLeave(history.edtData, QStringLiteral("15/05/2024"));
                typeAndLeave(history.dbSituacao, QStringLiteral("1"));
                widgets::user::click(history.B_Grava);
            });
            widgets::user::click(window.b_Add_Documento);
            window.PageControl1->setCurrentWidget(window.tabDespesas);
            responder.onModal(
                QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao"), [this](QWidget *w) {
                    auto &forecast = *static_cast<TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao *>(w);
                    typeAndLeave(forecast.edtDataPrevisao, QStringLiteral("20/05/2024"));
                    // The account is typed by its visible number, 3103, while the row stores the
                    // account's code: the query at the end finds 103.
                    typeAndLeave(forecast.edtContaContabil, QStringLiteral("3103"));
                    typeAndLeave(forecast.edtValor, QStringLiteral("900"));
                    widgets::user::click(forecast.B_Grava);
                });
            widgets::user::click(window.btnInserirDespesasPrevisao);
            // The planned expenses are already up to date when the click returns, before the
            // invoice itself is saved by its button.
            EXPECT_EQ(window.Q_DespesasPrevisao->recordCount(), 1);
            widgets::user::click(window.B_Grava);
        });
        widgets::user::click(detail.b_adiciona);
    });
    // The join returns a row only if the entry's invoice id exists in the invoice table, so an
    // entry saved without its invoice would give an empty result.
    EXPECT_EQ(rows(QStringLiteral("SELECT I.NUMERO_INVOICE, H.ID_SITUACAO_INVOICE, TO_CHAR(H.DATA, 'DD/MM/YYYY') "
                                  "FROM ZELTA_VEN.ORDEM_VENDA_HISTORICO H, ZELTA_VEN.INVOICE I "
                                  "WHERE H.ID_INVOICE = I.ID_INVOICE AND I.ID_INVOICE >= 1000")),
              QStringList{QStringLiteral("43/24|1|15/05/2024")});
    EXPECT_EQ(rows(QStringLiteral("SELECT I.NUMERO_INVOICE, D.CODIGO_CONTA_CONTABIL, D.VALOR, "
                                  "TO_CHAR(D.DATA_PREVISAO, 'DD/MM/YYYY') FROM ZELTA_VEN.INVOICE_DESPESA_PREVISAO D, "
                                  "ZELTA_VEN.INVOICE I WHERE D.ID_INVOICE = I.ID_INVOICE AND I.ID_INVOICE >= 1000")),
              QStringList{QStringLiteral("43/24|103|900|20/05/2024")});
}

// Order 1, invoice 40/24, "Envio de Documentos", "Inclui Item": the courier and the details typed into the new
// row, the details' cell still open, are stored by "&Grava" and by "&Sair".
TEST_F(InvoiceWindow, SendingStillBeingTypedIsStoredWhenTheInvoiceIsSavedOrLeft)
{
    // A pointer to member lets both buttons go through the same steps. Each pass opens the same
    // invoice and adds one more sending, so the rows of the two passes add up.
    for (QToolButton *Invoice::*action : {&Invoice::B_Grava, &Invoice::B_Sair}) {
        onInvoicesTab(OrderWithProformaAndThreeInvoices, [this, action](Detail &detail) {
            onInvoiceWindow([action](Invoice &window) {
                window.PageControl1->setCurrentWidget(window.tabEnvioDocumentos);
                widgets::user::click(window.b_adiciona);
                typeSending(window, "NUMERO_COURRIER", QStringLiteral("DHL 100"));
                // The last cell is left without Enter, so its text is in the editor and not yet in
                // the row. The button has to take it over before it posts the sending.
                typeSending(window, "DETALHES", QStringLiteral("BL via 1"), false);
                widgets::user::click(window.*action);
                EXPECT_FALSE(window.isVisible());
            });
            changeInvoice(detail, 1);
        });
    }
    // Two equal rows are expected, one per button. If either button dropped the open cell, its row
    // would lack the details; as the rows are equal, the query needs no ordering.
    EXPECT_EQ(rows(QStringLiteral("SELECT NUMERO_COURRIER, DETALHES FROM ZELTA_VEN.INVOICE_ENVIO_BANCO "
                                  "WHERE ID_INVOICE = 1 AND ID_INVOICE_ENVIO_BANCO >= 1000")),
              (QStringList{QStringLiteral("DHL 100|BL via 1"), QStringLiteral("DHL 100|BL via 1")}));
}

// The difference is planned minus realised: 3.500,00 - 2.938,31 = 561,69 for account 101, and
// 2.000,00 - 2.500,00 = -500,00 for 102. An account with figures on one side only still gets a
// row, with 0,00 on the other.
TEST_F(InvoiceWindow, ExpenseSummarySumsPerAccountAndDrawsNegativeDifferencesInRed)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([](Invoice &window) {
            // clang-format off
            EXPECT_EQ(column(*window.Q_Despesas, {"CODIGO_CONTA_CONTABIL", "PREVISTO", "REALIZADO", "DIFERENCA"}),
                      (QStringList{"101|3.500,00|2.938,31|561,69",
                                   "102|2.000,00|2.500,00|-500,00",
                                   "103|0,00|600,00|-600,00",
                                   "104|400,00|0,00|400,00"}));
            // clang-format on
            widgets::GridView &summary = *window.cxGridDBResumoDespesas;
            // The handler returns a value only for a row that is to be drawn differently, so an
            // empty result stands for the normal colours.
            const auto red = [&](int row) { return window.cxGridDBResumoDespesasCustomDrawCell(row).has_value(); };
            // Rows count from 0, so the two true values are accounts 102 and 103, whose
            // differences are -500,00 and -600,00.
            EXPECT_EQ((QList<bool>{red(0), red(1), red(2), red(3)}), (QList<bool>{false, true, true, false}));
            // The footer adds the planned column: 3500 + 2000 + 0 + 400 = 5900. Unlike the cells,
            // it shows no thousands separator.
            EXPECT_EQ(summary.footerText(summary.columnByField(QStringLiteral("PREVISTO"))), QStringLiteral("5900,00"));
            EXPECT_EQ(summary.groups().size(), 4);
            // Only accounts 101, 102 and 103 have realised amounts, so this grid has one group
            // fewer than the summary.
            EXPECT_EQ(window.grdNotasDespesaDBTableView1->groups().size(), 3);
            widgets::GridView &planned = *window.grdDespesasPrevisaoDBTableView1;
            // Account 101's 3.500,00 comes from two planned expenses, 1500 and 2000, which share a
            // group; 102 and 104 make the other two.
            EXPECT_EQ(planned.groups().size(), 3) << "two planned on the freight account: one group";
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
    });
}

TEST_F(InvoiceWindow, PlannedExpensesTakeAnActiveChildlessAccountAndTheSummaryWaitsForTheNextOpening)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            struct Case
            {
                const char *account;
                QString description; // empty: cleared
            };
            // The valid account comes first, so that the description is filled when 3100 is tried
            // and the handler has something to clear.
            const Case cases[] = {
                {"3103", QStringLiteral("INSPEÇÃO E CERTIFICAÇÃO")},
                {"3100", {}}, // has children
                {"3109", {}}, // inactive
                {"3201", {}}, // another company's
            };
            // The steps capture the table of cases by reference. That holds because the insert
            // button is clicked further down in this same function, while the table still exists.
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao"), [&](QWidget *w) {
                auto &forecast = *static_cast<TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao *>(w);
                data::Query &row = *forecast.MainTable;
                for (const Case &c : cases) {
                    row.fieldByName(QStringLiteral("CONTA")).setAsString(QLatin1String(c.account));
                    forecast.edtContaContabilExit();
                    EXPECT_EQ(row.fieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL")).asString(), c.description)
                        << c.account;
                }
                // The last case left the row without an account, so a valid one is entered again
                // before saving.
                row.fieldByName(QStringLiteral("CONTA")).setAsString(QStringLiteral("3103"));
                forecast.edtContaContabilExit();
                row.fieldByName(QStringLiteral("VALOR")).setAsFloat(900);
                forecast.B_Grava->click();
            });
            window.btnInserirDespesasPrevisao->click();
            // The new expense is on account 103, which had none planned before, so the groups go
            // from three to four without the invoice being opened again.
            EXPECT_EQ(window.grdDespesasPrevisaoDBTableView1->groups().size(), 4);
            EXPECT_EQ(window.Q_Despesas->recordCount(), 4) << "the summary shows the opening figures";

            // The delete button works on the current row, so the cursor is first put on expense 3;
            // without this another expense could be deleted.
            ASSERT_TRUE(window.Q_DespesasPrevisao->locate(QStringLiteral("ID_INVOICE_DESPESA_PREVISAO"), 3.0));
            responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
            window.btnExcluirDespesasPrevisao->click();
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
    });
    // The stored rows show both changes although the invoice was cancelled: the 400 on account 104
    // is gone and the 900 on 103 is there, created by the session's user. Sorting by amount as
    // well fixes the order of the two rows on 101.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL, VALOR, CODIGO_EMPRESA, USUARIO_CRIACAO FROM "
                                  "ZELTA_VEN.INVOICE_DESPESA_PREVISAO WHERE ID_INVOICE = 1 ORDER BY 1, 2")),
              (QStringList{"101|1500|1|VENDAS", "101|2000|1|VENDAS", "102|2000|1|VENDAS", "103|900|1|ZELTA"}));
}

// A branch's planned expense may use its own accounts and its head office's.
TEST_F(InvoiceWindow, BranchExpenseTakesItsOwnAndItsHeadOfficesAccounts)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            responder.onModal(
                QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao"), [this](QWidget *w) {
                    auto &forecast = *static_cast<TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao *>(w);
                    data::Query &row = *forecast.MainTable;
                    // The new expense is moved to company 2 before any account is tried, because
                    // the check goes by the row's company. The same 3201 is refused for company 1
                    // in the test above.
                    row.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(2);
                    for (const char *account : {"3201", "3102"}) {
                        row.fieldByName(QStringLiteral("CONTA")).setAsString(QLatin1String(account));
                        forecast.edtContaContabilExit();
                        // The account's code is filled only when the account is accepted, so a
                        // value that is not null is enough to tell acceptance from refusal.
                        EXPECT_FALSE(row.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).isNull()) << account;
                    }
                    // The search button is a second way to an account, so it is tried for the
                    // branch as well and has to fill the description just as typing does.
                    pickInLookup(QStringLiteral("3104"));
                    forecast.btnContaContabil->click();
                    EXPECT_EQ(row.fieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL")).asString(),
                              QStringLiteral("SEGURO INTERNACIONAL"));
                    // The row is cancelled before its window closes, so this test stores no
                    // expense.
                    row.cancel();
                    widgets::closeModal(w, widgets::ModalResult::Cancel);
                });
            window.btnInserirDespesasPrevisao->click();
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
    });
}

TEST_F(InvoiceWindow, GeneratedOrdersShowTheReleasedContainersSalesOrderOncePerOpening)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            // The generated orders are read when their tab is first shown, so the tab has to be
            // selected before the rows are compared.
            window.PageControl1->setCurrentWidget(window.tabPedidosGerados);
            EXPECT_EQ(column(*window.Q_PedidosGerados, {"NUMERO_CONTAINER", "NOTA_SAIDA", "SEQUENCIAL_PEDIDO",
                                                        "RAZAO_SOCIAL_CLIENTE", "QUANTIDADE_PESO"}),
                      QStringList{"OSLU 123456-7|15880|501|SHANGHAI FOOD IMPORT CO., LTD.|25000"});
            EXPECT_EQ(window.DTVPedidosGerados->groups().size(), 1);
            window.PageControl1->setCurrentWidget(window.tabGeral);
            window.PageControl1->setCurrentWidget(window.tabPedidosGerados);
            // The statement is recognised by a piece of its text and counted. Leaving the tab and
            // coming back must not run it again, so the count stays at 1.
            EXPECT_EQ(statementCount(QStringLiteral("DISTINCT g.*")), 1);
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
        // The query is closed once the window has gone, so the next opening reads the orders anew
        // and cannot show those of the previous invoice.
        EXPECT_FALSE(detail.invoiceWindow().Q_PedidosGerados->isActive());
    });
}

} // namespace
} // namespace zelta::exportorders::test

namespace zelta::exportorders::test {
namespace {

// The advanced search's invoice result: that invoice alone, for a change, without "&Novo" meanwhile.
TEST_F(InvoiceWindow, SearchedInvoiceOpensAloneWithoutNew)
{
    openList();
    onInvoiceWindow([this](Invoice &window) {
        // The window edits the detail's own invoice query and not a copy, so narrowing that query
        // to one record is what makes the invoice stand alone.
        EXPECT_EQ(window.MainTable, list->detalhe()->Q_Invoice);
        EXPECT_EQ(window.MainTable->recordCount(), 1);
        EXPECT_EQ(invoiceField(window, "NUMERO_INVOICE").asString(), QStringLiteral("41/24"));
        EXPECT_EQ(window.MainTable->state(), data::DataSetState::Edit);
        EXPECT_FALSE(window.B_Novo->isEnabled());
        window.MainTable->cancel();
        widgets::closeModal(&window, widgets::ModalResult::Cancel);
    });
    // The call returns after the window's steps have closed it, so the next line sees the button
    // as it is left for later openings.
    AbreInvoicePesquisada(*list, 1, OrderWithProformaAndThreeInvoices, 2);
    EXPECT_TRUE(list->detalhe()->invoiceWindow().B_Novo->isEnabled());
}

} // namespace
} // namespace zelta::exportorders::test

namespace zelta::exportorders::test {
namespace {

// Under the integration queue without invoice editing a planned expense or history entry can only be
// looked at, and with no planned expense nothing opens.
TEST_F(InvoiceWindow, IntegrationQueueOpensExpensesAndHistoryOnlyToLookAt)
{
    // The entry is inserted before the invoice is opened, so that the history tab has something to
    // show.
    session->execute(
        QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_HISTORICO (ID_ORDEM_VENDA_HISTORICO, ID_INVOICE, "
                       "ID_SITUACAO_INVOICE, DATA) VALUES (90, 5, 1, TO_DATE('02/05/2024', 'DD/MM/YYYY'))"));
    onInvoicesTab(OrderDuzaDone, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            // No steps are registered for the expense window at this point, so the click is
            // expected to come back without any window to handle.
            window.btnAlterarDespesasPrevisao->click(); // no planned expense: nothing opens
            session->execute(QStringLiteral(
                "INSERT INTO ZELTA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
                "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, VALOR) VALUES (90, 5, 3, 101, 10)"));
            // The expense was inserted directly in the database, so the open query does not know
            // it until it is closed and opened again.
            window.Q_DespesasPrevisao->close();
            window.Q_DespesasPrevisao->open();
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao"), [](QWidget *w) {
                auto &forecast = *static_cast<TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao *>(w);
                // The row is put into edit state even when it is only looked at; the disabled
                // button and fields are what prevent a change. The row therefore has to be
                // cancelled before the window closes.
                EXPECT_EQ(forecast.MainTable->state(), data::DataSetState::Edit);
                EXPECT_FALSE(forecast.B_Grava->isEnabled());
                EXPECT_FALSE(forecast.edtValor->isEnabled());
                forecast.MainTable->cancel();
                widgets::closeModal(w, widgets::ModalResult::Cancel);
            });
            window.btnAlterarDespesasPrevisao->click();
            window.PageControl1->setCurrentWidget(window.tabHistorico);
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceHistorico"), [](QWidget *w) {
                auto &history = *static_cast<TF_OrdemVendaExportacaoDetalheInvoiceHistorico *>(w);
                EXPECT_FALSE(history.B_Grava->isEnabled());
                EXPECT_FALSE(history.dbSituacao->isEnabled());
                // Starting a new entry from within this window is blocked too, as it would
                // otherwise get round the disabled save button.
                EXPECT_FALSE(history.Novo1->isEnabled());
                history.MainTable->cancel();
                widgets::closeModal(w, widgets::ModalResult::Cancel);
            });
            window.b_Alt_Documento->click();
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        // Opening this invoice brings up a message about the default agent, so its answer is
        // registered before changeInvoice.
        responder.answer(QStringLiteral("Agente Padrão não parametrizado no Parametros de Exportação!"), Ok);
        changeInvoice(detail, 5);
    });
}

} // namespace
} // namespace zelta::exportorders::test

namespace zelta::exportorders::test {
namespace {

// A sending typed into the grid's new-item row of a new invoice stores the invoice first too.
TEST_F(InvoiceWindow, SendingTypedIntoTheNewItemRowStoresTheNewInvoiceFirst)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([](Invoice &window) {
            window.PageControl1->setCurrentWidget(window.tabEnvioDocumentos);
            QTreeView *tree = window.cxGridEnvioBanco->tree();
            // The new-item row is the model's row 0. Its rectangle is in viewport coordinates, so
            // the click goes to the viewport and not to the tree itself.
            widgets::test::mouseClick(tree->viewport(),
                                      tree->visualRect(window.cxGridEnvioBanco->model()->index(0, 0)).center());
            // The new row's first cell is open for typing.
            ASSERT_TRUE(window.cxGridEnvioBanco->isEditing());
            // The open cell's editor holds the focus, so the text goes there. It is not confirmed
            // with Enter, which leaves it to the exit button to take it over.
            widgets::user::replaceText(window.focusWidget(), QStringLiteral("UPS 1"));
            // One click has to do three things in order: take the open cell's text, store the new
            // invoice, then store the sending that refers to it.
            widgets::user::click(window.B_Sair);
        });
        detail.b_adiciona->click();
    });
    // The sending is found by its courier text and joined to its invoice, so the number 43/24
    // comes back only if both rows were stored and linked.
    EXPECT_EQ(rows(QStringLiteral("SELECT I.NUMERO_INVOICE FROM ZELTA_VEN.INVOICE_ENVIO_BANCO E, ZELTA_VEN.INVOICE I "
                                  "WHERE I.ID_INVOICE = E.ID_INVOICE AND E.NUMERO_COURRIER = 'UPS 1'")),
              QStringList{QStringLiteral("43/24")});
}

} // namespace
} // namespace zelta::exportorders::test

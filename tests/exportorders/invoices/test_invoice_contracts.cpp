// The invoice window's "Contrato de Câmbio" tab: the advances and applications of the demo invoice, the
// totals of the value panel, and the movement windows driven from the side buttons.
#include "exportorders/movements/MovementStatements.h"
#include "exportorders/movements/U_MovimentoContratoCambioDetalhe.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/invoices/InvoiceFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;

using InvoiceContracts = InvoiceTest;

// A new row through a click on the grid's new-row line (its first line).
void insertRow(widgets::Grid &grid)
{
    QTreeView *tree = grid.tree();
    widgets::test::mouseClick(tree->viewport(), tree->visualRect(grid.model()->index(0, 0)).center());
}

// Types `text` into the cell of `fieldName` in the grid's current record, as a user does (Enter ends the edit
// when `enter`); the editor, or nullptr when the cell takes no input.
QWidget *typeInto(widgets::Grid &grid, const char *fieldName, const QString &text, bool enter = true)
{
    return widgets::test::typeIntoCell(grid, grid.rootView()->columnByField(QLatin1String(fieldName)), text, enter);
}

QString text(data::DataSet &row, const char *fieldName)
{
    return row.fieldByName(QLatin1String(fieldName)).asString();
}

// V the invoice's value, A the advances, P the order's commission percentage, B the applications.
TEST_F(InvoiceContracts, TotalsOfTheInvoiceFromItsValueAdvancesCommissionAndApplications)
{
    struct Case
    {
        db::Value v, a, p, b;
        const char *expected; // advance|net|commission|total|balance
    };
    // clang-format off
    const Case cases[] = {
        {1000.0, 200.0, 1.5, 300.0, "200|800|12|788|488"},
        {1000.0, 0.0,   0.0, 0.0,   "0|1000|0|1000|1000"},
        {{},     200.0, 1.5, 300.0, "200|0|0|0|0"},       // no value: every expression Null, shown as 0
        {1000.0, 200.0, {},  300.0, "200|800|0|0|0"},
    };
    // clang-format on
    for (const Case &c : cases) {
        db::Cursor row =
            session->select(statements::TotalContratosInvoice, {{QStringLiteral("valor_invoice"), c.v},
                                                                {QStringLiteral("valor_adiantamento"), c.a},
                                                                {QStringLiteral("percentual_comissao"), c.p},
                                                                {QStringLiteral("valor_aplicacao"), c.b}});
        ASSERT_TRUE(row.next());
        QStringList values;
        for (int i = 0; i < row.columnCount(); ++i)
            values << row.value(i).toText();
        EXPECT_EQ(values.join(u'|'), QLatin1String(c.expected));
    }
}

// Invoice 40/24 (25 000 kg at 7.85, 196 250.00) with the liquidated advance of 50 000, 1.5 % commission and
// the linked application of 100 000: 44 056.25 is left to apply.
TEST_F(InvoiceContracts, DemoInvoiceShowsWhatIsLeftToApply)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([](Invoice &window) {
            QStringList shown;
            for (const char *label :
                 {"lblAdiantamento", "lblValorLíquido", "lblComissão", "lblValorTotal", "lblSaldoaAplicar"})
                shown << window.findChild<QLabel *>(QString::fromUtf8(label))->text();
            EXPECT_EQ(shown, (QStringList{"50.000,00", "146.250,00", "2.193,75", "144.056,25", "44.056,25"}));
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
    });
}

// Invoice 40/24 priced here at 0.314 a kilo (7 850.00): with its advance of 50 000 and its application of
// 100 000 at 5.02 nothing is left to apply, and no new movement may be added.
TEST_F(InvoiceContracts, DemoInvoiceListsItsMovementsAndRefusesANewOneWithoutBalance)
{
    session->execute(
        QStringLiteral("UPDATE ZELTA_VEN.CONTAINER_PRODUTO SET VALOR = 0.314 WHERE ID_CONTAINER_PRODUTO = 1"));
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            EXPECT_EQ(window.Q_Adiantamento->recordCount(), 1);
            EXPECT_EQ(window.Q_Aplicacao->fieldByName(QStringLiteral("NUMERO_CONTRATO")).asString(),
                      QStringLiteral("240005678"));
            EXPECT_EQ(window.Q_Aplicacao->fieldByName(QStringLiteral("VALOR_REAIS")).displayText(),
                      QStringLiteral("502.000,00"));
            EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblAdiantamento"))->text(),
                      QStringLiteral("50.000,00"));
            EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblValorLíquido"))->text(),
                      QStringLiteral("-42.150,00"));
            EXPECT_FALSE(window.pnlBotoesAplicacao->isHidden());

            responder.answer(QStringLiteral("Operação não permitida! A Invoice não possui Saldo."), Ok);
            window.btnIncluirAplicacoesContratoClick();
            responder.answer(
                QStringLiteral("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."), Ok);
            window.btnExcluirAdiantamentoContratoClick();

            // "Altera Item" on the application: the editor in invoice mode, the invoice above the contract.
            responder.onModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"), [](QWidget *shown) {
                auto &editor = *static_cast<TF_MovimentoContratoCambioDetalhe *>(shown);
                auto *rows = qobject_cast<QBoxLayout *>(editor.pnlInvoice->parentWidget()->layout());
                EXPECT_LT(rows->indexOf(editor.pnlInvoice), rows->indexOf(editor.pnlContrato));
                EXPECT_TRUE(editor.DBEdit2->isReadOnly());
                EXPECT_EQ(editor.MainTable->fieldByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).asString(),
                          QStringLiteral("2"));
                editor.B_Sair->click();
            });
            window.btnAlterarAplicacoesContratoClick();
            EXPECT_TRUE(responder.allAnswered());
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
    });
}

// "Inclui Item" under the applications of invoice 41/24 (worth 137 700.00, 19 500 applied): the editor opens
// with the invoice fixed, the ACE contract is chosen, the value is proposed from the balances, one above the
// contract's balance is refused, and the stored movement shows in the list and in the balance to apply.
TEST_F(InvoiceContracts, NewApplicationThroughTheMovementWindows)
{
    session->execute(QStringLiteral("UPDATE ZELTA_FIN.CONTRATO_CAMBIO SET VALOR_CONTRATO = 150000 "
                                    "WHERE ID_CONTRATO_CAMBIO = 2")); // 50 000 left after the demo's application
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            EXPECT_EQ(window.Q_Aplicacao->recordCount(), 1);
            responder.onModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"), [this](QWidget *shown) {
                auto &editor = *static_cast<TF_MovimentoContratoCambioDetalhe *>(shown);
                data::Query &movement = *editor.MainTable;
                EXPECT_EQ(movement.fieldByName(QStringLiteral("NUMERO_INVOICE")).asString(), QStringLiteral("41/24"));
                EXPECT_TRUE(editor.DBEdit2->isReadOnly());
                movement.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setValue(2.0);
                editor.DBEdit1Exit();
                EXPECT_EQ(movement.fieldByName(QStringLiteral("VALOR")).asFloat(),
                          50000); // under the invoice's 118 200
                movement.fieldByName(QStringLiteral("VALOR")).setValue(50000.5);
                responder.answer(QStringLiteral("O  valor vinculado (50000.5)ultrapassa o Saldo disponível do "
                                                "Contrato (50000)."),
                                 Ok);
                editor.B_Grava->click();
                movement.fieldByName(QStringLiteral("VALOR")).setValue(30000.0);
                editor.B_Grava->click();
            });
            window.btnIncluirAplicacoesContratoClick();
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_EQ(window.Q_Aplicacao->recordCount(), 2);
            // 137 700 less 1.5 % commission, less 19 500 and 30 000 applied.
            EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblSaldoaAplicar"))->text(),
                      QStringLiteral("86.134,50"));
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 2);
    });
    EXPECT_EQ(
        rows("SELECT ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, ADIANTAMENTO, VALOR, TO_CHAR(DATA_MOVIMENTO, 'DD/MM/YYYY') "
             "FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_INVOICE = 2 AND VALOR = 30000"),
        QStringList{"2|1|0|30000|15/05/2024"});
}

// Company 3 integrates with DUZA; with contract editing off, adding and deleting movements is locked there,
// changing them is not.
TEST_F(InvoiceContracts, IntegrationLockTakesTheAddAndDeleteButtons)
{
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_VINC_CONTRATO_INVOICE = 1, "
                                    "DUZA_PERMITE_EDITAR_CONTRATO = 0 WHERE CODIGO_EMPRESA = 3"));
    onInvoicesTab(OrderDuzaDone, [this](Detail &detail) {
        onInvoiceWindow([](Invoice &window) {
            for (QToolButton *button : {window.btnIncluirAdiantamentoContrato, window.btnExcluirAdiantamentoContrato,
                                        window.btnIncluirAplicacoesContrato, window.btnExcluirAplicacoesContrato})
                EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
            EXPECT_TRUE(window.btnAlterarAplicacoesContrato->isEnabled());
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        responder.answer(QStringLiteral("Agente Padrão não parametrizado no Parametros de Exportação!"), Ok);
        changeInvoice(detail, 5);
    });
}

// "Financeiro" lists the movements of all the order's invoices: the advance liquidated at 4.985 against the
// contract's 4.95 gains 1 750.00, and the invoices' sale value (333 950.00) exceeds the 169 500 linked by
// 164 450.00.
TEST_F(InvoiceContracts, FinanceTabShowsTheOrdersContractsWithTheirExchangeVariation)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [](Detail &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabFinanceiro);
        data::Query &contracts = *detail.Q_ContratoCambio;
        QStringList shown;
        for (contracts.first(); !contracts.eof(); contracts.next())
            shown << QStringList{contracts.fieldByName(QStringLiteral("NUMERO_INVOICE")).asString(),
                                 contracts.fieldByName(QStringLiteral("VALOR")).displayText(),
                                 contracts.fieldByName(QStringLiteral("VALOR_REAIS")).displayText(),
                                 contracts.fieldByName(QStringLiteral("VARIACAO_CAMBIO")).asString()}
                         .join(u'|');
        EXPECT_EQ(shown, (QStringList{"40/24|50.000,00|247.500,00|1750", "40/24|100.000,00|502.000,00|",
                                      "41/24|19.500,00|97.110,00|"}));
        // The grid shows the liquidation's amounts as money, and each advance as a tick.
        widgets::GridView &grid = *detail.DTVContratoCambio;
        const auto cells = [&](int row) {
            QStringList texts;
            for (const char *field :
                 {"VALOR_LIQUIDACAO_MOV", "VALOR_ORIGINAL", "VALOR_LIQUIDACAO_MOEDA", "VARIACAO_CAMBIO"})
                texts << grid.cellText(row, grid.columnByField(QLatin1String(field)));
            return texts.join(u'|');
        };
        EXPECT_EQ(cells(0), QStringLiteral("50.000,00|247.500,00|249.250,00|1.750,00"));
        const widgets::GridColumn *advance = grid.columnByField(QStringLiteral("ADIANTAMENTO"));
        EXPECT_EQ(advance->editor(), widgets::ColumnEditor::CheckBox);
        QList<bool> ticks;
        for (int row = 0; row < 3; ++row)
            ticks << advance->isChecked(grid.cellText(row, advance));
        EXPECT_EQ(ticks, (QList<bool>{true, false, false}));
        // 42/24 carries container 6's lines (166 975,00).
        EXPECT_EQ(detail.lbSaldoAplicacaoContrato->text(), QStringLiteral("331.425,00"));
    });
}

// The sale value not yet covered comes from the order's invoices whether or not "Invoices" was shown; an order
// without invoices has none.
TEST_F(InvoiceContracts, FinanceTabBalanceDoesNotDependOnTheInvoicesTab)
{
    const struct
    {
        qint64 order;
        const char *balance;
    } cases[] = {{OrderWithProformaAndThreeInvoices, "331.425,00"}, {OrderMaskedReference, "0,00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        openListOfOrder(c.order);
        editOrder(c.order, [&](Detail &detail) {
            detail.PageControl1->setCurrentWidget(detail.TabFinanceiro);
            EXPECT_FALSE(detail.Q_Invoice->isActive());
            EXPECT_EQ(detail.lbSaldoAplicacaoContrato->text(), QLatin1String(c.balance));
            widgets::user::click(detail.B_Sair);
        });
    }
}

// A company that does not link contracts from the invoice sees the lists without their buttons.
TEST_F(InvoiceContracts, CompanyWithoutLinkingShowsTheListsWithoutButtons)
{
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_VINC_CONTRATO_INVOICE = NULL "
                                    "WHERE CODIGO_EMPRESA = 1"));
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([](Invoice &window) {
            EXPECT_TRUE(window.pnlBotoesAdiantamento->isHidden());
            EXPECT_TRUE(window.pnlBotoesAplicacao->isHidden());
            EXPECT_EQ(window.Q_Aplicacao->recordCount(), 1);
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
    });
}

// Invoice 41/24 of company 1: an application typed into the grid takes the bank's name, the rate of the typed
// contract and its national value, and is written as the user moves on to a new row; a contract of company 3
// (outside company 1's group) is refused on "&Grava", which keeps the window and the row. The notes keep
// 1000 characters.
TEST_F(InvoiceContracts, ApplicationTypedIntoTheGridIsWrittenAndAnUnknownContractRefused)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            window.PageControl1->setCurrentWidget(window.tabContratoCambio);
            data::Query &row = *window.Q_Aplicacao;
            widgets::Grid &grid = *window.cxGridAplicacao;
            EXPECT_EQ(window.DTVAplicacao->newItemPrompt(),
                      QStringLiteral("Clique aqui para incluir um novo Registro"));
            insertRow(grid);
            ASSERT_EQ(row.state(), data::DataSetState::Insert);
            EXPECT_EQ(QStringList({text(row, "CODIGO_EMPRESA"), text(row, "ADIANTAMENTO"), text(row, "ID_INVOICE"),
                                   text(row, "VALOR"), text(row, "CODIGO_BANCO")})
                          .join(u'|'),
                      QStringLiteral("1|0|2|0|"));
            typeInto(grid, "CODIGO_BANCO", QStringLiteral("1"));
            EXPECT_EQ(text(row, "NOME_BANCO"), QStringLiteral("BANCO DO BRASIL S.A."));
            typeInto(grid, "VALOR", QStringLiteral("1000"));
            typeInto(grid, "NUMERO_CONTRATO", QStringLiteral("240004444"));
            EXPECT_EQ(row.fieldByName(QStringLiteral("VALOR_REAIS")).asFloat(), 4970);
            typeInto(grid, "OBSERVACAO", QString(1200, u'x'));
            EXPECT_EQ(text(row, "OBSERVACAO").size(), 1000);
            insertRow(grid); // the typed row is stored as the user moves on
            EXPECT_EQ(row.state(), data::DataSetState::Insert);
            // 137 700 less 1.5 % commission, less 19 500 and 1 000 applied.
            EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblSaldoaAplicar"))->text(),
                      QStringLiteral("115.134,50"));

            typeInto(grid, "CODIGO_BANCO", QStringLiteral("1"));
            typeInto(grid, "NUMERO_CONTRATO", QStringLiteral("240003333"));
            EXPECT_EQ(row.fieldByName(QStringLiteral("VALOR_TAXA")).asFloat(), 0);
            typeInto(grid, "VALOR", QStringLiteral("500"), false);
            responder.answer(QStringLiteral("Contrato Câmbio inexistente !"), Ok);
            widgets::user::click(window.B_Grava);
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(row.state(), data::DataSetState::Insert);
            EXPECT_EQ(text(row, "VALOR"), QStringLiteral("500"));
            EXPECT_TRUE(grid.isAncestorOf(window.focusWidget()));
            row.cancel();
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 2);
    });
    EXPECT_EQ(
        rows("SELECT ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, ADIANTAMENTO, VALOR, LENGTH(OBSERVACAO) "
             "FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_INVOICE = 2 AND ID_MOVIMENTO_CONTRATO_CAMBIO >= 1000"),
        QStringList{"4|1|0|1000|1000"});
}

// A new advance proposes the order's preferred contract (240001234 at Banco do Brasil, 450 000 of it left)
// and passes the movement editor's value checks as it is saved with the invoice: a value of 0 and one above
// the contract's balance are refused with the editor's texts, the window and the typed row staying as they
// are, and a value within it is stored. The contract lookup (F3) asks for the bank first when the row has none.
TEST_F(InvoiceContracts, AdvanceTypedIntoTheGridPassesTheMovementChecksWhenTheInvoiceIsSaved)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            window.PageControl1->setCurrentWidget(window.tabContratoCambio);
            data::Query &row = *window.Q_Adiantamento;
            widgets::Grid &grid = *window.cxGridAdiantamento;
            insertRow(grid);
            EXPECT_EQ(QStringList({text(row, "CODIGO_BANCO"), text(row, "NOME_BANCO"), text(row, "NUMERO_CONTRATO"),
                                   text(row, "ADIANTAMENTO")})
                          .join(u'|'),
                      QStringLiteral("1|BANCO DO BRASIL S.A.|240001234|1"));

            typeInto(grid, "CODIGO_BANCO", QString());
            grid.focusRecord(window.DTVAdiantamento->focusedRow(),
                             window.DTVAdiantamento->columnByField(QStringLiteral("NUMERO_CONTRATO")));
            responder.answer(QStringLiteral("Informe o Banco do Contrato de Câmbio!"), Ok);
            widgets::user::pressKey(grid.tree(), Qt::Key_F3);
            EXPECT_TRUE(responder.allAnswered());
            typeInto(grid, "CODIGO_BANCO", QStringLiteral("1"));

            const struct
            {
                QString typed, refusal;
            } refused[] = {
                {QStringLiteral("0"), QStringLiteral("Informe o Valor Maior que 0.")},
                {QStringLiteral("450000,01"),
                 QStringLiteral("O  valor vinculado (450000.01)ultrapassa o Saldo disponível do Contrato (450000).")},
            };
            for (const auto &c : refused) {
                SCOPED_TRACE(c.typed.toStdString());
                typeInto(grid, "VALOR", c.typed, false);
                responder.answer(c.refusal, Ok);
                widgets::user::click(window.B_Grava);
                EXPECT_TRUE(responder.allAnswered());
                EXPECT_TRUE(window.isVisible());
                EXPECT_EQ(row.state(), data::DataSetState::Insert);
                EXPECT_TRUE(grid.isAncestorOf(window.focusWidget()));
            }
            typeInto(grid, "VALOR", QStringLiteral("2500"), false);
            widgets::user::click(window.B_Grava);
            EXPECT_FALSE(window.isVisible());
        });
        changeInvoice(detail, 2);
    });
    EXPECT_EQ(rows("SELECT ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, VALOR FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO "
                   "WHERE ID_INVOICE = 2 AND ADIANTAMENTO = 1"),
              QStringList{"1|1|2500"});
}

// Invoice 41/24: the application's value changed in the grid and then "&Grava" is stored with the invoice,
// within its contract's 20 000; a value above it is refused with the editor's text and kept on screen.
TEST_F(InvoiceContracts, ApplicationValueChangedInTheGridIsStoredByTheInvoicesSave)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([this](Invoice &window) {
            window.PageControl1->setCurrentWidget(window.tabContratoCambio);
            widgets::Grid &grid = *window.cxGridAplicacao;
            typeInto(grid, "VALOR", QStringLiteral("20000,5"), false);
            responder.answer(
                QStringLiteral("O  valor vinculado (20000.5)ultrapassa o Saldo disponível do Contrato (20000)."), Ok);
            widgets::user::click(window.B_Grava);
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_EQ(window.Q_Aplicacao->state(), data::DataSetState::Edit);
            EXPECT_EQ(text(*window.Q_Aplicacao, "VALOR"), QStringLiteral("20000,5"));
            typeInto(grid, "VALOR", QStringLiteral("19800"), false);
            widgets::user::click(window.B_Grava);
            EXPECT_FALSE(window.isVisible());
        });
        changeInvoice(detail, 2);
    });
    EXPECT_EQ(rows("SELECT VALOR FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = 3"),
              QStringList{"19800"});
}

// Invoice 40/24: the liquidated advance is settled, so its row takes no input (no cell editor, no lookup on
// F3), as the movement editor locks it; the linked application stays editable.
TEST_F(InvoiceContracts, LiquidatedMovementsRowTakesNoInput)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        onInvoiceWindow([](Invoice &window) {
            window.PageControl1->setCurrentWidget(window.tabContratoCambio);
            EXPECT_FALSE(typeInto(*window.cxGridAdiantamento, "VALOR", QStringLiteral("1"), false));
            window.cxGridAdiantamento->focusRecord(
                0, window.DTVAdiantamento->columnByField(QStringLiteral("CODIGO_BANCO")));
            widgets::user::pressKey(window.cxGridAdiantamento->tree(), Qt::Key_F3); // no lookup opens
            EXPECT_EQ(window.Q_Adiantamento->state(), data::DataSetState::Browse);
            QWidget *editor = typeInto(*window.cxGridAplicacao, "VALOR", QStringLiteral("1"), false);
            ASSERT_TRUE(editor);
            widgets::user::pressKey(editor, Qt::Key_Escape);
            window.MainTable->cancel();
            widgets::closeModal(&window, widgets::ModalResult::Cancel);
        });
        changeInvoice(detail, 1);
    });
}

} // namespace
} // namespace zelta::exportorders::test

// The exchange-contract movements: the balance stand-ins on the demo invoice, the movement list over a
// company and a period, the editor's save checks, proposals, rates, locks and the liquidation's undo.
#include "exportorders/movements/MovementStatements.h"
#include "exportorders/movements/U_MovimentoContratoCambio.h"
#include "exportorders/movements/U_MovimentoContratoCambioDetalhe.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/sql/Translator.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/UserInput.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/orders/LookupFixture.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>
#include <sqlite3.h>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;

const QString PostLiquidacaoSemNota = QStringLiteral(
    "Operação não permitida!  Para a Liquidação precisa ser Informado o Número da Nota Fiscal. Por favor verifique!");

class ContractMovements : public LookupWindowTest
{
protected:
    void TearDown() override
    {
        movements.reset();
        LookupWindowTest::TearDown();
    }

    // The list window in list mode over `company` and the period.
    TF_MovimentoContratoCambio &openMovements(int company = 1, QDate from = {2024, 3, 1}, QDate to = {2024, 5, 31})
    {
        movements.reset(windows::createForm<TF_MovimentoContratoCambio>());
        movements->show();
        movements->DBLookupComboBox1->setKeyValue(QString::number(company));
        movements->cxDateEdit1->setDate(from);
        movements->cxDateEdit2->setDate(to);
        movements->B_Localiza->click();
        return *movements;
    }

    void onEditor(const std::function<void(TF_MovimentoContratoCambioDetalhe &)> &action)
    {
        responder.onModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"), [action](QWidget *window) {
            action(*static_cast<TF_MovimentoContratoCambioDetalhe *>(window));
        });
    }

    void editMovement(int id, const std::function<void(TF_MovimentoContratoCambioDetalhe &)> &action)
    {
        ASSERT_TRUE(
            movements->MainTable->locate(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO"), data::Variant(double(id))));
        onEditor(action);
        movements->B_Altera->click();
    }

    data::Field &field(const char *name) { return movements->MainTable->fieldByName(QLatin1String(name)); }

    // Clicks "&Grava" expecting the refusal `text` (an error box); the movement stays in editing.
    void refusedWith(TF_MovimentoContratoCambioDetalhe &editor, const QString &text)
    {
        SCOPED_TRACE(text.toStdString());
        responder.answer(text, Ok);
        editor.B_Grava->click();
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_TRUE(movements->MainTable->isEditing());
    }

    QString value(const QString &sql) { return session->selectValue(sql).toText(); }

    std::unique_ptr<TF_MovimentoContratoCambio> movements;
};

// Invoice 40/24 is worth 196 250.00 (25 000 kg at 7.85); it has an advance of 50 000 linked on 15/03 and an
// application of 100 000 linked on 02/04; contract 1 holds 500 000, contract 6 holds 20 000 of which 19 500
// went to invoice 41/24.
TEST_F(ContractMovements, StandInsGiveTheBalancesOfTheDemoInvoice)
{
    struct Case
    {
        const char *expression;
        const char *expected;
    };
    // clang-format off
    const Case cases[] = {
        {"RETORNA_SALDO_CONTRATO(0, 1)", "450000"},
        {"RETORNA_SALDO_CONTRATO(1, 1)", "500000"},
        {"RETORNA_SALDO_CONTRATO(0, 6)", "500"},
        {"RETORNA_SALDO_CONTRATO(0, 99)", ""},
        {"RETORNA_SALDO_INVOICE_FINANC(0, 1, TO_DATE('14/03/2024', 'DD/MM/YYYY'))", "196250"},
        {"RETORNA_SALDO_INVOICE_FINANC(0, 1, TO_DATE('20/03/2024', 'DD/MM/YYYY'))", "146250"},
        {"RETORNA_SALDO_INVOICE_FINANC(0, 1, TO_DATE('02/04/2024', 'DD/MM/YYYY'))", "46250"},
        {"RETORNA_SALDO_INVOICE_FINANC(2, 1, TO_DATE('15/05/2024', 'DD/MM/YYYY'))", "146250"},
        {"RETORNA_SALDO_INVOICE(0, 1, TO_DATE('15/05/2024', 'DD/MM/YYYY'), 'C')", "46250"},
        {"RETORNA_SALDO_APLICACAO(1, 0)", "46250"},
        {"RETORNA_SALDO_APLICACAO(1, 1)", "96250"},
        {"RETORNA_SALDO_APLICACAO(4, 0)", "166975"}, // container 6's lines: 12 500 × 7.85 + 13 500 × 5.10
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(value(QStringLiteral("SELECT ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.%1 FROM DUAL")
                            .arg(QLatin1String(c.expression))),
                  QLatin1String(c.expected))
            << c.expression;
    EXPECT_EQ(value("SELECT ZELTA_FIN.VALOR_INDICE(2, TO_DATE('20/03/2024 16:00', 'DD/MM/YYYY HH24:MI')) FROM DUAL"),
              "4.985");
    EXPECT_EQ(value("SELECT ZELTA_FIN.VALOR_INDICE(2, TO_DATE('21/03/2024', 'DD/MM/YYYY')) FROM DUAL"), "");
    EXPECT_EQ(value("SELECT ZELTA_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(1) FROM DUAL"), "249250");
    EXPECT_EQ(value("SELECT ZELTA_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(2) FROM DUAL"), "");
}

// The invoice's value follows the invoice list's rule: a line sold by weight ('P') is priced on its shipped
// weight truncated to cents, another on its shipped quantity, else on its quantity; each line rounded to
// cents. Balances are exact: planned 0.30 less movements of 0.10 and 0.20 leaves nothing.
TEST_F(ContractMovements, InvoiceBalancesPriceEachLineByItsUnitInExactCents)
{
    for (const char *statement : {
             "INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (93, 1, '93/24')",
             "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (93, 93)",
             "INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, TIPO_UNIDADE, QUANTIDADE, "
             "QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, VALOR) VALUES (931, 93, 'P', 1000, 40, 1000.456, 1.05)",
             "INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, TIPO_UNIDADE, QUANTIDADE, "
             "QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, VALOR) VALUES (932, 93, 'U', 50, 45, 990, 2.333)",
             "INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, TIPO_UNIDADE, QUANTIDADE, "
             "VALOR) VALUES (933, 93, 'U', 3, 0.125)",
             "INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE, VALOR_PREVISTO) "
             "VALUES (94, 1, '94/24', 0.3)",
             "INSERT INTO ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, "
             "ID_INVOICE, VALOR) VALUES (941, 1, 94, 0.1)",
             "INSERT INTO ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, "
             "ID_INVOICE, VALOR) VALUES (942, 1, 94, 0.2)",
         })
        session->execute(QString::fromLatin1(statement));
    // 1000.45 x 1.05 = 1050.4725 -> 1050.47; 45 x 2.333 = 104.985 -> 104.99; 3 x 0.125 = 0.375 -> 0.38
    EXPECT_EQ(value("SELECT ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(93, 0) FROM DUAL"),
              "1155.84");
    EXPECT_EQ(value("SELECT ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(94, 0) FROM DUAL"), "0");
    EXPECT_EQ(value("SELECT ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(94, 942) FROM DUAL"), ".2");
}

TEST_F(ContractMovements, ListShowsACompanysMovementsOfThePeriod)
{
    TF_MovimentoContratoCambio &list = openMovements();
    const auto listed = [&list] {
        QStringList rows;
        data::Query &table = *list.MainTable;
        for (table.first(); !table.eof(); table.next())
            rows << QStringList{table.fieldByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).asString(),
                                table.fieldByName(QStringLiteral("NUMERO_CONTRATO")).asString(),
                                table.fieldByName(QStringLiteral("NUMERO_INVOICE")).asString(),
                                table.fieldByName(QStringLiteral("TAXA_CONVERSAO")).displayText(),
                                table.fieldByName(QStringLiteral("NOTA_SAIDA")).asString()}
                        .join(u'|');
        rows.sort();
        return rows;
    };
    EXPECT_EQ(listed(), (QStringList{"1|ACC - 240001234|40/24|4,9850|15880", "2|ACE - 240005678|40/24||",
                                     "3|ACC - 240006666|41/24||"}));
    widgets::GridColumn *valor = list.cxGrid1DBTableView1->columnByField(QStringLiteral("VALOR"));
    EXPECT_EQ(list.cxGrid1DBTableView1->footerText(valor), QStringLiteral("169.500,00"));
    EXPECT_FALSE(list.B_Print->isVisibleTo(&list));

    // The company box and the second date refresh the list.
    list.cxDateEdit1->setDate(QDate(2024, 2, 1));
    list.DBLookupComboBox1->setKeyValue(QStringLiteral("2"));
    emit list.DBLookupComboBox1->closedUp();
    EXPECT_EQ(listed(), QStringList{"4|ACC - 240007070|7/24||"});
    list.cxDateEdit2->setDate(QDate(2024, 2, 10));
    list.cxDateEdit2->onExit(list.cxDateEdit2);
    EXPECT_TRUE(list.MainTable->isEmpty());
}

// SQLite's plan of an Oracle statement, one step a line.
QStringList queryPlan(db::Session &session, const QString &oracleText)
{
    const QByteArray text = "EXPLAIN QUERY PLAN " + session.translate(oracleText).sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(session.handle(), text.constData(), int(text.size()), &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(session.handle());
    QStringList steps;
    while (sqlite3_step(statement) == SQLITE_ROW)
        steps << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    return steps;
}

// The period is searched through the index on a movement's date, or its creation day when it has none, so
// that the list's open does not grow with the movements of other periods; a movement without a date,
// created in the afternoon of the period's last day, is listed on that day.
TEST_F(ContractMovements, PeriodIsSearchedThroughTheIndexOfTheMovementsDay)
{
    const QStringList plan = queryPlan(*session, statements::Movimentos);
    EXPECT_TRUE(std::any_of(plan.begin(), plan.end(), [](const QString &step) {
        return step.startsWith(u"SEARCH M USING INDEX ZELTA_FIN__IX_MOV_CONTRATO_CAMBIO_DATA (<expr>>? AND <expr><?)");
    })) << plan.join(u'\n').toStdString();

    session->execute(QStringLiteral("UPDATE ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO SET DATA_MOVIMENTO = NULL, "
                                    "DATA_CRIACAO = TO_DATE('31/05/2024 16:45', 'DD/MM/YYYY HH24:MI') "
                                    "WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = 2"));
    const auto listedDays = [this](QDate to) {
        data::Query &table = *openMovements(1, {2024, 3, 1}, to).MainTable;
        QStringList days;
        for (table.first(); !table.eof(); table.next())
            days << field("ID_MOVIMENTO_CONTRATO_CAMBIO").asString() + u' ' + field("DATA_MOVIMENTO").displayText();
        days.sort();
        return days;
    };
    EXPECT_EQ(listedDays({2024, 5, 31}), (QStringList{"1 15/03/2024", "2 31/05/2024", "3 10/04/2024"}));
    EXPECT_EQ(listedDays({2024, 5, 30}), (QStringList{"1 15/03/2024", "3 10/04/2024"}));
}

// A new movement in list mode: the value proposed from the balances, then each save check in its order,
// each refusal leaving the movement in editing, until a valid one is stored.
TEST_F(ContractMovements, NewMovementIsCheckedInOrderBeforeItIsStored)
{
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE, "
                                    "VALOR_PREVISTO) VALUES (91, 1, '91/24', 600)"));
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE, "
                                    "VALOR_PREVISTO) VALUES (92, 1, '92/24', 0)"));
    session->execute(QStringLiteral("INSERT INTO ZELTA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, "
                                    "NUMERO_CONTRATO, OPERACAO, MOEDA, VALOR_CAMBIO, VALOR_CONTRATO) "
                                    "VALUES (8, 1, '240008888', 'E', 2, 5, 1000)"));
    openMovements();
    onEditor([this](TF_MovimentoContratoCambioDetalhe &editor) {
        EXPECT_EQ(field("CODIGO_EMPRESA").asString(), QStringLiteral("1"));
        EXPECT_EQ(field("DATA_MOVIMENTO").asDateTime(), QDateTime(QDate(2024, 5, 15), QTime()));
        EXPECT_TRUE(editor.SpeedButton2->isEnabled());
        EXPECT_FALSE(editor.B_DesfazLiquidacao->isEnabled());

        field("ID_INVOICE").setValue(91.0);
        editor.DBEdit2Exit();
        EXPECT_EQ(field("NUMERO_INVOICE").asString(), QStringLiteral("91/24"));
        refusedWith(editor, QStringLiteral("Não Informado um Contrato de Câmbio, por favor verifique!"));
        // Company 3's contract: the field's exit refuses it, and so does the save when the exit did not run.
        field("ID_CONTRATO_CAMBIO").setValue(5.0);
        responder.answer(QStringLiteral("Contrato Câmbio não localizado. Por favor verifique."), Ok);
        editor.B_Grava->click();
        EXPECT_EQ(editor.Label6->text(), QStringLiteral("Valor"));
        editor.setActiveControl(editor.DBEdit3);
        refusedWith(editor, QStringLiteral("Este Contrato de Câmbio não pertence à empresa selecionada! "));

        field("ID_CONTRATO_CAMBIO").setValue(8.0);
        editor.DBEdit1Exit();
        EXPECT_EQ(field("NUMERO_CONTRATO").asString(), QStringLiteral("ACE - 240008888"));
        EXPECT_EQ(editor.Label6->text(), QStringLiteral("Valor (US$)"));
        EXPECT_EQ(field("VALOR").asString(), QStringLiteral("600")); // the invoice's 600 under the contract's 1 000
        EXPECT_EQ(editor.Q_Total->fieldByName(QStringLiteral("VALOR_SALDO_CONTRATO")).displayText(),
                  QStringLiteral("1.000,00"));

        field("DATA_LIQUIDACAO").setValue(QDateTime(QDate(2024, 5, 14), QTime()));
        refusedWith(editor, QStringLiteral("Operação não permitida!  A Data Liquidação deverá ser maior ou igual a "
                                           "Data de Movimento. Por favor verifique!"));
        field("DATA_LIQUIDACAO").setValue(QDateTime(QDate(2024, 5, 15), QTime()));
        refusedWith(editor, PostLiquidacaoSemNota);
        field("DATA_LIQUIDACAO").clear();
        field("DATA_MOVIMENTO").clear();
        refusedWith(
            editor,
            QStringLiteral("Operação não permitida!  A Data Vinculação tem que ser preenchida. Por favor verifique!"));
        field("DATA_MOVIMENTO").setValue(QDateTime(QDate(2024, 5, 15), QTime()));

        field("VALOR").setValue(1000.01);
        refusedWith(editor,
                    QStringLiteral("O  valor vinculado (1000.01)ultrapassa o Saldo disponível do Contrato (1000)."));
        field("ID_INVOICE").setValue(92.0); // worth nothing
        field("VALOR").setValue(1.0);
        refusedWith(editor, QStringLiteral("A Invoice não possui saldo a ser vinculado."));
        field("ID_INVOICE").setValue(91.0);
        field("VALOR").setValue(0.0);
        refusedWith(editor, QStringLiteral("Informe o Valor Maior que 0."));

        // An unknown note is warned about and dropped; the movement is stored without it.
        field("VALOR").setValue(600.0);
        field("NOTA_SAIDA").setValue(99999.0);
        responder.answer(QStringLiteral("Nota Fiscal não localizada. Por favor verifique."), Ok);
        editor.B_Grava->click();
    });
    movements->B_Novo->click();
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(rows("SELECT ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, TO_CHAR(DATA_MOVIMENTO, 'DD/MM/YYYY'), "
                   "VALOR, ADIANTAMENTO, SEQUENCIAL_NOTA_SAIDA, NVL2(DATA_CRIACAO, 'criado', '-'), USUARIO_CRIACAO "
                   "FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_INVOICE = 91"),
              QStringList{"8|91|1|15/05/2024|600|0||criado|ZELTA"});
}

// The editor's balances are numbers in "##,###,##0.00" from its first opening, where a new movement has
// neither contract nor invoice and every balance is empty: contract 6 keeps 500.00, invoice 40/24 46 250.00.
TEST_F(ContractMovements, BalancesOfANewMovementShowInMoneyFormat)
{
    openMovements();
    onEditor([this](TF_MovimentoContratoCambioDetalhe &editor) {
        widgets::test::activate(&editor);
        EXPECT_EQ(editor.dbSaldoContrato->text(), QString());
        widgets::user::replaceText(editor.DBEdit1, QStringLiteral("6"));
        widgets::user::leave(editor.DBEdit1);
        EXPECT_EQ(editor.dbSaldoContrato->text(), QStringLiteral("500,00"));
        widgets::user::replaceText(editor.DBEdit2, QStringLiteral("1"));
        widgets::user::leave(editor.DBEdit2);
        EXPECT_EQ(editor.dbSaldoAplicacao->text(), QStringLiteral("46.250,00"));
        EXPECT_EQ(editor.Q_Total->fieldByName(QStringLiteral("VALOR_SALDO_FINANCEIRO")).displayText(),
                  QStringLiteral("46.250,00"));
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        editor.B_Sair->click();
    });
    movements->B_Novo->click();
}

// A movement typed in the editor shows in the list as the database holds it, its order and currency included.
TEST_F(ContractMovements, SavedMovementShowsItsJoinedColumnsInTheList)
{
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE, "
                                    "VALOR_PREVISTO) VALUES (91, 1, '91/24', 600)"));
    session->execute(QStringLiteral("INSERT INTO ZELTA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, "
                                    "NUMERO_CONTRATO, OPERACAO, MOEDA, VALOR_CAMBIO, VALOR_CONTRATO) "
                                    "VALUES (8, 1, '240008888', 'E', 2, 5, 1000)"));
    openMovements();
    const auto shown = [this] {
        return QStringList{field("NUMERO_INVOICE").asString(), field("ORDEM_VENDA").asString(),
                           field("CIFRA").asString(), field("VALOR").asString()};
    };
    const QStringList expected{
        QStringLiteral("91/24"),
        value("SELECT NUMERO_REFERENCIA_FRIGORIFICO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1"),
        value("SELECT CIFRA FROM ZELTA_FIN.INDICE WHERE CODIGO_INDICE = 2"), QStringLiteral("600")};
    ASSERT_FALSE(expected[1].isEmpty());
    ASSERT_FALSE(expected[2].isEmpty());
    onEditor([this](TF_MovimentoContratoCambioDetalhe &editor) {
        typeAndLeave(editor.DBEdit2, QStringLiteral("91"));
        typeAndLeave(editor.DBEdit1, QStringLiteral("8"));
        widgets::user::click(editor.B_Grava);
    });
    widgets::user::click(movements->B_Novo);
    EXPECT_EQ(shown(), expected);
    // A change keeps them too, and the list stays on the changed row.
    onEditor([this](TF_MovimentoContratoCambioDetalhe &editor) {
        typeAndLeave(editor.DBEdit3, QStringLiteral("500"));
        widgets::user::click(editor.B_Grava);
    });
    widgets::user::click(movements->B_Altera);
    EXPECT_EQ(shown(), (QStringList{expected[0], expected[1], expected[2], QStringLiteral("500")}));
}

// Every list window works on its own editor: another list window (the invoice window makes one for each
// operation) may come and go before or after it.
TEST_F(ContractMovements, EachListWindowKeepsItsOwnEditor)
{
    openMovements();
    delete windows::createForm<TF_MovimentoContratoCambio>(); // made after it, gone before it
    bool edited = false;
    editMovement(3, [&](TF_MovimentoContratoCambioDetalhe &editor) {
        edited = true;
        EXPECT_EQ(editor.parent(), movements.get());
        editor.B_Sair->click();
    });
    EXPECT_TRUE(edited);

    const std::unique_ptr<TF_MovimentoContratoCambio> later(windows::createForm<TF_MovimentoContratoCambio>());
    movements.reset(); // made before it, gone first
    later->InverterCamposInvoiceContratoCambio();
    auto *editor = later->findChild<TF_MovimentoContratoCambioDetalhe *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->DBEdit2->isReadOnly());
}

// Liquidating the application of invoice 40/24 (link 02/04/2024) in list mode, then undoing it and deleting it.
TEST_F(ContractMovements, LiquidationNeedsTheInvoicesNoteAndCanBeUndone)
{
    openMovements();
    editMovement(2, [this](TF_MovimentoContratoCambioDetalhe &editor) {
        EXPECT_FALSE(editor.DBEdit1->isReadOnly() && editor.SpeedButton1->isEnabled());
        EXPECT_FALSE(editor.cxDBDateEdit2->isReadOnly());
        // "31/12/2000" leaves the rate; a real day takes the dollar's rate of that day.
        field("DATA_LIQUIDACAO").setValue(QDateTime(QDate(2000, 12, 31), QTime()));
        editor.cxDBDateEdit2Exit();
        EXPECT_TRUE(field("TAXA_CONVERSAO").isNull());
        field("DATA_LIQUIDACAO").setValue(QDateTime(QDate(2024, 5, 15), QTime()));
        editor.cxDBDateEdit2Exit();
        EXPECT_DOUBLE_EQ(field("TAXA_CONVERSAO").asFloat(), 5.132);

        refusedWith(editor, PostLiquidacaoSemNota);
        field("NOTA_SAIDA").setValue(3311.0); // the branch's note, not of this invoice
        responder.answer(QStringLiteral("Nota Fiscal não localizada. Por favor verifique."), Ok);
        refusedWith(editor, PostLiquidacaoSemNota);
        field("NOTA_SAIDA").setValue(15912.0); // the note of the order that re-invoices the returned one
        editor.B_Grava->click();
    });
    EXPECT_EQ(rows("SELECT TO_CHAR(DATA_LIQUIDACAO, 'DD/MM/YYYY'), TAXA_CONVERSAO, SEQUENCIAL_NOTA_SAIDA "
                   "FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = 2"),
              QStringList{"15/05/2024|5.132|709"});

    responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
    responder.answer(QStringLiteral("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."),
                     Ok);
    movements->B_Exclui->click();
    EXPECT_TRUE(responder.allAnswered());

    editMovement(2, [this](TF_MovimentoContratoCambioDetalhe &editor) {
        // A liquidated movement in list mode: only the undo is offered, whatever the integration flag.
        EXPECT_TRUE(editor.B_DesfazLiquidacao->isEnabled());
        EXPECT_FALSE(editor.B_Grava->isEnabled());
        EXPECT_FALSE(editor.edtCotacao->isEnabled());
        responder.answer(QStringLiteral("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?"), Yes);
        editor.B_DesfazLiquidacao->click();
        EXPECT_EQ(value("SELECT NVL(TO_CHAR(DATA_LIQUIDACAO), '-') FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO "
                        "WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = 2"),
                  QStringLiteral("-"));
        EXPECT_FALSE(editor.B_DesfazLiquidacao->isEnabled());
        EXPECT_FALSE(editor.cxDBDateEdit2->isReadOnly());
        editor.B_Sair->click();
    });
    responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
    movements->B_Exclui->click();
    EXPECT_EQ(value("SELECT COUNT(1) FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = 2"),
              QStringLiteral("0"));
}

// Editing an unliquidated movement checks the balances again, also after the empty liquidation date
// was entered and left.
TEST_F(ContractMovements, ChangedMovementIsCheckedAgainstTheContractsBalance)
{
    openMovements();
    editMovement(3, [this](TF_MovimentoContratoCambioDetalhe &editor) {
        editor.cxDBDateEdit2Enter();
        editor.cxDBDateEdit2Exit();
        field("VALOR").setValue(20000.01);
        refusedWith(editor,
                    QStringLiteral("O  valor vinculado (20000.01)ultrapassa o Saldo disponível do Contrato (20000)."));
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        editor.B_Sair->click();
    });
}

// The branch liquidates at the contract's own rate (5.05), not at the dollar's rate of the day (5.132).
TEST_F(ContractMovements, BranchLiquidatesAtTheContractsRate)
{
    openMovements(2, {2024, 2, 1});
    editMovement(4, [this](TF_MovimentoContratoCambioDetalhe &editor) {
        field("DATA_LIQUIDACAO").setValue(QDateTime(QDate(2024, 5, 15), QTime()));
        editor.cxDBDateEdit2Exit();
        EXPECT_DOUBLE_EQ(field("TAXA_CONVERSAO").asFloat(), 5.05);
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        editor.B_Sair->click();
    });
}

// Company 3 integrates with DUZA; with contract editing off, the movement's controls are locked, the note is not.
TEST_F(ContractMovements, IntegrationLockLeavesOnlyTheNoteUsable)
{
    session->execute(QStringLiteral(
        "UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET DUZA_PERMITE_EDITAR_CONTRATO = 0 WHERE CODIGO_EMPRESA = 3"));
    openMovements(3);
    onEditor([this](TF_MovimentoContratoCambioDetalhe &editor) {
        const std::initializer_list<QWidget *> locked{editor.DBEdit1,       editor.DBEdit2,       editor.DBEdit3,
                                                      editor.cxDBDateEdit1, editor.cxDBDateEdit2, editor.SpeedButton1,
                                                      editor.SpeedButton2,  editor.DBCheckBox1,   editor.B_Novo,
                                                      editor.B_Grava,       editor.edtCotacao};
        for (QWidget *control : locked)
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_FALSE(editor.Grava1->isEnabled());
        EXPECT_TRUE(editor.edtNotaFiscal->isEnabled());
        EXPECT_TRUE(editor.btnNotaFiscal->isEnabled());
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        editor.B_Sair->click();
    });
    movements->B_Novo->click();
}

// Invoice mode as the invoice window drives it: the invoice row first and fixed, F3 on its disabled lookup
// does nothing, and a liquidated movement of a company that does not liquidate from the invoice cannot be
// undone there.
TEST_F(ContractMovements, InvoiceModeFixesTheInvoiceAndFollowsTheLiquidationRight)
{
    movements.reset(windows::createForm<TF_MovimentoContratoCambio>());
    TF_MovimentoContratoCambio &list = *movements;
    list.CadastroInvoice = true;
    list.vId_Invoice = 1;
    list.vAdiantamentoInvoice = true;
    list.vPermitirLiquidar = false;
    list.MainTable->close();
    list.MainTable->sql().addLine(QStringLiteral("WHERE ID_INVOICE = 1"));
    list.Q_Empresa->open();
    list.DBLookupComboBox1->setKeyValue(QStringLiteral("1"));
    list.MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(0.0);
    list.MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(QDate(2024, 3, 15), QTime()));
    list.MainTable->paramByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(QDate(2024, 4, 2), QTime()));
    list.MainTable->open();
    list.InverterCamposInvoiceContratoCambio();

    onEditor([this](TF_MovimentoContratoCambioDetalhe &editor) {
        auto *rows = qobject_cast<QBoxLayout *>(editor.pnlInvoice->parentWidget()->layout());
        EXPECT_LT(rows->indexOf(editor.pnlInvoice), rows->indexOf(editor.pnlContrato));
        EXPECT_LT(rows->indexOf(editor.pnlSaldoInvoice), rows->indexOf(editor.pnlSaldoContrato));
        EXPECT_TRUE(editor.DBEdit2->isReadOnly());
        EXPECT_FALSE(editor.SpeedButton2->isEnabled());
        EXPECT_EQ(field("ID_INVOICE").asString(), QStringLiteral("1"));
        EXPECT_EQ(field("NUMERO_INVOICE").asString(), QStringLiteral("40/24"));
        EXPECT_EQ(field("ADIANTAMENTO").asString(), QStringLiteral("1"));
        widgets::test::keyClick(editor.DBEdit2, Qt::Key_F3); // no lookup dialog
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        editor.B_Sair->click();
    });
    list.B_NovoClick();

    editMovement(1, [](TF_MovimentoContratoCambioDetalhe &editor) {
        EXPECT_FALSE(editor.B_DesfazLiquidacao->isEnabled());
        EXPECT_TRUE(editor.cxDBDateEdit2->isReadOnly() || !editor.cxDBDateEdit2->isEnabled());
        editor.B_Sair->click();
    });
}

} // namespace
} // namespace zelta::exportorders::test

// The label transfer window opened from order 10's "Produção" tab with "Transferir", as a user fills it:
// the destination's checks and refusals, the moves by count, weight and selection with their summaries,
// a run that fails as a whole, and a run inside a transaction the session already holds.
#include "tests/exportorders/production/ProductionFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zelta::exportorders::test {
namespace {

class LabelTransfer : public ProductionTest
{
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        useInstallationNls();
    }

    // Order 10's "Produção" tab: `ticks` ticked in the boxes grid, then "Transferir" with `action` on the
    // transfer window; the detail window is left afterwards.
    void onTransfer(const QList<int> &ticks, const std::function<void(Transfer &)> &action)
    {
        onProductionTab(OrderInProduction, [&](Detail &detail) {
            for (int label : ticks)
                tickLabel(detail, label);
            shownBeforeRun = detail.Q_EtqOv->recordCount();
            onTransferWindow(detail, action);
            shownAfterRun = detail.Q_EtqOv->recordCount();
        });
    }

    // Starts a case of a table on a fresh database (the first case has the test's own).
    void freshDatabase(bool first)
    {
        if (first)
            return;
        TearDown();
        SetUp();
    }

    int shownBeforeRun = -1;
    int shownAfterRun = -1;
};

// The summary of each walking criterion, on small changes of the demo boxes.
TEST_F(LabelTransfer, EachCriterionMovesReleasedBoxesAndReportsTheRun)
{
    struct Case
    {
        const char *name;
        QString fixture; // run on the database first
        TransferRun run;
        QList<int> ticks;
        QString summary;
        QStringList moved; // labels that name order 12 afterwards
    };
    const Case cases[] = {
        // Walk from line 0 (store-room boxes, then pallet 41): 30 + 30 + 30 + 30 passes 100.
        {"100 kg of 30 kg boxes",
         QStringLiteral("UPDATE ZELTA_PCP.LOTE_ENTRADA SET PESO = 30 WHERE ID_LOTE_ENTRADA BETWEEN 700 AND 799"),
         {QStringLiteral("12"), "Peso Líquido", QStringLiteral("10101"), QStringLiteral("100")},
         {},
         QStringLiteral("Processo finalizado!\r\rForam transferidos 120 Kg´s do produto ") + Striploin + Destination12,
         {"721", "722", "723", "724"}},
        // Only company 2 released for order 12: company 1's 57 boxes of 10101 (line 0, line 1) are passed
        // over, line 3's first two move and the walk stops there.
        {"rejected boxes do not count",
         QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO SET CODIGO_EMPRESA = 2 WHERE ID_ORDEM_VENDA = 12"),
         {QStringLiteral("12"), "Quantidade Etiquetas", QStringLiteral("10101"), QStringLiteral("2")},
         {},
         QStringLiteral("Processo finalizado!") + Rejected + QStringLiteral("57 etiquetas foram rejeitadas.\r\r") +
             QStringLiteral("\r\rForam transferidas 2 etiquetas do produto ") + Striploin + Destination12,
         {"711", "712"}},
        // Ticked boxes of both products of order 12, one of company 2 (rejected).
        {"selection without product",
         QStringLiteral("UPDATE ZELTA_PCP.LOTE_ENTRADA SET CODIGO_ALMOXARIFADO = 11 WHERE ID_LOTE_ENTRADA = 772"),
         {QStringLiteral("12"), "Selecionadas"},
         {705, 772, 711},
         QStringLiteral("Processo finalizado!") + Rejected + QStringLiteral("1 etiquetas foram rejeitadas.\r\r") +
             QStringLiteral("\r\rForam transferidas 2 etiquetas ") + Destination12,
         {"705", "772"}},
        {"nothing ticked",
         QStringLiteral("SELECT 1 FROM DUAL"),
         {QStringLiteral("12"), "Selecionadas"},
         {},
         QStringLiteral("Processo finalizado!\r\rForam transferidas 0 etiquetas ") + Destination12,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshDatabase(&c == cases);
        session->execute(c.fixture);
        onTransfer(c.ticks, [&](Transfer &window) {
            responder.answer(c.summary, widgets::ModalResult::Ok);
            transfer(window, c.run);
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(labelsOf(OrderTransferDestination), c.moved);
        EXPECT_EQ(shownAfterRun, shownBeforeRun - c.moved.size());
    }
}

// The destination's refusals, each before anything moves: an empty edit or no order, the origin itself (neither runs a
// pre-payment query), the terms without payment order, the advance not paid in full.
TEST_F(LabelTransfer, TheDestinationIsCheckedBeforeAnythingMoves)
{
    struct Case
    {
        QString destination;
        QString refusal;
        bool prePaymentQueried;
    };
    const QString noOrder = QStringLiteral("A Ordem de Venda destino não existe.\rInforme uma Ordem de Venda válida!");
    const Case cases[] = {
        {QString(), noOrder, false},
        {QStringLiteral("999"), noOrder, false},
        {QStringLiteral("10"), SameOrderRefusal, false},
        {QStringLiteral("13"), TermsRefusal, true},
        {QStringLiteral("14"), AdvanceRefusal, true},
    };
    onTransfer({}, [&](Transfer &window) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.destination.toStdString());
            session->log().clear();
            responder.answer(c.refusal, widgets::ModalResult::Ok);
            transfer(window, {c.destination, "Quantidade Etiquetas", QStringLiteral("10101"), QStringLiteral("2")});
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_EQ(statementCount(QStringLiteral("VALIDA_PRE_PAGTO_FATURAMENTO")) > 0, c.prePaymentQueried);
            EXPECT_TRUE(window.isVisible());
        }
        widgets::user::click(window.B_Sair);
    });
    EXPECT_TRUE(labelsOf(OrderTransferDestination).isEmpty());
}

// An empty product edit names no product: the run is refused before anything moves.
TEST_F(LabelTransfer, AnEmptyProductIsRefused)
{
    onTransfer({}, [&](Transfer &window) {
        typeAndLeave(window.edtProduto, QString());
        responder.answer(QStringLiteral("Informe um produto válido!"), widgets::ModalResult::Ok);
        transfer(window, {QStringLiteral("12"), "Quantidade Etiquetas", QString(), QStringLiteral("2")});
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_TRUE(window.isVisible());
        widgets::user::click(window.B_Sair);
    });
    EXPECT_TRUE(labelsOf(OrderTransferDestination).isEmpty());
}

// A destination whose terms do not ask for the advance passes without any payment order: pre-payment 'F',
// or the company's rule off (the stored function at 0).
TEST_F(LabelTransfer, TermsWithoutAdvancePassWithoutPaymentOrder)
{
    for (const QString &fixture :
         {QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA SET PRE_PAGAMENTO = 'F' WHERE ID_ORDEM_VENDA = 13"),
          QStringLiteral("UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET VALIDA_PRE_PAGTO_FATURAMENTO = 0 "
                         "WHERE CODIGO_EMPRESA = 2")}) {
        SCOPED_TRACE(fixture.toStdString());
        freshDatabase(fixture.contains(QLatin1String("'F'")));
        session->execute(fixture);
        onTransfer({}, [&](Transfer &window) {
            // Order 13 releases no company: the box is passed over, and the run ends with its summary.
            responder.answer(QStringLiteral("Processo finalizado!") + Rejected +
                                 QStringLiteral("63 etiquetas foram rejeitadas.\r\r\r\rForam transferidas 0 etiquetas "
                                                "do produto ") +
                                 Striploin +
                                 QStringLiteral("\rpara a Ordem de Venda 13-CORTES PARA HONG KONG - PRÉ-PAGAMENTO."),
                             widgets::ModalResult::Ok);
            transfer(window,
                     {QStringLiteral("13"), "Quantidade Etiquetas", QStringLiteral("10101"), QStringLiteral("1")});
        });
    }
}

// One ticked box of a product order 12 does not have fails the whole run: nothing moves, the error window
// gets the run's message, the window closes and the tab shows all boxes again. Inside a transaction the
// session already holds, the same failure leaves the holder's own work in place.
TEST_F(LabelTransfer, AFailedRunMovesNothingAndLeavesAnOpenTransactionToItsOwner)
{
    for (const bool outerTransaction : {false, true}) {
        SCOPED_TRACE(outerTransaction ? "inside the session's transaction" : "own transaction");
        freshDatabase(!outerTransaction);
        if (outerTransaction) {
            session->startTransaction();
            session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA SET DESCRICAO = 'PENDENTE' "
                                            "WHERE ID_ORDEM_VENDA = 11"));
        }
        onTransfer({705, 717}, [&](Transfer &window) {
            transfer(window, {QStringLiteral("12"), "Selecionadas"});
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(errors, QStringList{ForeignProductRun});
        errors.clear();
        EXPECT_TRUE(labelsOf(OrderTransferDestination).isEmpty());
        EXPECT_EQ(shownAfterRun, shownBeforeRun);
        EXPECT_EQ(session->inTransaction(), outerTransaction);
        if (outerTransaction) {
            EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 11")),
                      QStringList{"PENDENTE"});
            session->rollback();
        }
    }
}

// The key filters let no letter into the amount edits, but a paste does, and the weight edit takes a
// second decimal separator: leaving the edit warns and keeps the focus there until a number is in it.
// Clicking another criterion warns too, and the focus goes to the edit the user now sees.
TEST_F(LabelTransfer, AnAmountThatIsNoNumberIsRefusedOnLeavingItsEdit)
{
    struct Case
    {
        const char *criterion;
        widgets::Edit *Transfer::*edit;
        QString pasted;
        QString typed;
    };
    const Case cases[] = {
        {"Quantidade Etiquetas", &Transfer::edtQtdEtq, QStringLiteral("12a"), {}},
        {"Peso Líquido", &Transfer::edtPesoEtq, {}, QStringLiteral("1,5,2")},
    };
    onTransfer({}, [&](Transfer &window) {
        widgets::test::activate(&window);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.criterion);
            widgets::Edit *edit = window.*c.edit;
            ASSERT_TRUE(widgets::user::choose(window.rgCriterio, QString::fromUtf8(c.criterion)));
            ASSERT_TRUE(widgets::user::replaceText(edit, c.typed));
            if (!c.pasted.isEmpty()) {
                QGuiApplication::clipboard()->setText(c.pasted);
                widgets::user::pressKey(edit, Qt::CTRL | Qt::Key_V);
            }
            ASSERT_EQ(edit->text(), c.pasted + c.typed);
            responder.answer(QStringLiteral("Informe um valor numérico válido!"), widgets::ModalResult::Ok);
            widgets::user::leave(edit);
            QApplication::processEvents();
            ASSERT_TRUE(responder.allAnswered());
            EXPECT_EQ(responder.asked().last().title, QStringLiteral(".:: Advertência ::."));
            EXPECT_EQ(responder.asked().last().kind, widgets::MessageKind::Warning);
            EXPECT_EQ(QApplication::focusWidget(), edit);
            ASSERT_TRUE(widgets::user::replaceText(edit, QStringLiteral("2")));
            widgets::user::leave(edit);
            QApplication::processEvents();
            EXPECT_NE(QApplication::focusWidget(), edit);
        }
        // Another criterion clicked while the count is no number: warned once, and the keys go to the weight.
        QGuiApplication::clipboard()->setText(QStringLiteral("12a"));
        ASSERT_TRUE(widgets::user::choose(window.rgCriterio, QStringLiteral("Quantidade Etiquetas")));
        widgets::user::pressKey(window.edtQtdEtq, Qt::CTRL | Qt::Key_V);
        responder.answer(QStringLiteral("Informe um valor numérico válido!"), widgets::ModalResult::Ok);
        ASSERT_TRUE(widgets::user::choose(window.rgCriterio, QStringLiteral("Peso Líquido")));
        QApplication::processEvents();
        EXPECT_TRUE(responder.allAnswered());
        ASSERT_EQ(QApplication::focusWidget(), window.edtPesoEtq);
        widgets::user::typeText(window.edtPesoEtq, QStringLiteral("5"));
        EXPECT_EQ(window.edtPesoEtq->text(), QStringLiteral("25"));
        widgets::user::click(window.B_Sair);
    });
}

// Enter moves on from control to control, passing over the criterion group: from the product to the
// count of boxes.
TEST_F(LabelTransfer, EnterPassesOverTheCriterionGroup)
{
    onTransfer({}, [&](Transfer &window) {
        widgets::test::activate(&window);
        ASSERT_TRUE(widgets::user::choose(window.rgCriterio, QStringLiteral("Quantidade Etiquetas")));
        widgets::user::focus(window.edtProduto);
        widgets::user::typeText(window.edtProduto, QStringLiteral("10101\n"));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), window.edtQtdEtq);
        EXPECT_EQ(window.lblProduto->text(), QStringLiteral("CONTRAFILÉ BOVINO CONGELADO"));
        widgets::user::click(window.B_Sair);
    });
}

} // namespace
} // namespace zelta::exportorders::test

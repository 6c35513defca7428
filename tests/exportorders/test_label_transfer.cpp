// The label transfer window opened from order 10's "Produção" tab with "Transferir", as a user fills it:
// the destination's checks and refusals, the moves by count, weight and selection with their summaries,
// a run that fails as a whole, and a run inside a transaction the session already holds.
#include "exportorders/U_OrdemVendaExportacaoDetalhe.h"
#include "exportorders/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/LookupFixture.h"

#include <QTabWidget>
#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using Detail = TF_OrdemVendaExportacaoDetalhe;
using Transfer = TF_OrdemVendaExportacaoTransferenciaEtq;

const QString Destination12 = QStringLiteral("\rpara a Ordem de Venda 12-CONTRAFILÉ E ACÉM PARA HONG KONG.");
const QString Striploin = QStringLiteral("10101-CONTRAFILÉ BOVINO CONGELADO");
const QString Rejected =
    QStringLiteral("\r\rPor não existir a \"Empresa de Produção\" da etiqueta flegada com permissão de produção\rna "
                   "Ordem de Venda Destino, ");

struct TransferRun
{
    QString destination;
    const char *criterion;
    QString product = {};
    QString amount = {};
};

class LabelTransfer : public LookupWindowTest
{
protected:
    void SetUp() override
    {
        LookupWindowTest::SetUp();
        session->execute(QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;"));
    }

    // Order 10's "Produção" tab: `ticks` ticked in the boxes grid, then "Transferir" with `action` on the
    // transfer window; the detail window is left afterwards.
    void onTransfer(const QList<int> &ticks, const std::function<void(Transfer &)> &action)
    {
        openListOfOrder(OrderInProduction);
        editOrder(OrderInProduction, [&](Detail &detail) {
            detail.PageControl1->setCurrentWidget(detail.TabLinhaProducao);
            widgets::GridView &view = *detail.DbtvEtiquetas;
            for (int label : ticks) {
                ASSERT_TRUE(detail.Q_EtqOv->locate(QStringLiteral("ID_LOTE_ENTRADA"), data::Variant(double(label))));
                detail.cxGrdEtiquetas->focusRecord(detail.Q_EtqOv->recNo() - 1,
                                                   view.columnByField(QStringLiteral("SELECIONADO")));
                widgets::user::pressKey(detail.cxGrdEtiquetas->tree(), Qt::Key_Space);
            }
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoTransferenciaEtq"),
                              [&](QWidget *window) { action(*static_cast<Transfer *>(window)); });
            shownBeforeRun = detail.Q_EtqOv->recordCount();
            widgets::user::click(detail.btnTransfEtqOV);
            EXPECT_TRUE(responder.allAnswered());
            shownAfterRun = detail.Q_EtqOv->recordCount();
            widgets::user::click(detail.B_Sair);
        });
    }

    // Fills the window as the run says and clicks "&Transferir".
    static void transfer(Transfer &window, const TransferRun &run)
    {
        typeAndLeave(window.edtOrdemVenda, run.destination);
        if (!run.product.isEmpty())
            typeAndLeave(window.edtProduto, run.product);
        ASSERT_TRUE(widgets::user::choose(window.rgCriterio, QString::fromUtf8(run.criterion)));
        if (!run.amount.isEmpty())
            typeAndLeave(QString::fromUtf8(run.criterion) == QStringLiteral("Peso Líquido") ? window.edtPesoEtq
                                                                                            : window.edtQtdEtq,
                         run.amount);
        widgets::user::click(window.B_Transferencia);
    }

    // The labels of order 10's range that now name the order.
    QStringList labelsOf(qint64 order)
    {
        return rows(QStringLiteral("SELECT ID_LOTE_ENTRADA FROM ZELTA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = :O "
                                   "AND ID_LOTE_ENTRADA BETWEEN 700 AND 799 ORDER BY ID_LOTE_ENTRADA"),
                    {{QStringLiteral("O"), order}});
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

// The destination's refusals, each before anything moves: no order, the origin itself (neither runs a
// pre-payment query), the terms without payment order, the advance not paid in full.
TEST_F(LabelTransfer, TheDestinationIsCheckedBeforeAnythingMoves)
{
    struct Case
    {
        QString destination;
        QString refusal;
        bool prePaymentQueried;
    };
    const QString prePayment =
        QStringLiteral("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\"");
    const Case cases[] = {
        {QStringLiteral("999"),
         QStringLiteral("A Ordem de Venda destino não existe.\rInforme uma Ordem de Venda válida!"), false},
        {QStringLiteral("10"),
         QStringLiteral("A Ordem de Venda destino não deve ser a mesma de origem.\rInforme uma Ordem de Venda válida!"),
         false},
        {QStringLiteral("13"),
         prePayment + QStringLiteral(" e a mesma não possui uma ordem de pagamento de adiantamento vinculada!"), true},
        {QStringLiteral("14"),
         prePayment +
             QStringLiteral(" e o valor referente ao Adiantamento pago não corresponde aos 30% conforme condição "
                            "de pagamento! Valor Adiantamento Calculado R$23.550,00 Valor Adiantamento Pago "
                            "R$10.000,00"),
         true},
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
    const QString failure = QStringLiteral("Operação não Permitida! O Produto da Etiqueta selecionada não pertence à "
                                           "Ordem de Venda Destino!\r\rOperação não concluída!");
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
        EXPECT_EQ(errors, QStringList{failure});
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

} // namespace
} // namespace zelta::exportorders::test

// The detail window's "Ordens Pagamento" tab: the invoices the current payment order links to the order, the
// contracts under each link, and the arrow keys folding a link. Demo payment order 1 links invoice 40/24 of
// order 1 as an advance (contract 240001234) and as a balance (contract 240005678).
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/orders/OrderFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QTabWidget>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using Detail = TF_OrdemVendaExportacaoDetalhe;

class PaymentOrderLinks : public OrderTest
{
protected:
    // Opens the order's "Ordens Pagamento" tab and runs `action` on the detail window.
    void onPaymentOrdersTab(qint64 order, const std::function<void(Detail &)> &action)
    {
        if (!list)
            openList();
        editOrder(order, [&](Detail &detail) {
            detail.PageControl1->setCurrentWidget(detail.tabOrdensPagamento);
            action(detail);
            detail.B_Sair->click();
        });
    }

    static void showPaymentOrder(Detail &detail, double id)
    {
        detail.setOrdemPagamentoAtual(id);
        detail.AtualizaMovimentosOrdemPagamento();
    }
};

// Each link as invoice|class|value, each with its contracts (number|value) as the grid puts them under it.
QStringList shownLinks(Detail &detail)
{
    QStringList shown;
    data::Query &links = *detail.qryOPInvoice;
    data::Query &contracts = *detail.qryInvoiceContrato;
    for (int row = 0; row < links.recordCount(); ++row) {
        links.setRecNo(row + 1);
        QStringList link{links.fieldByName(QStringLiteral("NUMERO_INVOICE")).asString(),
                         links.fieldByName(QStringLiteral("DESCRICAO_CLASSE")).asString(),
                         links.fieldByName(QStringLiteral("VALOR_VINCULADO_INVOICE")).displayText()};
        for (int contract : detail.DTVOPInvoice->detailRows(row, detail.DTVInvoiceContrato)) {
            contracts.setRecNo(contract + 1);
            link << contracts.fieldByName(QStringLiteral("NUMERO_CONTRATO")).asString() + u'>' +
                        contracts.fieldByName(QStringLiteral("VALOR_VINCULADO_CONTRATO")).displayText();
        }
        shown << link.join(u'|');
    }
    return shown;
}

QString parameters(data::Query &query)
{
    return query.paramByName(QStringLiteral("ID_ORDEM_VENDA")).asString() + u'|' +
           query.paramByName(QStringLiteral("ID_ORDEM_PAGAMENTO")).asString();
}

TEST_F(PaymentOrderLinks, CurrentPaymentOrderShowsItsInvoiceLinksWithTheirContracts)
{
    onPaymentOrdersTab(OrderWithProformaAndThreeInvoices, [](Detail &detail) {
        // The tab makes the first payment order of its list current; without one current the levels are empty.
        EXPECT_EQ(detail.ordemPagamentoAtual(), 1);
        showPaymentOrder(detail, 0);
        EXPECT_TRUE(detail.qryOPInvoice->isActive());
        EXPECT_TRUE(detail.qryOPInvoice->isEmpty());
        EXPECT_EQ(parameters(*detail.qryOPInvoice), QStringLiteral("1|0"));

        showPaymentOrder(detail, 1);
        EXPECT_EQ(parameters(*detail.qryOPInvoice), QStringLiteral("1|1"));
        EXPECT_EQ(parameters(*detail.qryInvoiceContrato), QStringLiteral("1|1"));
        EXPECT_EQ(shownLinks(detail), (QStringList{"40/24|Adiantamento|50.000,00|240001234>50.000,00",
                                                   "40/24|Saldo|100.000,00|240005678>100.000,00"}));
    });
}

// A link without type has no class, one to an unknown contract shows no number, and another order's link in the
// same payment order stays out; they show once the levels are read again.
TEST_F(PaymentOrderLinks, RefreshPicksUpNewLinksOfTheOrderOnly)
{
    onPaymentOrdersTab(OrderWithProformaAndThreeInvoices, [this](Detail &detail) {
        showPaymentOrder(detail, 1);
        session->execute(QStringLiteral(
            "INSERT INTO ZELTA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, ID_ORDEM_VENDA, "
            "ID_INVOICE, TIPO, VALOR_VINCULADO) VALUES (3, 1, 1, 2, NULL, 1234.5)"));
        session->execute(QStringLiteral(
            "INSERT INTO ZELTA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, ID_ORDEM_VENDA, "
            "ID_INVOICE, TIPO, VALOR_VINCULADO) VALUES (4, 1, 6, NULL, 'A', 999)"));
        session->execute(QStringLiteral("INSERT INTO ZELTA_FIN.ORDEM_PAGAMENTO_CONTRATO (ID_ORDEM_PAGAMENTO_ITEM, "
                                        "ID_CONTRATO_CAMBIO, VALOR_VINCULADO) VALUES (3, 99, 1234.5)"));
        EXPECT_EQ(detail.qryOPInvoice->recordCount(), 2);
        detail.AtualizaMovimentosOrdemPagamento();
        EXPECT_EQ(shownLinks(detail),
                  (QStringList{"40/24|Adiantamento|50.000,00|240001234>50.000,00",
                               "40/24|Saldo|100.000,00|240005678>100.000,00", "41/24||1.234,50|>1.234,50"}));
    });
}

// The payment order current for one order is forgotten when the window shows another.
TEST_F(PaymentOrderLinks, AnotherOrderStartsWithoutPaymentOrder)
{
    onPaymentOrdersTab(OrderWithProformaAndThreeInvoices, [](Detail &detail) { showPaymentOrder(detail, 1); });
    onPaymentOrdersTab(OrderIndirectPurchase, [](Detail &detail) {
        EXPECT_EQ(detail.ordemPagamentoAtual(), 0);
        EXPECT_EQ(parameters(*detail.qryOPInvoice), QStringLiteral("6|0"));
        EXPECT_TRUE(detail.qryOPInvoice->isEmpty());
    });
}

// Right expands and Left collapses the link last focused, also while a contract under it has the focus.
TEST_F(PaymentOrderLinks, ArrowsFoldTheRememberedInvoiceLink)
{
    onPaymentOrdersTab(OrderWithProformaAndThreeInvoices, [](Detail &detail) {
        widgets::Grid &grid = *detail.cxGridOPInvoice;
        QTreeView *tree = grid.tree();
        showPaymentOrder(detail, 1);
        grid.focusRecord(1);
        EXPECT_EQ(detail.RecordInvoiceOP, 1);
        widgets::test::keyClick(tree, Qt::Key_Right);
        EXPECT_TRUE(tree->isExpanded(grid.recordIndex(detail.DTVOPInvoice, 1)));
        EXPECT_FALSE(tree->isExpanded(grid.recordIndex(detail.DTVOPInvoice, 0)));

        const QModelIndex contract = grid.recordIndex(detail.DTVInvoiceContrato, 1);
        ASSERT_TRUE(contract.isValid());
        tree->setCurrentIndex(contract);
        EXPECT_EQ(detail.RecordInvoiceOP, 1);
        widgets::test::keyClick(tree, Qt::Key_Left);
        EXPECT_FALSE(tree->isExpanded(grid.recordIndex(detail.DTVOPInvoice, 1)));
    });
}

// With no payment order current the arrows find no link and nothing fails.
TEST_F(PaymentOrderLinks, ArrowsWithoutPaymentOrderDoNothing)
{
    onPaymentOrdersTab(OrderWithProformaAndThreeInvoices, [](Detail &detail) {
        showPaymentOrder(detail, 0);
        for (int key : {Qt::Key_Right, Qt::Key_Left})
            widgets::test::keyClick(detail.cxGridOPInvoice->tree(), key);
        EXPECT_EQ(detail.RecordInvoiceOP, -1);
        int key = Qt::Key_Right;
        detail.RecordInvoiceOP = 5; // a link no longer shown
        detail.DTVOPInvoiceKeyDown(key);
        EXPECT_EQ(key, Qt::Key_Right);
    });
}

} // namespace
} // namespace zelta::exportorders::test

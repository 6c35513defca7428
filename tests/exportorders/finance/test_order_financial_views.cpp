// What an export order is worth and what its payment orders brought: the summary on "Financeiro" and in the
// payment-order panel, the payment orders of the order with the focused one's movements, and the sums per bank
// history. Demo order 1: payment order 2401 (advance 50 000, balance 100 000, a debit of 35 and a credit of
// 120), 2402 (a debit of 15 only) and 2403 (an untyped item of 10 000 and a credit of 40).
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/orders/OrderFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using Detail = TF_OrdemVendaExportacaoDetalhe;

class FinancialViews : public OrderTest
{
protected:
    void onTab(qint64 order, QWidget *Detail::*tab, const std::function<void(Detail &)> &action)
    {
        if (!list)
            openList();
        editOrder(order, [&](Detail &detail) {
            widgets::test::activate(&detail);
            detail.PageControl1->setCurrentWidget(detail.*tab);
            action(detail);
            detail.B_Sair->click();
        });
    }
};

// Each row of a dataset as the display texts of `fields`, joined by '|'.
QStringList shown(data::Query &rows, std::initializer_list<const char *> fields)
{
    QStringList result;
    const int at = rows.recNo();
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList values;
        for (const char *name : fields)
            values << rows.fieldByName(QLatin1String(name)).displayText();
        result << values.join(u'|');
    }
    if (at > 0)
        rows.setRecNo(at);
    return result;
}

QStringList summary(Detail &detail)
{
    return shown(*detail.Q_ResumoFinanceiro,
                 {"VALOR_ESTIMADO_PREVISTO", "VALOR_ADTO_PREVISTO", "VALOR_SALDO_PREVISTO", "VALOR_ADTO_RECEBIDO",
                  "VALOR_SLD_RECEBIDO", "VALOR_MOV_DEBITO", "VALOR_MOV_CREDITO", "VALOR_TOTAL_LIQUIDO_OP"});
}

QStringList movements(Detail &detail)
{
    return shown(*detail.qryMovimentacaoFinanceira, {"DESC_HISTORICO", "DESC_TIPO_ESPECIE", "NUMERO_CONTA", "VALOR"});
}

// Order 1 is worth 10 000.00 planned with 30 % in advance; the untyped item of 2403 counts as an advance.
TEST_F(FinancialViews, SummaryOfPlannedAndReceived)
{
    // The items are replaced: the counter-marks let go of theirs first.
    session->execute(
        QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM WHERE ID_ORDEM_VENDA_ITEM IN "
                       "(SELECT ID_ORDEM_VENDA_ITEM FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1)"));
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1"));
    session->execute(QStringLiteral(
        "INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, QUANTIDADE, VALOR_UNITARIO) "
        "VALUES (900, 1, 1000, 7.5)"));
    session->execute(QStringLiteral(
        "INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, QUANTIDADE, VALOR_UNITARIO) "
        "VALUES (901, 1, 250, 10)"));
    onTab(OrderWithProformaAndThreeInvoices, &Detail::TabFinanceiro, [](Detail &detail) {
        EXPECT_EQ(summary(detail), QStringList{"10.000,00 |3.000,00 |7.000,00 |60.000,00 |100.000,00 |50,00 |160,00 "
                                               "|160.110,00 "});
        EXPECT_EQ(detail.findChild<QLabel *>(QStringLiteral("dbVALOR_SALDO_RECEBIDO"))->text(),
                  QStringLiteral("-150.000,00 "));
    });
}

// An order without items or payment orders shows zeros and empty lists.
TEST_F(FinancialViews, OrderWithoutItemsOrPaymentOrdersShowsZeros)
{
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 6"));
    onTab(OrderIndirectPurchase, &Detail::tabOrdensPagamento, [](Detail &detail) {
        EXPECT_EQ(summary(detail), QStringList{"0,00 |0,00 |0,00 |0,00 |0,00 |0,00 |0,00 |0,00 "});
        EXPECT_TRUE(detail.Q_OrdensPagamento->isEmpty());
        EXPECT_TRUE(detail.qryMovimentacaoFinanceira->isEmpty());
        EXPECT_EQ(detail.ordemPagamentoAtual(), 0);
        EXPECT_EQ(detail.lblAdiantamentos->text(), QStringLiteral("Adiantamentos ()"));
    });
}

// The payment orders linked by an item, a movement or both, each once; the first is current, and a click on
// another shows its movements and its (no) invoice links.
TEST_F(FinancialViews, MovementsFollowTheClickedPaymentOrder)
{
    onTab(OrderWithProformaAndThreeInvoices, &Detail::tabOrdensPagamento, [](Detail &detail) {
        EXPECT_EQ(shown(*detail.Q_OrdensPagamento,
                        {"NUMERO_ORDEM_PAGAMENTO", "DESCRICAO_BANCO", "NUMERO_CONTA", "DESCRICAO_MOEDA", "VALOR"}),
                  (QStringList{"2401|BANCO DO BRASIL S.A.|12345-6|US$ - DÓLAR AMERICANO|150.000,00",
                               "2402|ITAÚ UNIBANCO S.A.|98765-0|US$ - DÓLAR AMERICANO|20.000,00",
                               "2403|BANCO DO BRASIL S.A.||US$ - DÓLAR AMERICANO|10.000,00"}));
        EXPECT_EQ(detail.ordemPagamentoAtual(), 1);
        EXPECT_EQ(movements(detail),
                  (QStringList{"JUROS RECEBIDOS|CRE|98765-0|120,00", "TARIFA BANCÁRIA|DEB|12345-6|35,00"}));
        EXPECT_EQ(detail.qryOPInvoice->recordCount(), 2);
        EXPECT_EQ(detail.lblTotalLiquido->text(), QStringLiteral("Total Líquido (US$)"));

        widgets::Grid &grid = *detail.cxGridOrdensPagamento;
        QTreeView *tree = grid.tree();
        widgets::test::mouseClick(tree->viewport(), tree->visualRect(grid.recordIndex(grid.rootView(), 1)).center());
        EXPECT_EQ(detail.ordemPagamentoAtual(), 2);
        EXPECT_EQ(movements(detail), QStringList{"TARIFA BANCÁRIA|DEB||15,00"});
        EXPECT_TRUE(detail.qryOPInvoice->isEmpty());
        EXPECT_EQ(shown(*detail.qryResumoFinanceiroHistorico, {"DESC_HISTORICO", "DESC_TIPO_ESPECIE", "VALOR"}),
                  (QStringList{"JUROS RECEBIDOS|CRE|160,00", "TARIFA BANCÁRIA|DEB|50,00"}));
    });
}

// The account column and the summary panel show exactly where the company follows the order's finances on its
// payment orders (company 3); there "Financeiro" is hidden.
TEST_F(FinancialViews, PanelFollowsTheCompanysControlFlag)
{
    struct Case
    {
        qint64 order;
        bool control;
    };
    openList();
    for (const Case c : {Case{OrderWithProformaAndThreeInvoices, false}, Case{OrderDuzaDone, true}}) {
        SCOPED_TRACE(c.order);
        if (c.control) {
            list->DBLookupComboBox1->setKeyValue(QStringLiteral("3"));
            emit list->DBLookupComboBox1->closedUp();
        }
        onTab(c.order, &Detail::tabOrdensPagamento, [&](Detail &detail) {
            EXPECT_EQ(detail.pnlResumoFinanceiroOP->isVisibleTo(&detail), c.control);
            EXPECT_EQ(detail.cxGridOrdensPagamentoDBBandedTableView1->columnByField(QStringLiteral("NUMERO_CONTA"))
                          ->isVisible(),
                      c.control);
            EXPECT_EQ(widgets::isTabPageVisible(detail.TabFinanceiro), !c.control);
        });
    }
}

} // namespace
} // namespace zelta::exportorders::test

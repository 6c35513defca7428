// The "Produtos" tab of the export order detail window: the order's items with their totals and the
// order's advance, loaded once per order and never shown for another order.
#include "tests/exportorders/ItemsFixture.h"

namespace zelta::exportorders::test {
namespace {

TEST_F(ItemsTest, TheTabListsTheOrdersItemsWithTotalsAndAdvanceOncePerOrder)
{
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        EXPECT_EQ(gridRows(*detail.DTVProduto, {"CODIGO_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL"}),
                  (QStringList{"10101|5.000,000|7,90000|39.500,00000", "10102|5.400,000|5,10000|27.540,00000",
                               "20301|4.000,000|2,90000|11.600,00000"}));
        // 30 % of the whole order (78 640.00), on every row.
        EXPECT_EQ(detail.dbTotalAdiantamento->text(), QStringLiteral("23.592,00"));
        EXPECT_EQ(detail.DTVProduto->footerText(detail.DTVProduto->columnByField(QStringLiteral("VALOR_TOTAL"))),
                  QStringLiteral("78.640,00"));
        detail.PageControl1->setCurrentWidget(detail.TabDados);
        detail.PageControl1->setCurrentWidget(detail.TabProdutos);
    });
    EXPECT_EQ(statementCount(QStringLiteral("TOTAL_ADIANTAMENTO")), 1);
    // The next order shown starts without the items of this one and loads its own.
    editOrder(OrderInProduction, [&](Detail &detail) {
        EXPECT_FALSE(detail.Q_Produto->isActive());
        detail.PageControl1->setCurrentWidget(detail.TabProdutos);
        EXPECT_EQ(gridRows(*detail.DTVProduto, {"CODIGO_PRODUTO", "QUANTIDADE"}), QStringList{"10101|2.000,000"});
        leaveWithoutSaving(detail);
    });
}

} // namespace
} // namespace zelta::exportorders::test

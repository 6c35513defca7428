// The container level of the "Invoices" tab: the order's containers under their invoices, read with the tab
// and dropped when the window starts on another order.
#include "tests/exportorders/ContainerFixture.h"

namespace zelta::exportorders::test {
namespace {

class ContainerLevelTest : public ContainerTest
{
protected:
    // Walks the query from first() to eof in its own order, so the expected lists fix the order of
    // the rows as well as their content. The walk moves the tab's own cursor, so a caller that
    // needs a particular container must position on it again.
    static QStringList containerIds(Detail &detail)
    {
        QStringList ids;
        data::Query &containers = *detail.Q_Container;
        for (containers.first(); !containers.eof(); containers.next())
            ids << containers.fieldByName(QStringLiteral("ID_CONTAINER")).asString();
        return ids;
    }
};

TEST_F(ContainerLevelTest, TabShowsTheContainersUnderTheirInvoiceAndAnotherOrderStartsWithoutThem)
{
    openList();
    editOrder(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        // 7 comes before 6: the rows are not sorted by container id.
        EXPECT_EQ(containerIds(detail), (QStringList{"1", "2", "5", "7", "6"}));
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(double(InvoiceAir))));
        QStringList shown;
        // recNo() counts from 1 while the view counts its rows from 0, so the invoice found by
        // locate() is passed as recNo() - 1.
        for (int row : detail.DTVInvoice->detailRows(detail.Q_Invoice->recNo() - 1, detail.DTVContainer))
            shown << detail.DTVContainer->cellText(
                row, detail.DTVContainer->columnByField(QStringLiteral("NUMERO_CONTAINER")));
        EXPECT_EQ(shown, (QStringList{"OSLU 765432-1", "OSLU 246813-5", "OSLU 975310-8"}));
        focusContainer(detail, WarehouseReadyForNote);
        EXPECT_EQ(detail.cxGrid1->focusedView(), detail.DTVContainer);
        detail.B_Sair->click();
    });
    editOrder(OrderWithoutContract, [&](Detail &detail) {
        // Checked before the tab is selected, since showing it reads the containers: the first
        // order's five must already be gone here.
        EXPECT_FALSE(detail.Q_Container->isActive());
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        EXPECT_EQ(containerIds(detail), QStringList{});
        detail.B_Sair->click();
    });
}

} // namespace
} // namespace zelta::exportorders::test

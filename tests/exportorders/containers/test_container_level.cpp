// The container level of the "Invoices" tab: the order's containers under their invoices, read with the tab
// and dropped when the window starts on another order.
#include "tests/exportorders/containers/ContainerFixture.h"

#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

class ContainerLevelTest : public ContainerTest
{
protected:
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
        EXPECT_EQ(containerIds(detail), (QStringList{"1", "2", "5", "7", "6"}));
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(double(InvoiceAir))));
        QStringList shown;
        for (int row : detail.DTVInvoice->detailRows(detail.Q_Invoice->recNo() - 1, detail.DTVContainer))
            shown << detail.DTVContainer->cellText(
                row, detail.DTVContainer->columnByField(QStringLiteral("NUMERO_CONTAINER")));
        EXPECT_EQ(shown, (QStringList{"OSLU 765432-1", "OSLU 246813-5", "OSLU 975310-8"}));
        focusContainer(detail, WarehouseReadyForNote);
        EXPECT_EQ(detail.cxGrid1->focusedView(), detail.DTVContainer);
        // Enter stays in the grid, whose container level moves it from cell to cell.
        widgets::test::activate(&detail);
        widgets::user::pressKey(detail.cxGrid1->tree(), Qt::Key_Return);
        EXPECT_TRUE(detail.cxGrid1->isAncestorOf(QApplication::focusWidget()));
        detail.B_Sair->click();
    });
    editOrder(OrderMaskedReference, [&](Detail &detail) {
        EXPECT_FALSE(detail.Q_Container->isActive());
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        EXPECT_EQ(containerIds(detail), QStringList{});
        detail.B_Sair->click();
    });
}

// "Inclui Item" and "Exclui Item" by the current container and the integration queue: a container with a sales
// note or order is not deleted here; a company whose invoices and containers the queue owns changes neither;
// nor does a user who may only read (the window's read-only mode holds when a container gets the focus).
TEST_F(ContainerLevelTest, AddAndDeleteFollowTheContainerAndTheIntegration)
{
    const struct
    {
        int order, container;
        bool queueOwnsContainers, readOnlyUser;
        bool add, remove;
    } cases[] = {
        {OrderWithProformaAndThreeInvoices, LocalTwoCompanies, false, false, true, true},
        {OrderWithProformaAndThreeInvoices, ReleasedPickedInvoiced, false, false, true, false},
        {OrderDuzaDone, DuzaCompanyLocal, false, false, true, true},
        {OrderDuzaDone, DuzaCompanyLocal, true, false, false, false},
        {OrderWithProformaAndThreeInvoices, LocalTwoCompanies, false, true, false, false},
    };
    const QString user = session->state().user;
    for (const auto &c : cases) {
        session->state().user = c.readOnlyUser ? QStringLiteral("CONSULTA") : user;
        session->execute(QStringLiteral("UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET DUZA_PERMITE_EDITAR_CONTAINER = :P "
                                        "WHERE CODIGO_EMPRESA = 3"),
                         {{QStringLiteral("P"), c.queueOwnsContainers ? 0 : 1}});
        onInvoicesTab(c.order, [&](Detail &detail) {
            focusContainer(detail, c.container);
            EXPECT_EQ(detail.b_adiciona->isEnabled(), c.add) << c.container << c.queueOwnsContainers;
            EXPECT_EQ(detail.b_exclui->isEnabled(), c.remove) << c.container << c.queueOwnsContainers;
            EXPECT_EQ(detail.Exclui1->isEnabled(), c.remove) << c.container << c.queueOwnsContainers;
            if (c.readOnlyUser) {
                for (QToolButton *button : {detail.b_modifica, detail.b_LiberarExpedicao, detail.b_LiberarFaturamento,
                                            detail.b_MoverContainer, detail.b_CopiarContainer})
                    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
            }
        });
    }
}

// A warehouse container opens its warehouse, carrier, plate and (without lines) note cells, in grey; a plant
// container locks them in the view's colour. The freight column follows the FOB-based valuation.
TEST_F(ContainerLevelTest, WarehouseCellsAndFreightColumnFollowTheContainerAndTheParameters)
{
    session->execute(QStringLiteral(
        "UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = 1 WHERE CODIGO_EMPRESA = 1"));
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        const auto cell = [&](const char *name) {
            const widgets::GridColumn *column = detail.DTVContainer->columnByField(QLatin1String(name));
            return QStringLiteral("%1 %2").arg(column->isReadOnly() ? QStringLiteral("locked") : QStringLiteral("open"),
                                               column->contentStyle().background.name());
        };
        focusContainer(detail, WarehouseReadyForNote);
        for (const char *name : {"ID_ARMAZEM_EXPORTACAO", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "NOTA_SAIDA"})
            EXPECT_EQ(cell(name), QStringLiteral("open #cfcfcf")) << name;
        focusContainer(detail, LocalTwoCompanies);
        for (const char *name : {"ID_ARMAZEM_EXPORTACAO", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "NOTA_SAIDA"})
            EXPECT_EQ(cell(name), QStringLiteral("locked #dfdfff")) << name;
        focusContainer(detail, ReleasedPickedInvoiced);
        EXPECT_EQ(cell("DATA_CARREGAMENTO"), QStringLiteral("locked #cfcfcf"));
        EXPECT_FALSE(detail.DTVContainer->columnByField(QStringLiteral("VALOR_FRETE"))->isVisible());
    });
}

// A click on a container under another invoice stands both lists on it, although the invoice's own scroll
// changes the invoice columns (road transport) and so rebuilds the grid on the way.
TEST_F(ContainerLevelTest, FocusingAContainerOfAnotherInvoiceMovesBothLists)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(double(InvoiceRoad))));
        const int invoiceRow = detail.Q_Invoice->recNo() - 1;
        ASSERT_TRUE(
            detail.Q_Container->locate(QStringLiteral("ID_CONTAINER"), data::Variant(double(LocalTwoCompanies))));
        const int containerRow = detail.Q_Container->recNo() - 1;
        detail.Q_Invoice->first();
        detail.Q_Container->first();
        detail.cxGrid1->setRecordExpanded(detail.DTVInvoice, invoiceRow, true);
        widgets::user::focus(detail.cxGrid1->tree());
        detail.cxGrid1->tree()->setCurrentIndex(detail.cxGrid1->recordIndex(detail.DTVContainer, containerRow));
        QApplication::processEvents();
        EXPECT_EQ(detail.Q_Invoice->fieldByName(QStringLiteral("ID_INVOICE")).asInteger(), InvoiceRoad);
        EXPECT_EQ(detail.Q_Container->fieldByName(QStringLiteral("ID_CONTAINER")).asInteger(), LocalTwoCompanies);
        EXPECT_TRUE(detail.b_LiberarExpedicao->isEnabled());
    });
}

} // namespace
} // namespace zelta::exportorders::test

// The release of a container for shipping and for billing from the "Invoices" tab, its undo, the buttons'
// modes and enabling, and the refusals of the container package.
#include "tests/exportorders/containers/ContainerFixture.h"

#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using namespace widgets::ModalResult;

class ContainerReleaseTest : public ContainerTest
{
protected:
    static QString state(const QToolButton *button)
    {
        return (button->isEnabled() ? QStringLiteral("on ") : QStringLiteral("off ")) + button->toolTip();
    }
    // Shipping and billing buttons as the focused container leaves them.
    static QStringList buttons(Detail &detail)
    {
        return {state(detail.b_LiberarExpedicao), state(detail.b_LiberarFaturamento)};
    }
};

// 'L' never offers billing, 'T' never shipping; a picked batch locks shipping and its undo; a sales note
// locks billing; the focus handling and the current-row handling agree (the code, not the description).
TEST_F(ContainerReleaseTest, ButtonsFollowStuffingBatchesAndNotes)
{
    const struct
    {
        int container;
        QStringList expected;
    } cases[] = {
        {LocalTwoCompanies, {"on Liberar para expedição", "off Liberar para o Faturamento"}},
        {WarehouseReadyForNote, {"off Liberar para expedição", "on Liberar para o Faturamento"}},
        {ReleasedPickedInvoiced,
         {"off Desfazer liberação para expedição", "off Desfazer liberação para o Faturamento"}},
    };
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        for (const auto &c : cases) {
            focusContainer(detail, c.container);
            EXPECT_EQ(buttons(detail), c.expected) << c.container;
            detail.DTVContainerCanFocusRecord(detail.Q_Container->recNo() - 1);
            EXPECT_EQ(buttons(detail), c.expected) << c.container << " (focus check)";
        }
    });
}

// A sales order 0 counts as none, as Null does: the buttons offer the release, and the click asks for it.
TEST_F(ContainerReleaseTest, SalesOrderZeroCountsAsNotReleased)
{
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 0 WHERE ID_CONTAINER = 6"));
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, LocalTwoCompanies);
        EXPECT_EQ(buttons(detail), (QStringList{"on Liberar para expedição", "off Liberar para o Faturamento"}));
        responder.answer(QStringLiteral("Deseja liberar para expedição o container OSLU 135792-4 ?"), No);
        detail.b_LiberarExpedicao->click();
        EXPECT_TRUE(responder.allAnswered());
    });
}

TEST_F(ContainerReleaseTest, ShippingReleaseAndUndoGoThroughThePackageAndReadTheListAgain)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, LocalTwoCompanies);
        responder.answer(QStringLiteral("Deseja liberar para expedição o container OSLU 135792-4 ?"), Yes);
        responder.answer(QStringLiteral("Liberado para expedição com sucesso !"), Ok);
        detail.b_LiberarExpedicao->click();
        const QString order = containerValue(LocalTwoCompanies, "SEQUENCIAL_PEDIDO");
        ASSERT_FALSE(order.isEmpty());
        EXPECT_EQ(detail.Q_Container->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString(), order);
        EXPECT_EQ(state(detail.b_LiberarExpedicao), QStringLiteral("on Desfazer liberação para expedição"));

        responder.answer(QStringLiteral("Deseja cancelar a liberação da expedição do container OSLU 135792-4 ?"), Yes);
        responder.answer(QStringLiteral("Cancelado a liberação da expedição com sucesso !"), Ok);
        detail.LiberarDesfazerLiberaodaExpedio1->trigger();
        EXPECT_EQ(containerValue(LocalTwoCompanies, "SEQUENCIAL_PEDIDO"), QString());
        EXPECT_TRUE(detail.Q_Container->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).isNull());
        EXPECT_EQ(state(detail.b_LiberarExpedicao), QStringLiteral("on Liberar para expedição"));
    });
}

// Another user picked a batch after the list was read: the click reads the container again and stops.
TEST_F(ContainerReleaseTest, ABatchPickedMeanwhileEndsTheShippingClickSilently)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, LocalTwoCompanies);
        responder.answer(QStringLiteral("Deseja liberar para expedição o container OSLU 135792-4 ?"), Yes);
        responder.answer(QStringLiteral("Liberado para expedição com sucesso !"), Ok);
        detail.b_LiberarExpedicao->click();
        session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                                        "SEQUENCIAL_ITEM_PEDIDO) SELECT 990, MIN(SEQUENCIAL_ITEM_PEDIDO) FROM "
                                        "ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                         {{QStringLiteral("P"), containerValue(LocalTwoCompanies, "SEQUENCIAL_PEDIDO")}});
        detail.b_LiberarExpedicao->click();
        EXPECT_FALSE(detail.b_LiberarExpedicao->isEnabled());
        EXPECT_FALSE(containerValue(LocalTwoCompanies, "SEQUENCIAL_PEDIDO").isEmpty());
    });
}

// A package refusal shows its text after the window's own, and leaves the container as it was.
TEST_F(ContainerReleaseTest, APackageRefusalShowsTheDatabaseMessage)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, IndirectExportWithoutLine); // 'L', no product line
        responder.answer(QStringLiteral("Deseja liberar para expedição o container OSLU 975310-8 ?"), Yes);
        responder.answer(QStringLiteral("Problemas ao Liberar o Container para expedição !\r"
                                        "ORA-20003: Container sem produtos."),
                         Ok);
        detail.b_LiberarExpedicao->click();
        EXPECT_EQ(containerValue(IndirectExportWithoutLine, "SEQUENCIAL_PEDIDO"), QString());
    });
}

// Billing: the origin-port warning by the invoice's mode comes after the confirmation and stops the release.
TEST_F(ContainerReleaseTest, BillingWithoutOriginPlaceWarnsByTransportMode)
{
    const struct
    {
        const char *mode;
        const char *place;
    } cases[] = {{"M", "o Porto Origem"}, {"A", "o Aeroporto Origem"}, {"R", "o Local de Embarque"}};
    for (const auto &c : cases) {
        session->execute(QStringLiteral("UPDATE ZELTA_VEN.INVOICE SET PORTO_ORIGEM = NULL, MODO_TRANSPORTE = :M "
                                        "WHERE ID_INVOICE = 2"),
                         {{QStringLiteral("M"), QString::fromLatin1(c.mode)}});
        onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
            focusContainer(detail, WarehouseWithLine);
            responder.answer(QStringLiteral("Deseja liberar para o faturamento o container OSLU 765432-1 ?"), Yes);
            responder.answer(QStringLiteral("Antes de liberar o container para o faturamento, é necessário informar "
                                            "%1 da invoice!")
                                 .arg(QLatin1String(c.place)),
                             Ok);
            detail.b_LiberarFaturamento->click();
        });
        EXPECT_EQ(containerValue(WarehouseWithLine, "SEQUENCIAL_PEDIDO"), QString()) << c.mode;
    }
}

TEST_F(ContainerReleaseTest, BillingReleaseAndUndo)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, WarehouseWithLine);
        responder.answer(QStringLiteral("Deseja liberar para o faturamento o container OSLU 765432-1 ?"), Yes);
        responder.answer(QStringLiteral("Liberado para o faturamento com sucesso !"), Ok);
        detail.b_LiberarFaturamento->click();
        EXPECT_FALSE(containerValue(WarehouseWithLine, "SEQUENCIAL_PEDIDO").isEmpty());
        EXPECT_EQ(state(detail.b_LiberarFaturamento), QStringLiteral("on Desfazer liberação para o Faturamento"));
        responder.answer(QStringLiteral("Deseja cancelar a liberação do faturamento do container OSLU 765432-1 ?"),
                         Yes);
        responder.answer(QStringLiteral("Cancelado a liberação do faturamento com sucesso !"), Ok);
        detail.b_LiberarFaturamento->click();
        EXPECT_EQ(containerValue(WarehouseWithLine, "SEQUENCIAL_PEDIDO"), QString());
        EXPECT_EQ(state(detail.b_LiberarFaturamento), QStringLiteral("on Liberar para o Faturamento"));
    });
}

// A container is deleted from the tab at once; one with dependent rows is refused by the database and comes back.
TEST_F(ContainerReleaseTest, DeleteWritesAtOnceOrGivesTheRowBack)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, WarehouseReadyForNote);
        responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
        detail.b_exclui->click();
        EXPECT_EQ(rows(QStringLiteral("SELECT ID_CONTAINER FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = 5")),
                  QStringList{});
        focusContainer(detail, IndirectExportWithoutLine);
        responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
        detail.b_exclui->click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().contains(QStringLiteral("ORA-02292"))) << errors.front().toStdString();
        errors.clear();
        EXPECT_TRUE(detail.Q_Container->locate(QStringLiteral("ID_CONTAINER"), data::Variant(7.0)));
        EXPECT_EQ(containerValue(IndirectExportWithoutLine, "ID_CONTAINER"), QStringLiteral("7"));
    });
}

} // namespace
} // namespace zelta::exportorders::test

// Containers edited in their own cells on the "Invoices" tab, as a user types them: each cell written into
// the container list, the row stored when the user leaves it, a refused row kept in edit with what was
// typed, Enter from cell to cell, and the lookup cells answering F3 only while their button is enabled.
#include "tests/exportorders/containers/ContainerFixture.h"

#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;

class ContainerCellsTest : public ContainerTest
{
protected:
    static widgets::GridColumn *cell(Detail &detail, const char *fieldName)
    {
        return detail.DTVContainer->columnByField(QLatin1String(fieldName));
    }

    // Types into the focused container's cell; false when the cell opens no editor.
    static bool typeIntoContainer(Detail &detail, const char *fieldName, const QString &text)
    {
        return widgets::test::typeIntoCell(*detail.cxGrid1, cell(detail, fieldName), text) != nullptr;
    }
};

// The row's first typed cell puts the container list in edit: Enter still goes on to the next cell's editor,
// the focus kept in the grid.
TEST_F(ContainerCellsTest, TypedCellsAreStoredWhenTheRowIsLeftAndEnterGoesToTheNextCell)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, WarehouseReadyForNote);
        ASSERT_TRUE(typeIntoContainer(detail, "LACRE", QStringLiteral("OS1111111")));
        EXPECT_EQ(detail.cxGrid1->focusedColumn(), cell(detail, "LACRE_SIF"));
        EXPECT_TRUE(detail.cxGrid1->isEditing());
        EXPECT_TRUE(detail.cxGrid1->isAncestorOf(QApplication::focusWidget()));
        // The plate is typed in upper case.
        ASSERT_TRUE(typeIntoContainer(detail, "PLACA_VEICULO", QStringLiteral("rkt-9z99")));
        EXPECT_EQ(containerValue(WarehouseReadyForNote, "LACRE"), QStringLiteral("OS2468135")) << "not yet stored";
        leaveForTheInvoice(detail);
        EXPECT_EQ(containerValue(WarehouseReadyForNote, "LACRE"), QStringLiteral("OS1111111"));
        EXPECT_EQ(containerValue(WarehouseReadyForNote, "PLACA_VEICULO"), QStringLiteral("RKT-9Z99"));
        EXPECT_FALSE(detail.Q_Container->isEditing());
        // A cell the container level reads only takes no typing.
        focusContainer(detail, WarehouseReadyForNote);
        EXPECT_FALSE(typeIntoContainer(detail, "DESCRICAO_ARMAZEM", QStringLiteral("X")));
    });
}

// The four warehouse fields are checked when the row is left: refused, the row stays in edit with what was
// typed and keeps the focus; a carrier typed in its cell must be active.
TEST_F(ContainerCellsTest, ARefusedRowStaysInEditWithWhatWasTyped)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, WarehouseReadyForNote);
        ASSERT_TRUE(typeIntoContainer(detail, "LACRE_SIF", QStringLiteral("SIF-77")));
        ASSERT_TRUE(typeIntoContainer(detail, "LACRE", QString()));
        responder.answer(QStringLiteral("Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são "
                                        "obrigatórios! Verifique se todos estão preenchidos! "),
                         Ok);
        leaveForTheInvoice(detail);
        EXPECT_TRUE(detail.Q_Container->isEditing());
        EXPECT_EQ(detail.Q_Container->fieldByName(QStringLiteral("LACRE_SIF")).asString(), QStringLiteral("SIF-77"));
        EXPECT_TRUE(detail.Q_Container->fieldByName(QStringLiteral("LACRE")).isNull());
        EXPECT_EQ(detail.cxGrid1->focusedView(), detail.DTVContainer);
        EXPECT_EQ(containerValue(WarehouseReadyForNote, "LACRE"), QStringLiteral("OS2468135"));
        EXPECT_EQ(containerValue(WarehouseReadyForNote, "LACRE_SIF"), QString());

        responder.answer(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                                        "Cadastro de Entidades! "),
                         Ok);
        typeIntoContainer(detail, "SEQUENCIAL_TRANSPORTADORA", QString::number(InactiveCarrier));
        EXPECT_EQ(detail.Q_Container->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).asInteger(),
                  ActiveCarrier);
        detail.Q_Container->cancel();
    });
}

// F3 in a lookup cell opens its lookup only while the cell's button is enabled: a local container's
// warehouse cell answers nothing, a warehouse container's takes the chosen warehouse.
TEST_F(ContainerCellsTest, LookupCellsAnswerF3OnlyWhileTheirButtonIsEnabled)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, LocalTwoCompanies);
        pressF3InContainerCell(detail, "ID_ARMAZEM_EXPORTACAO"); // no lookup: the responder would see a window
        EXPECT_FALSE(detail.Q_Container->isEditing());

        focusContainer(detail, WarehouseReadyForNote);
        pickInLookup(QString::number(OtherWarehouse));
        pressF3InContainerCell(detail, "ID_ARMAZEM_EXPORTACAO");
        EXPECT_EQ(detail.Q_Container->fieldByName(QStringLiteral("DESCRICAO_ARMAZEM")).asString(),
                  QStringLiteral("ARMAZÉM GERAL PARANAGUÁ"));
        leaveForTheInvoice(detail);
        EXPECT_EQ(containerValue(WarehouseReadyForNote, "ID_ARMAZEM_EXPORTACAO"), QString::number(OtherWarehouse));
    });
}

// A lookup cell typed as the row's first change completes the row as when another cell was typed first, and
// is stored when the row is left: the warehouse with its name, the carrier with its name, an emptied
// remittance note.
TEST_F(ContainerCellsTest, ALookupCellTypedAsTheRowsFirstChangeIsStored)
{
    session->execute(
        QStringLiteral("UPDATE ZELTA_VEN.CONTAINER SET SEQUENCIAL_NOTA_REMESSA = %1 WHERE ID_CONTAINER = %2")
            .arg(RemittanceNote)
            .arg(WarehouseReadyForNote));
    const struct
    {
        const char *cell;
        QString typed;
        const char *nameField; // the row's field the cell fills
        QString name;
        const char *stored; // the column of the container it writes
        QString value;
    } cases[] = {
        {"ID_ARMAZEM_EXPORTACAO", QString::number(OtherWarehouse), "DESCRICAO_ARMAZEM",
         QStringLiteral("ARMAZÉM GERAL PARANAGUÁ"), "ID_ARMAZEM_EXPORTACAO", QString::number(OtherWarehouse)},
        {"SEQUENCIAL_TRANSPORTADORA", QString::number(ActiveCarrier), "RAZAO_SOCIAL_TRANSPORTADORA",
         QStringLiteral("TRANSPORTES FRIO SUL LTDA."), "SEQUENCIAL_TRANSPORTADORA", QString::number(ActiveCarrier)},
        {"NOTA_SAIDA", QString(), "SEQUENCIAL_NOTA_REMESSA", QString(), "SEQUENCIAL_NOTA_REMESSA", QString()},
    };
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.cell);
            focusContainer(detail, WarehouseReadyForNote);
            ASSERT_FALSE(detail.Q_Container->isEditing());
            ASSERT_TRUE(typeIntoContainer(detail, c.cell, c.typed));
            EXPECT_EQ(detail.Q_Container->fieldByName(QLatin1String(c.nameField)).asString(), c.name);
            leaveForTheInvoice(detail);
            EXPECT_FALSE(detail.Q_Container->isEditing());
            EXPECT_EQ(containerValue(WarehouseReadyForNote, c.stored), c.value);
        }
    });
}

// A user without the update right edits no container cell: the cells open no editor and the lookups answer
// nothing, as the release, move and copy buttons stay off.
TEST_F(ContainerCellsTest, WithoutTheUpdateRightNoCellTakesInput)
{
    session->execute(QStringLiteral("UPDATE ZELTA.USUARIO_PERMISSAO SET NO_UPDATE = 1 WHERE USUARIO = 'ZELTA'"));
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, WarehouseReadyForNote);
        EXPECT_FALSE(typeIntoContainer(detail, "LACRE", QStringLiteral("OS1111111")));
        pressF3InContainerCell(detail, "ID_ARMAZEM_EXPORTACAO"); // no lookup: the responder would see a window
        EXPECT_FALSE(detail.Q_Container->isEditing());
        EXPECT_FALSE(detail.b_LiberarFaturamento->isEnabled());
    });
}

} // namespace
} // namespace zelta::exportorders::test

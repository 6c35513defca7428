// Order 1's containers walked end to end as a user works them on the "Invoices" tab: a remittance note chosen
// in a container's cell, billing release and its undo, a shipping release, a new container refused and then
// stored, the product-line locks, two new lines with criteria, a move and a copy; the database read after
// each step.
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheCopiarContainer.h"
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheMoverContainer.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/containers/ContainerFixture.h"

#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;
using Mover = TF_OrdemVendaExportacaoDetalheMoverContainer;
using Copiar = TF_OrdemVendaExportacaoDetalheCopiarContainer;

// The helpers arm the answers or window handlers first and click last: the click opens the modal
// windows and runs what was armed from inside itself, so an answer armed after the click would
// come too late.
class ContainerWalk : public ContainerWindowTest
{
protected:
    // Reads the stored lines of a container from the database rather than from a grid. Each line
    // comes back as one string with its columns joined by "|", so "1|1|2|500|13500" is company 1,
    // shipment sequence 1, product 2, 500 shipped, weight 13500.
    QStringList linesOf(int container)
    {
        // The ordering by sequence and then product fixes the order of the result, which is
        // compared as a whole list.
        return rows(
            QStringLiteral("SELECT CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, SEQUENCIAL_PRODUTO, QUANTIDADE_EXPEDIDO, "
                           "PESO_EXPEDIDO FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :C ORDER BY "
                           "SEQUENCIA_EMBARQUE, SEQUENCIAL_PRODUTO"),
            {{QStringLiteral("C"), container}});
    }

    // Confirms the release (or its undo) of the focused container and acknowledges its message.
    void release(QToolButton *button, const QString &question, const QString &done)
    {
        // The question's text differs between release and undo, so passing the expected one also
        // tells which of the two the same button is about to do.
        responder.answer(question, Yes);
        responder.answer(done, Ok);
        button->click();
    }

    // A new line in the line window: the product picked in its lookup, the quantity typed, stored.
    void addLine(ContainerWindow &window, const QString &company, const QString &product, const QString &quantity)
    {
        // The lambda captures the parameters by reference; this holds because it runs within the
        // click on "b_adiciona" below, before this method returns.
        onLineWindow([&](LineWindow &line) {
            typeAndLeave(line.dbCodEmpresa, company);
            // The pick is armed before the button that opens the lookup is clicked.
            pickInLookup(product);
            line.b_produto->click();
            typeAndLeave(line.dbQtd, quantity);
            line.B_Grava->click();
        });
        window.b_adiciona->click();
    }
};

// The released container's line window opened before a new line of another container leaves that line
// unlocked; after a release the grid stands on the released container, so "Inclui Item" adds a container.
TEST_F(ContainerWalk, OrderOnesContainersFromRemittanceNoteToCopy)
{
    // The five steps share one window and one database state, so their order matters: step 4
    // counts on the note given to container 5 in step 1 and on the release of container 6 in step
    // 3, which is never undone.
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        // 1. Container 5's remittance note chosen with F3 in its cell; leaving the row stores it with the note's
        //    lines, and the invoice's totals follow.
        focusContainer(detail, WarehouseReadyForNote);
        // recNo() counts from 1 and grid rows from 0. The row is kept so that the total is read
        // from the same invoice before and after the note is stored.
        const int invoiceRow = detail.Q_Invoice->recNo() - 1;
        widgets::GridColumn *saleTotal = detail.DTVInvoice->columnByField(QStringLiteral("VALOR_MOEDA_VENDA"));
        const QString totalBefore = detail.DTVInvoice->cellText(invoiceRow, saleTotal);
        pickInLookup(QStringLiteral("15901"));
        pressF3InContainerCell(detail, "NOTA_SAIDA");
        // At this point the choice is checked only in the dataset, by the note's number; the
        // database is read after the row has been left, and there the note is held by its key.
        EXPECT_EQ(detail.Q_Container->fieldByName(QStringLiteral("NOTA_SAIDA")).asString(), QStringLiteral("15901"));
        leaveForTheInvoice(detail);
        EXPECT_EQ(containerValue(WarehouseReadyForNote, "SEQUENCIAL_NOTA_REMESSA"), QString::number(RemittanceNote));
        // The note brings two lines, both under company 1 and shipment sequence 1: product 1 with
        // 480 and weight 12000, product 2 with 500 and weight 13500.
        EXPECT_EQ(linesOf(WarehouseReadyForNote), (QStringList{"1|1|1|480|12000", "1|1|2|500|13500"}));
        // Only a change of the total is required here, not a given amount.
        EXPECT_NE(detail.DTVInvoice->cellText(invoiceRow, saleTotal), totalBefore);

        // 2. Billing release of container 5 and its undo.
        focusContainer(detail, WarehouseReadyForNote);
        release(detail.b_LiberarFaturamento,
                QStringLiteral("Deseja liberar para o faturamento o container OSLU 246813-5 ?"),
                QStringLiteral("Liberado para o faturamento com sucesso !"));
        // A filled SEQUENCIAL_PEDIDO marks the container as released; the undo below must empty it
        // again.
        EXPECT_FALSE(containerValue(WarehouseReadyForNote, "SEQUENCIAL_PEDIDO").isEmpty());
        // The billing release turns both buttons into their undo, the shipping one included,
        // although only the billing button was clicked.
        EXPECT_EQ(detail.b_LiberarExpedicao->toolTip(), QStringLiteral("Desfazer liberação para expedição"));
        EXPECT_EQ(detail.b_LiberarFaturamento->toolTip(), QStringLiteral("Desfazer liberação para o Faturamento"));
        release(detail.b_LiberarFaturamento,
                QStringLiteral("Deseja cancelar a liberação do faturamento do container OSLU 246813-5 ?"),
                QStringLiteral("Cancelado a liberação do faturamento com sucesso !"));
        EXPECT_EQ(containerValue(WarehouseReadyForNote, "SEQUENCIAL_PEDIDO"), QString());
        // The grid's cell is read as well as the table, so an undo that reached the database but
        // left the old order number on screen would fail here.
        EXPECT_EQ(
            detail.DTVContainer->cellText(detail.Q_Container->recNo() - 1,
                                          detail.DTVContainer->columnByField(QStringLiteral("SEQUENCIAL_PEDIDO"))),
            QString());

        // 3. Shipping release of container 6; a new warehouse container refused without its seal, then stored.
        focusContainer(detail, LocalTwoCompanies);
        // The shipping release goes through the other button but fills the same SEQUENCIAL_PEDIDO
        // column as the billing release.
        release(detail.b_LiberarExpedicao, QStringLiteral("Deseja liberar para expedição o container OSLU 135792-4 ?"),
                QStringLiteral("Liberado para expedição com sucesso !"));
        EXPECT_FALSE(containerValue(LocalTwoCompanies, "SEQUENCIAL_PEDIDO").isEmpty());
        EXPECT_EQ(detail.cxGrid1->focusedView(), detail.DTVContainer);
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"), [&](QWidget *shown) {
            auto &window = *static_cast<ContainerWindow *>(shown);
            typeWarehouseContainerWithoutSeal(window, QStringLiteral("WALK 135790-1"));
            // A failed ASSERT inside the helper returns only from the helper. Without this check
            // the handler would go on typing into a half-filled window.
            if (HasFatalFailure())
                return;
            // The refusal must have written nothing. The window is still open at this point, so
            // the missing seal can be typed into the same entry.
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER WHERE NUMERO_CONTAINER = "
                                           "'WALK 135790-1'")),
                      QStringLiteral("0"));
            typeAndLeave(window.dbLacre, QStringLiteral("OS1357901"));
            window.B_Grava->click();
            // The window closes itself once the save succeeds; being hidden is the sign that the
            // second attempt was accepted.
            EXPECT_FALSE(window.isVisible());
        });
        detail.b_adiciona->click();
        EXPECT_EQ(rows(QStringLiteral("SELECT TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_TRANSPORTADORA, LACRE "
                                      "FROM ZELTA_VEN.CONTAINER WHERE NUMERO_CONTAINER = 'WALK 135790-1'")),
                  QStringList{"T|1|311|OS1357901"});

        // 4. The released container 6 and container 5 with its note take no new line; container 6's line
        //    window opens locked. Container 7 gets two lines and the second one its criteria.
        openContainerWindow(detail, LocalTwoCompanies, [&](ContainerWindow &window) {
            EXPECT_FALSE(window.b_adiciona->isEnabled());
            EXPECT_FALSE(window.b_exclui->isEnabled());
            // Armed ahead of the click on "b_altera" below: a released container still lets its
            // line be opened, but with the company and the unit sale price disabled.
            onLineWindow([&](LineWindow &line) {
                EXPECT_FALSE(line.dbCodEmpresa->isEnabled());
                EXPECT_FALSE(line.dbVlrUnitarioVenda->isEnabled());
                leaveWithoutSaving(line);
            });
            window.b_altera->click();
        });
        openContainerWindow(detail, WarehouseReadyForNote, [&](ContainerWindow &window) {
            // The release of container 5 was undone in step 2, so here the remittance note alone
            // keeps lines from being added or deleted.
            EXPECT_FALSE(window.b_adiciona->isEnabled());
            EXPECT_FALSE(window.b_exclui->isEnabled());
        });
        openContainerWindow(detail, IndirectExportWithoutLine, [&](ContainerWindow &window) {
            addLine(window, QStringLiteral("1"), QStringLiteral("10101"), QStringLiteral("1000"));
            addLine(window, QStringLiteral("2"), QStringLiteral("10102"), QStringLiteral("1000"));
            // The second line, of company 2, gets shipment sequence 2. ORDER BY 2 sorts by the
            // second selected column, that sequence.
            EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, QUANTIDADE FROM "
                                          "ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 7 ORDER BY 2")),
                      (QStringList{"1|1|1000", "2|2|1000"}));
            // Puts the cursor on company 2's line, which is the one "b_altera" opens further down
            // and whose key is read next.
            ASSERT_TRUE(window.Q_ContainerProduto->locate(QStringLiteral("CODIGO_EMPRESA"), data::Variant(2.0)));
            const QString line = lineField(window, "ID_CONTAINER_PRODUTO").asString();
            // The nested handlers run from the outside in: "b_altera" opens the line window, its
            // "B_Criterios" opens the criteria window, and each click returns only when the window
            // it opened has been left.
            onLineWindow([&](LineWindow &lineWindow) {
                onCriteriaWindow([&](CriteriaWindow &criteria) {
                    widgets::GridView *view = criteria.cxGrid1DBTableView1;
                    const auto typeCriterion = [&](const char *start, const char *end, const char *quantity) {
                        criteria.b_adiciona->click();
                        // The quantity has to be typed last, because leaving that cell is what
                        // posts the row; the dates must be in place by then.
                        for (auto [name, text] : {std::pair{"DATA_INICIAL", start}, std::pair{"DATA_FINAL", end},
                                                  std::pair{"QUANTIDADE", quantity}})
                            widgets::test::typeIntoCell(*criteria.cxGrid1, view->columnByField(QLatin1String(name)),
                                                        QLatin1String(text)); // Enter past the last cell posts
                    };
                    // The first two criteria add up to 600 + 400 = 1000, exactly the line's
                    // quantity, and are accepted. A third of 1 makes 1001 and is refused, so the
                    // limit itself is still allowed.
                    typeCriterion("01/06/2024", "10/06/2024", "600");
                    typeCriterion("11/06/2024", "12/06/2024", "400");
                    responder.answer(QStringLiteral("A Soma das Quantidades informada nos critérios(1001) ultrapassou "
                                                    "a quantidade do item do container(1000)!"),
                                     Ok);
                    typeCriterion("13/06/2024", "14/06/2024", "1");
                    // Drops the refused row before the stored criteria are read and the products
                    // are ticked.
                    criteria.Q_CriterioExpedicao->cancel();
                    EXPECT_EQ(rows(QStringLiteral("SELECT QUANTIDADE FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER "
                                                  "WHERE ID_CONTAINER_PRODUTO = :L ORDER BY DATA_INICIAL"),
                                   {{QStringLiteral("L"), line.toLongLong()}}),
                              (QStringList{"600", "400"}));
                    // Product 10101 (company 1) ticked gets a copy of the focused criterion; unticked, it goes.
                    ASSERT_TRUE(criteria.Q_Produtos->locate(QStringLiteral("CODIGO_EMPRESA"), data::Variant(1.0)));
                    widgets::GridColumn *tick = criteria.cxGrid2DBTableView1->columnByField(QStringLiteral("ALTERAR"));
                    // Counts company 1 alone, so the two criteria typed for company 2's line stay
                    // out of the result.
                    const QString copies = QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER "
                                                          "WHERE ID_CONTAINER = 7 AND CODIGO_EMPRESA = 1");
                    // The first pass ticks the product and expects one copy; the second presses
                    // Space on the same cell, unticks it and expects none.
                    for (const char *expected : {"1", "0"}) {
                        widgets::user::focus(criteria.cxGrid2->tree());
                        // The focus and the row are set anew on each pass, with the 1-based record
                        // number turned into a 0-based row.
                        criteria.cxGrid2->focusRecord(criteria.Q_Produtos->recNo() - 1, tick);
                        widgets::user::pressKey(criteria.cxGrid2->tree(), Qt::Key_Space);
                        EXPECT_EQ(value(copies), QString::fromLatin1(expected));
                    }
                    criteria.B_Sair->click();
                });
                lineWindow.B_Criterios->click();
                // The container window's own line list must already show the criteria while the
                // line window is still open. Leaving that window without saving does not take them
                // back, since they were stored from the criteria window.
                EXPECT_EQ(lineField(window, "CRITERIOS").asString(), QStringLiteral("Sim"));
                leaveWithoutSaving(lineWindow);
            });
            window.b_altera->click();
        });

        // 5. Container 7 moved to invoice 40/24; container 1 copied twice into invoice 41/24.
        focusContainer(detail, IndirectExportWithoutLine);
        // The dialog's handler and the closing message are both armed before "b_MoverContainer" is
        // clicked.
        onDestinationDialog<Mover>("F_OrdemVendaExportacaoDetalheMoverContainer", QStringLiteral("40/24"));
        responder.answer(QStringLiteral("Container movido de invoice com sucesso !"), Ok);
        detail.b_MoverContainer->click();
        EXPECT_EQ(containerValue(IndirectExportWithoutLine, "ID_INVOICE"), QString::number(InvoiceSea));
        // Besides the table, the open dataset must still find the container, now carrying its new
        // invoice.
        ASSERT_TRUE(detail.Q_Container->locate(QStringLiteral("ID_CONTAINER"), data::Variant(7.0)));
        EXPECT_EQ(detail.Q_Container->fieldByName(QStringLiteral("ID_INVOICE")).asInteger(), InvoiceSea);

        focusContainer(detail, ReleasedPickedInvoiced);
        onDestinationDialog<Copiar>("F_OrdemVendaExportacaoDetalheCopiarContainer", QStringLiteral("41/24"),
                                    [](Copiar &dialog) { typeAndLeave(dialog.AdrockQuantidade, QStringLiteral("2")); });
        responder.answer(QStringLiteral("Cópia efetuada com sucesso !"), Ok);
        detail.b_CopiarContainer->click();
        EXPECT_EQ(
            value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER C WHERE C.ID_INVOICE = 2 AND "
                                 "C.NUMERO_CONTAINER IS NULL AND EXISTS (SELECT 1 FROM ZELTA_VEN.CONTAINER_PRODUTO "
                                 "P WHERE P.ID_CONTAINER = C.ID_CONTAINER)")),
            QStringLiteral("2"));
        // After the copy the invoice list stands on the destination invoice, not on the one the
        // container was copied from.
        EXPECT_EQ(detail.Q_Invoice->fieldByName(QStringLiteral("ID_INVOICE")).asInteger(), InvoiceAir);
    });
}

} // namespace
// An order without containers: each invoice shows its empty container level; clicking the level of 42/24 and
// "Inclui Item" open the container window for a new container, stored under that invoice.
TEST_F(ContainerWalk, TheFirstContainerOfAnOrderIsAddedOnItsInvoicesEmptyLevel)
{
    // Empties the three invoices by moving their containers to the invoice of container 3 instead
    // of deleting them. It runs before the tab is opened, so the grid loads the invoices already
    // empty.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.CONTAINER SET ID_INVOICE = (SELECT ID_INVOICE FROM "
                                    "ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = 3) WHERE ID_INVOICE IN (1, 2, 4)"));
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(double(InvoiceRoad))));
        const int invoiceRow = detail.Q_Invoice->recNo() - 1;
        // Moves away from the invoice once its row is known, so that the later check on recNo()
        // shows that the click itself brought the cursor back.
        detail.Q_Invoice->first();
        widgets::Grid &grid = *detail.cxGrid1;
        grid.setRecordExpanded(detail.DTVInvoice, invoiceRow, true);
        // An expanded invoice without containers still has one child row in the model, and that
        // row is what gets clicked.
        const QModelIndex level = grid.model()->index(0, 0, grid.model()->recordIndex(invoiceRow));
        ASSERT_TRUE(level.isValid());
        // visualRect() gives viewport coordinates, so the click is sent to the viewport and not to
        // the tree itself.
        widgets::test::mouseClick(grid.tree()->viewport(), grid.tree()->visualRect(level).center());
        // Lets events still queued after the click run before the focused view and the current
        // invoice are checked.
        QApplication::processEvents();
        EXPECT_EQ(grid.focusedView(), detail.DTVContainer);
        EXPECT_EQ(detail.Q_Invoice->recNo() - 1, invoiceRow);

        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"), [&](QWidget *shown) {
            auto &window = *static_cast<ContainerWindow *>(shown);
            typeWarehouseContainerWithoutSeal(window, QStringLiteral("FRST 100200-3"));
            if (HasFatalFailure())
                return;
            typeAndLeave(window.dbLacre, QStringLiteral("OS1002003"));
            window.B_Grava->click();
            EXPECT_FALSE(window.isVisible());
        });
        detail.b_adiciona->click();
        // No invoice is typed in the container window by this test; the stored one must come from
        // the level that was clicked.
        EXPECT_EQ(value(QStringLiteral("SELECT ID_INVOICE FROM ZELTA_VEN.CONTAINER WHERE NUMERO_CONTAINER = "
                                       "'FRST 100200-3'")),
                  QString::number(InvoiceRoad));
    });
}

} // namespace zelta::exportorders::test

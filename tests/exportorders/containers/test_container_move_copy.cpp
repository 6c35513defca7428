// Moving a container to another invoice of the order and copying it, from the "Invoices" tab's buttons.
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheCopiarContainer.h"
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheMoverContainer.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/containers/ContainerFixture.h"

#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using namespace widgets::ModalResult;
using Mover = TF_OrdemVendaExportacaoDetalheMoverContainer;
using Copiar = TF_OrdemVendaExportacaoDetalheCopiarContainer;

using ContainerMoveCopyTest = ContainerTest;

// Each attempt sets up its dialog script and its message answer before the click, because the
// click itself runs the whole exchange and needs both ready.
TEST_F(ContainerMoveCopyTest, MoveChangesTheInvoiceAndRefusesItsOwnAndOtherOrdersInvoices)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, IndirectExportWithoutLine);
        // Its own invoice, then another order's invoice number: refused before anything is written.
        onDestinationDialog<Mover>("F_OrdemVendaExportacaoDetalheMoverContainer", QStringLiteral("41/24"));
        responder.answer(QStringLiteral("Este container já pertence a esta invoice !"), Ok);
        detail.b_MoverContainer->click();
        onDestinationDialog<Mover>("F_OrdemVendaExportacaoDetalheMoverContainer", QStringLiteral("7/24"));
        responder.answer(QStringLiteral("Invoice inválida !"), Ok);
        // The second refusal starts from the menu item instead of the button, so both ways into
        // the move are covered.
        detail.MoverContainer1->trigger();
        // One read after both refusals is enough: the stored invoice is still 2, the one that
        // 41/24 stands for.
        EXPECT_EQ(containerValue(IndirectExportWithoutLine, "ID_INVOICE"), QStringLiteral("2"));

        onDestinationDialog<Mover>("F_OrdemVendaExportacaoDetalheMoverContainer", QStringLiteral("40/24"));
        responder.answer(QStringLiteral("Container movido de invoice com sucesso !"), Ok);
        detail.b_MoverContainer->click();
        // 40/24 is the invoice with id 1, so the accepted move takes the container from 2 to 1.
        EXPECT_EQ(containerValue(IndirectExportWithoutLine, "ID_INVOICE"), QStringLiteral("1"));
        // The database was checked just above; this checks the tab's own list. The locate must
        // succeed first, or the field below would be read from some other container's row.
        ASSERT_TRUE(detail.Q_Container->locate(QStringLiteral("ID_CONTAINER"), data::Variant(7.0)));
        EXPECT_EQ(detail.Q_Container->fieldByName(QStringLiteral("ID_INVOICE")).asString(), QStringLiteral("1"));
    });
}

TEST_F(ContainerMoveCopyTest, CopyAsksThePackageOnceForTheQuantityAndStandsOnTheDestination)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, ReleasedPickedInvoiced);
        // Emptying the log here leaves out what opening the tab and focusing sent, so the count
        // below covers the copy alone.
        session->log().clear();
        onDestinationDialog<Copiar>("F_OrdemVendaExportacaoDetalheCopiarContainer", QStringLiteral("41/24"),
                                    [](Copiar &dialog) {
                                        EXPECT_EQ(dialog.AdrockQuantidade->value(), 1.0);
                                        typeAndLeave(dialog.AdrockQuantidade, QStringLiteral("3"));
                                    });
        responder.answer(QStringLiteral("Cópia efetuada com sucesso !"), Ok);
        detail.b_CopiarContainer->click();
        // Three copies cost one call, with the quantity passed along. A loop in the window calling
        // once per copy would give 3 here.
        EXPECT_EQ(statementCount(QStringLiteral("pkg_container.copiar")), 1);
        // Ids from 1000 up tell the copies from the demo containers, whose ids in these tests are
        // single digits, so what invoice 2 already held does not count.
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.CONTAINER WHERE ID_INVOICE = 2 AND "
                                      "ID_CONTAINER >= 1000")),
                  QStringList{"3"});
        // The copy went to 41/24, which is id 2, and the invoice list must now stand there.
        EXPECT_EQ(detail.Q_Invoice->fieldByName(QStringLiteral("ID_INVOICE")).asString(), QStringLiteral("2"));
        // The container levels read again are drawn from their own columns, as is every other level.
        EXPECT_EQ(widgets::test::rowsDrawnCellByCell(*detail.cxGrid1), QStringList());
    });
}

TEST_F(ContainerMoveCopyTest, MoveAndCopyAreOffWithoutContainers)
{
    onInvoicesTab(OrderMaskedReference, [&](Detail &detail) {
        EXPECT_FALSE(detail.b_MoverContainer->isEnabled());
        EXPECT_FALSE(detail.b_CopiarContainer->isEnabled());
        // No dialog script or answer is prepared in this test, so the trigger has to end without
        // asking for either.
        detail.MoverContainer1->trigger(); // a disabled button's item opens nothing
    });
}

} // namespace
} // namespace zelta::exportorders::test

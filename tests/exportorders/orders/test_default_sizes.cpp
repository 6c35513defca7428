// The export order windows open at a size that shows their value columns and boxes whole, without
// scrolling: the movement list's "Valor", the contract lookup's "Saldo", the invoices tab's value with its
// footer total and the order list's company box; the order list opens maximised and the advanced search
// tall enough for a screenful of rows.
#include "exportorders/movements/U_MovimentoContratoCambio.h"
#include "exportorders/movements/U_MovimentoContratoCambioDetalhe.h"
#include "exportorders/orders/U_OrdemVendaLocalizaInvoice.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/UserInput.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/orders/LookupFixture.h"
#include "tests/platform/widgets/GridTesting.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using widgets::test::showsWholeColumn;

// Adds nothing to its base: the lookup fixture is needed because F3 in the movement editor opens
// the shared lookup dialog, and each test gets its own demo database and session from it.
class DefaultSizes : public LookupWindowTest
{
};

TEST_F(DefaultSizes, TheMovementListShowsItsValueAndTheContractLookupItsBalance)
{
    // Held by the test rather than the fixture, so the window is destroyed at the end of the body,
    // before TearDown detaches the database.
    const std::unique_ptr<TF_MovimentoContratoCambio> movements(windows::createForm<TF_MovimentoContratoCambio>());
    movements->show();
    movements->DBLookupComboBox1->setKeyValue(QStringLiteral("1"));
    // The period runs past the session's frozen date of 15/05/2024, and it has to be set before
    // the search click that uses it.
    movements->cxDateEdit1->setDate(QDate(2024, 3, 1));
    movements->cxDateEdit2->setDate(QDate(2024, 5, 31));
    widgets::user::click(movements->B_Localiza);
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        showsWholeColumn(*movements->cxGrid1, movements->cxGrid1DBTableView1->columnByField(QStringLiteral("VALOR"))));

    // Set only once the lookup's balance column has been measured. Without it the test would pass
    // even if F3 opened no lookup.
    bool looked = false;
    // Both modal handlers are scripted before B_Novo is clicked, because that click does not
    // return until the editor closes. They nest: F3 here runs the lookup's handler to its end, and
    // only then is B_Sair clicked.
    responder.onModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"), [](QWidget *window) {
        auto &editor = *static_cast<TF_MovimentoContratoCambioDetalhe *>(window);
        widgets::user::focus(editor.DBEdit1);
        widgets::user::pressKey(editor.DBEdit1, Qt::Key_F3);
        editor.B_Sair->click();
    });
    responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [&](QWidget *window) {
        QCoreApplication::processEvents();
        auto &lookup = *static_cast<windows::TF_PesquisaGlobal5 *>(window);
        // Found by its visible caption, ignoring case, so a hidden column with the same caption
        // does not count.
        const widgets::GridColumn *balance = nullptr;
        for (const widgets::GridColumn *column : lookup.DBGrid1->columns())
            if (column->isVisible() && column->caption().compare(QStringLiteral("Saldo"), Qt::CaseInsensitive) == 0)
                balance = column;
        // A failed assertion leaves only this lambda, not the test; `looked` then stays false and
        // the last check fails as well.
        ASSERT_NE(balance, nullptr);
        EXPECT_TRUE(showsWholeColumn(*lookup.DBGrid1, balance));
        looked = true;
        lookup.B_Cancela->click();
    });
    // Answers the save question on leaving the new movement, so nothing is stored.
    responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
    widgets::user::click(movements->B_Novo);
    EXPECT_TRUE(looked);
}

TEST_F(DefaultSizes, TheOrderListShowsItsCompanyAndTheInvoicesTabItsValueWithTheTotal)
{
    openList();
    QCoreApplication::processEvents();
    const QWidget *company = list->DBLookupComboBox1;
    // The box's corner is translated into the list's coordinates first, as its own position is
    // relative to its parent. A box cut by any edge of the window fails.
    EXPECT_TRUE(list->rect().contains(QRect(company->mapTo(list.get(), QPoint(0, 0)), company->size())));
    EXPECT_GE(company->width(), company->sizeHint().width()) << "the company's name is shown whole";

    editOrder(OrderWithProformaAndThreeInvoices, [](TF_OrdemVendaExportacaoDetalhe &detail) {
        // The tab is made current and pending events are processed before measuring, so that the
        // grid has its laid-out size.
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        QCoreApplication::processEvents();
        const widgets::GridColumn *value = detail.DTVInvoice->columnByField(QStringLiteral("VALOR_MOEDA_VENDA"));
        EXPECT_EQ(value->caption(), QStringLiteral("Valor US$"));
        EXPECT_TRUE(showsWholeColumn(*detail.cxGrid1, value));
        // Checks only that a total is shown, not its amount.
        EXPECT_FALSE(detail.DTVInvoice->footerText(value).isEmpty());
        detail.B_Sair->click();
    });
}

// Room for 20 rows of text at least in the grid's view.
bool showsAScreenfulOfRows(const widgets::Grid &grid)
{
    // The viewport leaves out the column headers and scroll bars. With a font 16 pixels high it
    // must measure at least 320; row padding is not counted.
    return grid.tree()->viewport()->height() >= 20 * grid.fontMetrics().height();
}

TEST_F(DefaultSizes, TheOrderListOpensMaximisedAndTheAdvancedSearchShowsAScreenfulOfRows)
{
    openList();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->isMaximized());
    // With 1040 pixels available, a height of 1032 still passes.
    EXPECT_GE(list->height(), list->screen()->availableGeometry().height() - 8); // the frame's edges aside
    EXPECT_TRUE(showsAScreenfulOfRows(*list->grdOV));

    bool looked = false;
    // Runs inside the B_LocalizaInvoice click below, so the captured `looked` is already final
    // when it is checked.
    responder.onModal(QStringLiteral("F_OrdemVendaLocalizaInvoice"), [&](QWidget *window) {
        QCoreApplication::processEvents();
        auto &search = *static_cast<TF_OrdemVendaLocalizaInvoice *>(window);
        EXPECT_TRUE(showsAScreenfulOfRows(*search.cxPesquisa)) << search.height();
        looked = true;
        search.B_Sair->click();
    });
    list->B_LocalizaInvoice->click();
    EXPECT_TRUE(looked);
}

} // namespace
} // namespace zelta::exportorders::test

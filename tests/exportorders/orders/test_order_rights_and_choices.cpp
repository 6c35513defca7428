// The users' rights on the order windows, the export types a company offers, and the list's toolbar.
#include "platform/widgets/ChoiceControls.h"
#include "tests/exportorders/orders/OrderFixture.h"

#include <QFrame>
#include <QTabWidget>

namespace zelta::exportorders::test {
namespace {

using OrderRights = OrderTest;

TEST_F(OrderRights, DemoUsersGetTheCommandsTheirRightsAllow)
{
    struct Case
    {
        const char *user;
        bool insert, remove, update;
    };
    // clang-format off
    const Case cases[] = {
        {"ZELTA",    true,  true,  true},
        {"VENDAS",   true,  false, true},
        {"CONSULTA", false, false, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        session->state().user = QLatin1String(c.user);
        TF_OrdemVendaExportacao &window = openList();
        EXPECT_EQ(window.B_Novo->isEnabled(), c.insert);
        EXPECT_EQ(window.B_Exclui->isEnabled(), c.remove);
        editOrder(OrderWithProformaAndThreeInvoices, [&c](TF_OrdemVendaExportacaoDetalhe &detail) {
            EXPECT_EQ(detail.B_Novo->isEnabled(), c.insert);
            EXPECT_EQ(detail.B_Grava->isEnabled(), c.update);
            EXPECT_EQ(detail.b_adiciona->isEnabled(), c.update);
            detail.B_Sair->click();
        });
        list.reset();
    }
}

// A company offers sales for export purposes only when its parameters allow them: three choices in three
// columns, or four in four; the order's own type stays chosen.
TEST_F(OrderRights, ExportTypeChoicesFollowTheOrdersCompany)
{
    struct Case
    {
        int order;
        const char *company;
        int choices;
    };
    const Case cases[] = {{OrderBranch, "2", 3}, {OrderWithProformaAndThreeInvoices, "1", 4}, {OrderBranch, "2", 3}};
    openList();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        list->DBLookupComboBox1->setKeyValue(QLatin1String(c.company));
        emit list->DBLookupComboBox1->closedUp();
        editOrder(c.order, [&c](TF_OrdemVendaExportacaoDetalhe &detail) {
            EXPECT_EQ(detail.rdgTipo->items().size(), c.choices);
            EXPECT_EQ(detail.rdgTipo->columns(), c.choices);
            EXPECT_EQ(detail.rdgTipo->value(), QStringLiteral("ED"));
            detail.B_Sair->click();
        });
    }
}

TEST_F(OrderRights, ExitSitsOnePixelRightOfTheSeparator)
{
    TF_OrdemVendaExportacao &window = openList();
    const QRect separator = window.Template_Separator4->geometry();
    EXPECT_EQ(window.B_Sair->x(), separator.x() + separator.width() + 1);
    EXPECT_LT(window.B_LocalizaInvoice->x(), separator.x());
}

} // namespace
} // namespace zelta::exportorders::test

// The opener of the export order list: the clock check of a modal list, modeless lists kept until
// LibExit, and no window left behind when the server's clock cannot be read.
#include "library/U_Library.h"
#include "platform/widgets/Dialogs.h"
#include "prints/contract/WorkstationClock.h"
#include "tests/exportorders/orders/OrderFixture.h"

#include <QPointer>

namespace zelta::exportorders::test {
namespace {

// Scripted as the expected message in the refused cases; allAnswered() then proves that the
// warning was asked.
const QString ClockWarning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

class OrderOpener : public OrderTest
{
protected:
    // The clock function set by a case holds a reference to that test's local table, so it is
    // taken out here, before the base teardown, and cannot be called by a later test.
    void TearDown() override
    {
        prints::setWorkstationClock({});
        OrderTest::TearDown();
    }

    // Makes a list as the export does and opens it; returns whether it is still alive.
    QPointer<TF_OrdemVendaExportacao> open(bool modal)
    {
        F_OrdemVendaExportacao = windows::createForm<TF_OrdemVendaExportacao>();
        // Taken before the opener runs, because a modal list is destroyed within that call: the
        // QPointer then reads null where a raw pointer would dangle.
        QPointer<TF_OrdemVendaExportacao> made = F_OrdemVendaExportacao;
        library::AbreOrdemVendaExportacao(F_OrdemVendaExportacao, modal);
        return made;
    }
};

TEST_F(OrderOpener, ModalListOpensOnlyWhenTheClocksAreWithinThreeHours)
{
    struct Case
    {
        const char *name;
        bool modal;
        // Positive when the workstation is ahead, since the case's clock returns FixtureNow plus
        // this value.
        qint64 localMinusServerSeconds;
        bool opens;
    };
    // The limit is 10800 s in either direction and still opens at exactly that distance: 10740 and
    // -10800 open, 10860 and -10860 are refused. The modeless case opens at 36000 s because the
    // check does not apply to it.
    const Case cases[] = {
        {"2h59 ahead", true, 2 * 3600 + 59 * 60, true}, {"exactly 3h behind", true, -3 * 3600, true},
        {"3h01 ahead", true, 3 * 3600 + 60, false},     {"3h01 behind", true, -(3 * 3600 + 60), false},
        {"modeless 10h apart", false, 10 * 3600, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prints::setWorkstationClock([&c] { return FixtureNow.addSecs(c.localMinusServerSeconds); });
        int shown = 0;
        // Registered before open(), which does not return from a modal list until it is closed;
        // the click on B_Sair is what ends it.
        if (c.modal && c.opens)
            responder.onModal(QStringLiteral("F_OrdemVendaExportacao"), [&shown](QWidget *window) {
                ++shown;
                static_cast<TF_OrdemVendaExportacao *>(window)->B_Sair->click();
            });
        if (!c.opens)
            responder.answer(ClockWarning, widgets::ModalResult::Ok);
        const QPointer<TF_OrdemVendaExportacao> list = open(c.modal);
        if (c.modal) {
            EXPECT_EQ(shown, c.opens ? 1 : 0);
            // Holds for both outcomes: a modal list is gone and the global is null whether it was
            // shown and closed or refused.
            EXPECT_TRUE(list.isNull());
            EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
        } else {
            ASSERT_FALSE(list.isNull());
            EXPECT_TRUE(list->isVisible());
            EXPECT_EQ(F_OrdemVendaExportacao, list.data());
        }
        EXPECT_TRUE(responder.allAnswered());
    }
    // The modeless case leaves its list alive; LibExit frees it.
    library::LibExit();
}

TEST_F(OrderOpener, ModelessListsAreKeptHiddenWhenClosedAndFreedByLibExit)
{
    const QPointer<TF_OrdemVendaExportacao> first = open(false);
    const QPointer<TF_OrdemVendaExportacao> second = open(false);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first.data(), second.data());
    // The global follows the list opened last, while the first one lives on without it.
    EXPECT_EQ(F_OrdemVendaExportacao, second.data());
    first->B_Sair->click();
    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());
    // Read while the first list still exists, to show that its detail window is freed along with
    // it.
    const QPointer<TF_OrdemVendaExportacaoDetalhe> detail = first->detalhe();
    library::LibExit();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(detail.isNull());
    EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
}

TEST_F(OrderOpener, FailingServerClockLeavesNoWindowBehind)
{
    database.detach(); // as before DBSync: the server's clock cannot be read
    // Declared outside the block so that it can still be checked after the exception.
    QPointer<TF_OrdemVendaExportacao> made;
    EXPECT_ANY_THROW({
        F_OrdemVendaExportacao = windows::createForm<TF_OrdemVendaExportacao>();
        made = F_OrdemVendaExportacao;
        library::AbreOrdemVendaExportacao(F_OrdemVendaExportacao, true);
    });
    EXPECT_TRUE(made.isNull());
    EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
}

} // namespace
} // namespace zelta::exportorders::test

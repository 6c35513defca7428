// The container level's checks as the container window's save meets them: opened from the "Invoices" tab's
// "Inclui Item" and "Altera Item" on the container view, each refusal keeps the window open with what was
// typed; and the advanced search's jump to a container.
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "tests/exportorders/containers/ContainerFixture.h"

#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using namespace widgets::ModalResult;
using Window = TF_OrdemVendaExportacaoDetalheContainer;

class ContainerChecksTest : public ContainerTest
{
protected:
    // The next container window runs `action`; a window it leaves open is left without saving.
    void onContainerWindow(const std::function<void(Window &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"), [this, action](QWidget *shown) {
            auto &window = *static_cast<Window *>(shown);
            action(window);
            if (window.isVisible()) {
                window.MainTable->cancel();
                window.B_Sair->click();
            }
        });
    }
};

// A warehouse container needs warehouse, carrier, plate and seal: the seal missing refuses the save, with the
// window open and the values kept; typed, the container is stored.
TEST_F(ContainerChecksTest, NewWarehouseContainerWithoutSealIsRefusedThenStored)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, WarehouseReadyForNote);
        onContainerWindow([&](Window &window) {
            typeWarehouseContainerWithoutSeal(window, QStringLiteral("TEST 112233-4"));
            if (HasFatalFailure())
                return;
            typeAndLeave(window.dbLacre, QStringLiteral("OS1122334"));
            window.B_Grava->click();
            EXPECT_FALSE(window.isVisible());
        });
        detail.b_adiciona->click();
        EXPECT_EQ(rows(QStringLiteral("SELECT TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_TRANSPORTADORA, LACRE, "
                                      "ID_INVOICE FROM ZELTA_VEN.CONTAINER WHERE NUMERO_CONTAINER = 'TEST 112233-4'")),
                  QStringList{"T|1|311|OS1122334|2"});
    });
}

// Changing container 2 to "Local" clears its warehouse, note, carrier and plate when it is stored; a negotiated
// exchange without date and rate is refused.
TEST_F(ContainerChecksTest, LocalClearsTheWarehouseFieldsAndNegotiatedExchangeNeedsItsRate)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, WarehouseWithLine);
        onContainerWindow([&](Window &window) {
            ASSERT_TRUE(widgets::user::choose(window.cxDBRadioGroup2, QStringLiteral("Negociado")));
            responder.answer(QStringLiteral("Atenção!  Para câmbio negociado é obrigatório informar a data e o valor "
                                            "do câmbio! Por favor, verifique!"),
                             Ok);
            window.B_Grava->click();
            ASSERT_TRUE(window.isVisible());
            ASSERT_TRUE(widgets::user::choose(window.cxDBRadioGroup2, QStringLiteral("Movimentação Índice")));
            ASSERT_TRUE(widgets::user::choose(window.cxDBRadioGroup1, QStringLiteral("Local")));
            window.B_Grava->click();
            EXPECT_FALSE(window.isVisible());
        });
        detail.b_modifica->click();
        EXPECT_EQ(rows(QStringLiteral("SELECT TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_TRANSPORTADORA, "
                                      "PLACA_VEICULO, CAMBIO FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = 2")),
                  QStringList{"L||||M"});
    });
}

// A container marked as indirect export needs its supplier: the save is refused and the window stays open.
TEST_F(ContainerChecksTest, IndirectExportWithoutSupplierIsRefused)
{
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        focusContainer(detail, LocalTwoCompanies);
        onContainerWindow([&](Window &window) {
            widgets::user::click(window.DBCB_ExportacaoIndireta);
            responder.answer(QStringLiteral("Este Container está marcado como Exportação Indireta e não foi informado "
                                            "o Fornecedor! Por favor, verifique! "),
                             Ok);
            window.B_Grava->click();
            EXPECT_TRUE(window.isVisible());
        });
        detail.b_modifica->click();
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_EQ(containerValue(LocalTwoCompanies, "EXPORTACAO_INDIRETA"), QStringLiteral("0"));
    });
}

// The advanced search opens the window on the container found, and nothing for an id not in the order.
TEST_F(ContainerChecksTest, ContainerJumpOpensTheFoundContainerOnly)
{
    openList();
    QString shown;
    onContainerWindow([&](Window &window) { shown = window.dbNumeroContainer->text(); });
    AbreContainerPesquisado(*list, 1, OrderWithProformaAndThreeInvoices, LocalTwoCompanies);
    EXPECT_EQ(shown, QStringLiteral("OSLU 135792-4"));
    AbreContainerPesquisado(*list, 1, OrderWithProformaAndThreeInvoices, OtherOrderReleased);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_TRUE(list->detalhe()->containerWindow()->B_Novo->isEnabled());
}

} // namespace
} // namespace zelta::exportorders::test

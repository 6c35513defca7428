// Showing "Produtos" posts the order and takes it back into editing: on an untouched order the close then
// asks whether to save, and "Não" leaves the stored rows as they were (the invoice window, which fills a
// missing agent on opening, likewise). A post the validation refuses leaves the tab unread, with its
// commands disabled, until a later switch finds the header fixed.
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/UserInput.h"
#include "tests/exportorders/orders/LookupFixture.h"

#include <QTabWidget>

namespace zelta::exportorders::test {
namespace {

using Detail = TF_OrdemVendaExportacaoDetalhe;
using widgets::ModalResult::No;
using widgets::ModalResult::Ok;

const QString SaveQuestion = QStringLiteral("Dados alterados. Deseja gravar o registro?");
constexpr qint64 InvoiceWithoutAgent = 4; // 42/24, road, of order 1

class TabSwitchTest : public LookupWindowTest
{
protected:
    // Every column of the order's row and of its invoices' rows, as stored.
    QStringList storedOrder(qint64 order)
    {
        return rows(QStringLiteral("SELECT * FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :O"),
                    {{QStringLiteral("O"), order}}) +
               rows(QStringLiteral("SELECT * FROM ZELTA_VEN.INVOICE WHERE ID_ORDEM_VENDA = :O ORDER BY ID_INVOICE"),
                    {{QStringLiteral("O"), order}});
    }

    static void showTab(Detail &detail, QWidget *tab)
    {
        detail.PageControl1->setCurrentWidget(tab);
        QApplication::processEvents();
    }

    // The items tab's commands and the images' ones.
    static QList<QToolButton *> itemCommands(Detail &detail)
    {
        return {detail.b_AdicionaProduto, detail.SpeedButton8, detail.b_ExcluiProduto, detail.btnCopiar,
                detail.SpeedButton5,      detail.SpeedButton6, detail.SpeedButton7};
    }
};

TEST_F(TabSwitchTest, AnswerNoAfterLookingAtProductsLeavesTheStoredOrder)
{
    const QStringList stored = storedOrder(OrderWithProformaAndThreeInvoices);
    openListOfOrder(OrderWithProformaAndThreeInvoices);
    editOrder(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        widgets::test::activate(&detail);
        showTab(detail, detail.TabProdutos);
        EXPECT_EQ(detail.Q_Produto->recordCount(), 2);
        responder.answer(SaveQuestion, No);
        widgets::user::click(detail.B_Sair);
        EXPECT_FALSE(detail.isVisible());
    });
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(storedOrder(OrderWithProformaAndThreeInvoices), stored);
}

TEST_F(TabSwitchTest, AnswerNoInTheInvoiceWindowLeavesTheInvoiceWithoutItsDefaultAgent)
{
    const QStringList stored = storedOrder(OrderWithProformaAndThreeInvoices);
    openListOfOrder(OrderWithProformaAndThreeInvoices);
    editOrder(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        widgets::test::activate(&detail);
        showTab(detail, detail.TabInvoices);
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(double(InvoiceWithoutAgent))));
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice"), [&](QWidget *window) {
            auto &invoice = *static_cast<TF_OrdemVendaExportacaoDetalheInvoice *>(window);
            EXPECT_FALSE(invoice.MainTable->fieldByName(QStringLiteral("CODIGO_AGENTE")).isNull());
            // Closed with the window's close button ("Sair" stores the invoice).
            responder.answer(SaveQuestion, No);
            invoice.close();
            EXPECT_FALSE(invoice.isVisible());
        });
        widgets::user::click(detail.b_modifica);
        EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_AGENTE FROM ZELTA_VEN.INVOICE WHERE ID_INVOICE = :I"),
                       {{QStringLiteral("I"), InvoiceWithoutAgent}}),
                  QStringList{""});
        widgets::user::click(detail.B_Sair);
    });
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(storedOrder(OrderWithProformaAndThreeInvoices), stored);
}

// Order 7 lacks its buyer: "Produtos" shows the refusal and stays unread, its commands (and the grid's Insert)
// disabled; once the buyer is typed the next switch reads the items and the commands come back.
TEST_F(TabSwitchTest, RefusedSwitchLeavesTheItemsUnreadAndTheirCommandsDisabledUntilTheHeaderIsFixed)
{
    openListOfOrder(OrderBranch);
    editOrder(OrderBranch, [&](Detail &detail) {
        widgets::test::activate(&detail);
        responder.answer(QStringLiteral("É necessário informar o campo Comprador!"), Ok);
        showTab(detail, detail.TabProdutos);
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_FALSE(detail.Q_Produto->isActive());
        for (QToolButton *command : itemCommands(detail))
            EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
        widgets::user::click(detail.b_AdicionaProduto);
        widgets::user::click(detail.Adiciona3); // the grid's Insert
        EXPECT_FALSE(detail.Q_Produto->isActive());
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 7")),
                  QStringList{"1"});

        showTab(detail, detail.TabDados);
        typeAndLeave(detail.dbeComprador, QStringLiteral("12"));
        showTab(detail, detail.TabProdutos);
        EXPECT_TRUE(detail.Q_Produto->isActive());
        EXPECT_EQ(detail.Q_Produto->recordCount(), 1);
        for (QToolButton *command : itemCommands(detail))
            EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
        responder.answer(SaveQuestion, No);
        widgets::user::click(detail.B_Sair);
    });
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(
        rows(QStringLiteral("SELECT NVL(CODIGO_COMPRADOR, 0) FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7")),
        QStringList{"0"});
}

} // namespace
} // namespace zelta::exportorders::test

// The "Produtos" tab of the export order detail window: the order's items with their totals and the
// order's advance, loaded once per order and never shown for another order.
#include "exportorders/items/U_OrdemVendaExportacaoDetalheProduto.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/items/ItemsFixture.h"

namespace zelta::exportorders::test {
namespace {

TEST_F(ItemsTest, TheTabListsTheOrdersItemsWithTotalsAndAdvanceOncePerOrder)
{
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        EXPECT_EQ(gridRows(*detail.DTVProduto, {"CODIGO_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL"}),
                  (QStringList{"10101|5.000,000|7,90000|39.500,00000", "10102|5.400,000|5,10000|27.540,00000",
                               "20301|4.000,000|2,90000|11.600,00000"}));
        // 30 % of the whole order (78 640.00), on every row.
        EXPECT_EQ(detail.dbTotalAdiantamento->text(), QStringLiteral("23.592,00"));
        EXPECT_EQ(detail.DTVProduto->footerText(detail.DTVProduto->columnByField(QStringLiteral("VALOR_TOTAL"))),
                  QStringLiteral("78.640,00"));
        detail.PageControl1->setCurrentWidget(detail.TabDados);
        detail.PageControl1->setCurrentWidget(detail.TabProdutos);
    });
    EXPECT_EQ(statementCount(QStringLiteral("TOTAL_ADIANTAMENTO")), 1);
    // The next order shown starts without the items of this one and loads its own.
    editOrder(OrderInProduction, [&](Detail &detail) {
        EXPECT_FALSE(detail.Q_Produto->isActive());
        detail.PageControl1->setCurrentWidget(detail.TabProdutos);
        EXPECT_EQ(gridRows(*detail.DTVProduto, {"CODIGO_PRODUTO", "QUANTIDADE"}), QStringList{"10101|2.000,000"});
        leaveWithoutSaving(detail);
    });
}

// Typing into a cell of the items grid's current row, as a user does.
void typeCell(Detail &detail, const char *fieldName, const QString &text)
{
    ASSERT_NE(
        widgets::test::typeIntoCell(*detail.cxGrid3, detail.DTVProduto->columnByField(QLatin1String(fieldName)), text),
        nullptr)
        << fieldName;
}

// With the company's FOB switch on (company 2) the selling price is FOB plus freight and read-only; with it
// off (company 3) the typed price is kept. Either way the total is quantity times price.
TEST_F(ItemsTest, PriceAndTotalFollowTheCompanysFobSwitch)
{
    const struct
    {
        qint64 order;
        std::vector<std::pair<const char *, const char *>> typed;
        bool fobShown;
        const char *stored; // VALOR_UNITARIO|total
    } cases[] = {
        {OrderItemsModel, {{"QUANTIDADE", "10"}, {"VALOR_UNITARIO_FOB", "2,5"}, {"VALOR_FRETE", "0,5"}}, true, "3|30"},
        {OrderDuzaDone, {{"QUANTIDADE", "10"}, {"VALOR_UNITARIO", "1,5"}}, false, "1.5|15"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        onItemsTab(c.order, [&](Detail &detail) {
            EXPECT_EQ(detail.DTVProduto->columnByField(QStringLiteral("VALOR_UNITARIO_FOB"))->isVisible(), c.fobShown);
            EXPECT_EQ(detail.DTVProduto->columnByField(QStringLiteral("VALOR_UNITARIO"))->isReadOnly(), c.fobShown);
            for (const auto &[fieldName, text] : c.typed)
                typeCell(detail, fieldName, QString::fromUtf8(text));
            leaveWithoutSaving(detail); // the row typed into is stored on the way out
        });
        const QStringList stored = storedItems(c.order, QStringLiteral("OI.VALOR_UNITARIO || '|' || "
                                                                       "(OI.QUANTIDADE * OI.VALOR_UNITARIO)"));
        EXPECT_EQ(stored.value(0).section(u'|', 1), QString::fromUtf8(c.stored));
    }
}

// A changed item is stored as soon as the focus moves from it to the new-item row (Up from the first item),
// before the order is saved or left.
TEST_F(ItemsTest, AChangedItemIsStoredWhenTheFocusMovesToTheNewItemRow)
{
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        detail.Q_Produto->first();
        typeCell(detail, "QUANTIDADE", QStringLiteral("77"));
        EXPECT_NE(storedItems(OrderItemsModel).value(0), QStringLiteral("10101|77"));
        widgets::user::pressKey(QApplication::focusWidget(), Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_EQ(storedItems(OrderItemsModel).value(0), QStringLiteral("10101|77"));
        EXPECT_FALSE(detail.Q_Produto->isEditing());
        EXPECT_EQ(detail.Q_Produto->recordCount(), 3);
    });
}

// Order 10's striploin has four boxes of 25 kg: a changed quantity of the stored item may not go below
// the 100 kg produced, looked up with the product the row had before the edit; the refusal discards the
// row's other pending changes. A change that leaves the quantity alone is never checked.
TEST_F(ItemsTest, AStoredItemsQuantityNeverGoesBelowWhatIsProduced)
{
    const QString refusal =
        QStringLiteral("Operação não Permitida! A Quantidade da Ordem de Venda não pode ser menor que a produzida(%1)");
    const struct
    {
        const char *name;
        const char *setUp; // applied to item 10 before the order is opened
        std::vector<std::pair<const char *, const char *>> typed;
        const char *produced; // the refusal's amount; empty when accepted
        const char *stored;   // CODIGO_PRODUTO|QUANTIDADE|VALOR_UNITARIO_FOB afterwards
    } cases[] = {
        {"exactly the produced weight", "", {{"QUANTIDADE", "100"}}, "", "10101|100|7.4"},
        {"one below, with another change",
         "",
         {{"VALOR_UNITARIO_FOB", "9"}, {"QUANTIDADE", "99"}},
         "100",
         "10101|2000|7.4"},
        {"a raise still below", "QUANTIDADE = 50", {{"QUANTIDADE", "80"}}, "100", "10101|50|7.4"},
        {"other columns only", "QUANTIDADE = 50", {{"VALOR_UNITARIO_FOB", "9"}}, "", "10101|50|9"},
        {"product and quantity together",
         "",
         {{"CODIGO_PRODUTO", "10102"}, {"QUANTIDADE", "99"}},
         "100",
         "10101|2000|7.4"},
        {"a unit item against the boxes",
         "TIPO_UNIDADE = 'U', QUANTIDADE = 10",
         {{"QUANTIDADE", "3"}},
         "4",
         "10101|10|7.4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        session->execute(
            QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 2000, TIPO_UNIDADE = 'P', "
                           "VALOR_UNITARIO_FOB = 7.4, SEQUENCIAL_PRODUTO = 1 WHERE ID_ORDEM_VENDA_ITEM = 10"));
        if (*c.setUp)
            session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM SET %1 WHERE ID_ORDEM_VENDA_ITEM = 10")
                                 .arg(QLatin1String(c.setUp)));
        // Company 2's distribution of the order follows the item, so that saving asks for no adjustment.
        session->execute(
            QStringLiteral("UPDATE ZELTA_VEN.ITEM_DISTRIBUICAO_PRODUCAO SET QUANTIDADE = "
                           "(SELECT QUANTIDADE FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 10) "
                           "WHERE ID_ORDEM_VENDA = 10"));
        onItemsTab(OrderInProduction, [&](Detail &detail) {
            for (const auto &[fieldName, text] : c.typed)
                typeCell(detail, fieldName, QString::fromUtf8(text));
            if (!*c.produced)
                return leaveWithoutSaving(detail);
            // The refusal keeps the window open, with the row's changes discarded.
            responder.answer(refusal.arg(QLatin1String(c.produced)), widgets::ModalResult::Ok);
            widgets::user::click(detail.B_Sair);
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_TRUE(detail.isVisible());
            EXPECT_FALSE(detail.Q_Produto->isEditing());
        });
        EXPECT_EQ(storedItems(OrderInProduction, QStringLiteral("OI.QUANTIDADE || '|' || OI.VALOR_UNITARIO_FOB")),
                  QStringList{QString::fromUtf8(c.stored)});
    }
}

} // namespace
} // namespace zelta::exportorders::test

namespace zelta::exportorders::test {
namespace {

// A code that names no product is refused when the row is stored (the list, which joins the products,
// would never show such an item); "Exclui Item" deletes the focused item once confirmed.
TEST_F(ItemsTest, AnUnknownProductIsRefusedAndADeletedItemIsGone)
{
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        typeCell(detail, "CODIGO_PRODUTO", QStringLiteral("99999"));
        EXPECT_TRUE(detail.Q_Produto->fieldByName(QStringLiteral("DESC_PRODUTO")).isNull());
        responder.answer(QStringLiteral("Produto inválido ou não cadastrado."), widgets::ModalResult::Ok);
        widgets::user::click(detail.B_Sair);
        EXPECT_TRUE(detail.isVisible());
        detail.Q_Produto->cancel(); // the grid has no key that gives a refused row up
        detail.cxGrid3->focusRecord(2);
        responder.answer(QStringLiteral("Deseja excluir registro?"), widgets::ModalResult::Yes);
        widgets::user::click(detail.b_ExcluiProduto);
        EXPECT_EQ(detail.Q_Produto->recordCount(), 2);
    });
    EXPECT_EQ(storedItems(OrderItemsModel), (QStringList{"10101|5000", "10102|5400"}));
}

// A user who may not change orders cannot change items through the grid, which writes each row at once.
TEST_F(ItemsTest, AUserWithoutUpdateRightsChangesNoItem)
{
    session->state().user = QStringLiteral("CONSULTA");
    openListOfOrder(OrderItemsModel);
    editOrder(OrderItemsModel, [&](Detail &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabProdutos);
        EXPECT_FALSE(detail.DTVProduto->isEditable());
        for (QToolButton *button : {detail.b_AdicionaProduto, detail.SpeedButton8, detail.b_ExcluiProduto})
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        widgets::user::click(detail.B_Sair);
    });
}

// An item added to an order not stored yet stores the order first, with what the user typed, so that the
// item refers to it; leaving the order then asks nothing.
TEST_F(ItemsTest, ANewItemOnANewOrderStoresTheOrderFirst)
{
    openListOfOrder(OrderInProduction); // the branch's list
    newOrder([&](Detail &detail) {
        typeAndLeave(detail.DBEdit1, QStringLiteral("ORDEM COM ITEM"));
        ASSERT_TRUE(widgets::user::choose(detail.rdgTipo, QStringLiteral("Exportação Indireta (Estoque)")));
        typeAndLeave(detail.DBEdit6, QStringLiteral("160"));
        typeAndLeave(detail.DBEdit4, QStringLiteral("101"));
        detail.PageControl1->setCurrentWidget(detail.TabProdutos);
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"), [&](QWidget *window) {
            auto &item = *static_cast<TF_OrdemVendaExportacaoDetalheProduto *>(window);
            typeAndLeave(item.edtCodigoProduto, QStringLiteral("20301"));
            typeAndLeave(item.edtQuantidade, QStringLiteral("10"));
            widgets::user::click(item.B_Grava);
        });
        widgets::user::click(detail.b_AdicionaProduto);
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_TRUE(detail.isVisible());
        widgets::user::click(detail.B_Sair); // nothing left unsaved
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT O.CODIGO_EMPRESA, P.CODIGO_PRODUTO, OI.QUANTIDADE "
                                  "FROM ZELTA_VEN.ORDEM_VENDA O, ZELTA_VEN.ORDEM_VENDA_ITEM OI, ZELTA_VEN.PRODUTO P "
                                  "WHERE OI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND "
                                  "P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO AND O.DESCRICAO = 'ORDEM COM ITEM'")),
              QStringList{"2|20301|10"});
}

// Order 1 is linked to a proforma: its items can be looked at in the item window but not changed, added,
// deleted or copied, and the product lookup of the grid opens nothing.
TEST_F(ItemsTest, AnOrderLinkedToAProformaKeepsItsItems)
{
    onItemsTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        for (QToolButton *button : {detail.b_AdicionaProduto, detail.b_ExcluiProduto, detail.btnCopiar})
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_TRUE(detail.SpeedButton8->isEnabled());
        EXPECT_FALSE(detail.DTVProduto->isEditable());
        detail.cxGrid3->focusRecord(0, detail.DTVProduto->columnByField(QStringLiteral("CODIGO_PRODUTO")));
        widgets::user::pressKey(detail.cxGrid3->tree(), Qt::Key_F3); // no lookup opens
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"), [](QWidget *window) {
            auto &item = *static_cast<TF_OrdemVendaExportacaoDetalheProduto *>(window);
            EXPECT_TRUE(item.edtCodigoProduto->isReadOnly());
            EXPECT_FALSE(item.edtQuantidade->isEnabled());
            EXPECT_FALSE(item.edtValorUnitarioFOB->isEnabled());
            EXPECT_FALSE(item.btnProduto->isEnabled());
            widgets::user::click(item.B_Sair);
        });
        widgets::user::click(detail.SpeedButton8);
        EXPECT_TRUE(responder.allAnswered());
    });
}

} // namespace
} // namespace zelta::exportorders::test

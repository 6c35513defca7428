// The counter-marks of an export order: the tab's grouped list, the editor's start from the order's items
// and the other counter-marks, its checks on saving, the lock once the order has produced boxes, the
// delete, and the market that shows the tab and sets the maximums.
#include "exportorders/items/U_OrdemVendaExportacaoDetalheContraMarca.h"
#include "exportorders/items/U_OrdemVendaExportacaoDetalheProduto.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/orders/HeaderTesting.h"

#include <QApplication>
#include <QTabWidget>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using Editor = TF_OrdemVendaExportacaoDetalheContraMarca;

// Drives the order window and its modal counter-mark editor as a user would, then compares the
// grids, the dataset state and the stored rows. Each test opens an order with onOrder, puts the
// editor's handler or the answer to a message on the shared responder, and then clicks the button
// that needs it. That order matters, because a click that opens a modal window does not return
// until the window closes. The tests on order 1 start from "SFI-A" with 25000 of item 1 and
// "SFI-B" with 13500 of item 2, while order 11 starts with no counter-marks. counterMarkItems
// reads the result back from the database.
class CounterMarks : public OrderHeaderTest
{
protected:
    // The editor's rows: product code, tick and quantity.
    static QStringList editorRows(Editor &editor)
    {
        // Built from the stored values, not the cells' display text, so a weight reads "13500" and
        // not "13.500,00". The rows keep the view's order, so a comparison checks the order of the
        // items too.
        QStringList shown;
        widgets::GridView &view = *editor.grdContraMarcaDBBandedTableView1;
        for (int row : view.filteredRows())
            shown << QStringLiteral("%1|%2|%3")
                         .arg(view.value(row, view.columnByField(QStringLiteral("CODIGO_PRODUTO"))).toString(),
                              view.value(row, view.columnByField(QStringLiteral("SELECIONADO"))).toString(),
                              view.value(row, view.columnByField(QStringLiteral("QUANTIDADE"))).toString());
        return shown;
    }

    // Focuses the editor's row of `product` and types `quantity` into its quantity cell.
    static void typeQuantity(Editor &editor, const QString &product, const QString &quantity)
    {
        // The dataset is moved first and the grid's focus is expected to follow it, since the
        // typing below goes to the focused row. A failed ASSERT leaves this helper and not the
        // test, so the caller's next clicks still run.
        ASSERT_TRUE(editor.Q_ContraMarcaItem->locate(QStringLiteral("CODIGO_PRODUTO"), data::Variant(product)));
        widgets::test::activate(&editor);
        ASSERT_NE(widgets::test::typeIntoCell(
                      *editor.grdContraMarca,
                      editor.grdContraMarcaDBBandedTableView1->columnByField(QStringLiteral("QUANTIDADE")), quantity),
                  nullptr);
    }

    // Ticks or clears the row of `product` with Space, as a user does.
    static void tick(Editor &editor, const QString &product)
    {
        ASSERT_TRUE(editor.Q_ContraMarcaItem->locate(QStringLiteral("CODIGO_PRODUTO"), data::Variant(product)));
        // Qt gives a widget the keyboard focus only while its window is active, so the editor is
        // activated before its tree is focused.
        widgets::test::activate(&editor);
        widgets::user::focus(editor.grdContraMarca->tree());
        // The row is already the focused one after the locate; this call moves the focus to the
        // SELECIONADO column, because Space acts on the focused cell.
        editor.grdContraMarca->focusRecord(
            editor.grdContraMarcaDBBandedTableView1->focusedRow(),
            editor.grdContraMarcaDBBandedTableView1->columnByField(QStringLiteral("SELECIONADO")));
        // Space flips the tick, so the outcome depends on the state before: a row that starts
        // ticked is cleared.
        widgets::user::pressKey(editor.grdContraMarca->tree(), Qt::Key_Space);
    }

    // The next counter-mark editor gets `act`.
    void onEditor(const std::function<void(Editor &)> &act)
    {
        // `act` is copied into the handler, so a temporary lambda may be passed, but whatever it
        // captures by reference must live until the editor closes. The cast is unchecked: the
        // window of this name has to be an Editor.
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContraMarca"),
                          [act](QWidget *window) { act(*static_cast<Editor *>(window)); });
    }

    QStringList counterMarkItems(qint64 order)
    {
        // The outer join (+) keeps a counter-mark that has no items, which comes out as "SFI-B||".
        // With a plain join it would look the same as a deleted one.
        return rows(
            QStringLiteral("SELECT CM.CONTRA_MARCA, I.ID_ORDEM_VENDA_ITEM, I.QUANTIDADE "
                           "FROM ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA CM, ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM I "
                           "WHERE I.ID_ORDEM_VENDA_CONTRA_MARCA(+) = CM.ID_ORDEM_VENDA_CONTRA_MARCA "
                           "AND CM.ID_ORDEM_VENDA = :O ORDER BY CM.CONTRA_MARCA, I.ID_ORDEM_VENDA_ITEM"),
            {{QStringLiteral("O"), order}});
    }
};

TEST_F(CounterMarks, TabGroupsTheOrdersCounterMarksWithTheirTotals)
{
    onOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_TRUE(widgets::isTabPageVisible(detail.tbContraMarca));
        widgets::GridView &view = *detail.grdContraMarcaDBBandedTableView1;
        QStringList groups;
        for (const widgets::GridGroup &group : view.groups())
            groups << group.text;
        EXPECT_EQ(groups, (QStringList{QStringLiteral("1 - SFI-A"), QStringLiteral("2 - SFI-B")}));
        // The footer sums the weight over both groups: 25000 + 13500 = 38500.
        EXPECT_EQ(view.footerText(view.columnByField(QStringLiteral("PESO"))), QStringLiteral("38.500,00"));
        EXPECT_EQ(view.footerText(view.columnByField(QStringLiteral("VOLUME"))), QStringLiteral("2.000"));
    });
}

TEST_F(CounterMarks, NewCounterMarkStartsWithWhatRemainsOfTheItemsAndStoresItsItems)
{
    onOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // Item 2 has 27000 in all, so 27000 - 13500 = 13500 is offered, already ticked. Item 1 has
        // nothing left and gets no row here, unlike in the editor of an existing counter-mark.
        onEditor([&](Editor &editor) {
            // Item 1 is all in "SFI-A"; of item 2, "SFI-B" holds half.
            EXPECT_EQ(editorRows(editor), QStringList{QStringLiteral("10102|1|13500")});
            // The name can be typed although a row is ticked: a ticked item fixes the name of a
            // stored counter-mark, not of a new one.
            EXPECT_FALSE(editor.edtContraMarca->isReadOnly());
            typeAndLeave(editor.edtContraMarca, QStringLiteral("SFI-C"));
            widgets::user::click(editor.B_Grava);
        });
        widgets::user::click(detail.AddContraMarca);
        // Checked while the order window is still open, so the tab's list has to show the new
        // group as soon as the editor closes.
        EXPECT_EQ(detail.grdContraMarcaDBBandedTableView1->groups().size(), 3);
    });
    EXPECT_EQ(counterMarkItems(OrderWithProformaAndThreeInvoices),
              (QStringList{QStringLiteral("SFI-A|1|25000"), QStringLiteral("SFI-B|2|13500"),
                           QStringLiteral("SFI-C|2|13500")}));
}

// Each refusal shows its text, leaves the editor open with what was typed and writes nothing.
TEST_F(CounterMarks, SaveRefusesQuantitiesBeyondTheItemTheProductionAndTheMarket)
{
    // The cases sit on either side of each limit. 13501 is far below the market's 27000, but with
    // the 13500 of "SFI-B" it makes 27001 against the item's 27000. 13500 fits the item and fails
    // a market maximum of 13499, then passes at exactly 13500, so the maximum itself is allowed.
    struct Case
    {
        const char *name;
        // Set on the order's own field, not on the market's record, so a case can move the limit
        // without touching the market.
        double maximum; // the market's maximum weight the order carries
        const char *quantity;
        // Also decides what the case expects afterwards: with a text the editor stays open and two
        // counter-marks remain, with null it closes and there are three.
        const char *refusal; // null: stored
    };
    // clang-format off
    const Case cases[] = {
        {"no quantity", 27000, "0", "Atenção! É Necessário informar a quantidade!"},
        {"more than the item has left", 27000, "13501",
         "Atenção! Peso programado nas contra marcas (SFI-C), é maior que o informado para o item da O.V, produto (10102 - ACÉM BOVINO CONGELADO)! "},
        {"one kilogram over the market", 13499, "13500",
         "Atenção! A soma do Peso dos Itens da Contra Marca é maior que o máximo permitido no mercado de destino 1 - CHINA, 13.499 Kg! "},
        {"the market's maximum", 13500, "13500", nullptr},
    };
    // clang-format on
    // Only the last case stores anything.
    for (const Case &c : cases) {
        // The storing case has to come last: once "SFI-C" takes the remaining 13500 of item 2, a
        // later case would find nothing left and three counter-marks already there.
        SCOPED_TRACE(c.name);
        onOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            set("QUANTIDADE_MAXIMA_PESO", c.maximum);
            onEditor([&](Editor &editor) {
                typeAndLeave(editor.edtContraMarca, QStringLiteral("SFI-C"));
                typeQuantity(editor, QStringLiteral("10102"), QString::fromUtf8(c.quantity));
                if (c.refusal)
                    responder.answer(QString::fromUtf8(c.refusal), widgets::ModalResult::Ok);
                widgets::user::click(editor.B_Grava);
                EXPECT_EQ(editor.isVisible(), c.refusal != nullptr);
                // The stored case has closed the editor, so there is no typed text to check and no
                // question about unsaved data to answer.
                if (!editor.isVisible())
                    return;
                EXPECT_EQ(editor.edtContraMarca->text(), QStringLiteral("SFI-C"));
                // Still in Insert means the refused record was not posted, so the user can correct
                // it and save again.
                EXPECT_EQ(detail.Q_ContraMarca->state(), data::DataSetState::Insert);
                // Leaving with unsaved data raises this question; answering No drops the new
                // counter-mark, which the count after the window confirms.
                responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                 widgets::ModalResult::No);
                widgets::user::click(editor.B_Sair);
            });
            widgets::user::click(detail.AddContraMarca);
        });
        // Two counter-marks come with the order, and the accepted case adds the third.
        EXPECT_EQ(counterMarkItems(OrderWithProformaAndThreeInvoices).size(), c.refusal ? 2 : 3);
    }
}

TEST_F(CounterMarks, QuantityBelowTheProgrammedProductionIsRefused)
{
    // Plans 13000 of counter-mark item 2, the one in "SFI-B", in production table 77. That number
    // comes back in the refusal as "OP 77", and 13000 becomes the lowest quantity the editor
    // accepts.
    session->execute(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, "
                                    "ID_OV_CONTRA_MARCA_ITEM, QUANTIDADE_PRODUZIR) VALUES (991, 77, 2, 13000)"));
    onOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // AltContraMarca opens the counter-mark the dataset stands on, so the locate chooses which
        // one is edited.
        ASSERT_TRUE(detail.Q_ContraMarca->locate(QStringLiteral("CONTRA_MARCA"), data::Variant("SFI-B")));
        onEditor([&](Editor &editor) {
            // The name of a counter-mark with a ticked item is fixed.
            EXPECT_TRUE(editor.edtContraMarca->isReadOnly());
            // One below the planned 13000 is refused; the same editor then takes exactly 13000,
            // which shows both the inclusive limit and that a refusal leaves the editor usable.
            typeQuantity(editor, QStringLiteral("10102"), QStringLiteral("12999"));
            responder.answer(QStringLiteral("Atenção! A Quantidade da Contra Marca não pode ser menor que a "
                                            "programada na Ordem de Produção (OP 77) ! "),
                             widgets::ModalResult::Ok);
            widgets::user::click(editor.B_Grava);
            typeQuantity(editor, QStringLiteral("10102"), QStringLiteral("13000"));
            widgets::user::click(editor.B_Grava);
        });
        widgets::user::click(detail.AltContraMarca);
    });
    EXPECT_EQ(counterMarkItems(OrderWithProformaAndThreeInvoices),
              (QStringList{QStringLiteral("SFI-A|1|25000"), QStringLiteral("SFI-B|2|13000")}));
}

TEST_F(CounterMarks, UntickedStoredItemLeavesTheCounterMark)
{
    onOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        ASSERT_TRUE(detail.Q_ContraMarca->locate(QStringLiteral("CONTRA_MARCA"), data::Variant("SFI-B")));
        onEditor([&](Editor &editor) {
            // Its stored item ticked; item 1, all in "SFI-A", offered after it unticked with nothing left.
            EXPECT_EQ(editorRows(editor), (QStringList{QStringLiteral("10102|1|13500"), QStringLiteral("10101|0|0")}));
            tick(editor, QStringLiteral("10102"));
            // Clearing the last ticked item frees the name at once, before anything is saved.
            EXPECT_FALSE(editor.edtContraMarca->isReadOnly());
            widgets::user::click(editor.B_Grava);
        });
        widgets::user::click(detail.AltContraMarca);
    });
    // Saving removes the item's row but keeps the counter-mark itself, now empty.
    EXPECT_EQ(counterMarkItems(OrderWithProformaAndThreeInvoices),
              (QStringList{QStringLiteral("SFI-A|1|25000"), QStringLiteral("SFI-B||")}));
}

TEST_F(CounterMarks, DeleteRemovesACounterMarkWithoutItemsAndTheKeyKeepsOneWithItems)
{
    // Empties "SFI-B" so that the two deletes below meet different cases: "SFI-A" still has an
    // item row pointing at it, "SFI-B" has none.
    session->execute(
        QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM WHERE ID_OV_CONTRA_MARCA_ITEM = 2"));
    onOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        ASSERT_TRUE(detail.Q_ContraMarca->locate(QStringLiteral("CONTRA_MARCA"), data::Variant("SFI-A")));
        responder.answer(QStringLiteral("Deseja excluir registro?"), widgets::ModalResult::Yes);
        widgets::user::click(detail.ExclContraMarca);
        // The window asks its question and sends the delete, and the database turns it down:
        // ORA-02292 is Oracle's error for a row that child rows still reference. The size is
        // asserted first because takeFirst needs a non-empty list.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.takeFirst().contains(QStringLiteral("ORA-02292")));
        ASSERT_TRUE(detail.Q_ContraMarca->locate(QStringLiteral("CONTRA_MARCA"), data::Variant("SFI-B")));
        responder.answer(QStringLiteral("Deseja excluir registro?"), widgets::ModalResult::Yes);
        widgets::user::click(detail.ExclContraMarca);
        QStringList groups;
        for (const widgets::GridGroup &group : detail.grdContraMarcaDBBandedTableView1->groups())
            groups << group.text;
        // "SFI-A" is still listed after its failed delete, and "SFI-B" left the grid without the
        // order being opened again.
        EXPECT_EQ(groups, QStringList{QStringLiteral("1 - SFI-A")});
    });
    EXPECT_EQ(counterMarkItems(OrderWithProformaAndThreeInvoices), QStringList{QStringLiteral("SFI-A|1|25000")});
}

TEST_F(CounterMarks, ProducedBoxesLockAddChangeAndDelete)
{
    onOrder(OrderInProduction, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // No editor handler is queued, since the refusal is expected in place of the editor. Add
        // and change share one text.
        for (QToolButton *button : {detail.AddContraMarca, detail.AltContraMarca}) {
            responder.answer(QStringLiteral("Atenção! Ordem de Venda possui itens produzidos! "),
                             widgets::ModalResult::Ok);
            widgets::user::click(button);
        }
        // The delete has its own text, with a comma after "Venda", so it cannot share the loop's
        // answer.
        responder.answer(QStringLiteral("Atenção! Ordem de Venda, possui itens produzidos! "),
                         widgets::ModalResult::Ok);
        widgets::user::click(detail.ExclContraMarca);
        EXPECT_EQ(responder.asked().last().kind, widgets::MessageKind::Error);
    });
}

// Item 11 of order 11 in a counter-mark: neither "Exclui Item" nor the grid's Ctrl+Del deletes it; the refusal
// names the counter-mark, and the item stays.
TEST_F(CounterMarks, AnItemACounterMarkHoldsIsNotDeleted)
{
    // The 90 and "CM-11" given here are the ones the refusal has to name. The second insert puts
    // 1000 of item 11 into this counter-mark.
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA (ID_ORDEM_VENDA_CONTRA_MARCA, "
                                    "ID_ORDEM_VENDA, CONTRA_MARCA) VALUES (90, 11, 'CM-11')"));
    session->execute(
        QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM (ID_OV_CONTRA_MARCA_ITEM, "
                       "ID_ORDEM_VENDA_CONTRA_MARCA, ID_ORDEM_VENDA_ITEM, QUANTIDADE) VALUES (90, 90, 11, 1000)"));
    const QString refusal = QStringLiteral("Atenção! O item do produto 10101 - CONTRAFILÉ BOVINO CONGELADO está na "
                                           "Contra Marca 90 - CM-11 e não pode ser excluído! Retire-o da Contra Marca "
                                           "primeiro.");
    onOrder(OrderItemsModel, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabProdutos);
        widgets::test::activate(&detail);
        // Row 0 is the item of product 10101, the one held by the counter-mark and named in the
        // refusal.
        detail.cxGrid3->focusRecord(0);
        responder.answer(refusal, widgets::ModalResult::Ok);
        widgets::user::click(detail.b_ExcluiProduto);
        EXPECT_TRUE(responder.allAnswered()); // refused before the question
        EXPECT_EQ(responder.asked().last().kind, widgets::MessageKind::Error);

        // The button click came in between, so the tree is focused again before Ctrl+Del is sent
        // to it.
        widgets::user::focus(detail.cxGrid3->tree());
        detail.cxGrid3->focusRecord(0);
        responder.answer(refusal, widgets::ModalResult::Ok);
        widgets::user::pressKey(detail.cxGrid3->tree(), Qt::CTRL | Qt::Key_Delete);
        EXPECT_TRUE(responder.allAnswered());
        // The tab's list must still hold all three items; the query after the window checks the
        // same in the database, so a row removed from just one of them is noticed.
        EXPECT_EQ(detail.Q_Produto->recordCount(), 3);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 11")),
              QStringList{QStringLiteral("3")});
}

// A unit type changed, in the items grid or in the item window, changes the item's description at once: the
// counter-mark editor then captions the quantities "Unidade" and holds them to the market's 1 100 boxes.
TEST_F(CounterMarks, AChangedUnitTypeCaptionsAndLimitsTheCounterMarkAtOnce)
{
    // Two ways to make the same change, run through the same checks. std::function gives both
    // lambdas one type, although just the second captures `this`.
    const std::function<void(TF_OrdemVendaExportacaoDetalhe &)> changeUnitType[] = {
        [](TF_OrdemVendaExportacaoDetalhe &detail) {
            widgets::Grid &grid = *detail.cxGrid3;
            widgets::user::focus(grid.tree());
            // Row 2 is product 20301, which the checks below locate by its code.
            grid.focusRecord(detail.DTVProduto, 2, detail.DTVProduto->columnByField(QStringLiteral("TIPO_UNIDADE")));
            grid.editFocusedCell();
            ASSERT_TRUE(widgets::user::choose(detail.focusWidget(), QStringLiteral("Unidade")));
            // Return ends the cell's edit, and focusWidget is asked again because the choice may
            // have moved the focus. Pending events are then processed before the dataset is read.
            widgets::user::pressKey(detail.focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        },
        [this](TF_OrdemVendaExportacaoDetalhe &detail) {
            detail.cxGrid3->focusRecord(2);
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"), [](QWidget *window) {
                auto &item = *static_cast<TF_OrdemVendaExportacaoDetalheProduto *>(window);
                ASSERT_TRUE(widgets::user::choose(item.rgTipoUnidade, QStringLiteral("Unidade")));
                widgets::user::click(item.B_Grava);
            });
            widgets::user::click(detail.SpeedButton8);
        },
    };
    for (const auto &change : changeUnitType) {
        // The loop variable is a reference into the array, so its address equals the array's start
        // for the first entry and tells the two runs apart.
        SCOPED_TRACE(&change == changeUnitType ? "items grid" : "item window");
        onOrder(OrderItemsModel, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            // The country goes in before the market, because a market typed without one is
            // answered with a request for the country.
            typeAndLeave(detail.DBEdit6, QStringLiteral("351"));
            typeAndLeave(detail.dbedtDestinoAbate, QStringLiteral("1"));
            detail.PageControl1->setCurrentWidget(detail.TabProdutos);
            widgets::test::activate(&detail);
            change(detail);
            ASSERT_TRUE(detail.Q_Produto->locate(QStringLiteral("CODIGO_PRODUTO"), data::Variant("20301")));
            // Read before the grid's row is stored, so the description has to follow the unit type
            // during the edit itself.
            EXPECT_EQ(detail.Q_Produto->fieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE")).asString(),
                      QStringLiteral("Unidade"));
            if (detail.Q_Produto->isEditing()) // the grid's row is stored when the user clicks another row
                widgets::test::mouseClick(
                    detail.cxGrid3->tree()->viewport(),
                    detail.cxGrid3->cellRect(0, detail.DTVProduto->visibleColumns().first()).center());
            onEditor([&](Editor &editor) {
                EXPECT_EQ(
                    editor.grdContraMarcaDBBandedTableView1->columnByField(QStringLiteral("QUANTIDADE"))->caption(),
                    QStringLiteral("Unidade"));
                // Rows with something left start ticked in a new counter-mark, so Space clears
                // these two and leaves 20301 as the one item that counts. Its 1200 is then over
                // the 1100 boxes but far below the market's 27000 of weight, so the refusal can
                // come from the volume limit alone.
                tick(editor, QStringLiteral("10101"));
                tick(editor, QStringLiteral("10102"));
                typeQuantity(editor, QStringLiteral("20301"), QStringLiteral("1200"));
                typeAndLeave(editor.edtContraMarca, QStringLiteral("CM-U"));
                responder.answer(QStringLiteral("Atenção! A soma do valume dos Itens da Contra Marca é maior que o "
                                                "máximo permitido no mercado de destino 1 - CHINA, 1100 Caixas! "),
                                 widgets::ModalResult::Ok);
                widgets::user::click(editor.B_Grava);
                EXPECT_TRUE(responder.allAnswered());
                EXPECT_TRUE(editor.isVisible());
                responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                 widgets::ModalResult::No);
                widgets::user::click(editor.B_Sair);
            });
            widgets::user::click(detail.AddContraMarca);
        });
        // Nothing may be stored in either run, so the second starts without counter-marks like the
        // first.
        EXPECT_TRUE(counterMarkItems(OrderItemsModel).isEmpty());
    }
}

TEST_F(CounterMarks, MarketDecidesTheTabAndTheMaximums)
{
    onOrder(OrderItemsModel, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // Without a country: no lookup, and a typed market asks for the country.
        set("CODIGO_PAIS", data::Variant::null());
        // The lookup button and the typed market word the request differently, "um País" and "o
        // País", so each answer is queued just before its own action.
        responder.answer(QStringLiteral("Informe um País"), widgets::ModalResult::Ok);
        widgets::user::click(detail.btnDestinoAbate);
        responder.answer(QStringLiteral("Informe o País"), widgets::ModalResult::Ok);
        typeAndLeave(detail.dbedtDestinoAbate, QStringLiteral("1"));
        typeAndLeave(detail.DBEdit6, QStringLiteral("351"));
        // A market without counter-marks hides the tab and keeps the maximums.
        set("QUANTIDADE_MAXIMA_PESO", 500.0);
        set("QUANTIDADE_MAXIMA_VOLUME", 20.0);
        // The 500 and 20 set above differ from the 27000 and 1100 of market 1, so finding them
        // unchanged shows that market 2 wrote no maximums of its own.
        typeAndLeave(detail.dbedtDestinoAbate, QStringLiteral("2"));
        EXPECT_FALSE(widgets::isTabPageVisible(detail.tbContraMarca));
        EXPECT_EQ(field("QUANTIDADE_MAXIMA_PESO").asFloat(), 500);
        EXPECT_EQ(field("QUANTIDADE_MAXIMA_VOLUME").asFloat(), 20);
        typeAndLeave(detail.dbedtDestinoAbate, QStringLiteral("1"));
        EXPECT_TRUE(widgets::isTabPageVisible(detail.tbContraMarca));
        // Market 1 replaces values already on the order: 500 becomes 27000 and 20 becomes 1100.
        EXPECT_EQ(field("QUANTIDADE_MAXIMA_PESO").asFloat(), 27000);
        EXPECT_EQ(field("QUANTIDADE_MAXIMA_VOLUME").asFloat(), 1100);
        responder.answer(QStringLiteral("Destino não cadastrado ou inativo!"), widgets::ModalResult::Ok);
        // An unknown market is not kept: after the message the field is null, and the tab that
        // market 1 had just shown is hidden again.
        typeAndLeave(detail.dbedtDestinoAbate, QStringLiteral("99"));
        EXPECT_TRUE(field("ID_DESTINO_ABATE").isNull());
        EXPECT_FALSE(widgets::isTabPageVisible(detail.tbContraMarca));
    });
}

} // namespace
} // namespace zelta::exportorders::test

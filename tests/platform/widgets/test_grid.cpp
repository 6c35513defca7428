// Grids over row sources: cell navigation, master/detail levels, groups and summaries, in-grid editing.
#include "TableSource.h"
#include "WidgetTesting.h"
#include "platform/data/Abort.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"

#include <QHeaderView>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace zelta::widgets;
using test::TableSource;

namespace {

// Drives grids with simulated keys and clicks over TableSource rows and checks both ends: what the
// model shows, and which moves, edits and posts the source writes to its log. Flat and Labels hold
// a single level, plain and grouped; ThreeLevels nests details, and EditableContainers makes its
// middle level editable. The grid's own calls take source rows, while model index() takes
// positions under a parent, where captions, group rows, footers and the new item row count as
// well. A source's reset signal makes the grid read its rows again, so the tests ask for indexes
// afresh afterwards.
QString cellAt(Grid &grid, int row, int column)
{
    return grid.model()->index(row, column).data().toString();
}

// Invoices, their containers, the containers' product lines.
struct ThreeLevels
{
    // The lists are the field names, the rows, and the fields that hold numbers.
    TableSource invoices{{"ID_INVOICE", "NUMERO_INVOICE"}, {{1, "INV-1"}, {2, "INV-2"}}, {"ID_INVOICE"}};
    // Container rows 0 and 1 belong to invoice row 0 and container row 2 to invoice row 1. The
    // tests name containers by these rows, not by their ids.
    TableSource containers{
        {"ID_CONTAINER", "ID_INVOICE", "NUMERO_CONTAINER", "ARMAZEM", "LACRE", "LIBERADO"},
        {{10, 1, "CONT-A", 1, "L1", "0"}, {11, 1, "CONT-B", 2, "L2", "0"}, {20, 2, "CONT-C", 1, "L3", "0"}},
        {"ID_CONTAINER", "ID_INVOICE", "ARMAZEM"}};
    // Row 3, "P4", is the only line of container 20 and therefore lies under the second invoice;
    // the focus test relies on that path.
    TableSource lines{{"ID_CONTAINER", "PRODUTO", "QUANTIDADE"},
                      {{10, "P1", 5.0}, {10, "P2", 7.0}, {11, "P3", 1.0}, {20, "P4", 2.0}},
                      {"ID_CONTAINER", "QUANTIDADE"}};
    // The sources and views are declared before the grid, so they are destroyed after it and the
    // pointers it was given stay valid to the end.
    GridView invoiceView{nullptr, "DTVInvoice"};
    GridView containerView{nullptr, "DTVContainer"};
    GridView lineView{nullptr, "DTVContainerProduto"};
    Grid grid;

    ThreeLevels()
    {
        invoiceView.addColumn("DTVInvoiceNUMERO_INVOICE", "NUMERO_INVOICE", "Invoice", 120);
        containerView.addColumn("DTVContainerNUMERO", "NUMERO_CONTAINER", "Container", 120);
        lineView.addColumn("DTVProdutoPRODUTO", "PRODUTO", "Produto", 80);
        lineView.addColumn("DTVProdutoQUANTIDADE", "QUANTIDADE", "Quantidade", 80);
        invoiceView.setSource(&invoices);
        containerView.setSource(&containers);
        lineView.setSource(&lines);
        // Each level is linked to its master by the key fields of both sides. The root view is set
        // once the whole chain is in place.
        invoiceView.addDetail(&containerView, {"ID_INVOICE"}, {"ID_INVOICE"});
        containerView.addDetail(&lineView, {"ID_CONTAINER"}, {"ID_CONTAINER"});
        grid.setRootView(&invoiceView);
        grid.resize(500, 300);
        test::activate(&grid);
    }

    // The source rows of the records under `parent` that belong to `view`.
    QList<int> recordsUnder(const QModelIndex &parent, const GridView *view)
    {
        QList<int> rows;
        for (int r = 0; r < grid.model()->rowCount(parent); ++r) {
            // A record's children also include a caption row, so the node's kind has to be checked
            // as well as its view. What is returned are source rows, not positions in the tree.
            const GridModel::Node *node = grid.model()->node(grid.model()->index(r, 0, parent));
            if (node->kind == GridModel::Kind::Record && node->view == view)
                rows << node->sourceRow;
        }
        return rows;
    }
};

} // namespace

TEST(GridLevels, EachRecordShowsOnlyItsOwnDetails)
{
    ThreeLevels f;
    const QModelIndex invoice1 = f.grid.model()->recordIndex(0);
    const QModelIndex invoice2 = f.grid.model()->recordIndex(1);
    EXPECT_EQ(f.recordsUnder(invoice1, &f.containerView), (QList<int>{0, 1}));
    // The second invoice's only container is its first record on screen but row 2 of the source,
    // which is the number returned.
    EXPECT_EQ(f.recordsUnder(invoice2, &f.containerView), QList<int>{2});

    f.grid.tree()->expand(invoice1);
    const QModelIndex contA = f.grid.recordIndex(&f.containerView, 0);
    const QModelIndex contB = f.grid.recordIndex(&f.containerView, 1);
    EXPECT_EQ(f.recordsUnder(contA, &f.lineView), (QList<int>{0, 1}));
    EXPECT_EQ(f.recordsUnder(contB, &f.lineView), QList<int>{2});
    // The first child of a level is its caption row, showing the level's own columns.
    EXPECT_EQ(f.grid.model()->index(0, 0, contA).data().toString(), QStringLiteral("Produto | Quantidade"));
    // The caption takes position 0, so the first product is at position 1. A detail record joins
    // its columns into one text, and 5.0 reads "5".
    EXPECT_EQ(f.grid.model()->index(1, 0, contA).data().toString(), QStringLiteral("P1 | 5"));
}

TEST(GridLevels, FocusingADetailRecordMovesEveryLevelAndTellsTheFocusedView)
{
    ThreeLevels f;
    QList<GridView *> focused;
    QObject::connect(&f.grid, &Grid::focusedViewChanged, [&](GridView *view) { focused << view; });
    // Opening the second invoice makes its container and product levels reachable before the line
    // is looked up.
    f.grid.setRecordExpanded(&f.invoiceView, 1, true);
    const QModelIndex line = f.grid.recordIndex(&f.lineView, 3);
    ASSERT_TRUE(line.isValid());
    // One move in the tree has to place three sources: "P4" is line row 3, its container 20 is row
    // 2, and that container's invoice 2 is row 1.
    f.grid.tree()->setCurrentIndex(line);
    EXPECT_EQ(f.invoices.currentRow(), 1);
    EXPECT_EQ(f.containers.currentRow(), 2);
    EXPECT_EQ(f.lines.currentRow(), 3);
    EXPECT_EQ(f.grid.focusedView(), &f.lineView);
    // The product lines read again (a post): the focus stays on the line.
    emit f.lines.reset();
    EXPECT_EQ(f.grid.focusedView(), &f.lineView);
    // The current index is asked of the tree again, since an index taken before a model is reset
    // must not be used after it.
    EXPECT_EQ(f.grid.model()->node(f.grid.tree()->currentIndex())->sourceRow, 3);

    f.grid.focusRecord(0);
    EXPECT_EQ(f.grid.focusedView(), &f.invoiceView);
    EXPECT_EQ(f.invoices.currentRow(), 0);
    // Two entries only: the lines' reset kept the same view focused and so raised no signal of its
    // own.
    EXPECT_EQ(focused, (QList<GridView *>{&f.lineView, &f.invoiceView}));
}

// A focused detail level follows its source: read again and standing on the record it had (or on another
// record of the same master), the level keeps the focus; a record under another master does not take it.
TEST(GridLevels, AFocusedDetailLevelFollowsItsSourceUnderTheCurrentMaster)
{
    ThreeLevels f;
    // The invoices stay on row 0 throughout this test, so containers 0 and 1 are the ones the
    // level may follow.
    f.grid.focusRecord(&f.containerView, 1, f.containerView.column("DTVContainerNUMERO"));
    f.containers.reopen();
    EXPECT_EQ(f.grid.focusedView(), &f.containerView);
    f.containers.setCurrentRow(1);
    EXPECT_EQ(f.grid.tree()->currentIndex(), f.grid.recordIndex(&f.containerView, 1));

    f.containers.setCurrentRow(2); // CONT-C, under the invoice the invoices do not stand on
    // Container row 2 has ID_INVOICE 2 while the invoices stand on invoice 1, so the tree stays on
    // the container it had.
    EXPECT_EQ(f.grid.tree()->currentIndex(), f.grid.recordIndex(&f.containerView, 1));
    f.containers.setCurrentRow(0);
    // Row 0 lies under the same invoice as the focused row 1, so the tree follows the source again
    // and the master does not move.
    EXPECT_EQ(f.grid.tree()->currentIndex(), f.grid.recordIndex(&f.containerView, 0));
    EXPECT_EQ(f.invoices.currentRow(), 0);
}

// A master view that shows empty details gives a record without details its level's caption: clicking it
// stands the master on that record and focuses the (empty) level, also after the level's list is read again.
TEST(GridLevels, AnEmptyLevelShowsItsCaptionWhichTakesTheFocusForItsRecord)
{
    // The second invoice has id 3 and the only container refers to invoice 1, which leaves row 1
    // without details.
    TableSource invoices{{"ID_INVOICE", "NUMERO_INVOICE"}, {{1, "INV-1"}, {3, "INV-3"}}, {"ID_INVOICE"}};
    TableSource containers{
        {"ID_CONTAINER", "ID_INVOICE", "NUMERO_CONTAINER"}, {{10, 1, "CONT-A"}}, {"ID_CONTAINER", "ID_INVOICE"}};
    GridView invoiceView{nullptr, "DTVInvoice"};
    GridView containerView{nullptr, "DTVContainer"};
    invoiceView.addColumn("DTVInvoiceNUMERO_INVOICE", "NUMERO_INVOICE", "Invoice", 120);
    containerView.addColumn("DTVContainerNUMERO", "NUMERO_CONTAINER", "Container", 120);
    invoiceView.setSource(&invoices);
    containerView.setSource(&containers);
    invoiceView.addDetail(&containerView, {"ID_INVOICE"}, {"ID_INVOICE"});
    Grid grid;
    grid.setRootView(&invoiceView);
    grid.resize(500, 300);
    test::activate(&grid);
    const QModelIndex empty = grid.model()->recordIndex(1);
    // By default a record without details has no children, so there is nothing to expand.
    EXPECT_FALSE(grid.model()->hasChildren(empty));

    invoiceView.setShowEmptyDetails(true);
    // The root view is set again after the option changes, and the record's index is asked for
    // anew below.
    grid.setRootView(&invoiceView);
    ASSERT_TRUE(grid.model()->hasChildren(grid.model()->recordIndex(1)));
    grid.tree()->expand(grid.model()->recordIndex(1));
    // The record is expanded before this, because a row inside a closed parent has an empty visual
    // rectangle and could not be clicked.
    const QModelIndex caption = grid.model()->index(0, 0, grid.model()->recordIndex(1));
    ASSERT_EQ(grid.model()->node(caption)->kind, GridModel::Kind::Caption);
    EXPECT_EQ(caption.data().toString(), QStringLiteral("Container"));
    test::mouseClick(grid.tree()->viewport(), grid.tree()->visualRect(caption).center());
    EXPECT_EQ(grid.focusedView(), &containerView);
    // The caption stands for no container, so what the click moves is the master, onto the invoice
    // that owns the empty level.
    EXPECT_EQ(invoices.currentRow(), 1);
    emit containers.reset();
    EXPECT_EQ(grid.focusedView(), &containerView);
    // The containers have no row to return to after the reset, so the focus has to be found again
    // through the invoice and its caption.
    EXPECT_EQ(grid.tree()->currentIndex(), grid.model()->index(0, 0, grid.model()->recordIndex(1)));
}

TEST(GridLevels, RightExpandsAndLeftCollapsesARecordWithAllItsLevels)
{
    ThreeLevels f;
    f.grid.focusRecord(0);
    f.grid.tree()->setFocus();
    // A single Right opens the invoice and both of its containers; the second invoice stays
    // closed.
    test::keyClick(f.grid.tree(), Qt::Key_Right);
    const QModelIndex invoice1 = f.grid.model()->recordIndex(0);
    const QModelIndex contA = f.grid.recordIndex(&f.containerView, 0);
    const QModelIndex contB = f.grid.recordIndex(&f.containerView, 1);
    EXPECT_TRUE(f.grid.tree()->isExpanded(invoice1));
    EXPECT_TRUE(f.grid.tree()->isExpanded(contA));
    EXPECT_TRUE(f.grid.tree()->isExpanded(contB));
    EXPECT_FALSE(f.grid.tree()->isExpanded(f.grid.model()->recordIndex(1)));

    test::keyClick(f.grid.tree(), Qt::Key_Left);
    EXPECT_FALSE(f.grid.tree()->isExpanded(invoice1));
    EXPECT_FALSE(f.grid.tree()->isExpanded(contA));
    // Expanding the invoice alone again shows its containers closed.
    f.grid.tree()->expand(invoice1);
    // A tree view by itself remembers that children were open when their parent closes, so this
    // holds only because Left closed the containers too.
    EXPECT_FALSE(f.grid.tree()->isExpanded(f.grid.recordIndex(&f.containerView, 0)));
}

namespace {

// The three levels with the container level edited in its own cells: a number typed in upper case, a
// warehouse looked up with its button, a seal, a tick posted at once.
struct EditableContainers : ThreeLevels
{
    // These initialisers run after the ThreeLevels constructor, when the view already has its
    // number column and its source. That column is therefore looked up by name, and the other
    // three are added to a grid already on screen.
    GridColumn *numero = containerView.column("DTVContainerNUMERO");
    GridColumn *armazem = containerView.addColumn("DTVContainerARMAZEM", "ARMAZEM", "Armazem", 70);
    GridColumn *lacre = containerView.addColumn("DTVContainerLACRE", "LACRE", "Lacre", 80);
    GridColumn *liberado = containerView.addColumn("DTVContainerLIBERADO", "LIBERADO", "", 30);

    EditableContainers()
    {
        numero->setCharCase(CharCase::Upper);
        armazem->setEditor(ColumnEditor::Button);
        liberado->setEditor(ColumnEditor::CheckBox);
        liberado->setCheckValues("1", "0");
        containerView.setEditable(true);
        containerView.setEnterMovesToNextCell(true);
        grid.resize(700, 300);
        // The first invoice is opened so that container rows 0 and 1 have visible cells to type in
        // and click on.
        grid.setRecordExpanded(&invoiceView, 0, true);
        grid.tree()->setFocus();
    }

    // Types into the focused cell as a user does: the first key opens its editor.
    QWidget *type(const QString &text)
    {
        // Only the first character goes to the tree, which answers it by opening an editor; the
        // rest must go to the widget that then has the focus. Null means that no editor opened, as
        // on a cell that takes no input.
        test::keyClicks(grid.tree(), text.left(1));
        QWidget *editor = QApplication::focusWidget();
        if (!grid.isEditing() || editor == grid.tree())
            return nullptr;
        test::keyClicks(editor, text.mid(1));
        return editor;
    }
};

} // namespace

TEST(GridDetailEditing, TypedCellsGoIntoTheirOwnRecordAndEnterWalksTheLevel)
{
    EditableContainers f;
    f.grid.focusRecord(&f.containerView, 1, f.numero);
    QWidget *editor = f.type(QStringLiteral("xy-9"));
    ASSERT_NE(editor, nullptr);
    // The editor covers the container's own cell, not the tree's column of the same number.
    EXPECT_EQ(editor->geometry(), f.grid.cellRect(&f.containerView, 1, f.numero));
    test::keyClick(editor, Qt::Key_Return);
    // The log entry names the source row, the field and the value. The typed "xy-9" arrives as
    // "XY-9" because the column is set to upper case.
    EXPECT_TRUE(f.containers.log.contains(QStringLiteral("edit 1 NUMERO_CONTAINER=XY-9")));
    EXPECT_EQ(f.invoices.currentRow(), 0);
    EXPECT_EQ(f.grid.focusedView(), &f.containerView);
    EXPECT_EQ(f.grid.focusedColumn(), f.armazem);
    EXPECT_TRUE(f.grid.isEditing()); // Enter goes on editing the next cell

    // Another container of the level: the row typed is posted as the level moves.
    f.grid.focusRecord(&f.containerView, 0, f.liberado);
    // The order matters: the pending row is posted while its record is still current, and only
    // then does the source move to row 0.
    EXPECT_EQ(f.containers.log.mid(f.containers.log.size() - 2), (QStringList{"post", "current 0"}));
    EXPECT_FALSE(f.containers.isEditing());
    // From the last cell Enter wraps to the first cell of the next container of the invoice.
    test::keyClick(f.grid.tree(), Qt::Key_Return);
    // The check column is the last one, so Enter goes from container 0 to the number cell of
    // container 1 and not to another invoice.
    EXPECT_EQ(f.grid.focusedColumn(), f.numero);
    EXPECT_EQ(f.containers.currentRow(), 1);

    // Leaving the level for an invoice posts the row typed there.
    f.containers.log.clear();
    // The log was just cleared and no edit is pending, so this move should record "current 0"
    // without a post before it.
    f.grid.focusRecord(&f.containerView, 0, f.lacre);
    QWidget *seal = f.type(QStringLiteral("S9"));
    ASSERT_NE(seal, nullptr);
    test::keyClick(seal, Qt::Key_Return);
    f.grid.focusRecord(1);
    // The exact list shows that Enter wrote the cell but left the row in edit, and that the post
    // came only when the focus went to an invoice.
    EXPECT_EQ(f.containers.log, (QStringList{"current 0", "edit 0 LACRE=S9", "post"}));
    EXPECT_FALSE(f.containers.isEditing());
}

TEST(GridDetailEditing, ARefusedRowKeepsTheFocusAndWhatWasTyped)
{
    EditableContainers f;
    // The silent abort is thrown while the row is being posted, which makes the source refuse
    // every post in this test.
    f.containers.beforePost = [] { zelta::data::silentAbort(); };
    f.grid.focusRecord(&f.containerView, 0, f.lacre);
    QWidget *editor = f.type(QStringLiteral("S1"));
    ASSERT_NE(editor, nullptr);
    test::keyClick(editor, Qt::Key_Return);
    // Leaving the level tries to post first. The refusal must end inside the grid, since an
    // exception coming out of focusRecord would fail the test here.
    f.grid.focusRecord(1);
    // Runs whatever is still queued, so that the checks see where the focus finally settled.
    QApplication::processEvents();
    EXPECT_EQ(f.grid.focusedView(), &f.containerView);
    // Enter had already moved from the seal to the next column before the post was refused, so
    // that is the cell that keeps the focus.
    EXPECT_EQ(f.grid.focusedColumn(), f.liberado);
    EXPECT_EQ(f.containers.currentRow(), 0);
    EXPECT_EQ(f.containers.value(0, 4).toString(), QStringLiteral("S1"));
    EXPECT_TRUE(f.containers.isEditing());
    // The grid's own post (a window's save) refuses alike, the row still in edit.
    EXPECT_THROW(f.grid.postPendingRow(), std::exception);
    // Here, unlike in the move above, the caller gets the exception, and the row remains in edit
    // so that it can be corrected.
    EXPECT_TRUE(f.containers.isEditing());
}

TEST(GridDetailEditing, ReadOnlyLevelsColumnsRecordsAndDisabledButtonsTakeNoInput)
{
    EditableContainers f;
    // The function is asked for each source row, so the same column can be open on container 0 and
    // closed on container 1.
    f.lacre->setRecordReadOnly([](int row) { return row == 1; });
    QList<int> pressed;
    QObject::connect(f.armazem, &GridColumn::buttonClicked, [&](int row) { pressed << row; });
    // Asks the model's flags instead of typing. A detail cell lies at the position its column has
    // among its own view's visible columns, so the sibling is found through that view and not
    // through the root's columns.
    const auto editable = [&](GridView *view, int row, GridColumn *column) {
        const QModelIndex record = f.grid.recordIndex(view, row);
        return bool(record.siblingAtColumn(int(view->visibleColumns().indexOf(column))).flags() & Qt::ItemIsEditable);
    };
    EXPECT_TRUE(editable(&f.containerView, 0, f.lacre));
    EXPECT_FALSE(editable(&f.containerView, 1, f.lacre)); // that record's seal only
    EXPECT_TRUE(editable(&f.containerView, 1, f.numero));
    f.grid.setRecordExpanded(&f.containerView, 0, true);
    EXPECT_FALSE(editable(&f.lineView, 0, f.lineView.columns().first())); // a level that is not editable

    // Of the three F3 presses only this first one finds the button enabled. The second goes to the
    // tree and the third to an open editor, both after the button was disabled, so one press is
    // recorded, with source row 1.
    f.grid.focusRecord(&f.containerView, 1, f.armazem);
    test::keyClick(f.grid.tree(), Qt::Key_F3);
    f.armazem->setButtonEnabled(false);
    test::keyClick(f.grid.tree(), Qt::Key_F3);
    // Disabling the button does not close the cell: a value can still be typed in it.
    QWidget *editor = f.type(QStringLiteral("7"));
    ASSERT_NE(editor, nullptr);
    test::keyClick(editor, Qt::Key_F3); // in the editor as well
    EXPECT_EQ(pressed, QList<int>{1});

    f.containerView.setEditable(false);
    f.grid.focusRecord(&f.containerView, 0, f.liberado);
    test::keyClick(f.grid.tree(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Field 5 is LIBERADO. Space would have turned it to "1" had the view still been editable.
    EXPECT_EQ(f.containers.value(0, 5).toString(), QStringLiteral("0"));
}

TEST(GridDetailEditing, AClickFocusesTheDetailCellUnderItAndTicksItsBox)
{
    EditableContainers f;
    // cellRect gives viewport coordinates, so the click goes to the viewport and not to the tree
    // itself.
    test::mouseClick(f.grid.tree()->viewport(), f.grid.cellRect(&f.containerView, 1, f.lacre).center());
    EXPECT_EQ(f.grid.focusedView(), &f.containerView);
    EXPECT_EQ(f.grid.focusedColumn(), f.lacre);
    EXPECT_EQ(f.containers.currentRow(), 1);
    // One click both moves the focus from container 1 to container 0 and ticks the box; no second
    // click is needed to reach it.
    test::mouseClick(f.grid.tree()->viewport(), f.grid.cellRect(&f.containerView, 0, f.liberado).center());
    EXPECT_EQ(f.containers.value(0, 5).toString(), QStringLiteral("1"));
    // The last log entry is the post, so the tick is not left waiting for the record to change.
    EXPECT_TRUE(f.containers.log.endsWith(QStringLiteral("post")));
}

TEST(GridDetailEditing, AMultiSelectViewTakesCtrlAndShiftClicks)
{
    EditableContainers f;
    // The second invoice is opened as well so that container row 2 can be clicked later on.
    f.grid.setRecordExpanded(&f.invoiceView, 1, true);
    f.containerView.setMultiSelect(true);
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        test::mouseClick(f.grid.tree()->viewport(), f.grid.cellRect(&f.containerView, row, f.lacre).center(),
                         Qt::LeftButton, modifiers);
    };
    click(0, Qt::NoModifier);
    EXPECT_EQ(f.grid.selectedRows(&f.containerView), QList<int>{0});
    // The plain click on row 0 started the range, so Shift on row 1 selects both.
    click(1, Qt::ShiftModifier);
    EXPECT_EQ(f.grid.selectedRows(&f.containerView), (QList<int>{0, 1}));
    // Ctrl toggles one record: row 0 was selected and drops out, leaving row 1.
    click(0, Qt::ControlModifier);
    EXPECT_EQ(f.grid.selectedRows(&f.containerView), QList<int>{1});
    // A range stays under its invoice; moving by keys selects the focused record alone.
    click(2, Qt::ShiftModifier);
    // Container row 2 belongs to the other invoice, so the Shift click leaves the selection at row
    // 1.
    EXPECT_EQ(f.grid.selectedRows(&f.containerView), QList<int>{1});
    f.grid.focusRecord(&f.containerView, 0);
    EXPECT_EQ(f.grid.selectedRows(&f.containerView), QList<int>{0});
    // The selection is kept for each view, so picking containers selects no invoice.
    EXPECT_TRUE(f.grid.selectedRows(&f.invoiceView).isEmpty());
}

namespace {

// A flat editable grid of three columns over three rows.
struct Flat
{
    // VALOR adds up to 33.75 and one QUANTIDADE is below 2; the footer and filter tests count on
    // these figures.
    TableSource source{{"SELECIONADO", "PRODUTO", "QUANTIDADE", "VALOR"},
                       {{"0", "P1", 5.0, 10.0}, {"1", "P2", 7.0, 20.5}, {"0", "P3", 1.0, 3.25}},
                       {"QUANTIDADE", "VALOR"}};
    // The view must be declared before the columns, because members are initialised in declaration
    // order and each column is created by calling it.
    GridView view{nullptr, "DTVProduto"};
    Grid grid;
    GridColumn *tick = view.addColumn("DTVProdutoSELECIONADO", "SELECIONADO", "", 30);
    GridColumn *produto = view.addColumn("DTVProdutoPRODUTO", "PRODUTO", "Produto", 80);
    GridColumn *quantidade = view.addColumn("DTVProdutoQUANTIDADE", "QUANTIDADE", "Quantidade", 90);
    GridColumn *valor = view.addColumn("DTVProdutoVALOR", "VALOR", "Valor", 90);

    Flat()
    {
        tick->setEditor(ColumnEditor::CheckBox);
        tick->setCheckValues("1", "0");
        view.setSource(&source);
        view.setEditable(true);
        grid.setRootView(&view);
        grid.resize(500, 300);
        test::activate(&grid);
        grid.tree()->setFocus();
    }
};

} // namespace

TEST(GridEditing, EnterAndTabMoveCellToCellAndWrapToTheNextRecord)
{
    Flat f;
    f.view.setEnterMovesToNextCell(true);
    f.grid.focusRecord(0, f.produto);
    test::keyClick(f.grid.tree(), Qt::Key_Return);
    EXPECT_EQ(f.grid.focusedColumn(), f.quantidade);
    test::keyClick(f.grid.tree(), Qt::Key_Tab);
    EXPECT_EQ(f.grid.focusedColumn(), f.valor);
    // VALOR is the last column, so Enter goes on to the first cell of record 1.
    test::keyClick(f.grid.tree(), Qt::Key_Return);
    EXPECT_EQ(f.grid.focusedColumn(), f.tick);
    EXPECT_EQ(f.source.currentRow(), 1);
    // Qt reports Shift+Tab as Backtab. It undoes the wrap and returns to the last cell of record
    // 0.
    test::keyClick(f.grid.tree(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f.grid.focusedColumn(), f.valor);
    EXPECT_EQ(f.source.currentRow(), 0);
}

TEST(GridEditing, TypedCellIsWrittenAndEnterGoesOnEditingTheNextCell)
{
    Flat f;
    f.view.setEnterMovesToNextCell(true);
    f.grid.focusRecord(1, f.produto);
    test::keyClicks(f.grid.tree(), QStringLiteral("X")); // typing opens the editor
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, f.grid.tree());
    test::keyClicks(editor, QStringLiteral("9"));
    test::keyClick(editor, Qt::Key_Return);
    // "X9" shows that the key which opened the editor became part of the text.
    EXPECT_TRUE(f.source.log.contains(QStringLiteral("edit 1 PRODUTO=X9")));
    EXPECT_EQ(f.grid.focusedColumn(), f.quantidade);
    EXPECT_TRUE(f.grid.isEditing());
}

TEST(GridEditing, CheckColumnPostsAtOnce)
{
    Flat f;
    const QRect cell = f.grid.cellRect(2, f.tick);
    test::mouseClick(f.grid.tree()->viewport(), cell.center());
    // The whole log is compared: the click moves to the record, writes the tick and posts it, with
    // nothing in between.
    EXPECT_EQ(f.source.log, (QStringList{"current 2", "edit 2 SELECIONADO=1", "post"}));
    EXPECT_EQ(f.source.value(2, 0).toString(), QStringLiteral("1"));
    // Space on a focused check cell toggles it back.
    f.grid.focusRecord(2, f.tick);
    // The text is passed along with the key code so that the event looks like a real space from
    // the keyboard.
    test::keyClick(f.grid.tree(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(f.source.value(2, 0).toString(), QStringLiteral("0"));
}

TEST(GridEditing, NewItemRowAppendsAndReadOnlyViewsRefuseEditing)
{
    Flat f;
    f.view.setAllowInsert(true);
    f.view.setNewItemRow(true);
    // The new item row takes the model's first position, so the records begin at position 1 while
    // their source rows still begin at 0.
    EXPECT_EQ(cellAt(f.grid, 0, 0), QStringLiteral("Clique aqui para incluir um novo registro"));
    test::mouseClick(f.grid.tree()->viewport(), f.grid.tree()->visualRect(f.grid.model()->index(0, 0)).center());
    EXPECT_TRUE(f.source.log.contains(QStringLiteral("append")));
    EXPECT_EQ(f.source.rowCount(), 4);
    // The appended record comes last, at row 3, and becomes the current one.
    EXPECT_EQ(f.source.currentRow(), 3);

    f.view.setEditable(false);
    // recordIndex takes a source row, so it finds the first record whether or not a new item row
    // stands above it.
    EXPECT_FALSE(f.grid.model()->recordIndex(0, 1).flags() & Qt::ItemIsEditable);
    f.grid.focusRecord(0, f.tick);
    test::keyClick(f.grid.tree(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    test::keyClick(f.grid.tree(), Qt::Key_Insert);
    // Neither Space nor Insert gets through once the view is not editable, although inserting was
    // allowed earlier.
    EXPECT_EQ(f.source.rowCount(), 4);
    EXPECT_EQ(f.source.value(0, 0).toString(), QStringLiteral("0"));
}

TEST(GridEditing, CtrlDeleteAsksAndDeletesOnlyWhenTheViewAllowsIt)
{
    Flat f;
    test::Responder responder;
    f.grid.focusRecord(1);
    test::keyClick(f.grid.tree(), Qt::Key_Delete, Qt::ControlModifier); // not allowed: nothing asked
    f.view.setAllowDelete(true);
    // Answers are used in the order given: the first Ctrl+Delete meets No and leaves three rows,
    // the second meets Yes and leaves two.
    responder.answer(Grid::deleteQuestion(), ModalResult::No).answer(Grid::deleteQuestion(), ModalResult::Yes);
    f.grid.focusRecord(1);
    test::keyClick(f.grid.tree(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(f.source.rowCount(), 3);
    test::keyClick(f.grid.tree(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(f.source.rowCount(), 2);
    // "P2" was removed, so "P3" moves up from row 2 to row 1.
    EXPECT_EQ(f.source.value(1, 1).toString(), QStringLiteral("P3"));
}

TEST(GridEditing, ButtonColumnAnswersF3)
{
    Flat f;
    f.produto->setEditor(ColumnEditor::Button);
    QList<int> pressed;
    QObject::connect(f.produto, &GridColumn::buttonClicked, [&](int row) { pressed << row; });
    f.grid.focusRecord(2, f.produto);
    test::keyClick(f.grid.tree(), Qt::Key_F3);
    // The second F3 falls on a column without a button and must add nothing to the list.
    f.grid.focusRecord(2, f.quantidade);
    test::keyClick(f.grid.tree(), Qt::Key_F3);
    EXPECT_EQ(pressed, QList<int>{2});
}

TEST(GridValues, DisplayValuesFormatsFilterAndFooter)
{
    Flat f;
    f.valor->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    f.valor->setFooterSummary({SummaryKind::Sum, QStringLiteral(",0.00"), {}});
    f.quantidade->setFooterSummary({SummaryKind::Count, QStringLiteral(",0"), QStringLiteral("Itens: ")});
    f.view.setShowFooter(true);
    EXPECT_EQ(f.view.cellText(1, f.valor), QStringLiteral("20,50"));
    // 10 + 20.5 + 3.25 = 33.75. footerValue returns the number itself, and footerText the
    // formatted text.
    EXPECT_DOUBLE_EQ(f.view.footerValue(f.valor).toDouble(), 33.75);

    // A value written for display changes what the grid shows and sums, not the source.
    f.view.setDisplayValue(0, f.valor, 1000.0);
    EXPECT_EQ(f.view.cellText(0, f.valor), QStringLiteral("1.000,00"));
    // The written 1000 replaces the 10 of record 0 in the sum: 1000 + 20.5 + 3.25 = 1023.75.
    EXPECT_EQ(f.view.footerText(f.valor), QStringLiteral("1.023,75"));
    EXPECT_DOUBLE_EQ(f.source.value(0, 3).toDouble(), 10.0);
    EXPECT_EQ(f.view.footerText(f.quantidade), QStringLiteral("Itens: 3"));

    // Only "P3", with quantity 1, fails the test. The model drops it at once and the footer counts
    // the two records left.
    f.view.setRecordFilter([&](int row) { return f.source.value(row, 2).toDouble() > 2; });
    EXPECT_EQ(f.view.filteredRows(), (QList<int>{0, 1}));
    EXPECT_EQ(f.grid.model()->rowCount(), 2);
    EXPECT_EQ(f.view.footerText(f.quantidade), QStringLiteral("Itens: 2"));

    // Reading the rows again forgets the written values.
    emit f.source.reset();
    // Record 0 passes the filter, so its cell can still be read and shows the source's 10 again.
    EXPECT_EQ(f.view.cellText(0, f.valor), QStringLiteral("10,00"));
}

TEST(GridValues, ContentStylesColourTheirCells)
{
    Flat f;
    f.produto->setContentStyle({Qt::black, QColor(255, 255, 200), false});
    // The function decides record by record; returning nullopt leaves the cell without a style of
    // its own, which the last check reads as plain white.
    f.quantidade->styleOfRecord = [](int row) -> std::optional<CellStyle> {
        if (row == 2)
            return CellStyle{Qt::white, QColor(200, 0, 0), true};
        return std::nullopt;
    };
    // The focus goes to record 0 so that records 1 and 2, whose colours are read below, are free
    // of any focus shading.
    f.grid.focusRecord(0);
    const QImage image = f.grid.tree()->viewport()->grab().toImage();
    // A point of each cell away from its text: the left edge, past the padding.
    auto colourAt = [&](int row, GridColumn *column) {
        // The cell's rectangle and the grabbed image both start at the viewport's corner, so the
        // point can be used without conversion.
        const QRect cell = f.grid.cellRect(row, column);
        return image.pixelColor(cell.left() + 2, cell.top() + 2);
    };
    EXPECT_EQ(colourAt(1, f.produto), QColor(255, 255, 200));
    EXPECT_EQ(colourAt(2, f.quantidade), QColor(200, 0, 0));
    EXPECT_EQ(colourAt(1, f.quantidade), QColor(Qt::white));
}

// A view's style sheet shades its records, its odd records and its focused record; a column's own style
// lies over it.
TEST(GridValues, AStyleSheetShadesRecordsUnderTheColumnsStyles)
{
    Flat f;
    const QColor content(245, 245, 245), odd(230, 240, 250), selection(255, 230, 180), column(255, 255, 200);
    // By position, the first style shades the records, the third the odd ones and the fourth the
    // focused one. The second is left empty.
    f.view.setStyleSheet({{{}, content}, {}, {{}, odd}, {{}, selection}});
    f.produto->setContentStyle({{}, column, false});
    f.grid.focusRecord(0, f.tick);
    const QImage image = f.grid.tree()->viewport()->grab().toImage();
    auto colourAt = [&](int row, GridColumn *at) {
        const QRect cell = f.grid.cellRect(row, at);
        return image.pixelColor(cell.left() + 2, cell.top() + 2);
    };
    // The focused record's shade wins over the plain one. Records count from 0, so record 1 is odd
    // and record 2 falls back to the content colour.
    EXPECT_EQ(colourAt(0, f.quantidade), selection);
    EXPECT_EQ(colourAt(1, f.quantidade), odd);
    EXPECT_EQ(colourAt(2, f.quantidade), content);
    EXPECT_EQ(colourAt(1, f.produto), column);
    EXPECT_EQ(colourAt(2, f.produto), column);
}

TEST(GridValues, BandsSpanTheirVisibleColumns)
{
    Flat f;
    const int sale = f.view.addBand(QStringLiteral("Venda"));
    const int shipped = f.view.addBand(QStringLiteral("Estufado"));
    f.tick->setBand(sale);
    f.produto->setBand(sale);
    f.quantidade->setBand(shipped);
    f.valor->setBand(sale);
    // Columns are ordered by band first and by creation within a band, which puts "Valor" before
    // "Quantidade" although it was added later.
    EXPECT_EQ(f.view.visibleColumns(), (QList<GridColumn *>{f.tick, f.produto, f.valor, f.quantidade}));
    EXPECT_EQ(f.view.bandWidth(sale), 30 + 80 + 90);
    f.produto->setVisible(false);
    // A hidden column no longer counts: 200 becomes 120.
    EXPECT_EQ(f.view.bandWidth(sale), 30 + 90);
    // With the product hidden, the quantity is the third section, and it keeps its own width of
    // 90.
    EXPECT_EQ(f.grid.tree()->header()->sectionSize(2), 90);

    // A column created at run time shows at once.
    GridColumn *total =
        f.view.addColumn(QStringLiteral("DTVProdutoTOTAL"), QStringLiteral("VALOR"), QStringLiteral("Total"), 70);
    total->setBand(shipped);
    EXPECT_EQ(f.grid.model()->columnCount(), 4);
    // The new column belongs to the second band, so it follows the quantity at position 3.
    EXPECT_EQ(f.grid.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Total"));
    EXPECT_EQ(f.view.bandWidth(shipped), 90 + 70);
}

namespace {

// Produced boxes grouped by production line and date.
struct Labels
{
    // The rows are out of order on purpose: "Linha 2" comes first and its dates are mixed, so any
    // order in the groups must come from the view.
    TableSource source{{"LINHA", "DATA", "NUMERO", "PECAS", "PESO"},
                       {{"Linha 2", "02/05", "E1", 3.0, 10.5},
                        {"Linha 1", "01/05", "E2", 1.0, 2.0},
                        {"Linha 2", "01/05", "E3", 2.0, 4.25},
                        {"Linha 1", "01/05", "E4", 4.0, 8.0},
                        {"Linha 2", "02/05", "E5", 5.0, 1.0}},
                       {"PECAS", "PESO"}};
    GridView view{nullptr, "DbtvEtiquetas"};
    Grid grid;
    GridColumn *linha = view.addColumn("DbtvEtiquetasLINHA", "LINHA", "Linha Produção", 100);
    GridColumn *data = view.addColumn("DbtvEtiquetasDATA", "DATA", "Data Produção", 80);
    GridColumn *numero = view.addColumn("DbtvEtiquetasNUMERO", "NUMERO", "N° Etiqueta", 80);
    GridColumn *pecas = view.addColumn("DbtvEtiquetasPECAS", "PECAS", "Peças", 60);
    GridColumn *peso = view.addColumn("DbtvEtiquetasPESO", "PESO", "Peso Líq.", 80);

    Labels()
    {
        linha->setVisible(false);
        // Index 0 is the outer level and index 1, given to the date, the inner one. Both columns
        // are hidden because the group rows show their values.
        linha->setGroupIndex(0);
        data->setVisible(false);
        data->setGroupIndex(1);
        numero->setGroupRowSummary({SummaryKind::Count, QStringLiteral(",0"), QStringLiteral("Etiquetas -> ")});
        // Group footers and grid footer sum the same two columns; pieces are shown as whole
        // numbers and weights with three decimals.
        for (GridColumn *column : {pecas, peso}) {
            column->setGroupFooterSummary(
                {SummaryKind::Sum, column == pecas ? QStringLiteral(",0") : QStringLiteral(",0.000"), {}});
            column->setFooterSummary(
                {SummaryKind::Sum, column == pecas ? QStringLiteral(",0") : QStringLiteral(",0.000"), {}});
        }
        view.setGroupFooters(GroupFooters::WhenExpanded);
        view.setShowFooter(true);
        view.setSource(&source);
        grid.setRootView(&view);
        grid.resize(500, 400);
        test::activate(&grid);
    }
};

} // namespace

TEST(GridGroups, GroupsSummariesAndFootersMatchTheData)
{
    Labels f;
    const QList<GridGroup> lines = f.view.groups();
    ASSERT_EQ(lines.size(), 2);
    // Groups are sorted by value, not by first appearance: the source begins with "Linha 2".
    EXPECT_EQ(lines[0].text, QStringLiteral("Linha 1"));
    EXPECT_EQ(lines[0].rows, (QList<int>{1, 3}));
    EXPECT_EQ(lines[1].rows, (QList<int>{2, 0, 4})); // grid order: date after date
    const QList<GridGroup> dates = f.view.subgroups(lines[1]);
    ASSERT_EQ(dates.size(), 2);
    EXPECT_EQ(dates[0].text, QStringLiteral("01/05"));
    EXPECT_EQ(dates[1].rows, (QList<int>{0, 4}));
    // Records in grid order: group after group.
    EXPECT_EQ(f.view.filteredRows(), (QList<int>{1, 3, 2, 0, 4}));

    // Group rows carry the caption, the value and the row summary.
    GridModel *model = f.grid.model();
    // Footers shown when expanded lie inside their group, so position 1 at the top is the second
    // line's group row.
    const QModelIndex linha2 = model->index(1, 0);
    EXPECT_EQ(linha2.data().toString(), QStringLiteral("Linha Produção : Linha 2   Etiquetas -> 3"));
    // Under an expanded date group: its records, then its footer with the sums under their columns.
    f.grid.expandAll();
    const QModelIndex date0205 = model->index(1, 0, linha2);
    EXPECT_EQ(date0205.data().toString(), QStringLiteral("Data Produção : 02/05   Etiquetas -> 2"));
    // Two records, E1 and E5, and the footer after them.
    ASSERT_EQ(model->rowCount(date0205), 3);
    const QModelIndex footer = model->index(2, 0, date0205);
    EXPECT_EQ(model->node(footer)->kind, GridModel::Kind::GroupFooter);
    // Column positions are asked of the model because the hidden group columns take no position in
    // it.
    const int pecasColumn = int(model->columns().indexOf(f.pecas));
    const int pesoColumn = int(model->columns().indexOf(f.peso));
    EXPECT_EQ(footer.siblingAtColumn(pecasColumn).data().toString(), QStringLiteral("8"));
    // 10.5 + 1.0 = 11.5 for the two labels of this date.
    EXPECT_EQ(footer.siblingAtColumn(pesoColumn).data().toString(), QStringLiteral("11,500"));
    // The line's own footer closes the line.
    const QModelIndex lineFooter = model->index(2, 0, linha2);
    // The footer follows the line's two date groups, hence position 2, and adds all three labels:
    // 4.25 + 10.5 + 1.0 = 15.75.
    EXPECT_EQ(lineFooter.siblingAtColumn(pesoColumn).data().toString(), QStringLiteral("15,750"));

    EXPECT_EQ(f.view.footerText(f.pecas), QStringLiteral("15"));
    // The grid footer adds every row once and not the group sums on top: 10.5 + 2 + 4.25 + 8 + 1 =
    // 25.75.
    EXPECT_EQ(f.view.footerText(f.peso), QStringLiteral("25,750"));
    EXPECT_DOUBLE_EQ(f.view.footerValue(f.peso).toDouble(), 25.75);
}

TEST(GridGroups, GroupsKeepTheirExpansionWhenTheRowsAreReadAgain)
{
    Labels f;
    GridModel *model = f.grid.model();
    // Only "Linha 2" is opened, so the checks can tell a restored state from everything being open
    // or everything closed.
    f.grid.tree()->expand(model->index(1, 0));
    emit f.source.reset();
    EXPECT_TRUE(f.grid.tree()->isExpanded(model->index(1, 0)));
    EXPECT_FALSE(f.grid.tree()->isExpanded(model->index(0, 0)));
}

TEST(GridGroups, AlwaysShownGroupFootersFollowTheirGroup)
{
    Labels f;
    // A negative index takes the date out of the grouping and leaves the production line as the
    // only level.
    f.data->setGroupIndex(-1);
    f.view.setGroupFooters(GroupFooters::Always);
    GridModel *model = f.grid.model();
    // Two groups, each followed by its own footer at the same level, make four top rows although
    // no group is expanded.
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->node(model->index(1, 0))->kind, GridModel::Kind::GroupFooter);
    const int pecasColumn = int(model->columns().indexOf(f.pecas));
    EXPECT_EQ(model->index(1, pecasColumn).data().toString(), QStringLiteral("5"));
    // Position 3 is the footer of "Linha 2": 3 + 2 + 5 = 10 pieces, against 1 + 4 = 5 for "Linha
    // 1" at position 1.
    EXPECT_EQ(model->index(3, pecasColumn).data().toString(), QStringLiteral("10"));
}

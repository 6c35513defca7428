// Grids over datasets: master/detail levels over whole datasets, check columns validated and posting at
// once, sums, the plain data grid's selected index and title clicks, and the row still being typed posted
// before its window stores or closes.
#include "WidgetData.h"
#include "WidgetTesting.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/PendingRow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zelta::widgets;
using zelta::data::DataSetState;

namespace {

// Drives grids bound to dataset queries with keys, clicks and calls, then compares what the grid
// shows and focuses with the record, state and pending updates of the dataset beneath. The fixture
// adds invoices, containers and product lines; a test then opens its queries, builds the columns,
// attaches the data source and activates the widget before any input is sent. Typed text goes from
// the cell editor through the column's validate handler into the field, and from there through the
// dataset's before-post handler into the pending updates. A refusal on that way shows a message,
// so its answer has to be queued on the responder before the input that provokes it.
class DataGrids : public test::WidgetDataTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the inserts below run on its session.
        WidgetDataTest::SetUp();
        // The rows form a tree: invoice 1 has containers 10 and 11, invoice 2 has container 20;
        // container 10 carries P1 and P2, 11 carries P3 and 20 carries P4. With siblings at the
        // upper levels, a grid that failed to match details to their master would show too many
        // rows.
        for (const char *statement : {
                 "INSERT INTO INVOICE VALUES (1, 'INV-1', 100)",
                 "INSERT INTO INVOICE VALUES (2, 'INV-2', 250.5)",
                 "INSERT INTO CONTAINER VALUES (10, 1, 'CONT-A')",
                 "INSERT INTO CONTAINER VALUES (11, 1, 'CONT-B')",
                 "INSERT INTO CONTAINER VALUES (20, 2, 'CONT-C')",
                 "INSERT INTO CONTAINER_PRODUTO VALUES (10, 'P1', 5.5)",
                 "INSERT INTO CONTAINER_PRODUTO VALUES (10, 'P2', 7)",
                 "INSERT INTO CONTAINER_PRODUTO VALUES (11, 'P3', 1)",
                 "INSERT INTO CONTAINER_PRODUTO VALUES (20, 'P4', 2)",
             })
            session->execute(QString::fromUtf8(statement));
    }
};

} // namespace

TEST_F(DataGrids, ThreeLevelsShowTheFocusedInvoicesContainersAndTheirProductLines)
{
    // None of the three queries is restricted to a master record, so the grid itself has to pick
    // the children by key. The ORDER BY clauses fix the row numbers used below.
    zelta::data::Query &invoices = open(QStringLiteral("SELECT * FROM INVOICE ORDER BY ID_INVOICE"));
    zelta::data::Query &containers = open(QStringLiteral("SELECT * FROM CONTAINER ORDER BY ID_CONTAINER"));
    zelta::data::Query &lines = open(QStringLiteral("SELECT * FROM CONTAINER_PRODUTO ORDER BY ID_CONTAINER, PRODUTO"));
    GridView invoiceView(nullptr, QStringLiteral("DTVInvoice"));
    GridView containerView(nullptr, QStringLiteral("DTVContainer"));
    GridView lineView(nullptr, QStringLiteral("DTVContainerProduto"));
    invoiceView.addColumn(QStringLiteral("c1"), QStringLiteral("NUMERO_INVOICE"), QStringLiteral("Invoice"));
    GridColumn *valor = invoiceView.addColumn(QStringLiteral("c2"), QStringLiteral("VALOR"), QStringLiteral("Valor"));
    // The footer adds the field over the view's records: 100 + 250.5 = 350.5, which this format
    // shows as 350,50.
    valor->setFooterSummary({SummaryKind::Sum, QStringLiteral(",0.00"), {}});
    containerView.addColumn(QStringLiteral("c3"), QStringLiteral("NUMERO_CONTAINER"), QStringLiteral("Container"));
    lineView.addColumn(QStringLiteral("c4"), QStringLiteral("PRODUTO"), QStringLiteral("Produto"));
    lineView.addColumn(QStringLiteral("c5"), QStringLiteral("PESO"), QStringLiteral("Peso"))
        ->setDisplayFormat(QStringLiteral(",0.000"));
    invoiceView.setDataSource(&sourceOf(invoices));
    containerView.setDataSource(&sourceOf(containers));
    lineView.setDataSource(&sourceOf(lines));
    // The two lists pair a field of the master with a field of the detail. Both sides use the same
    // name here, so a container falls under an invoice when their ID_INVOICE values agree.
    invoiceView.addDetail(&containerView, {QStringLiteral("ID_INVOICE")}, {QStringLiteral("ID_INVOICE")});
    containerView.addDetail(&lineView, {QStringLiteral("ID_CONTAINER")}, {QStringLiteral("ID_CONTAINER")});
    Grid grid;
    grid.setRootView(&invoiceView);
    test::activate(&grid);

    EXPECT_EQ(invoiceView.footerText(valor), QStringLiteral("350,50"));
    grid.setRecordExpanded(&invoiceView, 0, true);
    GridModel *model = grid.model();
    const QModelIndex invoice1 = model->recordIndex(0);
    ASSERT_EQ(model->rowCount(invoice1), 3); // caption, CONT-A, CONT-B
    EXPECT_EQ(model->index(1, 0, invoice1).data().toString(), QStringLiteral("CONT-A"));
    EXPECT_EQ(model->index(2, 0, invoice1).data().toString(), QStringLiteral("CONT-B"));
    const QModelIndex contA = model->index(1, 0, invoice1);
    // Only the invoice was expanded, yet the model already answers for CONT-A's children: one
    // caption row and two product lines, so the records start at row 1.
    ASSERT_EQ(model->rowCount(contA), 3);
    // A detail record's columns are joined into one text in column 0: P1, then 5.5 in the column's
    // own format with three decimals, gives "P1 | 5,500".
    EXPECT_EQ(model->index(1, 0, contA).data().toString(), QStringLiteral("P1 | 5,500"));
    EXPECT_EQ(model->index(2, 0, contA).data().toString(), QStringLiteral("P2 | 7,000"));

    // Focusing a product line of CONT-B moves every dataset to its record.
    grid.tree()->setCurrentIndex(model->index(1, 0, model->index(2, 0, invoice1)));
    EXPECT_EQ(grid.focusedView(), &lineView);
    EXPECT_EQ(invoices.fieldByName(QStringLiteral("NUMERO_INVOICE")).asString(), QStringLiteral("INV-1"));
    EXPECT_EQ(containers.fieldByName(QStringLiteral("NUMERO_CONTAINER")).asString(), QStringLiteral("CONT-B"));
    EXPECT_EQ(lines.fieldByName(QStringLiteral("PRODUTO")).asString(), QStringLiteral("P3"));

    // Moving the invoice dataset in code moves the grid's focus to that invoice.
    invoices.last();
    // The focus was on a product line two levels down; the move of the master takes it out of the
    // detail views and back to the root view.
    EXPECT_EQ(grid.focusedView(), &invoiceView);
    // Source rows count from 0, so the second invoice, INV-2, is row 1.
    EXPECT_EQ(model->node(grid.tree()->currentIndex())->sourceRow, 1);
}

// A click on a check box is a whole edit by itself: it moves the dataset to the record, stores the
// check value and posts, so the dataset is back in browse state with an update pending.
TEST_F(DataGrids, CheckColumnPostsIntoTheCacheAtOnce)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO, ATIVO, VALOR FROM ORDEM ORDER BY ID"));
    GridView view(nullptr, QStringLiteral("cxGridPrincipalDBTableView1"));
    GridColumn *tick = view.addColumn(QStringLiteral("tick"), QStringLiteral("ATIVO"), QString(), 30);
    view.addColumn(QStringLiteral("desc"), QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 120);
    tick->setEditor(ColumnEditor::CheckBox);
    // The first value is stored for a ticked box, the second for an unticked one; the clicks below
    // therefore leave "1" in the field.
    tick->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    view.setEditable(true);
    view.setDataSource(&sourceOf(orders));
    Grid grid;
    grid.setRootView(&view);
    grid.resize(400, 200);
    test::activate(&grid);

    // Grid rows count from 0 and record numbers from 1, so the click on row 1 must put the dataset
    // on record 2.
    test::mouseClick(grid.tree()->viewport(), grid.cellRect(1, tick).center());
    EXPECT_EQ(orders.state(), DataSetState::Browse);
    EXPECT_TRUE(orders.updatesPending());
    EXPECT_EQ(orders.recNo(), 2);
    EXPECT_EQ(orders.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("1"));
    // Another row is ticked straight away, with no post called by the test: it ends stored and in
    // browse state just as the row before it did.
    test::mouseClick(grid.tree()->viewport(), grid.cellRect(2, tick).center());
    EXPECT_EQ(orders.recNo(), 3);
    EXPECT_EQ(orders.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("1"));
    EXPECT_EQ(orders.state(), DataSetState::Browse);
}

// Follows typed text from the first key to the post: the key opens an editor, Tab puts the text
// into the field and leaves the last cell, and the step to the next record posts the row.
TEST_F(DataGrids, TypedCellGoesIntoTheFieldAndPostsWhenTheRecordIsLeft)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO FROM ORDEM ORDER BY ID"));
    DataGrid grid;
    grid.setObjectName(QStringLiteral("DBGrid1"));
    grid.addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
    GridColumn *descricao = grid.addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160);
    grid.setDataSource(&sourceOf(orders));
    grid.resize(400, 200);
    test::activate(&grid);

    grid.focusRecord(0, descricao);
    // This key goes to the tree and opens the editor with "C" already in it; the rest is typed
    // into the editor, which makes "Couro".
    test::keyClicks(grid.tree(), QStringLiteral("C"));
    // The editor can be fetched only now, because it takes the focus when the first key opens it.
    QWidget *editor = QApplication::focusWidget();
    test::keyClicks(editor, QStringLiteral("ouro"));
    test::keyClick(editor, Qt::Key_Tab); // next cell: the first of the next record
    EXPECT_EQ(orders.recNo(), 2);
    EXPECT_EQ(grid.selectedIndex(), 0);
    // Back on the first record, the text and the pending update show that leaving the row stored
    // it.
    orders.first();
    EXPECT_EQ(orders.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Couro"));
    EXPECT_TRUE(orders.updatesPending());
}

// Column positions count from 0, so with three columns the index 2 is VALOR, both for the selected
// index and for the header section that is clicked.
TEST_F(DataGrids, DataGridSelectedIndexFieldCountAndTitleClick)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO, VALOR FROM ORDEM ORDER BY ID"));
    DataGrid grid;
    grid.addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
    grid.addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160);
    GridColumn *valor = grid.addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80);
    grid.setDataSource(&sourceOf(orders));
    grid.setReadOnly(true);
    test::activate(&grid);
    QList<GridColumn *> clicked;
    QObject::connect(&grid, &DataGrid::titleClicked, [&](GridColumn *column) { clicked << column; });

    EXPECT_EQ(grid.fieldCount(), 3);
    // The record is focused first; the selected index then picks a column within it.
    grid.focusRecord(0);
    grid.setSelectedIndex(2);
    EXPECT_EQ(grid.selectedIndex(), 2);
    EXPECT_EQ(grid.focusedColumn(), valor);
    QHeaderView *header = grid.tree()->header();
    // The section position is the left edge in viewport coordinates, which already allows for
    // scrolling; five pixels to its right lies inside the title.
    test::mouseClick(header->viewport(), QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    EXPECT_EQ(clicked, QList<GridColumn *>{valor});
    // A column without a display format shows the number as it is, with a decimal comma but no
    // padding: 1234,5, where the format ",0.00" would pad it to two decimals.
    EXPECT_EQ(grid.model()->index(0, 2).data().toString(), QStringLiteral("1234,5"));
    // Read-only is set on the grid as a whole and reaches the model's item flags, also for a
    // column that has no setting of its own.
    EXPECT_FALSE(grid.model()->index(0, 1).flags() & Qt::ItemIsEditable);
}

// The field holds a company's CODIGO while the cell shows the RAZAO found for it in the second
// dataset; an edit must change the key and let the text follow.
TEST_F(DataGrids, DropDownColumnOverADatasetShowsTheListTextAndStoresTheKey)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, EMPRESA FROM ORDEM ORDER BY ID"));
    zelta::data::Query &companies = open(QStringLiteral("SELECT CODIGO, RAZAO FROM EMPRESA ORDER BY CODIGO"));
    GridView view(nullptr, QStringLiteral("DTVOrdem"));
    GridColumn *empresa =
        view.addColumn(QStringLiteral("colEmpresa"), QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), 160);
    empresa->setEditor(ColumnEditor::DropDown);
    // The key field comes before the field to show. Swapping the two would look the stored key up
    // among the names.
    empresa->setDropDownSource(&sourceOf(companies), QStringLiteral("CODIGO"), QStringLiteral("RAZAO"));
    view.setEditable(true);
    view.setDataSource(&sourceOf(orders));
    Grid grid;
    grid.setRootView(&view);
    test::activate(&grid);

    EXPECT_EQ(view.cellText(0, empresa), QStringLiteral("Frigorífico Norte"));
    // The third record shows no company before the edit, so the name checked at the end comes from
    // the key set below.
    EXPECT_EQ(view.cellText(2, empresa), QString());
    // The model takes the key, "30", and not the name. The call also moves the dataset from its
    // first record to the third, since a value is stored in the current record.
    EXPECT_TRUE(grid.model()->setData(grid.model()->recordIndex(2, 0), QStringLiteral("30")));
    EXPECT_EQ(orders.recNo(), 3);
    EXPECT_EQ(orders.fieldByName(QStringLiteral("EMPRESA")).asString(), QStringLiteral("30"));
    EXPECT_EQ(view.cellText(2, empresa), QStringLiteral("Frigorífico Oeste"));
}

// A tick is a typed value: Space and a click go through the column's validate handler, whose refusal
// leaves the box and the dataset as they were and reaches the user; a tick it passes is posted at once.
TEST_F(DataGrids, TickIsValidatedLikeATypedValue)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO, ATIVO FROM ORDEM ORDER BY ID"));
    GridView view(nullptr, QStringLiteral("DTVOrdem"));
    GridColumn *tick = view.addColumn(QStringLiteral("tick"), QStringLiteral("ATIVO"), QString(), 30);
    view.addColumn(QStringLiteral("desc"), QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 120);
    tick->setEditor(ColumnEditor::CheckBox);
    tick->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    const QString refusal = QStringLiteral("Sebo não pode ser marcado.");
    // The handler receives the check value as text, "1" for a tick. It reads ID from the dataset,
    // which works because the dataset already stands on the ticked record when the handler runs.
    tick->onValidate = [&](QString &text) {
        if (text == QLatin1String("1") && orders.fieldByName(QStringLiteral("ID")).asInteger() == 3)
            throw InputError(refusal);
    };
    view.setEditable(true);
    view.setDataSource(&sourceOf(orders));
    Grid grid;
    grid.setRootView(&view);
    grid.resize(400, 200);
    test::activate(&grid);
    test::Responder responder;

    // Two answers, one for Space and one for the click. They are queued ahead because the message
    // is shown and answered within those calls; if either one did not ask, allAnswered would be
    // false.
    responder.answer(refusal, ModalResult::Ok).answer(refusal, ModalResult::Ok);
    // Row 2 is the third record, the one with ID 3 that the handler refuses.
    grid.focusRecord(2, tick);
    test::keyClick(grid.tree(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    test::mouseClick(grid.tree()->viewport(), grid.cellRect(2, tick).center());
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(orders.state(), DataSetState::Browse);
    EXPECT_FALSE(orders.updatesPending());
    // The field is still null and not "0": a refused tick does not store the unticked value
    // either.
    EXPECT_TRUE(orders.fieldByName(QStringLiteral("ATIVO")).isNull());

    // The same handler lets this record through, as its ID is not 3, so the click stores "1" and
    // posts.
    test::mouseClick(grid.tree()->viewport(), grid.cellRect(1, tick).center());
    EXPECT_EQ(orders.state(), DataSetState::Browse);
    EXPECT_EQ(orders.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("1"));
    EXPECT_TRUE(orders.updatesPending());
}

namespace {

// A window with two tabs: a field on the first, a grid of orders' descriptions on the second.
struct GridOnATab
{
    // The window is declared first because the tab widget takes it as its parent. The line edit
    // and the grid start without a parent and are handed over by addTab, so destroying the window
    // deletes all of them.
    QWidget window;
    QTabWidget *tabs = new QTabWidget(&window);
    QLineEdit *other = new QLineEdit;
    DataGrid *grid = new DataGrid;
    GridColumn *descricao;
    int tabChanges = 0;

    GridOnATab(zelta::data::DataSource &orders)
    {
        // A layout built with a widget as its parent installs itself there, which is why
        // window.layout() finds it on the next line.
        new QVBoxLayout(&window);
        window.layout()->addWidget(tabs);
        tabs->addTab(other, QStringLiteral("Geral"));
        tabs->addTab(grid, QStringLiteral("Ordens"));
        grid->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
        descricao = grid->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160);
        grid->setDataSource(&orders);
        window.resize(400, 300);
        // Connected after the addTab calls, because adding the first tab already makes it current
        // and emits the signal. The switch at the end of the constructor is counted, so a new
        // fixture starts with one change.
        QObject::connect(tabs, &QTabWidget::currentChanged, [this] { ++tabChanges; });
        test::activate(&window);
        // The grid's tab comes to the front last, so that a test can type into the grid at once.
        tabs->setCurrentWidget(grid);
    }
};

} // namespace

// The window posts what is being typed: the cell's text and the row, also once the user went to another
// tab. A refused row stays in edit with what was typed; its tab comes back (without the tab's own change
// handler, which may read the rows again) and the grid has the focus.
TEST_F(DataGrids, PendingRowIsPostedWithTheCellBeingTypedOrKeptAndShownWhenRefused)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO FROM ORDEM ORDER BY ID"));
    GridOnATab f(sourceOf(orders));
    test::Responder responder;

    // With false the editor stays open, so the text is still in the editor alone when
    // postPendingRows runs; the call has to put it into the field and then post the row.
    ASSERT_TRUE(test::typeIntoCell(*f.grid, f.descricao, QStringLiteral("Couro"), false));
    postPendingRows(&f.window);
    EXPECT_FALSE(f.grid->isEditing());
    EXPECT_EQ(orders.state(), DataSetState::Browse);
    EXPECT_EQ(orders.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Couro"));

    const QString shortText = QStringLiteral("Descrição curta.");
    // The handler shows its own message and then aborts silently, so the user sees one box. "X"
    // has one character and is refused, "Couro" has five and passes.
    orders.beforePost = [&](zelta::data::DataSet &row) {
        if (row.fieldByName(QStringLiteral("DESCRICAO")).asString().size() < 3) {
            Dialogs::error(shortText);
            zelta::data::silentAbort();
        }
    };
    orders.next();
    // Here the cell is finished but the row is not: "X" is in the field and the dataset is in
    // edit, waiting for a post.
    ASSERT_TRUE(test::typeIntoCell(*f.grid, f.descricao, QStringLiteral("X")));
    f.tabs->setCurrentWidget(f.other);
    test::focus(f.other);
    // Taken after the test's own switch to the other tab, so an equal count below means that the
    // way back to the grid's tab raised no change signal.
    const int changes = f.tabChanges;
    responder.answer(shortText, ModalResult::Ok);
    // The exception tells the caller to give up what it was about to do, such as storing or
    // closing.
    EXPECT_THROW(postPendingRows(&f.window), zelta::data::Abort);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(orders.state(), DataSetState::Edit);
    EXPECT_EQ(orders.recNo(), 2);
    EXPECT_EQ(orders.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("X"));
    EXPECT_EQ(f.tabs->currentWidget(), f.grid);
    EXPECT_EQ(f.tabChanges, changes);
    // The focus lies on a widget inside the grid, not on the grid widget itself, hence the check
    // for an ancestor.
    EXPECT_TRUE(f.grid->isAncestorOf(QApplication::focusWidget()));
}

// A cell's text that its validate handler refuses as the window ends the edit keeps the editor open with
// it, and stops the window's action; the field keeps its value.
TEST_F(DataGrids, RefusedCellTextKeepsItsEditorOpenWhenTheWindowEndsTheEdit)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO FROM ORDEM ORDER BY ID"));
    GridOnATab f(sourceOf(orders));
    test::Responder responder;
    const QString refusal = QStringLiteral("'!!' não é uma descrição.");
    // The handler throws before the text reaches the field, which is why the field still has its
    // old value below.
    f.descricao->onValidate = [&](QString &text) {
        if (text == QLatin1String("!!"))
            throw InputError(refusal);
    };
    // The pointer is kept to read the refused text from the same editor afterwards.
    QWidget *editor = test::typeIntoCell(*f.grid, f.descricao, QStringLiteral("!!"), false);
    ASSERT_TRUE(editor);
    responder.answer(refusal, ModalResult::Ok);
    // The handler throws InputError but the caller gets Abort: the message has already been shown
    // by then, and only the stop is passed on.
    EXPECT_THROW(postPendingRows(&f.window), zelta::data::Abort);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_TRUE(f.grid->isEditing());
    EXPECT_EQ(static_cast<QLineEdit *>(editor)->text(), QStringLiteral("!!"));
    EXPECT_EQ(orders.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Carne bovina"));
    // No further answer is queued, so Escape has to drop the text without a second refusal.
    user::pressKey(editor, Qt::Key_Escape); // the user gives the text up
    EXPECT_FALSE(f.grid->isEditing());
}

// A record the view marks read-only takes no input in an editable view.
TEST_F(DataGrids, ReadOnlyRecordOpensNoEditorAndTicksNoBox)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO, ATIVO FROM ORDEM ORDER BY ID"));
    GridView view(nullptr, QStringLiteral("DTVOrdem"));
    GridColumn *tick = view.addColumn(QStringLiteral("tick"), QStringLiteral("ATIVO"), QString(), 30);
    GridColumn *descricao =
        view.addColumn(QStringLiteral("desc"), QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 120);
    tick->setEditor(ColumnEditor::CheckBox);
    tick->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    view.setEditable(true);
    // The predicate gets the row counted from 0, so only the first record is locked.
    view.setRecordReadOnly([](int row) { return row == 0; });
    view.setDataSource(&sourceOf(orders));
    Grid grid;
    grid.setRootView(&view);
    grid.resize(400, 200);
    test::activate(&grid);

    // A null result means that no editor opened for the locked record.
    EXPECT_FALSE(test::typeIntoCell(grid, descricao, QStringLiteral("Couro")));
    test::mouseClick(grid.tree()->viewport(), grid.cellRect(0, tick).center());
    EXPECT_EQ(orders.state(), DataSetState::Browse);
    EXPECT_FALSE(orders.updatesPending());
    // The same typing works on the next record, which shows that the lock holds for a record and
    // not for the view.
    orders.next();
    EXPECT_TRUE(test::typeIntoCell(grid, descricao, QStringLiteral("Couro")));
}

// While its window is hidden a grid's focus does not follow the dataset's moves: it stays where it was
// (what Qt would paint) until the window shows, or the grid is read through its own accessors; a shown
// grid follows every move.
TEST_F(DataGrids, AHiddenGridCatchesUpWithTheCurrentRecordWhenShownOrRead)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO FROM ORDEM ORDER BY ID"));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new DataGrid;
    layout->addWidget(grid);
    grid->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
    GridColumn *descricao = grid->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160);
    grid->setDataSource(&sourceOf(orders));
    QTreeView *tree = grid->tree();
    // Read from the tree itself: going through the grid's accessors would bring the focus up to
    // date and hide the lag that is being checked.
    const auto focusedRow = [tree] { return tree->currentIndex().row(); }; // as painted

    ASSERT_EQ(focusedRow(), 0);
    // The dataset is now on its second record while the tree of the hidden window still points at
    // row 0.
    orders.next();
    EXPECT_EQ(focusedRow(), 0);
    // Choosing a column needs the right row, so this call catches up first: the tree goes from row
    // 0 to row 1 and then to the description column.
    grid->setFocusedColumn(descricao);
    EXPECT_EQ(focusedRow(), 1);
    EXPECT_EQ(tree->currentIndex().data().toString(), orders.fieldByName(QStringLiteral("DESCRICAO")).asString());

    orders.first();
    EXPECT_EQ(focusedRow(), 1);
    // The window is shown here for the first time; that alone moves the tree from row 1 back to
    // row 0, where the dataset stands.
    test::activate(&window);
    EXPECT_EQ(focusedRow(), 0);
    orders.next();
    EXPECT_EQ(focusedRow(), 1);
    // The column chosen while the window was hidden survives the later moves between records.
    EXPECT_EQ(grid->focusedColumn(), descricao);
}

// A cell's validate handler sees the row in edit, also when the cell is the row's first change: it may
// fill the row's other fields (a lookup cell's name). A text it refuses gives the untouched row back.
TEST_F(DataGrids, TheRowIsInEditBeforeTheCellsValidateHandlerRuns)
{
    zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO, OBSERVACAO FROM ORDEM ORDER BY ID"));
    DataGrid grid;
    GridColumn *descricao = grid.addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160);
    grid.addColumn(QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), 160);
    grid.setDataSource(&sourceOf(orders));
    grid.resize(400, 200);
    test::activate(&grid);
    test::Responder responder;
    const QString refusal = QStringLiteral("Descrição vazia.");
    // An empty text is refused before the handler writes anything. Any other text makes it fill
    // OBSERVACAO, a write that relies on the row being in edit already.
    descricao->onValidate = [&](QString &text) {
        if (text.isEmpty())
            throw InputError(refusal);
        orders.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("descrita"));
    };

    ASSERT_TRUE(test::typeIntoCell(grid, descricao, QStringLiteral("Couro")));
    // Unlike a tick, typed text is not posted when its cell is finished; the row stays in edit
    // until it is left or posted.
    EXPECT_EQ(orders.state(), DataSetState::Edit);
    EXPECT_EQ(orders.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Couro"));
    EXPECT_EQ(orders.fieldByName(QStringLiteral("OBSERVACAO")).asString(), QStringLiteral("descrita"));
    // Posted by hand, so that the second part starts on a row with no edit open.
    orders.post();

    orders.next();
    responder.answer(refusal, ModalResult::Ok);
    // The empty text is refused while it is the row's first change. The edit opened for the
    // handler is undone, so the dataset returns to browse state and OBSERVACAO keeps "linha 1".
    QWidget *editor = test::typeIntoCell(grid, descricao, QString());
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(orders.state(), DataSetState::Browse);
    EXPECT_EQ(orders.fieldByName(QStringLiteral("OBSERVACAO")).asString(), QStringLiteral("linha 1"));
    // The refused editor may still be open; Escape closes it without storing the empty text.
    if (editor)
        user::pressKey(editor, Qt::Key_Escape);
}

// The only (or last) row is posted by the keys and clicks that post a row when another one follows, and
// none is appended: Down, Enter and Tab past the last cell, Up or a click onto the new-item row. A refused
// row stays in edit with its message; leaving the grid posts nothing.
TEST_F(DataGrids, TheLastRowIsPostedWhenTheUserLeavesItWithoutAppendingOne)
{
    // One way of leaving the row: the name labels the trace and also singles out the click further
    // down, the function performs the step on the grid and its open editor.
    struct Case
    {
        const char *how;
        std::function<void(Grid &, QWidget *editor)> leave;
    };
    // The keys go to the editor, which has the focus while a cell is being typed. The key is
    // captured by value because the returned function outlives this call.
    const auto press = [](int key) { return [key](Grid &, QWidget *editor) { user::pressKey(editor, Qt::Key(key)); }; };
    const Case cases[] = {
        {"Down", press(Qt::Key_Down)},
        {"Enter past the last cell", press(Qt::Key_Return)},
        {"Tab past the last cell", press(Qt::Key_Tab)},
        {"Up onto the new-item row", press(Qt::Key_Up)},
        {"a click on the new-item row",
         [](Grid &grid, QWidget *) {
             // The new-item row is the model's row 0, above the records. That is also why Up from
             // the only record reaches it.
             test::mouseClick(grid.tree()->viewport(), grid.tree()->visualRect(grid.model()->index(0, 0)).center());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // The condition leaves a single record, which is first and last at once. Each case opens
        // its own query, so the update left pending by one does not show in the next.
        zelta::data::Query &orders = open(QStringLiteral("SELECT ID, DESCRICAO, VALOR FROM ORDEM WHERE ID = 3"));
        bool refuse = true;
        const QString refusal = QStringLiteral("Valor não informado.");
        // The flag is captured by reference: setting it to false later lets the same handler pass
        // the second attempt.
        orders.beforePost = [&](zelta::data::DataSet &) {
            if (refuse) {
                Dialogs::error(refusal);
                zelta::data::silentAbort();
            }
        };
        GridOnATab f(sourceOf(orders));
        GridView *view = f.grid->rootView();
        view->setEditable(true);
        // Inserting is allowed on purpose, so that the record count at the end proves something: a
        // row could have been appended.
        view->setAllowInsert(true);
        view->setNewItemRow(true);
        // Enter then goes on to the next cell; as the description is the last column, it goes past
        // the end of the row.
        view->setEnterMovesToNextCell(true);
        test::Responder responder;

        // Typed into the last cell, its editor still open.
        QWidget *editor = test::typeIntoCell(*f.grid, f.descricao, QStringLiteral("Sebo bovino"), false);
        ASSERT_TRUE(editor);
        responder.answer(refusal, ModalResult::Ok);
        c.leave(*f.grid, editor);
        // Work that the key or click has left in the event queue must run before the state is
        // checked.
        QApplication::processEvents();
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_EQ(orders.state(), DataSetState::Edit);

        refuse = false;
        test::focus(f.other);
        EXPECT_EQ(orders.state(), DataSetState::Edit) << "leaving the grid posts nothing";
        editor = test::typeIntoCell(*f.grid, f.descricao, QStringLiteral("Sebo bovino"), false);
        ASSERT_TRUE(editor);
        c.leave(*f.grid, editor);
        QApplication::processEvents();
        // The click goes on to start a new row, which the user gives up here.
        const bool inserts = QLatin1String(c.how) == QLatin1String("a click on the new-item row");
        // The keys end in browse state on the posted row. The click posts it as well, but the
        // dataset then stands on a new row in insert state.
        EXPECT_EQ(orders.state(), inserts ? DataSetState::Insert : DataSetState::Browse);
        if (inserts)
            orders.cancel();
        // After a click this reads the posted row only because the new one was cancelled; before
        // that, the fields belong to the empty row.
        EXPECT_EQ(orders.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Sebo bovino"));
        EXPECT_TRUE(orders.updatesPending());
        EXPECT_EQ(orders.recordCount(), 1);
    }
}

// Grids over large queries fetch their rows as they scroll: a plain grid holds the first packet after
// open and more as the user scrolls or moves down, while what is worked out over every row (footer
// totals, groups, filters, typed search, the last record, detail levels, drop-down lists) fetches the
// rest first, so that what the grid shows is the same as if every row had been fetched at open. A control
// grid and the navigator fetch no more than the records they reach.
#include "WidgetData.h"
#include "WidgetTesting.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/ControlGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/Navigator.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace zelta::widgets;

namespace {

constexpr int kRows = 1000; // ten packets
constexpr int kPacket = 100;

class GridFetching : public test::WidgetDataTest
{
protected:
    void SetUp() override
    {
        WidgetDataTest::SetUp();
        // Rows 1..1000: NOME "Item 0001"..., GRUPO the hundreds (0..10), VALOR the row number.
        session->execute(QStringLiteral("CREATE TABLE NUMERO (ID NUMBER(8), NOME VARCHAR2(20), GRUPO NUMBER(4), "
                                        "VALOR NUMBER(12,2))"));
        zelta::db::Transaction transaction(*session);
        for (int id = 1; id <= kRows; ++id)
            session->execute(QStringLiteral("INSERT INTO NUMERO VALUES (:ID, :NOME, :GRUPO, :ID)"),
                             {{QStringLiteral("ID"), id},
                              {QStringLiteral("NOME"), QStringLiteral("Item %1").arg(id, 4, 10, QChar(u'0'))},
                              {QStringLiteral("GRUPO"), id / 100}});
        transaction.commit();
    }

    zelta::data::Query &numbers(const QString &order = QStringLiteral("ID"))
    {
        return open(QStringLiteral("SELECT * FROM NUMERO ORDER BY ") + order);
    }

    // A shown grid of ID, NOME and VALOR over a query, a few dozen rows high.
    struct Shown
    {
        GridView view{nullptr, QStringLiteral("DTVNumero")};
        Grid grid;
        GridColumn *valor = nullptr;

        explicit Shown(zelta::data::DataSource &source)
        {
            view.addColumn(QStringLiteral("Id"), QStringLiteral("ID"), QStringLiteral("Id"));
            view.addColumn(QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("Nome"));
            valor = view.addColumn(QStringLiteral("Valor"), QStringLiteral("VALOR"), QStringLiteral("Valor"));
            view.setDataSource(&source);
            grid.setRootView(&view);
            grid.resize(400, 300);
            test::activate(&grid);
        }

        int rows() const { return grid.model()->rowCount(); }
        // The ID of the focused record.
        QString focusedId() const { return grid.tree()->currentIndex().siblingAtColumn(0).data().toString(); }
        void scrollToBottom()
        {
            QScrollBar *bar = grid.tree()->verticalScrollBar();
            bar->setValue(bar->maximum());
            QApplication::processEvents();
        }
    };
};

} // namespace

TEST_F(GridFetching, APlainGridHoldsAPacketAndFetchesMoreAsItScrollsOrMovesDown)
{
    zelta::data::Query &query = numbers();
    Shown shown(sourceOf(query));
    EXPECT_EQ(shown.rows(), kPacket);
    // A footer with nothing to total fetches nothing when it paints.
    shown.view.setShowFooter(true);
    shown.grid.grab();
    EXPECT_EQ(shown.rows(), kPacket);

    shown.scrollToBottom();
    EXPECT_EQ(shown.rows(), 2 * kPacket);

    // Down from the last record held reaches the next one; the dataset follows.
    shown.grid.focusRecord(2 * kPacket - 1);
    test::keyClick(shown.grid.tree(), Qt::Key_Down);
    EXPECT_EQ(shown.focusedId(), QStringLiteral("201"));
    EXPECT_EQ(query.recNo(), 2 * kPacket + 1);
    EXPECT_LT(shown.rows(), kRows);

    // Typing in a read-only cell goes to a match below among the rows held without fetching more.
    shown.grid.focusRecord(0, shown.view.column(QStringLiteral("Nome")));
    const int held = shown.rows();
    test::keyClicks(shown.grid.tree(), QStringLiteral("Item 0050"));
    EXPECT_EQ(shown.focusedId(), QStringLiteral("50"));
    EXPECT_EQ(shown.rows(), held);

    // Page after page reaches the end.
    for (int i = 0; i < kRows && query.recNo() < kRows; ++i)
        test::keyClick(shown.grid.tree(), Qt::Key_PageDown);
    EXPECT_EQ(query.recNo(), kRows);
    EXPECT_EQ(shown.focusedId(), QStringLiteral("1000"));

    // Opening again (a title click sorts through the query's ORDER BY) shows the first packet of the new order.
    query.close();
    query.sql().setText(QStringLiteral("SELECT * FROM NUMERO ORDER BY ID DESC"));
    query.open();
    EXPECT_EQ(shown.rows(), kPacket);
    EXPECT_EQ(shown.focusedId(), QStringLiteral("1000"));
}

TEST_F(GridFetching, TheDatasetMovingPastTheRowsHeldTakesTheGridAlong)
{
    zelta::data::Query &query = numbers();
    Shown shown(sourceOf(query));
    ASSERT_TRUE(query.locate(QStringLiteral("ID"), zelta::data::Variant(450.0)));
    EXPECT_EQ(shown.focusedId(), QStringLiteral("450"));
    EXPECT_LT(shown.rows(), kRows);

    // Code that counts the rows fetches them all; the grid reaches any of them when asked to focus it.
    EXPECT_EQ(query.recordCount(), kRows);
    shown.grid.focusRecord(kRows - 1);
    EXPECT_EQ(shown.focusedId(), QStringLiteral("1000"));

    query.first();
    query.last();
    EXPECT_EQ(shown.rows(), kRows);
    EXPECT_EQ(shown.focusedId(), QStringLiteral("1000"));
}

TEST_F(GridFetching, WhatIsWorkedOutOverEveryRowFetchesTheRestFirst)
{
    const double total = kRows * (kRows + 1) / 2.0;
    struct Case
    {
        const char *name;
        std::function<void(Shown &)> act;
        std::function<void(Shown &)> check;
    };
    const Case cases[] = {
        {"footer total",
         [](Shown &s) {
             s.valor->setFooterSummary({SummaryKind::Sum, QStringLiteral(",0.00"), {}});
             s.view.setShowFooter(true);
         },
         [&](Shown &s) { EXPECT_DOUBLE_EQ(s.view.footerValue(s.valor).toDouble(), total); }},
        {"groups",
         [](Shown &s) { s.view.addColumn(QStringLiteral("Grupo"), QStringLiteral("GRUPO"), {})->setGroupIndex(0); },
         [](Shown &s) { EXPECT_EQ(s.rows(), 11); }}, // hundreds 0..10
        {"filter", [](Shown &s) { s.view.setRecordFilter([](int row) { return row % 250 == 249; }); },
         [](Shown &s) {
             EXPECT_EQ(s.rows(), 4);
             EXPECT_EQ(s.view.filteredRows(), (QList<int>{249, 499, 749, 999}));
         }},
        {"Ctrl+End", [](Shown &s) { test::keyClick(s.grid.tree(), Qt::Key_End, Qt::ControlModifier); },
         [](Shown &s) { EXPECT_EQ(s.focusedId(), QStringLiteral("1000")); }},
        // Typing in a read-only cell searches its column, past the rows held.
        {"typed search",
         [](Shown &s) {
             s.grid.setFocusedColumn(s.view.column(QStringLiteral("Nome")));
             test::keyClicks(s.grid.tree(), QStringLiteral("Item 07"));
         },
         [](Shown &s) { EXPECT_EQ(s.focusedId(), QStringLiteral("700")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        zelta::data::Query &query = numbers();
        Shown shown(sourceOf(query));
        ASSERT_EQ(shown.rows(), kPacket);
        c.act(shown);
        c.check(shown);
        EXPECT_EQ(query.recordCount(), kRows);
        if (shown.view.groupColumns().isEmpty() && !shown.view.isFiltered()) {
            EXPECT_EQ(shown.rows(), kRows);
        }
    }
}

TEST_F(GridFetching, DetailLevelsAndDropDownListsSeeRowsBeyondTheFirstPacket)
{
    // Each group has a detail record per number of it; the last group's records come last.
    session->execute(QStringLiteral("CREATE TABLE GRUPO (GRUPO NUMBER(4))"));
    for (int group = 0; group <= 10; ++group)
        session->execute(QStringLiteral("INSERT INTO GRUPO VALUES (:G)"), {{QStringLiteral("G"), group}});
    GridView groups(nullptr, QStringLiteral("DTVGrupo"));
    groups.addColumn(QStringLiteral("Grupo"), QStringLiteral("GRUPO"), QStringLiteral("Grupo"));
    groups.setDataSource(&sourceOf(open(QStringLiteral("SELECT * FROM GRUPO ORDER BY GRUPO"))));
    Shown shown(sourceOf(numbers()));
    groups.addDetail(&shown.view, {QStringLiteral("GRUPO")}, {QStringLiteral("GRUPO")});
    EXPECT_EQ(groups.detailRows(10, &shown.view), (QList<int>{999}));
    EXPECT_EQ(groups.detailRows(9, &shown.view).size(), 100);

    GridColumn *nome = groups.addColumn(QStringLiteral("Nome"), QStringLiteral("GRUPO"), QStringLiteral("Nome"));
    nome->setEditor(ColumnEditor::DropDown);
    nome->setDropDownSource(&sourceOf(numbers(QStringLiteral("ID DESC"))), QStringLiteral("GRUPO"),
                            QStringLiteral("NOME"));
    EXPECT_EQ(nome->dropDownValues().size(), kRows);
    EXPECT_EQ(groups.cellText(0, nome), QStringLiteral("Item 0099")); // group 0's first entry, listed last
}

TEST_F(GridFetching, TheNavigatorAsksForTheNextRowNotForTheCount)
{
    zelta::data::Query &query = numbers();
    zelta::data::DataSource &source = sourceOf(query);
    Shown shown(source);
    Navigator navigator;
    navigator.setDataSource(&source);

    query.setRecNo(kPacket);
    EXPECT_TRUE(navigator.button(Navigator::Next)->isEnabled());
    EXPECT_TRUE(navigator.button(Navigator::Last)->isEnabled());
    EXPECT_LE(shown.rows(), 2 * kPacket); // the next packet, to know there is a row after the 100th

    navigator.press(Navigator::Last);
    EXPECT_EQ(query.recNo(), kRows);
    EXPECT_FALSE(navigator.button(Navigator::Next)->isEnabled());
    EXPECT_TRUE(navigator.button(Navigator::Prior)->isEnabled());
    EXPECT_EQ(shown.focusedId(), QStringLiteral("1000"));
}

TEST_F(GridFetching, AControlGridSpansThePacketsFetchedAndFetchesAtTheirEnd)
{
    zelta::data::Query &query = numbers();
    ControlGrid grid;
    grid.setPanelBuilder([&grid](QWidget *panel) {
        auto *nome = new Edit;
        nome->setObjectName(QStringLiteral("DBEdit1"));
        (new QHBoxLayout(panel))->addWidget(nome);
        grid.bindControl(nome, QStringLiteral("NOME"));
    });
    grid.setRowCount(2);
    grid.setDataSource(&sourceOf(query));
    test::activate(&grid);
    QScrollBar *bar = grid.findChild<QScrollBar *>();
    EXPECT_EQ(bar->maximum(), kPacket - 2);

    // The last record held in the last panel: the next packet comes, the scroll bar reaches on.
    query.setRecNo(kPacket);
    EXPECT_EQ(bar->maximum(), 2 * kPacket - 2);
    EXPECT_EQ(grid.panel(1)->findChild<Edit *>()->text(), QStringLiteral("Item 0100"));

    query.last();
    EXPECT_EQ(grid.topRow(), kRows - 2);
    EXPECT_EQ(grid.panel(1)->findChild<Edit *>()->text(), QStringLiteral("Item 1000"));
}

// The older lookup dialogs and the column-title sort of any grid over a first-generation query.
#include "WindowsFixture.h"
#include "framework/windows/C_PesquisaGlobal.h"
#include "framework/windows/C_PesquisaGlobal2.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace zelta;
using namespace zelta::windows;
using data::Variant;
namespace test = zelta::widgets::test;

namespace {

// There is no WHERE or ORDER BY here, so each test can append its own clauses and compare the
// whole rebuilt text.
const QString Clients = QStringLiteral("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE");

class OlderLookupTest : public windowstest::WindowsTest
{
};

// A handler may already have ended the dialog, so only a window that is still showing gets the
// Cancel result.
void cancel(QWidget *window)
{
    if (window->isVisible())
        widgets::closeModal(window, widgets::ModalResult::Cancel);
}

} // namespace

TEST_F(OlderLookupTest, ForerunnerKeepsRowidAndNeverAcceptsBySearching)
{
    TF_PesquisaGlobal2 dialog;
    QStringList lines;
    QStringList offered;
    QString operador;
    bool rowidShown = false;
    bool openAfterSearch = false;
    bool gridFocused = false;
    int rows = 0;
    // The handler has to be registered before Open, which returns only once the dialog has ended.
    // It copies what it sees into locals, and the checks run afterwards.
    responder.onModal("F_PesquisaGlobal2", [&](QWidget *window) {
        test::activate(window);
        // The statement passed to Open has no line break, so the five lines expected below show
        // that the dialog builds its own text around it.
        lines = dialog.Query->sql().lines();
        for (int i = 0; i < dialog.ComboBox1->count(); ++i)
            offered << dialog.ComboBox1->itemText(i);
        operador = dialog.ComboBox2->currentText();
        rowidShown = dialog.DBGrid1->view()->columnByField(QStringLiteral("RowId"))->isVisible();
        dialog.Word_Search->setText(QStringLiteral("shanghai"));
        // Enter anywhere in the search panel searches and moves to the grid.
        test::focus(dialog.ComboBox1);
        test::keyClick(dialog.ComboBox1, Qt::Key_Return);
        openAfterSearch = window->isVisible();
        rows = dialog.Query->recordCount();
        gridFocused = dialog.DBGrid1->isAncestorOf(QApplication::focusWidget());
        // The key goes to whichever widget has the focus. After the search that is the grid, where
        // Enter accepts the row; in the search panel it would only search again.
        test::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const Variant chosen = dialog.Open(QStringLiteral("SELECT 'AAAR' || CODIGO_CLIENTE \"RowId\", CODIGO_CLIENTE, "
                                                      "RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE"),
                                       2, 3, 1, pgWordSearch);
    EXPECT_EQ(lines.size(), 5);
    EXPECT_EQ(offered, (QStringList{"RowId", "CODIGO_CLIENTE", "RAZAO_SOCIAL"}));
    EXPECT_EQ(operador, QStringLiteral("Contendo"));
    EXPECT_TRUE(rowidShown);
    EXPECT_TRUE(openAfterSearch);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(gridFocused);
    // 101 is the value of the second column, the client's code. The RowId column of the same row
    // would hold AAAR101.
    EXPECT_EQ(chosen.toInt(), 101);
    EXPECT_EQ(dialog.ComboBox2->itemText(1), QStringLiteral("Iniciado"));
}

TEST_F(OlderLookupTest, WordSearchParameterFollowsTheKindOfMatch)
{
    struct Case
    {
        // A pointer to member lets the table name a radio button before the dialog of that case
        // exists.
        QRadioButton *TF_PesquisaGlobal::*kind;
        // An empty text means that no search is run, so the case checks the parameter the dialog
        // opens with.
        const char *typed;
        const char *parameter;
        QStringList found;
    };
    // The typed text is trimmed, put in upper case and given its wildcards: " trading " with
    // RadioButton1 becomes %TRADING% and finds 102 and 104. RadioButton2 puts the wildcard only
    // after the text, RadioButton3 only before it. With nothing typed, each pattern still matches
    // all five clients.
    const Case cases[] = {
        {&TF_PesquisaGlobal::RadioButton1, "", "%%", {"101", "102", "103", "104", "105"}},
        {&TF_PesquisaGlobal::RadioButton2, "", "%", {"101", "102", "103", "104", "105"}},
        {&TF_PesquisaGlobal::RadioButton3, "", "%", {"101", "102", "103", "104", "105"}},
        {&TF_PesquisaGlobal::RadioButton1, " trading ", "%TRADING%", {"102", "104"}},
        {&TF_PesquisaGlobal::RadioButton2, "golden", "GOLDEN%", {"102"}},
        {&TF_PesquisaGlobal::RadioButton3, "llc", "%LLC", {"104"}},
    };
    for (const Case &c : cases) {
        TF_PesquisaGlobal dialog;
        // ORDER BY 1 fixes the order of the codes, since the found list is compared position by
        // position.
        dialog.Query->sql().setText(Clients + QStringLiteral(" WHERE RAZAO_SOCIAL LIKE :WordSearch ORDER BY 1"));
        dialog.WordSearch = true;
        dialog.ResultField = 1;
        (dialog.*c.kind)->setChecked(true);
        QString parameter;
        QStringList found;
        // The handler captures this pass's dialog and locals by reference, so it is registered
        // anew for each case.
        responder.onModal("F_PesquisaGlobal", [&](QWidget *window) {
            if (*c.typed) {
                dialog.Word_Search->setText(QString::fromUtf8(c.typed));
                dialog.B_Pesquisa->click();
            }
            // Parameter and rows are read while the dialog is still open, because Open leaves the
            // query closed when it returns.
            parameter = dialog.Query->paramByName(QStringLiteral("WordSearch")).asString();
            found = column(*dialog.Query, QStringLiteral("CODIGO_CLIENTE"));
            cancel(window);
        });
        EXPECT_TRUE(dialog.Open().isNull());
        EXPECT_EQ(parameter, QString::fromUtf8(c.parameter)) << c.typed;
        EXPECT_EQ(found, c.found) << c.typed;
    }
}

TEST_F(OlderLookupTest, OpenKeepsTheChosenRowUntilTheNextConfirmedCall)
{
    TF_PesquisaGlobal dialog;
    dialog.Query->sql().setText(QStringLiteral("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE FROM ZELTA_FIN.CLIENTE "
                                               "ORDER BY CODIGO_CLIENTE"));
    dialog.ResultField = 2;
    // Both flags start as true, so the checks below also fail if the handler never runs.
    bool panelShown = true;
    bool searchEnabled = true;
    responder.onModal("F_PesquisaGlobal", [&](QWidget *) {
        panelShown = dialog.Panel1->isVisible();
        searchEnabled = dialog.Pesquisar1->isEnabled();
        // Rows are ordered by code from 101, so record 2 is client 102. ResultField counts from 1,
        // which makes Open return that row's RAZAO_SOCIAL.
        dialog.Query->setRecNo(2);
        dialog.B_OK->click();
    });
    EXPECT_EQ(dialog.Open().toText(), QStringLiteral("GOLDEN HARBOUR TRADING LIMITED"));
    EXPECT_FALSE(panelShown);
    EXPECT_FALSE(searchEnabled);
    // GetResults also counts columns from 1 and still answers after the query is closed, so the
    // chosen row must be kept apart from the query.
    EXPECT_EQ(dialog.GetResults(1).toInt(), 102);
    EXPECT_EQ(dialog.GetResults(3).toText(), QStringLiteral("HONG KONG"));
    EXPECT_FALSE(dialog.Query->isActive());

    // The second call moves to client 104 and cancels. Open returns null, yet GetResults still
    // gives 102, because only a confirmed call replaces the kept row.
    responder.onModal("F_PesquisaGlobal", [&](QWidget *) {
        dialog.Query->setRecNo(4);
        dialog.B_Cancela->click();
    });
    EXPECT_TRUE(dialog.Open().isNull());
    EXPECT_EQ(dialog.GetResults(1).toInt(), 102);
}

namespace {

// A grid over a first-generation query of the clients, as a list window has it.
class SortTest : public windowstest::WindowsTest
{
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        query.setDatabaseName(QStringLiteral("Data_Base"));
        source.setDataSet(&query);
        grid.setDataSource(&source);
        // The sort takes the clicked column as an argument, so the tests keep this pointer to pass
        // it on.
        name = grid.addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"));
    }

    void open(const QString &text)
    {
        query.sql().setText(text);
        query.open();
    }

    // The codes come in the query's current row order, which is how the tests see the sort.
    QStringList codes() { return column(query, QStringLiteral("CODIGO_CLIENTE")); }

    // Members are destroyed in reverse order: the grid goes before the source, and the source
    // before the query it points to.
    data::Query query{data::Generation::First};
    data::DataSource source;
    widgets::DataGrid grid;
    widgets::GridColumn *name = nullptr;
};

} // namespace

TEST_F(SortTest, SameTitleTogglesAscendingAndDescending)
{
    open(Clients);
    const QString ascending = Clients + "\n order by \"RAZAO_SOCIAL\" ASC /* ORDER ASC */";
    OrdenaPorColuna(&grid, name);
    // The rebuilt statement is stored as a single entry with the line break inside it, not as two
    // lines.
    EXPECT_EQ(query.sql().lines(), QStringList{ascending});
    EXPECT_EQ(codes(), (QStringList{"104", "103", "102", "105", "101"}));

    OrdenaPorColuna(&grid, name);
    // The cut keeps the space that stood before the old clause and the new clause brings its own,
    // hence two spaces here. The third click is therefore checked only by how the text ends.
    EXPECT_EQ(query.sql().text(), Clients + "\n  order by \"RAZAO_SOCIAL\" DESC /* ORDER DESC */");
    EXPECT_EQ(codes(), (QStringList{"101", "105", "102", "103", "104"}));

    OrdenaPorColuna(&grid, name);
    EXPECT_TRUE(query.sql().text().endsWith("order by \"RAZAO_SOCIAL\" ASC /* ORDER ASC */"));
    EXPECT_EQ(codes(), (QStringList{"104", "103", "102", "105", "101"}));
    EXPECT_TRUE(query.isActive());
}

TEST_F(SortTest, TextIsCutAtTheFirstWhereAndOrderBy)
{
    struct Case
    {
        QString text;
        QString sorted;
        QStringList codes;
    };
    const QString order = QStringLiteral(" order by \"RAZAO_SOCIAL\" ASC /* ORDER ASC */");
    // The keywords are found in any case, and WHERE is written back in lower case with a space of
    // its own, so two spaces precede it. In the second case the line break before ORDER BY
    // disappears; in the third the space before it stays.
    const Case cases[] = {
        {Clients + " WHERE CODIGO_CLIENTE > 102",
         Clients + "  where CODIGO_CLIENTE > 102" + order,
         {"104", "103", "105"}},
        {Clients + " Where CODIGO_CLIENTE > 102\nORDER BY CODIGO_CLIENTE",
         Clients + "  where CODIGO_CLIENTE > 102" + order,
         {"104", "103", "105"}},
        {Clients + " ORDER BY CODIGO_CLIENTE DESC", Clients + " " + order, {"104", "103", "102", "105", "101"}},
        // Ordered by the quoted name alone: the click drops the order.
        {Clients + " ORDER BY \"RAZAO_SOCIAL\"", Clients + " ", {"101", "102", "103", "104", "105"}},
        // A "where" inside a subquery cuts there; the rebuilt text keeps it in place.
        {"SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, (SELECT COUNT(*) FROM DUAL WHERE 1 = 1) N FROM ZELTA_FIN.CLIENTE",
         "SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, (SELECT COUNT(*) FROM DUAL  where 1 = 1) N FROM ZELTA_FIN.CLIENTE" +
             order,
         {"104", "103", "102", "105", "101"}},
    };
    for (const Case &c : cases) {
        // The query is still open from the previous case, so it is closed before its text is
        // replaced.
        query.close();
        open(c.text);
        OrdenaPorColuna(&grid, name);
        EXPECT_EQ(query.sql().text(), c.sorted) << c.text.toStdString();
        // Without an order the rows come in the table's order, which is the clients' code order.
        EXPECT_EQ(codes(), c.codes) << c.text.toStdString();
    }
}

TEST_F(SortTest, ParametersKeepTheirValues)
{
    query.sql().setText(Clients + " WHERE CODIGO_CLIENTE > :MINIMO");
    // The sort replaces the SQL text, and the value must survive that. With a null MINIMO the
    // comparison would match no row; with 102 it leaves 103, 104 and 105, sorted by name as 104,
    // 103, 105.
    query.paramByName(QStringLiteral("MINIMO")).setAsInteger(102);
    query.open();
    OrdenaPorColuna(&grid, name);
    EXPECT_EQ(codes(), (QStringList{"104", "103", "105"}));
    EXPECT_EQ(query.paramByName(QStringLiteral("MINIMO")).asInteger(), 102);
}

TEST_F(SortTest, AFailedReopenRestoresThePreviousTextAndEndsSilently)
{
    // The first "where" sits inside a literal: the cut leaves the literal open.
    const QString text =
        QStringLiteral("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, 'somewhere' LUGAR FROM ZELTA_FIN.CLIENTE");
    open(text);
    // The error box appears during the sort, so its answer has to be ready beforehand.
    responder.answer(QStringLiteral("Erro no filtro!"), widgets::ModalResult::Ok);
    // Abort reaches the caller only after the old text is back and the query is open again, as the
    // next checks show.
    EXPECT_THROW(OrdenaPorColuna(&grid, name), data::Abort);
    EXPECT_EQ(query.sql().lines(), QStringList{text});
    EXPECT_TRUE(query.isActive());
    EXPECT_EQ(codes().size(), 5);
    // ASSERT stops the test here if nothing was asked, since front() on an empty list is
    // undefined.
    ASSERT_EQ(responder.asked().size(), 1);
    EXPECT_EQ(responder.asked().front().kind, widgets::MessageKind::Error);
}

TEST_F(SortTest, SecondGenerationQueriesAreLeftAlone)
{
    // This query takes a connection object instead of a database name. The same column and
    // statement that sort above must leave its text without an order clause.
    data::Query second(data::Generation::Second);
    second.setConnection(&loggedIn());
    second.sql().setText(Clients);
    second.open();
    source.setDataSet(&second);
    OrdenaPorColuna(&grid, name);
    EXPECT_EQ(second.sql().text(), Clients);
    EXPECT_TRUE(second.isActive());
}

// The lookup dialogs of both generations over the demo clients: the query text they build, the
// column list without ROWID, each operator with its bound value, the letter-case choices on accented
// text, the single-row acceptance, cancel, the remembered search, the title sort and a screenshot.
#include "WindowsFixture.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "framework/windows/QueryMarkers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Query.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>

using namespace zelta;
using namespace zelta::windows;
using data::Variant;
namespace test = zelta::widgets::test;

namespace {

// Gives five rows, codes 101 to 105, and has no ORDER BY of its own because the dialog adds one
// around it. NUMERO is there for its null value in client 104.
const QString Clients = QStringLiteral("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, NUMERO FROM ZELTA_FIN.CLIENTE");
// A row-id column as the dialogs meet it, named in any letter case (the stand-in database has no ROWID
// pseudo-column of its own).
const QString ClientsWithRowid =
    QStringLiteral("SELECT 'AAAR' || CODIGO_CLIENTE \"RowId\", CODIGO_CLIENTE, RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE");
// Passed as the last argument of Open to make the order of the found codes predictable.
const QString OrderByCode = QStringLiteral("CODIGO_CLIENTE");
constexpr int Contendo = 3;

// One dialog per test, reused by the tests that call Open in a loop. Open does not return until
// the dialog is closed, so the steps of the user run in a handler registered beforehand. The
// handler copies what it sees into local variables, since the data is closed again once Open
// returns.
class LookupTest : public windowstest::WindowsTest
{
protected:
    TF_PesquisaGlobal5 dialog;

    // Types `text` into the search box and presses the locate button, as the user does.
    void search(const QString &text, const QString &operador = QStringLiteral("Contendo"))
    {
        // The text comes first because it enables the locate button, and clicking a disabled
        // button does nothing. An empty text would therefore leave the previous result in place.
        dialog.Word_Search->setText(text);
        dialog.ComboBox2->setCurrentText(operador);
        dialog.B_Localiza->click();
    }

    // The client codes of the rows now in the dialog, in their order. Needs open data, so it is
    // called inside the handlers.
    QStringList codes() { return column(*dialog.Query, QStringLiteral("CODIGO_CLIENTE")); }
    // The condition stands on the line after the WHERE marker. When no search has been made, that
    // line is the ORDER BY marker instead.
    QString conditionLine() const
    {
        const QStringList &lines = dialog.Query->sql().lines();
        return lines.value(lastLineContaining(lines, ClausulaWhere) + 1);
    }
    // The value as bound, with wildcards and letter case already applied. It can still be read
    // after the dialog has closed.
    QString searchValue() const { return dialog.Query->paramByName(ColumnSearchLookup::SearchParam).asString(); }
};

void cancel(QWidget *window)
{
    // A search that finds a single row has already accepted it and closed the window, and then
    // there is nothing left to cancel.
    if (window->isVisible())
        widgets::closeModal(window, widgets::ModalResult::Cancel);
}

} // namespace

// An empty order column adds no line after the last marker. "  RAZAO_SOCIAL " with its spaces
// becomes ORDER BY "RAZAO_SOCIAL" on a sixth line.
TEST_F(LookupTest, OpenWrapsTheQueryBetweenTheMarkersWithTheOrderColumnQuotedAndTrimmed)
{
    struct Case
    {
        QString orderField;
        QStringList expected;
    };
    const QStringList wrapped{"SELECT * FROM (", Clients, ")", ClausulaWhere, ClausulaOrderBy};
    const Case cases[] = {
        {QString(), wrapped},
        {QStringLiteral("  RAZAO_SOCIAL "), wrapped + QStringList{"ORDER BY \"RAZAO_SOCIAL\""}},
    };
    for (const Case &c : cases) {
        QStringList lines;
        QStringList names;
        responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
            // Lines and names are read while the dialog is open; the last check of the loop
            // confirms that the data is closed afterwards.
            lines = dialog.Query->sql().lines();
            names = column(*dialog.Query, QStringLiteral("RAZAO_SOCIAL"));
            cancel(window);
        });
        EXPECT_TRUE(dialog.Open(Clients, 1, 2, Contendo, pgWordSearch, c.orderField).isNull());
        EXPECT_EQ(lines, c.expected) << c.orderField.toStdString();
        EXPECT_EQ(names.size(), 5);
        EXPECT_FALSE(dialog.Query->isActive()) << "the data closes after the call";
    }
}

// The column positions given to Open start at 1 and include the row id. Position 2 is therefore
// CODIGO_CLIENTE, both as the result and as the search column, although it is the first entry
// offered in the list.
TEST_F(LookupTest, RowidIsCountedButNeitherOfferedNorShown)
{
    QStringList offered;
    QString selected;
    bool rowidShown = true;
    int tag = -1;
    responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
        for (int i = 0; i < dialog.ComboBox1->count(); ++i)
            offered << dialog.ComboBox1->itemText(i);
        selected = dialog.ComboBox1->currentText();
        // The grid still has the column but hides it. It is looked up as RowId, the mixed case of
        // the alias, so recognising it must not depend on capitals.
        rowidShown = dialog.DBGrid1->view()->columnByField(QStringLiteral("RowId"))->isVisible();
        tag = dialog.Tag;
        // Record numbers start at 1. In the order of the codes the third row is client 103, the
        // value expected from Open.
        dialog.Query->setRecNo(3);
        dialog.B_OK->click();
        EXPECT_FALSE(window->isVisible());
    });
    const Variant chosen = dialog.Open(ClientsWithRowid, 2, 2, Contendo, pgWordSearch, OrderByCode);
    EXPECT_EQ(offered, (QStringList{"CODIGO_CLIENTE", "RAZAO_SOCIAL"}));
    EXPECT_EQ(selected, QStringLiteral("CODIGO_CLIENTE"));
    EXPECT_FALSE(rowidShown);
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(chosen.toInt(), 103);
}

// Calls the function directly, without opening the dialog. The text is trimmed and gets its
// wildcards, but "ana" keeps its small letters: changing the case is not part of this step.
TEST_F(LookupTest, PredicadoBindsTheTrimmedValueForEachOperator)
{
    struct Case
    {
        const char *operador;
        const char *text;
        const char *parameter;
    };
    const Case cases[] = {
        {"Contendo", "LIKE :PESQUISA", "%ana%"},
        {"Iniciado", "LIKE :PESQUISA", "ana%"},
        {"Finalizado", "LIKE :PESQUISA", "%ana"},
        {"=", "= :PESQUISA", "ana"},
        {"<", "< :PESQUISA", "ana"},
        {"<=", "<= :PESQUISA", "ana"},
        {">", "> :PESQUISA", "ana"},
        {">=", ">= :PESQUISA", "ana"},
        {"<>", "<> :PESQUISA", "ana"},
    };
    for (const Case &c : cases) {
        const auto predicate = dialog.Predicado(QString::fromUtf8(c.operador), QStringLiteral("  ana "));
        EXPECT_EQ(predicate.text, QLatin1String(c.text)) << c.operador;
        EXPECT_EQ(predicate.parameter, QLatin1String(c.parameter)) << c.operador;
    }
}

// Runs with the letter-case choice the dialog starts with, which puts the column in Upper() and
// binds the typed text in capitals.
TEST_F(LookupTest, EachOperatorSearchesWithItsBoundValue)
{
    struct Case
    {
        const char *operador;
        const char *typed;
        const char *predicate;
        const char *bound;
        QStringList found;
    };
    // Comparisons go by the order of the text: "d" is bound as D and finds just client 104, whose
    // name starts with AL, while OOO SEVERNAYA TORGOVLYA counts as greater than OOO because it is
    // longer. In the last case the quotes are part of the bound value, not of the SQL, so no name
    // matches.
    const Case cases[] = {
        {"Contendo", " trading ", "LIKE", "%TRADING%", {"102", "104"}},
        {"Iniciado", "al", "LIKE", "AL%", {"104"}},
        {"Finalizado", "ltd.", "LIKE", "%LTD.", {"101"}},
        {"=", "distribuidora austral spa", "=", "DISTRIBUIDORA AUSTRAL SPA", {"103"}},
        {"<", "d", "<", "D", {"104"}},
        {"<=", "distribuidora austral spa", "<=", "DISTRIBUIDORA AUSTRAL SPA", {"103", "104"}},
        {">", "ooo", ">", "OOO", {"101", "105"}},
        {">=", "shanghai", ">=", "SHANGHAI", {"101"}},
        {"<>", "ooo severnaya torgovlya", "<>", "OOO SEVERNAYA TORGOVLYA", {"101", "102", "103", "104"}},
        {"Contendo", "x' OR '1'='1", "LIKE", "%X' OR '1'='1%", {}},
    };
    for (const Case &c : cases) {
        QString condition;
        QString bound;
        QStringList found;
        responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
            dialog.ComboBox1->setCurrentText(QStringLiteral("RAZAO_SOCIAL"));
            search(QString::fromUtf8(c.typed), QString::fromUtf8(c.operador));
            // With one row found the window has closed by now, but Open has not returned yet, so
            // the SQL, the parameter and the rows can still be read.
            condition = conditionLine();
            bound = searchValue();
            found = codes();
            cancel(window);
        });
        const Variant chosen = dialog.Open(Clients, 1, 2, Contendo, pgWordSearch, OrderByCode);
        EXPECT_EQ(condition,
                  QStringLiteral("WHERE Upper(\"RAZAO_SOCIAL\") %1 :PESQUISA").arg(QLatin1String(c.predicate)))
            << c.operador;
        EXPECT_EQ(bound, QString::fromUtf8(c.bound)) << c.operador;
        EXPECT_EQ(found, c.found) << c.operador;
        // One row found is accepted at once; otherwise the dialog stayed open until cancelled.
        EXPECT_EQ(chosen.isNull(), c.found.size() != 1) << c.operador;
        if (c.found.size() == 1) {
            EXPECT_EQ(chosen.toText(), c.found.front());
        }
    }
}

// Capitals and small letters are matched through the database's Upper and Lower, and the typed
// text must be converted the same way, accents included.
TEST_F(LookupTest, LetterCaseChoicesOnAccentedText)
{
    // Four spellings of one word. The fourth has no accents and is expected in none of the
    // results, since the choices change the letter case and leave accents alone.
    const QString words = QStringLiteral("SELECT 1 CODIGO, 'Ação' NOME FROM DUAL UNION ALL SELECT 2, 'AÇÃO' FROM DUAL "
                                         "UNION ALL SELECT 3, 'ação' FROM DUAL UNION ALL SELECT 4, 'Acao' FROM DUAL");
    struct Case
    {
        // A pointer to member, so the table can name a radio button that the handler then picks
        // from the fixture's dialog.
        QRadioButton *TF_PesquisaGlobal5::*choice;
        const char *typed;
        const char *expression;
        const char *bound;
        QStringList found;
    };
    // Searching "ção" in capitals finds rows 1 to 3. With the identical choice it finds Ação and
    // ação, rows 1 and 3, and "ÇÃO" finds row 2 alone.
    const Case cases[] = {
        {&TF_PesquisaGlobal5::RadioMaiuscula, "ção", "Upper(\"NOME\")", "%ÇÃO%", {"1", "2", "3"}},
        {&TF_PesquisaGlobal5::RadioMinuscula, "ÇÃO", "Lower(\"NOME\")", "%ção%", {"1", "2", "3"}},
        {&TF_PesquisaGlobal5::RadioIdentico, "ção", "\"NOME\"", "%ção%", {"1", "3"}},
        {&TF_PesquisaGlobal5::RadioIdentico, "ÇÃO", "\"NOME\"", "%ÇÃO%", {"2"}},
    };
    for (const Case &c : cases) {
        QString condition;
        QString bound;
        QStringList found;
        responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
            (dialog.*c.choice)->setChecked(true);
            // The operator is not set here: the expected LIKE with a wildcard on both sides relies
            // on the dialog starting with Contendo.
            dialog.Word_Search->setText(QString::fromUtf8(c.typed));
            dialog.B_Localiza->click();
            condition = conditionLine();
            bound = searchValue();
            found = column(*dialog.Query, QStringLiteral("CODIGO"));
            cancel(window);
        });
        dialog.Open(words, 1, 2, Contendo, pgWordSearch, QStringLiteral("CODIGO"));
        EXPECT_EQ(condition, QStringLiteral("WHERE %1 LIKE :PESQUISA").arg(QString::fromUtf8(c.expression))) << c.typed;
        EXPECT_EQ(bound, QString::fromUtf8(c.bound));
        EXPECT_EQ(found, c.found) << c.typed;
    }
}

// The demo order items as the user sees them on a session with the installation's NLS settings:
// a date and a decimal typed as shown find their row, with each letter-case choice (the typed
// value compares with the column as the database converts it).
TEST_F(LookupTest, DatesAndDecimalsTypedAsShownFindTheirRow)
{
    // Comes before the searches because the database converts between text and dates or numbers by
    // the session's settings. The typed values below have the day first and a decimal comma.
    session->execute(QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;"));
    const QString items =
        QStringLiteral("SELECT ID_ORDEM_VENDA_ITEM, DESCRICAO_PRODUTO, VALOR_UNITARIO, PREVISAO_EMBARQUE "
                       "FROM ZELTA_VEN.ORDEM_VENDA_ITEM");
    struct Case
    {
        QRadioButton *TF_PesquisaGlobal5::*choice;
        const char *column;
        const char *operador;
        const char *typed;
        QStringList found;
    };
    // With the identical choice the column keeps its type. Item 5 costs 10,5 and is missing from
    // the prices below 5,2, although as text "10,5" would sort before "5,2". In the same way its
    // date 31/01/2024 is not found from 01/04/2024 on. With capitals the column is compared as
    // text, which is how "5," can find the prices that begin so.
    const Case cases[] = {
        {&TF_PesquisaGlobal5::RadioIdentico, "PREVISAO_EMBARQUE", "=", "31/01/2024", {"5"}},
        {&TF_PesquisaGlobal5::RadioIdentico, "PREVISAO_EMBARQUE", ">=", "01/04/2024", {"2"}},
        {&TF_PesquisaGlobal5::RadioMaiuscula, "PREVISAO_EMBARQUE", "=", "25/03/2024", {"1"}},
        {&TF_PesquisaGlobal5::RadioIdentico, "VALOR_UNITARIO", "=", "10,5", {"5"}},
        {&TF_PesquisaGlobal5::RadioIdentico, "VALOR_UNITARIO", "<", "5,2", {"2", "3", "6", "7", "9", "12", "13"}},
        {&TF_PesquisaGlobal5::RadioMaiuscula, "VALOR_UNITARIO", "=", "10,5", {"5"}},
        {&TF_PesquisaGlobal5::RadioMaiuscula, "VALOR_UNITARIO", "Iniciado", "5,", {"2", "4", "9", "12"}},
    };
    for (const Case &c : cases) {
        QStringList found;
        responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
            (dialog.*c.choice)->setChecked(true);
            // Open starts on the second column, the product description, so the date or price
            // column has to be chosen before searching.
            dialog.ComboBox1->setCurrentText(QString::fromUtf8(c.column));
            search(QString::fromUtf8(c.typed), QString::fromUtf8(c.operador));
            found = column(*dialog.Query, QStringLiteral("ID_ORDEM_VENDA_ITEM"));
            cancel(window);
        });
        dialog.Open(items, 1, 2, Contendo, pgWordSearch, QStringLiteral("ID_ORDEM_VENDA_ITEM"));
        EXPECT_EQ(found, c.found) << c.column << " " << c.operador << " " << c.typed;
    }
}

// The search finds clients 102 and 104. With more than one row nothing is accepted, and the user
// chooses.
TEST_F(LookupTest, SeveralRowsFoundLeaveTheDialogOpenOnTheFirstRow)
{
    int recNo = 0;
    bool open = false;
    responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
        // Moves away from the first row, so that record 1 after the search comes from the search
        // and not from the position before it.
        dialog.Query->setRecNo(4);
        search(QStringLiteral("trading"));
        open = window->isVisible();
        recNo = dialog.Query->recNo();
        // Goes from 102 to 104, the code that OK must then return.
        dialog.Query->next();
        dialog.B_OK->click();
    });
    EXPECT_EQ(dialog.Open(Clients, 1, 2, Contendo, pgWordSearch, OrderByCode).toInt(), 104);
    EXPECT_TRUE(open);
    EXPECT_EQ(recNo, 1);
}

// Open is not called: the state of the button depends on the text alone and is already right when
// the dialog is created.
TEST_F(LookupTest, LocateButtonFollowsTheSearchText)
{
    EXPECT_FALSE(dialog.B_Localiza->isEnabled());
    dialog.Word_Search->setText(QStringLiteral("a"));
    EXPECT_TRUE(dialog.B_Localiza->isEnabled());
    dialog.Word_Search->clear();
    EXPECT_FALSE(dialog.B_Localiza->isEnabled());
}

// The locate button is disabled for an empty text, but Enter in the search box searches all the
// same. The bound value becomes "%%", which matches any text but not null, so client 104 drops
// out.
TEST_F(LookupTest, EnterWithAnEmptySearchMatchesEveryNonNullValueAndFocusesTheGrid)
{
    QStringList found;
    bool gridFocused = false;
    responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
        // Focus is given to widgets of the active window, so without this focusWidget() could not
        // be relied on in the steps below.
        test::activate(window);
        EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
        dialog.ComboBox1->setCurrentText(QStringLiteral("NUMERO"));
        test::keyClick(dialog.Word_Search, Qt::Key_Return);
        found = codes();
        // The focus is on a widget inside the grid, not on the grid itself, hence the question
        // about its ancestor. The next Enter goes to that widget and accepts the current row,
        // client 101.
        gridFocused = dialog.DBGrid1->isAncestorOf(QApplication::focusWidget());
        // Enter outside the search box accepts the current row.
        test::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open(Clients, 1, 2, Contendo, pgWordSearch, OrderByCode).toInt(), 101);
    EXPECT_EQ(searchValue(), QStringLiteral("%%"));
    EXPECT_EQ(found, (QStringList{"101", "102", "103", "105"})) << "client 104 has no number";
    EXPECT_TRUE(gridFocused);
}

// With pgSingle the dialog is a plain list: the search controls are hidden, the search action is
// disabled and the focus starts in the grid.
TEST_F(LookupTest, ListOnlyCallHasNoSearchAndF3DoesNothing)
{
    bool panelShown = true;
    bool searchEnabled = true;
    QStringList linesAfterF3;
    bool gridFocused = false;
    responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
        test::activate(window);
        panelShown = dialog.Panel1->isVisible() || dialog.B_Localiza->isVisible();
        searchEnabled = dialog.Pesquisar1->isEnabled();
        gridFocused = dialog.DBGrid1->isAncestorOf(QApplication::focusWidget());
        test::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        // Read after F3: the five lines of the wrapped query without order show that no condition
        // was added.
        linesAfterF3 = dialog.Query->sql().lines();
        test::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog.Open(Clients, 1, 2, Contendo, pgSingle, {}).isNull());
    EXPECT_FALSE(panelShown);
    EXPECT_FALSE(searchEnabled);
    EXPECT_TRUE(gridFocused);
    EXPECT_EQ(linesAfterF3.size(), 5);
    EXPECT_EQ(dialog.Tag, 0);
}

// Opens the same dialog twice. The typed text and the letter-case choice stay in the controls,
// while the SQL is built afresh: five lines and five rows, with no condition left over.
TEST_F(LookupTest, CancelReturnsNullAndTheNextCallKeepsTheSearchTextButNotTheFilter)
{
    responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
        dialog.RadioIdentico->setChecked(true);
        // Typed in capitals because the identical choice compares the names as stored. It finds
        // two clients, and with a single one the dialog would have closed before the cancel button
        // was pressed.
        search(QStringLiteral("TRADING"));
        dialog.B_Cancela->click();
        EXPECT_FALSE(window->isVisible());
    });
    EXPECT_TRUE(dialog.Open(Clients, 1, 2, Contendo, pgWordSearch, {}).isNull());

    QString kept;
    QStringList lines;
    int rows = 0;
    bool identical = false;
    responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
        kept = dialog.Word_Search->text();
        identical = dialog.RadioIdentico->isChecked();
        lines = dialog.Query->sql().lines();
        rows = dialog.Query->recordCount();
        cancel(window);
    });
    EXPECT_TRUE(dialog.Open(Clients, 1, 2, Contendo, pgWordSearch, {}).isNull());
    EXPECT_EQ(kept, QStringLiteral("TRADING"));
    EXPECT_TRUE(identical);
    EXPECT_EQ(lines.size(), 5);
    EXPECT_EQ(rows, 5);
}

// Starts ordered by code, so a change of order can come from the title clicks alone. A later
// search has to keep the new order.
TEST_F(LookupTest, TitleClickReplacesTheOrderAndKeepsTheSearch)
{
    QStringList linesAfterClicks;
    QStringList sorted;
    QStringList sortedAfterSearch;
    responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
        test::activate(window);
        // The five names contain an A, so the search leaves the rows as they are and keeps the
        // dialog open, while putting a condition in the SQL that the clicks must preserve.
        search(QStringLiteral("a"), QStringLiteral("Contendo"));
        QHeaderView *header = dialog.DBGrid1->tree()->header();
        const int section = 1; // RAZAO_SOCIAL
        // The second click shows that the order is replaced and not added to. It stays ascending
        // as well: AL, DISTRIBUIDORA, GOLDEN, OOO, SHANGHAI are clients 104, 103, 102, 105, 101.
        // The click goes to the viewport, the part of a header that receives the mouse.
        for (int click = 0; click < 2; ++click)
            test::mouseClick(header->viewport(), QPoint(header->sectionViewportPosition(section) + 5, 5));
        linesAfterClicks = dialog.Query->sql().lines();
        sorted = codes();
        search(QStringLiteral("trading"));
        sortedAfterSearch = codes();
        cancel(window);
    });
    dialog.Open(Clients, 1, 2, Contendo, pgWordSearch, OrderByCode);
    const qsizetype marker = linesAfterClicks.indexOf(ClausulaOrderBy);
    // Fatal, because a position of -1 would make the slices below meaningless.
    ASSERT_GE(marker, 0);
    // Taken from the marker to the end, so a second ORDER BY line would be noticed.
    EXPECT_EQ(linesAfterClicks.mid(marker), (QStringList{ClausulaOrderBy, "ORDER BY \"RAZAO_SOCIAL\""}));
    EXPECT_EQ(linesAfterClicks.mid(marker - 2, 2),
              (QStringList{ClausulaWhere, "WHERE Upper(\"RAZAO_SOCIAL\") LIKE :PESQUISA"}));
    EXPECT_EQ(sorted, (QStringList{"104", "103", "102", "105", "101"}));
    EXPECT_EQ(sortedAfterSearch, (QStringList{"104", "102"}));
}

// The query has three columns and the fourth is asked for. Opening works, and the position fails
// when the result is read after OK. The exception comes out of Open, which must still have closed
// the data.
TEST_F(LookupTest, AResultColumnBeyondTheQueryFailsAfterOk)
{
    responder.onModal("F_PesquisaGlobal5", [&](QWidget *) { dialog.B_OK->click(); });
    EXPECT_THROW(dialog.Open(Clients, 4, 2, Contendo, pgWordSearch, {}), std::out_of_range);
    EXPECT_FALSE(dialog.Query->isActive());
}

// The column NADA does not exist, so the database refuses the query. The error reaches the caller
// and no window has been asked for.
TEST_F(LookupTest, ARejectedQueryFailsBeforeTheDialogOpens)
{
    EXPECT_THROW(dialog.Open(QStringLiteral("SELECT NADA FROM ZELTA_FIN.CLIENTE"), 1, 1, Contendo, pgWordSearch, {}),
                 db::DatabaseError);
    EXPECT_TRUE(responder.asked().isEmpty());
}

// This dialog fetches through its query into a client dataset, and the grid shows the copy. After
// a search the query is closed again and the rows are in cdsMain.
TEST_F(LookupTest, SecondGenerationShowsAndReturnsTheRowsOfItsClientDataset)
{
    TF_PesquisaGlobalXE xe;
    xe.query->setConnection(&loggedIn());
    bool fromClientDataset = false;
    bool rowidShown = true;
    QString condition;
    responder.onModal("F_PesquisaGlobalXE", [&](QWidget *) {
        rowidShown = xe.DBGrid1->view()->columnByField(QStringLiteral("RowId"))->isVisible();
        // The trimmed text finds a single client, which is accepted at once. The handler therefore
        // neither presses OK nor cancels.
        xe.Word_Search->setText(QStringLiteral("  golden "));
        xe.B_Localiza->click();
        fromClientDataset = xe.cdsMain->isActive() && !xe.query->isActive() && xe.cdsMain->recordCount() == 1;
        condition = xe.query->sql().lines().value(4);
    });
    // The row id is counted in the positions: 2 returns the code and 3 searches the name.
    EXPECT_EQ(xe.Open(ClientsWithRowid, 2, 3, Contendo, pgWordSearch, {}).toInt(), 102);
    EXPECT_FALSE(rowidShown);
    EXPECT_TRUE(fromClientDataset);
    EXPECT_EQ(condition, QStringLiteral("WHERE Upper(\"RAZAO_SOCIAL\") LIKE :PESQUISA"));
    EXPECT_FALSE(xe.cdsMain->isActive());
}

TEST_F(LookupTest, ScreenshotOverTheDemoClients)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots/lookup_clients.png");
    bool saved = false;
    responder.onModal("F_PesquisaGlobal5", [&](QWidget *window) {
        test::activate(window);
        // The text is typed but not searched, so the picture shows the full list with the locate
        // button enabled.
        dialog.Word_Search->setText(QStringLiteral("trading"));
        saved = bool(widgets::saveWindowImage(window, path));
        cancel(window);
    });
    // The quoted aliases become the column names. The order column "Razão Social" has a space and
    // an accent, which works because the dialog quotes it.
    dialog.Open(QStringLiteral("SELECT CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\", CIDADE \"Cidade\", "
                               "E_MAIL \"E-mail\" FROM ZELTA_FIN.CLIENTE"),
                1, 2, Contendo, pgWordSearch, QStringLiteral("Razão Social"));
    EXPECT_TRUE(saved) << path.toStdString();
}

// The first-generation list window: the command rule by permissions and rows, the title sort variants
// with the restore of a failed sort, and the criteria filter with its remembered criteria.
#include "ItemWindows.h"
#include "framework/session/U_Datamodule_Library.h"
#include "framework/windows/C_FiltroGlobal2.h"
#include "framework/windows/QueryMarkers.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/Language.h"

#include <QAction>

namespace zelta::windows::testing {
namespace {

using widgets::ModalResult::Ok;

// These tests drive the list window through its buttons, title signals and criteria dialog, and
// then read back the query's text, the rows and the stored errors. A window is usually created
// first, its SQL adjusted, and only then shown, so that the first opening already uses the
// adjusted text. The comment markers in the SQL divide it into a fixed part, conditions and an
// order part, and sort and filter each rewrite their own part. Exceptions raised in a guarded
// handler do not reach the test body; they end up in the fixture's errors list.
class EntryGridTest : public ItemTest
{
protected:
    // Showing the window opens its query, so the caller gets a list that already stands on the
    // four ITEM rows. The caller owns it and lets it go before the fixture takes the database
    // down.
    std::unique_ptr<ItemList> openList()
    {
        std::unique_ptr<ItemList> list(createForm<ItemList>());
        list->show();
        return list;
    }
};

// The first four values set the scene, the last four are the expected enabled states. The update
// right has no column here because the test leaves it at 0 throughout.
struct CommandCase
{
    const char *id;
    int noInsert, noDelete;
    bool emptyList, excluiHidden;
    bool novo, altera, exclui, print;
};

// New follows the insert right alone, change and print follow the presence of rows, and delete
// needs both rows and its right. With noDelete = 1 and four rows, only delete is off; with
// noInsert = 1 and no rows, all four are off.
TEST_F(EntryGridTest, CommandRuleFollowsPermissionsRowsAndVisibility)
{
    const CommandCase cases[] = {
        {"all allowed", 0, 0, false, false, true, true, true, true},
        {"no delete", 0, 1, false, false, true, true, false, true},
        {"no insert", 1, 0, false, false, false, true, true, true},
        {"no insert, empty", 1, 0, true, false, false, false, false, false},
        {"empty", 0, 0, true, false, true, false, false, false},
        {"hidden delete keeps its state", 0, 0, true, true, true, false, true, false},
    };
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(c.id);
        setPermissions(c.noInsert, 0, c.noDelete);
        std::unique_ptr<ItemList> list(createForm<ItemList>());
        // The marker stays at the head of the line, so the text keeps its structure while the
        // condition lets no row through.
        if (c.emptyList)
            list->MainTable->sql().replace(1, QStringLiteral("/* Clausula WHERE */ WHERE 1 = 0"));
        // Hidden before the show, since the rule runs at the show. In that case the list is empty
        // and delete would be switched off, yet the button and its menu item are both expected to
        // stay enabled.
        if (c.excluiHidden)
            list->B_Exclui->hide();
        list->show();
        EXPECT_EQ(list->B_Novo->isEnabled(), c.novo);
        EXPECT_EQ(list->B_Altera->isEnabled(), c.altera);
        EXPECT_EQ(list->B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(list->B_Print->isEnabled(), c.print);
        // The menu items must agree with their buttons, so they are checked against the same
        // expectations.
        EXPECT_EQ(list->Novo1->isEnabled(), c.novo);
        EXPECT_EQ(list->Altera1->isEnabled(), c.altera);
        EXPECT_EQ(list->Exclui1->isEnabled(), c.exclui);
        EXPECT_EQ(list->Imprime1->isEnabled(), c.print);
    }
}

TEST_F(EntryGridTest, CommandRuleRunsAgainAfterDeleteAndTheListClosesWithTheWindow)
{
    auto list = openList();
    // Cut down to a single row, so that one deletion empties the list and the rule has something
    // to change.
    list->MainTable->sql().replace(1, QStringLiteral("/* Clausula WHERE */ WHERE ID = 1"));
    list->MainTable->open();
    EXPECT_TRUE(list->B_Altera->isEnabled());
    // The result Yes is passed in by the call itself, and no answer is scripted for a question.
    list->editor->ExcluiRegistro(*list->MainTable, false, widgets::ModalResult::Yes);
    EXPECT_FALSE(list->B_Altera->isEnabled());
    EXPECT_FALSE(list->Exclui1->isEnabled());
    // The dataset is reached through a plain pointer that is valid only until the list goes. The
    // list is reset explicitly so that the close happens while the flag captured by the handler
    // still exists.
    data::Query *mainTable = list->MainTable;
    bool closed = false;
    mainTable->afterClose = [&](data::DataSet &) { closed = true; };
    list.reset();
    EXPECT_TRUE(closed);
}

// The list window does not preview keys: Enter typed into an edit stays there.
TEST_F(EntryGridTest, EnterInAnEditOfTheListStaysThere)
{
    auto list = openList();
    // The second edit gives the focus somewhere to go, so an Enter that moved it would be noticed.
    auto *edit1 = widgets::make<widgets::Edit>(list.get(), QStringLiteral("Edit1"));
    widgets::make<widgets::Edit>(list.get(), QStringLiteral("Edit2"));
    EXPECT_FALSE(list->keyPreview());
    widgets::test::activate(list.get());
    widgets::test::focus(edit1);
    widgets::test::keyClick(edit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), edit1);
}

// Both lists hold the whole text line by line, so a line that is lost, doubled or moved fails the
// comparison.
struct SortCase
{
    const char *id;
    QStringList before;
    TitleSort variant;
    const char *direction;
    QStringList after;
};

// The variants differ only when the order marker is missing. From select, WHERE marker and
// conditions, List appends the order marker and its ORDER BY line, five lines in all, while Detail
// puts another WHERE marker before them, six in all. If an order part exists, both variants
// replace just the line after its marker.
TEST_F(EntryGridTest, TitleSortRewritesOnlyTheOrderPart)
{
    const QString select = QStringLiteral("SELECT ID, NOME FROM ITEM");
    const QString where = QStringLiteral("/* Clausula WHERE */");
    const QString order = QStringLiteral("/* Clausula ORDER BY */");
    const QString conditions = QStringLiteral("WHERE ID > 1");
    const SortCase cases[] = {
        {"no markers", {select}, TitleSort::List, "", {select, where, order, "ORDER BY \"NOME\""}},
        {"conditions kept",
         {select, where, conditions, order, "ORDER BY ID"},
         TitleSort::List,
         "",
         {select, where, conditions, order, "ORDER BY \"NOME\""}},
        {"where marker, no order",
         {select, where, conditions},
         TitleSort::List,
         "",
         {select, where, conditions, order, "ORDER BY \"NOME\""}},
        {"detail variant adds a second where marker",
         {select, where, conditions},
         TitleSort::Detail,
         "",
         {select, where, conditions, where, order, "ORDER BY \"NOME\""}},
        {"detail variant with an order part",
         {select, where, conditions, order, "ORDER BY ID"},
         TitleSort::Detail,
         "",
         {select, where, conditions, order, "ORDER BY \"NOME\""}},
        {"a marker on the first line is none",
         {order + " " + select},
         TitleSort::List,
         "DESC",
         {order + " " + select, where, order, "ORDER BY \"NOME\" DESC"}},
    };
    for (const SortCase &c : cases) {
        SCOPED_TRACE(c.id);
        // A bare query is enough here: it finds the fixture's session by the database name and
        // needs no window.
        data::Query query(data::Generation::First);
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.sql().setLines(c.before);
        sortByTitle(query, QStringLiteral("NOME"), c.variant, QString::fromLatin1(c.direction));
        EXPECT_EQ(query.sql().lines(), c.after);
        // The query was never opened by the test, so the sort itself must leave it open.
        EXPECT_TRUE(query.isActive());
    }
}

TEST_F(EntryGridTest, TitleClickSortsTheListAndABadColumnRestoresItsPreviousOrder)
{
    auto list = openList();
    // The condition leaves out the fourth row, so its return after a sort would show that the
    // conditions were lost.
    list->MainTable->sql().replace(1, QStringLiteral("/* Clausula WHERE */ WHERE ID < 4"));
    list->MainTable->open();
    const QList<widgets::GridColumn *> columns = list->DBGrid1->columns();
    emit list->DBGrid1->titleClicked(columns[1]); // NOME
    EXPECT_EQ(list->MainTable->sql().lines().last(), QStringLiteral("ORDER BY \"NOME\""));
    emit list->DBGrid1->titleClicked(columns[0]); // ID, and the list is filtered still
    EXPECT_EQ(column(*list->MainTable), (QStringList{"Ana", "Bruno", "Carla"}));

    // Taken after a successful sort, so the restored text must hold that sort and not the order
    // the window began with.
    const QStringList before = list->MainTable->sql().lines();
    emit list->DBGrid1->titleClicked(columns[2]); // a column the query does not select
    // The guard around the title handler passes the exception to the application's handler, so the
    // emit returns normally and the message is found here.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("SEM_CAMPO"))) << errors[0].toStdString();
    EXPECT_EQ(list->MainTable->sql().lines(), before);
    EXPECT_TRUE(list->MainTable->isActive());
    EXPECT_EQ(list->MainTable->recordCount(), 3);
}

// A list of the demo clients in a rich grid whose title clicks sort it, as the export order lists do.
class ClientGridList : public TF_EntryGrid5
{
public:
    ClientGridList()
    {
        setObjectName(QStringLiteral("F_ClientGridList"));
        cxGrid1 = widgets::make<widgets::Grid>(this, QStringLiteral("cxGrid1"));
        cxGrid1DBTableView1 = new widgets::GridView(this, QStringLiteral("cxGrid1DBTableView1"));
        cxGrid1DBTableView1->setDataSource(DS_MainTable);
        cxGrid1DBTableView1->addColumn(QStringLiteral("Codigo"), QStringLiteral("CODIGO_CLIENTE"),
                                       QStringLiteral("Código"));
        cxGrid1DBTableView1->addColumn(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("Razão social"));
        cxGrid1->setRootView(cxGrid1DBTableView1);
        connect(
            cxGrid1DBTableView1, &widgets::GridView::titleClicked, this,
            widgets::guard([this](widgets::GridColumn *column) { CliqueTituloCxGrid(cxGrid1DBTableView1, column); }));
        // The text has no markers; the first title click has to add them.
        MainTable->sql().setLines({QStringLiteral("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE")});
    }

    // The user puts the cursor in the column and clicks its title.
    void clickTitle(const QString &column)
    {
        // Columns are looked up by their own name, such as Codigo, and not by the field they show,
        // CODIGO_CLIENTE.
        widgets::GridColumn *clicked = cxGrid1DBTableView1->column(column);
        cxGrid1->setFocusedColumn(clicked);
        emit cxGrid1DBTableView1->titleClicked(clicked);
    }
    // The sort writes its ORDER BY as the last line of the text.
    QString order() const { return MainTable->sql().lines().last(); }
    // Reads the current row, which after a sort has to be the first one.
    QString firstName() const { return MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(); }

    widgets::Grid *cxGrid1;
    widgets::GridView *cxGrid1DBTableView1;
};

// Ascending at the first click on a column, then turned round at each click; a click on another column
// starts that one ascending and leaves the first unsorted.
TEST_F(EntryGridTest, RichGridTitleClicksSortAscendingFirstThenToggle)
{
    std::unique_ptr<ClientGridList> list(createForm<ClientGridList>());
    list->show();
    // The database works out both ends of the name order, so the expectation follows its own
    // collation and whatever clients the demo data holds.
    const QString firstByName =
        session->selectValue(QStringLiteral("SELECT MIN(RAZAO_SOCIAL) FROM ZELTA_FIN.CLIENTE")).toText();
    const QString lastByName =
        session->selectValue(QStringLiteral("SELECT MAX(RAZAO_SOCIAL) FROM ZELTA_FIN.CLIENTE")).toText();
    // An empty firstName skips the row check. The last click matters most: Nome was ascending
    // before the click on Codigo, so a remembered direction would now give DESC, but ASC is
    // expected.
    const struct
    {
        const char *column, *order;
        QString firstName;
    } clicks[] = {
        {"Nome", "ORDER BY \"RAZAO_SOCIAL\" ASC", firstByName}, {"Nome", "ORDER BY \"RAZAO_SOCIAL\" DESC", lastByName},
        {"Nome", "ORDER BY \"RAZAO_SOCIAL\" ASC", firstByName}, {"Codigo", "ORDER BY \"CODIGO_CLIENTE\" ASC", {}},
        {"Nome", "ORDER BY \"RAZAO_SOCIAL\" ASC", firstByName},
    };
    for (const auto &click : clicks) {
        list->clickTitle(QLatin1String(click.column));
        EXPECT_EQ(list->order(), QLatin1String(click.order));
        if (!click.firstName.isEmpty()) {
            EXPECT_EQ(list->firstName(), click.firstName) << click.order;
        }
    }
    EXPECT_EQ(list->cxGrid1DBTableView1->column(QStringLiteral("Codigo"))->sortOrder(), widgets::ColumnSort::None);
    EXPECT_EQ(errors, QStringList());
}

// A criteria row as the user composes it.
struct Criterion
{
    // The texts go into the criteria fields as they are. In the resulting SQL the connector E
    // becomes AND and OU becomes OR, while the first row's connector is not written. A second
    // value counts only for ENTRE.
    const char *conector, *campo, *operador, *valor1, *valor2;
};

class FilterTest : public EntryGridTest
{
protected:
    // Runs the list's filter: the dialog gets `rows` appended to whatever it shows, then OK (or Cancel);
    // `message`, when given, is the box expected after it.
    void filter(ItemList &list, const std::vector<Criterion> &rows, bool ok = true, QStringList *shown = nullptr,
                const QString &message = {})
    {
        // The handler captures the arguments by reference. That holds because it runs during the
        // click on B_Filtro below, before this method returns.
        responder.onModal(QStringLiteral("F_FiltroGlobal2"), [&](QWidget *window) {
            auto *dialog = static_cast<TF_FiltroGlobal2 *>(window);
            // Read before anything is appended, so it lists just the rows that the dialog brought
            // along from earlier filters.
            if (shown)
                *shown = column(*dialog->Q_Criterio, QStringLiteral("CAMPO"));
            for (const Criterion &row : rows) {
                dialog->Q_Criterio->append();
                auto set = [&](const char *field, const char *value) {
                    dialog->Q_Criterio->fieldByName(QLatin1String(field)).setAsString(QString::fromUtf8(value));
                };
                set("CONECTOR", row.conector);
                set("CAMPO", row.campo);
                set("OPERADOR", row.operador);
                set("VALOR1", row.valor1);
                set("VALOR2", row.valor2);
                // Each row is posted before the next is appended, and the last before the button
                // is clicked.
                dialog->Q_Criterio->post();
            }
            (ok ? dialog->B_OK : dialog->B_Cancela)->click();
        });
        // Queued before the click, because the box opens while the dialog is still being handled.
        if (!message.isEmpty())
            responder.answer(message, Ok);
        list.B_Filtro->click();
        // Fails when an expected box never appeared, so a missing message is noticed as well as a
        // wrong one.
        EXPECT_TRUE(responder.allAnswered());
    }

    // The lines after the fixed part of the list's text.
    static QStringList tail(const ItemList &list) { return list.MainTable->sql().lines().mid(1); }
};

// The lines begin after the SELECT line, as tail cuts them, and the names come in ID order because
// the order part is kept.
struct FilterCase
{
    const char *id;
    std::vector<Criterion> rows;
    QStringList lines; // after the fixed part
    QStringList names; // the filtered list
};

// Typed values never appear in the text, only parameters numbered by criterion: the first row
// gives FILTRO_1, the end of its range FILTRO_1_ATE, and the items of a list FILTRO_1_1,
// FILTRO_1_2 and so on.
TEST_F(FilterTest, RewritesTheConditionPartWithBoundValues)
{
    session->execute(QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;")); // the host's decimal comma
    const QString where = QStringLiteral("/* Clausula WHERE */");
    const QString order = QStringLiteral("/* Clausula ORDER BY */");
    const QString byId = QStringLiteral("ORDER BY ID");
    // Some results follow from the stored rows. The January range takes the 5th and the 20th but
    // not 10 February; 19,5 lets 20 and 30 through; and the row with no VALOR is matched by NULO
    // alone, since a comparison with NULL is not true. In the DENTRO list, quotes and surrounding
    // blanks are dropped from the items.
    const FilterCase cases[] = {
        {"equal", {{"E", "ID", "IGUAL", "2", ""}}, {where, "WHERE ", "  \"ID\" = :FILTRO_1", order, byId}, {"Bruno"}},
        {"or, like",
         {{"E", "NOME", "INICIADO", "A", ""}, {"OU", "NOME", "FINALIZADO", "rla", ""}},
         {where, "WHERE ", "  \"NOME\" LIKE :FILTRO_1", "OR  \"NOME\" LIKE :FILTRO_2", order, byId},
         {"Ana", "Carla"}},
        {"contains, and",
         {{"E", "NOME", "CONTENDO", "r", ""}, {"E", "VALOR", "MAIOR IGUAL", "25", ""}},
         {where, "WHERE ", "  \"NOME\" LIKE :FILTRO_1", "AND  \"VALOR\" >= :FILTRO_2", order, byId},
         {"Carla"}},
        {"dates between",
         {{"E", "DATA", "ENTRE", "01/01/2024", "31/01/2024"}},
         {where, "WHERE ", "  \"DATA\" BETWEEN :FILTRO_1 AND :FILTRO_1_ATE", order, byId},
         {"Ana", "Bruno"}},
        {"list",
         {{"E", "NOME", "DENTRO", "'Ana', Carla ,'x'", ""}},
         {where, "WHERE ", "  \"NOME\" IN (:FILTRO_1_1, :FILTRO_1_2, :FILTRO_1_3)", order, byId},
         {"Ana", "Carla"}},
        {"a decimal typed with the comma",
         {{"E", "VALOR", "MAIOR", "19,5", ""}},
         {where, "WHERE ", "  \"VALOR\" > :FILTRO_1", order, byId},
         {"Bruno", "Carla"}},
        {"null", {{"E", "VALOR", "NULO", "", ""}}, {where, "WHERE ", "  \"VALOR\" IS NULL ", order, byId}, {"D'Ávila"}},
        {"a quote is matched literally",
         {{"E", "NOME", "IGUAL", "D'Ávila", ""}},
         {where, "WHERE ", "  \"NOME\" = :FILTRO_1", order, byId},
         {"D'Ávila"}},
        {"no rows removes the conditions", {}, {order, byId}, {"Ana", "Bruno", "Carla", "D'Ávila"}},
    };
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.id);
        // A new window for each case, because a list remembers its criteria and would add them to
        // the next case.
        std::unique_ptr<ItemList> list(createForm<ItemList>());
        list->MainTable->sql().replace(1, QStringLiteral("/* Clausula WHERE */"));
        // True for all four rows, so it changes no result; what is checked is that the filter
        // removes this line from the text.
        list->MainTable->sql().insert(2, QStringLiteral("WHERE ID < 100"));
        list->show();
        filter(*list, c.rows);
        EXPECT_EQ(tail(*list), c.lines);
        EXPECT_EQ(column(*list->MainTable), c.names);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// Five failing or abandoned filters run against one list, so a trace left by any of them would
// show in the checks at the end.
TEST_F(FilterTest, BadInputLeavesTheListAsItWas)
{
    std::unique_ptr<ItemList> list = openList();
    const QStringList before = list->MainTable->sql().lines();

    // The 32nd is no day of a month, so the date is refused with its own message.
    filter(*list, {{"E", "DATA", "MAIOR", "32/01/2024", ""}}, true, nullptr,
           QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
    const QString invalid = QStringLiteral("Erro no Critério de Seleção!");
    // The first row is valid; the second has no connector, which is enough to reject the whole
    // set.
    filter(*list, {{"E", "NOME", "IGUAL", "Ana", ""}, {"", "NOME", "IGUAL", "Bruno", ""}}, true, nullptr, invalid);
    // The operator is not one the filter knows.
    filter(*list, {{"E", "NOME", "PARECIDO", "Ana", ""}}, true, nullptr, invalid);
    // No box is expected here: the unknown field raises an exception, which becomes the single
    // entry in errors.
    filter(*list, {{"E", "SEM_CAMPO", "IGUAL", "1", ""}});
    // The criterion is valid, but the dialog is cancelled, so it must not be applied.
    filter(*list, {{"E", "ID", "IGUAL", "1", ""}}, false);

    EXPECT_EQ(list->MainTable->sql().lines(), before);
    EXPECT_TRUE(list->MainTable->isActive());
    EXPECT_EQ(list->MainTable->recordCount(), 4);
    ASSERT_EQ(errors.size(), 1); // the unknown field
    EXPECT_TRUE(errors[0].contains(QStringLiteral("SEM_CAMPO")));
    EXPECT_TRUE(list->Q_Criterio_Filtro2->isEmpty()); // none of these was remembered
}

// Only the database's verdict on the criteria makes an invalid criterion: a connection lost while the
// criteria are tested reaches the error window as itself, and the list keeps its text.
TEST_F(FilterTest, ALostConnectionIsNoInvalidCriterion)
{
    std::unique_ptr<ItemList> list = openList();
    const QStringList before = list->MainTable->sql().lines();
    responder.onModal(QStringLiteral("F_FiltroGlobal2"), [&](QWidget *window) {
        auto *dialog = static_cast<TF_FiltroGlobal2 *>(window);
        dialog->Q_Criterio->append();
        // No operator is set, since a new row starts with IGUAL. The criterion is valid, so the
        // lost session is the only cause of failure.
        dialog->Q_Criterio->fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("ID"));
        dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("1"));
        dialog->Q_Criterio->post();
        session.reset(); // the host's session goes away under the dialog
        dialog->B_OK->click();
    });
    list->B_Filtro->click();
    for (const auto &question : responder.asked())
        EXPECT_NE(question.text, QStringLiteral("Erro no Critério de Seleção!"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QLatin1String("handle was closed"))) << errors[0].toStdString();
    EXPECT_EQ(list->MainTable->sql().lines(), before);
}

TEST_F(FilterTest, KeepsTheListsOwnParametersAndRemembersCriteriaWhileTheWindowIsOpen)
{
    std::unique_ptr<ItemList> list(
        createForm<ItemList>(QStringList{"SELECT ID, NOME, VALOR, DATA FROM ITEM", "/* Clausula WHERE */",
                                         "WHERE ID >= :MINIMO", "/* Clausula ORDER BY */", "ORDER BY ID DESC"}));
    // The list's own parameter moves into the first line and the separate condition line is then
    // removed. The filter rewrites the condition part, so a parameter placed there would be lost
    // with it.
    list->MainTable->sql().replace(
        0, QStringLiteral("SELECT * FROM (SELECT ID, NOME, VALOR, DATA FROM ITEM WHERE ID >= :MINIMO)"));
    list->MainTable->sql().remove(2);
    list->MainTable->paramByName(QStringLiteral("MINIMO")).setAsInteger(2);
    list->show();
    // IDs 2 to 4 remain, Carla is excluded, and the descending order puts number 4 before number
    // 2.
    filter(*list, {{"E", "NOME", "DIFERENTE", "Carla", ""}});
    EXPECT_EQ(column(*list->MainTable), (QStringList{"D'Ávila", "Bruno"}));
    EXPECT_EQ(list->MainTable->paramByName(QStringLiteral("MINIMO")).asInteger(), 2);

    // The next filter starts from the remembered rows; a cancelled one keeps them.
    QStringList shown;
    // Cancelled, so the VALOR row must be gone when the next call reads what the dialog shows.
    filter(*list, {{"E", "VALOR", "MENOR", "25", ""}}, false, &shown);
    EXPECT_EQ(shown, QStringList{"NOME"});
    filter(*list, {{"E", "VALOR", "MENOR", "25", ""}}, true, &shown);
    EXPECT_EQ(shown, QStringList{"NOME"});
    // Both criteria hold now: Bruno's 20 is below 25, and the row without a value drops out.
    EXPECT_EQ(column(*list->MainTable), QStringList{"Bruno"});
    EXPECT_EQ(column(*list->Q_Criterio_Filtro2, QStringLiteral("CAMPO")), (QStringList{"NOME", "VALOR"}));

    // Closing the window forgets them.
    list->close();
    // The same window object is shown again, so it is the closing that clears the criteria and not
    // the destruction of the list.
    list->show();
    filter(*list, {}, false, &shown);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(FilterTest, OperatorChoiceClearsTheValuesItDoesNotUse)
{
    TF_FiltroGlobal2 *dialog = createForm<TF_FiltroGlobal2>();
    std::unique_ptr<TF_FiltroGlobal2> owner(dialog);
    // The dialog is never shown in this test, so its criteria dataset has to be opened by hand.
    dialog->Q_Criterio->open();
    dialog->Q_Criterio->insert();
    dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("1"));
    dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR2")).setAsString(QStringLiteral("2"));
    dialog->Q_Criterio->post();
    // Checked before the loop, as the operator was not set and must come from the new row's
    // defaults.
    EXPECT_EQ(dialog->Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).asString(), QStringLiteral("IGUAL"));

    const struct
    {
        const char *word;
        const char *valor1, *valor2;
    } cases[] = {{"ENTRE", "1", "2"}, {"MAIOR", "1", ""}, {"NULO", "", ""}};
    for (const auto &c : cases) {
        // Both values are put back before each choice, so every case starts from 1 and 2 and does
        // not inherit what the previous operator cleared. MAIOR, for example, keeps the 1 and
        // empties the second value.
        dialog->Q_Criterio->edit();
        dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("1"));
        dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR2")).setAsString(QStringLiteral("2"));
        dialog->DBComboBox2->setCurrentText(QString::fromLatin1(c.word));
        // Setting the text from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the signal is sent here.
        emit dialog->DBComboBox2->activated(dialog->DBComboBox2->currentIndex());
        EXPECT_EQ(dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR1")).asString(), QLatin1String(c.valor1))
            << c.word;
        EXPECT_EQ(dialog->Q_Criterio->fieldByName(QStringLiteral("VALOR2")).asString(), QLatin1String(c.valor2))
            << c.word;
    }
    // The second value is only for a range.
    dialog->DBEdit2Click();
    // The loop ended on NULO, which takes no value at all, so a click must leave either edit
    // read-only.
    EXPECT_TRUE(dialog->DBEdit2->isReadOnly());
    dialog->DBEdit1Click();
    EXPECT_TRUE(dialog->DBEdit1->isReadOnly());
}

// The session's language number, as DBSync sets it on the data module's dispatcher, reaches the list and
// its record editor: at creation and at every later change.
TEST(BaseWindowLanguage, CaptionsFollowTheLanguageOfTheDataModule)
{
    // Declared before the list, so it outlives the list and the editor that listen to its
    // dispatcher. No database is set up for this test; the window is created but not shown.
    TDataModule_Library module;
    DataModule_Library = &module;
    // Set before the list is created, so the first captions show that a new window picks up the
    // current language.
    module.siLangDispatcher_Main->setActiveNumber(2);
    const std::unique_ptr<ItemList> list(createForm<ItemList>());
    EXPECT_EQ(list->B_Novo->text(), QStringLiteral("&Nuevo"));
    EXPECT_EQ(list->Exclui1->text(), QStringLiteral("&Borra"));
    EXPECT_EQ(list->editor->B_Sair->text(), QStringLiteral("&Salir"));
    // The list is not created again: the windows already there must change their captions.
    module.siLangDispatcher_Main->setActiveNumber(3);
    EXPECT_EQ(list->B_Localiza->text(), QStringLiteral("&Find"));
    EXPECT_EQ(list->Sair1->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(list->editor->B_Novo->text(), QStringLiteral("&New"));
    EXPECT_EQ(list->editor->siLang_F_DetailGrid5->text(QStringLiteral("IDS_1")), QStringLiteral("Do you save record?"));
    // The global pointer must not keep the address of a local object once the test has ended.
    DataModule_Library = nullptr;
}

} // namespace
} // namespace zelta::windows::testing

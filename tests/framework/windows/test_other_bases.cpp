// The second-generation list window (command rule, company list), the provider-flag routines, the
// second-generation lookup, the OK/Cancel dialog base and the consultation window.
#include "ItemFixture.h"
#include "framework/windows/C_Consult_Form5.h"
#include "framework/windows/C_EntryGridXE.h"
#include "framework/windows/C_Filter5.h"
#include "framework/windows/C_Global_FormXE.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "framework/windows/GridPrinter.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QLayout>
#include <QToolButton>

namespace zelta::windows::testing {
namespace {

using widgets::test::activate;
using widgets::test::keyClicks;

// Adds nothing to ItemTest; the derived name groups these tests in a suite of their own while they
// share its connection, session, responder and ITEM rows.
class OtherBasesTest : public ItemTest
{
};

TEST_F(OtherBasesTest, SecondGenerationListFollowsPermissionsRowsAndVisibility)
{
    // Each case pairs refused permissions with a WHERE that keeps or drops the rows. Refusing
    // insert and delete turns off btnNovo and btnExclui but leaves btnAltera, whose permission
    // stays granted. With 1 = 0 nothing is refused, yet only btnNovo stays on, because changing
    // and deleting need a row.
    struct
    {
        int noInsert, noDelete;
        const char *where;
        bool novo, altera, exclui;
    } cases[] = {
        {0, 0, "1 = 1", true, true, true},
        {1, 1, "1 = 1", false, true, false},
        {0, 0, "1 = 0", true, false, false},
    };
    for (const auto &c : cases) {
        setPermissions(c.noInsert, 0, c.noDelete);
        std::unique_ptr<TCF_EntryGridXE> list(createForm<TCF_EntryGridXE>());
        EXPECT_FALSE(list->Localizar->isVisible());
        // Switched off by hand before the table opens, so the check further down shows that the
        // command rule leaves this button as it finds it.
        list->btnPesquisa->setEnabled(false);
        list->MainTable->setConnection(&loggedIn());
        list->MainTable->sql().setText(QStringLiteral("SELECT ID, NOME FROM ITEM WHERE ") + c.where);
        // Opening the table is what makes the window work out its buttons; the test calls no
        // refresh of its own.
        list->MainTable->open();
        EXPECT_EQ(list->btnNovo->isEnabled(), c.novo);
        EXPECT_EQ(list->btnAltera->isEnabled(), c.altera);
        EXPECT_EQ(list->btnExclui->isEnabled(), c.exclui);
        // Printing shares the expectation of altera: it needs rows, and refusing insert and delete
        // does not touch it.
        EXPECT_EQ(list->btnImprime->isEnabled(), c.altera);
        EXPECT_EQ(list->Exclui1->isEnabled(), c.exclui);
        EXPECT_EQ(list->Novo1->isEnabled(), c.novo);
        EXPECT_FALSE(list->btnPesquisa->isEnabled());
        // The connection belongs to the fixture and outlives the list, so each round closes it
        // before the next one sets other permissions and logs in again.
        connection.close();
    }
}

// Ordered by the shown RAZAO_SOCIAL: the select list's name comes before the table's column.
TEST_F(OtherBasesTest, CompanyListShowsOnlyTheUsersCompaniesWithTheirCodes)
{
    // Company 3 goes in before company 1, so the expected order 1, 3 cannot come from the order of
    // insertion.
    session->execute(QStringLiteral("INSERT INTO ZELTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('ANA', 3)"));
    session->execute(QStringLiteral("INSERT INTO ZELTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('ANA', 1)"));
    std::unique_ptr<TCF_EntryGridXE> list(createForm<TCF_EntryGridXE>());
    list->qryEmpresa->setConnection(&loggedIn());
    list->qryEmpresa->open();
    const QStringList codes = column(*list->qryEmpresa, QStringLiteral("CODIGO_EMPRESA"));
    EXPECT_EQ(codes.size(), 2);
    // Sets the row explicitly, so the name check does not depend on where column() left the
    // cursor.
    list->qryEmpresa->first();
    const QString name = list->qryEmpresa->fieldByName(QStringLiteral("DESC_EMPRESA_FATURAMENTO")).asString();
    // The shown name starts with the code, "( 01) " for company 1, so sorting by the shown text
    // puts company 1 before company 3 whatever their names are.
    EXPECT_EQ(list->qryEmpresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(),
              QStringLiteral("( 01) ") + name);
    EXPECT_EQ(codes, (QStringList{"1", "3"}));
}

// The provider-flag routines as the second-generation windows call them after opening: the key fields
// locate the row in the generated UPDATE and DELETE, and a joined column takes no part in any statement.
TEST_F(OtherBasesTest, ProviderFlagsShapeTheGeneratedStatements)
{
    data::Query items(data::Generation::Second);
    items.setConnection(&loggedIn());
    items.sql().setText(
        QStringLiteral("SELECT I.ID, I.NOME, I.VALOR, 'x' || I.NOME DESCRICAO FROM ITEM I ORDER BY I.ID"));
    // Edits stay in memory until applyUpdates, which lets the test collect one update, one delete
    // and one insert and look at their statements together.
    items.setCachedUpdates(true);
    items.setUpdateTableName(QStringLiteral("ITEM"));
    // The flags are set on the opened dataset's fields and before the first edit, so they already
    // hold for every change made below.
    items.afterOpen = [](data::DataSet &dataSet) {
        // SEM_CAMPO is not in the select list. Opening still succeeds, so SetFlagKey passes over
        // unknown names, unlike SetFlagField, which throws at the end of this test.
        TCF_Global_FormXE::SetFlagKey(dataSet, {"ID", "SEM_CAMPO"});
        TCF_Global_FormXE::SetFlagField(dataSet, {"DESCRICAO"}, {});
    };
    items.open();
    items.edit();
    items.fieldByName(QStringLiteral("VALOR")).setAsFloat(99);
    // Changes the joined column as well, so that its absence from the UPDATE comes from its flags
    // and not from an unchanged value.
    items.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("calculada"));
    items.post();
    items.next();
    // Deletes the second row; the first one carries the edit, so each kind of change falls on a
    // different record.
    items.deleteRecord();
    items.append();
    items.fieldByName(QStringLiteral("ID")).setAsInteger(7);
    items.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Gil"));
    items.post(); // DESCRICAO is not required
    // Marks the end of the log before applying, so that only the statements sent by applyUpdates
    // are compared.
    const qsizetype from = connection.session().log().entries().size();
    EXPECT_EQ(items.applyUpdates(-1), 0);
    QStringList sent;
    for (qsizetype i = from; i < connection.session().log().entries().size(); ++i)
        sent << connection.session().log().entries()[i].oracleText;
    // The statements follow the order of the changes. The UPDATE sets only the changed VALOR and
    // finds its row by the old ID alone; the INSERT names all three table columns, including
    // VALOR, which was never given a value.
    EXPECT_EQ(sent, (QStringList{"UPDATE ITEM SET VALOR = :NEW_VALOR WHERE ID = :OLD_ID",
                                 "DELETE FROM ITEM WHERE ID = :OLD_ID",
                                 "INSERT INTO ITEM (ID, NOME, VALOR) VALUES (:NEW_ID, :NEW_NOME, :NEW_VALOR)"}));
    items.commitUpdates();
    EXPECT_EQ(storedNames(), (QStringList{"Ana", "Carla", "D'Ávila", "Gil"}));

    // An unknown name fails there: the fields before it are done, those after it untouched.
    EXPECT_ANY_THROW(TCF_Global_FormXE::SetFlagField(items, {"VALOR", "NADA", "NOME"}, {}));
    EXPECT_EQ(items.fieldByName(QStringLiteral("VALOR")).providerFlags(), data::ProviderFlags());
    // SetFlagField also lifts the required mark, which is why the appended row could be posted
    // without DESCRICAO. A NOME that is still required was therefore not reached.
    EXPECT_TRUE(items.fieldByName(QStringLiteral("NOME")).isRequired());
}

// The second generation's lookup needs nothing but a logged-in Global_Library: its query finds the
// global connection when it opens.
TEST_F(OtherBasesTest, SecondGenerationLookupRunsOnTheGlobalConnection)
{
    // Created before the login on purpose: the lookup has no connection to pick up yet and must
    // find it when its query opens.
    std::unique_ptr<TF_PesquisaGlobalXE> lookup(createForm<TF_PesquisaGlobalXE>());
    const TGlobal_Library &global = loginGlobalLibrary(QStringLiteral("ANA"));
    // Registered before Open, because Open blocks in the modal dialog and the handler runs inside
    // that call.
    responder.onModal(QStringLiteral("F_PesquisaGlobalXE"), [&](QWidget *) {
        EXPECT_EQ(lookup->query->connection(), global.DBXConnection);
        lookup->cdsMain->last();
        lookup->B_OK->click();
    });
    const data::Variant chosen =
        lookup->Open(QStringLiteral("SELECT ID, NOME FROM ITEM ORDER BY ID"), 2, 2, 3, pgSingle, {});
    // The handler moved to the last row by ID before pressing OK, and Open hands back that row's
    // NOME.
    EXPECT_EQ(chosen.toText(), QStringLiteral("D'Ávila"));
}

// The list's queries run on Global_Library's connection, also when it comes into being after the window,
// until a connection of their own takes its place; they let go of it when the module goes.
TEST_F(OtherBasesTest, SecondGenerationListRunsOnTheGlobalConnection)
{
    std::unique_ptr<TCF_EntryGridXE> list(createForm<TCF_EntryGridXE>());
    list->MainTable->sql().setText(QStringLiteral("SELECT ID, NOME FROM ITEM"));
    // With no Global_Library there is no connection to use, so opening fails. The same query opens
    // after the login without being told about the connection.
    EXPECT_THROW(list->MainTable->open(), db::DatabaseError);
    const TGlobal_Library &global = loginGlobalLibrary(QStringLiteral("ANA"));
    list->MainTable->open();
    list->qryEmpresa->open();
    EXPECT_EQ(list->MainTable->connection(), global.DBXConnection);
    EXPECT_EQ(list->qryEmpresa->connection(), global.DBXConnection);
    EXPECT_EQ(list->MainTable->recordCount(), 4);
    EXPECT_TRUE(list->btnAltera->isEnabled());

    // A connection assigned explicitly wins over the global one. qryEmpresa gets none and so still
    // depends on the module.
    list->MainTable->setConnection(&loggedIn());
    list->MainTable->open();
    EXPECT_EQ(list->MainTable->connection(), &connection);
    // The exchange clears the global pointer before the module is destroyed, so nothing that runs
    // during or after the destruction can reach it through that pointer.
    delete std::exchange(Global_Library, nullptr);
    EXPECT_EQ(list->qryEmpresa->connection(), nullptr);
    // Closed first so that the next open really has to run the query, which now has no connection.
    list->qryEmpresa->close();
    EXPECT_THROW(list->qryEmpresa->open(), db::DatabaseError);
    // Reopening the table reads its four rows afresh, which shows that its own connection did not
    // depend on the deleted module.
    list->MainTable->close();
    list->MainTable->open();
    EXPECT_EQ(list->MainTable->recordCount(), 4);
}

TEST_F(OtherBasesTest, GridPrinterHasNoLinkOfItsOwn)
{
    std::unique_ptr<TCF_EntryGridXE> list(createForm<TCF_EntryGridXE>());
    EXPECT_EQ(list->PrintGrid->currentLink(), nullptr);
    EXPECT_EQ(list->PrintGrid->preview(), nullptr);
}

// The smallest dialog on the OK/Cancel base: it adds two edits and leaves the buttons and the key
// handling to TFilter5.
class CodeDialog : public TFilter5
{
public:
    CodeDialog()
    {
        // The responder recognises a modal window by its object name, so this must match the name
        // given to onModal in the test.
        setObjectName(QStringLiteral("F_CodeDialog"));
        Edit1 = widgets::make<widgets::Edit>(this, QStringLiteral("Edit1"));
        Edit2 = widgets::make<widgets::Edit>(this, QStringLiteral("Edit2"));
    }
    widgets::Edit *Edit1;
    widgets::Edit *Edit2;
};

TEST_F(OtherBasesTest, OkDialogWritesThePendingTextBeforeItCloses)
{
    data::Query items(data::Generation::First);
    items.setDatabaseName(QStringLiteral("Data_Base"));
    items.sql().setText(QStringLiteral("SELECT ID, NOME FROM ITEM ORDER BY ID"));
    data::UpdateSql updates;
    setItemUpdates(updates);
    items.setCachedUpdates(true);
    items.setUpdateObject(&updates);
    items.open();
    data::DataSource source;
    source.setDataSet(&items);

    // Declared after the query and the data source, so it is destroyed before them and its bound
    // edit never outlives what it is bound to.
    std::unique_ptr<CodeDialog> dialog(createForm<CodeDialog>());
    dialog->Edit1->bind(&source, QStringLiteral("NOME"));
    responder.onModal(QStringLiteral("F_CodeDialog"), [&](QWidget *) {
        activate(dialog.get());
        // Activating the window may put the focus on an edit; clearing it sets up the case where
        // Enter has no control to move on from.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        QChar enter(u'\r');
        dialog->FormKeyPress(enter); // no focused control: nothing moves
        EXPECT_EQ(enter, QChar(u'\r'));
        widgets::test::focus(dialog->Edit1);
        dialog->Edit1->selectAll();
        keyClicks(dialog->Edit1, QStringLiteral("Aninha"));
        // click() called from code does not move the focus, so the typed text is still pending in
        // Edit1 and the dialog itself has to write it before closing.
        dialog->SpeedButton2->click();
    });
    EXPECT_EQ(dialog->showModal(), widgets::ModalResult::Ok);
    EXPECT_EQ(items.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Aninha"));
}

TEST_F(OtherBasesTest, ConsultationWindowKeepsItsExitButtonLastAndFindClearsTheActiveControl)
{
    std::unique_ptr<TF_Consult_Form5> window(createForm<TF_Consult_Form5>());
    auto *edit = widgets::make<widgets::Edit>(window.get(), QStringLiteral("Edit1"));
    const QLayout *bar = window->ToolBar1->layout();
    // The last index is count() - 1 and belongs to the stretch, so in a bar of eight items the
    // exit button would sit at index 6.
    EXPECT_EQ(bar->indexOf(window->B_Sair), bar->count() - 2); // before the trailing stretch
    // isHidden() asks about the button's own state. isVisible() would be false for any button
    // here, because the window has not been shown yet.
    EXPECT_TRUE(window->b_grafico->isHidden());
    activate(window.get());
    widgets::test::focus(edit);
    // A click from code leaves the focus alone, so it is the button's handler that takes it away
    // from the edit.
    window->B_Localiza->click();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

} // namespace
} // namespace zelta::windows::testing

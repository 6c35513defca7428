// The record editors: new and save in one transaction, a failed save that gives the row back, the second
// generation's failed-row count, delete with and without its question, the close question, read-only
// openings, the insert right, the exit handler run once before a save.
#include "ItemWindows.h"
#include "framework/windows/C_DetailGridXE.h"
#include "platform/data/Abort.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/UserInput.h"

#include <QAction>
#include <QApplication>

namespace zelta::windows::testing {
namespace {

using widgets::ModalResult::Cancel;
using widgets::ModalResult::No;
using widgets::ModalResult::Yes;
using widgets::test::activate;
using widgets::test::keyClicks;

// Must match the dialog's wording exactly, because the tests register their answer under this
// text.
const QString CloseQuestion = QStringLiteral("Dados alterados. Deseja gravar o registro?");
const QString DeleteQuestion = QStringLiteral("Deseja excluir registro?");

// Fixture over an open list window and the editor that belongs to it. Tests start an operation
// from the list, and the assertions about the editor run inside a handler while the window is up.
class RecordEditorTest : public ItemTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first: the list window is created on top of what it sets up, and
        // TearDown undoes the two in the opposite order.
        ItemTest::SetUp();
        list.reset(createForm<ItemList>());
        list->show();
        editor = list->editor;
    }

    void TearDown() override
    {
        // The list has to go while the base fixture's environment still exists. `editor` is a
        // plain pointer taken from the list, so it must not be used after this.
        list.reset();
        ItemTest::TearDown();
    }

    // The next editor window shown runs `act`, which must close it.
    void onEditor(std::function<void(ItemEditor &)> act)
    {
        // The window is found by object name and cast without a check, so a window with this name
        // has to be an ItemEditor. Register the handler before the call that opens the editor,
        // since that call returns only once the window is closed. The lambdas passed in refer to
        // test locals, which therefore have to outlive the visit.
        responder.onModal(QStringLiteral("F_ItemEditor"),
                          [act](QWidget *window) { act(*static_cast<ItemEditor *>(window)); });
    }

    // Fills in the fields without posting, so the row is still being entered when the test presses
    // a button and the save has to post it.
    void setRow(data::DataSet &dataSet, qint64 id, const QString &nome)
    {
        dataSet.fieldByName(QStringLiteral("ID")).setAsInteger(id);
        dataSet.fieldByName(QStringLiteral("NOME")).setAsString(nome);
    }

    std::unique_ptr<ItemList> list;
    ItemEditor *editor = nullptr;
};

TEST_F(RecordEditorTest, NewRecordIsSavedAndCommittedWithTheCommitHookInsideTheTransaction)
{
    QStringList seenByHook;
    // The names are read from the table while the transaction is open. Finding "Eva" there shows
    // that the insert was applied before the hook ran; a hook called too early would leave the
    // list empty.
    editor->OnCommit = [&](bool isDelete) {
        EXPECT_FALSE(isDelete);
        EXPECT_TRUE(session->inTransaction());
        seenByHook = storedNames(QStringLiteral("ID = 5"));
    };
    onEditor([&](ItemEditor &window) {
        EXPECT_EQ(window.MainTable->state(), data::DataSetState::Insert);
        EXPECT_EQ(window.shows, 1);
        setRow(*window.MainTable, 5, QStringLiteral("Eva"));
        window.B_Grava->click();
    });
    // The click returns after the editor has closed, so the checks below see the finished save and
    // not a state in between.
    list->B_Novo->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(seenByHook, QStringList{"Eva"});
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(storedNames(QStringLiteral("ID = 5")), QStringList{"Eva"});
    EXPECT_FALSE(list->MainTable->updatesPending());
    EXPECT_EQ(list->MainTable->state(), data::DataSetState::Browse);
}

TEST_F(RecordEditorTest, FailedSaveRollsBackAndGivesTheUserBackTheRowInEdit)
{
    onEditor([&](ItemEditor &window) {
        // A duplicate key is caught by the database, not by the dataset, so the failure comes
        // after the row has been posted and sent.
        setRow(*window.MainTable, 1, QStringLiteral("Repetido")); // ID 1 exists
        window.B_Novo->click();                                   // save and insert: the save fails
        // ASSERT leaves just this lambda, not the whole test, and keeps errors[0] from being read
        // on an empty list.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("ORA-00001"))) << errors[0].toStdString();
        EXPECT_TRUE(window.isVisible());
        // Edit rather than Insert tells the two outcomes apart: the refused row was reopened,
        // whereas going on with the New half of the command would have left a blank row in Insert.
        EXPECT_EQ(window.MainTable->state(), data::DataSetState::Edit); // no new row was inserted
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Repetido"));
        EXPECT_TRUE(window.MainTable->updatesPending());
        EXPECT_EQ(window.shows, 1);
        window.B_Grava->click(); // fails again, the window stays
        EXPECT_TRUE(window.isVisible());
        // The answer is registered before the click because the question is asked and answered
        // within it.
        responder.answer(CloseQuestion, No);
        window.B_Sair->click();
    });
    list->B_Novo->click();
    // One error for each failed save, first from B_Novo and then from B_Grava; leaving with No
    // adds none.
    EXPECT_EQ(errors.size(), 2);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(storedNames(), (QStringList{"Ana", "Bruno", "Carla", "D'Ávila"}));
    // Answering No has to drop the cached insert too. If it stayed pending, a later save from the
    // list would send the duplicate again.
    EXPECT_FALSE(list->MainTable->updatesPending());
    EXPECT_EQ(column(*list->MainTable), (QStringList{"Ana", "Bruno", "Carla", "D'Ávila"}));
}

TEST_F(RecordEditorTest, SaveInsideTheCallersTransactionCommitsIt)
{
    session->startTransaction();
    // An uncommitted row of the caller's, which shows below whether the save's commit covers work
    // done before the editor opened.
    session->execute(QStringLiteral("INSERT INTO ITEM (ID, NOME) VALUES (9, 'Do chamador')"));
    onEditor([&](ItemEditor &window) {
        setRow(*window.MainTable, 6, QStringLiteral("Fábio"));
        window.B_Grava->click();
    });
    list->B_Novo->click();
    EXPECT_FALSE(session->inTransaction());
    // A rollback after the save would remove rows 6 and 9 if either were still uncommitted, so
    // finding both afterwards proves the commit. The filter ID > 4 leaves out the four rows the
    // table starts with.
    session->rollback();
    EXPECT_EQ(storedNames(QStringLiteral("ID > 4")), (QStringList{"Fábio", "Do chamador"}));
}

TEST_F(RecordEditorTest, FailedSaveInsideTheCallersTransactionLeavesItOpenWithTheCallersWork)
{
    session->startTransaction();
    session->execute(QStringLiteral("INSERT INTO ITEM (ID, NOME) VALUES (9, 'Do chamador')"));
    onEditor([&](ItemEditor &window) {
        setRow(*window.MainTable, 1, QStringLiteral("Repetido")); // ID 1 exists
        window.B_Grava->click();
        EXPECT_EQ(window.MainTable->state(), data::DataSetState::Edit);
        responder.answer(CloseQuestion, No);
        window.B_Sair->click();
    });
    list->B_Novo->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("ORA-00001"))) << errors[0].toStdString();
    // Unlike a successful save, a failed one must not end a transaction it did not start: the
    // caller decides what happens to row 9.
    EXPECT_TRUE(session->inTransaction());
    // Committing here shows that row 9 outlived the failure. Had the editor rolled back the whole
    // transaction, the query below would return nothing.
    session->commit();
    EXPECT_EQ(storedNames(QStringLiteral("ID > 4")), QStringList{"Do chamador"});
}

// One call of ExcluiRegistro with its expected result. `answer` matters when `pergunta` is true;
// otherwise `retorno` stands in for the user's reply.
struct DeleteCase
{
    const char *id;
    bool pergunta;
    // Taken as the reply when no question is asked: Yes deletes, and 0 leaves the row alone.
    int retorno;
    int answer; // to the question, when asked
    bool deleted;
};

TEST_F(RecordEditorTest, DeleteAsksUnlessToldAndCommits)
{
    // The cases share one table and their deletions add up: the first keeps Ana, the second
    // deletes her, the third deletes Bruno and the fourth keeps Carla. Reordering them changes
    // which row each one meets.
    const DeleteCase cases[] = {
        {"asked, no", true, 0, No, false},
        {"asked, yes", true, 0, Yes, true},
        {"not asked, yes code", false, Yes, 0, true},
        {"not asked, other code", false, 0, 0, false},
    };
    for (const DeleteCase &c : cases) {
        SCOPED_TRACE(c.id);
        list->MainTable->first();
        // Read afresh each turn, because an earlier case may have deleted the row that used to be
        // first.
        const QString first = list->MainTable->fieldByName(QStringLiteral("NOME")).asString();
        bool hookSawDelete = false;
        // Assigned again each turn since it captures that turn's flag. The flag stays false if the
        // hook does not run, which is what the cases that keep the row expect.
        editor->OnCommit = [&](bool isDelete) { hookSawDelete = isDelete; };
        if (c.pergunta)
            responder.answer(DeleteQuestion, c.answer);
        editor->ExcluiRegistro(*list->MainTable, c.pergunta, c.retorno);
        EXPECT_EQ(storedNames().contains(first), !c.deleted);
        EXPECT_EQ(hookSawDelete, c.deleted);
        EXPECT_FALSE(list->MainTable->updatesPending());
    }
}

TEST_F(RecordEditorTest, FailedDeleteRollsBackAndBringsTheRowBack)
{
    // Naming a table that does not exist makes the statement fail in the database, after the row
    // has already left the dataset.
    list->UPD_MainTable->setDeleteSql(QStringLiteral("DELETE FROM ITEM_INEXISTENTE WHERE ID = :OLD_ID"));
    list->MainTable->first();
    // Called directly rather than through a button, so the exception reaches the test instead of
    // ending up in `errors`.
    EXPECT_ANY_THROW(editor->ExcluiRegistro(*list->MainTable, false, Yes));
    EXPECT_FALSE(session->inTransaction());
    // Compares the order as well: the row has to return to its old place, not to the end.
    EXPECT_EQ(column(*list->MainTable), (QStringList{"Ana", "Bruno", "Carla", "D'Ávila"}));
    EXPECT_FALSE(list->MainTable->updatesPending());
}

struct CloseCase
{
    const char *id;
    // Serves both as the record number in the list and as the ID in the table; the two agree
    // because the starting rows are numbered from 1 in list order.
    int row;
    int answer;
    // Whether the first attempt to leave closes the window.
    bool closes;
    const char *stored; // the row's name afterwards
};

TEST_F(RecordEditorTest, ClosingWithChangesAsksWhetherToSave)
{
    // Each case works on its own row, so the name saved by the first does not disturb the values
    // the others expect.
    const CloseCase cases[] = {
        {"yes saves", 1, Yes, true, "Alterado"},
        {"no discards", 2, No, true, "Bruno"},
        {"cancel keeps the window open", 3, Cancel, false, "Carla"},
    };
    for (const CloseCase &c : cases) {
        SCOPED_TRACE(c.id);
        list->MainTable->setRecNo(c.row);
        onEditor([&](ItemEditor &window) {
            EXPECT_EQ(window.MainTable->state(), data::DataSetState::Edit);
            window.MainTable->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Alterado"));
            responder.answer(CloseQuestion, c.answer);
            window.Sair1->trigger(); // Esc
            EXPECT_EQ(window.isVisible(), !c.closes);
            // After Cancel the window is still up and the click that opened it is still waiting,
            // so it has to be closed here. The second answer is No, which is why row 3 still reads
            // "Carla" in the table.
            if (window.isVisible()) {
                EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Alterado"));
                responder.answer(CloseQuestion, No);
                window.close();
            }
        });
        list->B_Altera->click();
        EXPECT_EQ(storedNames(QStringLiteral("ID = %1").arg(c.row)), QStringList{c.stored});
        EXPECT_EQ(list->MainTable->state(), data::DataSetState::Browse);
        EXPECT_FALSE(list->MainTable->updatesPending());
    }
}

// A row still being typed into a grid of the editor is posted before the save and before the close: a refused
// one stops the save with its text and keeps the window, the row in edit and the grid focused; closing posts
// the corrected row before anything is asked.
TEST_F(RecordEditorTest, RowTypedIntoAGridIsPostedBeforeTheSaveAndTheClose)
{
    // A second dataset beside the list's own, shown in the editor's grid. With cached updates a
    // post stays in memory, so posting can be told apart from saving.
    data::Query rows(data::Generation::First);
    rows.setDatabaseName(QStringLiteral("Data_Base"));
    rows.sql().setText(QStringLiteral("SELECT ID, NOME FROM ITEM ORDER BY ID"));
    data::UpdateSql updates;
    rows.setCachedUpdates(true);
    rows.setUpdateObject(&updates);
    rows.open();
    const QString noName = QStringLiteral("Informe o nome.");
    // Refuses an empty name: the message is shown, then the post is aborted, which leaves the row
    // in Edit.
    rows.beforePost = [&](data::DataSet &row) {
        if (row.fieldByName(QStringLiteral("NOME")).isNull()) {
            widgets::Dialogs::error(noName);
            data::silentAbort();
        }
    };
    data::DataSource source;
    source.setDataSet(&rows);
    editor->DBGrid1->setDataSource(&source);
    widgets::GridColumn *nome = editor->DBGrid1->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
    list->MainTable->setRecNo(1);
    onEditor([&](ItemEditor &window) {
        // Clears the name and leaves the row unposted, so the refusal can come only from the post
        // that Save makes.
        ASSERT_TRUE(widgets::test::typeIntoCell(*window.DBGrid1, nome, QString(), false));
        responder.answer(noName, widgets::ModalResult::Ok);
        widgets::user::click(window.B_Grava);
        // The message's answer has been used up, which proves that Save did try to post the grid's
        // row.
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(rows.state(), data::DataSetState::Edit);
        // Focus may sit on a widget inside the grid, such as a cell's editor, so the test asks for
        // ancestry rather than equality.
        EXPECT_TRUE(window.DBGrid1->isAncestorOf(window.focusWidget()));
        ASSERT_TRUE(widgets::test::typeIntoCell(*window.DBGrid1, nome, QStringLiteral("Ana"), false));
        window.Sair1->trigger(); // Esc
        EXPECT_FALSE(window.isVisible());
    });
    list->B_Altera->click();
    EXPECT_EQ(rows.state(), data::DataSetState::Browse);
    EXPECT_EQ(rows.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Ana"));
    // Closing posts the row into the cache but does not apply it to the database, so the change is
    // still pending.
    EXPECT_TRUE(rows.updatesPending());
}

TEST_F(RecordEditorTest, ReadOnlyOpeningsTwiceThenNewGivesEverythingBack)
{
    // The second flag withdraws the right to change records. New is expected to be disabled below
    // as well, although the insert flag is 0.
    setPermissions(0, 1, 0);
    // Two visits in a row, because a second read-only opening could mistake the controls already
    // disabled for their normal state and leave them disabled later.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        onEditor([&](ItemEditor &window) {
            EXPECT_FALSE(window.B_Grava->isEnabled());
            EXPECT_FALSE(window.B_Novo->isEnabled());
            EXPECT_FALSE(window.Grava1->isEnabled());
            EXPECT_FALSE(window.Adiciona1->isEnabled());
            EXPECT_TRUE(window.B_Sair->isEnabled());
            EXPECT_TRUE(window.Sair1->isEnabled());
            EXPECT_TRUE(window.DBGrid1->isReadOnly());
            // View grids are read-only at every level.
            EXPECT_FALSE(window.cxGrid1->rootView()->isEditable());
            EXPECT_FALSE(window.cxGrid1->rootView()->details().front()->isEditable());
            // Changes the field from code, past the disabled controls, to show that a read-only
            // visit discards even a modified row on closing.
            window.MainTable->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Sem direito"));
            window.close(); // no question
        });
        list->B_Altera->click();
    }
    EXPECT_EQ(storedNames(QStringLiteral("ID = 1")), QStringList{"Ana"});
    EXPECT_EQ(list->MainTable->state(), data::DataSetState::Browse);

    setPermissions(0, 0, 0);
    // Comparing the count afterwards proves that the editor was shown, and once; without it the
    // expectations in the handler could go unrun unnoticed.
    const int showsBefore = editor->shows;
    onEditor([&](ItemEditor &window) {
        EXPECT_TRUE(window.B_Grava->isEnabled());
        EXPECT_TRUE(window.B_Novo->isEnabled());
        EXPECT_TRUE(window.Grava1->isEnabled());
        EXPECT_TRUE(window.Novo1->isEnabled());
        EXPECT_TRUE(window.Adiciona1->isEnabled());
        EXPECT_FALSE(window.DBGrid1->isReadOnly());
        EXPECT_TRUE(window.cxGrid1->rootView()->isEditable());
        EXPECT_TRUE(window.cxGrid1->rootView()->details().front()->isEditable());
        // No answer is registered: a new row that nobody has filled in closes without the
        // question.
        window.close();
    });
    list->B_Novo->click();
    EXPECT_EQ(editor->shows, showsBefore + 1);
}

TEST_F(RecordEditorTest, EditorsNewFollowsTheInsertRight)
{
    // The right alternates between denied and granted, so New has to be switched in both
    // directions on the same editor instance, not merely set at its first showing.
    const struct
    {
        int noInsert;
        bool novo;
    } cases[] = {{1, false}, {0, true}, {1, false}, {0, true}};
    for (const auto &c : cases) {
        setPermissions(c.noInsert, 0, 0);
        onEditor([&](ItemEditor &window) {
            EXPECT_EQ(window.B_Novo->isEnabled(), c.novo);
            EXPECT_EQ(window.Novo1->isEnabled(), c.novo);
            EXPECT_TRUE(window.B_Grava->isEnabled());
            window.close();
        });
        list->B_Altera->click();
    }
}

// An editor shown as a plain dialog has no row: New and Save, and their keys, do nothing until an entry
// operation gives it a dataset; an entry operation on a closed dataset shows nothing.
TEST_F(RecordEditorTest, EditorWithoutAnOpenDataSetOffersNeitherNewNorSave)
{
    onEditor([&](ItemEditor &window) {
        for (QObject *command : std::initializer_list<QObject *>{window.B_Novo, window.B_Grava})
            EXPECT_FALSE(static_cast<QWidget *>(command)->isEnabled()) << command->objectName().toStdString();
        EXPECT_FALSE(window.Novo1->isEnabled());
        EXPECT_FALSE(window.Grava1->isEnabled());
        widgets::user::pressKey(window.EditNome, Qt::Key_Insert);
        widgets::user::pressKey(window.EditNome, Qt::CTRL | Qt::Key_S);
        EXPECT_TRUE(window.isVisible());
        window.close();
    });
    // Shows the editor without going through an entry operation, so it has been given no row to
    // work on.
    widgets::Dialogs::runModal(editor);
    // The condition 1 = 1 lets every row through; a count of 4 means neither key stored anything.
    EXPECT_EQ(storedNames(QStringLiteral("1 = 1")).size(), 4);

    onEditor([&](ItemEditor &window) {
        EXPECT_TRUE(window.B_Novo->isEnabled());
        EXPECT_TRUE(window.Grava1->isEnabled());
        window.close();
    });
    list->B_Altera->click();

    // With the dataset closed, New must return without opening the window, so no handler is
    // registered for it.
    list->MainTable->close();
    list->B_Novo->click(); // no editor is shown
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(RecordEditorTest, ConsultingDisablesSavingAndNewForTheVisitOnly)
{
    onEditor([&](ItemEditor &window) {
        EXPECT_FALSE(window.B_Grava->isEnabled());
        EXPECT_FALSE(window.B_Novo->isEnabled());
        EXPECT_FALSE(window.Grava1->isEnabled());
        EXPECT_FALSE(window.Novo1->isEnabled());
        EXPECT_EQ(window.MainTable->state(), data::DataSetState::Browse);
        window.close();
    });
    // Consulting opens the row in Browse, not Edit. The call returns when the window closes, so
    // the two checks after it see the controls already given back.
    editor->ConsultaRegistro(*list->MainTable);
    EXPECT_TRUE(editor->B_Grava->isEnabled());
    EXPECT_TRUE(editor->Novo1->isEnabled());
}

TEST_F(RecordEditorTest, ExitHandlerOfTheFocusedEditRunsOnceBeforeTheSave)
{
    int exits = 0;
    QString seenByExit;
    editor->EditNome->onExit = [&](QWidget *sender) {
        ++exits;
        EXPECT_EQ(sender, editor->EditNome);
        // Reads the field, not the edit's text, so "Gil" here means the typed text had reached the
        // dataset before the handler ran.
        seenByExit = editor->MainTable->fieldByName(QStringLiteral("NOME")).asString();
    };
    onEditor([&](ItemEditor &window) {
        // Qt reports a focus widget only for an active window, so the window is activated before
        // focus is set and checked.
        activate(&window);
        window.MainTable->fieldByName(QStringLiteral("ID")).setAsInteger(7);
        widgets::test::focus(window.EditNome);
        keyClicks(window.EditNome, QStringLiteral("Gil"));
        window.ExecutaOnExit();
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(seenByExit, QStringLiteral("Gil"));
        EXPECT_EQ(QApplication::focusWidget(), window.EditNome);
        // The handler must still be attached after the call; if it were taken off to avoid a
        // repeat, the save below could not run it.
        EXPECT_TRUE(bool(window.EditNome->onExit));
        // The count goes from 1 to 2 across this click, so the save runs the handler once and
        // closing the window adds no further run.
        window.B_Grava->click();
    });
    list->B_Novo->click();
    EXPECT_EQ(exits, 2); // once more by the save button
    EXPECT_EQ(storedNames(QStringLiteral("ID = 7")), QStringList{"Gil"});
}

// An editor whose child grid has its own menu, as the export order editors bind it.
class EditorWithChildGrid : public ItemEditor
{
public:
    using ItemEditor::ItemEditor;
    // Called after construction and before the window is shown, since it needs the grid, menu and
    // actions to exist.
    void bindChildGrid()
    {
        widgets::attachPopupMenu(DBGrid1, PopupMenu2);
        bindClick(Adiciona1, [this] { ++added; });
        bindClick(Modifica1, [this] { ++modified; });
    }
    // Counts without calling the base, so New neither saves nor inserts and the window stays as it
    // was for the next key.
    void B_NovoClick() override { ++newRecords; }

    int added = 0, modified = 0, newRecords = 0;
};

// A key that the window's menu and the child grid's menu both carry belongs to the grid while it has the
// focus, and to the window elsewhere.
TEST_F(RecordEditorTest, KeysOfTheChildGridsMenuComeBeforeTheWindowsMenu)
{
    // Owned by the test body, so it is destroyed before TearDown deletes the list it was built on.
    std::unique_ptr<EditorWithChildGrid> window(createForm<EditorWithChildGrid>(list.get(), list->DS_MainTable));
    // Gives the window a name of its own, under which the handler below is registered; it has to
    // be set before the window is shown.
    window->setObjectName(QStringLiteral("F_ChildGridEditor"));
    window->bindChildGrid();
    responder.onModal(QStringLiteral("F_ChildGridEditor"), [&](QWidget *) {
        activate(window.get());
        widgets::test::focus(window->DBGrid1);
        // Keys go to whichever widget really holds the focus, which may be a child of the grid;
        // the check below also guards against null.
        QWidget *grid = QApplication::focusWidget();
        ASSERT_TRUE(grid && window->DBGrid1->isAncestorOf(grid));
        widgets::test::keyClick(grid, Qt::Key_Insert);
        widgets::test::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(window->added, 1);
        EXPECT_EQ(window->modified, 1);
        // Still zero after Insert in the grid: the key was used up there and did not reach the
        // window's New as well.
        EXPECT_EQ(window->newRecords, 0);

        widgets::test::focus(window->EditNome);
        widgets::test::keyClick(window->EditNome, Qt::Key_Insert);
        EXPECT_EQ(window->newRecords, 1);
        EXPECT_EQ(window->added, 1);

        window->Adiciona1->setEnabled(false); // a disabled grid item leaves the key to the window
        widgets::test::focus(window->DBGrid1);
        widgets::test::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        EXPECT_EQ(window->newRecords, 2);
        EXPECT_EQ(window->added, 1);
        window->close();
    });
    window->NovoRegistro(*list->MainTable);
    EXPECT_TRUE(responder.allAnswered());
}

// The second generation over a query on a logged-in connection, its statements generated from the fields.
class ItemEditorXE : public TCF_DetailGridXE
{
public:
    // Sets the name the tests register their handlers under and connects the create, show and
    // close handlers.
    ItemEditorXE()
    {
        setObjectName(QStringLiteral("CF_ItemEditorXE"));
        bindFormCreate();
        bindFormShow();
        bindFormClose();
    }
};

TEST_F(RecordEditorTest, SecondGenerationFailedRowsAreAFailure)
{
    data::Query items(data::Generation::Second);
    items.setConnection(&loggedIn());
    items.sql().setText(QStringLiteral("SELECT ID, NOME, VALOR FROM ITEM ORDER BY ID"));
    items.setCachedUpdates(true);
    items.setUpdateTableName(QStringLiteral("ITEM"));
    // Set before open(), which triggers it. It marks ID as the key the generated statements use to
    // find a row.
    items.afterOpen = [](data::DataSet &dataSet) { TCF_Global_FormXE::SetFlagKey(dataSet, {"ID"}); };
    items.open();
    std::unique_ptr<ItemEditorXE> xe(createForm<ItemEditorXE>());
    responder.onModal(QStringLiteral("CF_ItemEditorXE"), [&](QWidget *) {
        // The query stands on its first row, ID 1, and 2 already belongs to Bruno, so the
        // generated update breaks the unique key.
        items.fieldByName(QStringLiteral("ID")).setAsInteger(2); // the key of another row
        xe->B_Grava->click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("ORA-00001"))) << errors[0].toStdString();
        EXPECT_TRUE(xe->isVisible());
        EXPECT_EQ(items.state(), data::DataSetState::Edit);
        EXPECT_TRUE(items.updatesPending());
        EXPECT_FALSE(items.connection()->inTransaction());
        // 11 is free, so the retry succeeds from the same window. The update still has to find the
        // row by its old key, 1, not by either of the values typed since.
        items.fieldByName(QStringLiteral("ID")).setAsInteger(11);
        items.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Ana Maria"));
        xe->B_Grava->click();
    });
    xe->AlteraRegistro(items);
    EXPECT_EQ(errors.size(), 1);
    // Asking for both IDs and getting one name shows that the row moved from 1 to 11 and left no
    // copy behind.
    EXPECT_EQ(storedNames(QStringLiteral("ID IN (1, 11)")), QStringList{"Ana Maria"});
    EXPECT_FALSE(items.updatesPending());
}

// The rights are those of the second generation's session, not of whatever connection the edited query has.
TEST_F(RecordEditorTest, SecondGenerationReadsTheRightsOfTheGlobalSession)
{
    data::Query items(data::Generation::Second);
    items.setConnection(&loggedIn()); // as ANA, who may do anything
    items.sql().setText(QStringLiteral("SELECT ID, NOME FROM ITEM ORDER BY ID"));
    items.setCachedUpdates(true);
    items.open();
    // Now two users are logged in: the query runs as ANA, while the global session belongs to a
    // user whose update right is withdrawn next. Reading the rights from the query's connection
    // would open the window for editing.
    loginGlobalLibrary(QStringLiteral("ZELTA"));
    session->execute(QStringLiteral("UPDATE ZELTA.USUARIO_PERMISSAO SET NO_UPDATE = 1 WHERE USUARIO = 'ZELTA'"));
    std::unique_ptr<ItemEditorXE> xe(createForm<ItemEditorXE>());
    responder.onModal(QStringLiteral("CF_ItemEditorXE"), [&](QWidget *) {
        // Opened read-only: nothing but Exit can act, and closing asks nothing.
        for (QAction *item : {xe->Novo1, xe->Grava1, xe->Adiciona1, xe->Modifica1, xe->Exclui1})
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        EXPECT_FALSE(xe->B_Grava->isEnabled());
        EXPECT_FALSE(xe->B_Novo->isEnabled());
        EXPECT_TRUE(xe->B_Sair->isEnabled());
        EXPECT_TRUE(xe->Sair1->isEnabled());
        // The change is made from code, and leaving must drop it without a question, so the stored
        // name stays "Ana".
        items.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Sem direito"));
        xe->B_Sair->click();
    });
    xe->AlteraRegistro(items);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(items.state(), data::DataSetState::Browse);
    EXPECT_EQ(storedNames(QStringLiteral("ID = 1")), QStringList{"Ana"});
}

} // namespace
} // namespace zelta::windows::testing

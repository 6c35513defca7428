// States and the order of events of open, scroll, insert, edit, post, cancel and delete, and the
// silent abort in a Before event.
#include "DataFixture.h"
#include "platform/data/Abort.h"

namespace zelta::data::testing {
namespace {

// Records every event of a dataset by name.
struct EventLog
{
    // Assigning a handler replaces any set before on that event. Each handler writes through this
    // log's address, so a copy of the log would stay empty while the handlers went on filling the
    // first one.
    explicit EventLog(DataSet &dataSet)
    {
        const std::pair<DataSetEvent *, const char *> events[] = {
            {&dataSet.beforeOpen, "BeforeOpen"},     {&dataSet.afterOpen, "AfterOpen"},
            {&dataSet.beforeClose, "BeforeClose"},   {&dataSet.afterClose, "AfterClose"},
            {&dataSet.beforeInsert, "BeforeInsert"}, {&dataSet.afterInsert, "AfterInsert"},
            {&dataSet.beforeEdit, "BeforeEdit"},     {&dataSet.afterEdit, "AfterEdit"},
            {&dataSet.beforePost, "BeforePost"},     {&dataSet.afterPost, "AfterPost"},
            {&dataSet.beforeCancel, "BeforeCancel"}, {&dataSet.afterCancel, "AfterCancel"},
            {&dataSet.beforeDelete, "BeforeDelete"}, {&dataSet.afterDelete, "AfterDelete"},
            {&dataSet.beforeScroll, "BeforeScroll"}, {&dataSet.afterScroll, "AfterScroll"},
        };
        // The pointer leads to the dataset's own event member, so the assignment takes effect in
        // the dataset. The name is converted to a QString once here and kept inside the handler.
        for (const auto &[event, name] : events)
            *event = [this, name = QString::fromLatin1(name)](DataSet &) { entries << name; };
    }
    // Emptying the list on return means each call gives only the events fired since the call
    // before it, so a step is compared with its own events alone.
    QStringList take()
    {
        QStringList result = entries;
        entries.clear();
        return result;
    }
    QStringList entries;
};

class DataSetStatesTest : public DataTest
{
};

TEST_F(DataSetStatesTest, EventOrderOfEachOperation)
{
    auto items = query(QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM ITEM ORDER BY ID"));
    items->setCachedUpdates(true);
    items->setUpdateObject(&updates);
    // Attached before the first step, since opening the dataset already fires events that the
    // table expects.
    EventLog log(*items);
    const QString nome = QStringLiteral("NOME");

    // The steps share one dataset: each starts in the state and on the row that the step before it
    // left, so neither their order nor their number can change without adjusting the expected
    // values.
    struct Step
    {
        const char *name;
        std::function<void()> run;
        QStringList events;
        DataSetState state;
    };
    // The cursor runs through the table like this: open stands on row 1, next moves to row 2, the
    // post stays there, the cancelled insert returns there, and first goes back to row 1. An edit
    // while already editing fires nothing.
    const Step steps[] = {
        {"open", [&] { items->open(); }, {"BeforeOpen", "AfterOpen", "AfterScroll"}, DataSetState::Browse},
        {"next", [&] { items->next(); }, {"BeforeScroll", "AfterScroll"}, DataSetState::Browse},
        {"edit", [&] { items->edit(); }, {"BeforeEdit", "AfterEdit"}, DataSetState::Edit},
        {"edit again", [&] { items->edit(); }, {}, DataSetState::Edit},
        {"post",
         [&] {
             items->fieldByName(nome).setAsString("Beto");
             items->post();
         },
         {"BeforePost", "AfterPost"},
         DataSetState::Browse},
        {"insert",
         [&] { items->insert(); },
         {"BeforeInsert", "BeforeScroll", "AfterInsert", "AfterScroll"},
         DataSetState::Insert},
        {"cancel", [&] { items->cancel(); }, {"BeforeCancel", "AfterCancel"}, DataSetState::Browse},
        {"scroll posts a modified edit",
         [&] {
             items->edit();
             // Setting a value marks the edit as modified, which makes the scroll post it. The
             // post completes before BeforeScroll fires.
             items->fieldByName(nome).setAsString("B");
             items->first();
         },
         {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"},
         DataSetState::Browse},
        {"scroll cancels an unmodified edit",
         [&] {
             // No field is set between the edit and the scroll, so there is nothing to post and
             // the edit is cancelled instead.
             items->edit();
             items->last();
         },
         {"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel", "BeforeScroll", "AfterScroll"},
         DataSetState::Browse},
        {"delete",
         [&] { items->deleteRecord(); },
         {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"},
         DataSetState::Browse},
        {"delete in insert cancels",
         [&] {
             items->append();
             // The appended row was never posted, so deleting it goes through cancel: neither
             // BeforeDelete nor AfterDelete fires.
             items->deleteRecord();
         },
         {"BeforeInsert", "BeforeScroll", "AfterInsert", "AfterScroll", "BeforeCancel", "AfterCancel"},
         DataSetState::Browse},
        {"close", [&] { items->close(); }, {"BeforeClose", "AfterClose"}, DataSetState::Inactive},
    };
    for (const Step &step : steps) {
        step.run();
        // The log is emptied even when the comparison fails, so one wrong step does not spill its
        // events into the next; the step name tells which one failed.
        EXPECT_EQ(log.take(), step.events) << step.name;
        EXPECT_EQ(items->state(), step.state) << step.name;
    }
}

TEST_F(DataSetStatesTest, EditOnAnEmptyDataSetInserts)
{
    auto empty = query(QStringLiteral("SELECT ID, NOME FROM ITEM WHERE 1 = 0"));
    empty->setCachedUpdates(true);
    empty->setUpdateObject(&updates);
    empty->open();
    // Attached after the open, so the log holds only what the edit fires.
    EventLog log(*empty);
    ASSERT_TRUE(empty->isEmpty());
    EXPECT_TRUE(empty->bof() && empty->eof());

    empty->edit();
    EXPECT_EQ(empty->state(), DataSetState::Insert);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(log.take(), (QStringList{"BeforeInsert", "BeforeScroll", "AfterInsert", "AfterScroll"}));
    EXPECT_TRUE(empty->fieldByName(QStringLiteral("NOME")).isNull());
    empty->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Nova"));
    empty->post();
    EXPECT_EQ(empty->recordCount(), 1);
    // The posted row counts as a record at once, and its status marks it as an insert held in the
    // cache.
    EXPECT_EQ(empty->updateStatus(), UpdateStatus::Inserted);
}

TEST_F(DataSetStatesTest, AbortInBeforePostKeepsTheEditWithTheUsersValues)
{
    auto items = cachedItems();
    items->beforePost = [](DataSet &) { silentAbort(); };
    items->edit();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Alterado"));
    EXPECT_THROW(items->post(), Abort);
    EXPECT_EQ(items->state(), DataSetState::Edit);
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Alterado"));
    EXPECT_TRUE(items->isModified());
    // The abort came before the post stored anything, so no change waits in the cache although the
    // edit is still modified.
    EXPECT_FALSE(items->updatesPending());

    // The other Before events stop their operation the same way.
    items->beforePost = nullptr;
    // Ends the edit that the aborted post left open, so the Browse state checked after the refused
    // insert shows that no new row was begun.
    items->cancel();
    items->beforeInsert = [](DataSet &) { silentAbort(); };
    EXPECT_THROW(items->insert(), Abort);
    EXPECT_EQ(items->state(), DataSetState::Browse);
    items->beforeDelete = [](DataSet &) { silentAbort(); };
    EXPECT_THROW(items->deleteRecord(), Abort);
    EXPECT_EQ(items->recordCount(), 3);
    items->beforeScroll = [](DataSet &) { silentAbort(); };
    EXPECT_THROW(items->next(), Abort);
    EXPECT_EQ(items->recNo(), 1);
}

TEST_F(DataSetStatesTest, RequiredFieldsAndRefusedOperations)
{
    auto items = cachedItems();
    items->fieldByName(QStringLiteral("NOME")).setRequired(true);
    items->insert();
    items->fieldByName(QStringLiteral("ID")).setAsInteger(9);
    // Caught by hand because the message is checked too; a post that returns normally must fail
    // the test explicitly.
    try {
        items->post();
        ADD_FAILURE() << "a null required field was posted";
    } catch (const db::DatabaseError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Field 'NOME' must have a value"));
    }
    // A refused post keeps the new row open, so the missing value can still be filled in.
    EXPECT_EQ(items->state(), DataSetState::Insert);
    items->cancel();

    // Back in Browse, a field takes no value until edit or insert is called.
    EXPECT_THROW(items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("x")), db::DatabaseError);
    EXPECT_THROW(items->fieldByName(QStringLiteral("NENHUM")), db::DatabaseError);
    // The lookup ignores case, and comparing addresses shows that both calls give the same field
    // object.
    EXPECT_EQ(items->findField(QStringLiteral("nome")), &items->fieldByName(QStringLiteral("NOME")));
    items->fieldByName(QStringLiteral("ID")).setReadOnly(true);
    // The dataset is in Edit, so the refusal below comes from the field's own read-only flag.
    items->edit();
    EXPECT_THROW(items->fieldByName(QStringLiteral("ID")).setAsInteger(5), db::DatabaseError);
    items->cancel();

    // Without an update object a first-generation query is read-only.
    items->setUpdateObject(nullptr);
    EXPECT_FALSE(items->canModify());
    EXPECT_THROW(items->edit(), db::DatabaseError);

    auto closed = query(QStringLiteral("SELECT * FROM ITEM"));
    EXPECT_THROW(closed->next(), db::DatabaseError);

    auto empty = query(QStringLiteral("SELECT ID FROM ITEM WHERE 1 = 0"));
    // With updates possible, the refused delete comes from the lack of a row and not from a
    // read-only query.
    empty->setCachedUpdates(true);
    empty->setUpdateObject(&updates);
    empty->open();
    EXPECT_THROW(empty->deleteRecord(), db::DatabaseError);
}

TEST_F(DataSetStatesTest, CursorBoundaries)
{
    auto items = cachedItems();
    EXPECT_TRUE(items->bof());
    EXPECT_FALSE(items->eof());
    // The result is the number of rows really moved: from row 1 of 3, a request for 5 moves 2 and
    // sets eof, with the cursor still on row 3.
    EXPECT_EQ(items->moveBy(5), 2);
    EXPECT_TRUE(items->eof());
    EXPECT_EQ(items->recNo(), 3);
    items->next(); // already at the end
    EXPECT_EQ(items->recNo(), 3);
    items->prior();
    EXPECT_FALSE(items->eof());
    // The prior call left the cursor on row 2, so only one step back is possible.
    EXPECT_EQ(items->moveBy(-5), -1);
    EXPECT_TRUE(items->bof());
    items->setRecNo(2);
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Bruno"));
    EXPECT_EQ(rows(*items), (QStringList{"Ana", "Bruno", "Carla"}));
    // Listing the rows has left the cursor where it was.
    EXPECT_EQ(items->recNo(), 2);

    // Insert places the new row before the current one; append at the end.
    items->insert();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Antes"));
    items->post();
    EXPECT_EQ(items->recNo(), 2);
    items->append();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Fim"));
    items->post();
    // Three rows, the one inserted and the one appended make 5.
    EXPECT_EQ(items->recNo(), 5);
    EXPECT_EQ(rows(*items), (QStringList{"Ana", "Antes", "Bruno", "Carla", "Fim"}));
    // Cancelling an insert returns to the row that was current.
    items->setRecNo(3);
    // Row 3 is now Bruno, pushed down from row 2 by the row inserted before him.
    items->insert();
    items->cancel();
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Bruno"));
}

} // namespace
} // namespace zelta::data::testing

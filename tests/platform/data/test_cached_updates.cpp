// Cached updates: the change log, applying it through the update statements (first generation) or
// generated statements (second generation), committing and cancelling it. A failed apply never
// loses or half-applies the log.
#include "DataFixture.h"

#include <QTemporaryDir>

namespace zelta::data::testing {
namespace {

// Edits datasets in cached-updates mode and compares what the dataset shows, what its log still
// holds and what the table contains. The first group applies the log through the fixture's written
// statements. The second opens its own connection to the same database and has statements
// generated from the fields' provider flags, counting failed rows instead of throwing when a limit
// is passed. In both, applyUpdates() sends the changes and commitUpdates() then clears the log, so
// updates stay pending between the two calls. The last fixture moves the database to a file to
// check what each session sees of the other's transaction.
class CachedUpdatesTest : public DataTest
{
};

TEST_F(CachedUpdatesTest, PostsGoToTheLogUntilApplied)
{
    auto items = cachedItems();
    // Record numbers start at 1, so this is Bruno. The test puts one change of each kind in the
    // log: Bruno renamed, Davi added, Ana deleted.
    items->setRecNo(2);
    items->edit();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Beto"));
    items->post();
    EXPECT_EQ(items->updateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).oldValue().toText(), QStringLiteral("Bruno"));
    items->append();
    items->fieldByName(QStringLiteral("ID")).setAsInteger(4);
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Davi"));
    items->post();
    EXPECT_EQ(items->updateStatus(), UpdateStatus::Inserted);
    // An inserted row has no original in the database, so its old values are null.
    EXPECT_TRUE(items->fieldByName(QStringLiteral("NOME")).oldValue().isNull());
    items->first();
    items->deleteRecord();
    EXPECT_EQ(rows(*items), (QStringList{"Beto", "Carla", "Davi"}));
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Beto")); // next row
    EXPECT_TRUE(items->updatesPending());
    EXPECT_EQ(names(), (QStringList{"Ana", "Bruno", "Carla"})); // nothing reached the database

    items->applyUpdates();
    EXPECT_EQ(names(), (QStringList{"Beto", "Carla", "Davi"}));
    EXPECT_TRUE(items->updatesPending()); // until committed
    items->commitUpdates();
    EXPECT_FALSE(items->updatesPending());
    // Committing the log makes the applied values the new originals: the old value that was Bruno
    // is now Beto.
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).oldValue().toText(), QStringLiteral("Beto"));
}

TEST_F(CachedUpdatesTest, OldBindsTakeTheOriginalValues)
{
    auto items = cachedItems();
    items->edit();
    items->fieldByName(QStringLiteral("ID")).setAsInteger(10); // the key itself changes
    items->post();
    items->edit(); // a second edit keeps the row's original values
    items->fieldByName(QStringLiteral("VALOR")).setAsFloat(1.25);
    items->post();
    EXPECT_EQ(items->updateStatus(), UpdateStatus::Modified);
    items->applyUpdates();
    // The row is found under its new key, and the next check shows that nothing is left under key
    // 1.
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT VALOR FROM ITEM WHERE ID = 10")).toDouble(), 1.25);
    EXPECT_TRUE(session->selectValue(QStringLiteral("SELECT ID FROM ITEM WHERE ID = 1")).isNull());
    const auto &entries = session->log().entries();
    // Searches from the newest entry backwards, passing over the SELECT statements that the checks
    // above have just added.
    const auto update = std::find_if(entries.rbegin(), entries.rend(), [](const db::LoggedStatement &entry) {
        return entry.oracleText.startsWith(QLatin1String("UPDATE"));
    });
    // Stops the test here if no UPDATE was found, since the end iterator must not be dereferenced
    // below.
    ASSERT_NE(update, entries.rend());
    // Both posts end up in one UPDATE: OLD_ID 1 finds the row as the database knows it, and ID 10
    // is the value written.
    EXPECT_EQ(update->binds.value(QStringLiteral("OLD_ID")), db::Value(1.0));
    EXPECT_EQ(update->binds.value(QStringLiteral("ID")), db::Value(10.0));
}

TEST_F(CachedUpdatesTest, FailedApplyLeavesTheLogAndTheTransactionToTheCaller)
{
    auto items = cachedItems();
    items->edit();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Primeiro"));
    items->post();
    items->last();
    items->edit();
    // Carla's key changes from 3 to 2, which is Bruno's. Posting only writes to the log, so the
    // clash shows up when the log is applied.
    items->fieldByName(QStringLiteral("ID")).setAsInteger(2); // duplicate key
    items->post();

    // Inside the caller's transaction: the first row's statement stays there, the caller rolls back.
    database.startTransaction();
    EXPECT_THROW(items->applyUpdates(), db::DatabaseError);
    EXPECT_TRUE(database.inTransaction());
    // names() reads through the session the database is attached to, so it sees the uncommitted
    // change of row 1.
    EXPECT_EQ(names(QStringLiteral("ID = 1")), QStringList{"Primeiro"});
    database.rollback();
    EXPECT_EQ(names(), (QStringList{"Ana", "Bruno", "Carla"}));
    // The rollback undoes the table but not the log, so the same changes can be corrected and
    // applied again.
    EXPECT_TRUE(items->updatesPending());
    items->first();
    EXPECT_EQ(items->updateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Primeiro"));

    // Without a transaction, the apply is all or nothing.
    EXPECT_THROW(items->applyUpdates(), db::DatabaseError);
    // No transaction is left open by the failed call, and the change to row 1, valid in itself, is
    // gone from the table as well.
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(names(), (QStringList{"Ana", "Bruno", "Carla"}));

    // Mended, it applies every row of the log.
    items->last();
    items->edit();
    items->fieldByName(QStringLiteral("ID")).setAsInteger(30);
    items->applyUpdates(); // posts the edit first
    // The names are ordered by ID, now 1, 2 and 30, so Carla stays last.
    EXPECT_EQ(names(), (QStringList{"Primeiro", "Bruno", "Carla"}));
}

TEST_F(CachedUpdatesTest, ListsWriteAtOnceFromAfterPostAndAfterDelete)
{
    auto items = cachedItems();
    // The handler receives a plain DataSet; the downcast holds because it is installed on a Query
    // only.
    const auto writeNow = [](DataSet &d) {
        auto &q = static_cast<Query &>(d);
        q.applyUpdates();
        q.commitUpdates();
    };
    // With the same handler after posts and deletes, every change is applied and its log cleared
    // before post() or deleteRecord() returns.
    items->afterPost = writeNow;
    items->afterDelete = writeNow;
    items->edit();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Agora"));
    items->post();
    EXPECT_EQ(names(QStringLiteral("ID = 1")), QStringList{"Agora"});
    EXPECT_FALSE(items->updatesPending());

    // Inside an editor's transaction the work waits for its commit or rollback.
    database.startTransaction();
    // The handler runs here too, but commitUpdates() settles only the dataset's log. The DELETE
    // belongs to the open transaction, so the rollback below still brings Agora back.
    items->deleteRecord();
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Bruno"));
    database.rollback();
    EXPECT_EQ(names(), (QStringList{"Agora", "Bruno", "Carla"}));
}

TEST_F(CachedUpdatesTest, AStatementThatChangesNoRowFails)
{
    auto items = cachedItems();
    // Done directly through the session, so the dataset still holds the row and lets it be edited
    // and posted. Its UPDATE then matches no row with ID 1.
    session->execute(QStringLiteral("DELETE FROM ITEM WHERE ID = 1")); // someone else deleted it
    items->edit();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Fantasma"));
    items->post();
    try {
        items->applyUpdates();
        // Reached only if applyUpdates() did not throw.
        ADD_FAILURE() << "an update of no row passed";
    } catch (const db::DatabaseError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Update failed"));
    }
    EXPECT_TRUE(items->updatesPending());
}

TEST_F(CachedUpdatesTest, CancelUpdatesBringsBackDeletedRowsAndDropsInsertedOnes)
{
    auto items = cachedItems();
    items->edit();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Alterada"));
    items->post();
    items->next();
    items->deleteRecord(); // Bruno
    items->append();
    // The ID is left empty, which does no harm here because this row is cancelled and its INSERT
    // is not sent.
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Nova"));
    items->post();
    EXPECT_EQ(rows(*items), (QStringList{"Alterada", "Carla", "Nova"}));
    // Left unposted on purpose: cancelUpdates() has to drop the row being edited as well as the
    // logged changes, and return the dataset to browsing.
    items->insert();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Em edicao"));

    items->cancelUpdates();
    EXPECT_EQ(items->state(), DataSetState::Browse);
    EXPECT_FALSE(items->updatesPending());
    EXPECT_EQ(rows(*items), (QStringList{"Ana", "Bruno", "Carla"}));
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Carla")); // nearest row

    // Deleting an inserted row removes it from the log; a deleted row that comes back keeps its place.
    items->append();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Nova"));
    items->post();
    items->deleteRecord();
    EXPECT_FALSE(items->updatesPending());
    // Row 2 is Bruno; deleting it moves the cursor on to Carla.
    items->setRecNo(2);
    items->deleteRecord();
    items->cancelUpdates();
    // The cursor stays on Carla although Bruno comes back in front of her.
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Carla"));
    EXPECT_EQ(rows(*items), (QStringList{"Ana", "Bruno", "Carla"}));

    // A row changed and then deleted comes back with its original values, not the changed ones.
    items->first();
    items->edit();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Alterada"));
    items->post();
    items->deleteRecord();
    items->cancelUpdates();
    EXPECT_EQ(rows(*items), (QStringList{"Ana", "Bruno", "Carla"}));
    EXPECT_FALSE(items->updatesPending());
}

TEST_F(CachedUpdatesTest, CriteriaRowsLiveOnlyInTheCache)
{
    // The condition is false for every row, so the query delivers just its five columns. The rpad
    // lengths become the field sizes checked below: 2, 30, 15, 40 and 40.
    auto criteria = query(QStringLiteral("select  rpad(' ',2) conector, \n           rpad(' ',30) campo,\n"
                                         "           rpad(' ',15) operador,\n           rpad(' ',40) valor1,\n"
                                         "           rpad(' ',40) valor2\n    from dual\nwhere 1 = 0"),
                          QStringLiteral("Data_base"));
    UpdateSql comments;
    comments.setModifySql(QStringLiteral("/* inserido para permitir alterar */"));
    comments.setInsertSql(QStringLiteral("/* inserido para permitir inserir */"));
    comments.setDeleteSql(QStringLiteral("/* inserido para permitir excluir */"));
    criteria->setCachedUpdates(true);
    criteria->setUpdateObject(&comments);
    // Fills in the defaults on each new row, so the loop below has to set only CAMPO.
    criteria->afterInsert = [](DataSet &d) {
        d.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
        d.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    };
    criteria->open();
    // Ends the test on any other count, because the loop below uses the field's index on an array
    // of five sizes.
    ASSERT_EQ(criteria->fieldCount(), 5);
    EXPECT_TRUE(criteria->isEmpty());
    const int sizes[] = {2, 30, 15, 40, 40};
    for (int i = 0; i < criteria->fieldCount(); ++i) {
        EXPECT_EQ(criteria->field(i).className(), QStringLiteral("TStringField"));
        EXPECT_EQ(criteria->field(i).size(), sizes[i]) << i;
    }

    for (const char *campo : {"NUMERO", "DATA", "NOME"}) {
        // Appending while the previous row is still being edited posts that row, so NUMERO and
        // DATA are posted by the following pass of the loop.
        criteria->append();
        criteria->fieldByName(QStringLiteral("CAMPO")).setAsString(QString::fromLatin1(campo));
    }
    criteria->first(); // posts the last one: defaults set in AfterInsert count as changes
    criteria->next();
    // The cursor is on the second row, DATA, which leaves NUMERO and NOME.
    criteria->deleteRecord();
    EXPECT_EQ(rows(*criteria, QStringLiteral("CAMPO")), (QStringList{"NUMERO", "NOME"}));
    EXPECT_EQ(criteria->fieldByName(QStringLiteral("OPERADOR")).asString(), QStringLiteral("IGUAL"));
    // Counted before applying, so that an unchanged count proves that no statement reached the
    // session.
    const qsizetype sent = session->log().entries().size();
    criteria->applyUpdates(); // comment-only statements apply nothing
    EXPECT_EQ(session->log().entries().size(), sent);
    criteria->close();
    // Opening runs the select again, and as it returns no row, whatever was held in the cache is
    // gone.
    criteria->open();
    EXPECT_TRUE(criteria->isEmpty());
    EXPECT_FALSE(criteria->updatesPending());
}

// --- Second generation ----------------------------------------------------------------------------

class GeneratedUpdatesTest : public DataTest
{
protected:
    void SetUp() override
    {
        // The base goes first: it installs the server and creates the tables in the database that
        // the connection opens by the same path.
        DataTest::SetUp();
        connection.params().setValue(QStringLiteral("Database"), databasePath());
        connection.params().setValue(QStringLiteral("User_Name"), QStringLiteral("ana"));
        connection.params().setValue(QStringLiteral("Password"), QStringLiteral("senha"));
        connection.open();
    }
    void TearDown() override
    {
        // The connection closes while the server is still installed and the base fixture's session
        // still exists.
        connection.close();
        DataTest::TearDown();
    }

    std::unique_ptr<Query> orders(const QString &sql = QStringLiteral("SELECT ID, NOME, VALOR FROM ITEM ORDER BY ID"))
    {
        auto q = std::make_unique<Query>(Generation::Second);
        q->setConnection(&connection);
        q->sql().setText(sql);
        q->setCachedUpdates(true);
        q->setUpdateTableName(QStringLiteral("item"));
        // Opened before the flags are set, because the loop below works on the fields of the open
        // query.
        q->open();
        // As the windows do in AfterOpen: key fields, then joined columns out of the statements.
        for (int i = 0; i < q->fieldCount(); ++i) {
            Field &f = q->field(i);
            // Only ID locates a row. The other fields lose InWhere but keep their remaining flags,
            // so their changes are still written.
            f.setProviderFlags(f.fieldName() == u"ID"
                                   ? ProviderFlags(ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey)
                                   : f.providerFlags() & ~ProviderFlags(ProviderFlag::InWhere));
        }
        return q;
    }

    // Takes the log size noted before an action and returns the statements logged since, in order.
    QStringList sentStatements(qsizetype from)
    {
        QStringList texts;
        const auto &entries = connection.session().log().entries();
        for (qsizetype i = from; i < entries.size(); ++i)
            texts << entries[i].oracleText;
        return texts;
    }

    // Has a session of its own, apart from the fixture's, with its own log and transaction.
    db::Connection connection;
};

TEST_F(GeneratedUpdatesTest, StatementsFromKeyFlagsAndChangedFields)
{
    auto q = orders(QStringLiteral("SELECT I.ID, I.NOME, I.VALOR, 'x' || I.NOME DESCRICAO FROM ITEM I ORDER BY I.ID"));
    // DESCRICAO is an expression, not a column of ITEM; with no flags it stays out of SET, WHERE
    // and the INSERT list.
    q->fieldByName(QStringLiteral("DESCRICAO")).setProviderFlags({}); // a joined column
    q->edit();
    q->fieldByName(QStringLiteral("VALOR")).setAsFloat(99);
    q->post();
    q->next();
    q->deleteRecord();
    q->append();
    q->fieldByName(QStringLiteral("ID")).setAsInteger(7);
    q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Gil"));
    q->post();
    const qsizetype from = connection.session().log().entries().size();
    // A limit of -1 lets the run go on past any number of failures; the result is the number of
    // rows that failed.
    EXPECT_EQ(q->applyUpdates(-1), 0);
    // Each changed row gives one statement, and the UPDATE sets only the field that changed,
    // VALOR, not NOME.
    EXPECT_EQ(
        sentStatements(from),
        (QStringList{"UPDATE item SET VALOR = :NEW_VALOR WHERE ID = :OLD_ID", "DELETE FROM item WHERE ID = :OLD_ID",
                     "INSERT INTO item (ID, NOME, VALOR) VALUES (:NEW_ID, :NEW_NOME, :NEW_VALOR)"}));
    q->commitUpdates();
    EXPECT_EQ(names(), (QStringList{"Ana", "Carla", "Gil"}));

    // Without key fields, the where fields locate the row; a null original is matched with IS NULL.
    q->fieldByName(QStringLiteral("ID")).setProviderFlags(ProviderFlag::InUpdate);
    q->fieldByName(QStringLiteral("NOME")).setProviderFlags(ProviderFlag::InUpdate | ProviderFlag::InWhere);
    q->fieldByName(QStringLiteral("VALOR")).setProviderFlags(ProviderFlag::InUpdate | ProviderFlag::InWhere);
    // After the delete and the insert the rows are Ana, Carla and Gil, so row 2 is Carla, whose
    // VALOR has been null from the start.
    q->setRecNo(2);
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Carol"));
    q->post();
    const qsizetype before = connection.session().log().entries().size();
    EXPECT_EQ(q->applyUpdates(-1), 0);
    EXPECT_EQ(sentStatements(before),
              QStringList{"UPDATE item SET NOME = :NEW_NOME WHERE NOME = :OLD_NOME AND VALOR IS NULL"});
}

TEST_F(GeneratedUpdatesTest, FieldsOfNotNullColumnsAreRequiredUntilCleared)
{
    const QString sql =
        QStringLiteral("SELECT I.ID, I.NOME, I.VALOR, 'x' || I.NOME DESCRICAO FROM ITEM I ORDER BY I.ID");
    // The same select in a first-generation query, to show that only the second generation takes
    // over NOT NULL as a required field.
    auto first = query(sql);
    first->open();
    auto q = orders(sql);
    for (int i = 0; i < q->fieldCount(); ++i) {
        // Fields 0 and 1 are ID and NOME; VALOR allows nulls and DESCRICAO is an expression.
        EXPECT_EQ(q->field(i).isRequired(), i < 2) << i; // the key and the NOT NULL column
        EXPECT_FALSE(first->field(i).isRequired()) << i;
    }
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).clear();
    try {
        q->post();
        ADD_FAILURE() << "posted a null NOME";
    } catch (const db::DatabaseError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Field 'NOME' must have a value"));
    }
    // The refused post leaves the row in edit state, so the same edit can be posted once the field
    // is no longer required.
    EXPECT_TRUE(q->isEditing());
    q->fieldByName(QStringLiteral("NOME")).setRequired(false); // what the windows do for joined columns
    q->post();
    EXPECT_FALSE(q->isEditing());
}

TEST_F(GeneratedUpdatesTest, FailedRowsAreCountedAndNeverASilentSuccess)
{
    auto q = orders();
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Ok"));
    q->post();
    q->next();
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setRequired(false); // left to the database, which refuses it
    q->fieldByName(QStringLiteral("NOME")).clear();            // NOT NULL
    q->post();
    q->next();
    q->edit();
    q->fieldByName(QStringLiteral("ID")).setAsInteger(1); // duplicate key
    q->post();

    // Row 1 is valid, row 2 has a null NOME and row 3 a duplicate key. With no limit all three are
    // tried, which gives 2.
    EXPECT_EQ(q->applyUpdates(-1), 2);
    // Checked with ASSERT because the next lines index the first two errors.
    ASSERT_EQ(q->updateErrors().size(), 2u);
    EXPECT_EQ(q->updateErrors()[0].oraCode(), 1407 /* cannot update to NULL */);
    EXPECT_EQ(q->updateErrors()[1].oraCode(), db::ora::UniqueConstraint);
    // Its own transaction was rolled back: the good row did not go alone.
    EXPECT_EQ(names(), (QStringList{"Ana", "Bruno", "Carla"}));
    EXPECT_TRUE(q->updatesPending());

    // maxErrors 0 stops at the first failure; the throwing form reports it.
    EXPECT_EQ(q->applyUpdates(0), 1);
    EXPECT_THROW(q->applyUpdates(), db::DatabaseError);

    // A row that disappeared meanwhile is a failure too.
    auto other = orders();
    other->last();
    other->deleteRecord();
    // Row 3 is now gone from the table, while q still holds it from its earlier opening.
    EXPECT_EQ(other->applyUpdates(-1), 0);
    // Clears the two failing changes, so the single failure counted below can only come from the
    // missing row.
    q->cancelUpdates();
    q->last();
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Sumiu"));
    q->post();
    EXPECT_EQ(q->applyUpdates(-1), 1);
    EXPECT_EQ(q->updateErrors()[0].message(), QStringLiteral("Update command updated [0] instead of [1] record"));
}

// Two sessions on one database file: each sees the other's work only after it commits.
class TwoSessionsTest : public GeneratedUpdatesTest
{
protected:
    // Both SetUp methods ask for this path, so the fixture's session and the connection open the
    // same file.
    QString databasePath() const override { return dir.filePath(QStringLiteral("two.db")); }
    // As a member it exists before SetUp asks for the path and is removed only after TearDown has
    // closed both sessions.
    QTemporaryDir dir;
};

TEST_F(TwoSessionsTest, WorkIsSeenByTheOtherSessionOnlyAfterCommit)
{
    auto first = cachedItems();
    auto second = orders();
    // Closing and opening runs the select again; without it the dataset would go on showing the
    // rows it fetched earlier.
    auto reopenSecond = [&] {
        second->close();
        second->open();
        return rows(*second);
    };

    database.startTransaction();
    first->edit();
    first->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Da primeira"));
    // Posts the open edit and applies it within the transaction started above.
    first->applyUpdates();
    EXPECT_EQ(reopenSecond(), (QStringList{"Ana", "Bruno", "Carla"}));
    database.commit();
    // The log is cleared only after the database commit, so a failed commit would leave the
    // changes pending.
    first->commitUpdates();
    EXPECT_EQ(reopenSecond(), (QStringList{"Da primeira", "Bruno", "Carla"}));

    connection.startTransaction();
    second->last();
    second->edit();
    second->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Da segunda"));
    ASSERT_EQ(second->applyUpdates(-1), 0);
    // names() reads through the first session, so the other session's uncommitted work must not
    // appear yet.
    EXPECT_EQ(names(), (QStringList{"Da primeira", "Bruno", "Carla"}));
    connection.commit();
    EXPECT_EQ(names(), (QStringList{"Da primeira", "Bruno", "Da segunda"}));
}

} // namespace
} // namespace zelta::data::testing

// Rows fetched in packets as they are asked for: navigation, locate, filters, deletes and field types
// see every row as if all had been fetched at open; work on the database that could change a query's
// rows finishes its open statement first, so it never sees later writes, blocks another session or
// loses rows; writes to other tables leave it open. A query that opens again refills the memory of its
// last open.
#include "DataFixture.h"
#include "platform/data/DataSetModel.h"
#include "platform/db/Transaction.h"

#include <QTemporaryDir>

#include <thread>

namespace zelta::data::testing {
namespace {

constexpr int kRows = 250; // more than two packets

class FetchTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        createNumbers(*session);
    }

    static void createNumbers(db::Session &on)
    {
        on.execute(QStringLiteral("CREATE TABLE NUMERO (ID NUMBER(8) PRIMARY KEY, FOTO BLOB)"));
        db::Transaction transaction(on);
        for (int id = 1; id <= kRows; ++id)
            on.execute(QStringLiteral("INSERT INTO NUMERO (ID) VALUES (:ID)"), {{QStringLiteral("ID"), id}});
        transaction.commit();
    }

    std::unique_ptr<Query> numbers()
    {
        auto q = query(QStringLiteral("SELECT ID FROM NUMERO ORDER BY ID"));
        q->open();
        return q;
    }

    static qint64 id(const DataSet &dataSet) { return dataSet.fieldByName(QStringLiteral("ID")).asInteger(); }

    static QList<qint64> ids(DataSet &dataSet)
    {
        QList<qint64> result;
        for (dataSet.first(); !dataSet.eof(); dataSet.next())
            result << id(dataSet);
        return result;
    }
};

TEST_F(FetchTest, NavigationAndLocateReachRowsNotFetchedYet)
{
    auto q = numbers();
    EXPECT_EQ(ids(*q).size(), kRows);
    EXPECT_EQ(id(*q), kRows);

    q = numbers();
    q->setRecNo(180);
    EXPECT_EQ(id(*q), 180);
    EXPECT_EQ(q->moveBy(1000), kRows - 180);
    EXPECT_TRUE(q->eof());

    q = numbers();
    EXPECT_TRUE(q->locate(QStringLiteral("ID"), Variant(230.0)));
    EXPECT_EQ(q->recNo(), 230);
    EXPECT_FALSE(q->locate(QStringLiteral("ID"), Variant(999.0)));

    q = numbers();
    q->last();
    EXPECT_EQ(id(*q), kRows);
    EXPECT_TRUE(q->eof());
    EXPECT_EQ(numbers()->recordCount(), kRows);
}

TEST_F(FetchTest, AModelOverTheFetchedRowsGrowsAsTheViewAsksOrTheCursorReachesOn)
{
    auto q = query(QStringLiteral("SELECT ID FROM NUMERO ORDER BY ID"));
    q->setCachedUpdates(true);
    q->setUpdateObject(&updates);
    q->open();
    DataSource source;
    source.setDataSet(q.get());
    DataSetModel model(&source, nullptr, DataSetModel::Rows::AsFetched);
    QList<std::pair<int, int>> inserted;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
        inserted.append({first, last});
    });
    int rowsWhenMoved = 0;
    QObject::connect(&model, &DataSetModel::currentRowChanged, [&](int) { rowsWhenMoved = model.rowCount(); });
    auto cell = [&](int row) { return model.data(model.index(row, 0), Qt::EditRole).toString(); };

    EXPECT_EQ(model.rowCount(), 100);
    ASSERT_TRUE(model.canFetchMore());
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), 200);
    EXPECT_EQ(inserted, (QList<std::pair<int, int>>{{100, 199}}));

    // The new row shows at its place; rows fetched meanwhile come after the last one.
    q->setRecNo(51);
    q->insert();
    EXPECT_EQ(model.rowCount(), 201);
    EXPECT_EQ(cell(50), QString());
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), kRows + 1);
    EXPECT_EQ(cell(51), QStringLiteral("51"));
    EXPECT_EQ(cell(kRows), QStringLiteral("250"));
    q->cancel();
    EXPECT_FALSE(model.canFetchMore());

    // The rows the cursor reaches are in the model before it hears that the cursor moved.
    q->close();
    q->open();
    EXPECT_EQ(model.rowCount(), 100);
    q->setRecNo(230);
    EXPECT_GE(rowsWhenMoved, 230);
    EXPECT_EQ(cell(229), QStringLiteral("230"));
}

TEST_F(FetchTest, FilterAndDeleteSeeTheRowsBeyondTheFetchedOnes)
{
    auto q = numbers();
    q->setRecordFilter([](DataSet &d) { return d.fieldByName(QStringLiteral("ID")).asInteger() % 60 == 0; });
    q->setFiltered(true);
    EXPECT_EQ(ids(*q), (QList<qint64>{60, 120, 180, 240}));

    // Deleting the last row of the first packet moves the cursor to the next row, not the previous one.
    q = query(QStringLiteral("SELECT ID FROM NUMERO ORDER BY ID"));
    updates.setDeleteSql(QStringLiteral("DELETE FROM NUMERO WHERE ID = :OLD_ID"));
    q->setCachedUpdates(true);
    q->setUpdateObject(&updates);
    q->open();
    q->setRecNo(100);
    q->deleteRecord();
    EXPECT_EQ(id(*q), 101);
    EXPECT_EQ(q->recordCount(), kRows - 1);
}

TEST_F(FetchTest, FieldTypesWaitForTheFirstValueBeyondTheFirstPacket)
{
    // An expression column that is null in the first packet: its type comes from a later row.
    auto q = query(QStringLiteral("SELECT ID, CASE WHEN ID > 150 THEN ID END ALTO FROM NUMERO ORDER BY ID"));
    q->open();
    EXPECT_EQ(q->fieldByName(QStringLiteral("ALTO")).dataType(), DataType::Float);
}

TEST_F(FetchTest, TextWidthsTheStatementTellsNeedNoRowsBeyondTheFirstPacket)
{
    // Null in every row of the first packet, or text of no declared width: a width the statement
    // tells sizes the field at once; without one, the longest value does, read from every row.
    struct Case
    {
        const char *expression;
        int size;
        int rowsAtOpen;
    };
    const Case cases[] = {
        {"DECODE(ID, 1, 'um', 'outro')", 5, 100},
        {"CASE WHEN ID > 150 THEN 'n' || 'ok' END", 3, 100},
        {"DECODE(ID, 200, ID || 'x')", 41, 100},
        {"DECODE(ID, 200, UPPER(TO_CHAR(ID)) || 'x')", 4, kRows},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expression);
        auto q = query(QStringLiteral("SELECT ID, %1 TEXTO FROM NUMERO ORDER BY ID").arg(QLatin1String(c.expression)));
        q->open();
        DataSource source;
        source.setDataSet(q.get());
        const DataSetModel model(&source, nullptr, DataSetModel::Rows::AsFetched);
        EXPECT_EQ(model.rowCount(), c.rowsAtOpen);
        const Field &text = q->fieldByName(QStringLiteral("TEXTO"));
        EXPECT_EQ(text.dataType(), DataType::String);
        EXPECT_EQ(text.size(), c.size);
    }
}

TEST_F(FetchTest, WorkOnTheSessionFinishesTheOpenStatementFirst)
{
    // A write does not show in the rows of a query opened before it, and is committed at once.
    auto q = numbers();
    session->execute(QStringLiteral("INSERT INTO NUMERO (ID) VALUES (1000)"));
    EXPECT_EQ(q->recordCount(), kRows);
    EXPECT_FALSE(session->inTransaction());

    // A rollback leaves the query every row it had.
    session->startTransaction();
    q = numbers();
    session->rollback();
    EXPECT_EQ(q->recordCount(), kRows + 1);

    // A session that closes leaves its queries their rows.
    q = numbers();
    database.detach();
    session.reset();
    EXPECT_EQ(q->recordCount(), kRows + 1);
    session = db::Session::open(databasePath()); // for the fixture's tear-down
}

TEST_F(FetchTest, AQueryAskedToFinishWhileItFiltersStaysOpenForTheNextWork)
{
    // The filter writes while the query filters its first rows: the query cannot finish then.
    bool wrote = false;
    auto q = query(QStringLiteral("SELECT ID FROM NUMERO ORDER BY ID"));
    q->setRecordFilter([&](DataSet &) {
        if (!std::exchange(wrote, true))
            session->execute(QStringLiteral("INSERT INTO NUMERO (ID) VALUES (2000)"));
        return true;
    });
    q->setFiltered(true);
    q->open();
    // It finishes before the next write, which it does not see.
    session->execute(QStringLiteral("INSERT INTO NUMERO (ID) VALUES (3000)"));
    EXPECT_FALSE(q->locate(QStringLiteral("ID"), Variant(3000.0)));
}

TEST_F(FetchTest, AnotherSessionWritesWhileAQueryIsOpen)
{
    // Sessions of one in-memory database lock whole tables: an open statement would refuse the write.
    auto other = db::Session::open(databasePath());
    auto q = numbers();
    other->execute(QStringLiteral("DELETE FROM NUMERO WHERE ID > 200"));
    EXPECT_EQ(q->recordCount(), kRows);
    q = numbers();
    EXPECT_EQ(q->recordCount(), 200);
}

TEST_F(FetchTest, AWriteLeavesOpenOnlyTheQueriesWhoseRowsItCannotChange)
{
    // A key list written while the numbers are walked; a view over the numbers; notes that go with
    // their number; a sequence, drawn in a write.
    for (const char *ddl :
         {"CREATE TABLE CHAVE (NUMERO NUMBER(8))", "CREATE VIEW NUMERO_BAIXO AS SELECT ID FROM NUMERO WHERE ID <= 150",
          "CREATE TABLE NOTA (ID NUMBER(8) PRIMARY KEY, "
          "NUMERO NUMBER(8) REFERENCES NUMERO (ID) ON DELETE CASCADE)",
          "INSERT INTO NOTA (ID, NUMERO) SELECT ID, ID FROM NUMERO", "CREATE SEQUENCE SQ_CHAVE"})
        session->execute(QString::fromLatin1(ddl));
    struct Case
    {
        const char *reads;
        const char *write;
        bool staysOpen;
        int rows;
    };
    const Case cases[] = {
        {"SELECT ID FROM NUMERO ORDER BY ID", "INSERT INTO CHAVE (NUMERO) VALUES (7)", true, kRows},
        {"SELECT ID FROM NUMERO ORDER BY ID", "DELETE CHAVE WHERE NUMERO = 7", true, kRows},
        {"SELECT ID FROM NUMERO ORDER BY ID", "DELETE FROM NUMERO WHERE ID > 200", false, kRows},
        {"SELECT ID FROM NUMERO_BAIXO ORDER BY ID", "DELETE FROM NUMERO WHERE ID > 120", false, 150},
        {"SELECT ID FROM NOTA ORDER BY ID", "DELETE FROM NUMERO WHERE ID > 200", false, kRows},
        {"SELECT ID FROM NUMERO ORDER BY ID", "INSERT INTO CHAVE (NUMERO) VALUES (SQ_CHAVE.NEXTVAL)", false, kRows},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.reads) + " / " + c.write);
        session->startTransaction();
        auto q = query(QString::fromLatin1(c.reads));
        q->open();
        DataSource source;
        source.setDataSet(q.get());
        DataSetModel fetched(&source, nullptr, DataSetModel::Rows::AsFetched);
        session->execute(QString::fromLatin1(c.write));
        fetched.fetchMore(); // one more packet from a statement still open; all rows from one read to its end
        EXPECT_EQ(fetched.rowCount(), c.staysOpen ? 200 : c.rows);
        const QList<qint64> rows = ids(*q);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.first(), 1);
        EXPECT_EQ(rows.last(), c.rows);
        session->rollback();
    }

    // A transaction that writes other tables, and its commit, leave it open too.
    auto q = numbers();
    DataSource source;
    source.setDataSet(q.get());
    DataSetModel fetched(&source, nullptr, DataSetModel::Rows::AsFetched);
    db::Transaction transaction(*session);
    session->execute(QStringLiteral("INSERT INTO CHAVE (NUMERO) VALUES (8)"));
    transaction.commit();
    fetched.fetchMore();
    EXPECT_EQ(fetched.rowCount(), 200);
    EXPECT_EQ(ids(*q).size(), kRows);
}

// On a database file, where another connection may write while a query holds its snapshot.
class FileFetchTest : public FetchTest
{
protected:
    QString databasePath() const override { return dir.filePath(QStringLiteral("fetch.db")); }
    QTemporaryDir dir;
};

TEST_F(FileFetchTest, AWriteBesideAnOpenQueryRunsAfterAnotherConnectionWrote)
{
    session->execute(QStringLiteral("CREATE TABLE CHAVE (NUMERO NUMBER(8))"));
    const auto otherConnectionAdds = [this](int id) {
        std::thread([&] {
            db::Session::open(databasePath())
                ->execute(QStringLiteral("INSERT INTO NUMERO (ID) VALUES (:ID)"), {{QStringLiteral("ID"), id}});
        }).join();
    };
    // The query's snapshot is older than the other connection's write, which a write cannot build on:
    // the query reads the rest of its rows (without the new one) and the write runs.
    auto q = numbers();
    otherConnectionAdds(1000);
    session->execute(QStringLiteral("INSERT INTO CHAVE (NUMERO) VALUES (1)"));
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(*) FROM CHAVE")).toDouble(), 1);
    EXPECT_EQ(ids(*q).size(), kRows);

    // The same for a transaction that starts.
    q = numbers();
    otherConnectionAdds(1001);
    db::Transaction transaction(*session);
    session->execute(QStringLiteral("INSERT INTO CHAVE (NUMERO) VALUES (2)"));
    transaction.commit();
    EXPECT_EQ(ids(*q).size(), kRows + 1);
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(*) FROM NUMERO")).toDouble(), kRows + 2);
}

TEST_F(FetchTest, AReopenedQueryRefillsItsMemoryWithTheNewRows)
{
    // Records larger than the arena's chunks, between ordinary ones.
    const QByteArray big(300 * 1024, 'x');
    for (int id : {2, 120})
        session->execute(QStringLiteral("UPDATE NUMERO SET FOTO = :F WHERE ID = :ID"),
                         {{QStringLiteral("F"), big + QByteArray::number(id)}, {QStringLiteral("ID"), id}});
    auto q = query(QStringLiteral("SELECT ID, FOTO FROM NUMERO WHERE ID <= :ATE ORDER BY ID"));
    const auto openUpTo = [&](int last) {
        q->close();
        q->paramByName(QStringLiteral("ATE")).setAsInteger(last);
        q->open();
        q->fetchAll();
        return q->rowBytes();
    };
    const qsizetype bytes = openUpTo(kRows);
    EXPECT_EQ(openUpTo(kRows), bytes);
    openUpTo(150);
    EXPECT_EQ(openUpTo(kRows), bytes);
    EXPECT_EQ(ids(*q).size(), kRows);
    for (int id : {2, 120}) {
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), Variant(double(id))));
        EXPECT_EQ(q->fieldByName(QStringLiteral("FOTO")).asBytes(), big + QByteArray::number(id));
    }
    q->setRecNo(200);
    EXPECT_EQ(id(*q), 200);
    EXPECT_TRUE(q->fieldByName(QStringLiteral("FOTO")).isNull());
}

} // namespace
} // namespace zelta::data::testing

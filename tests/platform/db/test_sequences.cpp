// Sequences: numbers are never given back, never handed out twice, and survive a reopen.
#include "DbFixture.h"

namespace zelta::db::testing {
namespace {

using SequenceTest = DbTest;

// Evaluating this text draws a number, so one more use of it in a test shifts the values expected
// after it.
const QString kNext = QStringLiteral("SELECT ZELTA.SQ_TESTE.NEXTVAL FROM DUAL");

TEST_F(SequenceTest, NextvalCountsAndCurrvalRepeats)
{
    session->execute(QStringLiteral("CREATE SEQUENCE ZELTA.SQ_TESTE START WITH 10 INCREMENT BY 5"));
    // The first NEXTVAL gives the START WITH value itself, 10, and the increment of 5 shows from
    // the second draw on.
    EXPECT_EQ(session->selectValue(kNext), Value(10));
    EXPECT_EQ(session->selectValue(kNext), Value(15));
    // CURRVAL must repeat the 15 just drawn without advancing, and the lower-case name must reach
    // the same sequence.
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT zelta.sq_teste.currval FROM DUAL")), Value(15));
    expectOraError([&] { session->execute(QStringLiteral("CREATE SEQUENCE ZELTA.SQ_TESTE")); }, 955);
}

TEST_F(SequenceTest, DropRemovesTheSequenceAndOtherDropsStillWork)
{
    session->execute(QStringLiteral("CREATE SEQUENCE ZELTA.SQ_TESTE START WITH 7"));
    // Drawing once before the drop matters: if the counter outlived the sequence, the one created
    // again below would answer 8 instead of 7.
    EXPECT_EQ(session->selectValue(kNext), Value(7));
    session->execute(QStringLiteral("drop sequence zelta.sq_teste"));
    expectOraError([&] { session->selectValue(kNext); }, ora::SequenceNotFound, QStringLiteral("ZELTA.SQ_TESTE"));
    expectOraError([&] { session->execute(QStringLiteral("DROP SEQUENCE ZELTA.SQ_TESTE")); }, ora::SequenceNotFound,
                   QStringLiteral("ZELTA.SQ_TESTE"));
    session->execute(QStringLiteral("CREATE SEQUENCE ZELTA.SQ_TESTE START WITH 7")); // a new one starts afresh
    EXPECT_EQ(session->selectValue(kNext), Value(7));

    // DROP of an index, a view and a table must still reach their own handling. The count at the
    // end has to fail, which shows that the table is really gone.
    createClients(*session);
    session->execute(QStringLiteral("CREATE VIEW ZELTA.V_CLIENTE AS SELECT NOME FROM ZELTA.CLIENTE"));
    session->execute(QStringLiteral("CREATE INDEX ZELTA.IX_CLIENTE ON ZELTA.CLIENTE (NOME)"));
    session->execute(QStringLiteral("DROP INDEX ZELTA.IX_CLIENTE"));
    session->execute(QStringLiteral("DROP VIEW ZELTA.V_CLIENTE"));
    session->execute(QStringLiteral("DROP TABLE ZELTA.CLIENTE"));
    expectOraError([&] { count(*session, QStringLiteral("ZELTA.CLIENTE")); }, ora::TableNotFound);
}

TEST_F(SequenceTest, UnknownSequenceIsNamed)
{
    expectOraError([&] { session->selectValue(QStringLiteral("SELECT ZELTA.SQ_NADA.NEXTVAL FROM DUAL")); },
                   ora::SequenceNotFound, QStringLiteral("ZELTA.SQ_NADA"));
}

TEST_F(SequenceTest, EveryRowOfInsertSelectAndOfACursorGetsItsOwnNumber)
{
    createClients(*session);
    session->execute(QStringLiteral("CREATE SEQUENCE ZELTA.SQ_TESTE"));
    session->execute(QStringLiteral("CREATE TABLE ZELTA.COPIA (ID NUMBER PRIMARY KEY, NOME VARCHAR2(30))"));
    // NEXTVAL has to be evaluated per source row. The two clients take 1 and 2; a single value for
    // the whole statement would break the primary key.
    const qint64 inserted = session->execute(
        QStringLiteral("INSERT INTO ZELTA.COPIA (SELECT ZELTA.SQ_TESTE.NEXTVAL, NOME FROM ZELTA.CLIENTE)"));
    EXPECT_EQ(inserted, 2);
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM ZELTA.COPIA")), Value(2));

    // The insert used up 1 and 2, so the two rows of this cursor carry on with 3 and 4.
    Cursor cursor = session->select(QStringLiteral("SELECT ZELTA.SQ_TESTE.NEXTVAL ID FROM ZELTA.CLIENTE"));
    QList<qint64> ids;
    while (cursor.next())
        ids << cursor.integer(0);
    EXPECT_EQ(ids, (QList<qint64>{3, 4}));
}

TEST_F(SequenceTest, RollbackDoesNotGiveNumbersBack)
{
    session->execute(QStringLiteral("CREATE SEQUENCE ZELTA.SQ_TESTE"));
    session->startTransaction();
    // The draw happens inside the transaction. Rolling back must leave the counter alone, so 1 is
    // lost and the next draw gives 2.
    EXPECT_EQ(session->selectValue(kNext), Value(1));
    session->rollback();
    EXPECT_EQ(session->selectValue(kNext), Value(2));
}

TEST_F(SequenceTest, SessionsShareNumbersAndAReopenedFileContinues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seq.db"));
    {
        auto first = Session::open(path);
        server->createSchema(*first);
        first->execute(QStringLiteral("CREATE SEQUENCE ZELTA.SQ_TESTE"));
        auto second = Session::open(path);
        QList<Value> drawn;
        // Both sessions are open on one file and take turns: first gets 1, 3 and 5, second gets 2,
        // 4 and 6. A counter kept per session would produce repeats here.
        for (int round = 0; round < 3; ++round) {
            drawn << first->selectValue(kNext);
            drawn << second->selectValue(kNext);
        }
        EXPECT_EQ(drawn, (QList<Value>{1, 2, 3, 4, 5, 6}));
        // A number drawn inside a rolled-back transaction stays used, also across sessions.
        first->startTransaction();
        EXPECT_EQ(first->selectValue(kNext), Value(7));
        first->rollback();
        EXPECT_EQ(second->selectValue(kNext), Value(8));
    }
    // A copy is a database this process never drew from: only the file remembers.
    const QString copy = dir.filePath(QStringLiteral("copy.db"));
    // The block above has closed both sessions, so the file is copied with no connection of this
    // test open on it.
    ASSERT_TRUE(QFile::copy(path, copy));
    // The last number drawn was 8. The copy and the original are separate databases, so each gives
    // 9 without affecting the other.
    EXPECT_EQ(Session::open(copy)->selectValue(kNext), Value(9));
    EXPECT_EQ(Session::open(path)->selectValue(kNext), Value(9));
}

} // namespace
} // namespace zelta::db::testing

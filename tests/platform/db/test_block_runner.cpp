// PL/SQL blocks: calls, cursor loops over the rows they change, IF with SQL%NOTFOUND, COMMIT inside
// a block, and atomicity.
#include "DbFixture.h"

namespace zelta::db::testing {
namespace {

// These tests run PL/SQL blocks through a session and judge them by what they leave behind: table
// rows, session state and the server's list of routine calls. Each test starts from two clients
// with codes 1 and 2, an empty ITEM table and an unused sequence, and the expected IDs, sums and
// counts depend on that start. Results are read back by separate statements after the block, so
// they show its lasting effect. The last test uses check instead of execute and expects no effect.
class BlockTest : public DbTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the statements below run on its session.
        DbTest::SetUp();
        createClients(*session);
        // Without a START WITH clause the sequence begins at 1. The tests count on this when they
        // expect the first generated ID to be 1.
        session->execute(QStringLiteral("CREATE SEQUENCE ZELTA.SQ_ITEM"));
        // ITEM has no key and no NOT NULL column, so tests can insert rows without an ID and let a
        // block fill it in.
        session->execute(
            QStringLiteral("CREATE TABLE ZELTA.ITEM (ID NUMBER, CODIGO_CLIENTE NUMBER, QUANTIDADE NUMBER)"));
    }
};

TEST_F(BlockTest, CallsProceduresWithBoundAndComputedArguments)
{
    // The argument is an expression over a bind: 2.0 + 1 must reach the routine as 3. The bind is
    // supplied as EMPRESA but written :empresa in the block, so names have to match without regard
    // to case.
    session->execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa + 1); END;"),
                     {{QStringLiteral("EMPRESA"), 2.0}});
    EXPECT_EQ(session->state().company, 3.0);
    // This is an ASSERT because last() must not be called on an empty list.
    ASSERT_FALSE(server->routines().calls().isEmpty());
    EXPECT_EQ(server->routines().calls().last().name, QStringLiteral("ZELTA.PKG_ZELTA.SET_EMPRESA"));

    expectOraError([&] { session->execute(QStringLiteral("BEGIN\n  ZELTA.PKG_NADA.FAZ(1);\nEND;")); },
                   ora::IdentifierNotDeclared, QStringLiteral("PLS-00201: identifier 'ZELTA.PKG_NADA.FAZ'"));
}

TEST_F(BlockTest, CursorLoopUpdatesTheRowsItSelected)
{
    // The three rows get no ID, and that NULL marks them as still to be numbered. Their quantities
    // differ, so each UPDATE in the loop matches exactly one row.
    session->execute(QStringLiteral("INSERT INTO ZELTA.ITEM (CODIGO_CLIENTE, QUANTIDADE) VALUES (1, 5)"));
    session->execute(QStringLiteral("INSERT INTO ZELTA.ITEM (CODIGO_CLIENTE, QUANTIDADE) VALUES (2, 7)"));
    session->execute(QStringLiteral("INSERT INTO ZELTA.ITEM (CODIGO_CLIENTE, QUANTIDADE) VALUES (2, 9)"));
    // The loop body changes the table its own query reads, and the change takes the row out of
    // that query's WHERE. Each selected row must still be visited once and draw one sequence
    // number. The row with quantity 5 gets NOVO_ID 1, is found by ID IS NULL AND QUANTIDADE = 5,
    // and becomes (1, 50).
    session->execute(
        QStringLiteral("BEGIN\n"
                       "  FOR REG IN (SELECT ZELTA.SQ_ITEM.NEXTVAL NOVO_ID, I.QUANTIDADE FROM ZELTA.ITEM I\n"
                       "              WHERE I.ID IS NULL) LOOP\n"
                       "    UPDATE ZELTA.ITEM SET ID = REG.NOVO_ID, QUANTIDADE = REG.QUANTIDADE * 10\n"
                       "     WHERE ID IS NULL AND QUANTIDADE = REG.QUANTIDADE;\n"
                       "  END LOOP;\n"
                       "END;"));
    Cursor cursor = session->select(QStringLiteral("SELECT ID, QUANTIDADE FROM ZELTA.ITEM ORDER BY ID"));
    QList<QPair<qint64, qint64>> rows;
    while (cursor.next())
        rows.append({cursor.integer(0), cursor.integer(1)});
    // The cursor query has no ORDER BY, so these pairs also rely on the rows being read in the
    // order they were inserted.
    EXPECT_EQ(rows, (QList<QPair<qint64, qint64>>{{1, 50}, {2, 70}, {3, 90}}));
}

TEST_F(BlockTest, IfWithSqlNotFoundUpdatesOrInserts)
{
    // For clients 1 and 2 quantidade is 2 and 4, so the DELETE branch is parsed but not taken.
    // sql%notfound refers to the UPDATE just before it, so no other statement may come between
    // them. The COMMIT runs while the loop's cursor is still open, and the loop has to go on to
    // the next client. The line break after the SQL comment matters, as without it the comment
    // would swallow the end of the loop.
    const QString upsert =
        QStringLiteral("begin\n"
                       "  for reg in (select codigo, codigo * 2 quantidade from zelta.cliente) loop\n"
                       "    if reg.quantidade = 0 then\n"
                       "      delete from zelta.item where codigo_cliente = reg.codigo;\n"
                       "    elsif reg.codigo = :pular then\n"
                       "      null;\n"
                       "    else\n"
                       "      update zelta.item set quantidade = reg.quantidade where codigo_cliente = reg.codigo;\n"
                       "      if sql%notfound then\n"
                       "        insert into zelta.item values (zelta.sq_item.nextval, reg.codigo, reg.quantidade);\n"
                       "      end if;\n"
                       "    end if;\n"
                       "    commit; -- each client on its own\n"
                       "  end loop;\n"
                       "end;");
    // ID 100 lies outside what the sequence hands out here, so a surviving 100 proves that client
    // 2 was updated and not inserted anew.
    session->execute(QStringLiteral("INSERT INTO ZELTA.ITEM VALUES (100, 2, 1)"));
    // No client has code 0, so both clients reach the else branch.
    session->execute(upsert, {{QStringLiteral("PULAR"), 0}});
    Cursor cursor =
        session->select(QStringLiteral("SELECT ID, CODIGO_CLIENTE, QUANTIDADE FROM ZELTA.ITEM ORDER BY ID"));
    QList<QList<qint64>> rows;
    while (cursor.next())
        rows.append({cursor.integer(0), cursor.integer(1), cursor.integer(2)});
    EXPECT_EQ(rows, (QList<QList<qint64>>{{1, 1, 2}, {100, 2, 4}})); // client 1 inserted, client 2 updated

    // Now client 1 takes the null branch, and client 2 finds its row and sets it to 4 again.
    // Nothing is inserted, so the count stays at 2.
    session->execute(upsert, {{QStringLiteral("PULAR"), 1}});
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.ITEM")), 2);
}

TEST_F(BlockTest, CommitInsideABlockCommitsTheCallersWorkAndKeepsItsTransaction)
{
    session->startTransaction();
    // This delete is still uncommitted when the block starts. The block's COMMIT makes it
    // permanent together with the inserted item.
    session->execute(QStringLiteral("DELETE FROM ZELTA.CLIENTE WHERE CODIGO = 1"));
    session->execute(QStringLiteral("BEGIN INSERT INTO ZELTA.ITEM VALUES (1, 2, 3); COMMIT; END;"));
    // The caller began the transaction and still expects to be in one, otherwise the next delete
    // could not be rolled back.
    EXPECT_TRUE(session->inTransaction());
    session->execute(QStringLiteral("DELETE FROM ZELTA.CLIENTE WHERE CODIGO = 2"));
    session->rollback(); // undoes only what followed the block's COMMIT
    // Of two clients, the deletion of client 1 was committed and that of client 2 undone, which
    // leaves one.
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 1);
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.ITEM")), 1);
}

TEST_F(BlockTest, AFailingBlockLeavesNoChange)
{
    // The DELETE succeeds before the INSERT hits the existing client 1, so there is a real change
    // to take back when the error is raised.
    const QString failing = QStringLiteral("BEGIN DELETE FROM ZELTA.ITEM; "
                                           "INSERT INTO ZELTA.CLIENTE VALUES (1, 'Repetido', NULL); END;");
    session->execute(QStringLiteral("INSERT INTO ZELTA.ITEM VALUES (1, 1, 1)"));
    expectOraError([&] { session->execute(failing); }, ora::UniqueConstraint);
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.ITEM")), 1);

    // Inside a caller's transaction, only the block's own work is undone.
    session->startTransaction();
    // Client 2 is the one removed, since client 1 must remain for the block to fail on its key
    // again.
    session->execute(QStringLiteral("DELETE FROM ZELTA.CLIENTE WHERE CODIGO = 2"));
    expectOraError([&] { session->execute(failing); }, ora::UniqueConstraint);
    EXPECT_TRUE(session->inTransaction());
    session->commit();
    // The item deleted by the block is back, while the caller's own delete survived the error and
    // was committed.
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.ITEM")), 1);
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 1);
}

TEST_F(BlockTest, VariablesAndUnboundNames)
{
    // The variable keeps its value across loop passes and is then used inside an SQL statement: 0
    // + 1 + 2 = 3.
    session->execute(
        QStringLiteral("DECLARE total NUMBER := 0; BEGIN\n"
                       "  FOR r IN (SELECT codigo FROM zelta.cliente) LOOP total := total + r.codigo; END LOOP;\n"
                       "  INSERT INTO zelta.item VALUES (total, NULL, NULL);\nEND;"));
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT ID FROM ZELTA.ITEM")), Value(3));
    // A bind with no value stops the block with an error that names it, instead of being taken as
    // NULL.
    expectOraError([&] { session->execute(QStringLiteral("BEGIN DELETE FROM ZELTA.ITEM WHERE ID = :ID; END;")); },
                   ora::NotAllVariablesBound, QStringLiteral(":ID"));
}

TEST_F(BlockTest, CheckPreparesEveryStatementWithoutRunning)
{
    const QString block = QStringLiteral("BEGIN FOR r IN (SELECT codigo FROM zelta.cliente) LOOP "
                                         "DELETE FROM zelta.cliente WHERE codigo = r.codigo; END LOOP; "
                                         "ZELTA.PKG_ZELTA.SET_EMPRESA(:e); END;");
    // No value is given for :e, and that is no error here, because check only prepares the
    // statements.
    session->check(block);
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 2);
    EXPECT_TRUE(server->routines().calls().isEmpty());
    // Names are still resolved: an unknown table and an undeclared procedure both fail at check
    // time.
    EXPECT_THROW(session->check(QStringLiteral("BEGIN DELETE FROM zelta.nada; END;")), DatabaseError);
    EXPECT_THROW(session->check(QStringLiteral("BEGIN ZELTA.PKG_NADA.FAZ; END;")), DatabaseError);
}

} // namespace
} // namespace zelta::db::testing

// The session: reading rows, binds, errors in the server's form, transactions, the statement
// cache, stored routines, logins and the statement log.
#include "DbFixture.h"
#include "platform/db/Transaction.h"
#include "platform/sql/Catalog.h"
#include "platform/sql/Translator.h"

#include <QDir>

#include <sqlite3.h>
#include <thread>

namespace zelta::db::testing {
namespace {

using SessionTest = DbTest;

TEST_F(SessionTest, CursorReportsColumnsAndTypedValues)
{
    createClients(*session);
    // Only client 1 gets a birth date. Client 2 keeps NULL, so the same column is read below once
    // as a date and once as a null.
    session->execute(QStringLiteral("UPDATE ZELTA.CLIENTE SET NASCIMENTO = :D WHERE CODIGO = 1"),
                     {{QStringLiteral("D"), QDateTime(QDate(1990, 5, 17), QTime(8, 30))}});

    Cursor cursor = session->select(
        QStringLiteral("SELECT CODIGO, NOME, NASCIMENTO, 2.5 \"Meio\" FROM ZELTA.CLIENTE ORDER BY CODIGO"));
    ASSERT_EQ(cursor.columnCount(), 4);
    EXPECT_EQ(cursor.column(0).name, QStringLiteral("CODIGO"));
    EXPECT_EQ(cursor.column(0).declaredType, QStringLiteral("NUMBER"));
    EXPECT_EQ(cursor.column(1).declaredType, QStringLiteral("VARCHAR2(30)"));
    // The declared length is reported as a number beside the type text, 30 for VARCHAR2(30).
    EXPECT_EQ(cursor.column(1).size, 30);
    EXPECT_TRUE(cursor.column(2).isDate);
    EXPECT_FALSE(cursor.column(1).isDate);
    // A quoted alias keeps its letters as written, while the unquoted CODIGO comes back in upper
    // case.
    EXPECT_EQ(cursor.column(3).name, QStringLiteral("Meio"));
    // The key and the NOT NULL column take no NULL; an expression may.
    EXPECT_EQ((std::vector<bool>{cursor.column(0).notNull, cursor.column(1).notNull, cursor.column(2).notNull,
                                 cursor.column(3).notNull}),
              (std::vector<bool>{true, true, false, false}));

    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(cursor.type(0), ValueType::Integer);
    EXPECT_EQ(cursor.value(0), Value(1));
    EXPECT_EQ(cursor.text(1), QStringLiteral("Ana"));
    EXPECT_EQ(cursor.type(2), ValueType::Date);
    EXPECT_EQ(cursor.value(2).toDateTime(), QDateTime(QDate(1990, 5, 17), QTime(8, 30)));
    // As text a date has the fixed form year-month-day with the time to the second, the same form
    // the raw row read gives in the next test.
    EXPECT_EQ(cursor.text(2), QStringLiteral("1990-05-17 08:30:00"));
    EXPECT_EQ(cursor.real(3), 2.5);
    ASSERT_TRUE(cursor.next());
    EXPECT_TRUE(cursor.isNull(2));
    EXPECT_EQ(cursor.type(2), ValueType::Null);
    EXPECT_FALSE(cursor.next());
    // Once next() has returned false there is no current row, so a read must throw and not repeat
    // the last row's value.
    EXPECT_THROW(cursor.value(0), DatabaseError);
}

// A reader of whole rows gets what a read per column gets, for every kind of value.
TEST_F(SessionTest, CursorReadsAWholeRowAsItsColumnsReadOneByOne)
{
    createClients(*session);
    session->execute(QStringLiteral("UPDATE ZELTA.CLIENTE SET NASCIMENTO = :D WHERE CODIGO = 1"),
                     {{QStringLiteral("D"), QDateTime(QDate(1990, 5, 17), QTime(8, 30))}});
    // The length is passed explicitly because the bytes hold a zero; taken as a C string they
    // would end after the first byte.
    const QByteArray bytes("\x01\x00\x02", 3);
    Cursor cursor = session->select(QStringLiteral("SELECT CODIGO, NOME, NASCIMENTO, 2.5 \"Meio\", :B \"Bytes\", "
                                                   "NULL \"Nada\" FROM ZELTA.CLIENTE ORDER BY CODIGO"),
                                    {{QStringLiteral("B"), bytes}});
    // readRow gets a bare pointer, so the caller must provide one RawValue per column, here six.
    std::vector<RawValue> row(size_t(cursor.columnCount()));
    ASSERT_TRUE(cursor.next());
    cursor.readRow(row.data());
    EXPECT_EQ(row[0].type, ValueType::Integer);
    EXPECT_EQ(row[0].integer, 1);
    EXPECT_EQ(row[1].type, ValueType::Text);
    // The comparison reads the cursor's current row, so it has to come before the following
    // next().
    EXPECT_EQ(row[1].bytes, cursor.utf8(1));
    EXPECT_EQ(row[2].type, ValueType::Date);
    EXPECT_EQ(row[2].bytes, QByteArrayView("1990-05-17 08:30:00"));
    EXPECT_EQ(row[3].type, ValueType::Double);
    EXPECT_EQ(row[3].real, 2.5);
    EXPECT_EQ(row[4].type, ValueType::Blob);
    EXPECT_EQ(row[4].bytes, QByteArrayView(bytes));
    EXPECT_EQ(row[5].type, ValueType::Null);
    ASSERT_TRUE(cursor.next());
    // The same buffer is filled again on purpose. Client 2 has no birth date, so element 2 must
    // change from Date to Null.
    cursor.readRow(row.data());
    EXPECT_EQ(row[2].type, ValueType::Null); // a value of the row before is not left behind
    EXPECT_EQ(row[0].integer, 2);
    EXPECT_FALSE(cursor.next());
    EXPECT_THROW(cursor.readRow(row.data()), DatabaseError);
}

TEST_F(SessionTest, BindsAreCaseInsensitiveRepeatedAndTyped)
{
    createClients(*session);
    // ":Codigo" twice, given once as "codigo"; ":1" by number; extra binds are ignored.
    Cursor cursor =
        session->select(QStringLiteral("SELECT NOME FROM ZELTA.CLIENTE WHERE CODIGO = :Codigo "
                                       "OR CODIGO = :Codigo + :1 ORDER BY CODIGO"),
                        {{QStringLiteral("codigo"), 1}, {QStringLiteral(":1"), 1}, {QStringLiteral("UNUSED"), 9}});
    // With both binds equal to 1 the condition reads CODIGO = 1 OR CODIGO = 1 + 1, which finds
    // clients 1 and 2. Had :1 been bound as text to be joined, or the second :Codigo left empty,
    // Bruno would be absent.
    QStringList names;
    while (cursor.next())
        names << cursor.text(0);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruno")}));
    // Colons inside literals are no binds.
    EXPECT_EQ(session
                  ->selectValue(QStringLiteral("SELECT 'NF: ' || :X || TO_CHAR(SYSDATE, ' HH24:MI') FROM DUAL"),
                                {{QStringLiteral("X"), 12}})
                  .toText()
                  .left(7),
              QStringLiteral("NF: 12 "));

    // An empty text binds NULL, as Oracle stores it.
    session->execute(QStringLiteral("CREATE TABLE ZELTA.NOTA (TEXTO VARCHAR2(10))"));
    // A null QString and an empty one are different values in Qt, but both must arrive as NULL.
    // That is why the count below is 2.
    session->execute(QStringLiteral("INSERT INTO ZELTA.NOTA VALUES (:T)"), {{QStringLiteral("T"), QString()}});
    session->execute(QStringLiteral("INSERT INTO ZELTA.NOTA VALUES (:T)"), {{QStringLiteral("T"), QStringLiteral("")}});
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA.NOTA WHERE TEXTO IS NULL")), Value(2));

    // Numbers bind as numbers; a whole double is a whole NUMBER. A date binds as its stored text.
    const QString echo = QStringLiteral("SELECT :V FROM DUAL");
    // The double 3.0 must compare equal to the integer Value(3), while 2.5 keeps its fraction.
    EXPECT_EQ(session->selectValue(echo, {{QStringLiteral("V"), 3.0}}), Value(3));
    EXPECT_EQ(session->selectValue(echo, {{QStringLiteral("V"), 2.5}}), Value(2.5));
    // The stored form ends at whole seconds, so the 250 milliseconds are dropped and not rounded
    // or written out.
    EXPECT_EQ(session->selectValue(echo, {{QStringLiteral("V"), QDateTime(QDate(2024, 1, 31), QTime(10, 0, 5, 250))}}),
              Value("2024-01-31 10:00:05"));
}

TEST_F(SessionTest, DatesAndNumbersReadAsTextInTheSessionFormats)
{
    // The format is set directly on the session's state, and the statements that follow must pick
    // it up from there.
    session->state().dateFormat = QStringLiteral("DD/MM/YYYY");
    createClients(*session);
    session->execute(QStringLiteral("UPDATE ZELTA.CLIENTE SET NASCIMENTO = :D WHERE CODIGO = 1"),
                     {{QStringLiteral("D"), QDateTime(QDate(1990, 5, 17), QTime(8, 30))}});
    // Runs one search condition and returns the matching names. The condition becomes part of the
    // SQL text, while the pattern goes in as the bind :P, so each condition passed here must use
    // that name.
    const auto names = [&](const char *condition, const QString &pattern) {
        Cursor cursor =
            session->select(QStringLiteral("SELECT NOME FROM ZELTA.CLIENTE WHERE ") + QLatin1String(condition),
                            {{QStringLiteral("P"), pattern}});
        QStringList out;
        while (cursor.next())
            out << cursor.text(0);
        return out;
    };
    // The lookup's "Contendo" search on a date column, in upper case and as typed.
    EXPECT_EQ(names("Upper(\"NASCIMENTO\") LIKE :P", QStringLiteral("%/05/1990%")), QStringList{QStringLiteral("Ana")});
    // LIKE sees the date as 17/05/1990, so a pattern beginning with the day matches although the
    // database stores the year first.
    EXPECT_EQ(names("\"NASCIMENTO\" LIKE :P", QStringLiteral("17/05%")), QStringList{QStringLiteral("Ana")});
    // The counterpart: a pattern in the stored form must find nothing under DD/MM/YYYY. A match
    // would mean that the raw stored text was being compared.
    EXPECT_EQ(names("\"NASCIMENTO\" LIKE :P", QStringLiteral("1990-05%")), QStringList());
    // A number as Oracle writes it: ".5", never "0.5"; a whole value without ".0".
    session->execute(QStringLiteral("CREATE TABLE ZELTA.MEDIDA (VALOR NUMBER)"));
    session->execute(QStringLiteral("INSERT INTO ZELTA.MEDIDA VALUES (0.5)"));
    session->execute(QStringLiteral("INSERT INTO ZELTA.MEDIDA VALUES (12.0)"));
    // The value 0.5 must read as .5, so the pattern .5 counts 1 and 0.5 counts 0. The value 12.0
    // must read as 12 for %2 to match; read as 12.0 it would end in 0.
    const QString search = QStringLiteral("SELECT COUNT(*) FROM ZELTA.MEDIDA WHERE VALOR LIKE :P");
    EXPECT_EQ(session->selectValue(search, {{QStringLiteral("P"), QStringLiteral(".5")}}), Value(1));
    EXPECT_EQ(session->selectValue(search, {{QStringLiteral("P"), QStringLiteral("0.5")}}), Value(0));
    EXPECT_EQ(session->selectValue(search, {{QStringLiteral("P"), QStringLiteral("%2")}}), Value(1));
    // The first of the two characters is the decimal mark and the second the group mark, so the
    // same stored 0.5 now reads as ,5.
    session->state().numericCharacters = QStringLiteral(",.");
    EXPECT_EQ(session->selectValue(search, {{QStringLiteral("P"), QStringLiteral(",5")}}), Value(1));

    // || writes a date in the session's date format, whichever it is when the statement runs.
    const QString concat = QStringLiteral("SELECT 'Nasc. ' || NASCIMENTO FROM ZELTA.CLIENTE WHERE CODIGO = 1");
    EXPECT_EQ(session->selectValue(concat), Value("Nasc. 17/05/1990"));
    // The statement text is the one just run, so a format fixed when the text was first translated
    // would still give 17/05/1990. The new format also brings out the time, 08:30, which the old
    // one left off.
    session->state().dateFormat = QStringLiteral("DD-MM-YYYY HH24:MI");
    EXPECT_EQ(session->selectValue(concat), Value("Nasc. 17-05-1990 08:30"));
}

// Under the installation's NLS settings a text bind converts to the type it meets, once, when it
// is bound; a DATE column takes nothing but dates.
TEST_F(SessionTest, BoundTextConvertsToTheTypeItMeetsAndDateColumnsHoldOnlyDates)
{
    session->state().numericCharacters = QStringLiteral(",.");
    session->state().dateFormat = QStringLiteral("DD/MM/YYYY");
    createClients(*session);
    // Both binds are text. The first meets a DATE column and becomes 17 May 1990 at midnight; the
    // second meets a NUMBER column and, with the comma as decimal mark, becomes 1, so client 1 is
    // updated.
    session->execute(
        QStringLiteral("UPDATE ZELTA.CLIENTE SET NASCIMENTO = :D WHERE CODIGO = :C"),
        {{QStringLiteral("D"), QStringLiteral("17/05/1990")}, {QStringLiteral("C"), QStringLiteral("1,0")}});
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT NASCIMENTO FROM ZELTA.CLIENTE WHERE CODIGO = 1")),
              Value(QDateTime(QDate(1990, 5, 17), QTime(0, 0))));
    const QString byBirth = QStringLiteral("SELECT NOME FROM ZELTA.CLIENTE WHERE NASCIMENTO = :D");
    // The text becomes a date before the comparison. Compared as it stands, 17/05/1990 would not
    // equal the stored form, which starts with the year.
    EXPECT_EQ(session->selectValue(byBirth, {{QStringLiteral("D"), QStringLiteral("17/05/1990")}}), Value("Ana"));
    // Text in the stored form gets no special treatment: it has to follow the session's format
    // like other text. 1843 is Oracle's code for a month that is not valid.
    expectOraError([&] { session->selectValue(byBirth, {{QStringLiteral("D"), QStringLiteral("1990-05-17")}}); }, 1843);
    // A number has no conversion to a date, so this is a type error, 932, and not a search that
    // finds nothing.
    expectOraError([&] { session->selectValue(byBirth, {{QStringLiteral("D"), 5}}); }, 932);
    expectOraError(
        [&] {
            // The point is the group mark under these settings, so 1.0 is no valid number, though
            // 1,0 was accepted above.
            session->selectValue(QStringLiteral("SELECT NOME FROM ZELTA.CLIENTE WHERE CODIGO = :C"),
                                 {{QStringLiteral("C"), QStringLiteral("1.0")}});
        },
        ora::InvalidNumber);
    // What no conversion made a date is refused, naming the column.
    expectOraError([&] { session->execute(QStringLiteral("UPDATE ZELTA.CLIENTE SET NASCIMENTO = 5")); }, 932,
                   QStringLiteral("NASCIMENTO"));
    // DOBRO doubles its argument, so this assigns the number 4. The value comes from a routine
    // call and not from a literal, and the column must refuse it just the same.
    expectOraError([&] { session->execute(QStringLiteral("UPDATE ZELTA.CLIENTE SET NASCIMENTO = ZELTA.DOBRO(2)")); },
                   932, QStringLiteral("NASCIMENTO"));
    // Text of the statement converts in the session's date format.
    expectOraError(
        [&] { session->execute(QStringLiteral("UPDATE ZELTA.CLIENTE SET NASCIMENTO = ZELTA.DOBRO(2) || 'x'")); }, 1858);
}

TEST_F(SessionTest, ArithmeticOnABindFollowsTheBoundValue)
{
    const QDateTime day(QDate(2024, 1, 31), QTime(10, 0));
    // Puts the expression into a SELECT from DUAL and passes both binds. Expressions that use only
    // :D may leave :E at its default, since binds a statement does not mention are ignored.
    const auto value = [&](const char *expression, const Value &d, const Value &e = Value()) {
        return session->selectValue(QStringLiteral("SELECT %1 FROM DUAL").arg(QLatin1String(expression)),
                                    {{QStringLiteral("D"), d}, {QStringLiteral("E"), e}});
    };
    // A number added to a date counts days, so + 1 moves from 31 January to 1 February and keeps
    // the time of 10:00.
    EXPECT_EQ(value(":D + 1", day), Value("2024-02-01 10:00:00"));
    // Half a day is twelve hours, which takes 10:00 to 22:00 on the same date. The number may also
    // stand on the left.
    EXPECT_EQ(value("0.5 + :D", day), Value("2024-01-31 22:00:00"));
    // Going back 31 days from 31 January crosses the year and lands on 31 December 2023.
    EXPECT_EQ(value(":D - 31", day), Value("2023-12-31 10:00:00"));
    // The difference of two dates is a plain number of days. The second date lies two days
    // earlier, so the result is 2 and not a date.
    EXPECT_EQ(value(":D - :E", day, day.addDays(-2)), Value(2));
    // This is the text used for the date above, now bound to a number. The meaning of + must
    // therefore follow the value of each run and cannot be fixed for the statement text.
    EXPECT_EQ(value(":D + 1", 5), Value(6));
    EXPECT_EQ(value(":D - :E", 2.5, 1), Value(1.5));
    // A null operand gives a null result, whatever type the bind might have had.
    EXPECT_EQ(value(":D + 1", Value()), Value());
    // Two dates can be subtracted but not added, and the sum has an error code of its own, 975.
    expectOraError([&] { value(":D + :E", day, day); }, 975);
    // A date can have a number taken from it, but not the reverse.
    expectOraError([&] { value(":D - :E", 1, day); }, 932);
    // Text beside a number is converted to a number. The letters abc cannot be, hence 1722,
    // Oracle's invalid number.
    expectOraError([&] { value(":D + 1", QStringLiteral("abc")); }, 1722);
    // Beside a date, a bind's type cannot wait for its value: the statement says which it is.
    expectOraError([&] { value("SYSDATE - :D", 1); }, 932, QStringLiteral("TO_NUMBER"));
}

TEST_F(SessionTest, UnboundBindIsAnErrorNamingIt)
{
    createClients(*session);
    // The error comes from select() itself, before a row is asked for, so a caller need not call
    // next() to learn of a missing bind.
    expectOraError([&] { session->select(QStringLiteral("SELECT * FROM ZELTA.CLIENTE WHERE CODIGO = :CHAVE")); },
                   ora::NotAllVariablesBound, QStringLiteral(":CHAVE"));
    expectOraError(
        [&] {
            session->execute(QStringLiteral("UPDATE ZELTA.CLIENTE SET NOME = :NOME WHERE CODIGO = :CODIGO"),
                             {{QStringLiteral("NOME"), QStringLiteral("x")}});
        },
        ora::NotAllVariablesBound, QStringLiteral(":CODIGO"));
    // Had the missing :CODIGO been taken as NULL the update would have passed quietly, finding no
    // row. The error above and the unchanged name together show that nothing ran.
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT NOME FROM ZELTA.CLIENTE WHERE CODIGO = 1")), Value("Ana"));
}

// A NUL never cuts a statement short: whatever the text and however it reaches the session (run,
// check, a block), it is refused with its place and nothing runs. "\\0" in a case is the NUL.
TEST_F(SessionTest, ATextHoldingANulIsRefusedAndRunsNothing)
{
    createClients(*session);
    const struct
    {
        const char *id;
        const char *text;
        const char *where;
    } cases[] = {
        {"comment", "UPDATE ZELTA.CLIENTE SET NOME = 'X' /* \\0 */ WHERE CODIGO = 1", "line 1, column 40"},
        {"line comment", "DELETE FROM ZELTA.CLIENTE -- \\0\nWHERE CODIGO = 1", "line 1, column 30"},
        {"between tokens", "DELETE FROM ZELTA.CLIENTE\\0 WHERE CODIGO = 1", "line 1, column 26"},
        {"string literal", "UPDATE ZELTA.CLIENTE SET NOME = 'X\\0Y' WHERE CODIGO = 1", "line 1, column 35"},
        {"quoted identifier", "UPDATE ZELTA.CLIENTE SET \"NOME\\0\" = 'X'", "line 1, column 31"},
        {"block", "BEGIN\n  DELETE FROM ZELTA.CLIENTE /* \\0 */ WHERE CODIGO = 1;\nEND;", "line 2, column 32"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        // The table writes the NUL as a backslash and a zero because fromUtf8 on a C string stops
        // at a real one. The replacement puts the real character in afterwards.
        const QString text = QString::fromUtf8(c.text).replace(QLatin1String("\\0"), QString(QChar(u'\0')));
        // Lines and columns count from 1. In the case "between tokens" the text up to CLIENTE is
        // 25 characters long, so the NUL stands at column 26; in the block the count starts again
        // on the second line.
        const QString expected = QStringLiteral("invalid character U+0000 (NUL) at ") + QString::fromUtf8(c.where);
        expectOraError([&] { session->check(text); }, ora::InvalidCharacter, expected);
        for (int attempt = 0; attempt < 2; ++attempt) // the refusal is not cached away
            expectOraError([&] { session->execute(text); }, ora::InvalidCharacter, expected);
    }
    // Cut at the NUL, the DELETE cases would lose their WHERE and empty the table, and the comment
    // case would rename every client to X. The two checks rule out both.
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 2);
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA.CLIENTE WHERE NOME = 'X'")), Value(0));
}

// A value longer than the database stores in one column is an error naming its bind, never a NULL
// stored in its place; the statement changes nothing.
TEST_F(SessionTest, AValuePastTheLengthLimitIsRefusedNamingItsBind)
{
    session->execute(
        QStringLiteral("CREATE TABLE ZELTA.ANEXO (ID NUMBER PRIMARY KEY, NOME VARCHAR2(4000), ARQUIVO BLOB)"));
    session->execute(QStringLiteral("INSERT INTO ZELTA.ANEXO (ID, NOME) VALUES (1, 'a')"));
    // Lowers the limit for this connection, so that values of 101, one past it, are enough to go
    // over. It comes after the set-up, which therefore runs under the usual limit.
    sqlite3_limit(session->handle(), SQLITE_LIMIT_LENGTH, 100);
    const struct
    {
        const char *id;
        const char *statement;
        Value value;
    } cases[] = {
        {"blob into a new row", "INSERT INTO ZELTA.ANEXO (ID, ARQUIVO) VALUES (2, :V)", Value(QByteArray(101, 'x'))},
        {"blob into a row", "UPDATE ZELTA.ANEXO SET ARQUIVO = :V WHERE ID = 1", Value(QByteArray(101, 'x'))},
        {"text", "UPDATE ZELTA.ANEXO SET NOME = :V WHERE ID = 1", Value(QString(101, u'y'))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        try {
            session->execute(QString::fromUtf8(c.statement), {{QStringLiteral("V"), c.value}});
            // Reached only if the statement did not throw. Without this line a value stored
            // against the limit would let the case pass unnoticed.
            ADD_FAILURE() << "stored";
        } catch (const DatabaseError &error) {
            // The whole message is compared: SQLite's own wording followed by the name of the bind
            // that was too long.
            EXPECT_EQ(error.message(), QStringLiteral("string or blob too big (:V)"));
        }
    }
    // Puts the whole state into one text: 1 row, name a, and length 0 for the file that was never
    // stored. A new row 2 or a changed name would alter the result.
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(*) || NOME || NVL(LENGTH(ARQUIVO), 0) FROM "
                                                  "ZELTA.ANEXO GROUP BY NOME")),
              Value(QStringLiteral("1a0")));
}

TEST_F(SessionTest, SqliteErrorsComeBackInOracleForm)
{
    createClients(*session);
    session->execute(QStringLiteral("CREATE TABLE ZELTA.PEDIDO (ID NUMBER PRIMARY KEY, "
                                    "CODIGO_CLIENTE NUMBER REFERENCES ZELTA.CLIENTE (CODIGO), "
                                    "VALOR NUMBER CONSTRAINT CK_VALOR CHECK (VALOR >= 0))"));
    // This order is what makes the deletion of client 1 fail below. Its value 0 lies exactly on
    // the edge that CHECK (VALOR >= 0) still accepts.
    session->execute(QStringLiteral("INSERT INTO ZELTA.PEDIDO VALUES (10, 1, 0)"));

    // The statements run one after another on the same tables, which works because each of them
    // must fail and change nothing. A NULL has two codes: one for an INSERT and 1407 for an
    // UPDATE, though SQLite reports the same kind of constraint failure for both.
    const struct
    {
        const char *statement;
        int oraCode;
        const char *fragment;
    } cases[] = {
        {"INSERT INTO ZELTA.CLIENTE VALUES (1, 'Outra', NULL)", ora::UniqueConstraint,
         "unique constraint (ZELTA.CLIENTE.CODIGO) violated"},
        {"INSERT INTO ZELTA.CLIENTE (CODIGO) VALUES (3)", ora::CannotInsertNull,
         "cannot insert NULL into (\"ZELTA\".\"CLIENTE\".\"NOME\")"},
        {"UPDATE ZELTA.CLIENTE SET NOME = NULL WHERE CODIGO = 1", 1407,
         "cannot update (\"ZELTA\".\"CLIENTE\".\"NOME\")"},
        {"INSERT INTO ZELTA.PEDIDO VALUES (11, 99, 0)", ora::IntegrityParentMissing, "parent key not found"},
        {"UPDATE ZELTA.PEDIDO SET VALOR = -1", 2290, "check constraint (CK_VALOR) violated"},
        {"DELETE FROM ZELTA.CLIENTE WHERE CODIGO = 1", ora::IntegrityChildFound, "child record found"},
        {"SELECT 1 / 0 FROM DUAL", ora::DivisorIsZero, "divisor is equal to zero"},
        {"CREATE TABLE ZELTA.CLIENTE (A NUMBER)", 955, "name is already used by an existing object (ZELTA.CLIENTE)"},
        // Index keys that read the session: the clock, the session's date format, a stored routine.
        {"CREATE INDEX ZELTA.IX_CLIENTE_DIA ON ZELTA.CLIENTE (NVL(NASCIMENTO, TRUNC(SYSDATE)))", 1743,
         "only pure functions can be indexed"},
        {"CREATE INDEX ZELTA.IX_CLIENTE_DIA ON ZELTA.CLIENTE (TO_CHAR(NASCIMENTO))", 1743,
         "only pure functions can be indexed"},
        {"CREATE INDEX ZELTA.IX_CLIENTE_DIA ON ZELTA.CLIENTE (ZELTA.DOBRO(CODIGO))", 1743,
         "only pure functions can be indexed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        expectOraError([&] { session->execute(QString::fromUtf8(c.statement)); }, c.oraCode,
                       QString::fromUtf8(c.fragment));
    }
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 2); // each failed statement changed nothing
}

TEST_F(SessionTest, TextLongerThanItsColumnIsRefusedNamingTheColumn)
{
    // The three limited columns cover VARCHAR2, CHAR and NVARCHAR2. Tipo is created in quotes, so
    // the error text must keep its mixed case.
    session->execute(QStringLiteral("CREATE TABLE ZELTA.NOTA (ID NUMBER PRIMARY KEY, SIGLA VARCHAR2(3), "
                                    "\"Tipo\" CHAR(1) DEFAULT 'A' NOT NULL, OBS NVARCHAR2(4))"));
    session->execute(QStringLiteral("INSERT INTO ZELTA.NOTA (ID) VALUES (1)"));
    const QString sigla = QStringLiteral("\"ZELTA\".\"NOTA\".\"SIGLA\"");

    // The order of the cases matters: the last one updates row 2, which the first one inserted.
    // Width counts characters, not bytes: 'ção' takes 5 bytes in UTF-8 but is 3 characters and
    // fits, while 'ãção' has 4 and does not. A number is measured by its text, so 1234 counts as
    // 4.
    const struct
    {
        const char *statement;
        QString column; // empty: accepted
        int actual;
        int maximum;
    } cases[] = {
        {"INSERT INTO ZELTA.NOTA (ID, SIGLA) VALUES (2, 'abc')", {}, 0, 0},
        {"INSERT INTO ZELTA.NOTA (ID, SIGLA) VALUES (3, 'abcd')", sigla, 4, 3},
        {"INSERT INTO ZELTA.NOTA (ID, SIGLA, OBS) VALUES (4, NULL, NULL)", {}, 0, 0},
        {"INSERT INTO ZELTA.NOTA (ID, SIGLA) VALUES (5, 'ção')", {}, 0, 0},
        {"INSERT INTO ZELTA.NOTA (ID, SIGLA) VALUES (6, 'ãção')", sigla, 4, 3},
        {"INSERT INTO ZELTA.NOTA (ID, SIGLA) VALUES (7, 1234)", sigla, 4, 3},
        {"INSERT INTO ZELTA.NOTA (ID, \"Tipo\") VALUES (8, 'AB')", QStringLiteral("\"ZELTA\".\"NOTA\".\"Tipo\""), 2, 1},
        {"UPDATE ZELTA.NOTA SET OBS = 'ábcd' WHERE ID = 1", {}, 0, 0},
        {"UPDATE ZELTA.NOTA SET OBS = 'ábcde' WHERE ID = 1", QStringLiteral("\"ZELTA\".\"NOTA\".\"OBS\""), 5, 4},
        {"UPDATE ZELTA.NOTA SET SIGLA = SIGLA || 'x' WHERE ID = 2", sigla, 4, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        const QString statement = QString::fromUtf8(c.statement);
        // An empty column marks a statement that must succeed; its two zero lengths are not looked
        // at.
        if (c.column.isEmpty()) {
            EXPECT_NO_THROW(session->execute(statement));
            continue;
        }
        expectOraError([&] { session->execute(statement); }, ora::ValueTooLarge,
                       QStringLiteral("value too large for column %1 (actual: %2, maximum: %3)")
                           .arg(c.column)
                           .arg(c.actual)
                           .arg(c.maximum));
    }
    // A bound value is held to the same width, and a refused UPDATE leaves the row as it was.
    expectOraError(
        [&] {
            session->execute(QStringLiteral("UPDATE ZELTA.NOTA SET SIGLA = :S WHERE ID = 2"),
                             {{QStringLiteral("S"), QStringLiteral("wxyz")}});
        },
        ora::ValueTooLarge, sigla);
    // Row 2 was the target of two refused updates, one to 'abcx' and one to the bound 'wxyz', and
    // must still hold its first value.
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT SIGLA FROM ZELTA.NOTA WHERE ID = 2")), Value("abc"));
    // This row took 'ábcd', exactly 4 characters, and then refused the 5 of 'ábcde', so the
    // accepted text must remain.
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT OBS FROM ZELTA.NOTA WHERE ID = 1")), Value("ábcd"));
    // The rows kept are 1 from the set-up and 2, 4 and 5 from the accepted inserts. The refused 3,
    // 6, 7 and 8 must have left nothing.
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.NOTA")), 4);
}

TEST_F(SessionTest, UnknownObjectsAreNamed)
{
    createClients(*session);
    // Whichever layer notices first (translator or SQLite), the error names the object.
    const struct
    {
        const char *statement;
        int oraCode;
        const char *name;
    } cases[] = {
        {"SELECT NOME_ERRADO FROM ZELTA.CLIENTE", ora::InvalidIdentifier, "NOME_ERRADO"},
        {"SELECT * FROM ZELTA.NAO_EXISTE", ora::TableNotFound, "NAO_EXISTE"},
        {"SELECT ZELTA.PKG_NADA.FUNCAO(1) FROM DUAL", ora::InvalidIdentifier, "FUNCAO"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        // select() alone has to raise the error, with no row read. For the unknown package call
        // the name expected is that of the function, FUNCAO.
        expectOraError([&] { session->select(QString::fromUtf8(c.statement)); }, c.oraCode, QString::fromUtf8(c.name));
    }
}

TEST_F(SessionTest, ConnectionPrivateTablesAreFoundAndStayPrivate)
{
    // What a server does when it sets a session up: a TEMP table only this connection sees.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("private.db"));
    auto first = Session::open(path);
    auto second = Session::open(path);
    // The table is made through the raw SQLite handle under its stored name, schema and table
    // joined by two underscores. The session's own execute() takes no part, so the table must be
    // found without having been announced.
    for (Session *s : {first.get(), second.get()})
        ASSERT_EQ(sqlite3_exec(s->handle(), "CREATE TEMP TABLE ZELTA__CLAUSULA_IN (CHAVE NUMBER, NUMERO NUMBER)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    // The statement uses the Oracle name, which has to resolve to the temporary table made above.
    first->execute(QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5)"));
    EXPECT_EQ(first->selectValue(QStringLiteral("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0")), Value(5));
    // The second connection has a table of the same name, so the query works there, but it must be
    // empty. A count of 1 would mean the two connections shared it.
    EXPECT_EQ(count(*second, QStringLiteral("ZELTA.CLAUSULA_IN")), 0);
}

TEST_F(SessionTest, AWriterThatWaitsPastTheTimeoutNamesWhatItWaitedFor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("busy.db"));
    auto holder = Session::open(path);
    auto waiter = Session::open(path);
    holder->execute(QStringLiteral("CREATE TABLE ZELTA.T (ID NUMBER)"));
    holder->execute(QStringLiteral("CREATE SEQUENCE ZELTA.SQ_T"));
    // The row matters to the last check: NEXTVAL is evaluated per row, so selecting it from an
    // empty table would draw no number and wait for nothing.
    holder->execute(QStringLiteral("INSERT INTO ZELTA.T (ID) VALUES (1)"));
    holder->startTransaction(); // holds the write lock until the end of the test
    holder->execute(QStringLiteral("INSERT INTO ZELTA.T (ID) VALUES (2)"));

    // The rows do not conflict, but SQLite lets one connection at a time write to a file. The wait
    // ends in 54, Oracle's resource busy, with the table named.
    expectOraError([&] { waiter->execute(QStringLiteral("INSERT INTO ZELTA.T (ID) VALUES (3)")); }, 54,
                   QStringLiteral("(ZELTA.T)"));
    // A SELECT has to write as well when it draws a number, so it meets the same lock. The error
    // must name the sequence it was advancing and not the table it reads.
    expectOraError([&] { waiter->selectValue(QStringLiteral("SELECT ZELTA.SQ_T.NEXTVAL FROM ZELTA.T")); }, 54,
                   QStringLiteral("(ZELTA.SQ_T)"));
}

TEST_F(SessionTest, TransactionsCommitRollBackAndGuardNesting)
{
    createClients(*session);
    EXPECT_FALSE(session->inTransaction());
    session->commit();   // nothing open: no-op
    session->rollback(); // nothing open: no-op

    session->startTransaction();
    EXPECT_TRUE(session->inTransaction());
    // A second start is refused, but the transaction already open must survive the error: the
    // delete and the rollback that follow still belong to it.
    EXPECT_THROW(session->startTransaction(), DatabaseError);
    session->execute(QStringLiteral("DELETE FROM ZELTA.CLIENTE WHERE CODIGO = 1"));
    session->rollback();
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 2);

    session->startTransaction();
    session->execute(QStringLiteral("DELETE FROM ZELTA.CLIENTE WHERE CODIGO = 1"));
    session->commit();
    session->rollback(); // after the commit: nothing to undo
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 1);
}

TEST_F(SessionTest, TransactionGuardEndsOnlyWhatItStarted)
{
    createClients(*session);
    const auto deleteClient = [&](int codigo) {
        session->execute(QStringLiteral("DELETE FROM ZELTA.CLIENTE WHERE CODIGO = :C"),
                         {{QStringLiteral("C"), codigo}});
    };

    // Its own transaction: rolled back when an error unwinds it, committed when asked.
    try {
        // The guard's destructor does the work here: the error leaves the block before a commit,
        // so the unwinding has to roll back and bring client 1 back.
        Transaction transaction(*session);
        EXPECT_TRUE(transaction.isOwn());
        deleteClient(1);
        throw DatabaseError(0, QStringLiteral("failed"));
    } catch (const DatabaseError &) {
    }
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 2);
    {
        Transaction transaction(*session);
        deleteClient(1);
        // Without this call the end of the block would undo the delete, as it did in the block
        // above.
        transaction.commit();
    }
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 1);

    // Inside the caller's transaction: neither its commit nor its unwinding ends the caller's.
    session->startTransaction();
    {
        // A transaction is already open, so this guard joins it and does not own it. Its commit()
        // must leave the delete pending for the caller to decide.
        Transaction transaction(*session);
        EXPECT_FALSE(transaction.isOwn());
        deleteClient(2);
        transaction.commit();
    }
    {
        Transaction unwound(*session);
        // In this plain nesting an explicit rollback must not end the caller's transaction either,
        // as the check after the block shows.
        unwound.rollback();
    }
    EXPECT_TRUE(session->inTransaction());
    session->rollback();
    // Client 1 was deleted for good earlier. Client 2 comes back because the joined guard's commit
    // did not make its delete permanent.
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 1);
}

TEST_F(SessionTest, SavepointGuardUndoesOnlyItsOwnWorkInsideTheCallersTransaction)
{
    createClients(*session);
    const auto deleteClient = [&](int codigo) {
        session->execute(QStringLiteral("DELETE FROM ZELTA.CLIENTE WHERE CODIGO = :C"),
                         {{QStringLiteral("C"), codigo}});
    };

    session->startTransaction();
    deleteClient(1); // the caller's work
    try {
        // With Savepoint the guard still does not own the transaction, but unlike the plain kind
        // it can undo the work done since it was made.
        Transaction guard(*session, Transaction::Nesting::Savepoint);
        EXPECT_FALSE(guard.isOwn());
        deleteClient(2);
        {
            Transaction inner(*session, Transaction::Nesting::Savepoint);
            inner.commit(); // released: its work belongs to the outer guard again
        }
        // Unwinding goes back to the outer guard's savepoint. The inner guard's earlier commit()
        // must not stand in the way of that, nor may the rollback reach the delete made before the
        // guard.
        throw DatabaseError(0, QStringLiteral("failed"));
    } catch (const DatabaseError &) {
    }
    EXPECT_TRUE(session->inTransaction());
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 1); // client 2 back, client 1 still gone
    {
        // The same delete, now committed, stays once the guard is gone, so the count falls to 0
        // while the caller's transaction is still open.
        Transaction kept(*session, Transaction::Nesting::Savepoint);
        deleteClient(2);
        kept.commit();
    }
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 0);
    session->rollback(); // the owner still decides about all of it
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 2);

    // Outside a transaction the savepoint guard behaves as the plain one.
    {
        Transaction own(*session, Transaction::Nesting::Savepoint);
        EXPECT_TRUE(own.isOwn());
        // There is no commit, and with no outer transaction the guard owns this one, so the end of
        // the block rolls the delete back.
        deleteClient(1);
    }
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 2);
}

TEST_F(SessionTest, TwoSessionsSeeEachOthersWorkOnlyAfterCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.db"));
    auto first = Session::open(path);
    auto second = Session::open(path);
    createClients(*first);
    EXPECT_EQ(count(*second, QStringLiteral("ZELTA.CLIENTE")), 2);

    first->startTransaction();
    first->execute(QStringLiteral("INSERT INTO ZELTA.CLIENTE VALUES (3, 'Carla', NULL)"));
    // The reader must neither fail on the open write transaction nor see its new row: it still
    // counts 2 while the writer itself counts 3.
    EXPECT_EQ(count(*second, QStringLiteral("ZELTA.CLIENTE")), 2);
    EXPECT_EQ(count(*first, QStringLiteral("ZELTA.CLIENTE")), 3);
    first->commit();
    EXPECT_EQ(count(*second, QStringLiteral("ZELTA.CLIENTE")), 3);
}

TEST_F(SessionTest, SameTextOpenTwiceUsesTwoStatements)
{
    createClients(*session);
    const QString text = QStringLiteral("SELECT CODIGO FROM ZELTA.CLIENTE ORDER BY CODIGO");
    Cursor outer = session->select(text);
    ASSERT_TRUE(outer.next());
    {
        // A prepared SQLite statement holds a single position. While outer is on its first row,
        // the same text must therefore get a second statement; sharing one would move or reset the
        // outer cursor.
        Cursor inner = session->select(text);
        ASSERT_TRUE(inner.next());
        ASSERT_TRUE(inner.next());
        EXPECT_EQ(inner.integer(0), 2);
    }
    EXPECT_EQ(outer.integer(0), 1); // untouched by the inner cursor
    // The inner cursor has been destroyed by now. The outer one must go on from its own place, to
    // row 2.
    ASSERT_TRUE(outer.next());
    EXPECT_EQ(outer.integer(0), 2);
    // After both finished, the text runs again from the cache.
    EXPECT_EQ(session->selectValue(text), Value(1));
}

TEST_F(SessionTest, CursorOutlivingItsSessionFailsCleanly)
{
    createClients(*session);
    Cursor cursor = session->select(QStringLiteral("SELECT CODIGO FROM ZELTA.CLIENTE"));
    // Destroys the session while the cursor is still alive. The cursor must notice this and throw
    // instead of stepping a statement whose connection is gone.
    session.reset();
    EXPECT_THROW(cursor.next(), DatabaseError);
}

TEST_F(SessionTest, StoredFunctionsRunInSqlAndCanBeReplaced)
{
    // The stored function reads this field of the session's state, so the value set here comes
    // back through SQL.
    session->state().company = 7;
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA EMPRESA FROM DUAL")), Value(7));
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT ZELTA.DOBRO(21) FROM DUAL")), Value(42));

    // DOBRO has already run once in this session, so the replacement must also take effect where
    // the old function was in use.
    server->routines().addFunction(
        QStringLiteral("ZELTA.DOBRO"), sql::TypeHint::Number,
        [](Session &, const QList<Value> &) -> Value { throw DatabaseError(20001, QStringLiteral("canned failure")); });
    // The exception starts inside a routine that SQLite calls in the middle of a statement. Its
    // code and text must still reach the caller unchanged.
    expectOraError([&] { session->selectValue(QStringLiteral("SELECT ZELTA.DOBRO(1) FROM DUAL")); }, 20001,
                   QStringLiteral("canned failure"));
    // This has to be an assertion that stops the test, because last() on an empty list is not
    // allowed.
    ASSERT_FALSE(server->routines().calls().isEmpty());
    EXPECT_EQ(server->routines().calls().last().name, QStringLiteral("ZELTA.DOBRO"));
    // The call is recorded with its argument even though the routine ended in an exception.
    EXPECT_EQ(server->routines().calls().last().arguments, QList<Value>{Value(1)});

    // A function added after the session opened is found as well.
    server->routines().addFunction(QStringLiteral("ZELTA.NOVA"), sql::TypeHint::Text,
                                   [](Session &, const QList<Value> &) { return Value("n"); });
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT ZELTA.NOVA() FROM DUAL")), Value("n"));
}

TEST_F(SessionTest, LogInChecksThePasswordAndNeverLogsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("login.db"));
    server->createSchema(*Session::open(path)); // creates the file
    // The file exists and the user is a known one, so what is refused here is the password alone.
    expectOraError([&] { Session::logIn(path, QStringLiteral("alice"), QStringLiteral("wrong")); }, ora::InvalidLogon,
                   QStringLiteral("invalid username/password; logon denied"));
    // A login never creates a database.
    EXPECT_THROW(Session::logIn(dir.filePath(QStringLiteral("missing.db")), QStringLiteral("alice"),
                                QStringLiteral("wonderland")),
                 DatabaseError);
    // An error alone would not be proof, since opening an SQLite file can create it before
    // something else fails.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.db"))));

    auto alice = Session::logIn(path, QStringLiteral("alice"), QStringLiteral("wonderland"));
    // The name was typed in lower case. The session, the server and USER in SQL must all hold it
    // in upper case.
    EXPECT_EQ(alice->state().user, QStringLiteral("ALICE"));
    EXPECT_EQ(server->lastUser, QStringLiteral("ALICE"));
    EXPECT_EQ(alice->selectValue(QStringLiteral("SELECT USER FROM DUAL")), Value("ALICE"));

    // The refused attempt comes first because its password must stay out of the log as well; the
    // loop below looks for both.
    expectOraError([&] { alice->execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY badpass")); },
                   ora::RoleNotGranted);
    alice->execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY rolepass"));
    EXPECT_EQ(alice->state().role, QStringLiteral("ZELTA_USER"));
    // The bind is passed in lower case although the statement writes it in upper case, so its
    // value has to be hidden whatever the letter case.
    alice->selectValue(QStringLiteral("SELECT COUNT(*) FROM DUAL WHERE :SENHA_AUTENTICACAO IS NOT NULL"),
                       {{QStringLiteral("senha_autenticacao"), QStringLiteral("mailsecret")}});
    for (const LoggedStatement &entry : alice->log().entries()) {
        EXPECT_FALSE(entry.oracleText.contains(QLatin1String("rolepass")));
        EXPECT_FALSE(entry.oracleText.contains(QLatin1String("badpass")));
        for (const auto &[name, value] : entry.binds.entries())
            EXPECT_NE(value.toText(), QStringLiteral("mailsecret")) << name.toStdString();
    }
}

TEST_F(SessionTest, LogMasksRolePasswordsAndSecretBinds)
{
    // The password is masked bare or in quotes, where it may contain a space, and a closing
    // semicolon stays. The last case has the word IDENTIFIED only inside a literal and must come
    // through untouched.
    const struct
    {
        const char *text;
        const char *masked;
    } cases[] = {
        {"SET ROLE ZELTA_USER IDENTIFIED BY abc123", "SET ROLE ZELTA_USER IDENTIFIED BY ***"},
        {"set role zelta_user identified by \"Two Words\";", "set role zelta_user identified by ***;"},
        {"SELECT 'IDENTIFIED' FROM DUAL", "SELECT 'IDENTIFIED' FROM DUAL"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatementLog::maskSecrets(QString::fromUtf8(c.text)), QString::fromUtf8(c.masked)) << c.text;

    StatementLog log;
    // Binds are masked by name: Senha and USER_PASSWORD lose their values and NOME keeps its own.
    // USER_PASSWORD does not occur in the statement, yet it is masked all the same.
    log.record(QStringLiteral("UPDATE X SET A = :SENHA, B = :NOME"), QString(),
               {{QStringLiteral("Senha"), QStringLiteral("s3")},
                {QStringLiteral("NOME"), QStringLiteral("Ana")},
                {QStringLiteral("USER_PASSWORD"), QStringLiteral("p4")}});
    const Binds &binds = log.entries().at(0).binds;
    EXPECT_EQ(binds.value(QStringLiteral("SENHA")), Value("***"));
    EXPECT_EQ(binds.value(QStringLiteral("USER_PASSWORD")), Value("***"));
    EXPECT_EQ(binds.value(QStringLiteral("NOME")), Value("Ana"));
}

TEST_F(SessionTest, OpeningSetsUpTheSessionThroughTheServer)
{
    // The fixture's session accounts for this first set-up, so the count is 1 before the test
    // opens anything itself.
    EXPECT_EQ(server->sessionsSetUp, 1);
    EXPECT_EQ(session->state().user, QStringLiteral("ZELTA"));
    // A second session on the same database must go through the set-up again, as that is done per
    // session and not per database.
    auto other = Session::open(memoryPath(), QStringLiteral("bruno"));
    EXPECT_EQ(server->sessionsSetUp, 2);
    EXPECT_EQ(other->state().user, QStringLiteral("BRUNO"));
}

TEST_F(SessionTest, CatalogResolvesSchemasAndFollowsChangesOfOtherSessions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalog.db"));
    // Both sessions are opened before the tables exist, so whatever the second one knows of them
    // it must have learned later.
    auto first = Session::open(path);
    auto second = Session::open(path);
    createClients(*first);
    // The same table name in two schemas makes the bare name ambiguous for the lookup further
    // down.
    first->execute(QStringLiteral("CREATE TABLE ZELTA_VEN.PARAMETROS (A NUMBER)"));
    first->execute(QStringLiteral("CREATE TABLE ZELTA_PCP.PARAMETROS (B NUMBER)"));

    // The second session learns of the new tables on its next statement.
    EXPECT_EQ(count(*second, QStringLiteral("CLIENTE")), 2);
    // The count just above must come first: running a statement is what brings this session's
    // catalog up to date.
    const sql::Catalog &catalog = second->catalog();
    EXPECT_EQ(catalog.resolveTable(QStringLiteral("ZELTA"), QStringLiteral("CLIENTE")),
              QStringLiteral("ZELTA__CLIENTE"));
    EXPECT_EQ(catalog.resolveTable(QString(), QStringLiteral("CLIENTE")), QStringLiteral("ZELTA__CLIENTE"));
    EXPECT_EQ(catalog.resolveTable(QString(), QStringLiteral("PARAMETROS")), QString()); // two schemas have it
    // A schema that lacks the table gives an empty result and does not fall back to the CLIENTE of
    // another schema, though the bare name alone would find it.
    EXPECT_EQ(catalog.resolveTable(QStringLiteral("ZELTA_FIN"), QStringLiteral("CLIENTE")), QString());
    EXPECT_EQ(catalog.columns(QStringLiteral("ZELTA__CLIENTE")),
              (QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("NASCIMENTO")}));
    // Column names are looked up without regard to case, and the answer is the declared type DATE.
    EXPECT_EQ(catalog.columnType(QStringLiteral("ZELTA__CLIENTE"), QStringLiteral("nascimento")),
              QStringLiteral("DATE"));
    EXPECT_TRUE(catalog.isFunction(QStringLiteral("ZELTA.DOBRO")));
    EXPECT_TRUE(catalog.isProcedure(QStringLiteral("ZELTA.PKG_ZELTA.SET_EMPRESA")));
    // Functions and procedures are kept apart: DOBRO is known as a function and so must not count
    // as a procedure.
    EXPECT_FALSE(catalog.isProcedure(QStringLiteral("ZELTA.DOBRO")));
}

// A one-column index, like Oracle's, keeps no row whose column is null: a search by value goes through it, a
// search for the null rows reads the table, and both find every row they should.
TEST_F(SessionTest, OneColumnIndexHoldsOnlyTheRowsWhoseColumnIsSet)
{
    createClients(*session);
    const QDateTime born(QDate(1990, 5, 17), QTime(0, 0));
    // Carla is the one client with a birth date; Ana and Bruno keep NULL, which gives the index
    // one row to hold and two to leave out.
    session->execute(QStringLiteral("INSERT INTO ZELTA.CLIENTE VALUES (3, 'Carla', :D)"),
                     {{QStringLiteral("D"), born}});
    session->execute(QStringLiteral("CREATE INDEX ZELTA.IX_CLIENTE_NASCIMENTO ON ZELTA.CLIENTE (NASCIMENTO)"));
    // Translates the query, asks SQLite how it would run it, and joins the descriptions of the
    // steps, which stand in column 3 of EXPLAIN QUERY PLAN. The plan is read without running the
    // query, so :D needs no value.
    const auto plan = [this](const char *condition) {
        const QString text =
            session->translate(QStringLiteral("SELECT NOME FROM ZELTA.CLIENTE WHERE ") + QLatin1String(condition))
                .sqliteText;
        sqlite3_stmt *statement = nullptr;
        const QByteArray explain = "EXPLAIN QUERY PLAN " + text.toUtf8();
        sqlite3_prepare_v2(session->handle(), explain.constData(), -1, &statement, nullptr);
        QString steps;
        while (sqlite3_step(statement) == SQLITE_ROW)
            steps += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 3)));
        // The statement was prepared on the session's own connection, outside its control, and has
        // to be released here.
        sqlite3_finalize(statement);
        return steps;
    };
    EXPECT_TRUE(plan("NASCIMENTO = :D").contains(QLatin1String("IX_CLIENTE_NASCIMENTO")));
    // The null rows are not in the index, so a plan that used it for this search would find
    // nothing. The count after it confirms that both are found.
    EXPECT_FALSE(plan("NASCIMENTO IS NULL").contains(QLatin1String("IX_CLIENTE_NASCIMENTO")));
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA.CLIENTE WHERE NASCIMENTO IS NULL")),
              Value(2));
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT NOME FROM ZELTA.CLIENTE WHERE NASCIMENTO = :D"),
                                   {{QStringLiteral("D"), born}}),
              Value(QStringLiteral("Carla")));
}

TEST_F(SessionTest, CheckPreparesWithoutRunning)
{
    createClients(*session);
    // :C has no value, and that is accepted here, because a check prepares the statement and runs
    // nothing. The same text passed to execute() without a bind would be an error.
    session->check(QStringLiteral("DELETE FROM ZELTA.CLIENTE WHERE CODIGO = :C"));
    EXPECT_EQ(count(*session, QStringLiteral("ZELTA.CLIENTE")), 2);
    // An unknown column is noticed while preparing, so a check reports it too.
    EXPECT_THROW(session->check(QStringLiteral("SELECT X FROM ZELTA.CLIENTE")), DatabaseError);
}

} // namespace
} // namespace zelta::db::testing

namespace zelta::db::testing {
namespace {

// Text comparisons and result names as Oracle gives them: LIKE minds case, UPPER knows accents,
// unquoted names come back upper case and quoted aliases keep theirs.
TEST_F(SessionTest, TextAndNamesFollowOracle)
{
    createClients(*session);
    session->execute(QStringLiteral("INSERT INTO ZELTA.CLIENTE VALUES (3, 'ação', NULL)"));
    // By default SQLite's LIKE ignores case for ASCII letters, and 'a%' would then also find Ana.
    // Its own UPPER changes only ASCII letters, so 'ação' would not become 'AÇÃO'. These cases
    // fail if either default is left in place.
    const struct
    {
        const char *condition;
        qint64 expected;
    } cases[] = {
        {"nome LIKE 'a%'", 1},        // only 'ação', not 'Ana'
        {"nome LIKE 'A%'", 1},        // only 'Ana'
        {"UPPER(nome) LIKE 'A%'", 2}, // both
        {"UPPER(nome) = 'AÇÃO'", 1},  {"LOWER(nome) = 'ação'", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(session->selectValue(QStringLiteral("select count(*) from zelta.cliente where ") +
                                       QString::fromUtf8(c.condition)),
                  Value(c.expected))
            << c.condition;

    // The condition 1 = 0 returns no row, and the names are read without calling next(): they
    // belong to the statement, not to a row.
    Cursor cursor = session->select(
        QStringLiteral("select codigo, nome apelido, sysdate \"Data\", c.nome from zelta.cliente c where 1 = 0"));
    QStringList names;
    for (int i = 0; i < cursor.columnCount(); ++i)
        names << cursor.column(i).name;
    // The unquoted alias is put in upper case and the quoted one is kept. For c.nome the name is
    // that of the column alone, without the table alias.
    EXPECT_EQ(names, (QStringList{QStringLiteral("CODIGO"), QStringLiteral("APELIDO"), QStringLiteral("Data"),
                                  QStringLiteral("NOME")}));
}

} // namespace
} // namespace zelta::db::testing

// A reader kept open by a session that outlives its thread's list of readers (a dataset in static or
// thread-local storage, destroyed as the program or the thread ends after that list) leaves the freed
// list alone as it goes.
TEST(PendingReaderLifetime, AReaderGoneAfterItsThreadsListLeavesTheListAlone)
{
    // A separate thread makes its end part of the test: its thread-local objects are destroyed as
    // it finishes, and join() waits for that.
    std::thread([] {
        struct Late
        {
            std::unique_ptr<zelta::db::Session> session;
            // The body of a destructor runs before the members are destroyed, so the session is
            // still alive for the call inside.
            ~Late()
            {
                // The pointer is empty if the session was not opened; otherwise the reader is
                // taken out under the same key, this object's address, that it was added with.
                if (session)
                    session->removePendingReader(this);
            }
        };
        thread_local Late late; // made before the thread's list, so destroyed after it
        late.session = zelta::db::Session::open(QStringLiteral("memory:late_reader"));
        late.session->execute(QStringLiteral("CREATE TABLE LATE_READER (N NUMBER)"));
        // The cursor is local to the function and goes before the thread-local objects do. What
        // outlives the thread's list is the session held by late.
        const zelta::db::Cursor cursor = late.session->select(QStringLiteral("SELECT N FROM LATE_READER"));
        // Registering the reader is what brings the thread's list into use, after late was made.
        // Thread-local objects are destroyed in reverse order, so the list goes first and the
        // removal in the destructor above then runs without it. The test passes if the thread ends
        // without a crash.
        late.session->addPendingReader(&late, cursor, [] {});
    }).join();
}

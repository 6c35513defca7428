// The translations run on SQLite with the Oracle functions, on a small fixture, and give what
// Oracle gives: outer-join chains, neutralised outer joins, ROWNUM, NULL ordering, DECODE, the
// empty string, division and date arithmetic.
#include "platform/db/DatabaseError.h"
#include "platform/db/OracleFunctions.h"
#include "platform/sql/Translator.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelta::sql {
namespace {

// The catalog of a SQLite database, read from its schema.
class SqliteCatalog : public Catalog
{
public:
    // Borrows the connection, which must stay open as long as the catalog is used. Nothing is
    // cached: each lookup queries the schema again, so a table created by one statement is visible
    // to the next.
    explicit SqliteCatalog(sqlite3 *db) : m_db(db) {}

    // Returns the SQLite name of a table or view, or an empty string when there is no match or no
    // single match.
    QString resolveTable(const QString &schema, const QString &name) const override
    {
        const QStringList tables = strings("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')", 0);
        if (!schema.isEmpty())
            return tables.contains(sqliteName(schema + u'.' + name)) ? sqliteName(schema + u'.' + name) : QString();
        // An exact match goes first, which is how DUAL, created without a schema, is found.
        if (tables.contains(name))
            return name;
        // An unqualified name is matched against the end of the stored names, where two
        // underscores separate schema and table. CLIENTE finds the table of ZELTA_FIN. The same
        // table name in two schemas gives two matches and so resolves to nothing rather than to an
        // arbitrary one.
        const QStringList found = tables.filter(QRegularExpression(QStringLiteral("__%1$").arg(name)));
        return found.size() == 1 ? found.front() : QString();
    }
    QStringList columns(const QString &table) const override
    {
        // Field 1 of a table_info row is the column name, and field 2, used in columnType, is its
        // declared type.
        return strings(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table).toUtf8(), 1);
    }
    QString columnType(const QString &table, const QString &column) const override
    {
        const QStringList names = columns(table);
        const QStringList types = strings(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table).toUtf8(), 2);
        return types.value(names.indexOf(column));
    }
    // The fixture has no stored functions, procedures or sequences. Built-ins used by the tests,
    // such as NVL and DECODE, therefore have to be recognised without the catalog.
    bool isFunction(const QString &) const override { return false; }
    TypeHint functionType(const QString &) const override { return TypeHint::Unknown; }
    bool isProcedure(const QString &) const override { return false; }
    bool isSequence(const QString &) const override { return false; }

private:
    // Collects one field of every result row. If the SQL can't be prepared the statement stays
    // null, stepping it yields no row and finalizing it does nothing, so the caller gets an empty
    // list.
    QStringList strings(const QByteArray &sql, int column) const
    {
        QStringList out;
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
        sqlite3_finalize(statement);
        return out;
    }
    sqlite3 *m_db;
};

// A fixed session, so that results depending on SYSDATE are the same on every run. The decimal
// character comes first in numericCharacters, hence a comma.
class Clock : public FunctionContext
{
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 1, 31), QTime(10, 0)); }
    QString user() const override { return QStringLiteral("ZELTA"); }
    QString numericCharacters() const override { return QStringLiteral(",."); }
    // The fixture's date literals are written in this format; text converts to a DATE through it.
    QString dateFormat() const override { return QStringLiteral("YYYY-MM-DD HH24:MI:SS"); }
};

class TranslatorOnSqlite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new in-memory database for each test, so no test sees another's rows.
        sqlite3_open(":memory:", &m_db);
        // Has to precede the statements below, since SQLite looks functions up when it prepares a
        // statement. The clock is passed by address; as a fixture member it outlives the
        // connection closed in TearDown.
        registerOracleFunctions(m_db, &m_clock);
        for (
            const char *statement : {
                "CREATE TABLE DUAL (DUMMY VARCHAR2(1))",
                "INSERT INTO DUAL VALUES ('X')",
                "CREATE TABLE ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA NUMBER, CODIGO_CLIENTE NUMBER, ID_CONTRATO NUMBER, "
                "DATA_CRIACAO DATE, PREVISAO_ENTREGA DATE)",
                "CREATE TABLE ZELTA_FIN.CLIENTE (CODIGO_CLIENTE NUMBER, RAZAO_SOCIAL VARCHAR2(60), ID_ENTIDADE NUMBER)",
                "CREATE TABLE ZELTA_VEN.ENTIDADE (ID_ENTIDADE NUMBER, ID_PAIS NUMBER)",
                "CREATE TABLE ZELTA_FIS.PAIS (ID_PAIS NUMBER, DESCRICAO VARCHAR2(60))",
                "CREATE TABLE ZELTA_FIN.CONTRATO_CAMBIO (ID_CONTRATO NUMBER, CODIGO_BANCO NUMBER)",
                // order 1: full chain; order 2: its client's entity is missing; order 3: no client
                "INSERT INTO ZELTA_VEN.ORDEM_VENDA VALUES (1, 10, 100, '2024-01-31 10:00:00', '2024-02-02 10:00:00')",
                "INSERT INTO ZELTA_VEN.ORDEM_VENDA VALUES (2, 20, 101, '2024-01-30 08:00:00', NULL)",
                "INSERT INTO ZELTA_VEN.ORDEM_VENDA VALUES (3, NULL, NULL, NULL, NULL)",
                "INSERT INTO ZELTA_FIN.CLIENTE VALUES (10, 'ACME', 1000)",
                "INSERT INTO ZELTA_FIN.CLIENTE VALUES (20, 'BETA', 2000)",
                "INSERT INTO ZELTA_VEN.ENTIDADE VALUES (1000, 1)",
                "INSERT INTO ZELTA_FIS.PAIS VALUES (1, 'BRASIL')",
                "INSERT INTO ZELTA_FIN.CONTRATO_CAMBIO VALUES (100, 5)",
                "INSERT INTO ZELTA_FIN.CONTRATO_CAMBIO VALUES (101, 6)",
                // sheet 1 holds material 10 and sheet 2, which holds 20 and 30; sheets 7 and 8 hold each other
                "CREATE TABLE ZELTA_PCP.FICHA_TECNICA_ITEM (ID_FICHA_TECNICA NUMBER, CODIGO_MATERIAL NUMBER, "
                "ID_FICHA_TECNICA_COMPONENTE NUMBER)",
                "INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM VALUES (1, 10, NULL)",
                "INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM VALUES (1, 11, 2)",
                "INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM VALUES (2, 20, NULL)",
                "INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM VALUES (2, 30, NULL)",
                "INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM VALUES (3, 40, NULL)",
                "INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM VALUES (7, 70, 8)",
                "INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM VALUES (8, 80, 7)",
            }) {
            // The fixture goes through the translator as well, so its tables get the same SQLite
            // names that the queries later resolve to. Each CREATE must come before its INSERTs,
            // because the catalog reads the live schema.
            rows(statement);
        }
    }
    void TearDown() override { sqlite3_close(m_db); }

    // The rows of an Oracle statement, columns joined with "|", NULL as empty.
    QStringList rows(const char *oracle)
    {
        const SqliteCatalog catalog(m_db);
        const Translation t = translate(QString::fromUtf8(oracle), catalog);
        sqlite3_stmt *statement = nullptr;
        // SQL that SQLite rejects here is a translation fault and is recorded as a test failure.
        // Errors while stepping are thrown instead, so a test can expect them.
        if (sqlite3_prepare_v2(m_db, t.sqliteText.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(m_db) << " in " << t.sqliteText.toStdString();
            return {};
        }
        QStringList out;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                columns << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)));
            out << columns.join(u'|');
        }
        // The message is read before finalizing, as a later call on the connection may replace it.
        // The throw waits until after, because an unfinalized statement would keep sqlite3_close
        // from closing the database.
        const QString error = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(statement);
        if (!error.isEmpty())
            throw db::DatabaseError(0, error);
        return out;
    }

    Clock m_clock;
    sqlite3 *m_db = nullptr;
};

// In the first query order 2 finds client BETA but no entity 2000, so only the country is empty;
// order 3 has no client and loses both names. In the last, contract 101 has bank 6: the join finds
// no match and order 2 keeps its row with an empty bank. Treated as a filter, the constant would
// drop orders 2 and 3.
TEST_F(TranslatorOnSqlite, OuterJoinsGiveOraclesRows)
{
    // Optional tables listed before the preserved one, markers on both sides, a three-level chain.
    EXPECT_EQ(rows("select o.id_ordem_venda, cl.razao_social, p.descricao "
                   "from zelta_fis.pais p, zelta_ven.entidade e, zelta_fin.cliente cl, zelta_ven.ordem_venda o "
                   "where o.codigo_cliente = cl.codigo_cliente(+) and cl.id_entidade = e.id_entidade(+) "
                   "and p.id_pais(+) = e.id_pais order by o.id_ordem_venda"),
              (QStringList{QStringLiteral("1|ACME|BRASIL"), QStringLiteral("2|BETA|"), QStringLiteral("3||")}));
    // A plain predicate on the optional table makes the join inner, as in Oracle.
    EXPECT_EQ(rows("select o.id_ordem_venda from zelta_ven.ordem_venda o, zelta_fin.cliente c "
                   "where c.codigo_cliente(+) = o.codigo_cliente and c.razao_social = 'ACME'"),
              QStringList{QStringLiteral("1")});
    // A constant with (+) belongs to the join, not to the filter.
    EXPECT_EQ(
        rows("select o.id_ordem_venda, cb.codigo_banco from zelta_ven.ordem_venda o, zelta_fin.contrato_cambio cb "
             "where cb.id_contrato(+) = o.id_contrato and cb.codigo_banco(+) = 5 order by 1"),
        (QStringList{QStringLiteral("1|5"), QStringLiteral("2|"), QStringLiteral("3|")}));
}

TEST_F(TranslatorOnSqlite, RownumAndNullOrdering)
{
    // Oracle applies ROWNUM before ORDER BY, so which order comes back is not defined and only the
    // row count is checked.
    EXPECT_EQ(
        rows("select id_ordem_venda from zelta_ven.ordem_venda where rownum = 1 order by id_ordem_venda desc").size(),
        1);
    EXPECT_EQ(rows("select x from (select 1 x from dual union all select 2 from dual) where rownum = 1"),
              QStringList{QStringLiteral("1")});
    // Oracle puts NULL last when ascending and first when descending. SQLite does the opposite by
    // default, so the translation must state the placement. The row with NULL shows up as an empty
    // string.
    EXPECT_EQ(rows("select codigo_cliente from zelta_ven.ordem_venda order by codigo_cliente"),
              (QStringList{QStringLiteral("10"), QStringLiteral("20"), QString()}));
    EXPECT_EQ(rows("select codigo_cliente from zelta_ven.ordem_venda order by codigo_cliente desc"),
              (QStringList{QString(), QStringLiteral("20"), QStringLiteral("10")}));
}

TEST_F(TranslatorOnSqlite, ExpressionsKeepOraclesMeaning)
{
    // DECODE counts two NULLs as equal, so order 3 gives 'none'. A comparison with "=" would let
    // it fall through to 'other'.
    EXPECT_EQ(
        rows(
            "select decode(codigo_cliente, null, 'none', 10, 'ten', 'other') from zelta_ven.ordem_venda order by id_ordem_venda"),
        (QStringList{QStringLiteral("ten"), QStringLiteral("other"), QStringLiteral("none")}));
    // Untranslated, SQLite would differ in each column: '' is not NULL there, joining with NULL
    // gives NULL, 7 / 2 is 3, and || binds tighter than +, making the last one 1 + '23' = 24.
    // Oracle adds first and then joins, giving 33.
    EXPECT_EQ(rows("select nvl('', 'empty'), 'a' || '' || null || 5, 7 / 2, 1 + 2 || 3 from dual"),
              QStringList{QStringLiteral("empty|a5|3.5|33")});
    EXPECT_EQ(rows("select count(1) from dual where '' is null"), QStringList{QStringLiteral("1")});
    // Plain SQLite returns NULL for a division by zero, so the error must be raised on purpose.
    EXPECT_THROW(rows("select 1 / 0 from dual"), db::DatabaseError);
    // SQLite accepts no parentheses around the parts of a UNION, and the final ORDER BY must still
    // sort the combined rows.
    EXPECT_EQ(rows("(select 1 x from dual) union all (select 2 from dual) order by 1 desc"),
              (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
}

TEST_F(TranslatorOnSqlite, DateArithmeticWorksOnDates)
{
    // Dates are stored as text, on which SQLite's own + would work with the leading 2024 only. One
    // day after 31 January 10:00 is 1 February 10:00, the two dates lie 2 days apart, and the
    // clock's day at midnight minus 31 is 31 December 2023.
    EXPECT_EQ(
        rows("select to_char(o.data_criacao + 1, 'DD/MM/YYYY HH24:MI'), o.previsao_entrega - o.data_criacao, "
             "to_char(trunc(sysdate) - 31, 'DD/MM/YYYY') from zelta_ven.ordem_venda o where o.id_ordem_venda = 1"),
        QStringList{QStringLiteral("01/02/2024 10:00|2|31/12/2023")});
}

// The first walk starts with materials 10 and 11 at level 1; 11 leads to sheet 2 and so to 20 and
// 30 at level 2. Filtering out 11 before the walk would lose both of them. In the second, the rows
// of sheet 2 have no component, and NULL matches no sheet, so the count stays at 2.
TEST_F(TranslatorOnSqlite, ConnectByWalksTheTreeFromItsRoots)
{
    // Two levels below sheet 1, with LEVEL; WHERE filters after the walk; sheet 3 is never reached.
    EXPECT_EQ(rows("select fti.codigo_material, level from zelta_pcp.ficha_tecnica_item fti "
                   "where fti.codigo_material <> 11 start with fti.id_ficha_tecnica = 1 "
                   "connect by prior fti.id_ficha_tecnica_componente = fti.id_ficha_tecnica order by 1"),
              (QStringList{QStringLiteral("10|1"), QStringLiteral("20|2"), QStringLiteral("30|2")}));
    // Unqualified names, CONNECT BY written first, PRIOR on the right, joined from an outer query.
    EXPECT_EQ(rows("select count(*) from (select codigo_material from zelta_pcp.ficha_tecnica_item "
                   "connect by id_ficha_tecnica = prior id_ficha_tecnica_componente start with id_ficha_tecnica = 2)"),
              QStringList{QStringLiteral("2")});
}

// Sheet 7 leads to 8 and 8 back to 7, a walk that would never end without loop detection.
TEST_F(TranslatorOnSqlite, ConnectByLoopIsOra01436)
{
    try {
        rows("select codigo_material from zelta_pcp.ficha_tecnica_item start with id_ficha_tecnica = 7 "
             "connect by prior id_ficha_tecnica_componente = id_ficha_tecnica");
        FAIL() << "a loop was walked";
    } catch (const db::DatabaseError &error) {
        // The error arises while stepping, and rows() throws it with code 0, so the Oracle number
        // can only be checked in the text.
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String("ORA-01436"))) << error.what();
    }
}

} // namespace
} // namespace zelta::sql

// The translator's behaviour: Oracle text in, SQLite text out, by topic. Errors are in
// test_translator_errors.cpp.
#include "tests/platform/sql/TranslatorCases.h"

namespace zelta::sql::test {
namespace {

// SQLite has no Oracle schemas, so schema and object are joined with two underscores into one
// name, and unquoted names are folded to upper case. A table written without an alias gets its own
// name as alias; otherwise a qualifier such as ORDEM_VENDA.DESCRICAO would no longer match the
// longer table name.
TEST(TranslatorNames, MapSchemasTablesColumnsAndBinds)
{
    // In N4 the query gives no schema, and the translator finds ZELTA_VEN for it. N3 drops the
    // schema from the column because the alias already identifies the table. N7 adds empty
    // parentheses, since SQLite would read the bare name as a column. N9 passes the sequence name
    // as a string with its dot, the form that CREATE SEQUENCE also reports. Text in quotes or
    // comments is copied unchanged, so the colons in N6 start no bind.
    const TextCase cases[] = {
        {"N1 table without alias keeps its name as alias", "select id_ordem_venda from zelta_ven.ordem_venda",
         "SELECT ID_ORDEM_VENDA FROM ZELTA_VEN__ORDEM_VENDA AS ORDEM_VENDA"},
        {"N2 alias kept", "select o.id_ordem_venda from zelta_ven.ordem_venda o",
         "SELECT O.ID_ORDEM_VENDA FROM ZELTA_VEN__ORDEM_VENDA O"},
        {"N3 schema.table.column", "select zelta_ven.ordem_venda.descricao from zelta_ven.ordem_venda",
         "SELECT ORDEM_VENDA.DESCRICAO FROM ZELTA_VEN__ORDEM_VENDA AS ORDEM_VENDA"},
        {"N4 unqualified table name as qualifier", "select ordem_venda.descricao from ordem_venda",
         "SELECT ORDEM_VENDA.DESCRICAO FROM ZELTA_VEN__ORDEM_VENDA AS ORDEM_VENDA"},
        {"N5 binds in upper case", "select 1 x from dual where :Situacao = 'AB' or :1 = 2",
         "SELECT 1 X FROM DUAL WHERE :SITUACAO = 'AB' OR :1 = 2"},
        {"N6 strings, quoted names and comments untouched",
         "select 'HH24:MI' fmt, 'a -- b' \"Código\" /* :x */ from dual -- :y",
         "SELECT 'HH24:MI' FMT, 'a -- b' \"Código\" /* :x */ FROM DUAL -- :y"},
        {"N7 package function without parentheses", "select nvl(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT from DUAL",
         "SELECT ORA_NVL(ZELTA__PKG_ZELTA__GET_NO_INSERT(),0) NO_INSERT FROM DUAL"},
        {"N8 schema function with a table-name qualifier",
         "select razao_social from zelta.empresa where zelta.permissao_empresa(empresa.codigo_empresa) = 1",
         "SELECT RAZAO_SOCIAL FROM ZELTA__EMPRESA AS EMPRESA WHERE ZELTA__PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"},
        {"N9 sequences", "select zelta_ven.sq_ordem_venda.nextval seq, zelta_ven.SQ_ORDEM_VENDA.CurrVal c from dual",
         "SELECT ORA_NEXTVAL('ZELTA_VEN.SQ_ORDEM_VENDA') SEQ, ORA_CURRVAL('ZELTA_VEN.SQ_ORDEM_VENDA') C FROM DUAL"},
        {"N10 SYSDATE and USER", "SELECT SYSDATE \"Data\", user \"USER\" FROM DUAL",
         "SELECT ORA_SYSDATE() \"Data\", ORA_USER() \"USER\" FROM DUAL"},
        {"N11 a name that is an SQLite keyword is quoted", "select t.key from zelta.clausula_in t",
         "SELECT T.\"KEY\" FROM ZELTA__CLAUSULA_IN T"},
        {"N12 correlated subquery sees the outer table name",
         "select (select count(1) from zelta_ven.ordem_venda_item i where i.id_ordem_venda = ordem_venda.id_ordem_venda) n "
         "from zelta_ven.ordem_venda",
         "SELECT (SELECT COUNT(1) FROM ZELTA_VEN__ORDEM_VENDA_ITEM I WHERE I.ID_ORDEM_VENDA = ORDEM_VENDA.ID_ORDEM_VENDA) N "
         "FROM ZELTA_VEN__ORDEM_VENDA AS ORDEM_VENDA"},
        {"N13 DUAL with an alias", "select 1 x from dual t", "SELECT 1 X FROM DUAL T"},
        {"N14 comments before commas stay", "select 1 a /*1*/, nvl(2 /*2*/, 3) b from dual d /*3*/, dual e",
         "SELECT 1 A /*1*/, ORA_NVL(2 /*2*/, 3) B FROM DUAL D /*3*/, DUAL E"},
    };
    expectTexts(cases);
}

// Callers supply bind values by name, so a name that is used twice must be listed once.
TEST(TranslatorNames, ListsBindsOnceInOrderOfFirstUse)
{
    const FakeCatalog catalog;
    // :Chave and :CHAVE fold to the same name and give one entry at the first position. The colon
    // in 'x:y' and the :z in the comment are not binds. A numbered bind is listed by its digits,
    // which gives CHAVE, B, 1.
    const Translation t = translate(
        QStringLiteral("select 'x:y' a from dual where :Chave = 1 and :b = :CHAVE and :1 is null -- :z"), catalog);
    EXPECT_EQ(t.binds, (QStringList{QStringLiteral("CHAVE"), QStringLiteral("B"), QStringLiteral("1")}));
}

// SQL inside a PL/SQL block can mention variables and loop records, which SQLite cannot see. They
// are turned into binds for the caller to fill before the statement runs.
TEST(TranslatorNames, PlsqlNamesBecomeBinds)
{
    // A record column becomes one bind name joined by two underscores, so reg.quantidade is
    // :REG__QUANTIDADE, and sql%notfound is treated the same way. In P2 v_total is no column of
    // PRODUTO and becomes a bind, but DESCRICAO is one and stays a column: a column wins over a
    // variable.
    const TextCase cases[] = {
        {"P1 record column",
         "update zelta_ven.ordem_venda_item i set i.quantidade = reg.quantidade where i.id_ordem_venda = reg.id",
         "UPDATE ZELTA_VEN__ORDEM_VENDA_ITEM AS I SET QUANTIDADE = :REG__QUANTIDADE WHERE I.ID_ORDEM_VENDA = :REG__ID"},
        {"P2 variable, unless a column has the name", "select v_total, descricao from zelta_ven.produto",
         "SELECT :V_TOTAL, DESCRICAO FROM ZELTA_VEN__PRODUTO AS PRODUTO"},
        {"P3 cursor attributes", "select 1 x from dual where sql%notfound or sql%rowcount = 0",
         "SELECT 1 X FROM DUAL WHERE :SQL__NOTFOUND OR :SQL__ROWCOUNT = 0"},
    };
    expectTexts(cases, blockScope());
    const FakeCatalog catalog;
    // Both sides of the comparison are called chave. The bare one resolves to the table's column
    // and the one behind reg. to the record, so a single bind is listed.
    EXPECT_EQ(
        translate(QStringLiteral("delete zelta.clausula_in where chave = reg.chave"), catalog, blockScope()).binds,
        QStringList{QStringLiteral("REG__CHAVE")});
}

// Operators whose result differs between the two databases are replaced by ORA_ function calls,
// and standard forms such as CASE, IN and EXISTS pass through. Nested calls must reproduce
// Oracle's precedence, because the operators that expressed it are gone.
TEST(TranslatorExpressions, RewriteOracleOperatorsAndFunctions)
{
    // In E2 || ranks with +, and * binds tighter, so 1 + 2 || 3 * 4 joins 3 and 12. E3 nests to
    // the left, (7 / 2) / 1; SQLite's own division of integers would give 3 where Oracle gives
    // 3.5. DECODE treats two NULLs as equal, which = does not, hence ORA_DEQ. In E5 the fourth
    // argument has no partner and becomes ELSE. E13 keeps the blank between the minus signs,
    // because -- would start a comment.
    const TextCase cases[] = {
        {"E1 || flattened into ORA_CONCAT", "select c.razao_social || ' - ' || c.numero x from zelta_fin.cliente c",
         "SELECT ORA_CONCAT(C.RAZAO_SOCIAL, ' - ', C.NUMERO) X FROM ZELTA_FIN__CLIENTE C"},
        {"E2 || at the level of binary +", "select 1 + 2 || 3 * 4 x from dual",
         "SELECT ORA_CONCAT(ORA_ADD(1, 2), ORA_MUL(3, 4)) X FROM DUAL"},
        {"E3 real division", "select 7 / 2 / 1 x from dual", "SELECT ORA_DIV(ORA_DIV(7, 2), 1) X FROM DUAL"},
        {"E4 DECODE with default",
         "select decode(o.situacao, 'A', 'Aberta', null, 'Nula', 'Outra') s from zelta_ven.ordem_venda o",
         "SELECT CASE WHEN ORA_DEQ(O.SITUACAO, 'A') THEN 'Aberta' WHEN ORA_DEQ(O.SITUACAO, NULL) THEN 'Nula' ELSE 'Outra' END S "
         "FROM ZELTA_VEN__ORDEM_VENDA O"},
        {"E5 DECODE without default",
         "select 1 x from zelta_ven.ordem_venda o where o.id_ordem_venda = DECODE(:CHAVE,0,O.ID_ORDEM_VENDA,:CHAVE)",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA = CASE WHEN ORA_DEQ(:CHAVE,0) THEN O.ID_ORDEM_VENDA ELSE :CHAVE END"},
        {"E6 empty string is NULL", "select nvl(:a, '') x from dual where :b = ''",
         "SELECT ORA_NVL(:A, NULL) X FROM DUAL WHERE :B = NULL"},
        {"E7 built-ins",
         "select to_char(trunc(sysdate), 'DD/MM/YYYY') d, substr(replace('a', chr(13), ''), 1, 2) s from dual",
         "SELECT ORA_TO_CHAR(ORA_TRUNC(ORA_SYSDATE()), 'DD/MM/YYYY') D, ORA_SUBSTR(ORA_REPLACE('a', ORA_CHR(13), NULL), 1, 2) S FROM DUAL"},
        {"E8 CAST AS VARCHAR2 and WM_CONCAT",
         "select cast(wm_concat(p.descricao) as varchar2(100)) d from zelta_ven.produto p",
         "SELECT ORA_CAST_VARCHAR2(WM_CONCAT(P.DESCRICAO), 100) D FROM ZELTA_VEN__PRODUTO P"},
        {"E9 inequality spellings", "select 1 x from dual where 1 != 2 and 1 ^= 2 and 1 <> 2",
         "SELECT 1 X FROM DUAL WHERE 1 <> 2 AND 1 <> 2 AND 1 <> 2"},
        {"E10 window over an aggregate",
         "select min(min(p.descricao)) over() a, count(1) over(partition by p.descricao) b "
         "from zelta_ven.produto p group by p.descricao",
         "SELECT MIN(MIN(P.DESCRICAO)) OVER() A, COUNT(1) OVER(PARTITION BY P.DESCRICAO) B FROM ZELTA_VEN__PRODUTO P GROUP BY P.DESCRICAO"},
        {"E11 CASE, BETWEEN, IN, LIKE, EXISTS kept",
         "select case when a.quantidade between 1 and 2 then 'x' else 'y' end k from zelta_ven.ordem_venda_item a "
         "where a.id_ordem_venda not in (1, 2) and :d like 'a%' escape '\\' and not exists (select 1 from dual)",
         "SELECT CASE WHEN A.QUANTIDADE BETWEEN 1 AND 2 THEN 'x' ELSE 'y' END K FROM ZELTA_VEN__ORDEM_VENDA_ITEM A "
         "WHERE A.ID_ORDEM_VENDA NOT IN (1, 2) AND :D LIKE 'a%' ESCAPE '\\' AND NOT EXISTS (SELECT 1 FROM DUAL)"},
        {"E12 row value", "select 1 x from dual where (1, 2) = (select 1, 2 from dual)",
         "SELECT 1 X FROM DUAL WHERE (1, 2) = (SELECT 1, 2 FROM DUAL)"},
        {"E13 unary minus before a negative number", "select - -1 x from dual", "SELECT - -1 X FROM DUAL"},
    };
    expectTexts(cases);
}

// Oracle converts a date to text implicitly when text is expected. The translator knows the column
// types, so it writes that conversion out as ORA_TO_CHAR; SQLite would otherwise work on the
// stored value of the date.
TEST(TranslatorExpressions, DatesAndNumbersWhereTextIsExpectedAreTheirOracleText)
{
    // Where a date is wrapped, a number may not need it: C1 leaves ID_ORDEM_VENDA bare inside
    // ORA_CONCAT, while C3 wraps it in front of LIKE. Text columns and binds stay as they are. C4
    // shows that the type follows a column through a quoted alias and out of an inline view, since
    // "Emissão" is still recognised as a date in the outer WHERE.
    const TextCase cases[] = {
        {"C1 a date in || (numbers are ORA_CONCAT's own)",
         "select 'Criada em ' || o.data_criacao || ' n. ' || o.id_ordem_venda || sysdate x from zelta_ven.ordem_venda o",
         "SELECT ORA_CONCAT('Criada em ', ORA_TO_CHAR(O.DATA_CRIACAO), ' n. ', O.ID_ORDEM_VENDA, ORA_TO_CHAR(ORA_SYSDATE())) X "
         "FROM ZELTA_VEN__ORDEM_VENDA O"},
        {"C2 a date given to a text function",
         "select upper(o.data_criacao) a, substr(o.descricao, 1, 2) b from zelta_ven.ordem_venda o",
         "SELECT ORA_UPPER(ORA_TO_CHAR(O.DATA_CRIACAO)) A, ORA_SUBSTR(O.DESCRICAO, 1, 2) B FROM ZELTA_VEN__ORDEM_VENDA O"},
        {"C3 LIKE on a date, a number, text and a bind",
         "select 1 x from zelta_ven.ordem_venda o where o.data_criacao like :a and o.id_ordem_venda like '1%' "
         "and o.descricao like :b and :c like o.descricao",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O WHERE ORA_TO_CHAR(O.DATA_CRIACAO) LIKE :A AND ORA_TO_CHAR(O.ID_ORDEM_VENDA) LIKE '1%' "
         "AND O.DESCRICAO LIKE :B AND :C LIKE O.DESCRICAO"},
        {"C4 the lookup search on a date column, through a quoted name and an inline view",
         "select * from (select o.data_criacao \"Emissão\" from zelta_ven.ordem_venda o) where Upper(\"Emissão\") LIKE :p",
         "SELECT * FROM (SELECT O.DATA_CRIACAO \"Emissão\" FROM ZELTA_VEN__ORDEM_VENDA O) WHERE ORA_UPPER(ORA_TO_CHAR(\"Emissão\")) LIKE :P"},
    };
    expectTexts(cases);
}

// Set operators, parentheses and sort order are adapted to SQLite's grammar and to its different
// placing of NULLs.
TEST(TranslatorQueries, RewriteSetOperatorsAndOrdering)
{
    // SQLite sorts NULL as the smallest value, the reverse of Oracle's default, so each sort key
    // without a NULLS clause gets one: LAST when ascending, FIRST when descending. Q6 needs this
    // inside the window as well, or the rank of rows without a description would change. In Q2
    // SQLite accepts no parenthesized block as part of a compound query, so each is wrapped in
    // SELECT * FROM (...). Q3 has no compound, and its outer parentheses are dropped.
    const TextCase cases[] = {
        {"Q1 MINUS is EXCEPT", "select 1 x from dual minus select 2 from dual",
         "SELECT 1 X FROM DUAL EXCEPT SELECT 2 AS \"2\" FROM DUAL"},
        {"Q2 parenthesized blocks of a compound query", "(select 1 x from dual) union all (select 2 from dual)",
         "SELECT * FROM (SELECT 1 X FROM DUAL) UNION ALL SELECT * FROM (SELECT 2 AS \"2\" FROM DUAL)"},
        {"Q3 a whole query in parentheses", "(select 1 x from dual)", "SELECT 1 X FROM DUAL"},
        {"Q4 NULLs last ascending, first descending",
         "select p.descricao from zelta_ven.produto p order by 1, p.descricao desc",
         "SELECT P.DESCRICAO FROM ZELTA_VEN__PRODUTO P ORDER BY 1 NULLS LAST, P.DESCRICAO DESC NULLS FIRST"},
        {"Q5 explicit NULLS kept", "select p.descricao from zelta_ven.produto p order by p.descricao nulls first",
         "SELECT P.DESCRICAO FROM ZELTA_VEN__PRODUTO P ORDER BY P.DESCRICAO NULLS FIRST"},
        {"Q6 ORDER BY inside an inline view and a window",
         "SELECT /*PROG# 7314*/ * FROM (select p.descricao, rank() over (order by p.descricao) r from zelta_ven.produto p order by p.descricao)",
         "SELECT /*PROG# 7314*/ * FROM (SELECT P.DESCRICAO, RANK() OVER (ORDER BY P.DESCRICAO NULLS LAST) R FROM ZELTA_VEN__PRODUTO P "
         "ORDER BY P.DESCRICAO NULLS LAST)"},
        {"Q7 ANSI joins kept",
         "select 1 x from zelta_ven.ordem_venda o left outer join zelta_fin.cliente c on c.codigo_cliente = o.codigo_cliente "
         "join zelta_ven.produto using (descricao)",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O LEFT OUTER JOIN ZELTA_FIN__CLIENTE C ON C.CODIGO_CLIENTE = O.CODIGO_CLIENTE "
         "JOIN ZELTA_VEN__PRODUTO AS PRODUTO USING (DESCRICAO)"},
        {"Q8 DISTINCT, UNIQUE, GROUP BY, HAVING",
         "select unique p.descricao from zelta_ven.produto p group by p.descricao having count(*) > 1",
         "SELECT DISTINCT P.DESCRICAO FROM ZELTA_VEN__PRODUTO P GROUP BY P.DESCRICAO HAVING COUNT(*) > 1"},
    };
    expectTexts(cases);
}

// Programs read result columns by name, so an expression without an alias must carry the name
// Oracle would give it.
TEST(TranslatorQueries, NameExpressionColumnsAsOracleDoes)
{
    // The name is the expression's source text without blanks and in upper case, literals
    // included: nvl(p.descricao, 'x') is named NVL(P.DESCRICAO,'X') while the value 'x' itself is
    // unchanged. The name comes from the Oracle text, so SYSDATE does not appear as ORA_SYSDATE().
    // A plain column and a bind get no added name.
    const TextCase cases[] = {
        {"R1 expression without alias",
         "select nvl(p.descricao, 'x'), sysdate, p.descricao, :b from zelta_ven.produto p",
         "SELECT ORA_NVL(P.DESCRICAO, 'x') AS \"NVL(P.DESCRICAO,'X')\", ORA_SYSDATE() AS \"SYSDATE\", P.DESCRICAO, :B "
         "FROM ZELTA_VEN__PRODUTO P"},
        {"R2 sequence without alias is NEXTVAL", "select zelta.sq_notificacao.nextval from dual",
         "SELECT ORA_NEXTVAL('ZELTA.SQ_NOTIFICACAO') AS \"NEXTVAL\" FROM DUAL"},
    };
    expectTexts(cases);
}

// Oracle permits short forms in DELETE, UPDATE and INSERT that SQLite's grammar rejects, so the
// missing words are added and the surplus ones removed.
TEST(TranslatorDml, RewriteOracleForms)
{
    // SQLite requires AS before the alias of a changed table, though a table in FROM can do
    // without it. It also accepts no qualifier on a SET target, so in M3 L.ID_ORDEM_VENDA loses
    // its L. there but keeps it in WHERE. The closing semicolon is dropped and the line breaks
    // after it stay. M5 removes the parentheses around the inserted SELECT.
    const TextCase cases[] = {
        {"M1 DELETE without FROM", "DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave",
         "DELETE FROM ZELTA__CLAUSULA_IN AS CLAUSULA_IN WHERE CHAVE = :CHAVE"},
        {"M2 DELETE with alias", "DELETE FROM ZELTA_VEN.ORDEM_VENDA OV WHERE OV.ID_ORDEM_VENDA = :ID",
         "DELETE FROM ZELTA_VEN__ORDEM_VENDA AS OV WHERE OV.ID_ORDEM_VENDA = :ID"},
        {"M3 UPDATE alias and qualified SET target",
         "UPDATE /*PRG #8169*/ ZELTA_PCP.LOTE_ENTRADA L SET L.ID_ORDEM_VENDA = :DESTINO WHERE L.ID_LOTE_ENTRADA = :ID;\n\n",
         "UPDATE /*PRG #8169*/ ZELTA_PCP__LOTE_ENTRADA AS L SET ID_ORDEM_VENDA = :DESTINO WHERE L.ID_LOTE_ENTRADA = :ID\n\n"},
        {"M4 UPDATE of a row value",
         "update zelta_ven.ordem_venda set (situacao, descricao) = (select 'F', 'x' from dual) where id_ordem_venda = 1",
         "UPDATE ZELTA_VEN__ORDEM_VENDA AS ORDEM_VENDA SET (SITUACAO, DESCRICAO) = (SELECT 'F', 'x' FROM DUAL) "
         "WHERE ID_ORDEM_VENDA = 1"},
        {"M5 INSERT INTO t (SELECT ...)",
         "INSERT INTO ZELTA_VEN.PRODUTO (SELECT ZELTA_VEN.SQ_ORDEM_VENDA.NEXTVAL, NULL DESCRICAO FROM DUAL)",
         "INSERT INTO ZELTA_VEN__PRODUTO SELECT ORA_NEXTVAL('ZELTA_VEN.SQ_ORDEM_VENDA') AS \"NEXTVAL\", NULL DESCRICAO FROM DUAL"},
        {"M6 INSERT with columns and VALUES",
         "insert into zelta.empresa (codigo_empresa, razao_social) values (:c, trim(user))",
         "INSERT INTO ZELTA__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:C, ORA_TRIM(ORA_USER()))"},
    };
    expectTexts(cases);
}

// SQLite enforces neither a VARCHAR2 length nor a DATE type, so those rules are written into the
// table as CHECK constraints. Type names are kept as declared.
TEST(TranslatorDdl, TranslatesTheSchemaStatements)
{
    // In D1 NOME VARCHAR2(30) gets a check with the limit 30 and the full column name as text.
    // DEFAULT SYSDATE is put in parentheses because SQLite requires them around a default that is
    // not a plain literal; 'x' needs none. D2 maps to a TEMP table, which SQLite keeps private to
    // the connection. D6 must produce the same expressions a query gets, since SQLite uses an
    // expression index just for matching expressions. D7 adds a WHERE to the one-column index,
    // while the index on two columns in D4 has none.
    const TextCase cases[] = {
        {"D1 CREATE TABLE",
         "CREATE TABLE zelta.t (id NUMBER(10) NOT NULL PRIMARY KEY, nome VARCHAR2(30) DEFAULT 'x', "
         "data DATE DEFAULT SYSDATE, CHECK (id > 0), CONSTRAINT fk FOREIGN KEY (id) REFERENCES zelta.empresa(codigo_empresa))",
         "CREATE TABLE ZELTA__T (ID NUMBER(10) NOT NULL PRIMARY KEY, NOME VARCHAR2(30) "
         "CHECK (ORA_CHECK_LENGTH(\"NOME\", 30, '\"ZELTA\".\"T\".\"NOME\"')) DEFAULT 'x', "
         "DATA DATE CHECK (ORA_CHECK_DATE(\"DATA\", '\"ZELTA\".\"T\".\"DATA\"')) DEFAULT ( ORA_SYSDATE()), CHECK (ID > 0), "
         "CONSTRAINT FK FOREIGN KEY (ID) REFERENCES ZELTA__EMPRESA(CODIGO_EMPRESA))"},
        {"D2 connection-private table",
         "CREATE GLOBAL TEMPORARY TABLE zelta.clausula_in (chave NUMBER) ON COMMIT PRESERVE ROWS",
         "CREATE TEMP TABLE ZELTA__CLAUSULA_IN (CHAVE NUMBER)"},
        {"D3 CREATE VIEW", "create view zelta_ven.v_x (a) as select o.id_ordem_venda from zelta_ven.ordem_venda o",
         "CREATE VIEW ZELTA_VEN__V_X (A) AS SELECT O.ID_ORDEM_VENDA FROM ZELTA_VEN__ORDEM_VENDA O"},
        {"D4 CREATE UNIQUE INDEX",
         "create unique index zelta_ven.ix_ov on zelta_ven.ordem_venda (codigo_empresa, id_ordem_venda desc)",
         "CREATE UNIQUE INDEX ZELTA_VEN__IX_OV ON ZELTA_VEN__ORDEM_VENDA (CODIGO_EMPRESA, ID_ORDEM_VENDA DESC)"},
        {"D5 DROP TABLE", "drop table zelta.t", "DROP TABLE ZELTA__T"},
        {"D6 function-based index: its keys as the same expressions in a query",
         "create index zelta_ven.ix_ov_dia on zelta_ven.ordem_venda "
         "(codigo_empresa, nvl(previsao_entrega, trunc(data_criacao)) desc, upper(descricao) || 'x')",
         "CREATE INDEX ZELTA_VEN__IX_OV_DIA ON ZELTA_VEN__ORDEM_VENDA "
         "(CODIGO_EMPRESA, ORA_NVL(PREVISAO_ENTREGA, ORA_TRUNC(DATA_CRIACAO)) DESC, ORA_CONCAT(ORA_UPPER(DESCRICAO), 'x'))"},
        {"D7 one-column index: the rows whose key is set, as Oracle keeps no null key",
         "create index zelta_pcp.ix_l on zelta_pcp.lote_entrada (id_item_pedido_lote)",
         "CREATE INDEX ZELTA_PCP__IX_L ON ZELTA_PCP__LOTE_ENTRADA (ID_ITEM_PEDIDO_LOTE) "
         "WHERE \"ID_ITEM_PEDIDO_LOTE\" IS NOT NULL"},
    };
    expectTexts(cases);
}

// Statements that control sequences, roles and transactions are not SQL that SQLite could run. The
// translation tells their kind and carries the parts the caller needs in separate fields.
TEST(TranslatorStatements, KindsWithoutSqliteText)
{
    const FakeCatalog catalog;
    // The order of the clauses and a negative step must both survive, so the test expects start 10
    // and step -2. NOCACHE and NOCYCLE are accepted and not checked further.
    const Translation sequence = translate(
        QStringLiteral("CREATE SEQUENCE zelta_ven.sq_x START WITH 10 INCREMENT BY -2 NOCACHE NOCYCLE"), catalog);
    EXPECT_EQ(sequence.kind, StatementKind::CreateSequence);
    // The name keeps its dot here, unlike a table's, and so matches the string passed to
    // ORA_NEXTVAL and ORA_CURRVAL.
    EXPECT_EQ(sequence.sequence.name, u"ZELTA_VEN.SQ_X");
    EXPECT_EQ(sequence.sequence.startWith, 10);
    EXPECT_EQ(sequence.sequence.incrementBy, -2);

    // Dropping a sequence shares the kind DropObject with no SQLite text, so a caller must look at
    // the sequence name and not try to run the empty text.
    const Translation drop = translate(QStringLiteral("drop sequence zelta_ven.sq_x"), catalog);
    EXPECT_EQ(drop.kind, StatementKind::DropObject);
    EXPECT_EQ(drop.sequence.name, u"ZELTA_VEN.SQ_X");
    EXPECT_TRUE(drop.sqliteText.isEmpty());

    const Translation role = translate(QStringLiteral("SET ROLE zelta_user IDENTIFIED BY \"s3gr#do\""), catalog);
    EXPECT_EQ(role.kind, StatementKind::SetRole);
    EXPECT_EQ(role.role, u"ZELTA_USER");
    // The password is given as a quoted name: the quotes are removed and the characters kept
    // exactly, while the unquoted role name is folded to upper case.
    EXPECT_EQ(role.rolePassword, u"s3gr#do");
    EXPECT_TRUE(role.sqliteText.isEmpty());

    EXPECT_EQ(translate(QStringLiteral("commit work"), catalog).kind, StatementKind::Commit);
    EXPECT_EQ(translate(QStringLiteral("ROLLBACK;"), catalog).kind, StatementKind::Rollback);
    // Text that holds nothing but a comment is a valid translation with its own kind, not an
    // error, so a caller can skip it.
    EXPECT_EQ(translate(QStringLiteral(" /* inserido para permitir alterar */ "), catalog).kind, StatementKind::Empty);
    const Translation block = translate(QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;"), catalog);
    EXPECT_EQ(block.kind, StatementKind::Block);
    // The parsed tree is attached to the translation. The assertion has to stop the test when it
    // is absent, because the next line follows the pointer.
    ASSERT_TRUE(block.block);
    EXPECT_EQ(block.block->body.size(), 1u);
    // Binds are gathered over the whole block, from call arguments and from SQL statements alike,
    // in order of first use. :Empresa in the call and :EMPRESA in the UPDATE are one bind, and :x
    // comes second.
    EXPECT_EQ(
        translate(
            QStringLiteral("begin zelta.pkg_zelta.set_empresa(:Empresa); update t set a = :x where b = :EMPRESA; end;"),
            catalog)
            .binds,
        (QStringList{QStringLiteral("EMPRESA"), QStringLiteral("X")}));
}

// In Oracle + and - mean days when a date is involved, and plain arithmetic otherwise. The
// translator picks the function from the operand types, so a wrong type here would give a wrong
// result without an error.
TEST(TranslatorDates, RewriteArithmeticOnDates)
{
    // ORA_ADD_DAYS takes the date first, so T2 swaps the operands of 1 + sysdate. Subtracting days
    // adds the negated number, with parentheses so that the minus covers the whole operand. TRUNC
    // with one argument keeps the type of a date in T3, but with two it counts as a number in T5
    // and leads to ORA_SUB. In T7 the type of :a is open, so ORA_PLUS and ORA_MINUS leave the
    // choice to run time.
    const TextCase cases[] = {
        {"T1 date - date", "select o.previsao_entrega - o.data_criacao d from zelta_ven.ordem_venda o",
         "SELECT ORA_DAYS_BETWEEN(O.PREVISAO_ENTREGA, O.DATA_CRIACAO) D FROM ZELTA_VEN__ORDEM_VENDA O"},
        {"T2 date + n and n + date", "select o.data_criacao + 2 a, 1 + sysdate b from zelta_ven.ordem_venda o",
         "SELECT ORA_ADD_DAYS(O.DATA_CRIACAO, 2) A, ORA_ADD_DAYS(ORA_SYSDATE(), 1) B FROM ZELTA_VEN__ORDEM_VENDA O"},
        {"T3 date - n", "select trunc(sysdate) - 1 d from dual",
         "SELECT ORA_ADD_DAYS(ORA_TRUNC(ORA_SYSDATE()), -( 1)) D FROM DUAL"},
        {"T4 dates through NVL, TO_DATE and an inline view",
         "select v.d - to_date(:x, 'DD/MM/YYYY') n from (select nvl(o.previsao_entrega, sysdate) d from zelta_ven.ordem_venda o) v",
         "SELECT ORA_DAYS_BETWEEN(V.D, ORA_TO_DATE(:X, 'DD/MM/YYYY')) N FROM (SELECT ORA_NVL(O.PREVISAO_ENTREGA, ORA_SYSDATE()) D "
         "FROM ZELTA_VEN__ORDEM_VENDA O) V"},
        {"T5 numbers and unknown operands stay plain",
         "select o.id_ordem_venda + 1 - o.codigo_cliente n, trunc(:b, 2) - 1 m from zelta_ven.ordem_venda o",
         "SELECT ORA_SUB(ORA_ADD(O.ID_ORDEM_VENDA, 1), O.CODIGO_CLIENTE) N, ORA_SUB(ORA_TRUNC(:B, 2), 1) M FROM "
         "ZELTA_VEN__ORDEM_VENDA O"},
        {"T7 a bind of unknown type is told by its value when the statement runs",
         "select :a + 1 - o.id_ordem_venda n, 1 + :a m, :a - :b k from zelta_ven.ordem_venda o",
         "SELECT ORA_SUB(ORA_PLUS(:A, 1), O.ID_ORDEM_VENDA) N, ORA_PLUS(1, :A) M, ORA_MINUS(:A, :B) K FROM "
         "ZELTA_VEN__ORDEM_VENDA O"},
        {"T6 date - TO_NUMBER(bind)", "select sysdate - to_number(:dias) d from dual",
         "SELECT ORA_ADD_DAYS(ORA_SYSDATE(), -( ORA_TO_NUMBER(:DIAS))) D FROM DUAL"},
    };
    expectTexts(cases);
}

// Dates need a type hint because SQLite has no date type that would mark them in a result. The
// list has one entry for each result column, in order.
TEST(TranslatorTypes, TellWhichResultColumnsAreDates)
{
    const FakeCatalog catalog;
    // Catalog and sql are the sole inputs, so the hints come from the statement's text and the
    // declared types, without running anything.
    const auto types = [&](const char *sql) { return translate(QString::fromUtf8(sql), catalog).resultTypes; };
    using T = TypeHint;
    // TRUNC and MAX hand on the type of their argument, and DECODE takes the type of its results,
    // not of the value it compares: situacao is text, but the column is a date. TO_CHAR turns a
    // date into text, and the bind has no context here that would give it a type.
    EXPECT_EQ(
        types("select o.data_criacao, o.id_ordem_venda, o.descricao, :b, sysdate, trunc(o.previsao_entrega), "
              "max(o.data_criacao) m, decode(o.situacao, 'A', o.data_criacao) d, to_char(sysdate) c, "
              "count(1) n from zelta_ven.ordem_venda o"),
        (QList<T>{T::Date, T::Number, T::Text, T::Unknown, T::Date, T::Date, T::Date, T::Date, T::Text, T::Number}));
    // The star is expanded to the table's columns, so three hints come from a select list with one
    // item.
    EXPECT_EQ(types("select * from zelta.clausula_in"), (QList<T>{T::Number, T::Number, T::Date}));
    // v.* expands to the columns of the inline view, with their types, before the literal 1 that
    // follows it.
    EXPECT_EQ(types("select v.*, 1 from (select sysdate d from dual) v"), (QList<T>{T::Date, T::Number}));
    EXPECT_EQ(translateExpression(QStringLiteral("sysdate + 1"), catalog).resultTypes, QList<T>{T::Date});
    // A stored function's declared result, called with or without parentheses, and what follows from it.
    EXPECT_EQ(types("select zelta.pkg_zelta.get_empresa, zelta.permissao_empresa(1) p, "
                    "zelta_ven.pkg_nota_saida.data_faturamento(1) f, zelta_ven.pkg_nota_saida.data_faturamento(1) + 1 "
                    "g, nvl(zelta_ven.notas_pedido(1), 'x') n from dual"),
              (QList<T>{T::Number, T::Number, T::Date, T::Date, T::Text}));
}

// A trigger's statement keeps NEW.X and OLD.X as row references and its target without an alias, which
// SQLite refuses in a trigger; arithmetic stays exact.
TEST(TranslatorTrigger, RowReferencesStayAndTheTargetTakesNoAlias)
{
    const FakeCatalog catalog;
    TranslateOptions options;
    // These names mark NEW and OLD as rows of the trigger. They are what makes NEW.ID_ORDEM_VENDA
    // stay a column reference, where a record in a PL/SQL block would turn into a bind.
    options.triggerRows = {QStringLiteral("NEW"), QStringLiteral("OLD")};
    const Translation translation = translate(
        QStringLiteral("update zelta_ven.ordem_venda set id_contrato = (select count(1) * 2 from zelta.clausula_in c "
                       "where c.chave = new.id_ordem_venda) where id_ordem_venda = old.id_ordem_venda"),
        catalog, options);
    // The UPDATE target has no AS here, in contrast to an ordinary UPDATE. COUNT(1) * 2 is an
    // expression around an aggregate, and its subquery is wrapped with the check for a single row.
    EXPECT_EQ(translation.sqliteText.toStdString(),
              std::string("UPDATE ZELTA_VEN__ORDEM_VENDA SET ID_CONTRATO = (SELECT ORA_SINGLE_ROW(\"ORA_SCALAR\") FROM "
                          "(SELECT ORA_MUL(COUNT(1), 2) AS \"ORA_SCALAR\" FROM ZELTA__CLAUSULA_IN C WHERE C.CHAVE = "
                          "NEW.ID_ORDEM_VENDA)) WHERE ID_ORDEM_VENDA = OLD.ID_ORDEM_VENDA"));
    // A trigger body in SQLite cannot use bind parameters, so neither row reference may end up in
    // this list.
    EXPECT_TRUE(translation.binds.isEmpty());
}

// Callers need the width of a text column before they have rows, so it is worked out from the
// statement and the declared lengths. 0 means that the width is unknown or that the column is not
// text.
TEST(TranslatorTypes, TellTheWidthsOfTextColumns)
{
    const FakeCatalog catalog;
    // Widths of joined parts add up. With situacao 2 wide and descricao 100, the two around ' - '
    // give 2 + 3 + 100 = 105. Choices take the widest result, so 'Aberta' and 'Fechada' give 7.
    // The date format with time is 19 wide, and 2 + 19 = 21. In 'NF: ' || number || ' ' ||
    // formatted number the parts are 4 + 40 + 1 + 9 = 54, where the 9 is the eight characters of
    // 9G999D99 and the sign.
    const auto sizes = [&](const char *sql) { return translate(QString::fromUtf8(sql), catalog).resultSizes; };
    // The literal length given to RPAD is the width. The query selects no rows, which shows that
    // the widths do not depend on data.
    EXPECT_EQ(
        sizes("select  rpad(' ',2) conector, \n           rpad(' ',30) campo,\n           rpad(' ',15) operador,\n"
              "           rpad(' ',40) valor1,\n           rpad(' ',40) valor2\n    from dual\nwhere 1 = 0"),
        (QList<int>{2, 30, 15, 40, 40}));
    // Declared columns (also through * and an inline view), CAST, LPAD; not a computed length,
    // nor what has no declared width.
    EXPECT_EQ(sizes("select o.descricao, cast(o.id_ordem_venda as varchar2(12)) c, lpad(o.id_ordem_venda, 8, '0') l, "
                    "rpad('x', o.id_ordem_venda) r, (o.situacao) s, o.id_ordem_venda, upper(o.descricao) u "
                    "from zelta_ven.ordem_venda o"),
              (QList<int>{100, 12, 8, 0, 2, 0, 0}));
    // Literals, ||, DECODE, CASE, NVL and TO_CHAR of a date in a fixed-width format; a number as text is 40
    // wide, or as wide as its format and sign; NULL adds nothing, and a part of unknown width (a month's name,
    // a bind, a number among DECODE's text results) leaves the whole unknown.
    EXPECT_EQ(sizes("select 'it''s' a, o.situacao || ' - ' || o.descricao b, decode(o.situacao, 'A', 'Aberta', "
                    "'F', 'Fechada', null) c, case when o.id_ordem_venda > 1 then o.situacao else 'xyz' end d, "
                    "nvl(o.situacao, 'nenhuma') e, o.situacao || to_char(o.data_criacao, 'DD/MM/YYYY HH24:MI:SS') f, "
                    "decode(o.situacao, 'A', null) g, o.situacao || o.id_ordem_venda h, decode(o.situacao, 'A', 1, "
                    "'x') i, to_char(o.data_criacao, 'DD Month YYYY') j, nvl(:b, 'x') k, to_char(o.id_ordem_venda, "
                    "'99') l, 'NF: ' || o.id_ordem_venda || ' ' || to_char(o.id_ordem_venda, 'fm9G999D99') m, "
                    "to_char(o.id_ordem_venda) n from zelta_ven.ordem_venda o"),
              (QList<int>{4, 105, 7, 3, 7, 21, 0, 42, 0, 0, 0, 3, 54, 40}));
    // SUBSTR: its literal length, bounded by its text's width; its text's width without a length.
    EXPECT_EQ(sizes("select substr(o.descricao, 1, 10) a, substr(o.descricao, 3, 500) b, substr(o.descricao, 3) c, "
                    "substr(upper(o.descricao), 1, 20) d, decode(o.situacao, null, null, substr(upper(o.descricao), 1, "
                    "100)) e, substr(upper(o.descricao), 2) f, substr(o.descricao, 1, o.id_ordem_venda) g "
                    "from zelta_ven.ordem_venda o"),
              (QList<int>{10, 100, 100, 20, 100, 0, 100}));
    // CODIGO_EMPRESA is a number and gives 0, while the text column beside it has its declared 60.
    EXPECT_EQ(sizes("select * from zelta.empresa"), (QList<int>{0, 60}));
    // The width passes out of the inline view with the column, and a scalar subquery has the width
    // of its one column.
    EXPECT_EQ(sizes("select v.nome, (select rpad(' ', 3) from dual) k from (select b.nome from zelta_fin.banco b) v"),
              (QList<int>{60, 3}));
}

// Conditions and arguments of a PL/SQL block are translated alone, without a statement around
// them, so that the block's IFs and calls can be evaluated by SQLite.
TEST(TranslatorExpression, TranslatesConditionsAndArguments)
{
    const FakeCatalog catalog;
    const Translation t =
        translateExpression(QStringLiteral("reg.qtd_empresa = 1 and sql%notfound"), catalog, blockScope());
    // The expression is made runnable by putting SELECT in front, without FROM, so it gives
    // exactly one row with one value. Record fields and cursor attributes become binds, as in a
    // full statement.
    EXPECT_EQ(t.sqliteText, u"SELECT :REG__QTD_EMPRESA = 1 AND :SQL__NOTFOUND");
    EXPECT_EQ(t.binds, (QStringList{QStringLiteral("REG__QTD_EMPRESA"), QStringLiteral("SQL__NOTFOUND")}));
    // The column gets no Oracle name here, unlike an expression in a select list.
    EXPECT_EQ(translateExpression(QStringLiteral("nvl(:a, 0) || 'x'"), catalog).sqliteText,
              u"SELECT ORA_CONCAT(ORA_NVL(:A, 0), 'x')");
}

// Scripts follow the SQL*Plus habit of ending a statement with a slash on a line by itself.
TEST(TranslatorScripts, SplitAtSlashLines)
{
    // Blanks around the slash are allowed, as in the third separator. The slash in 1 / 2 shares
    // its line with other text and does not split, nor do the semicolons inside the block.
    const QString script =
        QStringLiteral("select 1 x from dual\n/\n  \n/\nBEGIN\n  x := 1 / 2;\nEND;\n  /  \nselect 2 y from dual\n");
    // The blank part between the first two slashes is left out, which turns four pieces into
    // three. The last statement counts although no slash follows it, and its line break is
    // trimmed.
    EXPECT_EQ(splitScript(script),
              (QStringList{QStringLiteral("select 1 x from dual"), QStringLiteral("BEGIN\n  x := 1 / 2;\nEND;"),
                           QStringLiteral("select 2 y from dual")}));
}

// When text meets a number or a date, Oracle converts the text, whichever side it is on. SQLite
// would compare values of different storage classes without converting them that way, so the
// conversion is written out.
TEST(TranslatorConversions, ConvertTextToTheTypeItMeetsAndComputeNumbersExactly)
{
    // Conversion is done operand by operand: in the IN list 'x' is wrapped and 2 is not, and in
    // BETWEEN the literal is wrapped and the bind is left alone. A stored value takes the type of
    // its target column, so 2.5 becomes text in DESCRICAO. A scalar subquery is wrapped in
    // ORA_SINGLE_ROW because SQLite would quietly take the first of several rows where Oracle
    // reports an error; a bare MAX without GROUP BY cannot give two rows and needs no wrapper.
    // Calls of the same sequence are numbered 1 and 2, while a single call takes no number.
    const TextCase cases[] = {
        {"C1 text column compared with a number", "select 1 x from zelta_fin.cliente c where c.numero = 1",
         "SELECT 1 X FROM ZELTA_FIN__CLIENTE C WHERE ORA_TEXT_TO_NUMBER(C.NUMERO) = 1"},
        {"C1 text compared with a number column, IN list",
         "select 1 x from zelta_fin.cliente c where c.codigo_cliente in ('x', 2)",
         "SELECT 1 X FROM ZELTA_FIN__CLIENTE C WHERE C.CODIGO_CLIENTE IN (ORA_TEXT_TO_NUMBER('x'), 2)"},
        {"C2 text compared with a date",
         "select 1 x from zelta_ven.ordem_venda o where o.data_criacao between '01/01/2024' and :b",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O WHERE O.DATA_CRIACAO BETWEEN ORA_TEXT_TO_DATE('01/01/2024') AND :B"},
        {"C3 values take their column's type",
         "insert into zelta_ven.ordem_venda (id_ordem_venda, data_criacao, descricao) values ('1,5', '31/01/2024', 2.5)",
         "INSERT INTO ZELTA_VEN__ORDEM_VENDA (ID_ORDEM_VENDA, DATA_CRIACAO, DESCRICAO) VALUES (ORA_TEXT_TO_NUMBER('1,5'), "
         "ORA_TEXT_TO_DATE('31/01/2024'), ORA_TO_CHAR(2.5))"},
        {"C3 a date set into a text column",
         "update zelta_ven.produto set descricao = sysdate where sequencial_produto = :id",
         "UPDATE ZELTA_VEN__PRODUTO AS PRODUTO SET DESCRICAO = ORA_TO_CHAR(ORA_SYSDATE()) WHERE SEQUENCIAL_PRODUTO = :ID"},
        {"C5 exact arithmetic and sums",
         "select sum(i.quantidade) - 0.3 s, avg(i.quantidade * 2) a from zelta_ven.ordem_venda_item i",
         "SELECT ORA_SUB(ORA_SUM(I.QUANTIDADE), 0.3) S, ORA_AVG(ORA_MUL(I.QUANTIDADE, 2)) A FROM ZELTA_VEN__ORDEM_VENDA_ITEM I"},
        {"C6 a scalar subquery checks for a second row",
         "select (select p.descricao from zelta_ven.produto p where p.sequencial_produto = i.sequencial_produto) d "
         "from zelta_ven.ordem_venda_item i",
         "SELECT (SELECT ORA_SINGLE_ROW(\"ORA_SCALAR\") FROM (SELECT P.DESCRICAO AS \"ORA_SCALAR\" FROM ZELTA_VEN__PRODUTO P "
         "WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)) D FROM ZELTA_VEN__ORDEM_VENDA_ITEM I"},
        {"C6 an aggregate gives one row", "select (select max(p.descricao) from zelta_ven.produto p) d from dual",
         "SELECT (SELECT MAX(P.DESCRICAO) FROM ZELTA_VEN__PRODUTO P) D FROM DUAL"},
        {"R3 several NEXTVAL of a sequence are numbered",
         "select zelta_ven.sq_ordem_venda.nextval a, zelta_ven.sq_ordem_venda.nextval b, zelta.sq_notificacao.nextval c from dual",
         "SELECT ORA_NEXTVAL('ZELTA_VEN.SQ_ORDEM_VENDA', 1) A, ORA_NEXTVAL('ZELTA_VEN.SQ_ORDEM_VENDA', 2) B, "
         "ORA_NEXTVAL('ZELTA.SQ_NOTIFICACAO') C FROM DUAL"},
        {"R10 a quoted alias in ORDER BY", "select descricao \"Nome\" from zelta_ven.produto order by \"Nome\"",
         "SELECT DESCRICAO \"Nome\" FROM ZELTA_VEN__PRODUTO AS PRODUTO ORDER BY \"Nome\" NULLS LAST"},
    };
    expectTexts(cases);
}

// A bind has no declared type, so its type is inferred from what it is compared with.
TEST(TranslatorConversions, BindsTakeTheTypeTheyMeet)
{
    const FakeCatalog catalog;
    // :a meets a date in one comparison and a number in another, so neither type may be chosen. :u
    // meets nothing but itself. :n gets its type in two steps, because NVL puts it beside SYSDATE
    // and the result is compared with a date column.
    const Translation t = translate(
        QStringLiteral("select 1 x from zelta_ven.ordem_venda o where o.data_criacao >= :d and o.id_ordem_venda = :id "
                       "and o.descricao = :t and (o.data_criacao = :a or o.codigo_cliente = :a) and :u = :u "
                       "and nvl(:n, sysdate) = o.previsao_entrega"),
        catalog);
    EXPECT_EQ(t.binds, (QStringList{"D", "ID", "T", "A", "U", "N"}));
    // The types run parallel to the bind names: entry 3 belongs to A and entry 4 to U, and both
    // are Unknown.
    EXPECT_EQ(t.bindTypes, (QList<TypeHint>{TypeHint::Date, TypeHint::Number, TypeHint::Text, TypeHint::Unknown,
                                            TypeHint::Unknown, TypeHint::Date}));
}

// Quotes switch off the folding to upper case, so "Descricao" does not name the column DESCRICAO.
// SQLite ignores case even in quoted names and would accept it, so the translator has to make this
// check.
TEST(TranslatorConversions, QuotedNamesMatchTheirExactCase)
{
    // The lookup is tested in four places where a column can be named: bare, behind an alias, in
    // an INSERT column list and as a SET target. The message shows the name in the case the user
    // wrote, which makes the mismatch visible.
    const ErrorCase cases[] = {
        {"R10 unqualified", "select \"Descricao\" from zelta_ven.produto", db::ora::InvalidIdentifier, "\"Descricao\""},
        {"R10 qualified", "select p.\"descricao\" from zelta_ven.produto p", db::ora::InvalidIdentifier, "descricao"},
        {"R10 an INSERT column", "insert into zelta_ven.produto (\"Descricao\") values ('x')",
         db::ora::InvalidIdentifier, "\"Descricao\""},
        {"R10 a SET target", "update zelta_ven.produto set \"Descricao\" = 'x'", db::ora::InvalidIdentifier,
         "Descricao"},
    };
    expectErrors(cases);
}

} // namespace
} // namespace zelta::sql::test

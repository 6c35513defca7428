// The translator's errors: syntax errors name the position and what was expected; unsupported
// constructs and unknown names are named.
#include "tests/platform/sql/TranslatorCases.h"

namespace zelta::sql::test {
namespace {

// A row holds an id, a statement, the expected Oracle error number and a piece of the message. The
// number follows from what was expected at the point of failure, so a missing FROM is 923 while a
// missing right parenthesis is 907 and a missing THEN is 905.
TEST(TranslatorErrors, SyntaxErrorsNamePositionAndExpectation)
{
    // Positions count from 1 and point at the first character of the offending token. In S1 the
    // second line starts with two spaces, so "from" is at column 3. In S4 the semicolon is column
    // 21 and the error falls on the second "select" at column 23, so a single trailing semicolon
    // is not what is refused. In S8 column 34 is the second "=".
    const ErrorCase cases[] = {
        {"S1 missing expression", "select a,\n  from dual", 936,
         "expected an expression, found \"from\" at line 2, column 3"},
        {"S2 missing FROM", "select 1 x dual", 923, "expected FROM, found \"dual\""},
        {"S3 missing right parenthesis", "select nvl(1, 2 from dual", 907, "expected \")\""},
        {"S4 two statements", "select 1 x from dual; select 2 y from dual", 933, "line 1, column 23"},
        {"S5 trailing garbage", "delete zelta.empresa where 1 = 1 1", 933, "found \"1\""},
        {"S6 unknown statement", "explain plan for select 1 from dual", 900, "invalid SQL statement"},
        {"S7 missing THEN", "select case when 1 = 1 'a' end x from dual", 905, "expected THEN"},
        {"S8 chained comparison", "select 1 x from dual where 1 = 2 = 3", 933, "line 1, column 34"},
    };
    expectErrors(cases);
}

// Names are typed in lower case and expected in upper case with every part kept, so a message
// shows the folded name that was looked up. A known function with too many arguments (U8) gets
// 909, apart from the 904 of an unknown one.
TEST(TranslatorErrors, UnknownNamesAreNamed)
{
    const ErrorCase cases[] = {
        {"U1 table", "select 1 x from zelta_ven.nao_existe", 942, "ZELTA_VEN.NAO_EXISTE"},
        {"U2 sequence", "select zelta_ven.sq_nada.nextval from dual", 2289, "ZELTA_VEN.SQ_NADA"},
        {"U3 dotted function", "select zelta.pkg_x.f(1) from dual", 904, "ZELTA.PKG_X.F"},
        {"U4 function", "select foo(1) from dual", 904, "FOO"},
        {"U5 three-part name", "select zelta.pkg_x.get_y from dual", 904, "ZELTA.PKG_X.GET_Y"},
        {"U6 qualifier", "select q.x from dual", 904, "Q.X"},
        {"U7 record outside its loop", "select reg.x from dual", 904, "REG.X"},
        {"U8 wrong number of arguments", "select nvl(1, 2, 3) from dual", 909, "NVL"},
        {"U9 cursor attribute", "select 1 x from dual where c%notfound", 904, "C%NOTFOUND"},
    };
    expectErrors(cases);
}

// Code 3001 marks valid Oracle syntax that is refused rather than translated to something with
// another meaning. X11 and X12 differ: they are type errors and carry 975 and 932.
TEST(TranslatorErrors, UnsupportedConstructsAreNamed)
{
    // X12 needs the operand's type because a date minus a number is a date, while a date minus a
    // date is a number of days. A bind variable tells neither, so the message quotes it.
    const ErrorCase cases[] = {
        {"X1 CONNECT BY over a join", "select 1 x from dual a, dual b connect by prior a.dummy = b.dummy", 3001,
         "CONNECT BY over more than one table"},
        {"X1b LEVEL outside CONNECT BY", "select level from dual", 3001, "LEVEL outside CONNECT BY"},
        {"X1c PRIOR outside CONNECT BY", "select 1 x from dual where prior dummy = 'X'", 3001, "PRIOR"},
        {"X1d NOCYCLE", "select 1 x from dual connect by nocycle prior dummy = dummy", 3001, "NOCYCLE"},
        {"X2 MERGE", "merge into zelta.empresa e using dual on (1 = 1) when matched then update set e.x = 1", 3001,
         "MERGE"},
        {"X3 FOR UPDATE", "select 1 x from dual for update", 3001, "FOR UPDATE"},
        {"X4 WITH", "with a as (select 1 x from dual) select * from a", 3001, "WITH"},
        {"X5 RETURNING", "delete zelta.empresa returning codigo_empresa into :c", 3001, "RETURNING"},
        {"X6 ROWID", "select rowid from dual", 3001, "ROWID"},
        {"X7 ANY comparison", "select 1 x from dual where 1 = any (select 1 from dual)", 3001, "ANY"},
        {"X8 CAST to another type", "select cast(1 as integer) x from dual", 3001, "CAST AS INTEGER"},
        {"X9 CREATE OR REPLACE", "create or replace view zelta.v as select 1 x from dual", 3001, "CREATE OR REPLACE"},
        {"X10 ROWNUM in the select list", "select rownum from dual", 3001, "ROWNUM"},
        {"X11 date + date", "select sysdate + sysdate from dual", 975, "date + date"},
        {"X12 date - operand of unknown type", "select sysdate - :dias from dual", 932, "\":dias\""},
        {"X13 SELECT INTO", "select 1 into :x from dual", 3001, "SELECT INTO"},
        {"X14 sequence CYCLE", "create sequence zelta.sq cycle", 3001, "CYCLE"},
        {"X15 window frame", "select sum(1) over (order by 1 rows between 1 preceding and current row) from dual", 3001,
         "window frame"},
    };
    expectErrors(cases);
}

// These texts end or go wrong inside the column list of UPDATE SET, where a reader that assumes
// another token follows would run past the end. Where a column name is due the code is 904; after
// a complete name, as in T4, only the list's continuation or its close fits and the code is 907.
TEST(TranslatorErrors, TruncatedOrMalformedSetListsAreSyntaxErrors)
{
    const ErrorCase cases[] = {
        {"T1 open parenthesis at the end", "update zelta.empresa set (", 904, "found end of text"},
        {"T2 nothing after SET", "update zelta.empresa set", 904, "found end of text"},
        {"T3 list cut after a column", "update zelta.empresa set (a,", 904, "found end of text"},
        {"T4 list not closed", "update zelta.empresa set (a", 907, "found end of text"},
        {"T5 empty targets", "update zelta.empresa set (,) = (select 1, 2 from dual)", 904, "found \",\""},
        {"T6 operator as target", "update zelta.empresa set (x, =) = (select 1, 2 from dual)", 904, "found \"=\""},
        {"T7 number as target", "update zelta.empresa set (1) = (select 1 from dual)", 904, "found \"1\""},
        {"T8 string as target", "update zelta.empresa set ('x') = (select 1 from dual)", 904, "found \"'x'\""},
    };
    expectErrors(cases);
}

// Text nested `depth` levels deep in one of the ways the translator counts.
struct NestingCase
{
    const char *id;
    // A plain function pointer, so the lambdas in the table can't capture anything and must build
    // the text from the depth alone.
    QString (*text)(int depth);
};

QString repeated(const char *piece, int times)
{
    return QString::fromLatin1(piece).repeated(times);
}

// Each shape must stay valid SQL or PL/SQL at any depth, since the same builder serves the
// accepted and the refused case. For n = 2, N4 gives "nvl(nvl(1, 2), 2)" and N9 gives "BEGIN BEGIN
// NULL; END; END;". N6 keeps a space after each minus because "--" would start a comment. N7 and
// N8 have no brackets, yet long chains must count as depth too.
const NestingCase nestingCases[] = {
    {"N1 parentheses", [](int n) { return "select " + repeated("(", n) + "1" + repeated(")", n) + " x from dual"; }},
    {"N2 subqueries",
     [](int n) { return repeated("select (", n) + "select 1" + repeated(" from dual)", n) + " from dual"; }},
    {"N3 CASE",
     [](int n) {
         return "select " + repeated("case when 1 = 1 then ", n) + "1" + repeated(" end", n) + " x from dual";
     }},
    {"N4 calls", [](int n) { return "select " + repeated("nvl(", n) + "1" + repeated(", 2)", n) + " x from dual"; }},
    {"N5 NOT", [](int n) { return "select 1 x from dual where " + repeated("not ", n) + "1 = 1"; }},
    {"N6 signs", [](int n) { return "select " + repeated("- ", n) + "1 x from dual"; }},
    {"N7 OR chain", [](int n) { return "select 1 x from dual where 1 = 1" + repeated(" or 1 = 1", n); }},
    {"N8 || chain", [](int n) { return "select 'a'" + repeated(" || 'a'", n) + " x from dual"; }},
    {"N9 PL/SQL blocks", [](int n) { return repeated("BEGIN ", n) + "NULL;" + repeated(" END;", n); }},
    {"N10 IF bodies",
     [](int n) { return "BEGIN " + repeated("IF 1 = 1 THEN ", n) + "NULL;" + repeated(" END IF;", n) + " END;"; }},
};

// Both sides of the limit are tested without fixing its value: 50 levels must pass and 20000 must
// not.
TEST(TranslatorErrors, NestingPastTheLimitIsRefusedAndUsualDepthsTranslate)
{
    const FakeCatalog catalog;
    for (const NestingCase &c : nestingCases) {
        // Adds the shape's id to failures below, which otherwise would not tell which builder
        // produced the text.
        SCOPED_TRACE(c.id);
        EXPECT_NO_THROW(translate(c.text(50), catalog));
        try {
            // The refusal has to come as an exception while the text is being read. Recursing
            // through all the levels could exhaust the stack and end the whole test run instead of
            // failing one case.
            translate(c.text(20000), catalog);
            // Reached only if no exception came. It records a failure without leaving the loop, so
            // the remaining shapes are still checked.
            ADD_FAILURE() << "translated";
        } catch (const db::SqlError &e) {
            // The number alone would not do, as other unsupported constructs share 3001; the
            // message check below ties the refusal to depth.
            EXPECT_EQ(e.oraCode(), 3001) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String("nesting deeper than"))) << e.message().toStdString();
        }
    }
}

} // namespace
} // namespace zelta::sql::test

// Oracle's built-in functions as SQLite functions: NULL and '' rules, numbers, characters, dates,
// the aggregate and the session functions, each compared with what Oracle returns.
#include "FunctionFixture.h"

namespace zelta::sql::testing {
namespace {

using OracleFunctions = FunctionTest;

// Each expression is evaluated by SQLite in a fresh in-memory database, and the result is compared
// as text tagged with its type. The tag matters: 3 is an integer, 3.5r a real and '3' a text, so a
// right value of the wrong type fails. Expected results depend on the fake session, which uses a
// decimal comma, the date format DD/MM/YYYY and a clock that moves on one second with each read.
// Text of the form 2024-03-15 14:05:09 stands for a date value. Errors appear as result text too,
// so they sit in the same tables as ordinary values.
TEST_F(OracleFunctions, ConcatenationIgnoresNullAndPrintsNumbersOracleStyle)
{
    // NULL adds nothing, and only when no argument has any text is the result NULL. A real with a
    // whole value prints without decimals, and a fraction has no leading zero, so 0.5 becomes ,5
    // and -0.25 becomes -,25.
    expectCases({
        {"ORA_CONCAT('Rua X', NULL)", "'Rua X'"},
        {"ORA_CONCAT('Week ', 5)", "'Week 5'"},
        {"ORA_CONCAT('Week ', 5.0)", "'Week 5'"},
        {"ORA_CONCAT('v ', 0.5, ' ', -0.25)", "'v ,5 -,25'"}, // the session's decimal character
        {"ORA_CONCAT('NF: ', NULL, ' Serie: ', 1)", "'NF:  Serie: 1'"},
        {"ORA_CONCAT(NULL, '')", "NULL"},
        {"ORA_CONCAT('d ', '2024-01-31 10:00:00')", "'d 2024-01-31 10:00:00'"},
    });
}

TEST_F(OracleFunctions, EmptyStringIsNull)
{
    // The rule works in both directions. An empty argument counts as NULL, and a function whose
    // result would be empty returns NULL, as when ORA_SUBSTR starts past the end or ORA_TRIM
    // removes everything. Zero is an ordinary value, so ORA_NVL(0, 1) stays 0.
    expectCases({
        {"ORA_NVL('', 'x')", "'x'"},
        {"ORA_NVL(0, 1)", "0"},
        {"ORA_NVL(NULL, NULL)", "NULL"},
        {"ORA_NVL2('', 'a', 'b')", "'b'"},
        {"ORA_NVL2(0, 'a', 'b')", "'a'"},
        {"ORA_SUBSTR('abc', 5)", "NULL"},
        {"ORA_TRIM('   ')", "NULL"},
        {"ORA_REPLACE('abc', 'abc', NULL)", "NULL"},
        {"ORA_UPPER('')", "NULL"},
        {"ORA_LENGTH('')", "NULL"},
    });
}

// An empty replacement is NULL, yet it must not make the whole result NULL. In the nested call the
// inner step removes the CR and the outer one the LF, leaving ab. A NULL search text leaves the
// source unchanged.
TEST_F(OracleFunctions, ReplaceWithNullRemovesTheSearchText)
{
    // An observation with CR/LF comes back without them, not NULL.
    expectCases({
        {"ORA_REPLACE(ORA_REPLACE(ORA_CONCAT('a', ORA_CHR(13), ORA_CHR(10), 'b'), ORA_CHR(13), ''), ORA_CHR(10), '')",
         "'ab'"},
        {"ORA_REPLACE('a-b-c', '-', '+')", "'a+b+c'"},
        {"ORA_REPLACE('a-b', NULL, '+')", "'a-b'"},
        {"ORA_REPLACE('Ação', 'ç', 'c')", "'Acão'"},
    });
}

TEST_F(OracleFunctions, DivisionIsRealAndExactResultsAreIntegers)
{
    // A whole quotient comes back as an integer even from real operands. In binary 0.3 / 0.1 falls
    // just short of 3, so the result has to be corrected to the decimal value. NULL is looked at
    // before the divisor, which is why ORA_DIV(NULL, 0) is NULL and not an error.
    expectCases({
        {"ORA_DIV(7, 2)", "3.5r"},
        {"ORA_DIV(10, 5)", "2"},
        {"ORA_DIV(7.5, 2.5)", "3"},
        {"ORA_DIV(0.3, 0.1)", "3"},
        {"ORA_DIV(-7, 2)", "-3.5r"},
        {"ORA_DIV('10', '4')", "2.5r"},
        {"ORA_DIV(NULL, 0)", "NULL"},
        {"ORA_DIV(1, 0)", "error: ORA-01476: divisor is equal to zero"},
        {"ORA_DIV(1.5, 0.0)", "error: ORA-01476: divisor is equal to zero"},
        {"ORA_DIV('x', 2)", "error: ORA-01722: invalid number"},
        {"ORA_ROUND(ORA_DIV(5, 2))", "3"},
    });
    exec("CREATE TABLE f (dias NUMBER); INSERT INTO f VALUES (5), (10)");
    // SUM gives 15 and COUNT gives 2. SQLite's own division of two integers would cut this to 7.
    EXPECT_EQ(query("SELECT ORA_DIV(SUM(dias), COUNT(1)) FROM f"), "7.5r");
}

TEST_F(OracleFunctions, DecodeComparison)
{
    // Two NULLs are equal and NULL against a value is 0, never NULL. If one side is a number, the
    // other is converted, so ' 7 ' equals 7.0 but 'abc' against 0 is an error. Two texts are
    // compared as they are, case included. SQLite computes 0.1 + 0.2 as slightly more than 0.3,
    // and the comparison has to ignore that.
    expectCases({
        {"ORA_DEQ(NULL, NULL)", "1"},
        {"ORA_DEQ('', NULL)", "1"},
        {"ORA_DEQ(NULL, 0)", "0"},
        {"ORA_DEQ('0', 0)", "1"},
        {"ORA_DEQ(' 7 ', 7.0)", "1"},
        {"ORA_DEQ(0.1 + 0.2, 0.3)", "1"},
        {"ORA_DEQ(5, '5')", "1"},
        {"ORA_DEQ(5.0, '5')", "1"},
        {"ORA_DEQ('a', 'a')", "1"},
        {"ORA_DEQ('a', 'A')", "0"},
        {"ORA_DEQ('abc', 0)", "error: ORA-01722: invalid number"},
    });
}

TEST_F(OracleFunctions, RoundAndTruncOnTheDecimalValue)
{
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67; rounding works on the decimal digits and gives 2.68. Halves go away from zero, while
    // ORA_TRUNC goes towards zero. A negative place count works left of the decimal point:
    // 1234.5678 at -2 is 1200. In binary 0.29 * 100 ends just under 29, and cutting that off
    // directly would give 28.
    expectCases({
        {"ORA_ROUND(2.675, 2)", "2.68r"},
        {"ORA_ROUND(1.005, 2)", "1.01r"},
        {"ORA_ROUND(2.5)", "3"},
        {"ORA_ROUND(-2.5)", "-3"},
        {"ORA_ROUND(1234.5678, -2)", "1200"},
        {"ORA_ROUND(5, 2)", "5"},
        {"ORA_ROUND(9.995, 2)", "10"},
        {"ORA_ROUND(0.4999 + 2, 0)", "2"},
        {"ORA_ROUND(2.5, NULL)", "NULL"},
        {"ORA_ROUND('2,345', 2)", "2.35r"},
        {"ORA_ROUND('2.345', 2)", "error: ORA-01722: invalid number"}, // not the session's decimal character
        {"ORA_ROUND('abc')", "error: ORA-01722: invalid number"},
        {"ORA_TRUNC(2.679, 2)", "2.67r"},
        {"ORA_TRUNC(-2.5)", "-2"},
        {"ORA_TRUNC(1299, -2)", "1200"},
        {"ORA_TRUNC(0.29 * 100)", "29"},
    });
}

// The same SQL function serves numbers and dates, and text in the stored date form selects the
// date branch. With no format the time is cut to midnight. Format names ignore case, and an
// unknown one is an error instead of a default.
TEST_F(OracleFunctions, TruncDispatchesOnDates)
{
    expectCases({
        {"ORA_TRUNC('2024-03-15 14:05:09')", "'2024-03-15 00:00:00'"},
        {"ORA_TRUNC('2024-03-15 14:05:09', 'MM')", "'2024-03-01 00:00:00'"},
        {"ORA_TRUNC('2024-03-15 14:05:09', 'yyyy')", "'2024-01-01 00:00:00'"},
        {"ORA_TRUNC('2024-03-15 14:05:09', 'HH24')", "'2024-03-15 14:00:00'"},
        {"ORA_TRUNC('2024-03-15 14:05:09', 'XX')", "error: ORA-01821: date format not recognized"},
        {"ORA_TRUNC(ORA_SYSDATE())", "'2024-03-15 00:00:00'"},
    });
}

// Positions and lengths count characters, not UTF-8 bytes, so ORA_LENGTH('ação') is 4 and ã is
// found at position 3. Numbers are turned into text first: 1.5 becomes 1,5 and has length 3.
TEST_F(OracleFunctions, CharacterFunctions)
{
    // ORA_SUBSTR treats start 0 as 1 and counts a negative start from the end; one that reaches
    // before the beginning gives NULL. ORA_INSTR with a negative start searches backwards: -3 in
    // abcabc starts at position 4 and meets only the b at 2, so a second match yields 0. Matches
    // may overlap, so the second aa in aaa is at 2. ORA_LPAD also shortens, keeping the left part.
    // ORA_LTRIM and ORA_RTRIM take a set of characters in any order, but ORA_TRIM accepts only
    // one.
    expectCases({
        {"ORA_UPPER('ação')", "'AÇÃO'"},
        {"ORA_LOWER('ÁGUA Doce')", "'água doce'"},
        {"ORA_INITCAP('joão DA silva-souza')", "'João Da Silva-Souza'"},
        {"ORA_SUBSTR('abcdef', 0, 2)", "'ab'"},
        {"ORA_SUBSTR('abcdef', 1, 250)", "'abcdef'"},
        {"ORA_SUBSTR('abcdef', -2)", "'ef'"},
        {"ORA_SUBSTR('abcdef', -9)", "NULL"},
        {"ORA_SUBSTR('abcdef', 2, 0)", "NULL"},
        {"ORA_SUBSTR('ação', 2, 2)", "'çã'"},
        {"ORA_SUBSTR(12345, 2, 2)", "'23'"},
        {"ORA_INSTR('abcabc', 'b')", "2"},
        {"ORA_INSTR('abcabc', 'b', 3)", "5"},
        {"ORA_INSTR('abcabc', 'b', -1)", "5"},
        {"ORA_INSTR('abcabc', 'b', -1, 2)", "2"},
        {"ORA_INSTR('abcabc', 'b', -3, 2)", "0"},
        {"ORA_INSTR('abcabc', 'b', 1, 2)", "5"},
        {"ORA_INSTR('aaa', 'aa', 1, 2)", "2"},
        {"ORA_INSTR('abc', 'z')", "0"},
        {"ORA_INSTR('ação', 'ã')", "3"},
        {"ORA_INSTR('abc', 'b', 1, 0)", "error: ORA-01428: argument '0' is out of range"},
        {"ORA_LPAD('7', 3, '0')", "'007'"},
        {"ORA_LPAD('abcd', 2)", "'ab'"},
        {"ORA_LPAD('x', 0)", "NULL"},
        {"ORA_RPAD('ab', 5, 'xy')", "'abxyx'"},
        {"ORA_LENGTH(ORA_RPAD(' ', 30))", "30"},
        {"ORA_TRIM('  a b  ')", "'a b'"},
        {"ORA_TRIM(5)", "'5'"},
        {"ORA_TRIM('xxaxx', 'x')", "'a'"},
        {"ORA_TRIM('xxaxx', 'xa')", "error: ORA-30001: trim set should have only one character"},
        {"ORA_LTRIM('xyaxy', 'yx')", "'axy'"},
        {"ORA_RTRIM('xyaxy', 'xy')", "'xya'"},
        {"ORA_LENGTH('ação')", "4"},
        {"ORA_LENGTH(1.5)", "3"},
        {"ORA_CHR(65)", "'A'"},
        {"ORA_CHR(231)", "'ç'"},
    });
}

TEST_F(OracleFunctions, NumericFunctions)
{
    // The remainder takes the sign of the dividend, so -11 by 4 is -3, and a zero divisor returns
    // the dividend. ORA_GREATEST converts the text '3' to a number here, and one NULL argument
    // makes the result NULL. ORA_FLOOR goes down, not towards zero: -2.5 gives -3. The binary
    // value of 0.1 * 3 * 10 lies just above 3, where a plain ceiling would give 4.
    expectCases({
        {"ORA_MOD(-11, 4)", "-3"},
        {"ORA_MOD(5, 0)", "5"},
        {"ORA_MOD(5.5, 2)", "1.5r"},
        {"ORA_GREATEST(1, '3', 2)", "3"},
        {"ORA_GREATEST(1, NULL)", "NULL"},
        {"ORA_LEAST('b', 'a', 'c')", "'a'"},
        {"ORA_LEAST('2024-03-15 00:00:00', '2024-01-31 00:00:00')", "'2024-01-31 00:00:00'"},
        {"ORA_ABS(-2.5)", "2.5r"},
        {"ORA_ABS(-3)", "3"},
        {"ORA_SIGN(-3.5)", "-1"},
        {"ORA_SIGN(0)", "0"},
        {"ORA_FLOOR(2.7)", "2"},
        {"ORA_FLOOR(-2.5)", "-3"},
        {"ORA_CEIL(2.1)", "3"},
        {"ORA_CEIL(0.1 * 3 * 10)", "3"},
        {"ORA_POWER(2, 10)", "1024"},
        {"ORA_POWER(2, -1)", "0.5r"},
    });
}

TEST_F(OracleFunctions, ExtremeNumbersDoNotOverflow)
{
    // The smallest 64-bit integer has no positive counterpart, so its absolute value and its
    // quotient by -1 must move to a real. The remainder by -1 needs care as well, because the C++
    // operator overflows on that pair. Rounding it to tens would give ...810, which no longer fits
    // an integer either. Huge place counts leave the number as it is, and a huge pad length is cut
    // to 4000.
    expectCases({
        {"ORA_ABS(-9223372036854775808)", "9.22337203685478e+18r"},
        {"ORA_DIV(-9223372036854775808, -1)", "9.22337203685478e+18r"},
        {"ORA_MOD(-9223372036854775808, -1)", "0"},
        {"ORA_TO_CHAR(-9223372036854775808)", "'-9223372036854775808'"},
        {"ORA_ROUND(-9223372036854775808, -1)", "-9.22337203685478e+18r"},
        {"ORA_ROUND(1.5, 9223372036854775807)", "1.5r"},
        {"ORA_ROUND(1e300, 2)", "1e+300r"},
        {"ORA_TO_CHAR(1e100)", "'1E+100'"},
        {"ORA_TO_CHAR(-1.5e-70)", "'-1,5E-70'"},
        {"ORA_SUBSTR('abc', -9223372036854775808)", "NULL"},
        {"ORA_LENGTH(ORA_LPAD('a', 1e300))", "4000"},
    });
}

TEST_F(OracleFunctions, DateArithmetic)
{
    // Adding a month to the last day of a month gives the last day of the target: 29 February
    // becomes 31 March. ORA_MONTHS_BETWEEN is whole when both dates are month ends; otherwise the
    // odd days count in 31sts, so 15 March against 1 February is 1 + 14/31. Days can be fractions,
    // and 0.5 adds twelve hours. Text in the session's format is converted, but a number is
    // refused.
    expectCases({
        {"ORA_ADD_MONTHS('2024-01-31 10:00:00', 1)", "'2024-02-29 10:00:00'"},
        {"ORA_ADD_MONTHS('2024-02-29 00:00:00', 1)", "'2024-03-31 00:00:00'"},
        {"ORA_ADD_MONTHS('2024-03-15 00:00:00', -15)", "'2022-12-15 00:00:00'"},
        {"ORA_ADD_MONTHS('31/01/2024', 1)", "'2024-02-29 00:00:00'"},
        {"ORA_LAST_DAY('2023-02-10 08:00:00')", "'2023-02-28 08:00:00'"},
        {"ORA_MONTHS_BETWEEN('2024-03-31 00:00:00', '2024-02-29 00:00:00')", "1"},
        {"ORA_MONTHS_BETWEEN('2024-03-15 00:00:00', '2024-02-01 00:00:00')", "1.45161290322581r"},
        {"ORA_ADD_DAYS('2024-12-31 12:00:00', 0.5)", "'2025-01-01 00:00:00'"},
        {"ORA_ADD_DAYS('2024-03-01 00:00:00', -1)", "'2024-02-29 00:00:00'"},
        {"ORA_DAYS_BETWEEN('2024-03-02 00:00:00', '2024-02-28 12:00:00')", "2.5r"},
        {"ORA_DAYS_BETWEEN('2024-03-02 00:00:00', '2024-03-01 00:00:00')", "1"},
        {"ORA_ADD_DAYS('abc', 1)", "error: ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"ORA_ADD_DAYS(5, 1)", "error: ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
    });
}

TEST_F(OracleFunctions, Casts)
{
    // The limit counts characters: ação fits in 4 although it takes more bytes. Text that is too
    // long raises an error instead of being cut, and a number is measured by its printed form.
    // Text becomes a number by the session's decimal comma.
    expectCases({
        {"ORA_CAST_VARCHAR2('abc', 3)", "'abc'"},
        {"ORA_CAST_VARCHAR2('ação', 4)", "'ação'"},
        {"ORA_CAST_VARCHAR2(NULL, 3)", "NULL"},
        {"ORA_CAST_VARCHAR2('abcd', 3)", "error: ORA-12899: value too large for column (actual: 4, maximum: 3)"},
        {"ORA_CAST_VARCHAR2(12345, 4)", "error: ORA-12899: value too large for column (actual: 5, maximum: 4)"},
        {"ORA_CAST_NUMBER('12')", "12"},
        {"ORA_CAST_NUMBER('1,5')", "1.5r"},
        {"ORA_CAST_NUMBER('x')", "error: ORA-01722: invalid number"},
        {"ORA_CAST_DATE('31/01/2024')", "'2024-01-31 00:00:00'"},
        {"ORA_CAST_DATE('2024-01-31 10:00:00')", "'2024-01-31 10:00:00'"},
    });
}

TEST_F(OracleFunctions, WmConcatJoinsNonNullValues)
{
    // The rows mix repeats, a NULL, an empty text and a whole real. NULL and empty text are
    // skipped without leaving a stray comma, and 5.0 is joined as 5.
    exec("CREATE TABLE v (n INTEGER, x); "
         "INSERT INTO v VALUES (1, 'a'), (2, NULL), (3, 'b'), (4, 'a'), (5, ''), (6, 5.0)");
    // The order of the list comes from the sorted subquery; the aggregate itself takes values as
    // they arrive.
    EXPECT_EQ(query("SELECT WM_CONCAT(x) FROM (SELECT x FROM v ORDER BY n)"), "'a,b,a,5'");
    EXPECT_EQ(query("SELECT WM_CONCAT(DISTINCT x) FROM (SELECT x FROM v ORDER BY n)"), "'a,b,5'");
    EXPECT_EQ(query("SELECT WM_CONCAT(x) FROM v WHERE n = 2"), "NULL");
    // With no rows SQLite finishes the aggregate without ever having passed it a value, and that
    // path must give NULL as well.
    EXPECT_EQ(query("SELECT WM_CONCAT(x) FROM v WHERE 0"), "NULL");
    // A list longer than its CAST fails as on Oracle.
    EXPECT_EQ(query("SELECT ORA_CAST_VARCHAR2(WM_CONCAT(x), 3) FROM v"),
              "error: ORA-12899: value too large for column (actual: 7, maximum: 3)");
}

TEST_F(OracleFunctions, UserAndSysdate)
{
    EXPECT_EQ(eval("ORA_USER()"), "'ZELTA'");
    // The first read adds zero seconds to the clock. The next statement shows :10, so exactly one
    // read happened in between.
    EXPECT_EQ(eval("ORA_SYSDATE()"), "'2024-03-15 14:05:09'");
    // Later statements read the clock again.
    EXPECT_EQ(eval("ORA_SYSDATE()"), "'2024-03-15 14:05:10'");
}

TEST_F(OracleFunctions, SysdateIsConstantWithinOneStatement)
{
    // The trigger runs as part of the INSERT that fires it, so its own ORA_SYSDATE call has to
    // return the same time as the outer statement.
    exec("CREATE TABLE t (n INTEGER, d TEXT); CREATE TABLE log (d TEXT); "
         "CREATE TRIGGER t_log AFTER INSERT ON t BEGIN INSERT INTO log VALUES (ORA_SYSDATE()); END;");
    exec("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 3) "
         "INSERT INTO t SELECT n, ORA_SYSDATE() FROM r");
    // Three rows in t and three in log give six values. Any extra clock read would add a second
    // distinct time.
    EXPECT_EQ(query("SELECT COUNT(DISTINCT d) || ' ' || MIN(d) FROM (SELECT d FROM t UNION ALL SELECT d FROM log)"),
              "'1 2024-03-15 14:05:09'");
    EXPECT_EQ(eval("ORA_SYSDATE() = ORA_SYSDATE()"), "1");
    // One read belongs to the INSERT and one to the comparison. The statements in between do not
    // ask for the date and must not touch the clock.
    EXPECT_EQ(session.reads, 2);
}

TEST_F(OracleFunctions, DeterministicOnlyWhenPure)
{
    // SQLite refuses non-deterministic functions in index expressions.
    exec("CREATE TABLE d (x TEXT)");
    // ORA_UPPER depends on its argument alone, so it can be registered as deterministic and used
    // in an index.
    exec("CREATE INDEX d_upper ON d (ORA_UPPER(x))");
    // ORA_TO_CHAR also depends on session settings such as the decimal character. An index built
    // on it would go stale when they change, so SQLite must see it as non-deterministic.
    EXPECT_EQ(query("CREATE INDEX d_now ON d (ORA_TO_CHAR(x))"),
              "error: non-deterministic functions prohibited in index expressions");
}

using OracleNumbers = FunctionTest;

// + - * and SUM/AVG on the decimal values (the session here reads text with a decimal comma).
TEST_F(OracleNumbers, ArithmeticAndSumsAreExactOnDecimalValues)
{
    // Comparing with = inside SQL shows that the result is the very double SQLite reads from the
    // literal; plain binary addition of 0.1 and 0.2 would fail this. Integers stay integers:
    // 9007199254740993 is 2^53 + 1 and would lose its last digit as a double. ORA_SUM skips NULL
    // and returns NULL for no rows.
    expectCases({
        {"ORA_ADD(0.1, 0.2) = 0.3", "1"},
        {"ORA_SUB(ORA_ADD(0.1, 0.2), 0.3)", "0"},
        {"ORA_MUL(1.1, 3) = 3.3", "1"},
        {"ORA_MUL(2.675, 100)", "267.5r"},
        {"ORA_SUB(1234567.12345678, 1234567.12345677) = 0.00000001", "1"},
        {"ORA_ADD(9007199254740993, 1)", "9007199254740994"},
        {"ORA_MUL(0.333333333333333, 3)", "0.999999999999999r"},
        {"ORA_ADD(0.0000000001, 0.0000000002) = 0.0000000003", "1"}, // past the scaled fast path
        {"ORA_MUL('2,5', 2)", "5"},
        {"ORA_MUL('2.5', 2)", "error: ORA-01722: invalid number"},
        {"ORA_ADD(NULL, 1)", "NULL"},
        {"(SELECT ORA_SUM(x) FROM (SELECT 0.1 x UNION ALL SELECT 0.2 UNION ALL SELECT NULL)) = 0.3", "1"},
        {"(SELECT ORA_SUM(x) FROM (SELECT 1 x UNION ALL SELECT 2))", "3"},
        {"(SELECT ORA_AVG(x) FROM (SELECT 0.1 x UNION ALL SELECT 0.2))", "0.15r"},
        {"(SELECT ORA_SUM(x) FROM (SELECT 1 x WHERE 0))", "NULL"},
    });
}

// Past the largest number is ORA-01426, in every operation and in SUM; below the smallest is zero.
TEST_F(OracleNumbers, OverflowIsAnErrorAndUnderflowZero)
{
    // The operands are valid and only the results leave the range of a double. ORA_AVG fails too,
    // although the mean of 1e308 and 1e308 would fit, because their sum does not. An underflow
    // keeps its real type and shows as 0r, while an exact difference of zero is the integer 0.
    expectCases({
        {"ORA_MUL(1e200, 1e200)", "error: ORA-01426: numeric overflow"},
        {"ORA_ADD(1e308, 1e308)", "error: ORA-01426: numeric overflow"},
        {"ORA_SUB(-1e308, 1e308)", "error: ORA-01426: numeric overflow"},
        {"ORA_DIV(1e300, 1e-300)", "error: ORA-01426: numeric overflow"},
        {"ORA_TO_NUMBER('1e400')", "error: ORA-01426: numeric overflow"},
        {"(SELECT ORA_SUM(x) FROM (SELECT 1e308 x UNION ALL SELECT 1e308))", "error: ORA-01426: numeric overflow"},
        {"(SELECT ORA_AVG(x) FROM (SELECT 1e308 x UNION ALL SELECT 1e308))", "error: ORA-01426: numeric overflow"},
        {"ORA_MUL(1e-200, 1e-200)", "0r"},
        {"ORA_ADD(1e308, -1e308)", "0"},
    });
}

TEST_F(OracleNumbers, NumberColumnsRoundToTheirScaleWithinTheirPrecision)
{
    // The value is rounded to the scale first and checked against the precision afterwards. With 5
    // digits, 2 of them decimals, 999.994 becomes 999.99 and fits, but 999.995 becomes 1000.00,
    // which needs six digits.
    expectCases({
        {"ORA_NUMBER_FIT(1.005, 5, 2)", "1.01r"},
        {"ORA_NUMBER_FIT(-2.345, 5, 2)", "-2.35r"},
        {"ORA_NUMBER_FIT(999.994, 5, 2)", "999.99r"},
        {"ORA_NUMBER_FIT(999.995, 5, 2)",
         "error: ORA-01438: value larger than specified precision allowed for this column"},
        {"ORA_NUMBER_FIT(12.5, 3, 0)", "13"},
        {"ORA_NUMBER_FIT('7,5', 3, 0)", "8"},
        {"ORA_NUMBER_FIT(NULL, 3, 0)", "NULL"},
    });
}

TEST_F(OracleNumbers, ScalarSubqueriesFindAtMostOneRow)
{
    // The function is an aggregate: it passes on a single value, yields NULL for no rows and
    // raises the error when a second row arrives. SQLite alone would quietly take the first row of
    // such a subquery.
    expectCases({
        {"(SELECT ORA_SINGLE_ROW(x) FROM (SELECT 'a' x))", "'a'"},
        {"(SELECT ORA_SINGLE_ROW(x) FROM (SELECT 1 x WHERE 0))", "NULL"},
        {"(SELECT ORA_SINGLE_ROW(x) FROM (SELECT 1 x UNION ALL SELECT 2))",
         "error: ORA-01427: single-row subquery returns more than one row"},
    });
}

TEST_F(OracleNumbers, TextConvertsToADateInTheSessionsFormat)
{
    // ORA_TEXT_TO_DATE reads only the session's format, so 2024-01-31 is refused. On output the
    // case of the month name follows the format, giving MAR for MON and Mar for Mon. On input the
    // case is ignored, but MON does not accept a month number such as 03. RR turns the year 24
    // into 2024.
    expectCases({
        {"ORA_TEXT_TO_DATE('31/01/2024')", "'2024-01-31 00:00:00'"},
        {"ORA_TEXT_TO_DATE('2024-01-31')", "error: ORA-01843: not a valid month"},
        {"ORA_TEXT_TO_DATE('32/01/2024')", "error: ORA-01847: day of month must be between 1 and last day of month"},
        {"ORA_TEXT_TO_DATE(5)", "error: ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'DD-MON-RR')", "'05-MAR-24'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'Mon')", "'Mar'"},
        {"ORA_TO_DATE('05-mar-24', 'DD-MON-RR')", "'2024-03-05 00:00:00'"},
        {"ORA_TO_DATE('05-03-24', 'DD-MON-RR')", "error: ORA-01843: not a valid month"},
    });
}

} // namespace
} // namespace zelta::sql::testing

// Oracle's built-in functions as SQLite user functions. The translator rewrites Oracle calls and
// operators into these names; each keeps Oracle's meaning (the empty string is NULL, numbers print
// without ".0", DATE values are text "YYYY-MM-DD HH:MM:SS").
//
//   ORA_CONCAT(a, b, ...)      a || b || ...: NULL operands ignored, numbers/dates in Oracle's text form,
//                              an empty result is NULL
//   ORA_DIV(a, b)              a / b, real division; exact integral results come back INTEGER;
//                              b = 0 raises "ORA-01476: divisor is equal to zero"
//   ORA_DEQ(a, b)              DECODE's comparison: NULL matches NULL; numeric when the search value
//                              is a number (text that reads as a number converts)
//   ORA_NVL(a, b), ORA_NVL2(a, b, c)
//   ORA_TO_CHAR(x [, fmt [, nls]])   dates: DD MM YYYY YY HH24 HH HH12 MI SS AM PM FM and literals;
//                              numbers: 9 0 G D . , FM and '#' on overflow; no format: Oracle's text
//   ORA_TO_NUMBER(x [, fmt]), ORA_TO_DATE(text, fmt)   without fmt: the session's decimal character
//                              and date format
//   ORA_TRUNC(x [, n])         date -> midnight (or 'MM'/'YYYY'); number -> truncated to n decimals
//   ORA_ROUND(x [, n])         half away from zero; integral results come back INTEGER
//   ORA_SUBSTR ORA_TRIM ORA_LTRIM ORA_RTRIM ORA_REPLACE ORA_UPPER ORA_LOWER ORA_INITCAP ORA_LPAD
//   ORA_RPAD ORA_INSTR ORA_LENGTH ORA_CHR       Unicode case mapping; empty result -> NULL
//   ORA_MOD ORA_GREATEST ORA_LEAST ORA_ABS ORA_SIGN ORA_FLOOR ORA_CEIL ORA_POWER
//   ORA_ADD_MONTHS(d, n), ORA_LAST_DAY(d), ORA_MONTHS_BETWEEN(d1, d2)
//   ORA_ADD_DAYS(d, n)         date + n days (n may be fractional)
//   ORA_DAYS_BETWEEN(d1, d2)   d1 - d2 in days (fractional)
//   ORA_PLUS(a, b), ORA_MINUS(a, b)   a + b, a - b where a bind's type is known only when it runs:
//                              a date (as stored) on a side makes it date arithmetic, else numbers
//   ORA_CAST_VARCHAR2(x, n)    CAST(x AS VARCHAR2(n)): "ORA-12899" style error when longer than n
//   ORA_CHECK_LENGTH(x, n, column)   a text column's width: 1, or "ORA-12899: value too large for
//                              column <column> (actual: A, maximum: n)" when x has more than n characters
//   ORA_CHECK_DATE(x, column)  a DATE column's check: 1, or ORA-01861 (ORA-00932 for a number) when x
//                              is no date as the layer stores it
//   ORA_CAST_NUMBER(x), ORA_CAST_DATE(x)
//   ORA_ADD(a, b), ORA_SUB(a, b), ORA_MUL(a, b)   +, -, × exact on the decimal values (0.1 + 0.2 = 0.3);
//                              text operands read with the session's decimal character
//   ORA_TEXT_TO_NUMBER(x), ORA_TEXT_TO_DATE(x)   Oracle's implicit conversion of text to a NUMBER
//                              (session decimal character only) or a DATE (session date format)
//   ORA_NUMBER_FIT(x, p, s)    a value for a NUMBER(p, s) column: rounded to s decimals, ORA-01438
//                              when it needs more than p - s integer digits
//   ORA_SUM(x), ORA_AVG(x)     aggregates, exact on the decimal values
//   ORA_SINGLE_ROW(x)          aggregate: the one value of a scalar subquery, ORA-01427 on a second row
//   ORA_SYSDATE()              the session clock, read once per statement (see below)
//   ORA_USER()                 the session user, upper case
//   WM_CONCAT(x)               aggregate: values joined with ",", NULLs skipped
#pragma once

#include <QDateTime>
#include <QString>

struct sqlite3;

namespace zelta::sql {

// What the functions need of the session that runs them.
class FunctionContext
{
public:
    virtual ~FunctionContext() = default;
    virtual QDateTime now() const = 0;             // SYSDATE
    virtual QString user() const = 0;              // USER, upper case
    virtual QString numericCharacters() const = 0; // NLS_NUMERIC_CHARACTERS: decimal then group, ",."
    // NLS_DATE_FORMAT: TO_CHAR(date) and TO_DATE(text) without a format, text converted to a date.
    virtual QString dateFormat() const { return QStringLiteral("DD-MON-RR"); }
};

// Registers every function above on `db`. `context` must outlive the handle.
// SYSDATE learns that a statement starts from the connection's statement trace, so this installs
// `db`'s sqlite3_trace_v2 callback (SQLITE_TRACE_STMT): do not replace it, and prepare statements
// with sqlite3_prepare_v2/v3 (the legacy sqlite3_prepare does not trace).
void registerOracleFunctions(sqlite3 *db, const FunctionContext *context);

} // namespace zelta::sql

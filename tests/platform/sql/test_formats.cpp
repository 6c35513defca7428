// TO_CHAR, TO_DATE and TO_NUMBER format models, compared with Oracle's output.
#include "FunctionFixture.h"

namespace zelta::sql::testing {
namespace {

using FormatModels = FunctionTest;

// Evaluates ORA_TO_CHAR, ORA_TO_DATE and ORA_TO_NUMBER as SQL expressions and compares each result
// in printed form: text in quotes, NULL bare, a real number with a trailing r, and a failure as
// "error: " plus its ORA message. The fixture supplies expectCases, eval and the session. The
// session's settings decide the decimal and group characters, a comma and a dot unless a test
// changes them.
TEST_F(FormatModels, NumberMasks)
{
    // Without FM a mask keeps one extra place for the sign, so 1 under '09' gives ' 01'. A number
    // too large fills the whole width with #: 123 under '09' gives three. Rounding comes first:
    // 9999999.999 becomes 10000000,00, eight digits for seven places, hence thirteen #. Likewise
    // -0.001 under '9.99' rounds to zero and loses its minus. 2.675 must give 2.68 although the
    // nearest binary double lies slightly below it. D and G take the session's characters, while a
    // plain dot or comma in the mask stays as written.
    expectCases({
        {"ORA_TO_CHAR(1, '09')", "' 01'"},
        {"ORA_TO_CHAR(123, '09')", "'###'"},
        {"ORA_TO_CHAR(1234.5, '9G999G990D99')", "'     1.234,50'"},
        {"ORA_TO_CHAR(-1234.5, '9G999G990D99')", "'    -1.234,50'"},
        {"ORA_TO_CHAR(10000000, '9G999G990D99')", "'#############'"},
        {"ORA_TO_CHAR(9999999.999, '9G999G990D99')", "'#############'"},
        {"ORA_TO_CHAR(0, '9G999G990D99')", "'         0,00'"},
        {"ORA_TO_CHAR(1234, 'fm9G999G999G999D99')", "'1.234,'"},
        {"ORA_TO_CHAR(1234.5, 'fm9G999G999G999D99')", "'1.234,5'"},
        {"ORA_TO_CHAR(1234567.891, 'fm9G999G999G999D99')", "'1.234.567,89'"},
        {"ORA_TO_CHAR(0.5, 'FM9999999999999990.00')", "'0.50'"},
        {"ORA_TO_CHAR(2.675, 'FM9999999999999990.00')", "'2.68'"},
        {"ORA_TO_CHAR(1234, '00000000')", "' 00001234'"},
        {"ORA_TO_CHAR(-1234, '00000000')", "'-00001234'"},
        {"ORA_TO_CHAR(7, '000')", "' 007'"},
        {"ORA_TO_CHAR(7, 'fm000')", "'007'"},
        {"ORA_TO_CHAR(0.5, '999.99')", "'    .50'"},
        {"ORA_TO_CHAR(0, 'FM999.99')", "'0.'"},
        {"ORA_TO_CHAR(0, '999')", "'   0'"},
        {"ORA_TO_CHAR(-0.001, '9.99')", "'  .00'"},
        {"ORA_TO_CHAR(1234.5, '9,999.99')", "' 1,234.50'"},
        {"ORA_TO_CHAR(-5, 'S99')", "' -5'"},
        {"ORA_TO_CHAR(5, 'S99')", "' +5'"},
        {"ORA_TO_CHAR(-5, '99MI')", "' 5-'"},
        {"ORA_TO_CHAR(5, '99MI')", "' 5 '"},
        {"ORA_TO_CHAR(5, 'FM99MI')", "'5'"},
        {"ORA_TO_CHAR('12,5', 'FM990D00')", "'12,50'"}, // text reads with the session's decimal character
        {"ORA_TO_CHAR('12.5', 'FM990D00')", "error: ORA-01722: invalid number"},
        {"ORA_TO_CHAR(5, NULL)", "NULL"},
        {"ORA_TO_CHAR(1234.5, '9X9')", "error: ORA-01481: invalid number format model"},
        {"ORA_TO_CHAR('abc', '999')", "error: ORA-01722: invalid number"},
    });
}

TEST_F(FormatModels, NumericCharactersFromTheArgumentOrTheSession)
{
    // The decimal character comes first and the group character second: ",." gives 1.234,50 and
    // ".," gives 1,234.50. The doubled quotes are SQL escapes for one quote around the pair. Any
    // other NLS parameter, such as the date language, is refused.
    expectCases({
        {"ORA_TO_CHAR(1234.5, 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS=,.')", "'1.234,50'"},
        {"ORA_TO_CHAR(1234.5, 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS = ''.,''')", "'1,234.50'"},
        {"ORA_TO_CHAR(1, '9', 'NLS_DATE_LANGUAGE=AMERICAN')",
         "error: ORA-12702: invalid NLS parameter string used in SQL function"},
    });
    // The change must reach the next evaluation, which passes no third argument and so depends on
    // the session.
    session.numeric = QStringLiteral(".,");
    EXPECT_EQ(eval("ORA_TO_CHAR(1234.5, '9G990D00')"), "' 1,234.50'");
}

TEST_F(FormatModels, WithoutFormat)
{
    // A fraction loses its leading zero. 0.1 + 0.2 is slightly more than 0.3 in binary, so the
    // noise digits have to be rounded away. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so integers must not pass through one. Text shaped like a stored date prints as a date
    // in the session's format, without its time; other text comes back unchanged.
    expectCases({
        {"ORA_TO_CHAR(5)", "'5'"},
        {"ORA_TO_CHAR(5.0)", "'5'"},
        // The session's decimal character (",." here).
        {"ORA_TO_CHAR(0.5)", "',5'"},
        {"ORA_TO_CHAR(-0.25)", "'-,25'"},
        {"ORA_TO_CHAR(0.1 + 0.2)", "',3'"},
        {"ORA_TO_CHAR(1e20)", "'100000000000000000000'"},
        {"ORA_TO_CHAR(0.00001)", "',00001'"},
        {"ORA_TO_CHAR(9007199254740993)", "'9007199254740993'"},
        {"ORA_TO_CHAR('abc')", "'abc'"},
        {"ORA_TO_CHAR(NULL)", "NULL"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09')", "'05/03/2024'"},
    });
}

TEST_F(FormatModels, DateMasks)
{
    // Dates arrive as 'YYYY-MM-DD HH:MM:SS' text. HH and HH12 both count to twelve, so hour 14
    // prints as 02 and hour 0 as 12, and the day-half marker follows the mask's own spelling. Each
    // FM switches padding over: in 'FMDD/FMMM/YYYY' the day loses its zero and the second FM gives
    // it back to the month. Double-quoted text is copied without its quotes.
    expectCases({
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'DD/MM/YYYY HH24:MI:SS')", "'05/03/2024 14:05:09'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'HH24:MI')", "'14:05'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'DD/MM/YYYY HH24:MI')", "'05/03/2024 14:05'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'dd-mm-yy')", "'05-03-24'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'HH:MI AM')", "'02:05 PM'"},
        {"ORA_TO_CHAR('2024-03-05 00:05:09', 'hh12:mi a.m.')", "'12:05 a.m.'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'FMDD/MM/YYYY')", "'5/3/2024'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'FMDD/FMMM/YYYY')", "'5/03/2024'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', '\"Dia\" DD')", "'Dia 05'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'YYYYMMDD')", "'20240305'"},
        {"ORA_TO_CHAR('2024-03-05 14:05:09', 'DY')", "error: ORA-01821: date format not recognized"},
    });
}

TEST_F(FormatModels, ToDateIsLenientAboutSeparators)
{
    // Time parts that are missing become zero, and a missing date becomes the first day of the
    // current month, so the two rows with only a time need the fixture's clock in March 2024. YY
    // keeps the current century, making 95 into 2095, while RR picks the nearer one, 1995. A value
    // already in the stored date form is accepted under 'DD/MM/YYYY' although it does not match,
    // and its time is dropped.
    expectCases({
        {"ORA_TO_DATE('31/01/2024', 'DD-MM-YYYY')", "'2024-01-31 00:00:00'"},
        {"ORA_TO_DATE('31.01.2024 10:30', 'DD/MM/YYYY HH24:MI')", "'2024-01-31 10:30:00'"},
        {"ORA_TO_DATE('31/01/2024', 'DD/MM/YYYY HH24:MI:SS')", "'2024-01-31 00:00:00'"},
        {"ORA_TO_DATE(' 1/2/2024 ', 'DD/MM/YYYY')", "'2024-02-01 00:00:00'"},
        {"ORA_TO_DATE('20240131', 'YYYYMMDD')", "'2024-01-31 00:00:00'"},
        {"ORA_TO_DATE(20240131, 'YYYYMMDD')", "'2024-01-31 00:00:00'"},
        {"ORA_TO_DATE('02:30 pm', 'HH:MI AM')", "'2024-03-01 14:30:00'"},
        {"ORA_TO_DATE('12:10 AM', 'HH12:MI AM')", "'2024-03-01 00:10:00'"},
        {"ORA_TO_DATE('01/01/95', 'DD/MM/RR')", "'1995-01-01 00:00:00'"},
        {"ORA_TO_DATE('01/01/24', 'DD/MM/RR')", "'2024-01-01 00:00:00'"},
        {"ORA_TO_DATE('2024-03-01', 'YYYY-MM-DD')", "'2024-03-01 00:00:00'"},
        {"ORA_TO_DATE('2024-03-01 10:11:12', 'YYYY-MM-DD HH24:MI:SS')", "'2024-03-01 10:11:12'"},
        {"ORA_TO_DATE('01/01/95', 'DD/MM/YY')", "'2095-01-01 00:00:00'"},
        {"ORA_TO_DATE('Dia 05/03/2024', '\"Dia\" DD/MM/YYYY')", "'2024-03-05 00:00:00'"},
        {"ORA_TO_DATE('31/01/2024')", "'2024-01-31 00:00:00'"},
        {"ORA_TO_DATE('2024-01-31 10:00:00', 'DD/MM/YYYY')", "'2024-01-31 00:00:00'"},
        {"ORA_TO_DATE(NULL, 'DD/MM/YYYY')", "NULL"},
    });
}

TEST_F(FormatModels, ToDateErrors)
{
    // The day is judged twice: 32 fits no month and gives ORA-01847, while 31 is possible but not
    // in February and gives ORA-01839. Surplus text is an error, though plain outer blanks are
    // not.
    expectCases({
        {"ORA_TO_DATE('31/02/2024', 'DD/MM/YYYY')", "error: ORA-01839: date not valid for month specified"},
        {"ORA_TO_DATE('32/01/2024', 'DD/MM/YYYY')",
         "error: ORA-01847: day of month must be between 1 and last day of month"},
        {"ORA_TO_DATE('15/13/2024', 'DD/MM/YYYY')", "error: ORA-01843: not a valid month"},
        {"ORA_TO_DATE('ab/01/2024', 'DD/MM/YYYY')",
         "error: ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"ORA_TO_DATE('31/01/2024 x', 'DD/MM/YYYY')",
         "error: ORA-01830: date format picture ends before converting entire input string"},
        {"ORA_TO_DATE('25:00', 'HH24:MI')", "error: ORA-01850: hour must be between 0 and 23"},
        {"ORA_TO_DATE('10:61', 'HH24:MI')", "error: ORA-01851: minutes must be between 0 and 59"},
        {"ORA_TO_DATE('13:00 PM', 'HH:MI AM')", "error: ORA-01849: hour must be between 1 and 12"},
        {"ORA_TO_DATE('10:00 XY', 'HH:MI AM')", "error: ORA-01855: AM/A.M. or PM/P.M. required"},
    });
}

TEST_F(FormatModels, ToNumber)
{
    // Whole results print as integers and others as reals. ORA_CONCAT(2024, 17) yields the text
    // 202417, which must convert back to an integer. MI reads the sign after the digits, so '12-'
    // is -12. Five digits under '999' are refused rather than cut.
    expectCases({
        {"ORA_TO_NUMBER('12')", "12"},
        {"ORA_TO_NUMBER('1,5')", "1.5r"},
        {"ORA_TO_NUMBER(ORA_CONCAT(2024, 17))", "202417"},
        {"ORA_TO_NUMBER(7.5)", "7.5r"},
        {"ORA_TO_NUMBER('abc')", "error: ORA-01722: invalid number"},
        {"ORA_TO_NUMBER('1.234,50', '9G999D99')", "1234.5r"},
        {"ORA_TO_NUMBER('-1.234,50', '9G999D99')", "-1234.5r"},
        {"ORA_TO_NUMBER('12-', '99MI')", "-12"},
        {"ORA_TO_NUMBER('12345', '999')", "error: ORA-01722: invalid number"},
    });
}

} // namespace
} // namespace zelta::sql::testing

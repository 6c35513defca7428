// Numbers and dates as text: the system's display format strings with Portuguese separators, the
// shortest float form, and reading typed text back.
#include "platform/data/Formats.h"
#include "platform/data/Variant.h"

#include <gtest/gtest.h>

using namespace zelta::data;

// Checks both directions of the number and date conversions against fixed expected strings. The
// two float tests run tables of cases through one loop, and a failing case prints its input so
// that the row can be found. The last test feeds typed text to the readers, which are stricter
// than the formatters: they accept the decimal comma but no thousands point.
TEST(FormatFloat, DisplayFormatsOfTheSystem)
{
    struct Case
    {
        const char *format;
        double value;
        const char *expected;
    };
    // Rounding comes before grouping: 999.9996 at three decimals carries to 1000.000 and only then
    // gets its point, giving 1.000,000. Sections split by semicolons serve positive, negative and
    // zero values. The negative section formats the magnitude, so -2.5 gives (2,50) without a
    // minus.
    const Case cases[] = {
        {",0.00", 1234.5, "1.234,50"},
        {",0.00", 0, "0,00"},
        {",0.00", -1234567.891, "-1.234.567,89"},
        {",0.00", 2.675, "2,68"},  // rounds the decimal form, not the binary one
        {",0.00", -0.001, "0,00"}, // rounds to zero: no sign
        {",0.00", 0.005, "0,01"},  // half away from zero
        {",0.000", 1.0005, "1,001"},
        {",0.000", 999.9996, "1.000,000"},
        {",0.0000", 3.14159265, "3,1416"},
        {"###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,###,##0.00", 0.5, "0,50"},
        {",0", 1234567.5, "1.234.568"},
        {"0.00", 1234.5, "1234,50"},
        {"#.##", 0.5, ",5"},
        {"#.##", 2, "2"},
        {"00", 7, "07"},
        {"0.00;(0.00);zero", -2.5, "(2,50)"},
        {"0.00;(0.00);zero", 0, "zero"},
        {"'R$ ',0.00", 10, "R$ 10,00"},
        {",0.00 'kg'", 10, "10,00 kg"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
            << c.format << " " << c.value;
}

TEST(FloatToText, ShortestFormWithoutTrailingZero)
{
    struct Case
    {
        double value;
        const char *expected;
    };
    // The sum 0.1 + 0.2 is slightly above 0.3 in binary, and the text must hide that. Fifteen
    // integer digits still print in full, while 1e15 needs sixteen and switches to the exponent.
    const Case cases[] = {
        {1.0, "1"},
        {1.5, "1,5"},
        {-0.25, "-0,25"},
        {0.1 + 0.2, "0,3"},
        {125, "125"},
        {0.0001, "0,0001"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {0, "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(floatToText(c.value), QString::fromUtf8(c.expected)) << c.value;
}

TEST(FormatDateTime, TokensAndSeparators)
{
    // Day, month, hour, minute and second all differ, so a swapped token shows in the result.
    const QDateTime t(QDate(2024, 3, 7), QTime(9, 5, 4));
    EXPECT_EQ(formatDateTime(QStringLiteral("dd/mm/yyyy"), t), QStringLiteral("07/03/2024"));
    EXPECT_EQ(formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), t), QStringLiteral("07/03/2024 09:05"));
    // "mm" right after an hour is minutes
    EXPECT_EQ(formatDateTime(QStringLiteral("dd/mm/yyyy hh:mm:ss"), t), QStringLiteral("07/03/2024 09:05:04"));
    EXPECT_EQ(formatDateTime(QStringLiteral("yymmdd"), t), QStringLiteral("240307"));
    EXPECT_EQ(dateTimeToText(QDateTime(QDate(2024, 3, 7), QTime(0, 0))), QStringLiteral("07/03/2024"));
    EXPECT_EQ(dateTimeToText(t), QStringLiteral("07/03/2024 09:05:04"));
}

TEST(TextConversion, ReadsPortugueseTextAndRefusesTheRest)
{
    EXPECT_DOUBLE_EQ(textToFloat(QStringLiteral(" 1234,5 ")), 1234.5);
    EXPECT_DOUBLE_EQ(textToFloat(QStringLiteral("-,5")), -0.5);
    EXPECT_EQ(textToDateTime(QStringLiteral("31/01/2024")), QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
    // Day comes before month, so 01/02 is 1 February, and the two-digit year 24 reads as 2024.
    EXPECT_EQ(textToDateTime(QStringLiteral("01/02/24 10:30")), QDateTime(QDate(2024, 2, 1), QTime(10, 30)));
    EXPECT_EQ(textToInteger(QStringLiteral("42")), 42);

    for (const char *bad : {"1.5", "1.234,5", "abc", ""})
        EXPECT_THROW(textToFloat(QString::fromUtf8(bad)), ConversionError) << bad;
    for (const char *bad : {"31/02/2024", "2024-01-31", "1/1"})
        EXPECT_THROW(textToDateTime(QString::fromUtf8(bad)), ConversionError) << bad;
    try {
        textToFloat(QStringLiteral("x"));
    } catch (const ConversionError &error) {
        EXPECT_STREQ(error.what(), "'x' is not a valid floating point value");
    }
}

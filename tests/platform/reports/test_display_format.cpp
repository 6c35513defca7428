// Display formats: Portuguese separators, sections, literals, rounding on decimal digits, dates.
#include "platform/reports/DisplayFormat.h"

#include <gtest/gtest.h>

using namespace zelta::reports;

namespace {

struct NumberCase
{
    const char *id;
    const char *format;
    double value;
    const char *expected;
};

TEST(DisplayFormat, Numbers)
{
    const NumberCase cases[] = {
        {"N1 grouping and two decimals", ",0.00", 1234.5, "1.234,50"},
        {"N2 half rounds up on the decimal form", ",0.00", 2.675, "2,68"},
        {"N3 half rounds up again", ",0.00", 1.005, "1,01"},
        {"N4 negative without a section", ",0.00", -1234.567, "-1.234,57"},
        {"N5 negative that rounds to zero has no sign", ",0.00", -0.001, "0,00"},
        {"N6 negative section", "#,0.000;-#,0.000", -1.5, "-1,500"},
        {"N7 parentheses for negatives", "#,0.00;(#,0.00)", -12, "(12,00)"},
        {"N8 zero section", "#,0.00;-#,0.00;zero", 0, "zero"},
        {"N9 literal suffix", "0.00 %", 12.345, "12,35 %"},
        {"N10 quoted prefix", "\"R$ \",0.00", 5, "R$ 5,00"},
        {"N11 grouping written in full", "###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"N12 leading zeros", "000", 7, "007"},
        {"N13 optional digit shows nothing for zero", "#", 0, ""},
        {"N14 carry into a new group", ",0", 999.5, "1.000"},
        {"N15 four decimals", ",0.0000", 0.00005, "0,0001"},
        {"N16 optional decimals", "0.##", 1.5, "1,5"},
        {"N17 large", ",0.00", 1e15, "1.000.000.000.000.000,00"},
        {"N18 no format: shortest form", "", 1234.5, "1234,5"},
    };
    for (const NumberCase &c : cases)
        EXPECT_EQ(formatNumber(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected)) << c.id;
}

TEST(DisplayFormat, DatesAndTimes)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9, 42));
    const std::pair<const char *, const char *> cases[] = {
        {"dd/mm/yyyy hh:nn", "05/03/2024 14:07"},
        {"DD/MM/YYYY", "05/03/2024"},
        {"hh:mm:ss", "14:07:09"}, // m after an hour means minutes
        {"d/m/yy", "5/3/24"},
        {"yyyy-mm-dd 'às' hh'h'", "2024-03-05 às 14h"},
        {"hh:nn:ss.zzz", "14:07:09.042"},
    };
    for (const auto &[format, expected] : cases)
        EXPECT_EQ(formatDateTime(QString::fromUtf8(format), when), QString::fromUtf8(expected)) << format;
}

TEST(DisplayFormat, ValuesByKind)
{
    using zelta::db::Value;
    EXPECT_EQ(formatValue(Value(), FieldKind::Float, QStringLiteral(",0.00")), QString());
    EXPECT_EQ(formatValue(Value(qint64(1234)), FieldKind::Integer, QStringLiteral(",0")), QStringLiteral("1.234"));
    EXPECT_EQ(formatValue(Value(QDateTime(QDate(2024, 1, 2), QTime(0, 0))), FieldKind::Date, QStringLiteral("dd/mm/yyyy")), QStringLiteral("02/01/2024"));
    EXPECT_EQ(formatValue(Value("abc"), FieldKind::Text, QStringLiteral(",0.00")), QStringLiteral("abc"));
    // Without a format: the plain text form.
    EXPECT_EQ(formatValue(Value(1234.5), FieldKind::Float, QString()), QStringLiteral("1234,5"));
    EXPECT_EQ(formatValue(Value(QDateTime(QDate(2024, 1, 2), QTime(8, 30))), FieldKind::DateTime, QString()), QStringLiteral("02/01/2024 08:30:00"));
}

} // namespace

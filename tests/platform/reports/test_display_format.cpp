// Texts of printed values by kind: display formats through the dataset layer's Portuguese formats,
// and the plain form without a format.
#include "ReportFixtures.h"
#include "platform/reports/DisplayFormat.h"

#include <gtest/gtest.h>

using namespace zelta::reports;
using zelta::db::Value;

namespace {

// Runs a table of values, field kinds and format strings through formatValue and compares the
// texts. With a format, the type of the value counts for more than the field's kind: a date in a
// text field takes the date format, while a string passes a number format unchanged. With an empty
// format the kind and value choose a plain form, without grouping for numbers.
TEST(DisplayFormat, ValuesByKind)
{
    const Value morning(QDateTime(QDate(2024, 1, 2), QTime(8, 30)));
    const Value midnight(QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    // The id is streamed into the failure message, since one loop checks all rows. In V3 the value
    // -1.5 takes the section after the semicolon, which carries its own minus sign. In V4 the
    // percent sign is copied as text: 12.345 is rounded to 12,35 and not multiplied by 100.
    const struct
    {
        const char *id;
        Value value;
        FieldKind kind;
        const char *format;
        const char *expected;
    } cases[] = {
        {"V1 null prints nothing", Value(), FieldKind::Float, ",0.00", ""},
        {"V2 grouping and decimals", Value(1234.5), FieldKind::Float, ",0.00", "1.234,50"},
        {"V3 negative section", Value(-1.5), FieldKind::Float, "#,0.000;-#,0.000", "-1,500"},
        {"V4 literal after the digits", Value(12.345), FieldKind::Float, "0.00 %", "12,35 %"},
        {"V5 integer through a number format", Value(qint64(1234)), FieldKind::Integer, ",0", "1.234"},
        {"V6 date format", morning, FieldKind::DateTime, "dd/mm/yyyy hh:nn", "02/01/2024 08:30"},
        {"V7 a date in a text field still formats as a date", midnight, FieldKind::Text, "dd/mm/yyyy", "02/01/2024"},
        {"V8 text ignores a number format", Value("abc"), FieldKind::Text, ",0.00", "abc"},
        {"V9 blobs print nothing", Value(QByteArray("\x89PNG")), FieldKind::Blob, "", ""},
        {"V10 plain float", Value(1234.5), FieldKind::Float, "", "1234,5"},
        {"V11 plain integer", Value(qint64(1234567890123)), FieldKind::Integer, "", "1234567890123"},
        {"V12 plain date at midnight", midnight, FieldKind::Date, "", "02/01/2024"},
        {"V13 plain date-time", morning, FieldKind::DateTime, "", "02/01/2024 08:30:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatValue(c.value, c.kind, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected)) << c.id;
}

} // namespace

/*
 * Turns values into printed text by testing in a fixed order: null or blob, then dates, then
 * numbers, then whatever is left as its own text. Without a format, formatValue hands over to
 * plainText, and both use isDate, so they agree on what a date is.
 */
#include "platform/reports/DisplayFormat.h"

#include "platform/data/Formats.h"

namespace zelta::reports {

namespace {

bool isDate(const db::Value &value, FieldKind kind)
{
    // Either side is enough: a date value in a text field and a value of another type in a date
    // field both take the date path.
    return value.type() == db::ValueType::Date || kind == FieldKind::Date || kind == FieldKind::DateTime;
}

} // namespace

QString formatNumber(const QString &format, double value)
{
    return format.isEmpty() ? data::floatToText(value) : data::formatFloat(format, value);
}

QString formatValue(const db::Value &value, FieldKind kind, const QString &format)
{
    if (value.isNull() || kind == FieldKind::Blob)
        return {};
    if (format.isEmpty())
        return plainText(value, kind);
    if (isDate(value, kind))
        return data::formatDateTime(format, value.toDateTime());
    if (value.isNumber() || kind == FieldKind::Integer || kind == FieldKind::Float)
        return data::formatFloat(format, value.toDouble());
    return value.toText();
}

QString plainText(const db::Value &value, FieldKind kind)
{
    if (value.isNull() || kind == FieldKind::Blob)
        return {};
    if (isDate(value, kind))
        return data::dateTimeToText(value.toDateTime());
    // Integers skip the conversion to double, which would round whole numbers beyond 2^53.
    if (value.type() == db::ValueType::Integer)
        return QString::number(value.toInteger());
    if (value.isNumber() || kind == FieldKind::Integer || kind == FieldKind::Float)
        return data::floatToText(value.toDouble());
    return value.toText();
}

} // namespace zelta::reports

/*
 * Converts a stored value to the type the caller asks for, giving 0, an empty text or an invalid
 * date where no conversion applies. The methods test type() before std::get, which throws on the
 * wrong alternative, so ValueType must keep the order of the variant in Value. dateText and
 * parseDateText share one format, so a date written by one can be read by the other.
 */
#include "platform/db/Value.h"

#include "platform/db/OracleNumber.h"

#include <cmath>

namespace zelta::db {

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

qint64 Value::toInteger() const
{
    switch (type()) {
    case ValueType::Integer: return std::get<qint64>(m_data);
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    case ValueType::Double: return qint64(std::get<double>(m_data));
    // Whole numbers only: "125" gives 125, but "2.5" does not parse and gives 0.
    case ValueType::Text: return std::get<QString>(m_data).trimmed().toLongLong();
    default: return 0;
    }
}

double Value::toDouble() const
{
    switch (type()) {
    case ValueType::Integer: return double(std::get<qint64>(m_data));
    case ValueType::Double: return std::get<double>(m_data);
    case ValueType::Text: return std::get<QString>(m_data).trimmed().toDouble();
    default: return 0.0;
    }
}

QString Value::toText() const
{
    switch (type()) {
    case ValueType::Null: return {};
    case ValueType::Integer: return QString::number(std::get<qint64>(m_data));
    case ValueType::Double: return oracleNumberText(std::get<double>(m_data));
    case ValueType::Text: return std::get<QString>(m_data);
    case ValueType::Blob: return QString::fromUtf8(std::get<QByteArray>(m_data));
    case ValueType::Date: return dateText(std::get<QDateTime>(m_data));
    }
    return {};
}

QByteArray Value::toBlob() const
{
    if (type() == ValueType::Blob)
        return std::get<QByteArray>(m_data);
    // Integer 125 becomes the three bytes of "125", not its binary form.
    return toText().toUtf8();
}

QDateTime Value::toDateTime() const
{
    if (type() == ValueType::Date)
        return std::get<QDateTime>(m_data);
    if (type() == ValueType::Text)
        return parseDateText(std::get<QString>(m_data));
    return {};
}

QString oracleNumberText(double v)
{
    if (std::isnan(v) || std::isinf(v))
        return v > 0 ? QStringLiteral("~") : QStringLiteral("-~");
    return sql::Decimal::fromDouble(v).toText();
}

QString dateText(const QDateTime &v)
{
    return v.toString(kDateFormat);
}

QDateTime parseDateText(const QString &text)
{
    QDateTime result = QDateTime::fromString(text, kDateFormat);
    // A text without a time, such as "2024-03-05", fails the first format and is read here as
    // midnight.
    if (!result.isValid())
        result = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return result;
}

} // namespace zelta::db

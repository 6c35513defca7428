/*
 * Converts field values between the Variant that callers use, the typed cells of a stored record,
 * and text for editing, display and files. A write goes through setValue, which checks that it is
 * allowed, normalizes the value to the field's type and hands it to the dataset. writeCell packs
 * such a normalized value into a record, and readCell turns a cell back into a Variant. Empty
 * input becomes null on the way in, so later steps deal with one form of no value.
 */
#include "platform/data/Field.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Formats.h"
#include "platform/data/RowStore.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Value.h"
#include "platform/settings/PrivateFile.h"

#include <QFile>

#include <cmath>

namespace zelta::data {

namespace {

// Callers test isIntegerType first, so only LargeInt reaches the default.
VariantType integerTag(DataType type)
{
    switch (type) {
    case DataType::Shortint: return VariantType::Int8;
    case DataType::Smallint: return VariantType::Int16;
    case DataType::Integer: return VariantType::Int32;
    default: return VariantType::Int64;
    }
}

// A number stored as text (SQLite's dynamic typing): read as the database wrote it.
double storedTextNumber(const RecordView &record, int column)
{
    return record.bytes(column).toByteArray().trimmed().toDouble();
}

QString storedAsText(const RecordView &record, int column)
{
    // The cell's stored type decides, not the field's: an integer cell holding 42 in a text field
    // reads as "42".
    switch (record.type(column)) {
    case CellType::Integer: return QString::number(record.integer(column));
    case CellType::Double: return db::oracleNumberText(record.real(column));
    case CellType::Date: return db::dateText(unpackDate(record.packedDate(column)));
    default: return record.text(column);
    }
}

[[noreturn]] void fileError(const QString &path)
{
    throw db::DatabaseError(0, QStringLiteral("Cannot open file \"%1\"").arg(path));
}

} // namespace

QString fieldClassName(DataType type)
{
    switch (type) {
    case DataType::Unknown: return QStringLiteral("TField");
    case DataType::String: return QStringLiteral("TStringField");
    case DataType::Memo: return QStringLiteral("TMemoField");
    case DataType::Blob: return QStringLiteral("TBlobField");
    case DataType::Boolean: return QStringLiteral("TBooleanField");
    case DataType::Shortint: return QStringLiteral("TShortintField");
    case DataType::Smallint: return QStringLiteral("TSmallintField");
    case DataType::Integer: return QStringLiteral("TIntegerField");
    case DataType::LargeInt: return QStringLiteral("TLargeintField");
    case DataType::Float: return QStringLiteral("TFloatField");
    case DataType::FmtBcd: return QStringLiteral("TFMTBCDField");
    case DataType::Date: return QStringLiteral("TDateField");
    case DataType::DateTime: return QStringLiteral("TDateTimeField");
    case DataType::TimeStamp: return QStringLiteral("TSQLTimeStampField");
    }
    return {};
}

// The index doubles as the column number in the records, so readCell and writeCell need no lookup
// by name.
Field::Field(DataSet &dataSet, int index, const FieldDef &def) : m_dataSet(&dataSet), m_index(index), m_def(def) {}

void Field::setDisplayFormat(const QString &format)
{
    if (format == m_displayFormat)
        return;
    m_displayFormat = format;
    if (m_dataSet->isActive())
        m_dataSet->notify(DataEvent::FieldChanged, this);
}

Variant Field::value() const
{
    // The field keeps no value of its own. The dataset chooses the row, so the same field can
    // serve the edit buffer, the current row or a row the filter is testing.
    return m_dataSet->fieldValue(m_index);
}

Variant Field::oldValue() const
{
    return m_dataSet->fieldOldValue(m_index);
}

void Field::setValue(const Variant &value)
{
    if (!m_dataSet->isEditing())
        throw db::DatabaseError(0, QStringLiteral("Dataset not in edit or insert mode"));
    if (m_readOnly)
        throw db::DatabaseError(0, QStringLiteral("Field '%1' cannot be modified").arg(displayName()));
    // The checks and the conversion finish before the dataset is touched, so a value that throws
    // leaves the edit buffer as it was.
    m_dataSet->setFieldValue(*this, normalize(value));
}

QString Field::asString() const
{
    return textOf(value());
}

QString Field::textOf(const Variant &value) const
{
    if (value.isNull())
        return {};
    // Reads the bytes as UTF-8, matching how setAsString encodes text for a blob.
    if (m_def.dataType == DataType::Blob)
        return QString::fromUtf8(value.toBytes());
    return value.toText();
}

void Field::setAsString(const QString &text)
{
    if (isNumericType(m_def.dataType) || isDateType(m_def.dataType)) {
        // Blank text, spaces included, clears a number or date, so the text parsers below are not
        // given blank input. Once integers and dates are taken out, only Float and FmtBcd remain
        // for textToFloat.
        if (text.trimmed().isEmpty())
            setValue(Variant::null());
        else if (isIntegerType(m_def.dataType))
            setValue(textToInteger(text));
        else if (isDateType(m_def.dataType))
            setValue(textToDateTime(text));
        else
            setValue(textToFloat(text));
        return;
    }
    if (m_def.dataType == DataType::Blob)
        setValue(Variant::bytes(text.toUtf8()));
    else
        setValue(text);
}

qint64 Field::asInteger() const
{
    const Variant v = value();
    // Null reads as 0, just like a stored 0; use value() where the difference matters.
    return v.isNull() ? 0 : v.toInt64();
}

double Field::asFloat() const
{
    const Variant v = value();
    return v.isNull() ? 0 : v.toDouble();
}

QDateTime Field::asDateTime() const
{
    const Variant v = value();
    return v.isNull() ? QDateTime() : v.toDateTime();
}

QByteArray Field::asBytes() const
{
    return value().toBytes();
}

QString Field::displayText() const
{
    return displayTextOf(value());
}

QString Field::displayTextOf(const Variant &value) const
{
    // Blob and memo contents are not shown. The marker's letter case carries the information:
    // lower case for null, upper case for a value. These tests must precede the general null test,
    // which would return empty text.
    if (m_def.dataType == DataType::Blob)
        return value.isNull() ? QStringLiteral("(blob)") : QStringLiteral("(BLOB)");
    if (m_def.dataType == DataType::Memo)
        return value.isNull() ? QStringLiteral("(memo)") : QStringLiteral("(MEMO)");
    if (value.isNull())
        return {};
    // A display format affects numbers and dates only; other types ignore it.
    if (!m_displayFormat.isEmpty() && isNumericType(m_def.dataType))
        return formatFloat(m_displayFormat, value.toDouble());
    if (!m_displayFormat.isEmpty() && isDateType(m_def.dataType))
        return formatDateTime(m_displayFormat, value.toDateTime());
    return value.toText();
}

void Field::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fileError(path);
    const QByteArray content = file.readAll();
    // A memo gets decoded text, other types the raw bytes for normalize to convert. An empty file
    // stores null. The edit state is checked inside setValue, so a file that cannot be opened is
    // reported first.
    setValue(m_def.dataType == DataType::Memo ? Variant(QString::fromUtf8(content)) : Variant::bytes(content));
}

void Field::saveToFile(const QString &path) const
{
    // A failed write comes back as a result, and its error text becomes the exception's message.
    if (const settings::WriteResult written = settings::writePrivateFile(path, asBytes()); !written)
        throw db::DatabaseError(0, written.error());
}

Variant Field::normalize(const Variant &value) const
{
    // Applies to every type, so an empty string clears a number as well as a text.
    if (value.isNullOrEmpty())
        return Variant::null();
    if (isIntegerType(m_def.dataType))
        return Variant::integer(integerTag(m_def.dataType), value.toInt64());
    if (isDateType(m_def.dataType)) {
        const QDateTime dateTime = value.toDateTime();
        // A value that gives no valid date is stored as null instead of raising an error here.
        return dateTime.isValid() ? Variant(dateTime) : Variant::null();
    }
    switch (m_def.dataType) {
    case DataType::Float:
    case DataType::FmtBcd: return Variant(value.toDouble());
    case DataType::Boolean: return Variant(value.toBool());
    case DataType::Blob: {
        const QByteArray bytes = value.toBytes();
        return bytes.isEmpty() ? Variant::null() : Variant::bytes(bytes);
    }
    default: {
        // Text: the empty string is null, as in the database.
        const QString text = value.isByteArray() ? QString::fromUtf8(value.toBytes()) : value.toText();
        return text.isEmpty() ? Variant::null() : Variant(text);
    }
    }
}

Variant Field::readCell(const RecordView &record) const
{
    // The cell's type may differ from the field's, so the branches below look at both and convert
    // where needed.
    const CellType cell = record.type(m_index);
    if (cell == CellType::Null)
        return Variant::null();
    const DataType type = m_def.dataType;
    if (isIntegerType(type)) {
        // Fractions are rounded, not cut: 2.7 reads as 3. In the default rounding mode halves go
        // to the even neighbour, so 2.5 reads as 2.
        const qint64 v = cell == CellType::Integer  ? record.integer(m_index)
                         : cell == CellType::Double ? std::llrint(record.real(m_index))
                                                    : qint64(std::llrint(storedTextNumber(record, m_index)));
        return Variant::integer(integerTag(type), v);
    }
    if (type == DataType::Float || type == DataType::FmtBcd) {
        return Variant(cell == CellType::Double    ? record.real(m_index)
                       : cell == CellType::Integer ? double(record.integer(m_index))
                                                   : storedTextNumber(record, m_index));
    }
    if (isDateType(type)) {
        // Dates may be stored packed or as text; text that does not parse reads as null.
        const QDateTime dateTime =
            cell == CellType::Date ? unpackDate(record.packedDate(m_index)) : db::parseDateText(record.text(m_index));
        return dateTime.isValid() ? Variant(dateTime) : Variant::null();
    }
    if (type == DataType::Blob)
        return Variant::bytes(record.bytes(m_index).toByteArray());
    // A nonzero number counts as true, although writeCell stores just 1 or 0.
    if (type == DataType::Boolean)
        return Variant(cell == CellType::Integer ? record.integer(m_index) != 0 : record.real(m_index) != 0);
    return Variant(storedAsText(record, m_index));
}

void Field::writeCell(RecordWriter &writer, const Variant &normalized) const
{
    // Expects a value that normalize has produced. The field's type picks the kind of cell, and
    // readCell must be able to read each kind written here, so a new data type needs attention in
    // both.
    if (normalized.isNull()) {
        writer.setNull(m_index);
        return;
    }
    const DataType type = m_def.dataType;
    if (type == DataType::Boolean)
        writer.setInteger(m_index, normalized.toBool() ? 1 : 0);
    else if (isIntegerType(type))
        writer.setInteger(m_index, normalized.toInt64());
    else if (type == DataType::Float || type == DataType::FmtBcd)
        writer.setDouble(m_index, normalized.toDouble());
    else if (isDateType(type))
        writer.setDate(m_index, packDate(normalized.toDateTime()));
    else if (type == DataType::Blob)
        writer.setBlob(m_index, normalized.toBytes());
    else
        writer.setText(m_index, normalized.toText());
}

db::Value Field::bindValue(const RecordView &record) const
{
    // Going through readCell gives the bound value the field's type, whatever type the cell was
    // stored with.
    return readCell(record).toValue();
}

} // namespace zelta::data

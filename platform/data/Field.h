// One column of an open dataset: its name, type and presentation (label, display format, edit mask,
// visibility), its update flags, and typed access to the value of the current record (the edit
// buffer while editing).
#pragma once

#include "platform/data/DataType.h"
#include "platform/data/Variant.h"

#include <QFlags>
#include <QString>

namespace zelta::db {
class Value;
}

namespace zelta::data {

class DataSet;
class RecordView;
class RecordWriter;

// How generated update statements use a field: InUpdate puts it into INSERT and UPDATE, InKey
// makes it part of the row's key, InWhere puts it into the WHERE clause when there is no key.
enum class ProviderFlag { InUpdate = 0x1, InWhere = 0x2, InKey = 0x4, Hidden = 0x8 };
Q_DECLARE_FLAGS(ProviderFlags, ProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProviderFlags)

// What a field is made from when a dataset opens.
struct FieldDef
{
    QString name;
    DataType dataType = DataType::String;
    int size = 0;
    bool required = false;
};

class Field
{
public:
    Field(DataSet &dataSet, int index, const FieldDef &def);
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    DataSet &dataSet() const { return *m_dataSet; }
    int index() const { return m_index; }
    const QString &fieldName() const { return m_def.name; }
    FieldDef def() const { return m_def; }
    DataType dataType() const { return m_def.dataType; }
    // "TStringField", "TFloatField", ...: compared exactly by the system's filter.
    QString className() const { return fieldClassName(m_def.dataType); }
    int size() const { return m_def.size; }

    const QString &displayLabel() const { return m_displayLabel; }
    void setDisplayLabel(const QString &label) { m_displayLabel = label; }
    // The label when set, else the name.
    QString displayName() const { return m_displayLabel.isEmpty() ? m_def.name : m_displayLabel; }
    bool isRequired() const { return m_def.required; }
    void setRequired(bool required) { m_def.required = required; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    const QString &displayFormat() const { return m_displayFormat; }
    // The controls that show the field show it anew in the new format.
    void setDisplayFormat(const QString &format);
    // Kept as given; the controls interpret it.
    const QString &editMask() const { return m_editMask; }
    void setEditMask(const QString &mask) { m_editMask = mask; }
    ProviderFlags providerFlags() const { return m_providerFlags; }
    void setProviderFlags(ProviderFlags flags) { m_providerFlags = flags; }

    bool isBlob() const { return isBlobType(m_def.dataType); }
    // Set when the blob was assigned while editing; cleared by post and cancel.
    bool isBlobModified() const { return m_blobModified; }

    // The value of the current record, or of the edit buffer while editing.
    bool isNull() const { return value().isNull(); }
    Variant value() const;
    // Converts to the field's type (throws ConversionError when it cannot) and writes the edit
    // buffer. The dataset must be in Edit or Insert state and the field not read-only.
    void setValue(const Variant &value);
    void clear() { setValue(Variant::null()); }

    QString asString() const;
    void setAsString(const QString &text);
    qint64 asInteger() const;
    void setAsInteger(qint64 value) { setValue(value); }
    double asFloat() const;
    void setAsFloat(double value) { setValue(value); }
    QDateTime asDateTime() const;
    void setAsDateTime(const QDateTime &value) { setValue(value.isValid() ? Variant(value) : Variant::null()); }
    QByteArray asBytes() const;
    void setAsBytes(const QByteArray &bytes) { setValue(Variant::bytes(bytes)); }

    // The text a control edits ("1234,5", "01/02/2024") and writes back with setText.
    QString text() const { return asString(); }
    void setText(const QString &text) { setAsString(text); }
    // The text shown: with the display format ("1.234,50"); "(BLOB)"/"(MEMO)" for large objects.
    QString displayText() const;
    // The same for a value of this field's type (a grid cell of another row).
    QString displayTextOf(const Variant &value) const;
    QString textOf(const Variant &value) const;

    // The value as fetched (or as of the last commit of the cached updates); Null for a new row.
    Variant oldValue() const;
    // The value being written: the edit buffer while editing, else the current value.
    Variant newValue() const { return value(); }

    void loadFromFile(const QString &path);
    // Writes the value's bytes to `path`, all or nothing, readable by its owner only; throws
    // DatabaseError naming the file and the cause when it cannot.
    void saveToFile(const QString &path) const;

    // Internal to the dataset layer: conversions between stored cells, values and binds.
    Variant normalize(const Variant &value) const;
    Variant readCell(const RecordView &record) const;
    void writeCell(RecordWriter &writer, const Variant &normalized) const;
    db::Value bindValue(const RecordView &record) const;
    void setBlobModified(bool modified) { m_blobModified = modified; }

private:
    DataSet *m_dataSet;
    int m_index;
    FieldDef m_def;
    QString m_displayLabel;
    QString m_displayFormat;
    QString m_editMask;
    bool m_readOnly = false;
    bool m_visible = true;
    bool m_blobModified = false;
    ProviderFlags m_providerFlags = ProviderFlag::InUpdate | ProviderFlag::InWhere;
};

} // namespace zelta::data

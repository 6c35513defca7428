/*
 * Passes every row-source call on to the wrapped dataset, keeping no position or copy of its own,
 * so moving this source moves the dataset's cursor and the other way round. A walk begins with
 * first(), which also opens a closed dataset, and goes on with next() until eof().
 */
#include "platform/reports/DataSetRowSource.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/EditMask.h"

namespace zelta::reports {

int DataSetRowSource::fieldCount() const
{
    return m_dataSet.fieldCount();
}

QString DataSetRowSource::fieldName(int index) const
{
    return m_dataSet.field(index).fieldName();
}

FieldKind DataSetRowSource::fieldKind(int index) const
{
    const data::DataType type = m_dataSet.field(index).dataType();
    // The order matters: the first test that holds decides, so integers leave before the general
    // numeric test and plain dates before the general date test.
    if (data::isIntegerType(type))
        return FieldKind::Integer;
    if (data::isNumericType(type))
        return FieldKind::Float;
    if (type == data::DataType::Date)
        return FieldKind::Date;
    if (data::isDateType(type))
        return FieldKind::DateTime;
    if (type == data::DataType::Blob)
        return FieldKind::Blob;
    return FieldKind::Text;
}

QString DataSetRowSource::displayName(int index) const
{
    return m_dataSet.field(index).displayName();
}

void DataSetRowSource::first()
{
    // Only a closed dataset is opened; an open one is just sent back to its first row.
    if (m_dataSet.isActive())
        m_dataSet.first();
    else
        m_dataSet.open();
}

void DataSetRowSource::next()
{
    m_dataSet.next();
}

bool DataSetRowSource::eof() const
{
    // isActive() comes first so that the other two are asked only of an open dataset. A closed or
    // empty one counts as ended, and a loop over the rows stops before reading any field.
    return !m_dataSet.isActive() || m_dataSet.isEmpty() || m_dataSet.eof();
}

db::Value DataSetRowSource::value(int index) const
{
    return m_dataSet.field(index).value().toValue();
}

QString DataSetRowSource::displayText(int index) const
{
    const data::Field &field = m_dataSet.field(index);
    switch (field.dataType()) {
    case data::DataType::Memo: return field.asString(); // the dataset shows "(MEMO)"; a report prints the text
    case data::DataType::Blob: return {};
    case data::DataType::String:
        // A text field prints as its edit mask shows it, as the data controls do.
        return field.editMask().isEmpty() ? field.displayText()
                                          : widgets::EditMask(field.editMask()).formatText(field.displayText());
    default: return field.displayText();
    }
}

} // namespace zelta::reports

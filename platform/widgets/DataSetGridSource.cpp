/*
 * Adapts a DataSetModel over a data source to the GridSource interface. Rows, cell texts and the
 * cursor are read and moved through the model, while inserting, appending, posting, cancelling and
 * deleting go straight to the dataset. The model's signals are passed on as the grid's own, which
 * is how changes reach the screen. Without a dataset canModify() and isEditing() answer false,
 * whereas the editing commands throw std::logic_error from dataSet().
 */
#include "platform/widgets/DataSetGridSource.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Formats.h"

#include <stdexcept>

namespace zelta::widgets {

DataSetGridSource::DataSetGridSource(data::DataSource *source, QObject *parent)
    : GridSource(parent), m_model(new data::DataSetModel(source, this, data::DataSetModel::Rows::AsFetched))
{
    connect(m_model, &QAbstractItemModel::modelReset, this, &GridSource::reset);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &GridSource::rowsFetched);
    connect(m_model, &data::DataSetModel::currentRowChanged, this, &GridSource::currentRowChanged);
    // A change inside row 4 is reported as rowChanged(4); one spanning rows 4 to 6 becomes a
    // single refreshed() for the whole grid.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &top, const QModelIndex &bottom) {
        if (top.row() == bottom.row())
            emit rowChanged(top.row());
        else
            emit refreshed();
    });
}

data::DataSource *DataSetGridSource::dataSource() const
{
    return m_model->source();
}

data::DataSet &DataSetGridSource::dataSet() const
{
    data::DataSet *set = dataSource() ? dataSource()->dataSet() : nullptr;
    if (!set)
        throw std::logic_error("the grid has no dataset");
    return *set;
}

data::Field *DataSetGridSource::fieldAt(int field) const
{
    return m_model->fieldAt(field);
}

int DataSetGridSource::fieldCount() const
{
    return m_model->columnCount();
}

QString DataSetGridSource::fieldName(int field) const
{
    const data::Field *f = fieldAt(field);
    return f ? f->fieldName() : QString();
}

bool DataSetGridSource::isNumeric(int field) const
{
    const data::Field *f = fieldAt(field);
    return f && data::isNumericType(f->dataType());
}

int DataSetGridSource::rowCount() const
{
    return m_model->rowCount();
}

bool DataSetGridSource::canFetchMore() const
{
    return m_model->canFetchMore();
}

void DataSetGridSource::fetchMore()
{
    m_model->fetchMore();
}

void DataSetGridSource::fetchAll()
{
    m_model->fetchAll();
}

QVariant DataSetGridSource::value(int row, int field) const
{
    const data::Field *f = fieldAt(field);
    // The value is parsed from this row's edit text; the field supplies only the type. Empty text
    // gives an invalid QVariant in a text column too.
    const QString text = editText(row, field);
    if (!f || text.isEmpty())
        return {};
    try {
        if (data::isNumericType(f->dataType()))
            return data::textToFloat(text);
        if (data::isDateType(f->dataType()))
            return data::textToDateTime(text);
    } catch (const std::exception &) {
        // Text that does not parse as the field's type comes back as it is, so callers can meet a
        // string in a numeric or date column.
        return text;
    }
    return text;
}

QString DataSetGridSource::displayText(int row, int field) const
{
    return m_model->data(m_model->index(row, field), Qt::DisplayRole).toString();
}

QString DataSetGridSource::editText(int row, int field) const
{
    return m_model->data(m_model->index(row, field), Qt::EditRole).toString();
}

int DataSetGridSource::currentRow() const
{
    return m_model->currentRow();
}

void DataSetGridSource::setCurrentRow(int row)
{
    m_model->setCurrentRow(row);
}

bool DataSetGridSource::canModify() const
{
    const data::DataSet *set = dataSource() ? dataSource()->dataSet() : nullptr;
    return set && set->isActive() && set->canModify();
}

bool DataSetGridSource::isEditing() const
{
    const data::DataSet *set = dataSource() ? dataSource()->dataSet() : nullptr;
    return set && set->isEditing();
}

void DataSetGridSource::edit()
{
    // dataSet() runs first, so a missing source throws before dataSource() is dereferenced. An
    // edit already under way is kept.
    if (!dataSet().isEditing() && !dataSource()->edit())
        throw std::logic_error("the dataset is not being edited");
}

void DataSetGridSource::setFieldText(int field, const QString &text)
{
    data::Field *f = fieldAt(field);
    if (!f)
        throw std::logic_error("the grid's column has no field");
    // Editing has to start before the field changes; if edit() throws, the text is not set.
    edit();
    f->setText(text);
}

void DataSetGridSource::insertRow()
{
    dataSet().insert();
}

void DataSetGridSource::appendRow()
{
    dataSet().append();
}

void DataSetGridSource::post()
{
    // With nothing being edited this does nothing, though a missing dataset still throws.
    if (dataSet().isEditing())
        dataSet().post();
}

void DataSetGridSource::leaveRow()
{
    dataSet().checkBrowseMode();
}

void DataSetGridSource::cancel()
{
    dataSet().cancel();
}

void DataSetGridSource::deleteRow()
{
    dataSet().deleteRecord();
}

} // namespace zelta::widgets

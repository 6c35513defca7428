/*
 * Presents a dataset to grid views through a cached row and column count, while each cell is read
 * from the dataset when the view asks. Dataset events arrive in dataEvent: state and row-set
 * changes go to refresh, which resets the model when a count differs, and scrolling goes to
 * takeFetchedRows, which appends. The dataset may therefore hold more rows than the model reports
 * until one of these paths catches up.
 */
#include "platform/data/DataSetModel.h"

#include "platform/data/DataSet.h"

namespace zelta::data {

DataSetModel::DataSetModel(DataSource *source, QObject *parent, Rows rows)
    : QAbstractTableModel(parent), m_fetching(rows)
{
    setDataSource(source);
    // Linking to a source sends no event, so the first counts are taken here.
    refresh();
}

Field *DataSetModel::fieldAt(int column) const
{
    const DataSet *set = dataSet();
    return set && column >= 0 && column < set->fieldCount() ? &set->field(column) : nullptr;
}

int DataSetModel::currentRow() const
{
    const DataSet *set = dataSet();
    return set && set->isActive() ? set->viewCurrentRow() : -1;
}

void DataSetModel::setCurrentRow(int row)
{
    DataSet *set = dataSet();
    // Skipping the current row keeps a view that answers currentRowChanged by calling back here
    // from scrolling the dataset again. Row 0 is recNo 1.
    if (set && set->isActive() && row != currentRow())
        set->setRecNo(row + 1);
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

bool DataSetModel::canFetchMore(const QModelIndex &parent) const
{
    const DataSet *set = dataSet();
    // Rows the dataset already holds but the model has not announced count too, even when no
    // packet is left to fetch.
    return !parent.isValid() && m_columns > 0 && set && (set->viewCanFetchMore() || datasetRows() > m_rows);
}

void DataSetModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // With 250 visible rows held, this fetches until 350 are visible or no more come.
    dataSet()->viewFetchMore();
    takeFetchedRows();
}

void DataSetModel::fetchAll()
{
    if (DataSet *set = dataSet(); set && set->isActive()) {
        set->fetchAll();
        takeFetchedRows();
    }
}

int DataSetModel::datasetRows() const
{
    const DataSet *set = dataSet();
    if (!set || !set->isActive())
        return 0;
    // With Rows::All the count itself makes the dataset fetch its remaining rows.
    return m_fetching == Rows::All ? set->viewRowCount() : set->viewFetchedRowCount();
}

void DataSetModel::takeFetchedRows()
{
    const int rows = datasetRows();
    // Only growth is handled here; a smaller count is left to refresh, because it cannot be told
    // as appended rows.
    if (rows <= m_rows || m_columns == 0)
        return;
    // Qt takes an inclusive last row: growing from 100 to 150 rows announces 100 to 149.
    beginInsertRows({}, m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    const Field *field = fieldAt(index.column());
    // An invalid index has column -1, for which fieldAt returns null, so it yields an empty value.
    if (!field || index.row() >= m_rows)
        return {};
    switch (role) {
    case Qt::DisplayRole: return field->displayTextOf(dataSet()->viewValue(index.row(), index.column()));
    case Qt::EditRole: return field->textOf(dataSet()->viewValue(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return isNumericType(field->dataType()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        if (const Field *field = fieldAt(section))
            return field->displayName();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    const Field *field = fieldAt(index.column());
    if (field && !field->isReadOnly() && dataSet()->canModify())
        result |= Qt::ItemIsEditable;
    return result;
}

void DataSetModel::dataEvent(DataEvent event, Field *field)
{
    switch (event) {
    case DataEvent::StateChanged:
    case DataEvent::DataSetChanged: refresh(); break;
    case DataEvent::Scrolled:
        takeFetchedRows(); // the cursor may stand on a row fetched on the way
        emit currentRowChanged(currentRow());
        break;
    case DataEvent::FieldChanged:
        if (field && currentRow() >= 0)
            emit dataChanged(index(currentRow(), field->index()), index(currentRow(), field->index()));
        break;
    // The model holds no pending text, so it has nothing to write.
    case DataEvent::UpdateRecord: break;
    }
}

// Rows or columns that changed in number reset the model; otherwise every cell may have changed.
void DataSetModel::refresh()
{
    const DataSet *set = dataSet();
    const bool active = set && set->isActive();
    const int rows = datasetRows();
    const int columns = active ? set->fieldCount() : 0;
    if (rows != m_rows || columns != m_columns) {
        beginResetModel();
        m_rows = rows;
        m_columns = columns;
        endResetModel();
    } else if (rows > 0 && columns > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
    }
    // Sent after the counts are updated, so a receiver can use the row at once.
    emit currentRowChanged(currentRow());
}

} // namespace zelta::data

// A table model over a data source's dataset, for grids: one column per field, one row per visible
// record (all of them: a linked grid makes the dataset fetch every row) plus the new record while
// inserting. Cells are read from the dataset when the view asks
// (nothing is copied), the edit buffer shows in the row being edited, and the model follows the
// dataset's cursor (currentRowChanged) and moves it (setCurrentRow).
#pragma once

#include "platform/data/DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace zelta::data {

class DataSetModel : public QAbstractTableModel, private DataLink
{
    Q_OBJECT
public:
    explicit DataSetModel(DataSource *source, QObject *parent = nullptr);

    DataSource *source() const { return dataSource(); }
    Field *fieldAt(int column) const;

    // The dataset's current row (the new row while inserting); -1 when none.
    int currentRow() const;
    // Moves the dataset's cursor to a row (posting a pending edit first, with its scroll events).
    void setCurrentRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // Display: the field's display text; Edit: its text; alignment: numbers to the right.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void currentRowChanged(int row);

private:
    void dataEvent(DataEvent event, Field *field) override;
    void refresh();

    int m_rows = 0;
    int m_columns = 0;
};

} // namespace zelta::data

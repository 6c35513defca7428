// A table model over a data source's dataset, for grids: one column per field, one row per visible
// record plus the new record while inserting. It shows every record (fetching them all), or those
// fetched so far: more come as the view asks (canFetchMore/fetchMore) or as the dataset reaches them
// (moving, locate, recordCount), appended as inserted rows. Cells are read from the dataset when the
// view asks (nothing is copied), the edit buffer shows in the row being edited, and the model follows
// the dataset's cursor (currentRowChanged) and moves it (setCurrentRow).
#pragma once

#include "platform/data/DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace zelta::data {

class DataSetModel : public QAbstractTableModel, private DataLink
{
    Q_OBJECT
public:
    enum class Rows { All, AsFetched };

    explicit DataSetModel(DataSource *source, QObject *parent = nullptr, Rows rows = Rows::All);

    DataSource *source() const { return dataSource(); }
    Field *fieldAt(int column) const;

    // The dataset's current row (the new row while inserting); -1 when none.
    int currentRow() const;
    // Moves the dataset's cursor to a row (posting a pending edit first, with its scroll events).
    void setCurrentRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    // The next packet of rows (and those the dataset fetched meanwhile).
    void fetchMore(const QModelIndex &parent = {}) override;
    // Every row.
    void fetchAll();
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
    // The rows the dataset shows now: all of them, or those fetched.
    int datasetRows() const;
    // Appends the rows the dataset fetched since the model last counted.
    void takeFetchedRows();

    Rows m_fetching;
    int m_rows = 0;
    int m_columns = 0;
};

} // namespace zelta::data

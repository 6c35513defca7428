// A grid source over a data source's dataset: the rows the dataset has fetched (with the new row while
// inserting), more fetched as the grid asks, cells read when painted, the dataset's cursor followed and
// moved, and editing through the dataset (auto-edit, post, insert, append, delete).
#pragma once

#include "platform/widgets/GridSource.h"

namespace zelta::data {
class DataSetModel;
class DataSource;
class DataSet;
class Field;
} // namespace zelta::data

namespace zelta::widgets {

class DataSetGridSource : public GridSource
{
    Q_OBJECT
public:
    explicit DataSetGridSource(data::DataSource *source, QObject *parent = nullptr);

    data::DataSource *dataSource() const;

    int fieldCount() const override;
    QString fieldName(int field) const override;
    bool isNumeric(int field) const override;
    int rowCount() const override;
    bool canFetchMore() const override;
    void fetchMore() override;
    void fetchAll() override;
    // Numbers as doubles, dates as date-times, text as text; an invalid QVariant for Null.
    QVariant value(int row, int field) const override;
    QString displayText(int row, int field) const override;
    QString editText(int row, int field) const override;
    int currentRow() const override;
    void setCurrentRow(int row) override;
    bool canModify() const override;
    bool isEditing() const override;
    void edit() override;
    void setFieldText(int field, const QString &text) override;
    void insertRow() override;
    void appendRow() override;
    void post() override;
    void leaveRow() override;
    void cancel() override;
    void deleteRow() override;

private:
    data::DataSet &dataSet() const;
    data::Field *fieldAt(int field) const;

    data::DataSetModel *m_model;
};

} // namespace zelta::widgets

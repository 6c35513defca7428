// A dataset of the dataset layer (a query, a client dataset) read as a report's or a spreadsheet's row
// source: its fields with their display labels, kinds and display texts (display formats applied,
// memos in full). first() opens the dataset when it is closed; walking it moves its cursor, so that
// datasets linked to it as details follow.
#pragma once

#include "platform/reports/RowSource.h"

namespace zelta::data {
class DataSet;
}

namespace zelta::reports {

class DataSetRowSource : public RowSource
{
public:
    explicit DataSetRowSource(data::DataSet &dataSet) : m_dataSet(dataSet) {}

    int fieldCount() const override;
    QString fieldName(int index) const override;
    FieldKind fieldKind(int index) const override;
    QString displayName(int index) const override;

    void first() override;
    void next() override;
    bool eof() const override;
    db::Value value(int index) const override;
    QString displayText(int index) const override;

private:
    data::DataSet &m_dataSet;
};

} // namespace zelta::reports

// The plain data grid: columns with field, title, width and visibility over a data source, the
// selected column index and field count that the Enter-key rule moves, a read-only switch, and the
// title click event. Tab moves cell to cell, from the last column to the first of the next record.
#pragma once

#include "platform/widgets/Grid.h"

namespace zelta::data {
class DataSource;
}

namespace zelta::widgets {

class DataGrid : public Grid
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    void setDataSource(data::DataSource *source);
    data::DataSource *dataSource() const { return m_source; }

    GridColumn *addColumn(const QString &fieldName, const QString &title, int width = 80);
    QList<GridColumn *> columns() const { return m_view->columns(); }
    GridView *view() const { return m_view; }

    // The focused column among the visible ones (0 when there is none), and their number.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    int fieldCount() const;

    bool isReadOnly() const { return !m_view->isEditable(); }
    void setReadOnly(bool readOnly) { m_view->setEditable(!readOnly); }

signals:
    void titleClicked(zelta::widgets::GridColumn *column);

private:
    GridView *m_view;
    data::DataSource *m_source = nullptr;
};

} // namespace zelta::widgets

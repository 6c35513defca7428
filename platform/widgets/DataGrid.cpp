/*
 * Fills a Grid with one editable GridView and forwards to it. Column indexes here count visible
 * columns only, so hiding a column shifts those after it.
 */
#include "platform/widgets/DataGrid.h"

namespace zelta::widgets {

DataGrid::DataGrid(QWidget *parent) : Grid(parent), m_view(new GridView(this, QString()))
{
    m_view->setEditable(true);
    connect(m_view, &GridView::titleClicked, this, &DataGrid::titleClicked);
    setRootView(m_view);
}

void DataGrid::setDataSource(data::DataSource *source)
{
    m_source = source;
    m_view->setDataSource(source);
}

GridColumn *DataGrid::addColumn(const QString &fieldName, const QString &title, int width)
{
    return m_view->addColumn(objectName() + fieldName, fieldName, title, width);
}

int DataGrid::selectedIndex() const
{
    // indexOf() gives -1 when no visible column is focused, which becomes 0.
    return std::max(0, int(m_view->visibleColumns().indexOf(focusedColumn())));
}

void DataGrid::setSelectedIndex(int index)
{
    // An index out of range yields null and leaves the focus alone.
    if (GridColumn *column = m_view->visibleColumns().value(index))
        setFocusedColumn(column);
}

int DataGrid::fieldCount() const
{
    return int(m_view->visibleColumns().size());
}

} // namespace zelta::widgets

/*
 * Builds the grid and the memo that the text catalogues share. The grid is a Qt child of the list
 * window, which frees it, and both controls show their data through a data source supplied by the
 * calling window.
 */
#include "exportorders/TextCatalogues.h"

#include "framework/windows/C_EntryGrid5.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"

#include <QToolButton>

namespace zelta::exportorders {

widgets::DataGrid *catalogueGrid(windows::TF_EntryGrid5 &list, const QString &name,
                                 std::initializer_list<widgets::Column> columns)
{
    auto *grid = new widgets::DataGrid(&list);
    grid->setObjectName(name);
    widgets::place(&list, grid, 1);
    grid->setDataSource(list.DS_MainTable);
    grid->setReadOnly(true);
    widgets::addColumns(grid, columns);
    grid->setMinimumSize(560, 300);
    list.Grid = grid;
    // Going through the button keeps one path for a change, and click() does nothing while
    // B_Altera is disabled. With the list as context the connection ends with it, so the captured
    // reference cannot outlive the list.
    QObject::connect(grid, &widgets::Grid::recordDoubleClicked, &list, [&list] { list.B_Altera->click(); });
    return grid;
}

widgets::Memo *catalogueMemo(QWidget *parent, const QString &name, const QString &caption, data::DataSource *source,
                             const QString &field)
{
    QWidget *cell = widgets::captionCell(parent, caption);
    auto *memo = widgets::make<widgets::Memo>(cell, name);
    widgets::setCaptionBuddy(cell, memo);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setMinimumSize(480, 160);
    memo->bind(source, field);
    return memo;
}

} // namespace zelta::exportorders

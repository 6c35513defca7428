// What a user sees of a grid: whether a column is in view, title to right edge, without scrolling.
#pragma once

#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"

#include <QHeaderView>
#include <QTreeView>

namespace zelta::widgets::test {

// The whole of `column` lies inside the grid's viewport as it stands, and the grid inside its window.
inline bool showsWholeColumn(const Grid &grid, const GridColumn *column)
{
    const int section = int(grid.model()->columns().indexOf(column));
    if (section < 0 || !grid.isVisible())
        return false;
    const QHeaderView *header = grid.tree()->header();
    const QWidget *viewport = grid.tree()->viewport();
    const QRect cell(header->sectionViewportPosition(section), 0, header->sectionSize(section), 1);
    const QRect inWindow(viewport->mapTo(grid.window(), cell.topLeft()), cell.size());
    return viewport->rect().contains(cell) && grid.window()->rect().contains(inWindow);
}

} // namespace zelta::widgets::test

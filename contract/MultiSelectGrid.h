// A data grid with multiple selection: the rows the user marked, as bookmarks of the grid's dataset in
// the order they were marked.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/widgets/DataGrid.h"

#include <QList>

namespace zelta::host {

class MultiSelectGrid : public widgets::DataGrid
{
public:
    using widgets::DataGrid::DataGrid;

    QList<data::Bookmark> SelectedRows;
};

} // namespace zelta::host

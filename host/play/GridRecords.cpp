#include "host/play/GridRecords.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/UserInput.h"

#include <QList>
#include <QTreeView>

namespace zelta::host::play {
namespace {

// A record of a view shown in a grid.
struct GridRecord
{
    widgets::GridView *view = nullptr;
    int row = -1;
};

// Walks `view`'s records in the grid's order, each followed by the records of its levels, until one whose
// column shows `text`; `path` holds the records above the one found, `searched` counts those looked at.
bool findRecord(widgets::GridView *view, const QList<int> &rows, const QString &column, const QString &text,
                QList<GridRecord> &path, int &searched)
{
    widgets::GridColumn *shown = columnOf(view, column);
    for (int row : rows) {
        ++searched;
        if (shown && view->cellText(row, shown) == text) {
            path << GridRecord{view, row};
            return true;
        }
        path << GridRecord{view, row};
        for (widgets::GridView *detail : view->details()) {
            if (detail->source())
                detail->source()->fetchAll();
            if (findRecord(detail, view->detailRows(row, detail), column, text, path, searched))
                return true;
        }
        path.removeLast();
    }
    return false;
}

} // namespace

widgets::GridColumn *columnOf(const widgets::GridView *view, const QString &name)
{
    for (widgets::GridColumn *column : view->columns())
        if (column->objectName() == name || column->fieldName() == name || column->caption() == name)
            return column;
    return nullptr;
}

bool locateRecord(widgets::Grid &grid, const QString &column, const QString &text, int &searched)
{
    searched = 0;
    widgets::GridView *root = grid.rootView();
    if (!root || !root->source())
        return false;
    root->source()->fetchAll();
    QList<GridRecord> path;
    if (!findRecord(root, root->filteredRows(), column, text, path, searched))
        return false;
    widgets::user::focus(grid.tree());
    for (qsizetype i = 0; i + 1 < path.size(); ++i)
        grid.setRecordExpanded(path[i].view, path[i].row, true);
    // On the cell that shows the text, when it is shown: a click then lands on it (a link opens).
    const GridRecord found = path.last();
    widgets::GridColumn *shown = columnOf(found.view, column);
    grid.focusRecord(found.view, found.row, shown && shown->isVisible() ? shown : nullptr);
    return true;
}

} // namespace zelta::host::play

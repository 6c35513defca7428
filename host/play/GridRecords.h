// Finding a record of a grid by what one of its columns shows, at any level the grid shows: the play
// scripts' `locate` step and the offscreen tours reach records the same way.
#pragma once

#include <QString>

namespace zelta::widgets {
class Grid;
class GridColumn;
class GridView;
} // namespace zelta::widgets

namespace zelta::host::play {

// The view's column named by its object name, field or caption; null when it has none.
widgets::GridColumn *columnOf(const widgets::GridView *view, const QString &name);

// Moves the grid to the first record, of any level shown, whose column shows `text`: every row is fetched
// first and the records above the one found are expanded. False when none matches (the grid then stays
// where it was); `searched` counts the records looked at.
bool locateRecord(widgets::Grid &grid, const QString &column, const QString &text, int &searched);

} // namespace zelta::host::play

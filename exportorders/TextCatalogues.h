// What the two catalogues of standard order texts (requirement texts, bank observation texts) share: the
// read-only list grid whose double click changes the row, and the editor's text memo.
#pragma once

#include "platform/widgets/LayoutBuilder.h"

#include <initializer_list>

namespace zelta::data {
class DataSource;
}

namespace zelta::widgets {
class DataGrid;
class Memo;
} // namespace zelta::widgets

namespace zelta::windows {
class TF_EntryGrid5;
}

namespace zelta::exportorders {

// The list's grid over its MainTable: read-only (no typing, inserting or deleting), a double click clicks
// "&Altera"; it is what the list prints.
widgets::DataGrid *catalogueGrid(windows::TF_EntryGrid5 &list, const QString &name,
                                 std::initializer_list<widgets::Column> columns);

// The editor's text: a memo bound to `field` with a vertical scroll bar.
widgets::Memo *catalogueMemo(QWidget *parent, const QString &name, const QString &caption, data::DataSource *source,
                             const QString &field);

} // namespace zelta::exportorders

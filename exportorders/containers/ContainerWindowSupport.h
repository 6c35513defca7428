// Pieces the container windows share: their queries on "Data_Base", update objects, lists that write each
// posted or deleted row at once, and reopening a query with its parameters.
#pragma once

#include "platform/data/Variant.h"

#include <QString>

#include <initializer_list>
#include <utility>

class QLabel;
class QObject;
class QWidget;

namespace zelta::data {
class DataSet;
class DataSource;
class Field;
class Query;
class UpdateSql;
} // namespace zelta::data

namespace zelta::widgets {
class Grid;
class GridView;
} // namespace zelta::widgets

namespace zelta::exportorders::containers {

// The title of the product lines' and criteria's warnings.
inline const QString Advertencia = QStringLiteral(".:: Advertência ::.");

// A first-generation query named `name` on "Data_Base" with `text`, owned by `owner`.
data::Query *makeQuery(QObject *owner, const char *name, const QString &text);
// A cached list whose update object (named `name`) holds the three statements; every post and delete of
// the list is written at once, inside the transaction that is open, if any.
data::UpdateSql *writeAtOnce(data::Query &list, const char *name, const QString &insert, const QString &modify,
                             const QString &remove);
// Writes the cached change of a list at once.
void applyAtOnce(data::DataSet &dataSet);
// Closes `query`, sets the parameters and opens it again.
void reopen(data::Query &query, std::initializer_list<std::pair<const char *, data::Variant>> params);
data::Field &field(const data::DataSet &dataSet, const char *name);
// A grid filling the rest of `parent`, showing `source` through its one view.
widgets::GridView *gridOf(QWidget *parent, const char *gridName, widgets::Grid *&grid, const char *viewName,
                          data::DataSource *source);
// An editor enabled white, or disabled in the menu colour.
void setEditorEnabled(QWidget *control, bool enabled);
// A key written into a lookup's text: the integer of a number (0 when there is none).
QString integerText(const data::Variant &value);
// The caption above an editor made by widgets::labelled, named so that code and tests find it.
QLabel *captionOf(QWidget *editor, const char *name);
// "Sim" in upper case: the line has shipping criteria.
bool hasCriteria(const data::DataSet &line);

} // namespace zelta::exportorders::containers

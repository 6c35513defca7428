/*
 * Builds and drives the list queries that the container windows work on. makeQuery sets up a
 * closed query, writeAtOnce makes its edits go out row by row through applyAtOnce, and reopen
 * loads it for given keys. The remaining helpers wire a grid to a source and settle small editor
 * and text details.
 */
#include "exportorders/containers/ContainerWindowSupport.h"

#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QLabel>

namespace zelta::exportorders::containers {

data::Query *makeQuery(QObject *owner, const char *name, const QString &text)
{
    auto *made = new data::Query(data::Generation::First, owner);
    made->setObjectName(QLatin1String(name));
    made->setDatabaseName(QStringLiteral("Data_Base"));
    made->sql().setText(text);
    return made;
}

// The update object is a child of the list, so it goes away with it. A window that binds its own
// afterPost or afterDelete has to call applyAtOnce there itself.
data::UpdateSql *writeAtOnce(data::Query &list, const char *name, const QString &insert, const QString &modify,
                             const QString &remove)
{
    auto *update = new data::UpdateSql(&list);
    update->setObjectName(QLatin1String(name));
    update->setInsertSql(insert);
    update->setModifySql(modify);
    update->setDeleteSql(remove);
    list.setCachedUpdates(true);
    list.setUpdateObject(update);
    list.afterPost = applyAtOnce;
    list.afterDelete = applyAtOnce;
    return update;
}

// The cast is unchecked, so hook this on a data::Query and no other kind of data set.
void applyAtOnce(data::DataSet &dataSet)
{
    auto &query = static_cast<data::Query &>(dataSet);
    query.applyUpdates();
    query.commitUpdates();
}

void reopen(data::Query &query, std::initializer_list<std::pair<const char *, data::Variant>> params)
{
    query.close();
    for (const auto &[name, value] : params)
        query.paramByName(QLatin1String(name)).setValue(value);
    query.open();
}

data::Field &field(const data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QLatin1String(name));
}

widgets::GridView *gridOf(QWidget *parent, const char *gridName, widgets::Grid *&grid, const char *viewName,
                          data::DataSource *source)
{
    grid = widgets::make<widgets::Grid>(parent, QLatin1String(gridName));
    widgets::place(parent, grid, 1);
    auto *view = new widgets::GridView(grid, QLatin1String(viewName));
    view->setDataSource(source);
    grid->setRootView(view);
    return view;
}

void setEditorEnabled(QWidget *control, bool enabled)
{
    control->setEnabled(enabled);
    if (auto *edit = qobject_cast<widgets::LineEditControl *>(control))
        edit->setColor(enabled ? widgets::Colors::Window : widgets::Colors::Menu);
}

// Decimals are cut, not rounded: 12.9 gives "12".
QString integerText(const data::Variant &value)
{
    return QString::number(value.isNullOrEmpty() ? 0 : qint64(value.toDouble()));
}

// Looks among the direct children of the editor's parent, so the editor must share that parent
// with its label.
QLabel *captionOf(QWidget *editor, const char *name)
{
    auto *caption = editor->parentWidget()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    caption->setObjectName(QLatin1String(name));
    return caption;
}

// Case is folded first, so "Sim" matches, while "Não" or a blank does not.
bool hasCriteria(const data::DataSet &line)
{
    return line.fieldByName(QStringLiteral("CRITERIOS")).asString().toUpper() == QStringLiteral("SIM");
}

} // namespace zelta::exportorders::containers

/*
 * Builds and wires the datasets of a window and holds the small checks its fields share. makeQuery
 * returns a query with its text set but not opened; writeAtOnce then gives a list its insert,
 * update and delete statements and hooks applyAtOnce to it, so that a post or delete is sent on
 * straight away. Master and detail lists are re-read through reopen. requireActiveEntity is the
 * one check here that interrupts its caller, by ending in silentAbort.
 */
#include "exportorders/ContainerWindowSupport.h"

#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Dialogs.h"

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

data::UpdateSql *writeAtOnce(data::Query &list, const char *name, const QString &insert, const QString &modify,
                             const QString &remove)
{
    auto *update = new data::UpdateSql(&list);
    update->setObjectName(QLatin1String(name));
    update->setInsertSql(insert);
    update->setModifySql(modify);
    update->setDeleteSql(remove);
    // Applying pending changes through the update object needs cached updates, so this mode and
    // the two handlers below belong together: without the handlers, posted rows would wait for
    // someone else to apply them.
    list.setCachedUpdates(true);
    list.setUpdateObject(update);
    // The handlers are assigned, so they replace any set before. Code that later puts its own
    // afterPost or afterDelete on the list must call applyAtOnce itself.
    list.afterPost = applyAtOnce;
    list.afterDelete = applyAtOnce;
    return update;
}

void applyAtOnce(data::DataSet &dataSet)
{
    // The cast is unchecked: this may only be called, or set as a handler, for a data::Query.
    auto &query = static_cast<data::Query &>(dataSet);
    query.applyUpdates();
    // Comes second so that an exception from applyUpdates skips it.
    query.commitUpdates();
}

void reopen(data::Query &query, std::initializer_list<std::pair<const char *, data::Variant>> params)
{
    // Parameters are set while the query is closed, and open then runs with the new values. A
    // parameter missing from the list is not touched here.
    query.close();
    for (const auto &[name, value] : params)
        query.paramByName(QLatin1String(name)).setValue(value);
    query.open();
}

QString integerText(const data::Variant &value)
{
    // Null and empty give "0". Decimals are cut towards zero, so 12.9 gives "12", and the
    // whole-number type keeps 1234567 from being written with an exponent.
    return QString::number(value.isNullOrEmpty() ? 0 : qint64(value.toDouble()));
}

QLabel *captionOf(QWidget *editor, const char *name)
{
    // The editor must have a parent with a label directly under it, as the result is used
    // unchecked. A label nested deeper is not found.
    auto *caption = editor->parentWidget()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    caption->setObjectName(QLatin1String(name));
    return caption;
}

void requireActiveEntity(const char *table, const char *keyColumn, const data::Variant &code, const QString &message)
{
    // A blank or zero code means nothing was chosen, so it passes without a lookup.
    if (code.isNullOrEmpty() || code.toDouble() == 0)
        return;
    const data::Variant entity =
        U_ZELTA::BuscaValor(QLatin1String(table), QStringLiteral("id_entidade"), QLatin1String(keyColumn), {}, code);
    // A code for which no entity is found is refused just like one whose entity is inactive.
    if (!entity.isNullOrEmpty() && U_ZELTA::EntidadeAtiva(entity.toDouble()) != 0)
        return;
    widgets::Dialogs::error(message);
    // Takes no text, so the message has to be shown before it.
    data::silentAbort();
}

bool hasCriteria(const data::DataSet &line)
{
    // Case does not matter, so "Sim" and "sim" count; any other text, an empty one included, means
    // no.
    return line.fieldByName(QStringLiteral("CRITERIOS")).asString().toUpper() == QStringLiteral("SIM");
}

} // namespace zelta::exportorders::containers

/*
 * Edits a query's text line by line around its marker comments. Searches for a marker run from the
 * end, so a marker nearer the start, as in a subquery, is left alone.
 */
#include "framework/windows/QueryMarkers.h"

#include "platform/data/Query.h"
#include "platform/widgets/DataSetGridSource.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridView.h"

namespace zelta::windows {

QString quotedName(const QString &name)
{
    // For example, A"B becomes "A""B".
    QString doubled = name;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

int lastLineContaining(const QStringList &lines, const QString &marker)
{
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines[i].contains(marker))
            return i;
    return 0;
}

void replaceCondition(data::SqlText &sql, const QString &condition)
{
    QStringList lines = sql.lines();
    const int where = lastLineContaining(lines, ClausulaWhere);
    const int orderBy = lastLineContaining(lines, ClausulaOrderBy);
    if (orderBy > where)
        lines.remove(where, orderBy - where);
    // Both inserts use the same index, so the condition goes in first and the marker lands above
    // it.
    lines.insert(where, condition);
    lines.insert(where, ClausulaWhere);
    sql.setLines(lines);
}

void replaceOrder(data::SqlText &sql, const QString &fieldName)
{
    QStringList lines = sql.lines();
    lines.resize(lastLineContaining(lines, ClausulaOrderBy));
    lines << ClausulaOrderBy << QStringLiteral("ORDER BY ") + quotedName(fieldName);
    sql.setLines(lines);
}

void sortByTitle(data::Query &query, const QString &field, TitleSort variant, const QString &direction)
{
    widgets::HourglassCursor hourglass;
    const QStringList previous = query.sql().lines();
    QStringList lines = previous;
    const int order = lastLineContaining(lines, ClausulaOrderBy);
    const bool hasWhere = lines.join(u'\n').contains(ClausulaWhere);
    // The old order goes, so repeated title clicks do not pile up ORDER BY parts.
    if (order > 0)
        lines.erase(lines.begin() + order, lines.end());
    const bool addWhere = variant == TitleSort::List ? !hasWhere : order == 0;
    if (addWhere)
        lines << ClausulaWhere;
    QString orderBy = QStringLiteral("ORDER BY ") + quotedName(field);
    if (!direction.isEmpty())
        orderBy += u' ' + direction;
    lines << ClausulaOrderBy << orderBy;
    query.sql().setLines(lines);
    try {
        query.open();
    } catch (...) {
        // The old text returns before the retry; a second failure is swallowed so that the caller
        // sees the first error.
        query.sql().setLines(previous);
        try {
            query.open();
        } catch (...) {
        }
        throw;
    }
}

data::Query *queryOfColumn(const widgets::GridColumn *column)
{
    // Each step may be missing, and a grid fed by something other than a query also gives nullptr.
    if (!column || !column->view())
        return nullptr;
    auto *source = qobject_cast<widgets::DataSetGridSource *>(column->view()->source());
    if (!source || !source->dataSource())
        return nullptr;
    return qobject_cast<data::Query *>(source->dataSource()->dataSet());
}

} // namespace zelta::windows

#include "framework/windows/QueryMarkers.h"

#include "platform/data/Query.h"

namespace zelta::windows {

QString quotedName(const QString &name)
{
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

} // namespace zelta::windows

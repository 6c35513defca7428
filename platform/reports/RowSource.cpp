/*
 * Resolves field names and supplies fallback captions, texts and cell values, so callers can read
 * incomplete rows.
 */
#include "platform/reports/RowSource.h"

#include "platform/reports/DisplayFormat.h"

namespace zelta::reports {

QString RowSource::displayText(int index) const
{
    return plainText(value(index), fieldKind(index));
}

int RowSource::fieldIndex(const QString &name) const
{
    for (int i = 0; i < fieldCount(); ++i) {
        // Of names differing only in case, the first wins.
        if (fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TableRowSource::displayName(int index) const
{
    const Column &column = m_columns.at(index);
    return column.displayName.isEmpty() ? column.name : column.displayName;
}

db::Value TableRowSource::value(int index) const
{
    // Lets the -1 of a failed fieldIndex() through without reaching at().
    if (eof() || index < 0)
        return {};
    const QList<db::Value> &row = m_rows.at(m_current);
    // addRow() accepts short rows: index 2 of a two-value row gives a default value.
    return index < row.size() ? row.at(index) : db::Value();
}

} // namespace zelta::reports

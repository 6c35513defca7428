/*
 * Keeps the parameters as raw lines and scans them in order on each lookup, so their order,
 * duplicates and lines without "=" survive a round trip through text().
 */
#include "platform/db/ConnectionParams.h"

namespace zelta::db {

ConnectionParams ConnectionParams::fromText(const QString &text)
{
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = normalized.split(QLatin1Char('\n'));
    // The break that ends "A=1" leaves an empty piece after it, which is dropped; empty text
    // therefore gives no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return ConnectionParams(lines);
}

QString ConnectionParams::text() const
{
    QString result;
    for (const QString &line : m_lines)
        result += line + QLatin1Char('\n');
    return result;
}

qsizetype ConnectionParams::indexOf(const QString &name) const
{
    for (qsizetype index = 0; index < m_lines.size(); ++index) {
        const QString &line = m_lines[index];
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without "=" is a name as a whole: value() reads it as empty, and setValue()
        // overwrites it instead of appending.
        const QStringView lineName = equals < 0 ? QStringView(line) : QStringView(line).left(equals);
        if (lineName.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

QString ConnectionParams::value(const QString &name) const
{
    const qsizetype index = indexOf(name);
    if (index < 0)
        return {};
    const QString &line = m_lines[index];
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1);
}

void ConnectionParams::setValue(const QString &name, const QString &value)
{
    const QString line = name + QLatin1Char('=') + value;
    const qsizetype index = indexOf(name);
    // Only the first match is replaced; later duplicates stay in the list, hidden from lookups.
    if (index < 0)
        m_lines.append(line);
    else
        m_lines[index] = line;
}

} // namespace zelta::db

/*
 * Keeps writes in call order and formats them as one-line log entries. Sorting works on a copy, so
 * the record itself stays in call order. The same formatter serves the accepted texts of a
 * PrintedReport, which makes the two logs comparable line by line.
 */
#include "platform/textprinter/WriteRecord.h"

#include <algorithm>
#include <tuple>

namespace zelta::textprinter {

void WriteRecord::clear()
{
    m_pages = 0;
    m_calls.clear();
}

void WriteRecord::write(int line, int column, const QString &text, int style)
{
    if (!text.isEmpty())
        m_calls.push_back({m_pages, line, column, style, text});
}

QStringList WriteRecord::callLog() const
{
    return textprinter::callLog(m_calls);
}

QStringList callLog(std::vector<WriteCall> calls)
{
    // The sort has to be stable: two writes at the same position compare equal, and only their
    // order of arrival keeps the log the same from run to run.
    std::stable_sort(calls.begin(), calls.end(), [](const WriteCall &a, const WriteCall &b) {
        return std::tie(a.page, a.line, a.column) < std::tie(b.page, b.line, b.column);
    });
    QStringList log;
    log.reserve(qsizetype(calls.size()));
    for (const WriteCall &call : calls)
        log.append(QStringLiteral("P%1 L%2 C%3 S%4 ").arg(call.page).arg(call.line).arg(call.column).arg(call.style) +
                   quotedLogText(call.text));
    return log;
}

QString logText(const QString &text)
{
    QString written;
    written.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r': written += QStringLiteral("\\r"); break;
        case u'\n': written += QStringLiteral("\\n"); break;
        case u'\t': written += QStringLiteral("\\t"); break;
        default:
            // Pads to two digits: code 7 is written as \x07 and code 27 as \x1B.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                written += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
            else
                written += c;
        }
    }
    return written;
}

QString quotedLogText(const QString &text)
{
    // Quotes are doubled before the outer pair is added, so 5" pipe becomes "5"" pipe".
    return u'"' + logText(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace zelta::textprinter

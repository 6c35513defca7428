/*
 * Turns the stored texts of a report into its plain forms. Page lines come from a PageGrid built
 * afresh for each request and the call log from copies of the accepted texts, so nothing is cached
 * and a later change of geometry shows in the next result.
 */
#include "platform/textprinter/PrintedReport.h"

#include "platform/textprinter/PageGrid.h"
#include "platform/textprinter/WriteRecord.h"

#include <algorithm>

namespace zelta::textprinter {

int PrintedPage::highestLine() const
{
    int highest = 0;
    for (const PrintedText &t : texts)
        highest = std::max(highest, t.line);
    return highest;
}

QStringList PrintedReport::pageText(int n) const
{
    if (n < 1 || n > pageCount())
        return {};
    // Page numbers start at 1 and the vector at 0, so page 1 is pages[0]; the range check above
    // keeps the index inside the vector.
    const PageGrid grid(pages[size_t(n - 1)], geometry);
    QStringList lines;
    for (int line = 1; line <= grid.lineCount(); ++line)
        lines.append(grid.text(line));
    return lines;
}

QString PrintedReport::plainText() const
{
    QString result;
    for (int n = 1; n <= pageCount(); ++n) {
        if (n > 1)
            result.append(QLatin1Char('\f'));
        for (const QString &line : pageText(n))
            result.append(line).append(QLatin1Char('\n'));
    }
    return result;
}

QStringList PrintedReport::callLog() const
{
    std::vector<WriteCall> calls;
    for (int n = 1; n <= pageCount(); ++n)
        for (const PrintedText &t : pages[size_t(n - 1)].texts)
            calls.push_back({n, t.line, t.column, t.style, t.text});
    return textprinter::callLog(std::move(calls));
}

} // namespace zelta::textprinter

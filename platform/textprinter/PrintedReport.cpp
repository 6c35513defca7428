#include "platform/textprinter/PrintedReport.h"

#include "platform/textprinter/PageGrid.h"

#include <algorithm>
#include <numeric>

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
    QStringList log;
    for (int n = 1; n <= pageCount(); ++n) {
        const std::vector<PrintedText> &texts = pages[size_t(n - 1)].texts;
        std::vector<size_t> order(texts.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return std::pair(texts[a].line, texts[a].column) < std::pair(texts[b].line, texts[b].column);
        });
        for (size_t i : order) {
            const PrintedText &t = texts[i];
            log.append(QStringLiteral("P%1 L%2 C%3 S%4 \"%5\"")
                           .arg(n).arg(t.line).arg(t.column).arg(t.style).arg(t.text));
        }
    }
    return log;
}

} // namespace zelta::textprinter

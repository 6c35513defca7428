#include "platform/textprinter/PageGrid.h"

#include <algorithm>

namespace zelta::textprinter {

QChar printableCharacter(QChar c, bool transliterate)
{
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return QLatin1Char(' ');
    if (!transliterate || c.unicode() < 0x80)
        return c;
    // Compatibility decomposition gives the base letter followed by its marks ("Ç" -> "C" + cedilla,
    // "º" -> "o"); anything that does not decompose to one plain letter stays as it is.
    const QString parts = QString(c).normalized(QString::NormalizationForm_KD);
    if (parts.isEmpty() || parts.at(0).unicode() >= 0x80)
        return c;
    const bool onlyMarksFollow = std::all_of(parts.begin() + 1, parts.end(), [](QChar part) { return part.isMark(); });
    return onlyMarksFollow ? parts.at(0) : c;
}

PageGrid::PageGrid(const PrintedPage &page, const PageGeometry &geometry)
{
    m_lines.resize(std::max(geometry.linesPerPage, page.highestLine()));
    for (int i = 0; i < int(page.texts.size()); ++i)
        place(page.texts[size_t(i)], i, geometry.transliterateAccents);
}

void PageGrid::place(const PrintedText &write, int source, bool transliterate)
{
    QList<GridCell> &row = m_lines[write.line - 1];
    const int first = write.column - 1;
    if (row.size() < first + write.text.size())
        row.resize(first + write.text.size());
    for (int k = 0; k < write.text.size(); ++k) {
        GridCell &cell = row[first + k];
        const QChar c = printableCharacter(write.text.at(k), transliterate);
        if (c == QLatin1Char(' ') && cell.source >= 0)
            continue; // blanks are transparent over what is already there
        cell = {c, source};
    }
}

QString PageGrid::text(int line) const
{
    QString result;
    for (const GridCell &cell : cells(line))
        result.append(cell.character);
    while (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result;
}

} // namespace zelta::textprinter

// The character grid of one printed page: where the overlap rule of the page model is decided, shared
// by the plain-text and the drawn renderings.
#pragma once

#include "platform/textprinter/PrintedReport.h"

#include <QList>

namespace zelta::textprinter {

struct GridCell
{
    QChar character = QLatin1Char(' ');
    int source = -1; // index into PrintedPage::texts of the write that owns the cell, -1 when unwritten
};

class PageGrid
{
public:
    PageGrid(const PrintedPage &page, const PageGeometry &geometry);

    int lineCount() const { return int(m_lines.size()); }
    // Cells of line n (from 1); as long as the line's last written cell.
    const QList<GridCell> &cells(int line) const { return m_lines.at(line - 1); }
    QString text(int line) const; // without trailing blanks

private:
    void place(const PrintedText &write, int source, bool transliterate);

    QList<QList<GridCell>> m_lines;
};

// The character as the printer puts it in a cell: control characters become blanks, and with
// transliteration an accented letter becomes its base letter.
QChar printableCharacter(QChar c, bool transliterate);

} // namespace zelta::textprinter

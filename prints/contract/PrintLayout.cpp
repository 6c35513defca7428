/*
 * Provides the shared steps of a print: placing text, counting the items of a page, and shaping
 * numbers, dates and observations. A print adds each item to ItemPage after printing it, and calls
 * restart on a new page so that the totals cover that page alone.
 */
#include "prints/contract/PrintLayout.h"

#include "platform/data/Formats.h"
#include "platform/textprinter/TextPrinter.h"
#include "prints/contract/TextLayout.h"

namespace zelta::prints {

void printAt(textprinter::TextPrinter &printer, int line, int column, const QString &text, int style)
{
    printer.ImpF(line, column, text, style, textprinter::OwnColour);
}

void ItemPage::addItem(double weight, double quantity)
{
    m_weight += weight;
    m_quantity += quantity;
    m_lastItemLine = m_line;
    ++m_line;
}

void ItemPage::restart()
{
    m_line = m_first;
    m_weight = 0;
    m_quantity = 0;
}

void printItemRow(textprinter::TextPrinter &printer, int line, const ItemColumns &columns, const QString &description,
                  double weight, double quantity, const QString &nature, int style)
{
    // All four texts share one line and style; only the numbers are padded to a width.
    printAt(printer, line, columns.description, description, style);
    printAt(printer, line, columns.weight, weightText(weight, columns.weightWidth), style);
    printAt(printer, line, columns.quantity, quantityText(quantity, columns.quantityWidth), style);
    printAt(printer, line, columns.nature, nature, style);
}

QString weightText(double value, int width)
{
    return PreencheEsquerda(data::formatFloat(QStringLiteral(",0.000"), value), width);
}

QString quantityText(double value, int width)
{
    return PreencheEsquerda(data::formatFloat(QStringLiteral(",0.00"), value), width);
}

DateParts dateParts(const QDateTime &date)
{
    const TDataHoraDecomposta parts = DecompoeDataHora(date);
    // Padding to two digits matters for the year as well: 2007 gives "07", not "7".
    return {QStringLiteral("%1").arg(parts.Dia, 2, 10, QLatin1Char('0')), NomeMes(parts.Mes),
            QStringLiteral("%1").arg(parts.Ano % 100, 2, 10, QLatin1Char('0')), QString::number(parts.Ano)};
}

QString Trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    // A text of blanks alone ends here with first equal to end and returns empty.
    while (first < end && text[first].unicode() <= u' ')
        ++first;
    while (end > first && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(first, end - first);
}

QString removeLineBreaks(QString text)
{
    for (QChar &character : text)
        if (character == u'\r' || character == u'\n')
            character = u' ';
    return text;
}

QString takeObservationRow(QString &text, int width, QChar fill)
{
    // Filling precedes the cut, so "AB" at width 5 returns "ABXXX", and an empty text returns a
    // row of fill.
    if (text.size() < width)
        text += QString(width - text.size(), fill);
    // Trimming first drops line breaks at the ends; only inner ones become blanks.
    const QString row = removeLineBreaks(Trim(text.left(width)));
    text.remove(0, width);
    return row;
}

} // namespace zelta::prints

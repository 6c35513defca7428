// What the plant prints are built from: a print is a table of positions plus a few rules. This file
// holds the pieces every family shares: fields printed from a table, the item area of a page with its
// capacity and totals, the number and date texts, and observation text cut into rows.
//
// A family writes one skeleton (its page breaks, item loop, observation and footer rules) over a
// layout struct, and each plant's file fills that struct with its tables, so that the plant's file
// reads like its form:
//
//     const Field<MyContext> Footer[] = {
//         {24, 22, editText(&Window::Edit8)},
//         {34, 76, [](const MyContext &c) { return c.date.day; }, Style::Cpi10},
//     };
#pragma once

#include "platform/textprinter/TextStyle.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <span>

namespace zelta::textprinter {
class TextPrinter;
}

namespace zelta::prints {

using textprinter::Style::Cpi10;
using textprinter::Style::Cpi17;
using textprinter::Style::Cpi20;
using textprinter::Style::Expanded;

// One text of a layout: where it goes, how it is read from the print's context, and its style. An
// empty text prints nothing.
template<typename Context> struct Field
{
    int line = 0;
    int column = 0;
    std::function<QString(const Context &)> value;
    int style = Cpi17;
};

// Prints every field of the table in its order (later texts overwrite earlier ones where they meet),
// each column counted from `columnBase` and each line from `lineBase` (blocks placed below the last row).
template<typename Context>
void printFields(textprinter::TextPrinter &printer, std::span<const Field<Context>> fields, const Context &context,
                 int columnBase = 0, int lineBase = 0);

// ImpF with the colour every print passes (the printer's own).
void printAt(textprinter::TextPrinter &printer, int line, int column, const QString &text, int style = Cpi17);

// The item area of a page: the first item line, how many item rows it holds, the line the next row
// goes on, the line of the last item printed, and the totals of the items on the page.
class ItemPage
{
public:
    ItemPage(int firstLine, int capacity) : m_first(firstLine), m_capacity(capacity), m_line(firstLine) {}

    int firstLine() const { return m_first; }
    int capacity() const { return m_capacity; }
    int line() const { return m_line; }
    int used() const { return m_line - m_first; } // rows taken, items and others
    bool isFull() const { return used() >= m_capacity; }
    bool isEmpty() const { return m_line == m_first; }
    int lastItemLine() const { return m_lastItemLine; }
    double weight() const { return m_weight; }
    double quantity() const { return m_quantity; }

    // An item was printed on the current line: count it in the totals and move to the next line.
    void addItem(double weight, double quantity);
    // Another row (filler, observation) was printed on the current line.
    void advance() { ++m_line; }
    // A new page: back to the first line, totals zero.
    void restart();

private:
    int m_first;
    int m_capacity;
    int m_line;
    int m_lastItemLine = 0;
    double m_weight = 0;
    double m_quantity = 0;
};

// Where an item row's values go: description, weight and quantity (right-aligned in their widths) and
// the kind of package.
struct ItemColumns
{
    int description = 0;
    int weight = 0;
    int weightWidth = 15;
    int quantity = 0;
    int quantityWidth = 10;
    int nature = 0;
};

void printItemRow(textprinter::TextPrinter &printer, int line, const ItemColumns &columns, const QString &description,
                  double weight, double quantity, const QString &nature, int style = Cpi17);

// A weight as ",0.000" and a quantity as ",0.00" (Portuguese separators), right-aligned in `width`.
QString weightText(double value, int width);
QString quantityText(double value, int width);

// The parts of the date line: day "DD", month name, year in two and in four digits.
struct DateParts
{
    QString day;
    QString month;
    QString year2;
    QString year4;
};
DateParts dateParts(const QDateTime &date);

// The text without the characters up to a blank (control characters included) at either end, as
// the prints trim observation and edit texts.
QString Trim(const QString &text);
// Every carriage return and line feed of the whole text turned into a blank; the length stays.
QString removeLineBreaks(QString text);

// Cuts the next row off an observation: `text` is filled with `fill` up to `width` when shorter, its
// first `width` characters come back trimmed with their line breaks turned into blanks, and they are
// removed from `text`.
QString takeObservationRow(QString &text, int width, QChar fill = u'X');

template<typename Context>
void printFields(textprinter::TextPrinter &printer, std::span<const Field<Context>> fields, const Context &context,
                 int columnBase, int lineBase)
{
    for (const Field<Context> &field : fields)
        printAt(printer, lineBase + field.line, columnBase + field.column, field.value(context), field.style);
}

} // namespace zelta::prints

// Spreadsheet files (.xlsx) with typed cells: numbers, integers, date-times with a date format, and
// text, on one or more sheets. The file is written when save() is called, all or nothing and readable
// by its owner only.
#pragma once

#include "platform/reports/RowSource.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace zelta::reports {

class SpreadsheetWriter
{
public:
    explicit SpreadsheetWriter(const QString &fileName);
    ~SpreadsheetWriter();
    SpreadsheetWriter(const SpreadsheetWriter &) = delete;
    SpreadsheetWriter &operator=(const SpreadsheetWriter &) = delete;

    // Appends a sheet and returns its index; without a name the writer names it ("Sheet2").
    int addSheet(const QString &name = QString());

    // Rows and columns count from 0.
    void writeText(int sheet, int row, int column, const QString &text);
    void writeNumber(int sheet, int row, int column, double value);
    void writeInteger(int sheet, int row, int column, qint64 value);
    // `format` is the spreadsheet's number format ("dd/mm/yyyy", "dd/mm/yyyy hh:mm:ss").
    void writeDateTime(int sheet, int row, int column, const QDateTime &value, const QString &format);
    void setColumnWidth(int sheet, int column, double characters);

    // Writes the file; false, with the reason in `error`, when a sheet or the file could not be made.
    [[nodiscard]] bool save(QString *error = nullptr);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Writes a header row of the fields' display names and, below it, one row per source row: floats as
// numbers, integers as integers, dates as date-times, anything else as its display text. Every used
// column gets a width. The source is read from its first row.
void writeRows(SpreadsheetWriter &writer, int sheet, RowSource &rows);

} // namespace zelta::reports

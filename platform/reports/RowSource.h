// The rows a report or a spreadsheet export reads: a small forward-only interface (field names and
// kinds, first/next/eof, value by field) that callers implement over their datasets, and an in-memory
// table that implements it for run-time listings and tests.
#pragma once

#include "platform/db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zelta::reports {

// What a field holds, as far as printing and exporting care.
enum class FieldKind { Text, Integer, Float, Date, DateTime, Blob };

class RowSource
{
public:
    virtual ~RowSource() = default;

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int index) const = 0;
    virtual FieldKind fieldKind(int index) const = 0;
    // The caption a dataset shows for the field; the name by default.
    virtual QString displayName(int index) const { return fieldName(index); }

    // first() (re)starts at the first row, running the source again when it is a query.
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    virtual db::Value value(int index) const = 0;
    // The field's text as the dataset shows it (its own display format); a plain text form by default.
    virtual QString displayText(int index) const;

    // The field's index, ignoring case (Oracle's result names come back in upper case); -1 when absent.
    int fieldIndex(const QString &name) const;
};

// Rows held in memory.
class TableRowSource : public RowSource
{
public:
    struct Column
    {
        QString name;
        FieldKind kind = FieldKind::Text;
        QString displayName;
    };

    TableRowSource() = default;
    explicit TableRowSource(QList<Column> columns) : m_columns(std::move(columns)) {}

    void addRow(QList<db::Value> row) { m_rows.append(std::move(row)); }
    int rowCount() const { return int(m_rows.size()); }

    int fieldCount() const override { return int(m_columns.size()); }
    QString fieldName(int index) const override { return m_columns.at(index).name; }
    FieldKind fieldKind(int index) const override { return m_columns.at(index).kind; }
    QString displayName(int index) const override;

    void first() override { m_current = 0; }
    void next() override { ++m_current; }
    bool eof() const override { return m_current >= m_rows.size(); }
    db::Value value(int index) const override;

private:
    QList<Column> m_columns;
    QList<QList<db::Value>> m_rows;
    qsizetype m_current = 0;
};

} // namespace zelta::reports

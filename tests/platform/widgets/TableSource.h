// An in-memory grid source for grid tests: rows of values, an edit that writes straight into the row,
// and a log of the editing operations the grid asked for.
#pragma once

#include "platform/widgets/GridSource.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <utility>

namespace zelta::widgets::test {

class TableSource : public GridSource
{
public:
    TableSource(QStringList fields, QList<QVariantList> rows, QStringList numeric = {})
        : m_fields(std::move(fields)), m_rows(std::move(rows)), m_numeric(std::move(numeric))
    {
        m_current = m_rows.isEmpty() ? -1 : 0;
    }

    QStringList log; // "edit 2 SELECIONADO=1", "post", "append", "delete 3", "current 4"
    bool modifiable = true;
    // Runs before a post and may refuse it by throwing; the row then stays in edit.
    std::function<void()> beforePost;

    int fieldCount() const override { return int(m_fields.size()); }
    QString fieldName(int field) const override { return m_fields.value(field); }
    bool isNumeric(int field) const override { return m_numeric.contains(m_fields.value(field)); }
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, int field) const override { return m_rows.value(row).value(field); }
    QString displayText(int row, int field) const override
    {
        const QVariant v = value(row, field);
        return v.typeId() == QMetaType::Double ? QString::number(v.toDouble()).replace(u'.', u',') : v.toString();
    }
    int currentRow() const override { return m_current; }
    void setCurrentRow(int row) override
    {
        if (row == m_current)
            return;
        if (m_editing) // leaving a row posts it, as a dataset does
            post();
        m_current = row;
        log << QStringLiteral("current %1").arg(row);
        emit currentRowChanged(row);
    }
    bool canModify() const override { return modifiable; }
    bool isEditing() const override { return m_editing; }
    // A row's first change puts the source in edit, which a dataset reports as a change of every row.
    void setFieldText(int field, const QString &text) override
    {
        if (!std::exchange(m_editing, true))
            emit refreshed();
        log << QStringLiteral("edit %1 %2=%3").arg(m_current).arg(m_fields[field], text);
        m_rows[m_current][field] =
            isNumeric(field) ? QVariant(QString(text).replace(u',', u'.').toDouble()) : QVariant(text);
        emit rowChanged(m_current);
    }
    void appendRow() override
    {
        log << QStringLiteral("append");
        m_rows.append(QVariantList(m_fields.size()));
        m_current = int(m_rows.size()) - 1;
        emit reset();
        emit currentRowChanged(m_current);
    }
    void post() override
    {
        if (beforePost)
            beforePost();
        m_editing = false;
        log << QStringLiteral("post");
        emit reset();
    }
    // The rows read again, as a dataset closed and opened: none for a moment, then the same rows, on the first.
    void reopen()
    {
        const QList<QVariantList> rows = std::exchange(m_rows, {});
        m_current = -1;
        emit reset();
        m_rows = rows;
        m_current = 0;
        emit reset();
        emit currentRowChanged(0);
    }
    void deleteRow() override
    {
        log << QStringLiteral("delete %1").arg(m_current);
        m_rows.removeAt(m_current);
        m_current = std::min(m_current, int(m_rows.size()) - 1);
        emit reset();
    }

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
    QStringList m_numeric;
    int m_current = -1;
    bool m_editing = false;
};

} // namespace zelta::widgets::test

// What a grid reads and edits: the records of one dataset as numbered rows of named fields, with a
// current row that the grid follows and moves, and the editing operations of the dataset. Cells are
// asked for when the grid paints them; nothing is copied up front. A source may hold only the rows
// fetched so far and fetch more as asked; the rows it fetches are appended after the last one.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace zelta::widgets {

class GridSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int field) const = 0;
    // Case-insensitive; -1 when there is no such field.
    virtual int fieldIndex(const QString &name) const;
    // Numbers are right-aligned and summed.
    virtual bool isNumeric(int field) const = 0;

    // The rows fetched so far.
    virtual int rowCount() const = 0;
    // Fetching as asked: whether more rows may come, the next packet of them, all of them. By default
    // a source holds every row.
    virtual bool canFetchMore() const { return false; }
    virtual void fetchMore() {}
    virtual void fetchAll() {}
    // The typed value (an invalid QVariant for Null): what groups, sums and keys are made of.
    virtual QVariant value(int row, int field) const = 0;
    // The value as the field shows it (its own display format).
    virtual QString displayText(int row, int field) const = 0;
    // The text an editor starts from; the display text unless the field says otherwise.
    virtual QString editText(int row, int field) const { return displayText(row, field); }

    // The current row (-1 when there is none); moving it may post a pending edit, and throws when that fails.
    virtual int currentRow() const = 0;
    virtual void setCurrentRow(int row) = 0;

    // Editing: by default a read-only source.
    virtual bool canModify() const { return false; }
    virtual bool isEditing() const { return false; }
    // Puts the current row into edit (auto-edit), unless it is already; throws when the edit is refused. A
    // source without an edit state writes straight into its rows: nothing to do.
    virtual void edit() {}
    // Writes text into a field of the current row, starting an edit first (auto-edit); throws when the text
    // does not convert or the edit is refused.
    virtual void setFieldText(int field, const QString &text);
    // A new row at the current position (insert) or at the end (append); it becomes the current row.
    virtual void insertRow();
    virtual void appendRow();
    virtual void post() {}
    // The row is left where no other row follows: a changed row is posted and an unchanged one given back,
    // as moving to another row does.
    virtual void leaveRow() { post(); }
    virtual void cancel() {}
    virtual void deleteRow();

signals:
    // The rows changed as a whole: opened, closed, inserted, deleted, filtered.
    void reset();
    // The same rows, whose values may all have changed (a post, an edit started or ended).
    void refreshed();
    // Rows were fetched: rowCount grew, the rows before them are as they were.
    void rowsFetched();
    // One row's values changed (an edit in progress).
    void rowChanged(int row);
    void currentRowChanged(int row);
};

} // namespace zelta::widgets

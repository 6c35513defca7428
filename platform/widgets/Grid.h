// The grid control: shows a root view (bands over the column titles, groups, the new-item row, the
// records with their detail levels, the footer), keeps the focused record in step with the views'
// sources, and gives the keyboard its rules: Enter and Tab to the next cell (when the view asks), Left
// and Right to collapse and expand a record with all its levels, Insert and Ctrl+Delete when the view
// allows them, F3 on a button column, Space on a check box column. A plain view holds the rows its
// dataset has fetched and fetches more as the grid scrolls or moves down; Ctrl+End, typed search past
// the rows held, and views worked out over every row (filter, groups, footer totals) fetch them all.
#pragma once

#include "platform/widgets/CatchUp.h"
#include "platform/widgets/ExitingControl.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PendingRow.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

class QTreeView;
class QModelIndex;

namespace zelta::widgets {

class GridModel;
class GridTree;
class BandHeader;
class FooterBar;

class Grid : public QWidget, public ExitingControl, public PendingRowControl
{
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    void setRootView(GridView *view);
    GridView *rootView() const { return m_view; }

    // The view whose record has the focus: the root view or one of its detail views.
    GridView *focusedView() const;
    // The focused cell's column, of the root view or of the detail view whose record has the focus;
    // nullptr on a group or caption row.
    GridColumn *focusedColumn() const;
    // Focuses the cell of `column` in the focused record (a column of that record's view).
    void setFocusedColumn(GridColumn *column);
    // Focuses a record of the root view (and moves its source there).
    void focusRecord(int row, GridColumn *column = nullptr);
    // Focuses a record of any view shown, the records above it expanded, on the cell of `column`.
    void focusRecord(GridView *view, int row, GridColumn *column = nullptr);
    // The root view and its detail views, level after level.
    QList<GridView *> levels() const;

    // The records selected in a view that takes several records, in source order.
    QList<int> selectedRows(const GridView *view) const;
    bool isSelected(const GridView *view, int row) const;

    void expandAll();
    void collapseAll();
    // Sizes the root view's columns to their captions and to the texts of the rows fetched so far (never
    // fetching more), so that a large result sizes as fast as a small one.
    void fitColumnsToContent();
    // Expands or collapses a record of any view shown, with all the levels under it.
    void setRecordExpanded(GridView *view, int row, bool expanded);

    QTreeView *tree() const;
    GridModel *model() const { return m_model; }
    // Where a cell of the root view is, in the tree's viewport (for clicks and tests); empty when not shown.
    QRect cellRect(int row, GridColumn *column) const;
    // The same for a record of any view, among the rows worked out so far.
    QRect cellRect(GridView *view, int row, GridColumn *column) const;
    // The index of a record of any view shown (its children worked out so far).
    QModelIndex recordIndex(GridView *view, int row) const;

    // Opens the editor of the focused cell (the first editable cell of the record when the focused one is not).
    void editFocusedCell();
    bool isEditing() const;
    // The cell being typed is written and the root view's pending row posted (a view that writes no rows
    // has none); a refused row stays in edit, shown and focused, and the refusal is thrown.
    void postPendingRow() override;
    // Wide enough for every column the root view shows, at the widths it gives them, and the vertical
    // scroll bar: a window laid out around the grid opens showing all its columns.
    QSize sizeHint() const override;
    // The question asked before Ctrl+Delete deletes a record.
    static QString deleteQuestion();
    // What an empty grid shows.
    static QString noDataText();

signals:
    void focusedViewChanged(zelta::widgets::GridView *view);
    void recordDoubleClicked(zelta::widgets::GridView *view, int row);

protected:
    // Writes a cell being edited into the source; a refused text keeps the editor open and stops the caller.
    void commitInput() override;
    void focusInEvent(QFocusEvent *event) override;

private:
    friend class GridTree;
    friend class GridDelegate;

    void rebuild();
    void rebuildIfPending();
    void layoutColumns();
    int firstColumnIndent() const;
    void sourceRowChanged(int row);
    void valuesChanged();
    void sourceCurrentChanged();
    void followSources();
    void followSourceRow();
    void followFocusedLevel();
    void treeCurrentChanged(const QModelIndex &current);
    void syncToSources();
    bool moveToNextCell(bool backwards);
    // Down, or Enter or Tab past the last cell, where no record follows: the cell being typed is written and
    // the focused record's pending row posted (a refusal keeps it in edit, with its message shown).
    void leaveLastRecord();
    void selectByClick(const QModelIndex &index, Qt::KeyboardModifiers modifiers);
    QRect cellRect(const QModelIndex &index) const;
    bool keyPressed(QKeyEvent *event);
    void toggleCheck(const QModelIndex &index);
    void insertRecord();
    void deleteRecord();
    void clicked(const QModelIndex &index);
    void doubleClicked(const QModelIndex &index);
    void spanRows(const QModelIndex &parent);
    void spanAll();
    void spanBelow(const QModelIndex &top);
    struct Expansion;
    Expansion saveExpansion() const;
    void restoreExpansion(const Expansion &expansion);

    GridView *m_view = nullptr;
    GridModel *m_model;
    GridTree *m_tree;
    BandHeader *m_bands;
    FooterBar *m_footer;
    GridView *m_focusedView = nullptr;
    QList<QPointer<GridSource>> m_followed;    // the sources whose current rows the grid follows
    QPointer<const GridView> m_levelToRefocus; // a detail level whose focused record went with a rebuild
    bool m_syncing = false;
    bool m_rebuildPending = false; // asked for while an editor's text was written
    // The record that has the focus, with the views of the levels down to it: leaving a level posts it.
    struct FocusedCell
    {
        QPointer<GridView> view;
        int row = -1;
        QPointer<GridColumn> column;
        QList<QPointer<GridView>> levels;
    };
    FocusedCell m_lastFocus;
    FocusedCell focusedCellAt(const QModelIndex &current) const;
    bool m_clickSelecting = false; // the focus moves by a click, which has chosen the selection
    const GridView *m_selectedView = nullptr;
    QSet<int> m_selectedRows;
    int m_selectionAnchor = -1;
    QList<QMetaObject::Connection> m_connections;
    // The focus follows the source's current row; while the window is hidden, when it shows or is read.
    HiddenWindowFollower m_follower{this, [this] { followSourceRow(); }};
};

} // namespace zelta::widgets

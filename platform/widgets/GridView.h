// A grid view: what one level of a grid shows of its source. Columns (field, caption, width, visibility,
// format, editor, band, grouping, content style), bands of columns, the editing options and the new-item
// row, footer and group summaries that code can read, display values written over the source's without
// touching it, a record filter, and detail views that show, under each record, the records of another
// source whose key matches. A Grid widget shows a root view with its details.
#pragma once

#include "platform/widgets/GridSource.h"
#include "platform/widgets/Keyboard.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace zelta::data {
class DataSource;
class Field;
} // namespace zelta::data

namespace zelta::widgets {

class GridView;

enum class SummaryKind { None, Sum, Count, Average, Min, Max };

struct Summary
{
    SummaryKind kind = SummaryKind::None;
    QString format; // a number format (",0.00"); empty: the plain number
    QString prefix; // text put before the value ("Etiquetas -> ")
    QString field;  // the field of the view's column whose values are summed; empty: the column's own
};

// How a cell of a column is edited (and, for some, shown).
enum class ColumnEditor { Text, Button, DropDown, Memo, PopupMemo, CheckBox, Hyperlink };

// How a column sorts its view: not at all until a title click sorts by it.
enum class ColumnSort { None, Ascending, Descending };

struct CellStyle
{
    QColor text;
    QColor background;
    bool bold = false;
};

// A view's style sheet: the styles of its records' cells, of its even and odd records (counted from 0 in
// the grid's order) over them, and of the focused record. A colour left invalid keeps the one beneath it
// (the grid's own look); a column's content style and a record's style are laid over the sheet's.
struct GridStyleSheet
{
    CellStyle content;
    CellStyle contentEven;
    CellStyle contentOdd;
    CellStyle selection;
};

// The style `over` laid on `under`: its colours where it sets them, bold when either is.
CellStyle layered(const CellStyle &under, const CellStyle &over);

class GridColumn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    GridColumn(GridView *view, const QString &name, const QString &fieldName, const QString &caption, int width);

    GridView *view() const;
    const QString &fieldName() const { return m_fieldName; }
    // The column's field in the view's source; -1 when the source has no such field.
    int fieldIndex() const;
    void setFieldName(const QString &fieldName);
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int width() const { return m_width; }
    void setWidth(int width);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Records whose cell of this column takes no input (the other cells of the record may).
    void setRecordReadOnly(std::function<bool(int row)> readOnly) { m_recordReadOnly = std::move(readOnly); }
    bool isReadOnlyFor(int row) const { return m_readOnly || (m_recordReadOnly && m_recordReadOnly(row)); }
    // Letter case of what is typed into the column's editor.
    CharCase charCase() const { return m_charCase; }
    void setCharCase(CharCase charCase) { m_charCase = charCase; }
    // A number format for the column's values (",0.000;(,0.000)"); empty: the field's own display text.
    const QString &displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);
    // The band the column sits under in a banded view; -1 for none.
    int band() const { return m_band; }
    void setBand(int band);
    // Grouping: 0 for the first grouping, 1 for the second...; -1 when the column does not group.
    int groupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index);
    ColumnSort sortOrder() const { return m_sortOrder; }
    void setSortOrder(ColumnSort order) { m_sortOrder = order; }

    ColumnEditor editor() const { return m_editor; }
    void setEditor(ColumnEditor editor);
    // Check box columns: the values that stand for ticked and not ticked.
    void setCheckValues(const QString &checked, const QString &unchecked);
    const QString &checkedValue() const { return m_checked; }
    const QString &uncheckedValue() const { return m_unchecked; }
    bool isChecked(const QString &text) const { return text.compare(m_checked, Qt::CaseInsensitive) == 0; }
    // Whether a value written into a cell is posted at once, the row leaving its edit (a check box always is).
    bool postsAtOnce() const { return m_postsAtOnce || m_editor == ColumnEditor::CheckBox; }
    void setPostsAtOnce(bool on) { m_postsAtOnce = on; }
    // Drop-down columns: a fixed list, or the rows of a lookup source (value from keyField, caption from
    // listField). The cell shows the caption of its value.
    void setDropDownItems(const QStringList &captions, const QStringList &values);
    void setDropDownSource(GridSource *source, const QString &keyField, const QString &listField);
    // The same over a data source's dataset.
    void setDropDownSource(data::DataSource *source, const QString &keyField, const QString &listField);
    QStringList dropDownCaptions() const;
    QStringList dropDownValues() const;
    // Popup memo columns: the width of the popup.
    int popupWidth() const { return m_popupWidth; }
    void setPopupWidth(int width) { m_popupWidth = width; }
    // Button columns: a disabled button shows greyed and ignores clicks and F3.
    bool isButtonEnabled() const { return m_buttonEnabled; }
    void setButtonEnabled(bool enabled) { m_buttonEnabled = enabled; }

    // The column's content style, and a per-record style that overrides it where it returns one.
    void setContentStyle(const CellStyle &style);
    const CellStyle &contentStyle() const { return m_style; }
    std::function<std::optional<CellStyle>(int row)> styleOfRecord;
    // Checks or changes the text typed into a cell before it is written; throws to refuse it.
    std::function<void(QString &text)> onValidate;

    void setFooterSummary(const Summary &summary);
    const Summary &footerSummary() const { return m_footer; }
    // Shown in each group's row (after the group's caption) or in its footer, under the column.
    void setGroupRowSummary(const Summary &summary);
    const Summary &groupRowSummary() const { return m_groupRow; }
    void setGroupFooterSummary(const Summary &summary);
    const Summary &groupFooterSummary() const { return m_groupFooter; }

signals:
    // The button of a button column was pressed (or F3 typed in it), on the given record.
    void buttonClicked(int row);
    void hyperlinkClicked(int row);

private:
    friend class GridView;
    void changed();

    QString m_fieldName;
    mutable int m_fieldIndex = -2; // -2: not looked up since the source last changed
    QString m_caption;
    int m_width;
    bool m_visible = true;
    bool m_readOnly = false;
    std::function<bool(int)> m_recordReadOnly;
    CharCase m_charCase = CharCase::Normal;
    bool m_buttonEnabled = true;
    bool m_postsAtOnce = false;
    QString m_format;
    int m_band = -1;
    int m_groupIndex = -1;
    ColumnSort m_sortOrder = ColumnSort::None;
    ColumnEditor m_editor = ColumnEditor::Text;
    QString m_checked = QStringLiteral("True");
    QString m_unchecked = QStringLiteral("False");
    QStringList m_dropCaptions;
    QStringList m_dropValues;
    QPointer<GridSource> m_dropSource;
    GridSource *m_ownDropSource = nullptr;
    QString m_dropKey;
    QString m_dropList;
    int m_popupWidth = 140;
    CellStyle m_style;
    Summary m_footer;
    Summary m_groupRow;
    Summary m_groupFooter;
};

enum class GroupFooters { Never, WhenExpanded, Always };

// One group of a grouped view: the records that share the values of the grouping columns.
struct GridGroup
{
    int level = 0;                // 0 for the first grouping column
    GridColumn *column = nullptr; // the grouping column
    QVariant value;
    QString text;    // the value as the column shows it
    QList<int> rows; // the group's records, in grid order
};

class GridView : public QObject
{
    Q_OBJECT
public:
    GridView(QObject *owner, const QString &name);
    ~GridView() override;

    GridSource *source() const { return m_source; }
    void setSource(GridSource *source);
    // Shows the dataset of a data source (through a source the view owns).
    void setDataSource(data::DataSource *source);

    GridColumn *addColumn(const QString &name, const QString &fieldName, const QString &caption, int width = 80);
    const QList<GridColumn *> &columns() const { return m_columns; }
    // Removes every column: a view whose columns follow a result that changes builds them again.
    void clearColumns();
    GridColumn *column(const QString &name) const;
    GridColumn *columnByField(const QString &fieldName) const;
    // The visible columns in display order: band after band in a banded view, else in column order.
    QList<GridColumn *> visibleColumns() const;
    // The view sorts by `column` alone: it takes `order`, every other column none.
    void sortBy(GridColumn *column, ColumnSort order);

    // Bands (a banded view has at least one).
    int addBand(const QString &caption);
    int bandCount() const { return int(m_bands.size()); }
    QString bandCaption(int band) const { return m_bands.value(band); }
    void setBandCaption(int band, const QString &caption);
    // The sum of the widths of the band's visible columns.
    int bandWidth(int band) const;

    // Options.
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    bool allowInsert() const { return m_allowInsert; }
    void setAllowInsert(bool allow) { m_allowInsert = allow; }
    bool allowDelete() const { return m_allowDelete; }
    void setAllowDelete(bool allow) { m_allowDelete = allow; }
    bool showNewItemRow() const { return m_newItemRow; }
    // An empty prompt: the grid's built-in one.
    void setNewItemRow(bool show, const QString &prompt = {});
    QString newItemPrompt() const;
    bool showFooter() const { return m_showFooter; }
    void setShowFooter(bool show);
    GroupFooters groupFooters() const { return m_groupFooters; }
    void setGroupFooters(GroupFooters mode);
    const GridStyleSheet &styleSheet() const { return m_styleSheet; }
    void setStyleSheet(const GridStyleSheet &sheet);
    // Records that take no input however editable the view is (a settled movement): none of their cells
    // opens an editor, ticks its box or presses its button. A detail view's records are edited in their
    // own cells as the root's are, each level's pending row posted when the focus leaves it.
    void setRecordReadOnly(std::function<bool(int row)> readOnly) { m_recordReadOnly = std::move(readOnly); }
    bool isRecordReadOnly(int row) const { return m_recordReadOnly && m_recordReadOnly(row); }
    // Enter and Tab move to the next cell, and from the last cell of a record to the first of the next.
    bool enterMovesToNextCell() const { return m_enterNext; }
    void setEnterMovesToNextCell(bool on) { m_enterNext = on; }
    // Under each record a detail level without records still shows its caption, which the user can focus to
    // stand on that record's (empty) level, e.g. to add its first record.
    bool showsEmptyDetails() const { return m_showEmptyDetails; }
    void setShowEmptyDetails(bool on) { m_showEmptyDetails = on; }
    // Several records may be selected at once (Ctrl+click adds or takes one, Shift+click a range).
    bool isMultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on) { m_multiSelect = on; }

    // Master/detail: under each record of this view, the records of `detail`'s source whose key fields equal
    // this record's key fields.
    void addDetail(GridView *detail, const QStringList &masterKeyFields, const QStringList &detailKeyFields);
    const QList<GridView *> &details() const { return m_details; }
    GridView *master() const { return m_master; }
    // The detail records of one of this view's records.
    QList<int> detailRows(int row, const GridView *detail) const;

    // The record filter: only records it accepts are shown, summed and iterated.
    void setRecordFilter(std::function<bool(int row)> filter);
    bool isFiltered() const { return bool(m_filter); }
    // The records that pass the filter, in grid order (for a grouped view, group after group). Like the
    // groups, totals and detail records, worked out over every row of the source (fetching them all).
    QList<int> filteredRows() const;
    // Whether what the view shows is worked out over every row (a filter, groups, footer totals), so that
    // a grid fetches them all before it shows any; otherwise it fetches as it scrolls.
    bool needsEveryRow() const;

    // A value shown in a cell in place of the source's, until the source's rows are read again.
    void setDisplayValue(int row, GridColumn *column, const QVariant &value);
    // The cell's value (the display value when one was written), and its text as the cell shows it.
    QVariant value(int row, const GridColumn *column) const;
    QString cellText(int row, const GridColumn *column) const;

    QVariant footerValue(const GridColumn *column) const;
    QString footerText(const GridColumn *column) const;
    // The groups of the first grouping level, or the subgroups of `parent`.
    QList<GridGroup> groups() const;
    QList<GridGroup> subgroups(const GridGroup &parent) const;
    QList<GridColumn *> groupColumns() const;
    QVariant summaryValue(const Summary &summary, const QList<int> &rows, const GridColumn *column) const;
    QString summaryText(const Summary &summary, const QList<int> &rows, const GridColumn *column) const;

    // The record the source stands on, -1 for none.
    int focusedRow() const { return m_source ? m_source->currentRow() : -1; }

    // Text of a number through a column or summary format.
    static QString formatNumber(const QString &format, double value);
    // The format a column of a live view over `field`'s dataset shows that field with; empty when no column
    // formats it. A control that edits the field uses it where the field has no display format of its own.
    static QString columnFormatOf(const data::Field &field);

signals:
    // Columns, bands or options changed: the grid lays itself out again.
    void structureChanged();
    // The rows changed (read again, filtered, grouped).
    void rowsChanged();
    // The same rows, whose values may all have changed.
    void valuesChanged();
    // The source fetched rows after its last one.
    void rowsFetched();
    void rowChanged(int row);
    void titleClicked(zelta::widgets::GridColumn *column);
    void cellDoubleClicked(int row, zelta::widgets::GridColumn *column);

private:
    friend class GridColumn;
    struct Detail
    {
        GridView *view;
        QStringList masterKeys;
        QStringList detailKeys;
    };
    void sourceReset();
    QList<int> groupsOf(const QList<int> &rows, int level, QList<GridGroup> &out) const;
    const Detail *detailLink(const GridView *detail) const;

    QPointer<GridSource> m_source;
    GridSource *m_ownSource = nullptr;
    QList<GridColumn *> m_columns;
    QStringList m_bands;
    bool m_editable = false;
    bool m_allowInsert = false;
    bool m_allowDelete = false;
    bool m_newItemRow = false;
    QString m_newItemPrompt;
    bool m_showFooter = false;
    GroupFooters m_groupFooters = GroupFooters::Never;
    GridStyleSheet m_styleSheet;
    bool m_enterNext = false;
    bool m_showEmptyDetails = false;
    bool m_multiSelect = false;
    QList<GridView *> m_details;
    QList<Detail> m_detailLinks;
    GridView *m_master = nullptr;
    std::function<bool(int)> m_filter;
    std::function<bool(int)> m_recordReadOnly;
    QHash<QPair<int, const GridColumn *>, QVariant> m_displayValues;
    QList<QMetaObject::Connection> m_sourceConnections;
    // Detail views: this view's records by the text of their key, built when first asked.
    mutable QHash<QString, QList<int>> m_keyIndex;
    mutable bool m_keyIndexValid = false;
    // Worked out when first asked, forgotten when rows, values or columns change.
    mutable std::optional<QList<int>> m_filteredRows;
    mutable QHash<const GridColumn *, QVariant> m_footerValues;
    void forgetCaches();
};

} // namespace zelta::widgets

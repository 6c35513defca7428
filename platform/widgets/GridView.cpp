/*
 * Turns a source's numbered rows into what a grid shows: the filtered and grouped order, cell
 * texts, summaries, and the detail records under each master record. Records are passed around as
 * row numbers of the source, so a list of them holds only until the rows change. The signals for
 * changed rows, values or structure first drop the cached row order, footer totals and key index,
 * then reach other listeners, and a detail view passes these signals on to its master. Groups and
 * summaries read cells through value(), where a display value hides the source's, while detail
 * keys are read from the source itself.
 */
#include "platform/widgets/GridView.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Formats.h"
#include "platform/widgets/BuiltInTexts.h"
#include "platform/widgets/DataSetGridSource.h"

#include <QApplication>
#include <QCollator>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zelta::widgets {
namespace {

// The views alive, for columnFormatOf.
QList<GridView *> &liveViews()
{
    static QList<GridView *> views;
    return views;
}

// Decides whether a value is keyed, ordered and formatted as a number. A bool is not in the list,
// so its key is its text, "true" or "false".
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// A value as a key: numbers by their value (1 and 1.0 are one key), everything else by its text.
QString keyText(const QVariant &value)
{
    // The leading control character keeps the key of Null apart from the ordinary text "null" and
    // from an empty string.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("\x01null");
    // Fifteen significant digits absorb the rounding of binary fractions: 0.1 + 0.2 and 0.3 both
    // give "0.3" and so share a key.
    if (isNumber(value))
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// Joins the key parts of one row, with a missing field counted as Null. The separator after each
// part keeps the boundaries: "1","23" and "12","3" would otherwise both read "123".
QString keyOf(const GridSource *source, int row, const QList<int> &fields)
{
    QString key;
    for (int field : fields)
        key += keyText(field < 0 ? QVariant() : source->value(row, field)) + QChar(0x1f);
    return key;
}

// The number of rows once every row is fetched: for what works over all of them (groups, totals, filters,
// detail keys, drop-down lists).
int allRowCount(GridSource *source)
{
    // The fetch must come before the count, since rowCount() covers only the rows fetched so far.
    source->fetchAll();
    return source->rowCount();
}

// Keeps one entry per name, -1 included, so that the parts of a master key and a detail key stay
// paired by position.
QList<int> fieldIndexes(const GridSource *source, const QStringList &names)
{
    QList<int> fields;
    for (const QString &name : names)
        fields << source->fieldIndex(name);
    return fields;
}

// Group order: Null first, numbers by value, dates by date, text by the language's collation.
bool lessValue(const QVariant &a, const QVariant &b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    // Two Nulls are equal here, neither being less than the other, as the stable sort of the
    // groups requires.
    if (aNull || bNull)
        return aNull && !bNull;
    if (isNumber(a) && isNumber(b))
        return a.toDouble() < b.toDouble();
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime();
    static const QCollator collator{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    return collator.compare(a.toString(), b.toString()) < 0;
}

// The room a column header takes to show `caption` whole: a column built or given a caption is made at least
// that wide, so that no header is cut (the user may still narrow it by hand). Measured in the bold of a detail
// level's captions, between the cell's margins of 4 pixels and its grid line.
int headerCaptionWidth(const QString &caption)
{
    // Without a caption there is nothing to protect, so the width asked for stands.
    if (caption.isEmpty())
        return 0;
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + 10;
}

} // namespace

// The view becomes the QObject parent, which owns the column and is what view() casts back. A
// caption 95 pixels wide needs 105, so a column asked to be 80 wide starts at 105.
GridColumn::GridColumn(GridView *view, const QString &name, const QString &fieldName, const QString &caption, int width)
    : QObject(view), m_fieldName(fieldName), m_caption(caption), m_width(std::max(width, headerCaptionWidth(caption)))
{
    setObjectName(name);
}

GridView *GridColumn::view() const
{
    return static_cast<GridView *>(parent());
}

int GridColumn::fieldIndex() const
{
    // The lookup runs once and its result is kept, even a -1. Renaming the field or resetting the
    // source puts -2 back, which makes the next call search again.
    if (m_fieldIndex == -2) {
        GridSource *source = view()->source();
        m_fieldIndex = source ? source->fieldIndex(m_fieldName) : -1;
    }
    return m_fieldIndex;
}

void GridColumn::changed()
{
    emit view()->structureChanged();
}

void GridColumn::setFieldName(const QString &fieldName)
{
    m_fieldName = fieldName;
    m_fieldIndex = -2;
    changed();
}

void GridColumn::setCaption(const QString &caption)
{
    m_caption = caption;
    // The width only grows here: a longer caption may take it from 80 to 105, and a shorter one
    // set later leaves it at 105.
    m_width = std::max(m_width, headerCaptionWidth(caption));
    changed();
}

void GridColumn::setWidth(int width)
{
    m_width = width;
    changed();
}

void GridColumn::setVisible(bool visible)
{
    m_visible = visible;
    changed();
}

void GridColumn::setDisplayFormat(const QString &format)
{
    m_format = format;
    changed();
}

void GridColumn::setBand(int band)
{
    m_band = band;
    changed();
}

// Grouping changes both sides of the view: the column leaves or rejoins the visible columns, and
// the records take another order. Hence the two signals.
void GridColumn::setGroupIndex(int index)
{
    m_groupIndex = index;
    changed();
    emit view()->rowsChanged();
}

void GridColumn::setEditor(ColumnEditor editor)
{
    m_editor = editor;
    changed();
}

void GridColumn::setCheckValues(const QString &checked, const QString &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
}

void GridColumn::setDropDownItems(const QStringList &captions, const QStringList &values)
{
    m_dropCaptions = captions;
    m_dropValues = values;
    // The source is asked before the fixed lists, so it has to be dropped for the new items to
    // show.
    m_dropSource = nullptr;
}

void GridColumn::setDropDownSource(GridSource *source, const QString &keyField, const QString &listField)
{
    m_dropSource = source;
    m_dropKey = keyField;
    m_dropList = listField;
}

// Wraps the data source in an adapter that the column owns, replacing the one from an earlier
// call. Deleting the old adapter also nulls m_dropSource if it pointed there, as that is a
// QPointer.
void GridColumn::setDropDownSource(data::DataSource *source, const QString &keyField, const QString &listField)
{
    delete m_ownDropSource;
    m_ownDropSource = new DataSetGridSource(source, this);
    setDropDownSource(m_ownDropSource, keyField, listField);
}

// Captions and values are read from the same rows in the same order, so that position i in one
// list belongs to position i in the other. If the lookup source has been destroyed, the fixed
// lists are used again.
QStringList GridColumn::dropDownCaptions() const
{
    if (!m_dropSource)
        return m_dropCaptions;
    QStringList captions;
    const int field = m_dropSource->fieldIndex(m_dropList);
    for (int row = 0, rows = allRowCount(m_dropSource); row < rows; ++row)
        captions << m_dropSource->displayText(row, field);
    return captions;
}

QStringList GridColumn::dropDownValues() const
{
    // With no separate values, each caption stands for itself.
    if (!m_dropSource)
        return m_dropValues.isEmpty() ? m_dropCaptions : m_dropValues;
    QStringList values;
    const int field = m_dropSource->fieldIndex(m_dropKey);
    for (int row = 0, rows = allRowCount(m_dropSource); row < rows; ++row)
        values << m_dropSource->displayText(row, field);
    return values;
}

void GridColumn::setContentStyle(const CellStyle &style)
{
    m_style = style;
    changed();
}

// For example, red bold text under a style that sets only a blue background gives red bold text on
// blue. The upper style can add bold but cannot take it away.
CellStyle layered(const CellStyle &under, const CellStyle &over)
{
    return {over.text.isValid() ? over.text : under.text,
            over.background.isValid() ? over.background : under.background, under.bold || over.bold};
}

void GridColumn::setFooterSummary(const Summary &summary)
{
    m_footer = summary;
    changed();
}

void GridColumn::setGroupRowSummary(const Summary &summary)
{
    m_groupRow = summary;
    changed();
}

void GridColumn::setGroupFooterSummary(const Summary &summary)
{
    m_groupFooter = summary;
    changed();
}

GridView::GridView(QObject *owner, const QString &name) : QObject(owner)
{
    setObjectName(name);
    // The list holds plain pointers, so this entry must be matched by the removal in the
    // destructor, or columnFormatOf would follow a dead view.
    liveViews().append(this);
    // Connected first, so that the caches are gone before anyone else hears of a change.
    connect(this, &GridView::rowsChanged, this, &GridView::forgetCaches);
    connect(this, &GridView::rowChanged, this, &GridView::forgetCaches);
    connect(this, &GridView::valuesChanged, this, &GridView::forgetCaches);
    connect(this, &GridView::structureChanged, this, &GridView::forgetCaches);
}

GridView::~GridView()
{
    liveViews().removeOne(this);
}

// Views are tried in the order they were created, and only those showing this very dataset through
// a DataSetGridSource count. A view whose first column for the field has no format is passed over
// and the search goes on.
QString GridView::columnFormatOf(const data::Field &field)
{
    for (const GridView *view : std::as_const(liveViews())) {
        const auto *source = qobject_cast<const DataSetGridSource *>(view->source());
        if (!source || !source->dataSource() || source->dataSource()->dataSet() != &field.dataSet())
            continue;
        if (const GridColumn *column = view->columnByField(field.fieldName());
            column && !column->displayFormat().isEmpty())
            return column->displayFormat();
    }
    return {};
}

// The key index is only marked invalid; detailRows() empties and rebuilds it when next asked.
void GridView::forgetCaches()
{
    m_filteredRows.reset();
    m_footerValues.clear();
    m_keyIndexValid = false;
}

void GridView::setSource(GridSource *source)
{
    // Without this the previous source, if still alive, would go on sending its changes to this
    // view.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_source = source;
    if (source) {
        m_sourceConnections << connect(source, &GridSource::reset, this, &GridView::sourceReset)
                            << connect(source, &GridSource::refreshed, this, &GridView::valuesChanged)
                            << connect(source, &GridSource::rowChanged, this, &GridView::rowChanged)
                            << connect(source, &GridSource::rowsFetched, this, &GridView::rowsFetched);
    }
    sourceReset();
}

// Runs when the source is replaced or its rows change as a whole. Display values are stored by row
// number, and a number may now mean another record, so they go; field positions may differ too.
// All of this is done before the signal, because its listeners read the view.
void GridView::sourceReset()
{
    m_displayValues.clear();
    m_keyIndex.clear();
    for (GridColumn *column : std::as_const(m_columns))
        column->m_fieldIndex = -2;
    emit rowsChanged();
}

// Deleting the adapter nulls m_source if the view was showing it. A source given to setSource()
// directly is never deleted here, and a null data source leaves the view without one.
void GridView::setDataSource(data::DataSource *source)
{
    delete m_ownSource;
    m_ownSource = source ? new DataSetGridSource(source, this) : nullptr;
    setSource(m_ownSource);
}

GridColumn *GridView::addColumn(const QString &name, const QString &fieldName, const QString &caption, int width)
{
    auto *column = new GridColumn(this, name, fieldName, caption, width);
    m_columns << column;
    emit structureChanged();
    return column;
}

void GridView::clearColumns()
{
    // The columns are taken out of the list first, then the change is announced, and only then are
    // they deleted. Listeners thus find an empty view and can let go of their pointers while these
    // are still valid, and the footer cache, keyed by column, is emptied in time.
    const QList<GridColumn *> removed = std::exchange(m_columns, {});
    emit structureChanged();
    qDeleteAll(removed);
}

GridColumn *GridView::column(const QString &name) const
{
    for (GridColumn *column : m_columns)
        if (column->objectName() == name)
            return column;
    return nullptr;
}

GridColumn *GridView::columnByField(const QString &fieldName) const
{
    for (GridColumn *column : m_columns)
        if (column->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return column;
    return nullptr;
}

// Only records the order on the columns: no row moves and no signal is sent. A null column clears
// the sort of every column.
void GridView::sortBy(GridColumn *column, ColumnSort order)
{
    for (GridColumn *each : std::as_const(m_columns))
        each->setSortOrder(each == column ? order : ColumnSort::None);
}

QList<GridColumn *> GridView::visibleColumns() const
{
    QList<GridColumn *> visible;
    // A grouping column has no place among the cells.
    for (GridColumn *column : m_columns)
        if (column->isVisible() && column->groupIndex() < 0)
            visible << column;
    if (!m_bands.isEmpty())
        std::stable_sort(visible.begin(), visible.end(),
                         [](const GridColumn *a, const GridColumn *b) { return a->band() < b->band(); });
    return visible;
}

int GridView::addBand(const QString &caption)
{
    m_bands << caption;
    emit structureChanged();
    return int(m_bands.size()) - 1;
}

void GridView::setBandCaption(int band, const QString &caption)
{
    if (band < 0 || band >= m_bands.size())
        return;
    m_bands[band] = caption;
    emit structureChanged();
}

int GridView::bandWidth(int band) const
{
    int width = 0;
    // Going through visibleColumns() leaves out hidden and grouping columns: with widths of 80 and
    // 120 shown and 60 hidden, the band is 200 wide.
    for (const GridColumn *column : visibleColumns())
        if (column->band() == band)
            width += column->width();
    return width;
}

void GridView::setEditable(bool editable)
{
    m_editable = editable;
    emit structureChanged();
}

QString GridView::newItemPrompt() const
{
    return m_newItemPrompt.isEmpty()
               ? builtInText("scxGridNewItemRowInfoText", QStringLiteral("Clique aqui para incluir um novo registro"))
               : m_newItemPrompt;
}

// Each call replaces the prompt as well, so leaving it out brings the built-in text back.
void GridView::setNewItemRow(bool show, const QString &prompt)
{
    m_newItemRow = show;
    m_newItemPrompt = prompt;
    emit rowsChanged();
}

void GridView::setShowFooter(bool show)
{
    m_showFooter = show;
    emit structureChanged();
}

void GridView::setGroupFooters(GroupFooters mode)
{
    m_groupFooters = mode;
    emit rowsChanged();
}

void GridView::setStyleSheet(const GridStyleSheet &sheet)
{
    m_styleSheet = sheet;
    emit valuesChanged();
}

// The detail view is linked by plain pointer and keeps its owner. Linking makes this view its
// master, and the key index it then keeps is built from the detail key fields given here.
void GridView::addDetail(GridView *detail, const QStringList &masterKeyFields, const QStringList &detailKeyFields)
{
    detail->m_master = this;
    m_details << detail;
    m_detailLinks << Detail{detail, masterKeyFields, detailKeyFields};
    connect(detail, &GridView::rowsChanged, this, &GridView::rowsChanged);
    // A changed value may be part of a key and move a record under another master record, so for
    // the master it counts as a change of rows.
    connect(detail, &GridView::valuesChanged, this, &GridView::rowsChanged);
    connect(detail, &GridView::structureChanged, this, &GridView::structureChanged);
    emit rowsChanged();
}

const GridView::Detail *GridView::detailLink(const GridView *detail) const
{
    for (const Detail &link : m_detailLinks)
        if (link.view == detail)
            return &link;
    return nullptr;
}

// Finds the records through an index of the whole detail source, built once and kept until the
// detail view changes, so that each further master record costs one lookup. If detail rows 0 to 3
// have keys 7, 8, 7, 9, the index maps 7 to rows 0 and 2, which is the answer for a master record
// with key 7. Rejected records never enter the index.
QList<int> GridView::detailRows(int row, const GridView *detail) const
{
    const Detail *link = detailLink(detail);
    GridSource *detailSource = detail->source();
    if (!link || !m_source || !detailSource)
        return {};
    if (!detail->m_keyIndexValid) {
        detail->m_keyIndex.clear();
        const QList<int> fields = fieldIndexes(detailSource, link->detailKeys);
        for (int r = 0, rows = allRowCount(detailSource); r < rows; ++r)
            if (!detail->m_filter || detail->m_filter(r))
                detail->m_keyIndex[keyOf(detailSource, r, fields)] << r;
        detail->m_keyIndexValid = true;
    }
    return detail->m_keyIndex.value(keyOf(m_source, row, fieldIndexes(m_source, link->masterKeys)));
}

// The filter is given row numbers of the source, and an empty function removes it. Results are
// cached, so when something outside the view changes what the filter accepts, it has to be set
// again.
void GridView::setRecordFilter(std::function<bool(int row)> filter)
{
    m_filter = std::move(filter);
    m_keyIndexValid = false;
    emit rowsChanged();
}

bool GridView::needsEveryRow() const
{
    if (isFiltered() || !groupColumns().isEmpty())
        return true;
    // Summaries defined on columns cost nothing while the footer is hidden.
    if (m_showFooter)
        for (const GridColumn *column : m_columns)
            if (column->footerSummary().kind != SummaryKind::None)
                return true;
    return false;
}

QList<GridColumn *> GridView::groupColumns() const
{
    QList<GridColumn *> grouping;
    for (GridColumn *column : m_columns)
        if (column->groupIndex() >= 0)
            grouping << column;
    // Columns that share a group index keep their column order.
    std::stable_sort(grouping.begin(), grouping.end(),
                     [](const GridColumn *a, const GridColumn *b) { return a->groupIndex() < b->groupIndex(); });
    return grouping;
}

// Splits the rows by the grouping column at this level, sorts the groups and does the same inside
// each, returning all rows in the final order. With values B, A, B in rows 0, 1, 2 the groups are
// B (0, 2) and A (1); sorted, A comes first and the result is 1, 0, 2. Past the last level the
// rows come back as they are and `out` is left alone, which ends the recursion.
QList<int> GridView::groupsOf(const QList<int> &rows, int level, QList<GridGroup> &out) const
{
    const QList<GridColumn *> grouping = groupColumns();
    GridColumn *column = grouping.value(level);
    if (!column)
        return rows;
    QList<GridGroup> groups;
    QHash<QString, int> byKey;
    for (int row : rows) {
        const QVariant v = value(row, column);
        const QString key = keyText(v);
        auto it = byKey.find(key);
        if (it == byKey.end()) {
            it = byKey.insert(key, int(groups.size()));
            // The first record met gives the group its value and its text.
            groups.append({level, column, v, cellText(row, column), {}});
        }
        groups[*it].rows << row;
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const GridGroup &a, const GridGroup &b) { return lessValue(a.value, b.value); });
    QList<int> ordered;
    for (GridGroup &group : groups) {
        QList<GridGroup> inner;
        // Only the order of the deeper levels is kept, so that a group's rows run subgroup after
        // subgroup; the inner groups are dropped and subgroups() works them out when asked.
        group.rows = groupsOf(group.rows, level + 1, inner);
        ordered << group.rows;
    }
    out = groups;
    return ordered;
}

QList<GridGroup> GridView::groups() const
{
    if (!m_source || groupColumns().isEmpty())
        return {};
    QList<int> rows;
    for (int row = 0, count = allRowCount(m_source); row < count; ++row)
        if (!m_filter || m_filter(row))
            rows << row;
    QList<GridGroup> out;
    groupsOf(rows, 0, out);
    return out;
}

// The parent's rows have already passed the filter. For a group of the last level the list comes
// back empty.
QList<GridGroup> GridView::subgroups(const GridGroup &parent) const
{
    QList<GridGroup> out;
    groupsOf(parent.rows, parent.level + 1, out);
    return out;
}

QList<int> GridView::filteredRows() const
{
    if (!m_source)
        return {};
    // The optional tells "not worked out" from "no records", so an empty result is cached as well.
    if (m_filteredRows)
        return *m_filteredRows;
    const int count = allRowCount(m_source);
    QList<int> rows;
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        if (!m_filter || m_filter(row))
            rows << row;
    if (!groupColumns().isEmpty()) {
        QList<GridGroup> out;
        rows = groupsOf(rows, 0, out);
    }
    m_filteredRows = rows;
    return rows;
}

// The signal also drops the cached footer totals, which count display values. An invalid value
// does not bring the source's back: value() finds the entry and returns it.
void GridView::setDisplayValue(int row, GridColumn *column, const QVariant &value)
{
    m_displayValues.insert({row, column}, value);
    emit rowChanged(row);
}

QVariant GridView::value(int row, const GridColumn *column) const
{
    const auto written = m_displayValues.constFind({row, column});
    if (written != m_displayValues.cend())
        return *written;
    // A column without a field in the source can still show values written over it, which is why
    // those are looked up first.
    const int field = column->fieldIndex();
    return field < 0 ? QVariant() : m_source->value(row, field);
}

QString GridView::cellText(int row, const GridColumn *column) const
{
    const int field = column->fieldIndex();
    const bool written = m_displayValues.contains({row, column});
    if (field < 0 && !written)
        return {};
    if (column->editor() == ColumnEditor::DropDown) {
        const QString text = written ? value(row, column).toString() : m_source->displayText(row, field);
        // With values "1", "2" and captions "Open", "Closed", a cell holding "2" shows "Closed". A
        // value missing from the list is shown as it is.
        const qsizetype at = column->dropDownValues().indexOf(text);
        return at >= 0 ? column->dropDownCaptions().value(at) : text;
    }
    // The column's format applies to numbers alone; other values of the source fall through to its
    // own display text.
    if (written || !column->displayFormat().isEmpty()) {
        const QVariant v = value(row, column);
        if (!v.isValid() || v.isNull())
            return {};
        if (isNumber(v))
            return formatNumber(column->displayFormat(), v.toDouble());
        if (written)
            return v.toString();
    }
    return m_source->displayText(row, field);
}

QVariant GridView::summaryValue(const Summary &summary, const QList<int> &rows, const GridColumn *column) const
{
    // Count takes every record, Null or not, and needs no column, so it is answered before the
    // field is looked up.
    if (summary.kind == SummaryKind::Count)
        return int(rows.size());
    const GridColumn *summed = summary.field.isEmpty() ? column : columnByField(summary.field);
    if (!summed)
        return {};
    double total = 0;
    std::optional<double> low, high;
    int counted = 0;
    for (int row : rows) {
        const QVariant v = value(row, summed);
        // Nulls are left out of the average's divisor too: 10, Null and 20 give a sum of 30 and an
        // average of 15, though Count gives 3.
        if (!v.isValid() || v.isNull())
            continue;
        const double number = v.toDouble();
        total += number;
        low = low ? std::min(*low, number) : number;
        high = high ? std::max(*high, number) : number;
        ++counted;
    }
    // With no value at all the result is invalid rather than 0, and the texts built from it stay
    // empty, prefix included.
    if (counted == 0)
        return {};
    switch (summary.kind) {
    case SummaryKind::Sum: return total;
    case SummaryKind::Average: return total / counted;
    case SummaryKind::Min: return *low;
    case SummaryKind::Max: return *high;
    default: return {};
    }
}

QString GridView::summaryText(const Summary &summary, const QList<int> &rows, const GridColumn *column) const
{
    if (summary.kind == SummaryKind::None)
        return {};
    const QVariant v = summaryValue(summary, rows, column);
    if (!v.isValid())
        return {};
    return summary.prefix + formatNumber(summary.format, v.toDouble());
}

QVariant GridView::footerValue(const GridColumn *column) const
{
    if (column->footerSummary().kind == SummaryKind::None)
        return {}; // nothing to total: no reason to fetch every row
    // Looking for the entry, not for a valid value, lets an invalid total be remembered too.
    const auto known = m_footerValues.constFind(column);
    if (known != m_footerValues.cend())
        return *known;
    const QVariant total = summaryValue(column->footerSummary(), filteredRows(), column);
    m_footerValues.insert(column, total);
    return total;
}

QString GridView::footerText(const GridColumn *column) const
{
    const Summary &summary = column->footerSummary();
    const QVariant total = footerValue(column);
    if (summary.kind == SummaryKind::None || !total.isValid())
        return {};
    return summary.prefix + formatNumber(summary.format, total.toDouble());
}

// An empty format means the plain text of the number, not an empty cell.
QString GridView::formatNumber(const QString &format, double value)
{
    return format.isEmpty() ? data::floatToText(value) : data::formatFloat(format, value);
}

} // namespace zelta::widgets

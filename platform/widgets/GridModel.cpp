/*
 * Turns the rows of a root view and its detail views into the item model that a tree asks for,
 * working out children when something first needs them. An index holds its parent's node and its
 * row, so node() finds or creates the node itself on demand, and build() fills in a node's
 * children once. Records of an ungrouped root view are counted rather than created, while groups,
 * captions, footers and detail records are real children. Reads go from the index through its node
 * to the view or source. Writes first move the sources of the levels above onto their records.
 * rebuild() and takeFetchedRows() bring the tree in step when the rows behind it change.
 */
#include "platform/widgets/GridModel.h"

#include "platform/widgets/ExceptionBoundary.h"

#include <functional>

namespace zelta::widgets {

// The root node exists from the start, so an invalid index maps to a node even before a view is
// set.
GridModel::GridModel(QObject *parent) : QAbstractItemModel(parent), m_root(std::make_unique<Node>()) {}

GridModel::~GridModel() = default;

void GridModel::setRootView(GridView *view)
{
    m_view = view;
    rebuild();
}

// Throws away the whole node tree inside a model reset. Indexes hold raw pointers to nodes, so a
// plain QModelIndex or Node pointer kept from before this call must not be used after it. The new
// root stays unbuilt until something asks for its children.
void GridModel::rebuild()
{
    beginResetModel();
    m_root = std::make_unique<Node>();
    m_root->view = m_view;
    m_columns = m_view ? m_view->visibleColumns() : QList<GridColumn *>();
    // At least one column is kept even without a view, because spanned rows put their text in
    // column 0.
    m_columnCount = std::max<int>(1, int(m_columns.size()));
    // The tree has one column count for every level, so it takes the widest: a root view with 5
    // columns and a detail view with 8 gives 8. Without this the last cells of the detail records
    // could not be addressed by an index.
    std::function<void(const GridView *)> widest = [&](const GridView *view) {
        for (const GridView *detail : view->details()) {
            m_columnCount = std::max(m_columnCount, int(detail->visibleColumns().size()));
            widest(detail);
        }
    };
    if (m_view)
        widest(m_view);
    endResetModel();
}

// Root records use the list taken at the last rebuild, the same one the tree's columns follow.
// Detail records ask their view afresh.
QList<GridColumn *> GridModel::columnsOf(const Node *node) const
{
    if (!node || node->kind != Kind::Record)
        return {};
    return node->view == m_view ? m_columns : node->view->visibleColumns();
}

GridColumn *GridModel::columnAt(const QModelIndex &index) const
{
    const Node *item = node(index);
    if (!item)
        return nullptr;
    // value() gives nullptr past the end of the list, which happens when a detail level is wider
    // than the root view. Callers therefore have to expect no column.
    return item->kind == Kind::Record ? columnsOf(item).value(index.column()) : m_columns.value(index.column());
}

bool GridModel::isSpanned(const Node *node)
{
    switch (node->kind) {
    case Kind::NewItem:
    case Kind::Group:
    case Kind::Caption:
    case Kind::LevelFooter: return true;
    // A record counts as spanned when its view has a master, which means it belongs to a detail
    // level; root records keep separate cells.
    case Kind::Record: return node->view->master() != nullptr;
    default: return false;
    }
}

void GridModel::addRecords(Node *parent, GridView *view, const QList<int> &rows) const
{
    for (int sourceRow : rows) {
        auto child = std::make_unique<Node>();
        child->kind = Kind::Record;
        child->parent = parent;
        // The position is the number of children so far, so records continue after what already
        // stands there: with a caption at 0, source rows 7 and 9 become rows 1 and 2. The child's
        // row must match its place in the vector, since childAt() looks it up by that number.
        child->row = int(parent->children.size());
        child->view = view;
        child->sourceRow = sourceRow;
        parent->children.push_back(std::move(child));
    }
}

void GridModel::addGroups(Node *parent, const QList<GridGroup> &groups) const
{
    auto add = [&](Kind kind, const GridGroup &group) {
        auto child = std::make_unique<Node>();
        child->kind = kind;
        child->parent = parent;
        child->row = int(parent->children.size());
        child->view = m_view;
        child->group = group;
        parent->children.push_back(std::move(child));
    };
    for (const GridGroup &group : groups) {
        add(Kind::Group, group);
        // Here the footer is a sibling right after its group, so it shows while the group is
        // collapsed. Two groups take rows 0 and 2, with their footers at 1 and 3. The footer holds
        // its own copy of the group, whose rows its totals are worked out over.
        if (m_view->groupFooters() == GroupFooters::Always)
            add(Kind::GroupFooter, group);
    }
}

void GridModel::build(Node *node) const
{
    if (node->built)
        return;
    // Marked before anything is added, so a node is worked out once, even when there is no source
    // yet. Such a node stays empty until a rebuild replaces it.
    node->built = true;
    if (!m_view || !m_view->source())
        return;
    switch (node->kind) {
    case Kind::Root:
        // The new-item row comes first and keeps the default row 0. It shifts what follows by one,
        // which the implied records allow for through the count of explicit children.
        if (m_view->showNewItemRow() && m_view->isEditable() && m_view->allowInsert()) {
            auto item = std::make_unique<Node>();
            item->kind = Kind::NewItem;
            item->parent = node;
            item->view = m_view;
            node->children.push_back(std::move(item));
        }
        if (!m_view->groupColumns().isEmpty()) {
            addGroups(node, m_view->groups());
        } else {
            node->implied = true;
            // Without a filter the n-th record is source row n, so a count is enough and no list
            // is kept. The count is a snapshot: rows fetched later stay out of the model until
            // takeFetchedRows() announces them.
            node->identity = !m_view->isFiltered();
            if (node->identity)
                node->fetchedCount = m_view->source()->rowCount();
            else
                node->records = m_view->filteredRows();
        }
        break;
    case Kind::Group: {
        // Levels count from 0: with two group columns, a group of level 0 gives 1 >= 2 and holds
        // subgroups, while one of level 1 gives 2 >= 2 and holds the records.
        const bool deepest = node->group.level + 1 >= m_view->groupColumns().size();
        if (deepest)
            addRecords(node, m_view, node->group.rows);
        else
            addGroups(node, m_view->subgroups(node->group));
        // This footer is the group's last child, so it disappears when the group is collapsed,
        // unlike the sibling that addGroups() adds.
        if (m_view->groupFooters() == GroupFooters::WhenExpanded) {
            auto footer = std::make_unique<Node>();
            footer->kind = Kind::GroupFooter;
            footer->parent = node;
            footer->row = int(node->children.size());
            footer->view = m_view;
            footer->group = node->group;
            node->children.push_back(std::move(footer));
        }
        break;
    }
    case Kind::Record:
        for (GridView *detail : node->view->details()) {
            // The levels of several detail views follow one another in the same list of children:
            // caption, records, footer, then the next caption. A level without rows is left out
            // altogether unless the view shows empty details, and then it has its caption alone.
            const QList<int> rows = node->view->detailRows(node->sourceRow, detail);
            if (rows.isEmpty() && !node->view->showsEmptyDetails())
                continue;
            auto caption = std::make_unique<Node>();
            caption->kind = Kind::Caption;
            caption->parent = node;
            caption->row = int(node->children.size());
            caption->view = detail;
            node->children.push_back(std::move(caption));
            addRecords(node, detail, rows);
            if (detail->showFooter() && !rows.isEmpty()) {
                auto footer = std::make_unique<Node>();
                footer->kind = Kind::LevelFooter;
                footer->parent = node;
                footer->row = int(node->children.size());
                footer->view = detail;
                // The rows are kept on the footer, so data() can total them without asking the
                // master for them again.
                footer->group.rows = rows;
                node->children.push_back(std::move(footer));
            }
        }
        break;
    default: break;
    }
}

int GridModel::childCount(const Node *parent) const
{
    // Counting builds the node first, hence the const_cast: children are a cache that const calls
    // fill.
    build(const_cast<Node *>(parent));
    int count = int(parent->children.size());
    if (parent->implied)
        count += parent->identity ? parent->fetchedCount : int(parent->records.size());
    return count;
}

GridModel::Node *GridModel::childAt(Node *parent, int row) const
{
    build(parent);
    const int explicitCount = int(parent->children.size());
    if (row < explicitCount)
        return row >= 0 ? parent->children[size_t(row)].get() : nullptr;
    if (!parent->implied)
        return nullptr;
    // Implied records start after the explicit children. With a new-item row, row 5 gives k = 4,
    // which is source row 4 when unfiltered; with filtered rows 3, 8 and 12, row 2 gives k = 1 and
    // source row 8. The row must already lie within childCount(), as index() and recordIndex()
    // check before they create an index.
    const int k = row - explicitCount;
    // Nodes are held by pointer, so their addresses stay the same when the map grows; indexes rely
    // on that.
    auto &slot = parent->impliedNodes[k];
    if (!slot) {
        slot = std::make_unique<Node>();
        slot->kind = Kind::Record;
        slot->parent = parent;
        slot->row = row;
        slot->view = m_view;
        slot->sourceRow = parent->identity ? k : parent->records.value(k, -1);
    }
    return slot.get();
}

GridModel::Node *GridModel::node(const QModelIndex &index) const
{
    if (!index.isValid())
        return m_root.get();
    // The internal pointer is the parent's node, not the item's own. An index can thus be made for
    // a record that has no node yet, and the node appears here when it is first looked up.
    return childAt(static_cast<Node *>(index.internalPointer()), index.row());
}

QModelIndex GridModel::indexOf(const Node *node, int column) const
{
    if (!node || node == m_root.get() || !node->parent)
        return {};
    return createIndex(node->row, column, node->parent);
}

QModelIndex GridModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    Node *parentNode = node(parent);
    if (!parentNode || row >= childCount(parentNode))
        return {};
    return createIndex(row, column, parentNode);
}

QModelIndex GridModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    // The stored pointer is the parent, so its own index is the answer; for top-level rows that is
    // the root, for which indexOf() gives an invalid index.
    return indexOf(static_cast<Node *>(child.internalPointer()));
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // Children hang under column 0 alone, as Qt's tree views expect.
    if (parent.column() > 0)
        return 0;
    const Node *parentNode = node(parent);
    return parentNode ? childCount(parentNode) : 0;
}

int GridModel::columnCount(const QModelIndex &) const
{
    return m_columnCount;
}

bool GridModel::hasChildren(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return false;
    const Node *parentNode = node(parent);
    if (!parentNode)
        return false;
    // Answers without working out the children of groups and records, since a tree asks this for
    // the rows it paints. A record has children when one of its detail views has rows or when
    // empty levels are shown, the same test that build() applies.
    switch (parentNode->kind) {
    case Kind::Root: return m_view && m_view->source() && childCount(parentNode) > 0;
    case Kind::Group: return true;
    case Kind::Record:
        if (parentNode->view->showsEmptyDetails() && !parentNode->view->details().isEmpty())
            return true;
        for (GridView *detail : parentNode->view->details())
            if (!parentNode->view->detailRows(parentNode->sourceRow, detail).isEmpty())
                return true;
        return false;
    default: return false;
    }
}

// The root's records follow the source's rows one to one: the rows the source fetched are appended.
bool GridModel::canFetchMore(const QModelIndex &parent) const
{
    if (parent.isValid() || m_fetchPaused || !m_view || !m_view->source())
        return false;
    // identity is set by build(), so the root has to be built before it is read. Filtered and
    // grouped views leave it false and do not fetch here. Rows the source already holds beyond the
    // count also qualify, for example 200 fetched and 100 counted.
    build(m_root.get());
    return m_root->identity &&
           (m_view->source()->canFetchMore() || m_view->source()->rowCount() > m_root->fetchedCount);
}

void GridModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    m_view->source()->fetchMore(); // the source says rowsFetched, which appends them
    // Does nothing when the signal has already led to the rows being appended, since the count
    // then matches.
    takeFetchedRows();
}

void GridModel::fetchAll()
{
    // While fetching is paused the source is not asked for more, but rows it already holds are
    // still taken in below.
    if (canFetchMore({}))
        m_view->source()->fetchAll();
    takeFetchedRows();
}

void GridModel::takeFetchedRows()
{
    Node *root = m_root.get();
    // An unbuilt root needs no insertion: build() will count the source's rows as they are then.
    if (!root->built || !root->identity || !m_view || !m_view->source())
        return;
    const int rows = m_view->source()->rowCount();
    // Growth alone is handled here; after rows were removed the model needs a rebuild.
    if (rows <= root->fetchedCount)
        return;
    // With a new-item row, 100 rows counted and 150 in the source, first is 101 and last is 101 +
    // 150 - 100 - 1 = 150. The count may change only between the begin and end calls, because
    // rowCount() must still give the old number when the insertion is announced.
    const int first = int(root->children.size()) + root->fetchedCount;
    beginInsertRows({}, first, first + rows - root->fetchedCount - 1);
    root->fetchedCount = rows;
    endInsertRows();
}

QString GridModel::groupText(const Node *node) const
{
    // Needs a node with a group column. A level footer fills in just the rows of its group, so it
    // must not be passed here.
    const GridGroup &group = node->group;
    QString text = group.column->caption() + QStringLiteral(" : ") + group.text;
    for (GridColumn *column : m_view->columns()) {
        const QString summary = m_view->summaryText(column->groupRowSummary(), group.rows, column);
        if (!summary.isEmpty())
            text += QStringLiteral("   ") + summary;
    }
    return text;
}

bool GridModel::isEditable(const Node *node, const GridColumn *column) const
{
    // The column has to belong to the record's own view: column numbers are shared between levels,
    // so a root column could otherwise be tested against a detail record.
    if (!node || !column || node->kind != Kind::Record || column->view() != node->view)
        return false;
    const GridView *view = node->view;
    return view->isEditable() && !column->isReadOnlyFor(node->sourceRow) && column->fieldIndex() >= 0 &&
           view->source() && view->source()->canModify() && !view->isRecordReadOnly(node->sourceRow);
}

void GridModel::moveSourcesTo(const Node *node)
{
    QList<const Node *> chain;
    for (const Node *n = node; n && n->kind != Kind::Root; n = n->parent)
        if (n->kind == Kind::Record)
            chain.prepend(n);
    // Prepending put the outermost record first, so masters move before their details. Sources
    // already standing on the right row are left alone, which spares them a move to the same
    // place.
    for (const Node *record : chain)
        if (GridSource *source = record->view->source(); source && source->currentRow() != record->sourceRow)
            source->setCurrentRow(record->sourceRow);
}

// The row goes into edit before the column's validate handler sees the text, so that the handler may set
// the row's other fields (a lookup cell's name) also when the cell is the row's first change. A text
// refused there, or by the field, gives back an edit that the cell started: the row is as it was.
void GridModel::writeCell(const Node *node, GridColumn *column, QString text)
{
    GridSource *source = node->view->source();
    // The source must stand on the record before edit(), which takes no row number and so works on
    // the current one.
    moveSourcesTo(node);
    // Remembers whether the row was already in edit. If it was, a refused text must not cancel it,
    // or the changes made earlier in the row's other cells would be lost.
    const bool started = !source->isEditing();
    source->edit();
    try {
        // The handler and the field work on the same local text, so what the handler changes is
        // what gets stored.
        if (column->onValidate)
            column->onValidate(text);
        source->setFieldText(column->fieldIndex(), text);
    } catch (...) {
        // The handler may itself have ended the edit, so the state is checked again before
        // cancelling. The exception goes on to the caller either way.
        if (started && source->isEditing())
            source->cancel();
        throw;
    }
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    const Node *item = node(index);
    if (!item || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole))
        return {};
    // This is the root view's column, right for root records and group footers. Detail records
    // look up their own column further down.
    const GridColumn *column = m_columns.value(index.column());
    switch (item->kind) {
    case Kind::NewItem:
        return role == Qt::DisplayRole && index.column() == 0 ? QVariant(m_view->newItemPrompt()) : QVariant();
    case Kind::Group: return role == Qt::DisplayRole && index.column() == 0 ? QVariant(groupText(item)) : QVariant();
    case Kind::GroupFooter:
        if (!column)
            return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return m_view->summaryText(column->groupFooterSummary(), item->group.rows, column);
    case Kind::LevelFooter: {
        if (role != Qt::DisplayRole || index.column() != 0)
            return {};
        QStringList texts;
        // Columns without a total still add their text, so the parts keep the order and number of
        // the visible columns.
        for (const GridColumn *detailColumn : item->view->visibleColumns())
            texts << item->view->summaryText(detailColumn->footerSummary(), item->group.rows, detailColumn);
        return texts.join(QStringLiteral(" | "));
    }
    case Kind::Caption:
    case Kind::Record:
        if (item->view != m_view || item->kind == Kind::Caption) {
            // A detail level shows its own columns across the row; the delegate lays them out. Its cells
            // give their own values to editors and alignment.
            if (item->kind == Kind::Record && role != Qt::DisplayRole)
                return cellData(item, columnsOf(item).value(index.column()), role);
            if (role != Qt::DisplayRole || index.column() != 0)
                return {};
            QStringList texts;
            for (const GridColumn *detailColumn : item->view->visibleColumns())
                texts << (item->kind == Kind::Caption ? detailColumn->caption()
                                                      : item->view->cellText(item->sourceRow, detailColumn));
            return texts.join(QStringLiteral(" | "));
        }
        return cellData(item, column, role);
    default: return {};
    }
}

QVariant GridModel::cellData(const Node *item, const GridColumn *column, int role) const
{
    if (!column || column->fieldIndex() < 0)
        return {};
    GridSource *source = item->view->source();
    if (role == Qt::TextAlignmentRole) {
        // Numbers go right, except in drop-down columns, which are aligned left even when the
        // field is numeric.
        const bool right = source->isNumeric(column->fieldIndex()) && column->editor() != ColumnEditor::DropDown;
        return QVariant::fromValue((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    // An editor gets the source's edit text, while painting goes through the view's cellText(), so
    // the two may differ.
    if (role == Qt::EditRole)
        return source->editText(item->sourceRow, column->fieldIndex());
    return item->view->cellText(item->sourceRow, column);
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const Node *item = node(index);
    GridColumn *column = columnAt(index);
    if (role != Qt::EditRole || !isEditable(item, column))
        return false;
    // writeCell() and post() throw their refusals, so both run inside guarded(), whose result is
    // the answer given to the editor. Posting comes after the write has succeeded; a refused text
    // skips it.
    return guarded([&] {
        writeCell(item, column, value.toString());
        if (column->postsAtOnce())
            item->view->source()->post();
    });
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const GridColumn *column = m_columns.value(section);
    if (!column)
        return {};
    if (role == Qt::DisplayRole)
        return column->caption();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    const Node *item = node(index);
    if (!item)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn *column = columnAt(index);
    // Check box and hyperlink columns do not get the editable flag, so the tree opens no text
    // editor on them. setData() goes by isEditable() instead and still accepts a value for such a
    // cell.
    if (column && isEditable(item, column) && column->editor() != ColumnEditor::CheckBox &&
        column->editor() != ColumnEditor::Hyperlink)
        result |= Qt::ItemIsEditable;
    return result;
}

QModelIndex GridModel::recordIndex(int sourceRow, int column) const
{
    if (!m_view || !m_view->source())
        return {};
    Node *root = m_root.get();
    build(root);
    // For an ungrouped view the index is computed without creating a node. A row that the filter
    // hides gives -1 from indexOf(), and a row not yet counted lies past the end; both give an
    // invalid index.
    if (root->implied) {
        const int explicitCount = int(root->children.size());
        const int k = root->identity ? sourceRow : int(root->records.indexOf(sourceRow));
        if (k < 0 || k >= childCount(root) - explicitCount)
            return {};
        return createIndex(explicitCount + k, column, root);
    }
    // In a grouped view the search works out groups as it goes, so a record is found even in a
    // group that was not expanded. It returns column 0, hence the move to the column wanted.
    const QModelIndex found = find(root, m_view, sourceRow);
    return found.isValid() ? found.siblingAtColumn(column) : found;
}

QModelIndex GridModel::reachRecord(int sourceRow, int column)
{
    QModelIndex found = recordIndex(sourceRow, column);
    // Fetches step by step and stops when the record turns up, when no more can be fetched, or
    // when a step adds no rows. The last test keeps a source that says it has more but delivers
    // nothing from looping forever; -1 lets the first step run.
    for (int before = -1; !found.isValid() && sourceRow >= 0 && canFetchMore({}) && rowCount() != before;) {
        before = rowCount();
        fetchMore({});
        found = recordIndex(sourceRow, column);
    }
    return found;
}

QModelIndex GridModel::findRecord(const GridView *view, int sourceRow) const
{
    if (view == m_view)
        return recordIndex(sourceRow);
    return find(m_root.get(), view, sourceRow);
}

QModelIndex GridModel::findCaption(const GridView *detail, const GridView *master, int masterRow) const
{
    const QModelIndex record = findRecord(master, masterRow);
    if (!record.isValid())
        return {};
    for (int row = 0; row < rowCount(record); ++row)
        if (const QModelIndex child = index(row, 0, record);
            node(child)->kind == Kind::Caption && node(child)->view == detail)
            return child;
    return {};
}

QModelIndex GridModel::currentRecord(const GridView *view) const
{
    QList<const GridView *> levels; // from the root view down to `view`
    // Depth-first search for the path to the view. A level is added on the way in and taken off
    // again when nothing under it matches, so the list ends as the path alone, such as root,
    // detail, detail of the detail.
    std::function<bool(const GridView *)> reach = [&](const GridView *level) {
        levels << level;
        if (level == view)
            return true;
        for (const GridView *detail : level->details())
            if (reach(detail))
                return true;
        levels.removeLast();
        return false;
    };
    if (!m_view || !m_view->source() || !reach(m_view))
        return {};
    QModelIndex record = recordIndex(m_view->source()->currentRow());
    // Goes down one level at a time, building the master's children before looking for the row on
    // which the next source stands. Clearing the record first means that a level without a match
    // ends the loop with an invalid index.
    for (qsizetype i = 1; i < levels.size() && record.isValid(); ++i) {
        Node *master = node(record);
        const int row = levels[i]->source() ? levels[i]->source()->currentRow() : -1;
        build(master);
        record = {};
        for (const auto &child : master->children)
            if (child->kind == Kind::Record && child->view == levels[i] && child->sourceRow == row)
                record = indexOf(child.get());
    }
    return record;
}

// Searches the nodes worked out so far; records of views with details get their children worked out
// on the way, since a record the tree has just expanded may not have been asked for them yet.
QModelIndex GridModel::find(Node *parent, const GridView *view, int sourceRow) const
{
    auto search = [&](Node *child) -> QModelIndex {
        if (child->kind == Kind::Record && child->view == view && child->sourceRow == sourceRow)
            return indexOf(child);
        const bool hasLevels = child->kind == Kind::Record && !child->view->details().isEmpty();
        if (child->kind == Kind::Group || hasLevels)
            return find(child, view, sourceRow);
        return {};
    };
    build(parent);
    for (const auto &child : parent->children)
        if (QModelIndex found = search(child.get()); found.isValid())
            return found;
    // Visits just the implied records that already have a node, so a detail record under a root
    // record never looked up is not found. The map has no set order, so if the same detail row
    // stands under several masters, which one is returned is not fixed. Nothing called in this
    // loop may add to the map, since that could invalidate the iteration.
    for (const auto &entry : parent->impliedNodes)
        if (QModelIndex found = search(entry.second.get()); found.isValid())
            return found;
    return {};
}

} // namespace zelta::widgets

// The tree a Grid shows for its root view: the new-item row, groups with their footers, the records,
// and under each record the caption, records and footer of each detail view (and theirs, level after level).
// Records of an ungrouped root view are implied by the source's row numbers and only get a node when
// something asks for their children, so a grid over many rows costs nothing up front; cells are read
// from the source when painted. A plain root view (no filter, no groups) shows the rows its source has
// fetched and fetches more as the tree asks (canFetchMore/fetchMore, when it scrolls to the end).
#pragma once

#include "platform/widgets/GridView.h"

#include <QAbstractItemModel>

#include <memory>
#include <unordered_map>
#include <vector>

namespace zelta::widgets {

class GridModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // LevelFooter: under the records of a detail level that shows a footer, its totals over them.
    enum class Kind { Root, NewItem, Group, GroupFooter, Record, Caption, LevelFooter };

    struct Node
    {
        Kind kind = Kind::Root;
        Node *parent = nullptr;
        int row = 0;              // position under the parent
        GridView *view = nullptr; // the view of a record or caption; the root view otherwise
        int sourceRow = -1;       // records
        GridGroup group;          // groups and group footers; a level footer's rows
        bool built = false;       // children worked out
        std::vector<std::unique_ptr<Node>> children;
        // The root of an ungrouped view: its records follow the explicit children, one per entry of
        // `records` (or per source row when `identity`), and get a node only when asked.
        bool implied = false;
        bool identity = false;
        int fetchedCount = 0; // identity: the source's rows when last counted
        QList<int> records;
        std::unordered_map<int, std::unique_ptr<Node>> impliedNodes;
    };

    explicit GridModel(QObject *parent = nullptr);
    ~GridModel() override;

    void setRootView(GridView *view);
    GridView *rootView() const { return m_view; }

    Node *node(const QModelIndex &index) const;
    // Spanned rows show one thing across the whole row: groups, the new-item row, detail levels.
    static bool isSpanned(const Node *node);
    // The index of a record of the root view (with `column` among its visible columns); invalid when hidden.
    QModelIndex recordIndex(int sourceRow, int column = 0) const;
    // The same, fetching the source's rows until the record is among them.
    QModelIndex reachRecord(int sourceRow, int column = 0);
    // The index of a record of any view, among the rows worked out so far; invalid when not found.
    QModelIndex findRecord(const GridView *view, int sourceRow) const;
    // The caption of `detail`'s level under a record of `master`, among the rows worked out so far.
    QModelIndex findCaption(const GridView *detail, const GridView *master, int masterRow) const;
    // The record of `view` on which its source stands, under the records on which the sources of the levels
    // above stand; invalid when one of them stands on no record shown.
    QModelIndex currentRecord(const GridView *view) const;
    QModelIndex indexOf(const Node *node, int column = 0) const;
    // The root view's visible columns, as the tree's columns.
    const QList<GridColumn *> &columns() const { return m_columns; }
    // The columns a record shows: the root view's, or a detail view's own (its record is one spanned row
    // whose cells are addressed by the index's column, counted among the detail view's visible columns).
    QList<GridColumn *> columnsOf(const Node *node) const;
    GridColumn *columnAt(const QModelIndex &index) const;
    // Rebuilds from the views (after their rows or columns changed).
    void rebuild();
    // Appends the records the root view's source fetched since it was last counted.
    void takeFetchedRows();

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    // Fetching more while paused: no (the tree fetches when it lays its rows out, not only when it
    // reaches the end of them).
    void setFetchPaused(bool paused) { m_fetchPaused = paused; }
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // Every record of the root view.
    void fetchAll();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The text of a group row: "Caption : value", followed by its row summaries.
    QString groupText(const Node *node) const;
    bool isEditable(const Node *node, const GridColumn *column) const;
    // Writes `text` into a cell of a record of any level as typed: the sources of the levels above stand
    // on their records and the record's own source moves to it, the column's validate handler checks (or
    // changes) the text, then the field takes it. Throws the refusal, before anything was written when the
    // handler refuses.
    void writeCell(const Node *node, GridColumn *column, QString text);
    // The record's source, and those of the levels above it, stand on the record and its masters.
    static void moveSourcesTo(const Node *node);

private:
    Node *childAt(Node *parent, int row) const;
    int childCount(const Node *parent) const;
    void build(Node *node) const;
    void addGroups(Node *parent, const QList<GridGroup> &groups) const;
    void addRecords(Node *parent, GridView *view, const QList<int> &rows) const;
    QModelIndex find(Node *parent, const GridView *view, int sourceRow) const;
    QVariant cellData(const Node *item, const GridColumn *column, int role) const;

    GridView *m_view = nullptr;
    QList<GridColumn *> m_columns;
    int m_columnCount = 1; // the most columns a level shows
    std::unique_ptr<Node> m_root;
    bool m_fetchPaused = false;
};

} // namespace zelta::widgets

#include "platform/widgets/Grid.h"

#include "platform/data/Abort.h"
#include "platform/widgets/BuiltInTexts.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/GridModel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace zelta::widgets {
namespace {

using Kind = GridModel::Kind;
using Node = GridModel::Node;

const QColor GridLine(216, 216, 216);
const QColor GroupBackground(232, 236, 242);
const QColor FooterBackground(240, 240, 240);
const QColor CaptionBackground(222, 226, 232);
const QColor FocusedRow(204, 228, 247);
const QColor NewItemText(128, 128, 128);

int rowHeight(const QFontMetrics &metrics)
{
    return metrics.height() + 6;
}

// The rows a grid asks room for: a screenful, so that a list opens showing its work rather than a few rows.
constexpr int ScreenfulOfRows = 20;

// Hands the text of a popup memo back when the popup closes.
class MemoCloseWatcher : public QObject
{
public:
    MemoCloseWatcher(QPlainTextEdit *editor, std::function<void(const QString &)> done)
        : QObject(editor), m_editor(editor), m_done(std::move(done))
    {
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            m_done(m_editor->toPlainText());
        return false;
    }

private:
    QPlainTextEdit *m_editor;
    std::function<void(const QString &)> m_done;
};

// Opens a text in a popup under a cell (the popup memo); an editable one hands its text to `written`
// when it closes.
void showMemoPopup(QWidget *anchor, const QRect &cell, const QString &text, int width, bool readOnly,
                   std::function<void(const QString &)> written)
{
    auto *memo = new QPlainTextEdit(anchor);
    memo->setWindowFlags(Qt::Popup);
    memo->setAttribute(Qt::WA_DeleteOnClose);
    memo->setPlainText(text);
    memo->setReadOnly(readOnly);
    memo->resize(std::max(width, 60), 100);
    memo->move(anchor->mapToGlobal(cell.bottomLeft()));
    if (!readOnly && written)
        new MemoCloseWatcher(memo, std::move(written));
    memo->show();
    memo->setFocus();
}

} // namespace

// The tree under the grid: its keyboard goes through the grid's rules first, and Tab moves cell to cell.
class GridTree : public QTreeView
{
public:
    explicit GridTree(Grid *grid) : QTreeView(grid), m_grid(grid) {}

    // Writes the open editor's text into its cell and closes the editor. A refused text (its refusal shown)
    // keeps the editor open with it, and the silent abort stops the caller.
    void commitOpenEditor()
    {
        if (!m_editor || state() != EditingState)
            return;
        m_refused = false;
        commitData(m_editor);
        if (m_refused)
            data::silentAbort();
        closeEditor(m_editor, QAbstractItemDelegate::NoHint);
    }

    QPointer<QWidget> m_editor;
    bool m_refused = false;         // the last text an editor handed over was refused
    bool m_committing = false;      // an editor's text is being written: the grid rebuilds once it is closed
    bool m_noRecordFollows = false; // Down, or Enter or Tab past the last cell, found no record to go to

    bool isEditing() const { return state() == EditingState; }

protected:
    // Writing a text may rebuild the tree (a row's first change puts its list in edit, which may move its
    // records), and a rebuild closes every editor and hands the focus on to the window's next control. The
    // rebuild waits until the editor is closed, so that the focus stays in the grid and Enter or Tab moves on
    // from the cell the rebuild kept.
    void commitData(QWidget *editor) override
    {
        const bool nested = std::exchange(m_committing, true);
        if (!nested)
            m_refused = false;
        QTreeView::commitData(editor);
        m_committing = nested;
        if (!nested && m_refused)
            m_grid->rebuildIfPending(); // the editor stays open with the refused text
    }

    // Enter or Tab past the last cell of the last record posts the row, once the editor is closed (a text
    // the cell refused keeps the row as it is).
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        m_noRecordFollows = false;
        closeAndMove(editor, hint);
        if (std::exchange(m_noRecordFollows, false) && !m_refused)
            m_grid->leaveLastRecord();
    }

    void closeAndMove(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
    {
        if (!m_grid->m_rebuildPending) {
            QTreeView::closeEditor(editor, hint);
            return;
        }
        QTreeView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_grid->rebuildIfPending();
        if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem)
            return;
        const QModelIndex next =
            moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
        if (!next.isValid() || next == currentIndex())
            return;
        setCurrentIndex(next);
        if (next.flags() & Qt::ItemIsEditable)
            edit(next);
    }

    // An empty grid says so.
    void paintEvent(QPaintEvent *event) override
    {
        QTreeView::paintEvent(event);
        if (model() && model()->rowCount() == 0) {
            QPainter painter(viewport());
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                             Grid::noDataText());
        }
    }

    // A key that would leave the record where no record follows (Down, Enter or Tab past the last cell)
    // posts it once the key has been handled.
    void keyPressEvent(QKeyEvent *event) override
    {
        m_noRecordFollows = false;
        if (!m_grid->keyPressed(event))
            QTreeView::keyPressEvent(event);
        if (std::exchange(m_noRecordFollows, false))
            m_grid->leaveLastRecord();
    }

    // A click selects in a view that takes several records (Ctrl adds or takes one, Shift a range).
    void mousePressEvent(QMouseEvent *event) override
    {
        m_grid->selectByClick(indexAt(event->position().toPoint()), event->modifiers());
        m_grid->m_clickSelecting = true;
        QTreeView::mousePressEvent(event);
        m_grid->m_clickSelecting = false;
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex current = currentIndex();
        if (action == MoveNext || action == MovePrevious) {
            QModelIndex next = nextCell(current, action == MovePrevious);
            m_noRecordFollows = m_noRecordFollows || (!next.isValid() && action == MoveNext);
            return next.isValid() ? next : current;
        }
        fetchFor(action);
        const QModelIndex moved = withinItsColumns(QTreeView::moveCursor(action, modifiers));
        if (action == MoveDown && current.isValid() && moved.siblingAtColumn(0) == current.siblingAtColumn(0))
            m_noRecordFollows = true;
        return moved;
    }

    // A record's cell among the columns of its own level (the tree has as many as the widest level).
    QModelIndex withinItsColumns(const QModelIndex &index) const
    {
        const Node *node = gridModel()->node(index);
        if (!index.isValid() || !node || node->kind != Kind::Record)
            return index;
        const int columns = int(gridModel()->columnsOf(node).size());
        return index.column() < columns ? index : index.siblingAtColumn(std::max(0, columns - 1));
    }

public:
    // A record of a detail level is one spanned row: the point names the cell of its own column under it.
    QModelIndex indexAt(const QPoint &point) const override
    {
        const QModelIndex index = QTreeView::indexAt(point);
        const Node *node = gridModel()->node(index);
        if (!index.isValid() || !node || node->kind != Kind::Record || node->view == gridModel()->rootView())
            return index;
        const int cells = int(gridModel()->columnsOf(node).size());
        for (int column = 0; column < cells; ++column)
            if (detailCellRect(index.siblingAtColumn(column)).contains(point))
                return index.siblingAtColumn(column);
        return index;
    }

    // Where a cell of a detail record lies in the viewport: its level's columns, as wide as they are, from
    // the row's left.
    QRect detailCellRect(const QModelIndex &index) const
    {
        const QRect row = visualRect(index.siblingAtColumn(0));
        const QList<GridColumn *> columns = gridModel()->columnsOf(gridModel()->node(index));
        int x = row.left();
        for (int i = 0; i < index.column() && i < columns.size(); ++i)
            x += columns[i]->width();
        const int width = index.column() < columns.size() ? columns[index.column()]->width() : 0;
        return {x, row.top(), width, row.height()};
    }

    // A detail cell scrolls into view by its own place, not by the tree's column of the same number.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override
    {
        const Node *node = gridModel()->node(index);
        if (!index.isValid() || !node || node->kind != Kind::Record || node->view == gridModel()->rootView()) {
            QTreeView::scrollTo(index, hint);
            return;
        }
        const int offset = horizontalScrollBar()->value();
        QTreeView::scrollTo(index.siblingAtColumn(0), hint);
        horizontalScrollBar()->setValue(offset);
        const QRect cell = detailCellRect(index);
        if (cell.right() > viewport()->width())
            horizontalScrollBar()->setValue(offset + cell.right() - viewport()->width());
        else if (cell.left() < 0)
            horizontalScrollBar()->setValue(offset + cell.left());
    }

    GridModel *gridModel() const { return static_cast<GridModel *>(model()); }

    // Laying the rows out fetches nothing: the tree fetches as it scrolls to the end of the rows held.
    void doItemsLayout() override
    {
        withoutFetching([this] { QTreeView::doItemsLayout(); });
    }

    // Typing searches the records as if every one had been fetched: a match from where the search starts
    // (the focused record, or the one below for a new search or a repeated key) among those held is where
    // it goes; short of one, every record is fetched first. The typed text gathers as the tree gathers it
    // (keys typed within the keyboard interval; a key repeated cycles through what starts with it).
    void keyboardSearch(const QString &search) override
    {
        const bool timed = m_typedAt.isValid();
        const qint64 elapsed = timed ? m_typedAt.restart() : (m_typedAt.start(), 0);
        const bool fresh = search.isEmpty() || !timed || elapsed > QApplication::keyboardInputInterval();
        m_typed = fresh ? search : m_typed + search;
        const bool sameKey = m_typed.size() > 1 && m_typed.count(m_typed.back()) == m_typed.size();
        auto *model = static_cast<GridModel *>(this->model());
        const bool skip = (fresh && currentIndex().isValid()) || sameKey;
        if (model->canFetchMore({}) && !heldMatch(sameKey ? m_typed.left(1) : m_typed, skip ? 1 : 0))
            model->fetchAll();
        QTreeView::keyboardSearch(search);
    }

    // Whether a record from `offset` records below the focused one on, among those held, starts with `text`.
    bool heldMatch(const QString &text, int offset) const
    {
        QModelIndex record = currentIndex();
        while (record.parent().isValid())
            record = record.parent();
        const int row = record.isValid() ? record.row() + offset : 0;
        const QModelIndex from = model()->index(row, std::max(0, currentIndex().column()));
        return from.isValid() && !model()->match(from, Qt::DisplayRole, text, 1, Qt::MatchStartsWith).isEmpty();
    }

    void withoutFetching(const std::function<void()> &work)
    {
        auto *model = static_cast<GridModel *>(this->model());
        if (model)
            model->setFetchPaused(true);
        work();
        if (model)
            model->setFetchPaused(false);
    }

    // Moving down within a page of the last record fetched fetches the next packet; moving to the end
    // fetches every record.
    void fetchFor(CursorAction action)
    {
        auto *model = static_cast<GridModel *>(this->model());
        if (!model->canFetchMore({}))
            return;
        if (action == MoveEnd) {
            model->fetchAll();
            return;
        }
        if (action != MoveDown && action != MovePageDown && action != MoveNext)
            return;
        const int page = std::max(1, viewport()->height() / widgets::rowHeight(fontMetrics()));
        const QModelIndex top = currentIndex();
        int row = top.row();
        for (QModelIndex up = top.parent(); up.isValid(); up = up.parent())
            row = up.row();
        if (row + page >= model->rowCount())
            model->fetchMore({});
    }

    // The next cell of a record, and from the last cell the first cell of the next record of its level:
    // of the root, among the rows shown; of a detail level, among the records under the same master.
    QModelIndex nextCell(const QModelIndex &current, bool backwards)
    {
        if (!backwards)
            fetchFor(MoveNext);
        GridModel *model = gridModel();
        const Node *node = model->node(current);
        const bool record = node && node->kind == Kind::Record;
        GridView *view = record ? node->view : model->rootView();
        const int columns = record ? int(model->columnsOf(node).size()) : int(model->columns().size());
        if (record) {
            const int column = current.column() + (backwards ? -1 : 1);
            if (column >= 0 && column < columns)
                return current.siblingAtColumn(column);
        }
        const auto isNext = [&](const QModelIndex &row) {
            const Node *candidate = model->node(row);
            return candidate->kind == Kind::Record && candidate->view == view;
        };
        if (view != model->rootView()) {
            const int step = backwards ? -1 : 1;
            for (int row = current.row() + step; row >= 0 && row < model->rowCount(current.parent()); row += step)
                if (const QModelIndex sibling = model->index(row, 0, current.parent()); isNext(sibling))
                    return sibling.siblingAtColumn(backwards ? columns - 1 : 0);
            return {};
        }
        for (QModelIndex row = current.siblingAtColumn(0);;) {
            row = backwards ? indexAbove(row) : indexBelow(row);
            if (!row.isValid())
                return {};
            if (isNext(row))
                return row.siblingAtColumn(backwards ? columns - 1 : 0);
        }
    }

private:
    Grid *m_grid;
    QElapsedTimer m_typedAt;
    QString m_typed;
};

// Paints what the tree rows hold (groups, footers, detail levels, check boxes, hyperlinks, content
// styles) and makes the editors of the columns.
class GridDelegate : public QStyledItemDelegate
{
public:
    GridDelegate(Grid *grid, GridTree *tree) : QStyledItemDelegate(tree), m_grid(grid), m_tree(tree) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {80, rowHeight(option.fontMetrics)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Node *node = model()->node(index);
        if (!node)
            return;
        painter->save();
        const bool focusedRow = (m_tree->currentIndex().isValid() &&
                                 m_tree->currentIndex().siblingAtColumn(0) == index.siblingAtColumn(0)) ||
                                (node->kind == Kind::Record && m_grid->isSelected(node->view, node->sourceRow));
        switch (node->kind) {
        case Kind::NewItem: paintNewItem(painter, option, focusedRow); break;
        case Kind::Group:
            painter->fillRect(option.rect, focusedRow ? FocusedRow : GroupBackground);
            paintText(painter, option.rect, model()->groupText(node), Qt::AlignLeft, true,
                      option.palette.text().color());
            break;
        case Kind::GroupFooter:
            painter->fillRect(option.rect, FooterBackground);
            paintText(painter, option.rect, index.data().toString(), Qt::AlignRight, false,
                      option.palette.text().color());
            painter->setPen(GridLine);
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            break;
        case Kind::Caption: paintLevel(painter, option, node, true, false); break;
        case Kind::LevelFooter: paintLevelFooter(painter, option, node); break;
        case Kind::Record:
            if (node->view != model()->rootView())
                paintLevel(painter, option, node, false, focusedRow);
            else
                paintCell(painter, option, option.rect, index, focusedRow);
            break;
        default: break;
        }
        painter->restore();
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        GridColumn *column = model()->columnAt(index);
        const Node *node = model()->node(index);
        if (!column || !node)
            return nullptr;
        QWidget *editor = nullptr;
        switch (column->editor()) {
        case ColumnEditor::DropDown: {
            auto *combo = new QComboBox(parent);
            const QStringList captions = column->dropDownCaptions();
            const QStringList values = column->dropDownValues();
            for (qsizetype i = 0; i < captions.size(); ++i)
                combo->addItem(captions[i], values.value(i));
            editor = combo;
            break;
        }
        case ColumnEditor::Button: {
            auto *edit = new QLineEdit(parent);
            QAction *button = edit->addAction(ellipsisIcon(), QLineEdit::TrailingPosition);
            button->setEnabled(column->isButtonEnabled());
            const int row = node->sourceRow;
            // What the button chose shows in the editor, unless the user typed over it meanwhile.
            QObject::connect(
                button, &QAction::triggered, column,
                guard([column, row, edit = QPointer<QLineEdit>(edit), cell = QPersistentModelIndex(index)] {
                    if (!column->isButtonEnabled())
                        return;
                    emit column->buttonClicked(row);
                    if (edit && !edit->isModified() && cell.isValid())
                        edit->setText(cell.data(Qt::EditRole).toString());
                }));
            editor = edit;
            break;
        }
        case ColumnEditor::Memo:
        case ColumnEditor::PopupMemo: {
            auto *edit = new QLineEdit(parent);
            QAction *open = edit->addAction(ellipsisIcon(), QLineEdit::TrailingPosition);
            const int width = column->popupWidth();
            QObject::connect(open, &QAction::triggered, edit, [edit, width] {
                QPointer<QLineEdit> target(edit);
                showMemoPopup(edit, edit->rect(), edit->text(), width, false, [target](const QString &text) {
                    if (target)
                        target->setText(text);
                });
            });
            editor = edit;
            break;
        }
        default: editor = new QLineEdit(parent); break;
        }
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            setCharCase(edit, column->charCase());
        editor->setAutoFillBackground(true);
        m_tree->m_editor = editor;
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            combo->setCurrentIndex(combo->findData(text));
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(text);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *itemModel, const QModelIndex &index) const override
    {
        QString text;
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            text = combo->currentData().toString();
        else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            if (!edit->isModified() && edit->text() == index.data(Qt::EditRole).toString())
                return; // nothing typed: the field keeps its value
            text = edit->text();
        }
        if (!itemModel->setData(index, text, Qt::EditRole) && (index.flags() & Qt::ItemIsEditable))
            m_tree->m_refused = true;
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override
    {
        const Node *node = model()->node(index);
        const bool detail = node && node->kind == Kind::Record && node->view != model()->rootView();
        editor->setGeometry(detail ? m_tree->detailCellRect(index) : option.rect);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            GridView *view = m_grid->focusedView();
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && view && view->enterMovesToNextCell()) {
                emit commitData(editor);
                emit closeEditor(editor, EditNextItem);
                return true;
            }
            if (key->key() == Qt::Key_F3) {
                if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && !edit->actions().isEmpty()) {
                    if (edit->actions().first()->isEnabled())
                        edit->actions().first()->trigger();
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    GridModel *model() const { return static_cast<GridModel *>(m_tree->model()); }

    static QIcon ellipsisIcon()
    {
        QPixmap pixmap(14, 14);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setBrush(QColor(60, 60, 60));
        painter.setPen(Qt::NoPen);
        for (int x : {2, 6, 10})
            painter.drawEllipse(QRectF(x, 6, 2.2, 2.2));
        return QIcon(pixmap);
    }

    static void paintText(QPainter *painter, const QRect &rect, const QString &text, Qt::Alignment alignment, bool bold,
                          const QColor &color, bool underline = false)
    {
        QFont font = painter->font();
        font.setBold(bold);
        font.setUnderline(underline);
        painter->setFont(font);
        painter->setPen(color);
        const QRect inner = rect.adjusted(4, 0, -4, 0);
        painter->drawText(inner, int(alignment | Qt::AlignVCenter),
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
    }

    void paintNewItem(QPainter *painter, const QStyleOptionViewItem &option, bool focused) const
    {
        painter->fillRect(option.rect, focused ? FocusedRow : QColor(250, 250, 250));
        QFont font = painter->font();
        font.setItalic(true);
        painter->setFont(font);
        painter->setPen(NewItemText);
        painter->drawText(option.rect.adjusted(6, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          model()->rootView()->newItemPrompt());
        painter->setPen(GridLine);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }

    // A row of a detail level: its own columns, with their own widths, across the row.
    void paintLevel(QPainter *painter, const QStyleOptionViewItem &option, const Node *node, bool caption,
                    bool focused) const
    {
        GridView *view = node->view;
        int width = 0;
        for (const GridColumn *column : view->visibleColumns())
            width += column->width();
        // The level's own columns, as wide as they are, not the whole row.
        const QRect level(option.rect.left(), option.rect.top(), std::min(width, option.rect.width()),
                          option.rect.height());
        painter->fillRect(level, caption ? CaptionBackground : focused ? FocusedRow : option.palette.base().color());
        int x = option.rect.left();
        const QModelIndex row = model()->indexOf(node);
        int at = 0;
        for (const GridColumn *column : view->visibleColumns()) {
            const QRect cell(x, option.rect.top(), column->width(), option.rect.height());
            if (caption)
                paintText(painter, cell, column->caption(), Qt::AlignLeft, true, option.palette.text().color());
            else
                paintCell(painter, option, cell, row.siblingAtColumn(at), focused);
            painter->setPen(GridLine);
            painter->drawLine(cell.topRight(), cell.bottomRight());
            x += column->width();
            ++at;
        }
        painter->setPen(GridLine);
        painter->drawLine(level.bottomLeft(), level.bottomRight());
    }

    // A detail level's footer: each column's total over the level's records above it, under the column.
    void paintLevelFooter(QPainter *painter, const QStyleOptionViewItem &option, const Node *node) const
    {
        const GridView *view = node->view;
        int x = option.rect.left();
        for (const GridColumn *column : view->visibleColumns()) {
            const QRect cell(x, option.rect.top(), column->width(), option.rect.height());
            painter->fillRect(cell, FooterBackground);
            paintText(painter, cell, view->summaryText(column->footerSummary(), node->group.rows, column),
                      Qt::AlignRight, true, option.palette.text().color());
            x += column->width();
        }
        painter->setPen(GridLine);
        painter->drawLine(QPoint(option.rect.left(), option.rect.bottom()), QPoint(x, option.rect.bottom()));
    }

    // A cell of a record of any level, in `rect`: its content style, the focused row and cell, a check box
    // or its text.
    void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect, const QModelIndex &index,
                   bool focusedRow) const
    {
        GridColumn *column = model()->columnAt(index);
        const Node *node = model()->node(index);
        if (!column || !node)
            return;
        const GridStyleSheet &sheet = node->view->styleSheet();
        CellStyle style = layered(sheet.content, index.row() % 2 == 0 ? sheet.contentEven : sheet.contentOdd);
        style = layered(style, column->contentStyle());
        if (column->styleOfRecord)
            if (std::optional<CellStyle> own = column->styleOfRecord(node->sourceRow))
                style = layered(style, *own);
        const bool focusedCell = focusedRow && m_tree->currentIndex() == index && m_tree->hasFocus();
        QColor background = style.background.isValid() ? style.background : option.palette.base().color();
        QColor text = style.text.isValid() ? style.text : option.palette.text().color();
        if (focusedCell) {
            background = option.palette.highlight().color();
            text = option.palette.highlightedText().color();
        } else if (focusedRow) {
            const CellStyle selection = layered({text, FocusedRow}, sheet.selection);
            background = selection.background;
            text = selection.text;
        }
        painter->fillRect(rect, background);
        const QString value = node->view->cellText(node->sourceRow, column);
        if (column->editor() == ColumnEditor::CheckBox) {
            QStyleOptionButton check;
            const int side = std::min(rect.height() - 4, 14);
            check.rect = QRect(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
            check.state = QStyle::State_Enabled |
                          (column->isChecked(model()->data(index, Qt::EditRole).toString()) ? QStyle::State_On
                                                                                            : QStyle::State_Off);
            QApplication::style()->drawControl(QStyle::CE_CheckBox, &check, painter);
        } else {
            const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
            const bool link = column->editor() == ColumnEditor::Hyperlink;
            paintText(painter, rect, value, alignment, style.bold, link && !focusedCell ? QColor(0, 0, 238) : text,
                      link);
        }
        painter->setPen(GridLine);
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }

    Grid *m_grid;
    GridTree *m_tree;
};

// A strip above or below the tree that paints per column, in step with the tree's header.
class ColumnStrip : public QWidget
{
public:
    ColumnStrip(Grid *grid, QTreeView *tree) : QWidget(grid), m_tree(tree) {}

    void setView(GridView *view) { m_view = view; }

    QSize sizeHint() const override { return {100, fontMetrics().height() + 8}; }

protected:
    const QList<GridColumn *> &columns() const { return static_cast<GridModel *>(m_tree->model())->columns(); }

    // Column i's cell in this strip's coordinates, following the tree's horizontal scroll.
    QRect cellOf(int i) const
    {
        const int offset = m_tree->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
        return {m_tree->header()->sectionViewportPosition(i) + offset, 0, m_tree->header()->sectionSize(i), height()};
    }

    QTreeView *m_tree;
    GridView *m_view = nullptr;
};

// The band captions over the column titles of a banded view.
class BandHeader : public ColumnStrip
{
public:
    using ColumnStrip::ColumnStrip;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_view)
            return;
        QPainter painter(this);
        const QList<GridColumn *> &columns = this->columns();
        painter.fillRect(rect(), palette().button());
        for (int band = 0; band < m_view->bandCount(); ++band) {
            int left = INT_MAX, right = INT_MIN;
            for (int i = 0; i < columns.size(); ++i) {
                if (columns[i]->band() != band)
                    continue;
                const QRect column = cellOf(i);
                left = std::min(left, column.left());
                right = std::max(right, column.left() + column.width());
            }
            if (left >= right)
                continue;
            const QRect cell(left, 0, right - left, height());
            QStyleOptionHeader header;
            header.initFrom(this);
            header.rect = cell;
            header.text = m_view->bandCaption(band);
            header.textAlignment = Qt::AlignCenter;
            style()->drawControl(QStyle::CE_Header, &header, &painter, this);
        }
    }
};

// The footer: each column's summary under the column.
class FooterBar : public ColumnStrip
{
public:
    using ColumnStrip::ColumnStrip;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_view)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), FooterBackground);
        painter.setPen(GridLine);
        painter.drawLine(rect().topLeft(), rect().topRight());
        const QList<GridColumn *> &columns = this->columns();
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        for (int i = 0; i < columns.size(); ++i) {
            const QString text = m_view->footerText(columns[i]);
            if (text.isEmpty())
                continue;
            painter.setPen(palette().text().color());
            painter.drawText(cellOf(i).adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }
};

struct Grid::Expansion
{
    QSet<QString> groups;
    QList<std::tuple<int, const GridView *, int>> records; // depth, view, row
};

Grid::Grid(QWidget *parent)
    : QWidget(parent), ExitingControl(this), m_model(new GridModel(this)), m_tree(new GridTree(this)),
      m_bands(new BandHeader(this, m_tree)), m_footer(new FooterBar(this, m_tree))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bands);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_footer);
    m_bands->hide();
    m_footer->hide();

    m_tree->setModel(m_model);
    m_tree->setItemDelegate(new GridDelegate(this, m_tree));
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::NoSelection);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setTabKeyNavigation(true);
    m_tree->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::SelectedClicked);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionsMovable(false);
    m_tree->header()->setSectionsClickable(true);
    m_tree->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusProxy(m_tree);

    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { treeCurrentChanged(current); });
    connect(m_tree, &QTreeView::expanded, this, [this](const QModelIndex &index) { spanBelow(index); });
    connect(m_tree, &QTreeView::clicked, this, guard([this](const QModelIndex &index) { clicked(index); }));
    connect(m_tree, &QTreeView::doubleClicked, this, guard([this](const QModelIndex &index) { doubleClicked(index); }));
    connect(m_tree->header(), &QHeaderView::sectionClicked, this, guard([this](int section) {
                if (GridColumn *column = m_model->columns().value(section))
                    emit m_view->titleClicked(column);
            }));
    connect(m_tree->header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        size -= section == 0 ? firstColumnIndent() : 0;
        if (GridColumn *column = m_model->columns().value(section); column && column->width() != size) {
            const QSignalBlocker blocker(m_view);
            column->setWidth(size);
        }
        m_bands->update();
        m_footer->update();
    });
    connect(m_tree->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        m_bands->update();
        m_footer->update();
    });
}

Grid::~Grid()
{
    // The tree goes first, with any editor still open, while the grid it calls back is whole: left to the
    // widget's own teardown, closing that editor would reach a grid already half destroyed.
    delete m_tree;
}

QTreeView *Grid::tree() const
{
    m_follower.catchUp();
    return m_tree;
}

QString Grid::deleteQuestion()
{
    return builtInText("scxGridDeletingConfirmationText", QStringLiteral("Deseja excluir registro?"));
}

QString Grid::noDataText()
{
    return builtInText("scxGridNoDataInfoText", QStringLiteral("<Sem dados para exibir>"));
}

void Grid::setRootView(GridView *view)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_view = view;
    m_focusedView = view;
    m_bands->setView(view);
    m_footer->setView(view);
    if (view) {
        m_connections << connect(view, &GridView::structureChanged, this, &Grid::rebuild)
                      << connect(view, &GridView::rowsChanged, this, &Grid::rebuild)
                      << connect(view, &GridView::rowChanged, this, &Grid::sourceRowChanged)
                      << connect(view, &GridView::valuesChanged, this, &Grid::valuesChanged)
                      << connect(view, &GridView::rowsFetched, m_model, &GridModel::takeFetchedRows);
        for (GridView *level : levels())
            if (level != view)
                m_connections << connect(level, &GridView::rowChanged, m_tree->viewport(),
                                         qOverload<>(&QWidget::update));
    }
    rebuild();
}

void Grid::rebuild()
{
    if (m_tree->m_committing) {
        m_rebuildPending = true;
        return;
    }
    m_rebuildPending = false;
    const Expansion expansion = saveExpansion();
    const int column = std::max(0, m_tree->currentIndex().column());
    // A focused detail record, or a focused level's caption, keeps the focus when it is still shown.
    const Node *focused = m_model->rootView() ? m_model->node(m_tree->currentIndex()) : nullptr;
    const GridView *detailView =
        focused && focused->kind == Kind::Record && focused->view != m_view ? focused->view : nullptr;
    const int detailRow = detailView ? focused->sourceRow : -1;
    const bool onCaption = focused && focused->kind == Kind::Caption && focused->parent;
    const GridView *captionView = onCaption ? focused->view : nullptr;
    const GridView *captionMaster = onCaption ? focused->parent->view : nullptr;
    const int captionMasterRow = onCaption ? focused->parent->sourceRow : -1;
    // What is worked out over every row is fetched before the tree asks, never while it paints.
    if (m_view && m_view->source() && m_view->needsEveryRow())
        m_view->source()->fetchAll();
    // The moves below echo the rebuild; a rebuild inside another move leaves that move's state as it was.
    const bool syncing = std::exchange(m_syncing, true);
    m_model->setRootView(m_view);
    layoutColumns();
    m_model->rowCount(); // works out the top rows, which spanRows looks at
    spanRows({});
    restoreExpansion(expansion);
    followSources();
    if (m_view && m_view->source()) {
        QModelIndex detail = detailView ? m_model->findRecord(detailView, detailRow) : QModelIndex();
        if (detail.isValid())
            detail = detail.siblingAtColumn(std::min(column, int(detailView->visibleColumns().size()) - 1));
        else if (detailView)
            m_levelToRefocus = detailView; // its list was read again: the focus comes back once it stands on a row
        else if (captionView)
            detail = m_model->findCaption(captionView, captionMaster, captionMasterRow);
        m_tree->setCurrentIndex(detail.isValid() ? detail
                                                 : m_model->reachRecord(m_view->source()->currentRow(), column));
    }
    m_syncing = syncing;
    followFocusedLevel();
    const bool tree = m_view && (!m_view->details().isEmpty() || !m_view->groupColumns().isEmpty());
    m_tree->setRootIsDecorated(tree);
    m_bands->setVisible(m_view && m_view->bandCount() > 0);
    m_footer->setVisible(m_view && m_view->showFooter());
    m_bands->update();
    m_footer->update();
}

void Grid::rebuildIfPending()
{
    if (m_rebuildPending)
        rebuild();
}

// The width of every column, and the height of a screenful of rows. The tree indents grouped records inside
// the first column; that column gets the room on top of its width.
QSize Grid::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    int columns = firstColumnIndent();
    for (const GridColumn *column : m_model->columns())
        columns += column->width();
    const int frame = 2 * m_tree->frameWidth();
    const int scrollBar = m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    hint.setWidth(std::max(hint.width(), columns + frame + scrollBar));
    // Measured from the fonts, without asking the header or the tree, which would lay themselves out first.
    int rows = fontMetrics().height() + 8 + ScreenfulOfRows * rowHeight(fontMetrics());
    for (const QWidget *strip : {static_cast<const QWidget *>(m_bands), static_cast<const QWidget *>(m_footer)})
        if (!strip->isHidden())
            rows += strip->sizeHint().height();
    hint.setHeight(std::max(hint.height(), rows + frame + scrollBar));
    return hint;
}

int Grid::firstColumnIndent() const
{
    return m_view ? m_tree->indentation() * int(m_view->groupColumns().size()) : 0;
}

void Grid::layoutColumns()
{
    const QList<GridColumn *> &columns = m_model->columns();
    const QSignalBlocker blocker(m_tree->header());
    for (int i = 0; i < columns.size(); ++i)
        m_tree->header()->resizeSection(i, columns[i]->width() + (i == 0 ? firstColumnIndent() : 0));
    // Sections past the root's columns only number the cells of wider detail levels: they take no room.
    for (int i = int(columns.size()); i < m_model->columnCount(); ++i)
        m_tree->header()->resizeSection(i, 0);
}

// Spans the spanned rows under every expanded record (after expanding many levels at once, whose rows the
// tree lays out without telling each of them). The rows of an expanded record are worked out first: a record
// expanded while the tree's layout is still pending (right after a rebuild) has not been asked for them yet,
// and they would come later unspanned, each cell of a detail level's row painting the whole level from its
// own left edge.
void Grid::spanAll()
{
    spanBelow({});
}

// The records under an expanded record may have been expanded while it was closed: the whole expanded part
// under it is spanned. From the top of the tree (our own calls, never while the tree expands) the rows of the
// expanded records are worked out first; under a record the tree has just expanded, the rows it worked out.
void Grid::spanBelow(const QModelIndex &top)
{
    const bool workOut = !top.isValid();
    std::function<void(const Node *)> walk = [&](const Node *node) {
        const QModelIndex index = m_model->indexOf(node);
        if (node->kind != Kind::Root && !m_tree->isExpanded(index))
            return;
        if (workOut)
            m_model->rowCount(index);
        spanRows(index);
        for (const auto &child : node->children)
            walk(child.get());
        for (const auto &entry : node->impliedNodes)
            walk(entry.second.get());
    };
    walk(m_model->node(top));
}

void Grid::spanRows(const QModelIndex &parent)
{
    const Node *node = m_model->node(parent);
    if (!node)
        return;
    for (const auto &child : node->children)
        if (GridModel::isSpanned(child.get()))
            m_tree->setFirstColumnSpanned(child->row, parent, true);
}

Grid::Expansion Grid::saveExpansion() const
{
    Expansion expansion;
    std::function<void(const Node *, const QString &, int)> walk = [&](const Node *node, const QString &path,
                                                                       int depth) {
        auto visit = [&](const Node *child) {
            const QModelIndex index = m_model->indexOf(child);
            if (!m_tree->isExpanded(index))
                return;
            if (child->kind == Kind::Group) {
                const QString groupPath = path + u'/' + child->group.text;
                expansion.groups.insert(groupPath);
                walk(child, groupPath, depth);
            } else if (child->kind == Kind::Record) {
                expansion.records.append({depth, child->view, child->sourceRow});
                walk(child, path, depth + 1);
            }
        };
        for (const auto &child : node->children)
            visit(child.get());
        for (const auto &entry : node->impliedNodes)
            visit(entry.second.get());
    };
    if (m_model->rootView())
        walk(m_model->node({}), {}, 0);
    return expansion;
}

void Grid::restoreExpansion(const Expansion &expansion)
{
    std::function<void(const QModelIndex &, const QString &)> groups = [&](const QModelIndex &parent,
                                                                           const QString &path) {
        const Node *node = m_model->node(parent);
        for (int row = 0; row < int(node->children.size()); ++row) {
            const Node *child = node->children[size_t(row)].get();
            if (child->kind != Kind::Group)
                continue;
            const QString groupPath = path + u'/' + child->group.text;
            if (expansion.groups.contains(groupPath)) {
                const QModelIndex index = m_model->indexOf(child);
                m_tree->expand(index);
                groups(index, groupPath);
            }
        }
    };
    if (!expansion.groups.isEmpty())
        groups({}, {});
    auto records = expansion.records;
    std::stable_sort(records.begin(), records.end(),
                     [](const auto &a, const auto &b) { return std::get<0>(a) < std::get<0>(b); });
    // Each record's rows are worked out before it expands: the tree, whose layout waits after the rebuild,
    // would not ask for them until it paints, and spanAll spans only rows worked out.
    for (const auto &[depth, view, row] : records)
        if (const QModelIndex index = m_model->findRecord(view, row); index.isValid()) {
            m_model->rowCount(index);
            m_tree->expand(index);
        }
    spanAll();
}

GridView *Grid::focusedView() const
{
    m_follower.catchUp();
    return m_focusedView ? m_focusedView : m_view;
}

GridColumn *Grid::focusedColumn() const
{
    m_follower.catchUp();
    const QModelIndex current = m_tree->currentIndex();
    const Node *node = m_model->node(current);
    if (!current.isValid() || !node || node->kind != Kind::Record)
        return nullptr;
    return m_model->columnAt(current);
}

void Grid::setFocusedColumn(GridColumn *column)
{
    m_follower.catchUp();
    const QModelIndex current = m_tree->currentIndex();
    const int at = int(m_model->columnsOf(m_model->node(current)).indexOf(column));
    if (at >= 0 && current.isValid())
        m_tree->setCurrentIndex(current.siblingAtColumn(at));
}

void Grid::focusRecord(int row, GridColumn *column)
{
    const int at = column ? int(m_model->columns().indexOf(column)) : std::max(0, m_tree->currentIndex().column());
    m_tree->setCurrentIndex(m_model->reachRecord(row, std::max(0, at)));
}

void Grid::focusRecord(GridView *view, int row, GridColumn *column)
{
    if (view == m_view) {
        focusRecord(row, column);
        return;
    }
    const QModelIndex record = m_model->findRecord(view, row);
    if (!record.isValid())
        return;
    for (QModelIndex above = record.parent(); above.isValid(); above = above.parent())
        m_tree->expand(above);
    spanAll();
    const int at = column ? int(view->visibleColumns().indexOf(column)) : 0;
    m_tree->setCurrentIndex(record.siblingAtColumn(std::max(0, at)));
}

QList<GridView *> Grid::levels() const
{
    QList<GridView *> views;
    std::function<void(GridView *)> add = [&](GridView *view) {
        views << view;
        for (GridView *detail : view->details())
            add(detail);
    };
    if (m_view)
        add(m_view);
    return views;
}

bool Grid::isSelected(const GridView *view, int row) const
{
    return view->isMultiSelect() && m_selectedView == view && m_selectedRows.contains(row);
}

QList<int> Grid::selectedRows(const GridView *view) const
{
    QList<int> rows;
    if (view != m_selectedView || !view->source())
        return rows;
    for (int row : m_selectedRows)
        if (row < view->source()->rowCount())
            rows << row;
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A plain click selects the record alone; Ctrl adds or takes it; Shift takes the records from the last
// one clicked to it, among those of its view under the same record.
void Grid::selectByClick(const QModelIndex &index, Qt::KeyboardModifiers modifiers)
{
    const Node *node = m_model->node(index);
    if (!index.isValid() || !node || node->kind != Kind::Record || !node->view->isMultiSelect())
        return;
    const int row = node->sourceRow;
    if (node->view != m_selectedView || !(modifiers & (Qt::ControlModifier | Qt::ShiftModifier))) {
        m_selectedView = node->view;
        m_selectedRows = {row};
    } else if (modifiers & Qt::ShiftModifier) {
        const QModelIndex anchor = m_model->findRecord(node->view, m_selectionAnchor);
        if (anchor.isValid() && anchor.parent() == index.parent()) {
            for (int r = std::min(anchor.row(), index.row()); r <= std::max(anchor.row(), index.row()); ++r)
                if (const Node *between = m_model->node(m_model->index(r, 0, index.parent()));
                    between->kind == Kind::Record && between->view == node->view)
                    m_selectedRows.insert(between->sourceRow);
        }
        m_tree->viewport()->update();
        return;
    } else if (!m_selectedRows.remove(row)) {
        m_selectedRows.insert(row);
    }
    m_selectionAnchor = row;
    m_tree->viewport()->update();
}

QModelIndex Grid::recordIndex(GridView *view, int row) const
{
    m_follower.catchUp();
    return m_model->findRecord(view, row);
}

QRect Grid::cellRect(int row, GridColumn *column) const
{
    m_follower.catchUp();
    const int at = int(m_model->columns().indexOf(column));
    const QModelIndex index = m_model->recordIndex(row, std::max(0, at));
    return index.isValid() ? m_tree->visualRect(index) : QRect();
}

void Grid::fitColumnsToContent()
{
    if (!m_view)
        return;
    const QFontMetrics metrics = fontMetrics();
    constexpr int Padding = 12;
    const int rows = m_view->source() ? m_view->source()->rowCount() : 0;
    for (GridColumn *column : m_view->columns()) {
        int width = metrics.horizontalAdvance(column->caption());
        for (int row = 0; row < rows; ++row)
            width = std::max(width, metrics.horizontalAdvance(m_view->cellText(row, column)));
        column->setWidth(width + Padding);
    }
}

void Grid::expandAll()
{
    m_tree->withoutFetching([this] { m_tree->expandAll(); });
    spanAll();
}

void Grid::collapseAll()
{
    m_tree->collapseAll();
}

void Grid::setRecordExpanded(GridView *view, int row, bool expanded)
{
    const QModelIndex index = m_model->findRecord(view, row);
    if (!index.isValid())
        return;
    if (expanded) {
        m_tree->expandRecursively(index);
        spanAll();
        return;
    }
    // Collapsing takes the levels under the record along, so that they come back closed.
    std::function<void(const QModelIndex &)> collapse = [&](const QModelIndex &parent) {
        for (int r = 0; r < m_model->rowCount(parent); ++r)
            if (const QModelIndex child = m_model->index(r, 0, parent); m_tree->isExpanded(child))
                collapse(child);
        m_tree->collapse(parent);
    };
    collapse(index);
}

void Grid::treeCurrentChanged(const QModelIndex &current)
{
    const Node *node = m_model->node(current);
    GridView *view = node && (node->kind == Kind::Record || node->kind == Kind::Caption) ? node->view : m_view;
    if (view != m_focusedView) {
        m_focusedView = view;
        emit focusedViewChanged(view);
    }
    m_bands->update();
    // A record, or a detail level's caption: the levels above it stand on their records. The new-item row
    // stands on none: the levels left post their rows.
    if (!node || (node->kind != Kind::Record && node->kind != Kind::Caption && node->kind != Kind::NewItem))
        return;
    const FocusedCell arrived = focusedCellAt(current);
    if (m_syncing) {
        m_lastFocus = arrived;
        return;
    }
    m_levelToRefocus = nullptr;
    if (node->kind == Kind::Record && !m_clickSelecting && node->view->isMultiSelect()) {
        m_selectedView = node->view;
        m_selectedRows = {node->sourceRow};
        m_selectionAnchor = node->sourceRow;
    }
    // Every level above the record stands on its master record, then the record's own source moves. The
    // records are taken by view and row first: a move may rebuild the tree (a master's scroll handler that
    // changes its columns), which replaces the nodes.
    QList<std::pair<GridView *, int>> chain;
    for (const Node *n = node; n && n->kind != Kind::Root; n = n->parent)
        if (n->kind == Kind::Record)
            chain.prepend({n->view, n->sourceRow});
    const FocusedCell left = m_lastFocus;
    m_syncing = true; // the sources' own current-row signals are the echo of this move
    const bool moved = guarded([&] {
        // A level the focus leaves (a detail level, or the root for the new-item row) posts its pending row,
        // as moving within the level does.
        for (auto it = left.levels.crbegin(); it != left.levels.crend(); ++it)
            if (*it && std::none_of(chain.cbegin(), chain.cend(), [&](const auto &kept) { return kept.first == *it; }))
                if (GridSource *source = (*it)->source(); source && source->isEditing())
                    source->leaveRow();
        for (const auto &[level, row] : chain)
            if (GridSource *source = level->source(); source && source->currentRow() != row)
                source->setCurrentRow(row);
    });
    m_syncing = false;
    if (!moved) {
        // The refused row keeps the focus: back to the record (and cell) that was left.
        QTimer::singleShot(0, this, [this, left] {
            if (left.view && left.view != m_view)
                focusRecord(left.view, left.row, left.column);
            else
                syncToSources();
        });
        return;
    }
    m_lastFocus = arrived;
}

Grid::FocusedCell Grid::focusedCellAt(const QModelIndex &current) const
{
    const Node *node = m_model->node(current);
    FocusedCell cell{node->view, node->sourceRow, m_model->columnAt(current), {}};
    for (const Node *n = node; n && n->kind != Kind::Root; n = n->parent)
        if (n->kind == Kind::Record)
            cell.levels.prepend(n->view);
    return cell;
}

void Grid::syncToSources()
{
    if (!m_view || !m_view->source())
        return;
    m_syncing = true;
    m_tree->setCurrentIndex(
        m_model->reachRecord(m_view->source()->currentRow(), std::max(0, m_tree->currentIndex().column())));
    m_syncing = false;
}

void Grid::sourceCurrentChanged()
{
    if (!m_syncing)
        m_follower.followOrFallBehind();
}

// The grid follows the current rows of the sources of every level; the views may have new sources since
// the last time.
void Grid::followSources()
{
    QList<QPointer<GridSource>> sources;
    for (GridView *level : levels())
        if (GridSource *source = level->source(); source && !sources.contains(source))
            sources << source;
    for (const QPointer<GridSource> &old : std::as_const(m_followed))
        if (old && !sources.contains(old))
            disconnect(old, &GridSource::currentRowChanged, this, &Grid::sourceCurrentChanged);
    for (const QPointer<GridSource> &source : std::as_const(sources))
        if (!m_followed.contains(source))
            connect(source, &GridSource::currentRowChanged, this, &Grid::sourceCurrentChanged);
    m_followed = sources;
}

void Grid::followSourceRow()
{
    if (!m_view || !m_view->source())
        return;
    const int row = m_view->source()->currentRow();
    // A record under the focused one's root record keeps the focus.
    const Node *node = m_model->node(m_tree->currentIndex());
    while (node && node->kind != Kind::Root && !(node->kind == Kind::Record && node->view == m_view))
        node = node->parent;
    if (!node || node->kind != Kind::Record || node->sourceRow != row)
        syncToSources();
    followFocusedLevel();
}

// A detail level that has the focus, or had it until its list was read again, follows its source's current
// row, when the sources of the levels above it stand on that record's masters: a window that locates a
// record of the level, or reads the level's list again and stands on the record it had, sees the grid on it.
void Grid::followFocusedLevel()
{
    const GridView *level = m_focusedView && m_focusedView != m_view ? m_focusedView : m_levelToRefocus.data();
    if (m_syncing || !level || level == m_view)
        return; // the grid's own move: the sources follow the focus
    const QModelIndex current = m_tree->currentIndex();
    const Node *focused = m_model->node(current);
    if (focused && focused->kind == Kind::Record && focused->view == level && level->source() &&
        focused->sourceRow == level->source()->currentRow())
        return;
    const QModelIndex record = m_model->currentRecord(level);
    if (!record.isValid())
        return;
    for (QModelIndex above = record.parent(); above.isValid(); above = above.parent())
        m_tree->expand(above);
    spanAll();
    const int column = std::max(0, std::min(current.column(), int(level->visibleColumns().size()) - 1));
    const bool syncing = std::exchange(m_syncing, true);
    m_tree->setCurrentIndex(record.siblingAtColumn(column));
    m_syncing = syncing;
    m_levelToRefocus = nullptr;
}

void Grid::valuesChanged()
{
    // Values decide the groups, the filter and the detail rows; otherwise painting again is enough.
    if (!m_view->groupColumns().isEmpty() || m_view->isFiltered() || !m_view->details().isEmpty()) {
        rebuild();
        return;
    }
    m_tree->viewport()->update();
    m_footer->update();
}

void Grid::sourceRowChanged(int row)
{
    const QModelIndex first = m_model->recordIndex(row, 0);
    if (first.isValid())
        emit m_model->dataChanged(first, first.siblingAtColumn(m_model->columnCount() - 1));
    m_tree->viewport()->update();
    m_footer->update();
}

bool Grid::moveToNextCell(bool backwards)
{
    const QModelIndex next = m_tree->nextCell(m_tree->currentIndex(), backwards);
    if (!next.isValid()) {
        m_tree->m_noRecordFollows = m_tree->m_noRecordFollows || !backwards;
        return false;
    }
    m_tree->setCurrentIndex(next);
    return true;
}

bool Grid::keyPressed(QKeyEvent *event)
{
    if (!m_view)
        return false;
    const QModelIndex current = m_tree->currentIndex();
    const Node *node = m_model->node(current);
    GridColumn *column = focusedColumn();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    bool handled = false;
    const bool done = guarded([&] {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (modifiers == Qt::NoModifier && node && (node->kind == Kind::Group || m_model->hasChildren(current))) {
                if (node->kind == Kind::Group)
                    m_tree->setExpanded(current, event->key() == Qt::Key_Right);
                else
                    setRecordExpanded(node->view, node->sourceRow, event->key() == Qt::Key_Right);
                handled = true;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (node && node->kind == Kind::NewItem) {
                insertRecord();
                handled = true;
            } else if (focusedView()->enterMovesToNextCell()) {
                moveToNextCell(modifiers & Qt::ShiftModifier);
                handled = true;
            }
            break;
        case Qt::Key_Insert:
            if (modifiers == Qt::NoModifier && m_view->isEditable() && m_view->allowInsert()) {
                insertRecord();
                handled = true;
            }
            break;
        case Qt::Key_Delete:
            if (modifiers == Qt::ControlModifier && m_view->isEditable() && m_view->allowDelete() && node &&
                node->kind == Kind::Record && node->view == m_view) {
                deleteRecord();
                handled = true;
            }
            break;
        case Qt::Key_F3:
            if (column && column->editor() == ColumnEditor::Button) {
                if (column->isButtonEnabled() && !node->view->isRecordReadOnly(node->sourceRow))
                    emit column->buttonClicked(node->sourceRow);
                handled = true;
            }
            break;
        case Qt::Key_Space:
            if (column && column->editor() == ColumnEditor::CheckBox && m_model->isEditable(node, column)) {
                toggleCheck(current);
                handled = true;
            }
            break;
        default: break;
        }
    });
    return handled || !done;
}

// A tick is a typed value (the column's validate handler may refuse it, and the box stays as it was) that
// is posted at once.
void Grid::toggleCheck(const QModelIndex &index)
{
    const Node *node = m_model->node(index);
    GridColumn *column = m_model->columnAt(index);
    if (!node || !column || !m_model->isEditable(node, column))
        return;
    GridSource *source = node->view->source();
    const bool checked = column->isChecked(source->editText(node->sourceRow, column->fieldIndex()));
    m_model->writeCell(node, column, checked ? column->uncheckedValue() : column->checkedValue());
    source->post();
}

void Grid::insertRecord()
{
    GridSource *source = m_view->source();
    if (!source || !m_view->isEditable() || !m_view->allowInsert() || !source->canModify())
        return;
    source->appendRow();
    syncToSources();
    editFocusedCell();
}

void Grid::deleteRecord()
{
    const Node *node = m_model->node(m_tree->currentIndex());
    if (!node || node->kind != Kind::Record || !Dialogs::confirm(deleteQuestion()))
        return;
    GridSource *source = m_view->source();
    if (source->currentRow() != node->sourceRow)
        source->setCurrentRow(node->sourceRow);
    source->deleteRow();
}

void Grid::editFocusedCell()
{
    m_follower.catchUp();
    QModelIndex current = m_tree->currentIndex();
    if (!current.isValid())
        return;
    if (!(current.flags() & Qt::ItemIsEditable)) {
        for (int column = 0; column < m_model->columnCount(); ++column)
            if (current.siblingAtColumn(column).flags() & Qt::ItemIsEditable) {
                current = current.siblingAtColumn(column);
                m_tree->setCurrentIndex(current);
                break;
            }
    }
    if (current.flags() & Qt::ItemIsEditable)
        m_tree->edit(current);
}

bool Grid::isEditing() const
{
    m_follower.catchUp();
    return m_tree->isEditing();
}

void Grid::clicked(const QModelIndex &index)
{
    const Node *node = m_model->node(index);
    if (!node)
        return;
    if (node->kind == Kind::NewItem) {
        // Unless the row that the click left was refused and stays in edit.
        if (!m_view->source() || !m_view->source()->isEditing())
            insertRecord();
        return;
    }
    GridColumn *column = m_model->columnAt(index);
    if (node->kind != Kind::Record || !column)
        return;
    switch (column->editor()) {
    case ColumnEditor::CheckBox: toggleCheck(index); break;
    case ColumnEditor::Hyperlink: emit column->hyperlinkClicked(node->sourceRow); break;
    case ColumnEditor::PopupMemo:
        if (!m_model->isEditable(node, column)) {
            const int field = column->fieldIndex();
            showMemoPopup(m_tree->viewport(), cellRect(index),
                          field < 0 ? QString() : node->view->source()->editText(node->sourceRow, field),
                          column->popupWidth(), true, {});
        }
        break;
    default: break;
    }
}

void Grid::doubleClicked(const QModelIndex &index)
{
    const Node *node = m_model->node(index);
    if (!node || node->kind != Kind::Record)
        return;
    // A handler may rebuild the tree (a list read again), which frees the node: keep what the signals carry.
    GridView *view = node->view;
    const int row = node->sourceRow;
    GridColumn *column = m_model->columnAt(index);
    emit view->cellDoubleClicked(row, column);
    emit recordDoubleClicked(view, row);
}

void Grid::leaveLastRecord()
{
    guarded([this] {
        m_tree->commitOpenEditor();
        const Node *node = m_model->node(m_tree->currentIndex());
        if (!node || node->kind != Kind::Record)
            return;
        if (GridSource *source = node->view->source(); source && node->view->isEditable() && source->isEditing())
            source->leaveRow();
    });
}

void Grid::commitInput()
{
    m_tree->commitOpenEditor();
}

void Grid::postPendingRow()
{
    GridView *posting = nullptr;
    try {
        m_tree->commitOpenEditor();
        // The deepest levels first: a detail row belongs to the master row above it.
        QList<GridView *> views = levels();
        std::reverse(views.begin(), views.end());
        for (GridView *view : std::as_const(views)) {
            GridSource *source = view->source();
            if (!source || !view->isEditable() || !source->isEditing())
                continue;
            posting = view;
            source->post();
        }
    } catch (...) {
        // The refused text's editor, or the refused row.
        if (m_tree->isEditing() && m_tree->m_editor) {
            revealAndFocus(m_tree->m_editor);
        } else {
            if (posting && posting != m_view && posting->source())
                focusRecord(posting, posting->source()->currentRow());
            else
                syncToSources();
            revealAndFocus(m_tree);
        }
        throw;
    }
}

QRect Grid::cellRect(const QModelIndex &index) const
{
    const Node *node = m_model->node(index);
    if (node && node->kind == Kind::Record && node->view != m_view)
        return m_tree->detailCellRect(index);
    return m_tree->visualRect(index);
}

QRect Grid::cellRect(GridView *view, int row, GridColumn *column) const
{
    const QModelIndex record = m_model->findRecord(view, row);
    const int at = int(m_model->columnsOf(m_model->node(record)).indexOf(column));
    return record.isValid() && at >= 0 ? cellRect(record.siblingAtColumn(at)) : QRect();
}

void Grid::focusInEvent(QFocusEvent *event)
{
    focusEntered();
    QWidget::focusInEvent(event);
}

} // namespace zelta::widgets

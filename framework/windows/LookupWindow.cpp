/*
 * Builds the frame of a modal lookup: a tool bar, a panel for the search controls and a read-only
 * grid over DataSource1. Whenever the source reports an open dataset, showFieldsInGrid fits the
 * grid's columns to its fields. Buttons, menu items, a double click and the previewed keys
 * converge on B_OKClick or B_CancelaClick, which set the modal result and so close the window. A
 * descendant calls setSearchArea to give Enter a second meaning inside its search controls.
 */
#include "framework/windows/LookupWindow.h"

#include "framework/windows/ToolPanel.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Keyboard.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace zelta::windows {

namespace {

// Room for the longer of the title and the field's text, within sensible bounds.
// A column as wide as its field's characters, within 48 pixels and 64 characters: a long text (an
// observation) shows enough of itself to tell two rows apart.
int columnWidth(const QWidget *grid, const data::Field &field)
{
    // With characters 7 pixels wide, a field of 30 gives 7 * 30 + 12 = 222 pixels, one of 2 with a
    // short title is raised to 48, and one of 200 stops at 7 * 64 + 12 = 460. A field without a
    // positive size counts as 10 characters.
    const int character = grid->fontMetrics().averageCharWidth();
    const int characters = std::max(int(field.displayName().size()), field.size() > 0 ? field.size() : 10);
    return std::clamp(character * characters + 12, 48, character * 64 + 12);
}

} // namespace

LookupWindow::LookupWindow(QWidget *parent, const QString &searchCaption) : Form(parent)
{
    setWindowTitle(QStringLiteral("Pesquisa "));
    setMinimumSize(720, 400); // room for the search panel on one line
    // The cast relies on the Form constructor having installed a QVBoxLayout.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());

    using W = LookupWindow;
    widgets::LayoutBuilder ui(this);
    ToolBar1 = buildToolPanel(this).ToolBar1;
    B_OK = ui.button(ToolBar1, "B_OK", {"&OK"}, {}, Glyph::Ok, &W::B_OKClick);
    B_Cancela = ui.button(ToolBar1, "B_Cancela", {"&Cancela"}, {}, Glyph::Cancel, &W::B_CancelaClick);
    B_Tabela = ui.button(ToolBar1, "B_Tabela", {"&Tabela"}, {});
    B_Tabela->hide();

    Panel1 = widgets::panel(this, "Panel1", Qt::Horizontal);

    DataSource1 = ui.component<data::DataSource>("DataSource1");
    DBGrid1 = new widgets::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    QFont titleFont = DBGrid1->tree()->header()->font();
    titleFont.setBold(true);
    DBGrid1->tree()->header()->setFont(titleFont);
    layout->addWidget(DBGrid1, 1);
    // A grid without columns of its own shows every field of its data.
    connect(DataSource1, &data::DataSource::stateChanged, this, [this] {
        // A closing dataset is ignored, so the columns stay as they are until the next one opens.
        if (DataSource1->dataSet() && DataSource1->dataSet()->isActive())
            showFieldsInGrid();
    });

    PopupMenu1 = widgets::popupMenu(this, "PopupMenu1");
    Pesquisar1 = ui.item(PopupMenu1, "Pesquisar1", {searchCaption}, Qt::Key_F3, &W::Pesquisar1Click);
    ui.separator(PopupMenu1, "N1");
    OK1 = ui.item(PopupMenu1, "OK1", {"OK"}, Qt::Key_Return, &W::OK1Click);
    Cancela1 = ui.item(PopupMenu1, "Cancela1", {"Cancela"}, Qt::Key_Escape, &W::Cancela1Click);
    attachMenu(this, PopupMenu1);
    attachMenu(DBGrid1->tree(), PopupMenu1);

    ui.bind(DBGrid1, &widgets::Grid::recordDoubleClicked, &W::DBGrid1DblClick);
    ui.bind(DBGrid1, &widgets::DataGrid::titleClicked, &W::DBGrid1TitleClick);

    ui.bind(OnShow, &W::FormShow);
    // The previewed keys trigger the menu's own actions in keyDown, so a key and its menu item run
    // the same handler.
    auto *keys = new widgets::KeyPreview(this);
    keys->onKeyDown = [this](int &key, Qt::KeyboardModifiers) { keyDown(key); };
}

// At least room for the search panel, and wide enough for every column of the query shown.
QSize LookupWindow::sizeHint() const
{
    // expandedTo takes the larger value in each direction: contents asking for 900 by 300 give 900
    // by 440.
    return Form::sizeHint().expandedTo({760, 440});
}

void LookupWindow::B_OKClick()
{
    setModalResult(widgets::ModalResult::Ok);
}

void LookupWindow::B_CancelaClick()
{
    setModalResult(widgets::ModalResult::Cancel);
}

void LookupWindow::DBGrid1DblClick()
{
    B_OKClick();
}

void LookupWindow::OK1Click()
{
    B_OKClick();
}

void LookupWindow::Cancela1Click()
{
    B_CancelaClick();
}

void LookupWindow::attachMenu(QWidget *control, QMenu *menu)
{
    // Qt emits customContextMenuRequested only under this policy. The point arrives in the
    // control's coordinates, hence the mapping to the screen before the menu pops up.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, menu,
            [control, menu](const QPoint &at) { menu->popup(control->mapToGlobal(at)); });
}

// Without an area, Enter means OK everywhere. With one, `enterSearch` must be a valid action,
// because keyDown triggers it without a check.
void LookupWindow::setSearchArea(QWidget *area, QAction *enterSearch)
{
    m_searchArea = area;
    m_enterSearch = enterSearch;
}

void LookupWindow::showFieldsInGrid()
{
    data::DataSet *dataSet = DataSource1->dataSet();
    const QList<widgets::GridColumn *> columns = DBGrid1->columns();
    const int fields = dataSet ? dataSet->fieldCount() : 0;
    // Columns and fields are paired by position, up to the longer of the two lists. With 5 columns
    // and 3 fields, the first three are set to the new fields and the last two hidden; with 2
    // columns and 4 fields, two are added.
    for (int i = 0; i < std::max(fields, int(columns.size())); ++i) {
        if (i >= fields) {
            // Hidden rather than removed, so a later query with more fields can use the column
            // again.
            columns[i]->setVisible(false);
            continue;
        }
        const data::Field &field = dataSet->field(i);
        // `columns` was read before the loop and does not grow with addColumn, so it is indexed
        // only below its own size.
        widgets::GridColumn *column = i < columns.size() ? columns[i] : DBGrid1->addColumn(field.fieldName(), {});
        column->setObjectName(DBGrid1->objectName() + field.fieldName());
        column->setFieldName(field.fieldName());
        column->setWidth(columnWidth(DBGrid1, field));
        column->setCaption(field.displayName()); // after the width: the column widens to show its caption whole
        // Needed for a reused column that an earlier, narrower query or a descendant had hidden.
        column->setVisible(true);
    }
}

void LookupWindow::keyDown(int &key)
{
    QAction *item = nullptr;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget *focus = QApplication::focusWidget();
        // isAncestorOf does not count the widget itself, hence the separate comparison. With no
        // focused widget, Enter falls to OK1.
        const bool inSearchArea = m_searchArea && focus && (focus == m_searchArea || m_searchArea->isAncestorOf(focus));
        item = inSearchArea ? m_enterSearch : OK1;
        break;
    }
    case Qt::Key_F3: item = Pesquisar1; break;
    case Qt::Key_Escape: item = Cancela1; break;
    // Other keys return here unchanged and go on to the focused control.
    default: return;
    }
    item->trigger();
    // Clearing the key marks it as used, so the focused control does not act on it as well.
    key = 0;
}

} // namespace zelta::windows

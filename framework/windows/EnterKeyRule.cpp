#include "framework/windows/EnterKeyRule.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Keyboard.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace zelta::windows {
namespace {

// The data grid the focused widget belongs to (the focus sits in the grid's inner view).
widgets::DataGrid *gridOf(QWidget *focus)
{
    for (QWidget *widget = focus; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (auto *grid = qobject_cast<widgets::DataGrid *>(widget))
            return grid;
    return nullptr;
}

// A view grid whose focused view moves Enter from cell to cell keeps the key.
bool viewGridKeepsEnter(QWidget *focus)
{
    for (QWidget *widget = focus; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (auto *grid = qobject_cast<widgets::Grid *>(widget)) {
            const widgets::GridView *view = grid->focusedView() ? grid->focusedView() : grid->rootView();
            return view && view->enterMovesToNextCell();
        }
    return false;
}

bool isMemo(QWidget *focus)
{
    return qobject_cast<QPlainTextEdit *>(focus) || qobject_cast<QTextEdit *>(focus);
}

void nextColumn(widgets::DataGrid &grid)
{
    const int index = grid.selectedIndex();
    grid.setSelectedIndex(index < grid.fieldCount() - 1 ? index + 1 : 0);
}

} // namespace

void enterKeyRule(QWidget *window, QChar &key, EnterVariant variant)
{
    if (key != QChar(u'\r'))
        return;
    QWidget *focus = window->focusWidget();
    if (variant == EnterVariant::Tolerant && !focus)
        return;
    if (widgets::DataGrid *grid = gridOf(focus)) {
        nextColumn(*grid);
        return;
    }
    if (viewGridKeepsEnter(focus))
        return;
    if (variant == EnterVariant::WithMemo && isMemo(focus))
        return;
    key = QChar();
    if (variant != EnterVariant::Tolerant) {
        widgets::focusNextControl(window);
        return;
    }
    try {
        widgets::focusNextControl(window);
    } catch (...) {
        // Variant C drops any error of the focus move.
    }
}

} // namespace zelta::windows

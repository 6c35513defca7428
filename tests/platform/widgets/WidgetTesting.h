// Input for widget tests: real key and mouse events sent to widgets, and a shown, active window so that
// focus changes deliver their events on the offscreen platform.
#pragma once

#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/ScriptedResponder.h"
#include "platform/widgets/UserInput.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

namespace zelta::widgets::test {

inline void keyClick(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Types `text` character by character, as the keyboard would.
inline void keyClicks(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        const int key = c.isLetter()  ? int(c.toUpper().unicode())
                        : c.isDigit() ? Qt::Key_0 + c.digitValue()
                                      : int(c.unicode());
        keyClick(widget, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

inline void mouseClick(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, modifiers);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, modifiers);
    QApplication::sendEvent(widget, &release);
}

inline void mouseDoubleClick(QWidget *widget, QPoint at)
{
    mouseClick(widget, at);
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Shows the window and makes it the active one, so that setFocus() delivers focus events.
inline void activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

// Moves the focus as the user would, delivering focus-out and focus-in events; then runs what the focus
// change queued (a refused exit puts the focus back that way).
inline void focus(QWidget *widget)
{
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// Types `text` into the cell of `column` in the current record of its view (the root view or a detail
// level), as a user does: the grid takes the focus, the cell opens its editor and the text is typed over
// what it holds; Enter ends the edit when `enter`. Returns the editor, or nullptr when the cell opened
// none (a read-only cell).
inline QWidget *typeIntoCell(Grid &grid, GridColumn *column, const QString &text, bool enter = true)
{
    user::focus(grid.tree());
    grid.focusRecord(column->view(), column->view()->focusedRow(), column);
    grid.editFocusedCell();
    QWidget *editor = grid.window()->focusWidget(); // also in a window the platform has not activated
    if (!grid.isEditing() || grid.focusedColumn() != column || !editor || editor == grid.tree())
        return nullptr;
    user::replaceText(editor, text);
    if (enter) {
        user::pressKey(editor, Qt::Key_Return);
        QApplication::processEvents(); // the view ends an edit on Enter once the editor has seen the key
    }
    return editor;
}

// The rows the grid shows that carry a level of their own across the whole row (a detail level's caption,
// records and footer, a group) but are drawn cell by cell, each cell then painting the level from its own
// left edge: the texts of the rows so drawn.
inline QStringList rowsDrawnCellByCell(Grid &grid)
{
    QTreeView *tree = grid.tree();
    QStringList garbled;
    for (QModelIndex row = grid.model()->index(0, 0); row.isValid(); row = tree->indexBelow(row))
        if (GridModel::isSpanned(grid.model()->node(row)) && !tree->isFirstColumnSpanned(row.row(), row.parent()))
            garbled << row.data().toString();
    return garbled;
}

// A scripted responder whose failures are test failures.
class Responder : public ScriptedResponder
{
public:
    Responder()
    {
        setFailureHandler([](const QString &failure) { ADD_FAILURE() << failure.toStdString(); });
    }
};

} // namespace zelta::widgets::test

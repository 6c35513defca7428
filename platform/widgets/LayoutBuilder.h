// Builder helpers with which a window is written as its list of components: panels, a tool bar of flat
// buttons with captions under their glyphs and hints, popup menus whose shortcuts act where the menu is
// attached, page controls with tab pages, labels and labelled editors. Every helper gives the component
// its system name as Qt object name and places it in its parent's layout (before a trailing stretch).
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QString>

#include <utility>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zelta::widgets {

// Adds `widget` to the layout of `parent`, if it has one, before a trailing stretch; `stretch` as in
// QBoxLayout (1 for the control that takes the remaining room).
void place(QWidget *parent, QWidget *widget, int stretch = 0);

// Creates a `T` named `name` in `parent` and places it.
template<typename T, typename... Args>
T *make(QWidget *parent, const QString &name, Args &&...args)
{
    T *widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    place(parent, widget);
    return widget;
}

// A panel whose children stack in `orientation`; `stretch` 1 takes the remaining room of its parent.
QFrame *panel(QWidget *parent, const QString &name, Qt::Orientation orientation = Qt::Vertical, int stretch = 0);
// A horizontal bar of tool buttons (white); buttons added later line up from the left.
QFrame *toolBar(QWidget *parent, const QString &name);
// A flat speed button: caption under the glyph, `hint` as tool tip.
QToolButton *toolButton(QWidget *toolBar, const QString &name, const QString &caption, const QString &hint = {},
                        const QIcon &glyph = {});
// The thin divider between groups of tool buttons.
QFrame *toolSeparator(QWidget *toolBar, const QString &name);
// A horizontal line, as under the tool bar.
QFrame *bevel(QWidget *parent, const QString &name);

QMenu *popupMenu(QWidget *owner, const QString &name);
// A menu item; its shortcut acts wherever the menu is attached (see attachPopupMenu).
QAction *menuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut = {});
QAction *menuSeparator(QMenu *menu, const QString &name);
// `menu` opens on a right click in `control`, and its items' shortcuts act while the focus is in
// `control` or any of its children (the window itself: anywhere in the window). Items added later follow.
void attachPopupMenu(QWidget *control, QMenu *menu);

// The small lookup button beside a code edit; F3 in `edit` presses it (only while it is enabled, unless
// `alsoWhenDisabled`).
QToolButton *lookupButton(QWidget *parent, const QString &name, QWidget *edit, bool alsoWhenDisabled = false);

QTabWidget *pageControl(QWidget *parent, const QString &name, int stretch = 1);
// A tab page with a vertical layout.
QWidget *tabPage(QTabWidget *pages, const QString &name, const QString &caption);
void setTabPageVisible(QWidget *page, bool visible);
bool isTabPageVisible(const QWidget *page);

QLabel *label(QWidget *parent, const QString &name, const QString &caption);
// A caption over an editor, as one cell placed in `parent` (typically a horizontal panel: a row of
// editors). Returns the cell, into which the editor goes. `width` > 0 fixes the editor's width.
QWidget *captionCell(QWidget *parent, const QString &caption, int width = -1);
void setCaptionBuddy(QWidget *cell, QWidget *editor);
// Creates a `T` named `name` under `caption` in `parent` (see captionCell) and returns it.
template<typename T>
T *labelled(QWidget *parent, const QString &name, const QString &caption, int width = -1)
{
    QWidget *cell = captionCell(parent, caption, width);
    T *editor = make<T>(cell, name);
    setCaptionBuddy(cell, editor);
    if (width > 0)
        editor->setFixedWidth(width);
    return editor;
}

} // namespace zelta::widgets

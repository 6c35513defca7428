// A window's controls as a user meets them: found by name, with what each shows (its kind, text,
// whether it is enabled and visible), and the whole tree of a window's named controls, which scripted
// sessions print where a step fails.
#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace zelta::widgets {

// The control, action or grid column named `name` in `window`; the controls of other windows it owns
// are theirs, not its (the items of its popup menus are its). nullptr when none has the name.
QObject *findControl(QWidget *window, const QString &name);

// Why a user cannot act on `control` now: "disabled", "hidden", or empty when they can.
QString unusableReason(const QObject *control);

// The text the control shows: an edit's displayed text (a password edit shows its mask), a combo's
// chosen item, a radio group's chosen caption, a button's or tab's caption without its accelerator,
// a grid's focused cell, a window's title.
QString shownText(const QObject *control);

// The control's class without its namespace ("Edit", "QToolButton").
QString controlKind(const QObject *control);

// The named controls of `window`, one line each, indented by nesting: name, kind, shown text, state.
QStringList controlTree(QWidget *window);

} // namespace zelta::widgets

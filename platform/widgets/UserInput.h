// Acting on controls as a user does: a click that focuses what a click focuses, keystrokes with their
// text, text replaced by typing it, leaving a control for the next one, items picked from a list. Every
// action goes through the controls' own event handlers, so key previews, shortcuts, masks, letter case,
// key filters, exit steps and click handlers run as they do for a user.
#pragma once

#include <QString>

class QAbstractItemView;
class QObject;
class QWidget;

namespace zelta::widgets::user {

// Presses and releases `key` (with its modifiers) in `target`; the event carries the text the key types.
void pressKey(QWidget *target, QKeyCombination key);
// Types `text` one keystroke per character ('\n' is Enter).
void typeText(QWidget *target, const QString &text);

// Focuses `control` as a click into it does: the control that had the focus runs its exit step.
void focus(QWidget *control);
// Focuses `control`, selects its text and types `text` over it (an empty text erases it). Works on edits,
// memos and free-text combo boxes; false for any other control.
bool replaceText(QWidget *control, const QString &text);
// The focus moves on from `control` to the next control of its window, as Tab does.
void leave(QWidget *control);

// Clicks a button (focusing it first when a click focuses it) or triggers an action.
void click(QObject *control);
// Clicks the current cell of an item view with the mouse (scrolled into sight first); false when it has none.
bool clickCurrentCell(QAbstractItemView *view);
// Double-clicks the current cell of an item view with the mouse (scrolled into sight first): the first click
// acts as a click does; false when it has none.
bool doubleClickCurrentCell(QAbstractItemView *view);
// Double-clicks a control at its centre with the mouse, focusing it first when a click focuses it.
void doubleClick(QWidget *control);
// Picks the item captioned `text` of a combo box (from its opened drop-down list, with Enter) or a radio
// group; false when it has no such item.
bool choose(QWidget *control, const QString &text);

} // namespace zelta::widgets::user

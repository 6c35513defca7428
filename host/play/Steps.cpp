/*
 * Turns the steps of a play script into simulated user input on, or comparisons against, the
 * controls of the active window. A table near the end ties the words of a step to an argument
 * check, which sees only the arguments, and to a handler, which gets the Player and the step.
 * Handlers find their control through named() or usable(), whose reason for finding none becomes
 * the failure text. They index step.arguments without testing its size, so the count and the check
 * in the table must have passed first. What outlasts a step, such as the timeout or a queued
 * answer, is handed to the Player.
 */
#include "host/play/Steps.h"

#include "host/play/GridRecords.h"
#include "host/play/Player.h"
#include "host/play/Replies.h"
#include "host/play/Script.h"
#include "platform/db/Session.h"
#include "platform/db/TsvRows.h"
#include "platform/sql/Translator.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/ControlTree.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/Screenshot.h"
#include "platform/widgets/UserInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeView>

namespace zelta::host::play {
namespace {

using Outcome = StepOutcome;

// ---- finding the control a step names ----

// A control a step looked for, or why it has none.
template<typename T> struct Found
{
    // Not owned. Null means the lookup failed, and `why` then holds the reason; a found control
    // comes with an empty `why`.
    T *control = nullptr;
    QString why;

    explicit operator bool() const { return control != nullptr; }
    T *operator->() const { return control; }
    Outcome failed() const { return Outcome::failed(why); }
};

// With T = QObject any object qualifies and comes back without a cast, so for that kind only
// `fits` can refuse it in named().
template<typename T> T *ofKind(QObject *object)
{
    if constexpr (std::is_same_v<T, QObject>)
        return object;
    else
        return qobject_cast<T *>(object);
}

// The object of kind T named `name` in the active window; `fits`, when given, narrows the kind further.
template<typename T>
Found<T> named(Player &player, const QString &name, const char *kind, bool (*fits)(QObject *) = nullptr)
{
    // A missing window gets a reason of its own, so that a step run too early is not mistaken for
    // a misspelt control name.
    QWidget *window = player.activeWindow();
    if (!window)
        return {nullptr, QStringLiteral("no window is active")};
    QObject *object = widgets::findControl(window, name);
    if (!object)
        return {nullptr, QStringLiteral("the window %1 has no control named %2").arg(window->objectName(), name)};
    T *control = ofKind<T>(object);
    // A wrong class and a refusal by `fits` give the same message, which names the kind found and
    // the kind wanted. All its places are filled by one arg() call, so a name that itself holds
    // "%2" is not expanded a second time.
    if (!control || (fits && !fits(object)))
        return {nullptr,
                QStringLiteral("%1 is a %2, not %3").arg(name, widgets::controlKind(object), QLatin1String(kind))};
    return {control, {}};
}

// The same, when a user can act on it now (it is enabled and shown).
template<typename T>
Found<T> usable(Player &player, const QString &name, const char *kind, bool (*fits)(QObject *) = nullptr)
{
    Found<T> found = named<T>(player, name, kind, fits);
    if (found) {
        // An empty reason means the control can be used. Otherwise the control is dropped from the
        // result, so a handler that tests only the Found cannot act on it by mistake.
        if (const QString reason = widgets::unusableReason(found.control); !reason.isEmpty())
            return {nullptr, QStringLiteral("%1 is %2").arg(name, reason)};
    }
    return found;
}

// For click(), which looks up a plain QObject because a QAction is not a widget and shares no
// narrower base with the other two.
bool isButtonActionOrGrid(QObject *object)
{
    return qobject_cast<QAbstractButton *>(object) || qobject_cast<QAction *>(object) ||
           qobject_cast<widgets::Grid *>(object);
}

bool isChoiceControl(QObject *object)
{
    return qobject_cast<QComboBox *>(object) || qobject_cast<widgets::RadioGroup *>(object);
}

// expectEnabledState() relies on this test: whatever passes and is not a QAction is a widget, and
// is cast to QWidget without another check.
bool isControlOrAction(QObject *object)
{
    return object->isWidgetType() || qobject_cast<QAction *>(object);
}

// ---- argument checks, made before anything runs ----

std::optional<int> wholeNumber(const QString &text)
{
    // Text that is no number, or one too large for an int, clears `ok`. So "12x", "-1" and
    // "99999999999" all give nothing, while "0" gives 0.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

// Like the other checks, returns the complaint, or an empty string when there is none. Scripts
// count rows from 1, and row() subtracts 1 without testing again, so 0 has to be refused here.
QString checkRowNumber(const QStringList &arguments)
{
    const std::optional<int> row = wholeNumber(arguments[1]);
    return row && *row >= 1 ? QString() : QStringLiteral("the row is a number from 1, not \"%1\"").arg(arguments[1]);
}

// Unlike a row number, a count may be 0: that is how a script expects an empty grid.
QString checkRowCount(const QStringList &arguments)
{
    return wholeNumber(arguments[1]) ? QString()
                                     : QStringLiteral("the row count is a number, not \"%1\"").arg(arguments[1]);
}

// The longest wait a step may be given: an hour.
constexpr double MaxTimeoutSeconds = 3600;

QString checkSeconds(const QStringList &arguments)
{
    bool ok = false;
    const double seconds = arguments[0].toDouble(&ok);
    // Written as conditions that must hold, so that "nan", for which every comparison is false, is
    // refused along with zero, negative numbers and "inf".
    return ok && seconds > 0 && seconds <= MaxTimeoutSeconds
               ? QString()
               : QStringLiteral("the timeout is a number of seconds up to %1, not \"%2\"")
                     .arg(MaxTimeoutSeconds)
                     .arg(arguments[0]);
}

// The case must match, so "On" is refused. check() takes anything but "on" as off, and depends on
// this test for that.
QString checkOnOff(const QStringList &arguments)
{
    return arguments[1] == QLatin1String("on") || arguments[1] == QLatin1String("off")
               ? QString()
               : QStringLiteral("the state is on or off, not \"%1\"").arg(arguments[1]);
}

// Key names as Qt writes them, and a few spelled out. Enter is the keyboard's main Enter key (Qt's Return),
// which the windows' rules and shortcuts answer to.
QKeyCombination keyOf(const QString &name)
{
    QString text = name;
    const std::pair<const char *, const char *> aliases[] = {{"Enter", "Return"}, {"Delete", "Del"},
                                                             {"Insert", "Ins"},   {"Escape", "Esc"},
                                                             {"PageUp", "PgUp"},  {"PageDown", "PgDown"}};
    // The pattern replaces a name only as a whole word at the end of the text, where the key
    // stands after its modifiers: "Ctrl+Enter" becomes "Ctrl+Return" and "Shift+PageDown" becomes
    // "Shift+PgDown". The case must match.
    for (const auto &[alias, qtName] : aliases)
        text.replace(QRegularExpression(QStringLiteral("\\b%1$").arg(QLatin1String(alias))), QLatin1String(qtName));
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // Qt also reads several key presses from one text, such as "Ctrl+K, Ctrl+C", and an empty text
    // gives none. A step presses one combination, so any count but 1 is reported as unknown.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return QKeyCombination(Qt::Key_unknown);
    return sequence[0];
}

// Uses the same conversion as key(), so a name accepted here is one that key() can press.
QString checkKey(const QStringList &arguments)
{
    return keyOf(arguments[0]).key() == Qt::Key_unknown ? QStringLiteral("unknown key \"%1\"").arg(arguments[0])
                                                        : QString();
}

QString checkSelect(const QStringList &arguments)
{
    // Blanks and one opening bracket may come before the word, and \b keeps "SELECTED" from
    // matching. Only the start of the query is looked at; expectSql() asks the translator for the
    // kind of the whole statement before it runs.
    static const QRegularExpression query(QStringLiteral("^\\s*\\(?\\s*(SELECT|WITH)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return query.match(arguments[0]).hasMatch() ? QString() : QStringLiteral("runs only SELECT statements");
}

QString checkFileName(const QStringList &arguments)
{
    // No slash and no leading dot can match, so "a/b" and "../a" are refused and shot() writes
    // directly into the screenshot directory.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*$"));
    return name.match(arguments[0]).hasMatch()
               ? QString()
               : QStringLiteral("the picture's name is a plain file name, not \"%1\"").arg(arguments[0]);
}

// ---- the steps ----

Outcome waitForWindow(Player &player, const ScriptStep &step)
{
    // Compares before looking at the time, so a window that is there at the last attempt still
    // counts. This is the one handler that answers waiting(), and so the one that is run again for
    // the same step.
    const QWidget *window = player.activeWindow();
    if (window && window->objectName() == step.arguments[0])
        return Outcome::held();
    if (!player.timedOut())
        return Outcome::waiting();
    // Reached only after the timeout; the reason names the window that was active instead, often a
    // message or dialog the script did not expect.
    return Outcome::failed(window ? QStringLiteral("the active window is %1").arg(window->objectName())
                                  : QStringLiteral("no window is active"));
}

Outcome setTimeout(Player &player, const ScriptStep &step)
{
    // Seconds become whole milliseconds, rounded to the nearest: "1.5" gives 1500. checkSeconds()
    // has already limited the value, to 3600000 at most.
    player.setTimeout(std::chrono::milliseconds(qRound64(step.arguments[0].toDouble() * 1000)));
    return Outcome::held();
}

Outcome click(Player &player, const ScriptStep &step)
{
    // A disabled or hidden target fails the step here, before any input is sent.
    const Found<QObject> target =
        usable<QObject>(player, step.arguments[0], "a button, action or grid", isButtonActionOrGrid);
    if (!target)
        return target.failed();
    // A grid is clicked on its current cell, the new-item row included.
    if (auto *grid = qobject_cast<widgets::Grid *>(target.control)) {
        // The grid's input goes to its tree view, which must have the focus before the click, as
        // it would under a user's mouse.
        widgets::user::focus(grid->tree());
        if (!widgets::user::clickCurrentCell(grid->tree()))
            return Outcome::failed(QStringLiteral("%1 has no current cell").arg(step.arguments[0]));
        return Outcome::held();
    }
    widgets::user::click(target.control);
    return Outcome::held();
}

// A grid is double-clicked on its current cell (the first click acts as `click` does), any other control at
// its centre.
Outcome doubleClick(Player &player, const ScriptStep &step)
{
    // Looked up as a QWidget, so an action, which click() accepts, is refused here: it has no
    // place of its own to double-click.
    const Found<QWidget> target = usable<QWidget>(player, step.arguments[0], "a control");
    if (!target)
        return target.failed();
    if (auto *grid = qobject_cast<widgets::Grid *>(target.control)) {
        widgets::user::focus(grid->tree());
        if (!widgets::user::doubleClickCurrentCell(grid->tree()))
            return Outcome::failed(QStringLiteral("%1 has no current cell").arg(step.arguments[0]));
        return Outcome::held();
    }
    widgets::user::doubleClick(target.control);
    return Outcome::held();
}

// Knows single-line and multi-line edits. Any other control counts as writable, and type() then
// leaves it to replaceText() to refuse it.
bool isReadOnly(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->isReadOnly();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->isReadOnly();
    return false;
}

Outcome type(Player &player, const ScriptStep &step)
{
    const Found<QWidget> control = usable<QWidget>(player, step.arguments[0], "a control");
    if (!control)
        return control.failed();
    if (isReadOnly(control.control))
        return Outcome::failed(QStringLiteral("%1 is read-only").arg(step.arguments[0]));
    // What goes into a password edit stays out of the transcript.
    if (auto *edit = qobject_cast<QLineEdit *>(control.control); edit && edit->echoMode() != QLineEdit::Normal)
        player.showStepAs(QStringLiteral("type %1 (hidden)").arg(step.arguments[0]));
    // The transcript line of a password edit has been replaced by now, so it stays hidden even
    // when the typing fails. The failure text names the control and its kind, but not the text.
    if (!widgets::user::replaceText(control.control, step.arguments[1]))
        return Outcome::failed(QStringLiteral("%1 is a %2: nothing to type into")
                                   .arg(step.arguments[0], widgets::controlKind(control.control)));
    // Done only once the text is in; a control that took no text is not left by this step.
    widgets::user::leave(control.control);
    return Outcome::held();
}

// For the failure text of choose(): the items in their order, so that the script's author sees the
// spelling to use. Any other kind of widget gives an empty text.
QString itemsOf(QWidget *control)
{
    QStringList items;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    else if (auto *group = qobject_cast<widgets::RadioGroup *>(control))
        items = group->items();
    return items.join(QLatin1String(", "));
}

Outcome choose(Player &player, const ScriptStep &step)
{
    const Found<QWidget> control =
        usable<QWidget>(player, step.arguments[0], "a combo box or radio group", isChoiceControl);
    if (!control)
        return control.failed();
    if (!widgets::user::choose(control.control, step.arguments[1]))
        return Outcome::failed(QStringLiteral("%1 has no item \"%2\" (its items: %3)")
                                   .arg(step.arguments[0], step.arguments[1], itemsOf(control.control)));
    return Outcome::held();
}

Outcome check(Player &player, const ScriptStep &step)
{
    const Found<QAbstractButton> box = usable<QAbstractButton>(player, step.arguments[0], "a check box");
    if (!box)
        return box.failed();
    // QAbstractButton also covers ordinary push buttons, which have no checked state to compare.
    if (!box->isCheckable())
        return Outcome::failed(QStringLiteral("%1 cannot be checked").arg(step.arguments[0]));
    // A click toggles, so it is sent only when the state differs. "check NAME on" for a box that
    // is already on sends nothing, and no click handler of the window runs.
    if (box->isChecked() != (step.arguments[1] == QLatin1String("on")))
        widgets::user::click(box.control);
    return Outcome::held();
}

Outcome key(Player &player, const ScriptStep &step)
{
    QWidget *window = player.activeWindow();
    if (!window)
        return Outcome::failed(QStringLiteral("no window is active"));
    QWidget *focused = QApplication::focusWidget();
    // The widget with the focus may be missing or belong to another window; the key then goes to
    // the active window itself. keyOf() cannot give an unknown key here, as checkKey() has refused
    // those.
    widgets::user::pressKey(focused && focused->window() == window ? focused : window, keyOf(step.arguments[0]));
    return Outcome::held();
}

Outcome focus(Player &player, const ScriptStep &step)
{
    const Found<QWidget> control = usable<QWidget>(player, step.arguments[0], "a control");
    if (!control)
        return control.failed();
    // A compound control may refuse the focus itself but pass it to a child through its focus
    // proxy, so only a control without either is refused.
    if (control->focusPolicy() == Qt::NoFocus && !control->focusProxy())
        return Outcome::failed(QStringLiteral("%1 does not take the focus").arg(step.arguments[0]));
    widgets::user::focus(control.control);
    return Outcome::held();
}

// A tab page by its object name or its caption.
int pageOf(const QTabWidget *tabs, const QString &page)
{
    // The ampersand that marks a shortcut letter is removed from a copy of the caption, so
    // "&General" is found as "General". The first page that matches by name or caption wins; -1
    // means none does.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->objectName() == page || QString(tabs->tabText(i)).remove(u'&') == page)
            return i;
    return -1;
}

Outcome tab(Player &player, const ScriptStep &step)
{
    const Found<QTabWidget> tabs = usable<QTabWidget>(player, step.arguments[0], "a tab control");
    if (!tabs)
        return tabs.failed();
    const int page = pageOf(tabs.control, step.arguments[1]);
    if (page < 0)
        return Outcome::failed(QStringLiteral("%1 has no page %2").arg(step.arguments[0], step.arguments[1]));
    // A user cannot click a hidden or disabled tab, so both are refused before the index is set. A
    // page that is both is reported as hidden.
    if (!tabs->isTabVisible(page) || !tabs->isTabEnabled(page))
        return Outcome::failed(QStringLiteral("the page %1 is %2")
                                   .arg(step.arguments[1], tabs->isTabVisible(page) ? QStringLiteral("disabled")
                                                                                    : QStringLiteral("hidden")));
    tabs->setCurrentIndex(page); // as a click on its tab
    return Outcome::held();
}

Outcome row(Player &player, const ScriptStep &step)
{
    const Found<widgets::Grid> grid = usable<widgets::Grid>(player, step.arguments[0], "a grid");
    if (!grid)
        return grid.failed();
    // The records the root level shows after filtering. A grid without a root view counts as
    // empty, so any row number fails below.
    const QList<int> rows = grid->rootView() ? grid->rootView()->filteredRows() : QList<int>();
    const int wanted = step.arguments[1].toInt();
    if (wanted > rows.size())
        return Outcome::failed(QStringLiteral("%1 has %2 rows").arg(step.arguments[0]).arg(rows.size()));
    widgets::user::focus(grid->tree());
    // The script's number is a position among the filtered rows, not a record index: with filtered
    // rows 4, 7 and 9, row 2 focuses record 7. The number is at least 1 by checkRowNumber() and at
    // most the list's size by the test above.
    grid->focusRecord(rows[wanted - 1]);
    return Outcome::held();
}

// Moves the grid to the first record, of any level shown, whose column shows the text; the records above it
// are expanded, and every row is fetched first.
Outcome locate(Player &player, const ScriptStep &step)
{
    const Found<widgets::Grid> grid = usable<widgets::Grid>(player, step.arguments[0], "a grid");
    if (!grid)
        return grid.failed();
    widgets::GridView *root = grid->rootView();
    // Without a view or a data source there is nothing to search, which is reported apart from a
    // search that found no match.
    if (!root || !root->source())
        return Outcome::failed(QStringLiteral("%1 shows no records").arg(step.arguments[0]));
    // Filled in by locateRecord() for the failure text, where it tells a search of few records
    // from one of many.
    int searched = 0;
    if (!locateRecord(*grid.control, step.arguments[1], step.arguments[2], searched))
        return Outcome::failed(QStringLiteral("no record of %1 shows %2 in %3 (%4 records searched)")
                                   .arg(step.arguments[0], step.arguments[2], step.arguments[1])
                                   .arg(searched));
    return Outcome::held();
}

// Types `text` into the editor the grid opened: a drop-down picks the item, an edit takes keystrokes.
bool typeIntoCellEditor(QWidget *editor, const QString &text)
{
    // A drop-down that is not editable has no text field, so its text must be one of the items;
    // false then means there is no such item. An editable one is typed into like an edit.
    if (qobject_cast<QComboBox *>(editor) && !static_cast<QComboBox *>(editor)->isEditable())
        return widgets::user::choose(editor, text);
    return widgets::user::replaceText(editor, text);
}

Outcome cannotEdit(const ScriptStep &step)
{
    return Outcome::failed(
        QStringLiteral("the column %1 of %2 cannot be edited").arg(step.arguments[1], step.arguments[0]));
}

// A check box column is ticked with Space, as a user does; the text is on, off, or one of its values.
Outcome tickCell(widgets::Grid &grid, widgets::GridColumn &column, const ScriptStep &step)
{
    const QString &wanted = step.arguments[2];
    // The column's own values work as well as the words: if its unchecked value is N, then "off",
    // "N" and "n" all mean off. Text that is none of these fails instead of counting as off.
    const bool on = wanted == QLatin1String("on") || column.isChecked(wanted);
    if (!on && wanted != QLatin1String("off") && wanted.compare(column.uncheckedValue(), Qt::CaseInsensitive) != 0)
        return Outcome::failed(QStringLiteral("the column %1 is a check box: on, off, %2 or %3")
                                   .arg(step.arguments[1], column.checkedValue(), column.uncheckedValue()));
    // Reads the value of the focused row from the view, so focusCell() must have run first.
    const auto isOn = [&] {
        return column.isChecked(column.view()->value(column.view()->focusedRow(), &column).toString());
    };
    // Space toggles, so pressing it on a cell that is already right would undo it. As this comes
    // before the test for editing, a cell that cannot be edited still passes when it shows the
    // wanted state.
    if (isOn() == on)
        return Outcome::held();
    // Asks about the tree's current index, which focusCell() has just moved to this row and
    // column.
    if (!grid.model()->isEditable(grid.model()->node(grid.tree()->currentIndex()), &column))
        return cannotEdit(step);
    // Ticked as a user ticks: a tick the column refuses shows its message (for `expect message`) and stays.
    widgets::user::pressKey(grid.tree(), Qt::Key_Space);
    return Outcome::held();
}

// Any other column is edited through its editor, and Enter ends the edit.
Outcome editCell(widgets::Grid &grid, widgets::GridColumn &column, const ScriptStep &step)
{
    grid.editFocusedCell();
    QWidget *editor = QApplication::focusWidget();
    // The grid may open no editor, or be editing another column than the step names, and the text
    // must not end up there. The editor is known only as the widget with the focus, so that must
    // exist too.
    if (!grid.isEditing() || grid.focusedColumn() != &column || !editor) {
        // An edit that is open elsewhere is abandoned with Escape, so that it does not stay open
        // for the next step.
        if (editor && grid.isEditing())
            widgets::user::pressKey(editor, Qt::Key_Escape);
        return cannotEdit(step);
    }
    if (!typeIntoCellEditor(editor, step.arguments[2]))
        return Outcome::failed(
            QStringLiteral("the column %1 has no item \"%2\"").arg(step.arguments[1], step.arguments[2]));
    widgets::user::pressKey(editor, Qt::Key_Return);
    return Outcome::held();
}

// The cell of the grid's current row in the column a step names (its first two arguments), focused as a
// click into it does.
struct FocusedCell
{
    // Grid and column are set together or not at all; when they are null, `why` holds the reason.
    widgets::Grid *grid = nullptr;
    widgets::GridColumn *column = nullptr;
    QString why;

    explicit operator bool() const { return column != nullptr; }
};

// Shared by cell() and cellButton(). Every test comes before the first change of focus, so a step
// that names a wrong column leaves the grid where it was.
FocusedCell focusCell(Player &player, const ScriptStep &step)
{
    const Found<widgets::Grid> grid = usable<widgets::Grid>(player, step.arguments[0], "a grid");
    if (!grid)
        return {nullptr, nullptr, grid.why};
    // The cell of the focused record's level: the root's, or a detail level's that `locate` moved to.
    widgets::GridView *view = grid->focusedView();
    // Looked up in the focused level, as a detail level may have other columns than the root.
    // Without a focused view the column stays null and fails like an unknown or hidden one.
    widgets::GridColumn *column = view ? columnOf(view, step.arguments[1]) : nullptr;
    if (!column || !column->isVisible())
        return {nullptr, nullptr, QStringLiteral("%1 shows no column %2").arg(step.arguments[0], step.arguments[1])};
    if (view->focusedRow() < 0)
        return {nullptr, nullptr, QStringLiteral("%1 has no current row").arg(step.arguments[0])};
    widgets::user::focus(grid->tree());
    // Keeps the current row and level and moves only to the column.
    grid->focusRecord(view, view->focusedRow(), column);
    return {grid.control, column, {}};
}

Outcome cell(Player &player, const ScriptStep &step)
{
    const FocusedCell focused = focusCell(player, step);
    if (!focused)
        return Outcome::failed(focused.why);
    // A check box cell is toggled in place with a key, while other cells need an editor opened
    // first, so the two take separate paths.
    if (focused.column->editor() == widgets::ColumnEditor::CheckBox)
        return tickCell(*focused.grid, *focused.column, step);
    return editCell(*focused.grid, *focused.column, step);
}

// The button of a button column's cell (a lookup, a file chooser), pressed with F3 in the cell as the grid
// offers it on every row that is not read-only.
Outcome cellButton(Player &player, const ScriptStep &step)
{
    const FocusedCell focused = focusCell(player, step);
    if (!focused)
        return Outcome::failed(focused.why);
    if (focused.column->editor() != widgets::ColumnEditor::Button)
        return Outcome::failed(
            QStringLiteral("the column %1 of %2 has no button").arg(step.arguments[1], step.arguments[0]));
    // Asked of the grid again because FocusedCell carries only the grid and the column. The row is
    // the one focusCell() found, so it is not negative.
    widgets::GridView *view = focused.grid->focusedView();
    if (view->isRecordReadOnly(view->focusedRow()))
        return Outcome::failed(QStringLiteral("the current row of %1 is read-only").arg(step.arguments[0]));
    widgets::user::pressKey(focused.grid->tree(), Qt::Key_F3);
    return Outcome::held();
}

Outcome answer(Player &player, const ScriptStep &step)
{
    // Only queues the reply, together with the step's line, and holds at once, whether or not a
    // question ever comes.
    player.queueAnswer(step.line, step.arguments[0]);
    return Outcome::held();
}

// The expected text is written as the transcript shows messages: \n a line break, \t a tab, \\ a backslash.
Outcome expectMessage(Player &player, const ScriptStep &step)
{
    const std::optional<QString> message = player.takeLastMessage();
    // No message at all differs from an empty one: with an empty message shown, an expected text
    // of "" holds.
    if (!message)
        return Outcome::failed(QStringLiteral("no message was shown"));
    // The script's text is unescaped first, then both sides go through the same treatment of line
    // breaks, so that only the text itself can differ.
    if (plainLineBreaks(*message) != plainLineBreaks(db::tsvUnescape(step.arguments[0])))
        return Outcome::failed(QStringLiteral("the message shown was \"%1\"").arg(oneLineMessage(*message)));
    return Outcome::held();
}

Outcome expectText(Player &player, const ScriptStep &step)
{
    // Uses named(), not usable(), so that the text of a disabled or hidden control can be checked
    // too. The comparison is exact, case and blanks included.
    const Found<QObject> control = named<QObject>(player, step.arguments[0], "a control");
    if (!control)
        return control.failed();
    const QString shown = widgets::shownText(control.control);
    if (shown != step.arguments[1])
        return Outcome::failed(QStringLiteral("%1 shows \"%2\"").arg(step.arguments[0], shown));
    return Outcome::held();
}

Outcome expectEnabledState(Player &player, const ScriptStep &step, bool enabled)
{
    // usable() would refuse a disabled control before its state could be compared, and `expect
    // disabled` could never hold.
    const Found<QObject> control = named<QObject>(player, step.arguments[0], "a control or action", isControlOrAction);
    if (!control)
        return control.failed();
    const auto *action = qobject_cast<QAction *>(control.control);
    // A widget also counts as disabled when a widget that contains it is, even if it was never
    // disabled itself.
    const bool isEnabled = action ? action->isEnabled() : static_cast<QWidget *>(control.control)->isEnabled();
    if (isEnabled != enabled)
        return Outcome::failed(
            QStringLiteral("%1 is %2")
                .arg(step.arguments[0], isEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    return Outcome::held();
}

// This and the next handler exist because the table's run function takes only the player and the
// step, with no room for the expected state.
Outcome expectEnabled(Player &player, const ScriptStep &step)
{
    return expectEnabledState(player, step, true);
}

Outcome expectDisabled(Player &player, const ScriptStep &step)
{
    return expectEnabledState(player, step, false);
}

Outcome expectRows(Player &player, const ScriptStep &step)
{
    const Found<widgets::Grid> grid = named<widgets::Grid>(player, step.arguments[0], "a grid");
    if (!grid)
        return grid.failed();
    // Counts the root level's rows after filtering, not those of detail levels. A grid without a
    // root view has 0 rows, so `expect rows NAME 0` holds for it.
    const qsizetype rows = grid->rootView() ? grid->rootView()->filteredRows().size() : 0;
    if (rows != step.arguments[1].toInt())
        return Outcome::failed(QStringLiteral("%1 has %2 rows").arg(step.arguments[0]).arg(rows));
    return Outcome::held();
}

// Rows written as one line of text: fields as \t, rows as \n.
QString oneLine(const QStringList &rows)
{
    // Works on a copy, since replaceInStrings() changes the list it is called on. The tabs and row
    // ends come out as the two-character marks a script uses, so the result can be compared with
    // the step's own text.
    return QStringList(rows).replaceInStrings(QStringLiteral("\t"), QStringLiteral("\\t")).join(QLatin1String("\\n"));
}

Outcome expectSql(Player &player, const ScriptStep &step)
{
    db::Session &session = player.session();
    const QString &query = step.arguments[0];
    // checkSelect() saw only the first word, and a WITH can lead into another kind of statement.
    // The translator's verdict is needed before the query reaches the database.
    if (session.translate(query).kind != sql::StatementKind::Select)
        return Outcome::failed(QStringLiteral("expect sql runs only SELECT statements"));
    db::Cursor cursor = session.select(query);
    const QStringList rows = db::tsvRows(cursor);
    const QString expected = db::tsvUnescape(step.arguments[1]);
    // Splitting an empty text would give one empty row, and a query without rows would never
    // match, so "" is turned into an empty list. Otherwise "1\tA\n2\tB" gives two rows. They are
    // compared in order, so a query with several rows needs an ORDER BY for a stable result.
    const QStringList expectedRows = expected.isEmpty() ? QStringList() : expected.split(u'\n');
    if (rows != expectedRows)
        return Outcome::failed(QStringLiteral("the query gave \"%1\"").arg(oneLine(rows)));
    return Outcome::held();
}

Outcome shot(Player &player, const ScriptStep &step)
{
    QWidget *window = player.activeWindow();
    if (!window)
        return Outcome::failed(QStringLiteral("no window is active"));
    QString name = step.arguments[0];
    // "main" and "main.png" both write main.png; an ending in other case, as in "main.PNG", is
    // kept as written.
    if (!name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        name += QLatin1String(".png");
    const QString path = QDir(player.screenshotDir()).filePath(name);
    // Creates missing parent directories too, and does nothing if the directory exists. The result
    // is not tested here; the save below reports when the picture cannot be written.
    QDir().mkpath(player.screenshotDir());
    // The window draws itself into the picture instead of being copied from the screen, so other
    // windows in front of it do not show.
    if (const settings::WriteResult written = widgets::saveImage(window->grab().toImage(), path); !written)
        return Outcome::failed(written.error());
    return Outcome::held();
}

Outcome close(Player &player, const ScriptStep &)
{
    QWidget *window = player.activeWindow();
    if (!window)
        return Outcome::failed(QStringLiteral("no window is active"));
    // The close button: a modal window closes with Cancel; the window's close handler may ask or refuse.
    if (player.isModal(window))
        widgets::closeModal(window, widgets::ModalResult::Cancel);
    else
        window->close();
    // Holds even if the window refused to close; a script that depends on the result can follow
    // with a `window` step.
    return Outcome::held();
}

// Prints the active window's named controls, so that a script's author can find a control's name.
Outcome controls(Player &player, const ScriptStep &)
{
    player.listControls();
    return Outcome::held();
}

// Sends a barcode through the stand-in reader of zelta-host orders --fake-reader.
Outcome scan(Player &player, const ScriptStep &step)
{
    // An empty text from the player means the barcode was sent; any other is the reason it was
    // not.
    const QString error = player.scan(step.arguments.at(0));
    return error.isEmpty() ? Outcome::held() : Outcome::failed(error);
}

// Each row gives the words, usage, argument count, check and handler. The count must be verified
// before the check is called, as checks index the arguments directly; a null check means that the
// count is all there is to verify. Names must be unique because findStep() takes the first match,
// and those of two words hold exactly one blank.
const StepKind Steps[] = {
    {"window", "NAME", 1, nullptr, waitForWindow},
    {"timeout", "SECONDS", 1, checkSeconds, setTimeout},
    {"click", "NAME", 1, nullptr, click},
    {"dblclick", "NAME", 1, nullptr, doubleClick},
    {"type", "NAME TEXT", 2, nullptr, type},
    {"choose", "NAME TEXT", 2, nullptr, choose},
    {"check", "NAME on|off", 2, checkOnOff, check},
    {"key", "KEY", 1, checkKey, key},
    {"focus", "NAME", 1, nullptr, focus},
    {"tab", "NAME PAGE", 2, nullptr, tab},
    {"row", "NAME N", 2, checkRowNumber, row},
    {"locate", "NAME COLUMN TEXT", 3, nullptr, locate},
    {"cell", "NAME COLUMN TEXT", 3, nullptr, cell},
    {"cellbutton", "NAME COLUMN", 2, nullptr, cellButton},
    {"answer", "REPLY", 1, nullptr, answer},
    {"expect message", "TEXT", 1, nullptr, expectMessage},
    {"expect text", "NAME TEXT", 2, nullptr, expectText},
    {"expect enabled", "NAME", 1, nullptr, expectEnabled},
    {"expect disabled", "NAME", 1, nullptr, expectDisabled},
    {"expect rows", "NAME N", 2, checkRowCount, expectRows},
    {"expect sql", "\"SELECT ...\" TSV", 2, checkSelect, expectSql},
    {"shot", "NAME", 1, checkFileName, shot},
    {"scan", "TEXT", 1, nullptr, scan},
    {"close", "", 0, nullptr, close},
    {"controls", "", 0, nullptr, controls},
};

} // namespace

// The span refers to the table itself, which lives as long as the program, so callers may keep it.
std::span<const StepKind> stepKinds()
{
    return Steps;
}

// The name must match exactly, case included, and null means there is no such step. The pointer
// leads into the table and stays valid, so a ScriptStep can hold it as its `kind`.
const StepKind *findStep(const QString &name)
{
    for (const StepKind &kind : Steps)
        if (name == QLatin1String(kind.name))
            return &kind;
    return nullptr;
}

} // namespace zelta::host::play

#include "platform/widgets/UserInput.h"

#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

#include <optional>

namespace zelta::widgets::user {
namespace {

// The text a key types, as the keyboard would report it.
QString keyText(QKeyCombination key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    default: break;
    }
    if (key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const int code = int(key.key());
    if (code < 0x20 || code > 0xffff)
        return {};
    const QChar c(code);
    return QString(key.keyboardModifiers() & Qt::ShiftModifier ? c.toUpper() : c.toLower());
}

// The key that types `c`.
QKeyCombination keyOf(QChar c)
{
    if (c == u'\n')
        return Qt::Key_Return;
    if (c.isLetter())
        return QKeyCombination(c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, Qt::Key(c.toUpper().unicode()));
    return Qt::Key(c.unicode());
}

void sendKey(QWidget *target, QEvent::Type type, QKeyCombination key, const QString &text)
{
    QKeyEvent event(type, key.key(), key.keyboardModifiers(), text);
    QApplication::sendEvent(target, &event);
}

// Presses and releases a key; false when the target went away meanwhile.
bool keystroke(QWidget *target, QKeyCombination key, const QString &text)
{
    QPointer<QWidget> guard(target);
    sendKey(target, QEvent::KeyPress, key, text);
    if (guard)
        sendKey(target, QEvent::KeyRelease, key, text);
    return bool(guard);
}

} // namespace

void pressKey(QWidget *target, QKeyCombination key)
{
    keystroke(target, key, keyText(key));
}

void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text)
        if (!keystroke(target, keyOf(c), c == u'\n' ? QStringLiteral("\r") : QString(c)))
            return;
}

void focus(QWidget *control)
{
    control->setFocus(Qt::MouseFocusReason);
}

bool replaceText(QWidget *control, const QString &text)
{
    QWidget *target = control;
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (!combo->isEditable())
            return false;
        target = combo->lineEdit();
    }
    if (auto *edit = qobject_cast<QLineEdit *>(target)) {
        focus(control);
        edit->selectAll();
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(target)) {
        focus(control);
        memo->selectAll();
    } else {
        return false;
    }
    if (text.isEmpty())
        pressKey(target, Qt::Key_Backspace);
    else
        typeText(target, text);
    return true;
}

void leave(QWidget *control)
{
    if (control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()))
        focusNextControl(control->window());
}

void click(QObject *control)
{
    if (auto *action = qobject_cast<QAction *>(control)) {
        action->trigger();
        return;
    }
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (!button)
        return;
    if (button->focusPolicy() & Qt::ClickFocus)
        focus(button);
    button->click();
}

namespace {

// The left button pressed and released at `at` of `target`; the second click of a double click comes as
// the double-click event the platform sends in place of its press.
void mouseClickAt(QWidget *target, const QPointF &at, QEvent::Type press = QEvent::MouseButtonPress)
{
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent down(press, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

void mouseDoubleClickAt(QWidget *target, const QPointF &at)
{
    mouseClickAt(target, at);
    mouseClickAt(target, at, QEvent::MouseButtonDblClick);
}

// The centre of the view's current cell, scrolled into sight; nothing when it has none.
std::optional<QPointF> currentCellCentre(QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    view->scrollTo(current);
    return QPointF(view->visualRect(current).center());
}

} // namespace

bool clickCurrentCell(QAbstractItemView *view)
{
    const std::optional<QPointF> at = currentCellCentre(view);
    if (at)
        mouseClickAt(view->viewport(), *at);
    return at.has_value();
}

bool doubleClickCurrentCell(QAbstractItemView *view)
{
    const std::optional<QPointF> at = currentCellCentre(view);
    if (at)
        mouseDoubleClickAt(view->viewport(), *at);
    return at.has_value();
}

void doubleClick(QWidget *control)
{
    if (control->focusPolicy() & Qt::ClickFocus)
        focus(control);
    mouseDoubleClickAt(control, QPointF(control->rect().center()));
}

bool choose(QWidget *control, const QString &text)
{
    if (auto *group = qobject_cast<RadioGroup *>(control)) {
        const int index = int(group->items().indexOf(text));
        if (index < 0)
            return false;
        click(group->button(index));
        return true;
    }
    auto *combo = qobject_cast<QComboBox *>(control);
    if (!combo)
        return false;
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    // Picking from the drop-down: the combo takes the focus, its list opens, the item is highlighted and
    // Enter picks it, so that the combo closes its list and reports the choice as it does for a user.
    focus(combo);
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    list->setCurrentIndex(combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex()));
    pressKey(list, Qt::Key_Return);
    return true;
}

} // namespace zelta::widgets::user

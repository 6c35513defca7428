/*
 * Routes key presses through Qt event filters before the controls handle them. KeyPreview filters
 * the whole application and picks out the one delivery that concerns its window, while the key
 * filter and the F3 filter each sit on a single widget and live as its children. Letter case is
 * corrected after the edit has changed instead, and the last two functions work on the focus of
 * one window.
 */
#include "platform/widgets/Keyboard.h"

#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/ExitingControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zelta::widgets {

QChar typedCharacter(const QKeyEvent *event)
{
    // These keys are mapped by code because their text is empty or a control character, which the
    // printable test below would turn into a null QChar.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(u'\r');
    case Qt::Key_Escape: return QChar(0x1b);
    case Qt::Key_Backspace: return QChar(u'\b');
    case Qt::Key_Tab: return QChar(u'\t');
    default: break;
    }
    const QString text = event->text();
    return text.isEmpty() || !text[0].isPrint() ? QChar() : text[0];
}

KeyPreview::KeyPreview(QWidget *window, bool preview) : QObject(window), m_window(window), m_preview(preview)
{
    // An application filter is offered the events of all widgets, so concerns() has to narrow them
    // down.
    qApp->installEventFilter(this);
}

// A key event is delivered to the focused widget and then to its parents while nobody accepts it; the
// handlers look at it once, on its first delivery.
bool KeyPreview::concerns(QObject *receiver) const
{
    if (!receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    if (widget->window() != m_window)
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (!m_preview)
        return widget == m_window && (!focus || focus == m_window);
    // Only the focused widget matches, so when an edit ignores a key and Qt offers it to the panel
    // around it, the handlers do not run again. The window stands in when the focus is elsewhere
    // or nowhere.
    return widget == (focus && focus->window() == m_window ? focus : m_window);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // The replacement sent by filterKey passes through this filter too; without m_replaying the
    // handler would be given its own output.
    if (event->type() != QEvent::KeyPress || m_replaying || !concerns(watched))
        return false;
    return filterKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
}

// Returns true when the key is used up. onKeyDown goes first, and onKeyPress runs only if the key
// survived it and types a character.
bool KeyPreview::filterKey(QWidget *receiver, QKeyEvent *event)
{
    if (onKeyDown) {
        int key = event->key();
        if (!guarded([&] { onKeyDown(key, event->modifiers()); }) || key == 0)
            return true;
    }
    const QChar typed = typedCharacter(event);
    if (!onKeyPress || typed.isNull())
        return false;
    QChar key = typed;
    if (!guarded([&] { onKeyPress(key); }) || key.isNull())
        return true;
    if (key == typed)
        return false;
    // The handler replaced the character: the control gets the new one instead.
    QKeyEvent replaced(QEvent::KeyPress, key == u'\r' ? Qt::Key_Return : 0, event->modifiers(), QString(key));
    // sendEvent returns after the delivery is finished, so the flag covers just the replacement.
    // If a handler turns ',' into '.', the control receives '.' here and the original ',' ends
    // with the true below.
    m_replaying = true;
    QCoreApplication::sendEvent(receiver, &replaced);
    m_replaying = false;
    return true;
}

namespace {

class KeyFilter : public QObject
{
public:
    KeyFilter(QWidget *widget, std::function<bool(QChar)> accept) : QObject(widget), m_accept(std::move(accept))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QChar typed = typedCharacter(static_cast<QKeyEvent *>(event));
        // True stops the key before the widget sees it. Control characters are let through without
        // asking m_accept, which must hold a callable.
        return !typed.isNull() && typed.isPrint() && !m_accept(typed);
    }

private:
    std::function<bool(QChar)> m_accept;
};

class LookupKey : public QObject
{
public:
    LookupKey(QWidget *edit, QAbstractButton *button, F3Press press) : QObject(edit), m_button(button), m_press(press)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F3 || !m_button)
            return false;
        // click() does nothing on a disabled button, so that case emits the signal directly.
        if (m_button->isEnabled())
            m_button->click();
        else if (m_press == F3Press::AlsoWhenDisabled)
            emit m_button->clicked(false);
        // F3 is consumed even when a disabled button was not pressed.
        return true;
    }

private:
    // The filter belongs to the edit, so the button may be deleted first; the pointer then becomes
    // null and F3 passes through.
    QPointer<QAbstractButton> m_button;
    F3Press m_press;
};

// Anything but Upper gives lower case, so callers must rule out Normal first.
QString withCase(const QString &text, CharCase charCase)
{
    return charCase == CharCase::Upper ? text.toUpper() : text.toLower();
}

// Converts what the user types or pastes into an edit; one per edit.
class CaseConverter : public QObject
{
public:
    static constexpr const char *Name = "zeltaCharCase";

    CaseConverter(QLineEdit *edit, CharCase charCase) : QObject(edit)
    {
        setObjectName(QLatin1String(Name));
        edit->setText(withCase(edit->text(), charCase));
        connect(edit, &QLineEdit::textEdited, this, [edit, charCase](const QString &text) {
            const QString converted = withCase(text, charCase);
            if (converted == text)
                return;
            const int cursor = edit->cursorPosition();
            // setText does not emit textEdited, so this does not call itself again. It does move
            // the cursor to the end: after typing b into "AC" the cursor is at 2, and without
            // restoring it would jump to 3.
            edit->setText(converted);
            edit->setCursorPosition(cursor);
        });
    }
};

} // namespace

void installKeyFilter(QWidget *widget, std::function<bool(QChar)> accept)
{
    // Filters add up: after a second call on the same widget, a character must be accepted by
    // both.
    new KeyFilter(widget, std::move(accept));
}

void setCharCase(QLineEdit *edit, CharCase charCase)
{
    // Removing the earlier converter also drops its connection, so two cases never compete; for
    // Normal this is all that happens.
    delete edit->findChild<QObject *>(QLatin1String(CaseConverter::Name), Qt::FindDirectChildrenOnly);
    if (charCase != CharCase::Normal)
        new CaseConverter(edit, charCase);
}

void attachLookupButton(QWidget *edit, QAbstractButton *button, F3Press press)
{
    new LookupKey(edit, button, press);
    // The layout check finds the edit a lookup button belongs to by it.
    button->setProperty("lookupEdit", QVariant::fromValue(QPointer<QWidget>(edit)));
}

void focusNextControl(QWidget *window)
{
    QWidget *start = window->focusWidget() ? window->focusWidget() : window;
    // The search ends on coming back to the start, so the focus stays put when no other control
    // qualifies.
    for (QWidget *next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain()) {
        if (next->window() == window && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(window) && next->focusProxy() == nullptr) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void clearActiveControl(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    if (!focus)
        return;
    if (ExitingControl *control = ExitingControl::of(focus)) {
        control->runExitStep();
        // Set before clearFocus, so the mark is already in place while the focus loss is handled;
        // an exception from the exit step leaves it unset.
        control->m_exitDone = true;
    }
    focus->clearFocus();
}

} // namespace zelta::widgets

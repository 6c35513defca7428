// Keyboard rules of the windows: a window's key handlers that see keys before its controls (key
// preview), key filters and letter case of edits, F3 on a code edit pressing its lookup button, moving
// to the next control, and clearing the window's active control (which runs the control's exit step).
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zelta::widgets {

// A window's key handlers. With preview on they see every key typed into the window's controls before the
// control does; with preview off only keys that reach the window itself (no control focused).
// A handler that sets the key to 0 swallows it; onKeyPress may also replace the character.
// Both run through the exception boundary; a handler that throws swallows its key.
class KeyPreview : public QObject
{
    Q_OBJECT
public:
    // key: a Qt::Key code; modifiers: Qt::KeyboardModifiers.
    using KeyDownHandler = std::function<void(int &key, Qt::KeyboardModifiers modifiers)>;
    // key: the character typed; Enter is '\r', Esc '\x1b', Backspace '\b'.
    using KeyPressHandler = std::function<void(QChar &key)>;

    explicit KeyPreview(QWidget *window, bool preview = true);

    void setPreview(bool on) { m_preview = on; }
    bool preview() const { return m_preview; }

    KeyDownHandler onKeyDown;
    KeyPressHandler onKeyPress;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool concerns(QObject *receiver) const;
    bool filterKey(QWidget *receiver, QKeyEvent *event);

    QWidget *m_window;
    bool m_preview;
    bool m_replaying = false;
};

// The character a key event types, as the windows' key handlers see it; a null QChar for keys that type
// nothing (function keys, arrows).
QChar typedCharacter(const QKeyEvent *event);

// Lets through only the characters `accept` approves; control characters (Backspace, Enter, Esc, Tab)
// always pass. Owned by `widget`.
void installKeyFilter(QWidget *widget, std::function<bool(QChar)> accept);

enum class CharCase { Normal, Upper, Lower };
// Turns everything typed or pasted into `edit` to upper or lower case (accented letters included).
void setCharCase(QLineEdit *edit, CharCase charCase);

enum class F3Press { WhenEnabled, AlsoWhenDisabled };
// F3 in `edit` presses `button`: only when the button is enabled, or (for the few windows that do so) also
// when it is disabled, which runs the button's click handlers without the button.
void attachLookupButton(QWidget *edit, QAbstractButton *button, F3Press press = F3Press::WhenEnabled);

// Moves the focus to the next control of the window in tab order, wrapping at the end.
void focusNextControl(QWidget *window);

// "No active control": the focused control of `window` runs its exit step (pending
// text written into its field, exit handler), then loses the focus. An exception of the exit step passes
// to the caller and leaves the focus where it was.
void clearActiveControl(QWidget *window);

} // namespace zelta::widgets

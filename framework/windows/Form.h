// The window base every window of the system stands on: its events (create, show, activate, close,
// destroy, key press) as replaceable handler slots that the window's definition binds, key preview,
// the active control, modal showing and the modal result. Windows are created with createForm<T>(),
// so that the create and destroy events run on the complete window (a handler a descendant overrides
// answers them). A base window binds its events to virtual handlers with its builder
// (ui.bind(OnShow, &T::FormShow), LayoutBuilder.h); a descendant overrides the handler, it does not
// assign the slot again. Closing posts the rows pending in the window's grids first (postGridEdits).
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

class QAbstractButton;
class QAction;

namespace zelta::widgets {
class KeyPreview;
}

namespace zelta::windows {

// What closing the window does, as the close handler decides.
enum class CloseAction { None, Hide, Free, Minimize };

class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(QWidget *owner = nullptr);
    ~Form() override;

    // The events; an empty slot is an event without a handler.
    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    std::function<void(CloseAction &action)> OnClose;
    std::function<void()> OnDestroy;
    // Enter is '\r', Esc '\x1b'; setting the key to a null character swallows it.
    std::function<void(QChar &key)> OnKeyPress;

    // With key preview on, OnKeyPress sees the keys typed into the window's controls first; with it off,
    // only keys that reach the window itself.
    bool keyPreview() const;
    void setKeyPreview(bool on);

    // The focused control of the window (the one set for the first show while it is hidden).
    QWidget *activeControl() const;
    // Focuses `control`; nullptr clears the active control, which runs the focused control's exit step.
    void setActiveControl(QWidget *control);

    // Shows the window modally and returns its modal result once it has closed.
    int showModal();
    int modalResult() const;
    // Sets the modal result and closes the window (a close handler may refuse).
    void setModalResult(int result);

    // Runs the show handler as the show event does (a window that prepares itself again).
    void runOnShow();

    // Before a user's action stores the window, closes it or reads its datasets: every grid of the window
    // that writes rows writes the cell being typed and posts its pending row. A refused row stays in edit,
    // shown and focused, and the refusal is thrown, so that the action stops. Not for a store that a row's
    // own post runs (a new invoice stored before its first advance): that row is on its way already.
    void postGridEdits();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

    // Connects a button's click, or a menu item's trigger, to a handler run through the exception boundary:
    // for a window's own wiring of a component to code that is no handler of its class (a test's counter,
    // a call on another window). A handler that a base window binds is a virtual member bound by the
    // builder (LayoutBuilder.h).
    void bindClick(QAbstractButton *button, std::function<void()> handler);
    void bindClick(QAction *item, std::function<void()> handler);

private:
    template<typename T> friend class FormInstance;
    void created();
    void destroying();
    void activated();
    void placeOnScreen();

    widgets::KeyPreview *m_keys;
    QPointer<QWidget> m_firstActive;
    bool m_active = false;
    bool m_placed = false;
    bool m_postingGridEdits = false;
};

// A window of class T as createForm makes it: the create handler runs once T is complete, the destroy
// handler before any part of T is gone.
template<typename T> class FormInstance final : public T
{
public:
    template<typename... Args> explicit FormInstance(Args &&...args) : T(std::forward<Args>(args)...)
    {
        this->created();
    }
    ~FormInstance() override { this->destroying(); }
};

// Creates a window: its constructor, then its create handler (an error there propagates, and the window
// is gone). The owner (the first argument, usually) frees it, or the caller does.
template<typename T, typename... Args> T *createForm(Args &&...args)
{
    return new FormInstance<T>(std::forward<Args>(args)...);
}

} // namespace zelta::windows

#include "framework/windows/Form.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/Keyboard.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/PendingRow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

namespace zelta::windows {

using widgets::guarded;

Form::Form(QWidget *owner) : QWidget(owner, Qt::Window), m_keys(new widgets::KeyPreview(this, false))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_keys->onKeyPress = [this](QChar &key) {
        if (OnKeyPress)
            OnKeyPress(key);
    };
}

// QWidget's destructor deletes the components after the descendant's members are gone; a component
// that signals as it goes (a data source letting go of its dataset) must not reach the window's
// handlers any more.
Form::~Form()
{
    for (QObject *component : findChildren<QObject *>())
        QObject::disconnect(component, nullptr, this, nullptr);
}

bool Form::keyPreview() const
{
    return m_keys->preview();
}

void Form::setKeyPreview(bool on)
{
    m_keys->setPreview(on);
}

QWidget *Form::activeControl() const
{
    if (!isVisible())
        return m_firstActive;
    return focusWidget();
}

void Form::setActiveControl(QWidget *control)
{
    if (!control) {
        m_firstActive = nullptr;
        widgets::clearActiveControl(this);
        return;
    }
    if (!isVisible()) {
        m_firstActive = control;
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
}

int Form::showModal()
{
    return widgets::Dialogs::runModal(this);
}

int Form::modalResult() const
{
    return widgets::modalResult(this);
}

void Form::setModalResult(int result)
{
    widgets::closeModal(this, result);
}

void Form::runOnShow()
{
    if (OnShow)
        OnShow();
}

void Form::postGridEdits()
{
    if (m_postingGridEdits)
        return;
    m_postingGridEdits = true;
    const auto done = qScopeGuard([this] { m_postingGridEdits = false; });
    widgets::postPendingRows(this);
}

void Form::bindClick(QAbstractButton *button, std::function<void()> handler)
{
    widgets::onClick(button, this, std::move(handler));
}

void Form::bindClick(QAction *item, std::function<void()> handler)
{
    widgets::onClick(item, this, std::move(handler));
}

void Form::created()
{
    if (OnCreate)
        OnCreate();
}

void Form::destroying()
{
    if (OnDestroy)
        guarded(OnDestroy);
}

// The window opens at the size its contents ask for once its show step has filled it (every column of
// its grids, every control), never smaller than the size it was given, within its screen; the first
// time, centred there. A window shown again for other contents (a lookup over another query) grows to
// show them. A maximised window takes the screen's room at once, also where the platform maximises it only
// later or not at all (the offscreen platform), so that it never shows first at the size of its contents.
void Form::placeOnScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (const Qt::WindowStates state = windowState(); state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        if (screen)
            setGeometry(state & Qt::WindowFullScreen ? screen->geometry() : screen->availableGeometry());
        setWindowState(state); // setting the geometry left the state
        return;
    }
    // What the show step changed reaches the window's size hint now, innermost layouts first, rather than
    // over the coming turns of the event loop.
    const QList<QWidget *> parts = findChildren<QWidget *>();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (QLayout *inner = (*part)->layout())
            inner->activate();
    if (layout())
        layout()->activate();
    QSize size = sizeHint().expandedTo(minimumSizeHint());
    if (testAttribute(Qt::WA_Resized))
        size = size.expandedTo(this->size());
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    if (m_placed || !screen)
        return;
    m_placed = true;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (m_firstActive && m_firstActive->window() == this)
        m_firstActive->setFocus(Qt::OtherFocusReason);
    if (OnShow)
        guarded(OnShow);
    placeOnScreen();
    // Showing a window activates it; the platform's own activation that follows is the same one.
    activated();
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_active = false;
}

void Form::activated()
{
    if (m_active)
        return;
    m_active = true;
    if (OnActivate)
        guarded(OnActivate);
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && isVisible())
        activated();
    else if (event->type() == QEvent::WindowDeactivate)
        m_active = false;
    return QWidget::event(event);
}

// A row refused as the grids post what is pending keeps the window open, as does a close handler that
// throws (their errors have been reported); otherwise the close handler decides.
void Form::closeEvent(QCloseEvent *event)
{
    CloseAction action = CloseAction::Hide;
    const bool handled = guarded([this] { postGridEdits(); }) && (!OnClose || guarded([&] { OnClose(action); }));
    if (!handled || action == CloseAction::None) {
        event->ignore();
        return;
    }
    event->accept();
    if (action == CloseAction::Minimize) {
        event->ignore();
        showMinimized();
    } else if (action == CloseAction::Free) {
        deleteLater();
    }
}

} // namespace zelta::windows

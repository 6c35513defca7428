#include "platform/widgets/ExitingControl.h"

#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/FocusReasons.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zelta::widgets {

void ExitingControl::runExitStep()
{
    commitInput();
    if (onExit)
        onExit(m_self);
}

ExitingControl *ExitingControl::of(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto *control = dynamic_cast<ExitingControl *>(w))
            return control;
    return nullptr;
}

void ExitingControl::focusLeft(Qt::FocusReason reason)
{
    if (!entersOrLeaves(reason))
        return;
    if (m_exitDone) {
        m_exitDone = false;
        return;
    }
    if (guarded([this] { runExitStep(); }))
        return;
    // Refused: the focus goes back once the focus change under way has finished, unless the control was
    // hidden meanwhile (a click that hides its panel): the keys then go where the user can see them.
    QPointer<QWidget> self(m_self);
    QTimer::singleShot(0, m_self, [self] {
        if (self && self->isVisible())
            self->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace zelta::widgets

// Which focus changes enter or leave a control, as the controls' enter and exit steps count them.
#pragma once

#include <QtCore/qnamespace.h>

namespace zelta::widgets {

// Switching to another application, or opening (and closing) a drop-down list or a menu, neither enters nor
// leaves a control.
inline bool entersOrLeaves(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace zelta::widgets

// TFilter5: the small OK/Cancel dialog base. A descendant checks its input in its own OK handler and then
// calls the inherited one.
#pragma once

#include "framework/windows/ToolPanel.h"

class QFrame;
class QToolButton;

namespace zelta::windows {

class TFilter5 : public ToolPanelForm
{
    Q_OBJECT
public:
    explicit TFilter5(QWidget *owner = nullptr);

    QToolButton *SpeedButton2;
    QToolButton *SpeedButton1;

    // Clear the active control (the focused data control writes its text), then end with OK / Cancel.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    virtual void FormKeyPress(QChar &Key);
};

} // namespace zelta::windows

// TF_Global_Form5: the first generation's tool bar layout, on which its single windows stand.
#pragma once

#include "framework/windows/ToolPanel.h"

namespace zelta::windows {

class TF_Global_Form5 : public ToolPanelForm
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *owner = nullptr);

    QFrame *Panel_Separator_1;
};

} // namespace zelta::windows

// TF_Global_Form5: the first generation's tool bar layout, on which its single windows stand.
#pragma once

#include "framework/windows/Form.h"

class QFrame;

namespace zelta::windows {

class TF_Global_Form5 : public Form
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *owner = nullptr);

    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QFrame *ToolBar1;
    QFrame *Bevel_Panel;
    QFrame *Panel_Separator_1;
};

} // namespace zelta::windows

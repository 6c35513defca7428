#include "framework/windows/C_Global_Form5.h"

#include "framework/windows/ToolPanel.h"

namespace zelta::windows {

TF_Global_Form5::TF_Global_Form5(QWidget *owner) : Form(owner)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    const ToolPanel panel = buildToolPanel(this);
    Panel_ToolBar = panel.Panel_ToolBar;
    Panel_TopToolBar = panel.Panel_TopToolBar;
    ToolBar1 = panel.ToolBar1;
    Bevel_Panel = panel.Bevel_Panel;
    Panel_Separator_1 = addSeparatorStrip(panel);
}

} // namespace zelta::windows

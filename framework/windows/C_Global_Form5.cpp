#include "framework/windows/C_Global_Form5.h"

#include "framework/windows/ToolPanel.h"

#include "platform/widgets/LayoutBuilder.h"

#include <QBoxLayout>
#include <QFrame>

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
    // A white strip under the tool bar's buttons, above the line.
    Panel_Separator_1 = new QFrame(Panel_ToolBar);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedHeight(2);
    static_cast<QBoxLayout *>(Panel_ToolBar->layout())->insertWidget(2, Panel_Separator_1);
}

} // namespace zelta::windows

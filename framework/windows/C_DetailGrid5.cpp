#include "framework/windows/C_DetailGrid5.h"

#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>
#include <QToolButton>

namespace zelta::windows {

TF_DetailGrid5::TF_DetailGrid5(QWidget *owner) : RecordEditor<Form>(owner)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    PopupMenu1 = m_mainMenu;
    PopupMenu2 = m_childMenu;
    Panel_ToolBar = m_toolPanel.Panel_ToolBar;
    Panel_TopToolBar = m_toolPanel.Panel_TopToolBar;
    ToolBar1 = m_toolPanel.ToolBar1;
    Bevel_Panel = m_toolPanel.Bevel_Panel;
    Template_Separator1 = widgets::toolSeparator(ToolBar1, QStringLiteral("Template_Separator1"));
    siLang_F_DetailGrid5 = m_translator;
    bindClick(Novo1, [this] { Novo1Click(); });
    bindClick(Grava1, [this] { Grava1Click(); });
    bindClick(Sair1, [this] { Sair1Click(); });
}

void TF_DetailGrid5::Novo1Click()
{
    B_Novo->click();
}

void TF_DetailGrid5::Grava1Click()
{
    B_Grava->click();
}

void TF_DetailGrid5::Sair1Click()
{
    B_Sair->click();
}

} // namespace zelta::windows

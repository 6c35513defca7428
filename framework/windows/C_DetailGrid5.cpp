/*
 * Builds the editor on RecordEditor, gives its own names to the menus and translator the base has
 * already made, and adds one toolbar separator.
 */
#include "framework/windows/C_DetailGrid5.h"

#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>

namespace zelta::windows {

TF_DetailGrid5::TF_DetailGrid5(QWidget *owner)
    : RecordEditor<ToolPanelForm>(owner), PopupMenu1(m_mainMenu), PopupMenu2(m_childMenu),
      Template_Separator1(widgets::toolSeparator(ToolBar1, QStringLiteral("Template_Separator1"))),
      siLang_F_DetailGrid5(m_translator)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
}

} // namespace zelta::windows

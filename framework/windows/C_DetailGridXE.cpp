/*
 * Gives its own names to the menus made by RecordEditor and offers three calls that attach the
 * create, show and close handlers. The constructor makes none of these calls, so an unbound
 * handler does not run.
 */
#include "framework/windows/C_DetailGridXE.h"

#include "platform/widgets/LayoutBuilder.h"

namespace zelta::windows {

TCF_DetailGridXE::TCF_DetailGridXE(QWidget *owner)
    : RecordEditor<TCF_Global_FormXE>(owner), Detail_PopupMenu(m_mainMenu), Child_PopupMenu(m_childMenu)
{
    setObjectName(QStringLiteral("CF_DetailGridXE"));
}

void TCF_DetailGridXE::bindFormCreate()
{
    widgets::LayoutBuilder(this).bind(OnCreate, &TCF_DetailGridXE::FormCreate);
}

void TCF_DetailGridXE::bindFormShow()
{
    widgets::LayoutBuilder(this).bind(OnShow, &TCF_DetailGridXE::FormShow);
}

void TCF_DetailGridXE::bindFormClose()
{
    widgets::LayoutBuilder(this).bind(OnClose, &TCF_DetailGridXE::FormClose);
}

} // namespace zelta::windows

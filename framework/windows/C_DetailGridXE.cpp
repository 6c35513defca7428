#include "framework/windows/C_DetailGridXE.h"

namespace zelta::windows {

TCF_DetailGridXE::TCF_DetailGridXE(QWidget *owner) : RecordEditor<TCF_Global_FormXE>(owner)
{
    setObjectName(QStringLiteral("CF_DetailGridXE"));
    Detail_PopupMenu = m_mainMenu;
    Child_PopupMenu = m_childMenu;
}

void TCF_DetailGridXE::bindFormCreate()
{
    OnCreate = [this] { FormCreate(); };
}

void TCF_DetailGridXE::bindFormShow()
{
    OnShow = [this] { FormShow(); };
}

void TCF_DetailGridXE::bindFormClose()
{
    OnClose = [this](CloseAction &action) { FormClose(action); };
}

} // namespace zelta::windows

/*
 * Adds the exit button, the popup menu and their handlers to the global form, and settles the
 * search items' visibility when OnCreate runs. Both ways out meet in the button's click, so a
 * descendant changes closing by overriding B_SairClick.
 */
#include "framework/windows/C_Single_FormXE.h"

#include "framework/windows/ToolPanel.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace zelta::windows {

TCF_Single_FormXE::TCF_Single_FormXE(QWidget *owner) : TCF_Global_FormXE(owner)
{
    setObjectName(QStringLiteral("CF_Single_FormXE"));
    setWindowTitle(QStringLiteral("<coloque um título aqui>"));
    widgets::LayoutBuilder ui(this);
    B_Sair =
        ui.button(ToolBar1, "B_Sair", {"&Sair"}, {"Fechar a janela"}, Glyph::Exit, &TCF_Single_FormXE::B_SairClick);
    Main_PopupMenu = widgets::popupMenu(this, "Main_PopupMenu");
    Localizar = ui.item(Main_PopupMenu, "Localizar", {"Localizar"}, Qt::Key_F9);
    LimparFiltro = ui.item(Main_PopupMenu, "LimparFiltro", {"Limpar Filtro"}, Qt::Key_F10);
    N2 = ui.separator(Main_PopupMenu, "N2");
    Sair1 = ui.item(Main_PopupMenu, "Sair1", {"&Sair"}, Qt::CTRL | Qt::Key_F4, &TCF_Single_FormXE::Sair1Click);
    widgets::attachPopupMenu(this, Main_PopupMenu);
    ui.bind(OnCreate, &TCF_Single_FormXE::FormCreate);
}

void TCF_Single_FormXE::FormCreate()
{
    Localizar->setVisible(LocalizaFiltro());
    // Copies the state just set on Localizar; QAction::isVisible() reports the action's own
    // property, so the window need not be shown yet.
    LimparFiltro->setVisible(Localizar->isVisible());
}

void TCF_Single_FormXE::B_SairClick()
{
    close();
}

void TCF_Single_FormXE::Sair1Click()
{
    // A disabled B_Sair ignores click(), so disabling the button blocks this item too.
    B_Sair->click();
}

} // namespace zelta::windows

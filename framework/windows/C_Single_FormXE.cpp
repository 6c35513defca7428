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
    B_Sair = toolButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                        Glyph::Exit);
    Main_PopupMenu = widgets::popupMenu(this, QStringLiteral("Main_PopupMenu"));
    Localizar = widgets::menuItem(Main_PopupMenu, QStringLiteral("Localizar"), QStringLiteral("Localizar"),
                                  QKeySequence(Qt::Key_F9));
    LimparFiltro = widgets::menuItem(Main_PopupMenu, QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"),
                                     QKeySequence(Qt::Key_F10));
    N2 = widgets::menuSeparator(Main_PopupMenu, QStringLiteral("N2"));
    Sair1 = widgets::menuItem(Main_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                              QKeySequence(Qt::CTRL | Qt::Key_F4));
    widgets::attachPopupMenu(this, Main_PopupMenu);

    bindClick(B_Sair, [this] { B_SairClick(); });
    bindClick(Sair1, [this] { Sair1Click(); });
    OnCreate = [this] { FormCreate(); };
}

void TCF_Single_FormXE::FormCreate()
{
    Localizar->setVisible(LocalizaFiltro());
    LimparFiltro->setVisible(Localizar->isVisible());
}

void TCF_Single_FormXE::B_SairClick()
{
    close();
}

void TCF_Single_FormXE::Sair1Click()
{
    B_Sair->click();
}

} // namespace zelta::windows

// TCF_Single_FormXE: the second generation's single window: an exit button and its menu item, and the
// search-panel items (Localizar, Limpar Filtro), which stay hidden because no window holds a search panel.
#pragma once

#include "framework/windows/C_Global_FormXE.h"

class QAction;
class QMenu;
class QToolButton;

namespace zelta::windows {

class TCF_Single_FormXE : public TCF_Global_FormXE
{
    Q_OBJECT
public:
    explicit TCF_Single_FormXE(QWidget *owner = nullptr);

    QToolButton *B_Sair;
    QMenu *Main_PopupMenu;
    QAction *Localizar;
    QAction *LimparFiltro;
    QAction *N2;
    QAction *Sair1;

    virtual void FormCreate();
    virtual void B_SairClick();
    virtual void Sair1Click();

    // Whether the window holds a search panel for Localizar and Limpar Filtro: none does.
    bool LocalizaFiltro() const { return false; }
};

} // namespace zelta::windows

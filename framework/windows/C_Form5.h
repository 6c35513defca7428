// TF_Single_Form5: the first generation's single window: an exit button, Esc as a menu item that clicks
// it, and the Enter-key rule with the memo exception.
#pragma once

#include "framework/windows/C_Global_Form5.h"

class QAction;
class QMenu;
class QToolButton;

namespace zelta::windows {

class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *owner = nullptr);

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

    // Handlers the window binds; a descendant overrides them and calls these as inherited.
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    virtual void FormKeyPress(QChar &key);
    virtual void B_SairClick();
    virtual void Sair1Click();
};

} // namespace zelta::windows

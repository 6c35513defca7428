// The e-mail password prompt: the caller fills the address, the "remember" box and, when remembered,
// the password, shows the prompt modally and then reads Autenticou, the box and the password. The
// password lives only in the edit box, for as long as the window does.
#pragma once

#include "framework/windows/C_Form5.h"

class QCheckBox;
class QLineEdit;

namespace zelta::windows {

class TF_AutenticaSenha : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_AutenticaSenha(QWidget *owner = nullptr);

    QToolButton *B_Confirma;
    QLineEdit *edtEmail;
    QLineEdit *edtSenha;
    QCheckBox *cbGravaSenha;
    bool Autenticou = false;

    void FormShow() override;
    // A password of blanks only is refused; any other confirms and closes.
    virtual void B_ConfirmaClick();
    // Closes without confirming (also the exit key).
    void B_SairClick() override;
};

} // namespace zelta::windows

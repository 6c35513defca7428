/*
 * Asks for the password of a given address and leaves the answer in the window's own members.
 * Confirming and leaving both end in close(), so Autenticou is what tells the two apart for the
 * caller. Each time the window shows, the exit button is put back beside the confirm button.
 */
#include "framework/windows/U_AutenticaSenha.h"

#include "framework/windows/ToolPanel.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

namespace zelta::windows {

TF_AutenticaSenha::TF_AutenticaSenha(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_AutenticaSenha"));
    setWindowTitle(QStringLiteral("Autenticação da Senha de Email"));
    widgets::LayoutBuilder ui(this);
    B_Confirma = ui.button(ToolBar1, "B_Confirma", {"&Confirmar"}, {"Confirmar a Senha"}, Glyph::Ok,
                           &TF_AutenticaSenha::B_ConfirmaClick);
    B_Sair->setText(QStringLiteral("C&ancelar"));
    B_Sair->setToolTip(QStringLiteral("Fechar a tela cancelando o processo"));

    QFrame *fields = widgets::panel(this, QStringLiteral("Panel1"), Qt::Vertical, 1);
    edtEmail = widgets::labelled<QLineEdit>(fields, QStringLiteral("edtEmail"), QStringLiteral("Email"), 300);
    edtEmail->setEnabled(false);
    edtEmail->setFocusPolicy(Qt::NoFocus);
    edtSenha = widgets::labelled<QLineEdit>(fields, QStringLiteral("edtSenha"), QStringLiteral("Senha"), 300);
    edtSenha->setEchoMode(QLineEdit::Password);
    // Character code 42 is the asterisk, drawn in place of each typed character.
    edtSenha->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    cbGravaSenha = widgets::make<QCheckBox>(fields, QStringLiteral("cbGravaSenha"), QStringLiteral("Lembrar Senha"));
    static_cast<QBoxLayout *>(fields->layout())->addStretch(1);
}

void TF_AutenticaSenha::FormShow()
{
    TF_Single_Form5::FormShow();
    // The exit button stands to the right of the confirm button.
    auto *bar = static_cast<QBoxLayout *>(ToolBar1->layout());
    // The removal comes first because it shifts the indexes: from B_Sair, B_Confirma the confirm
    // button drops to 0 and the exit button goes in at 1.
    bar->removeWidget(B_Sair);
    bar->insertWidget(bar->indexOf(B_Confirma) + 1, B_Sair);
}

void TF_AutenticaSenha::B_ConfirmaClick()
{
    // Trimming serves the test only: " ab " passes and stays in the box with its blanks.
    if (!edtSenha->text().trimmed().isEmpty()) {
        Autenticou = true;
        close();
        return;
    }
    widgets::Dialogs::information(QStringLiteral("Informe a senha e confirme!"));
    edtSenha->setFocus();
}

void TF_AutenticaSenha::B_SairClick()
{
    // A window shown again could still hold true from an earlier confirmation, so leaving resets
    // it.
    Autenticou = false;
    close();
}

} // namespace zelta::windows

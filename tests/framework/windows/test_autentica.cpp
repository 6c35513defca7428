// The e-mail password prompt as its caller drives it: a blank password is refused, a typed one
// confirms, cancelling leaves the prompt unconfirmed.
#include "framework/windows/U_AutenticaSenha.h"
#include "platform/widgets/Screenshot.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

using namespace zelta;
using namespace zelta::windows;
namespace test = zelta::widgets::test;

namespace {

// What the sending window does before it shows the prompt.
struct Prompt
{
    // Created without an owner, so the destructor below has to delete it. The initializer runs
    // before the constructor's body, which already uses the window.
    TF_AutenticaSenha *window = createForm<TF_AutenticaSenha>();

    Prompt()
    {
        window->edtEmail->setText(QStringLiteral("compras@zelta.example"));
        window->cbGravaSenha->setChecked(true);
        window->edtSenha->setText(QStringLiteral("lembrada"));
        // Starting from false means that a later true can only come from the confirm button.
        window->Autenticou = false;
    }
    ~Prompt() { delete window; }
};

} // namespace

TEST(AutenticaSenha, BlankPasswordIsRefusedAndTheTypedOneConfirms)
{
    test::Responder responder;
    Prompt prompt;
    TF_AutenticaSenha &w = *prompt.window;
    bool stayedOpen = false;
    bool focusOnPassword = false;
    // This only registers the handler. It runs inside showModal below, while the prompt is up, and
    // its findings are kept in flags for the checks that follow.
    responder.onModal("F_AutenticaSenha", [&](QWidget *window) {
        test::activate(window);
        // Three spaces rather than an empty text: a password of blanks alone must count as
        // missing.
        w.edtSenha->setText(QStringLiteral("   "));
        // The answer is queued before the click, because the message box opens and waits during
        // the click.
        responder.answer(QStringLiteral("Informe a senha e confirme!"), widgets::ModalResult::Ok);
        w.B_Confirma->click();
        stayedOpen = window->isVisible() && !w.Autenticou;
        focusOnPassword = QApplication::focusWidget() == w.edtSenha;
        w.edtSenha->setText(QStringLiteral("s3gredo"));
        w.B_Confirma->click();
    });
    w.showModal();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(focusOnPassword);
    // The refusal is the second entry the responder recorded, hence index 1.
    EXPECT_EQ(responder.asked().at(1).kind, widgets::MessageKind::Information);
    EXPECT_TRUE(w.Autenticou);
    EXPECT_EQ(w.edtSenha->text(), QStringLiteral("s3gredo"));
    EXPECT_TRUE(w.cbGravaSenha->isChecked());
}

TEST(AutenticaSenha, CancelAndTheExitItemLeaveItUnconfirmed)
{
    // Each way out gets its own responder and prompt, so the second pass inherits no state from
    // the first.
    for (const bool byMenu : {false, true}) {
        test::Responder responder;
        Prompt prompt;
        TF_AutenticaSenha &w = *prompt.window;
        w.Autenticou = true; // whatever it held, cancelling clears it
        responder.onModal("F_AutenticaSenha", [&](QWidget *) {
            if (byMenu)
                w.Sair1->trigger();
            else
                w.B_Sair->click();
        });
        w.showModal();
        // The flag is printed on failure and tells which way out failed, the menu item or the
        // button.
        EXPECT_FALSE(w.Autenticou) << byMenu;
        EXPECT_FALSE(w.isVisible());
    }
}

TEST(AutenticaSenha, LayoutAndScreenshot)
{
    Prompt prompt;
    TF_AutenticaSenha &w = *prompt.window;
    w.show();
    EXPECT_TRUE(
        widgets::saveWindowImage(&w, QCoreApplication::applicationDirPath() + "/../screenshots/autentica_senha.png"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Autenticação da Senha de Email"));
    EXPECT_EQ(w.edtSenha->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(w.edtEmail->isEnabled());
    EXPECT_EQ(w.edtEmail->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.B_Sair->text(), QStringLiteral("C&ancelar"));
    auto *bar = static_cast<QBoxLayout *>(w.ToolBar1->layout());
    // Adjacent indexes also mean that nothing stands between the two buttons.
    EXPECT_EQ(bar->indexOf(w.B_Sair), bar->indexOf(w.B_Confirma) + 1) << "exit stands right of confirm";
    w.hide();
}

/*
 * Tests the label message window in two ways: run modally with a scripted answer for each button
 * and Escape, and filled as a warning without being shown.
 */
#include "exportorders/production/U_ImpressaoEtiquetasMensagem.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ScriptedResponder.h"
#include "platform/widgets/UserInput.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <gtest/gtest.h>

using namespace zelta::exportorders;
using namespace zelta::widgets;

TEST(LabelMessageWindow, EachAnswerSetsItsResultAndClosesWithTheModalResultAfterABeep)
{
    struct Case
    {
        const char *answer;
        std::function<void(TF_ImpressaoEtiquetasMensagem &)> act;
        int resultado;
        int modal;
    };
    // Sim and OK both end the modal run with Ok, so only resultado tells them apart: Yes for one,
    // Ok for the other. Escape counts as No even when pressed on the Sim button.
    const Case cases[] = {
        {"&Sim", [](TF_ImpressaoEtiquetasMensagem &w) { user::click(w.BtnSim); }, ModalResult::Yes, ModalResult::Ok},
        {"&Não", [](TF_ImpressaoEtiquetasMensagem &w) { user::click(w.BtnNao); }, ModalResult::No, ModalResult::Cancel},
        {"Escape",
         [](TF_ImpressaoEtiquetasMensagem &w) {
             zelta::widgets::test::activate(&w);
             user::pressKey(w.BtnSim, Qt::Key_Escape);
         },
         ModalResult::No, ModalResult::Cancel},
        {"&OK", [](TF_ImpressaoEtiquetasMensagem &w) { user::click(w.BtnOk); }, ModalResult::Ok, ModalResult::Ok},
    };
    for (const Case &c : cases) {
        ScriptedResponder responder;
        Responder *previous = Dialogs::installResponder(&responder);
        TF_ImpressaoEtiquetasMensagem window;
        EXPECT_FALSE(window.montagem_pallet);
        // Registered before runModal, which blocks until the action closes the window.
        responder.onModal(QStringLiteral("F_ImpressaoEtiquetasMensagem"), [&](QWidget *) { c.act(window); });
        EXPECT_EQ(Dialogs::runModal(&window), c.modal) << c.answer;
        EXPECT_EQ(window.resultado, c.resultado) << c.answer;
        EXPECT_EQ(responder.beeps(), 1) << c.answer;
        EXPECT_TRUE(responder.failures().isEmpty()) << c.answer;
        // Must run before the local responder is destroyed at the end of the pass; EXPECT checks
        // don't return early, so a mismatch still gets here.
        Dialogs::installResponder(previous);
    }
}

TEST(LabelMessageWindow, AWarningShowsItsTextsWithOnlyOk)
{
    TF_ImpressaoEtiquetasMensagem window;
    window.mostraAviso(QStringLiteral("Pallet não encontrado !"));
    EXPECT_EQ(window.Panel1->text(), QStringLiteral("Pallet não encontrado !"));
    EXPECT_TRUE(window.Label1->text().isEmpty());
    // isHidden reads the button's own hide state; isVisible would be false for every button, as
    // the window is never shown.
    EXPECT_TRUE(window.BtnSim->isHidden());
    EXPECT_TRUE(window.BtnNao->isHidden());
    EXPECT_FALSE(window.BtnOk->isHidden());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
}

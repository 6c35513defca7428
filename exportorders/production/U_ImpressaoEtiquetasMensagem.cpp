/*
 * Builds a borderless message window whose buttons all end in one routine, answer, which stores
 * the code of the pressed button in `resultado` and then closes the window with a modal result.
 * The constructor creates the labels and buttons and wires the answers; mostraAviso sets the texts
 * and reduces the window to its OK button. Each show centres the window again and sounds the beep,
 * so the texts and the choice of buttons belong before the show.
 */
#include "exportorders/production/U_ImpressaoEtiquetasMensagem.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace zelta::exportorders {

namespace {

QPushButton *button(QWidget *parent, QBoxLayout *row, const char *name, const QString &caption)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    row->addWidget(made);
    return made;
}

} // namespace

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    auto *layout = new QVBoxLayout(this);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setWordWrap(true);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont emphasis = Panel1->font();
    emphasis.setBold(true);
    emphasis.setPointSizeF(emphasis.pointSizeF() * 1.4);
    Panel1->setFont(emphasis);
    Panel1->setMinimumSize(420, 80);
    layout->addWidget(Panel1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    auto *row = new QHBoxLayout;
    // With a stretch at both ends the buttons stay centred, whichever of them are hidden.
    row->addStretch();
    BtnSim = button(this, row, "BtnSim", QStringLiteral("&Sim"));
    BtnNao = button(this, row, "BtnNao", QStringLiteral("&Não"));
    BtnOk = button(this, row, "BtnOk", QStringLiteral("&OK"));
    row->addStretch();
    layout->addLayout(row);

    // The hidden menu entry "&Não": Escape answers No.
    QMenu *menu = widgets::popupMenu(this, QStringLiteral("PopupMenu1"));
    QAction *naoEntry = widgets::menuItem(menu, QStringLiteral("Nao1"), QStringLiteral("&Não"), Qt::Key_Escape);
    widgets::attachPopupMenu(this, menu);

    // The two codes differ on purpose: "&Sim" leaves 6 in `resultado` but closes with Ok, and
    // "&Não" leaves 7 but closes with Cancel.
    connect(BtnSim, &QPushButton::clicked, this,
            [this] { answer(widgets::ModalResult::Yes, widgets::ModalResult::Ok, true); });
    connect(BtnNao, &QPushButton::clicked, this,
            [this] { answer(widgets::ModalResult::No, widgets::ModalResult::Cancel, true); });
    connect(naoEntry, &QAction::triggered, BtnNao, &QPushButton::click);
    connect(BtnOk, &QPushButton::clicked, this,
            [this] { answer(widgets::ModalResult::Ok, widgets::ModalResult::Ok, false); });
}

void TF_ImpressaoEtiquetasMensagem::mostraAviso(const QString &principal, const QString &detalhe)
{
    Panel1->setText(widgets::Dialogs::withLineBreaks(principal));
    Label1->setText(widgets::Dialogs::withLineBreaks(detalhe));
    BtnSim->setVisible(false);
    BtnNao->setVisible(false);
    BtnOk->setVisible(true);
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Half the window's size is taken from the screen's centre to get the top left corner: centre
    // (959, 519) and a 420 by 200 window give (750, 420).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    widgets::Dialogs::beep(); // the error sound
}

void TF_ImpressaoEtiquetasMensagem::answer(int result, int modalResult, bool leaveActiveControl)
{
    if (leaveActiveControl)
        if (QWidget *active = focusWidget())
            active->clearFocus();
    // Stored before the window closes, so the value is there once the modal run returns.
    resultado = result;
    widgets::closeModal(this, modalResult);
}

} // namespace zelta::exportorders

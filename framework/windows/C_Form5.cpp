/*
 * Builds a window that can be left in two ways with one ending: Esc triggers the menu item, the
 * item clicks the exit button, and the button's handler closes the window. The constructor binds
 * the form events to virtual handlers, so a descendant changes the behaviour by overriding them,
 * without binding again.
 */
#include "framework/windows/C_Form5.h"

#include "framework/windows/EnterKeyRule.h"
#include "framework/windows/ToolPanel.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

namespace zelta::windows {

TF_Single_Form5::TF_Single_Form5(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    widgets::LayoutBuilder ui(this);
    B_Sair = ui.button(ToolBar1, "B_Sair", {"&Sair"}, {"Fechar a tela"}, Glyph::Exit, &TF_Single_Form5::B_SairClick);
    PopupMenu3 = widgets::popupMenu(this, "PopupMenu3");
    Sair1 = ui.item(PopupMenu3, "Sair1", {"&Sair"}, Qt::Key_Escape, &TF_Single_Form5::Sair1Click);
    widgets::attachPopupMenu(this, PopupMenu3);
    setKeyPreview(true);
    ui.bind(OnCreate, &TF_Single_Form5::FormCreate);
    ui.bind(OnShow, &TF_Single_Form5::FormShow);
    ui.bind(OnDestroy, &TF_Single_Form5::FormDestroy);
    ui.bind(OnKeyPress, &TF_Single_Form5::FormKeyPress);
}

void TF_Single_Form5::FormCreate()
{
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormShow() {}

void TF_Single_Form5::FormDestroy() {}

void TF_Single_Form5::FormKeyPress(QChar &key)
{
    enterKeyRule(this, key, EnterVariant::WithMemo);
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // Going through click() ties Esc to the button's state: while B_Sair is disabled, Esc does
    // nothing.
    B_Sair->click();
}

} // namespace zelta::windows

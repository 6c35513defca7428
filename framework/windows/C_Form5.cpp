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
    B_Sair = toolButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"),
                        Glyph::Exit);
    PopupMenu3 = widgets::popupMenu(this, QStringLiteral("PopupMenu3"));
    Sair1 = widgets::menuItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    widgets::attachPopupMenu(this, PopupMenu3);
    setKeyPreview(true);

    bindClick(B_Sair, [this] { B_SairClick(); });
    bindClick(Sair1, [this] { Sair1Click(); });
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnDestroy = [this] { FormDestroy(); };
    OnKeyPress = [this](QChar &key) { FormKeyPress(key); };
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
    B_Sair->click();
}

} // namespace zelta::windows

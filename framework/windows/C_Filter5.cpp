#include "framework/windows/C_Filter5.h"

#include "framework/windows/EnterKeyRule.h"
#include "framework/windows/ToolPanel.h"

#include "platform/widgets/Dialogs.h"

#include <QToolButton>

namespace zelta::windows {

TFilter5::TFilter5(QWidget *owner) : Form(owner)
{
    setObjectName(QStringLiteral("Filter5"));
    setWindowTitle(QStringLiteral("Filter5"));
    const ToolPanel tools = buildToolPanel(this);
    Panel_ToolBar = tools.Panel_ToolBar;
    Panel_TopToolBar = tools.Panel_TopToolBar;
    ToolBar1 = tools.ToolBar1;
    Bevel_Panel = tools.Bevel_Panel;
    SpeedButton2 = toolButton(ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("&OK"), {}, Glyph::Ok);
    SpeedButton1 = toolButton(ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"), {}, Glyph::Cancel);
    setKeyPreview(true);
    bindClick(SpeedButton2, [this] { SpeedButton2Click(); });
    bindClick(SpeedButton1, [this] { SpeedButton1Click(); });
    OnKeyPress = [this](QChar &key) { FormKeyPress(key); };
}

void TFilter5::SpeedButton2Click()
{
    setActiveControl(nullptr);
    setModalResult(widgets::ModalResult::Ok);
}

void TFilter5::SpeedButton1Click()
{
    setActiveControl(nullptr);
    setModalResult(widgets::ModalResult::Cancel);
}

void TFilter5::FormKeyPress(QChar &Key)
{
    enterKeyRule(this, Key, EnterVariant::Tolerant);
}

} // namespace zelta::windows

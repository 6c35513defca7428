/*
 * Adds OK and Cancel to a tool panel form and ends its modal run with the matching result. Both
 * handlers drop the focus first, Cancel included, so pending text is written before the caller
 * goes on.
 */
#include "framework/windows/C_Filter5.h"

#include "framework/windows/EnterKeyRule.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QToolButton>

namespace zelta::windows {

TFilter5::TFilter5(QWidget *owner) : ToolPanelForm(owner)
{
    setObjectName(QStringLiteral("Filter5"));
    setWindowTitle(QStringLiteral("Filter5"));
    widgets::LayoutBuilder ui(this);
    SpeedButton2 = ui.button(ToolBar1, "SpeedButton2", {"&OK"}, {}, Glyph::Ok, &TFilter5::SpeedButton2Click);
    SpeedButton1 = ui.button(ToolBar1, "SpeedButton1", {"&Cancela"}, {}, Glyph::Cancel, &TFilter5::SpeedButton1Click);
    setKeyPreview(true);
    ui.bind(OnKeyPress, &TFilter5::FormKeyPress);
}

// Checks nothing itself: an override that finds bad input must return without calling this, or the
// dialog ends.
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

// The tool panel that the base windows of both generations share: a white panel at the top holding a thin
// top strip, the tool bar of flat buttons and a line under it; and the glyphs of the tool buttons.
// ToolPanelForm is a window with the panel at its top and its parts as members.
#pragma once

#include "framework/windows/Form.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>
#include <QString>

class QToolButton;
class QWidget;

namespace zelta::windows {

struct ToolPanel
{
    QFrame *Panel_ToolBar = nullptr;
    QFrame *Panel_TopToolBar = nullptr;
    QFrame *ToolBar1 = nullptr;
    QFrame *Bevel_Panel = nullptr;
};

// Builds the panel at the top of `window`.
ToolPanel buildToolPanel(QWidget *window);

// Adds the white strip "Panel_Separator_1" under the tool bar's buttons, above the line.
QFrame *addSeparatorStrip(const ToolPanel &panel);

class ToolPanelForm : public Form, public ToolPanel
{
public:
    explicit ToolPanelForm(QWidget *owner) : Form(owner), ToolPanel(buildToolPanel(this)) {}
};

using widgets::Glyph;
using widgets::glyph;

// A flat tool button with its glyph above the caption.
QToolButton *toolButton(QFrame *toolBar, const QString &name, const QString &caption, const QString &hint, Glyph icon);

// Moves a tool button behind the ones added after it (an exit button stays the last of its bar).
void moveToEnd(QWidget *button);

} // namespace zelta::windows

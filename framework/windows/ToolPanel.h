// The tool panel that the base windows of both generations share: a white panel at the top holding a thin
// top strip, the tool bar of flat buttons and a line under it; and the glyphs of the tool buttons.
#pragma once

#include <QIcon>
#include <QString>

class QFrame;
class QToolButton;
class QWidget;

namespace zelta::windows {

struct ToolPanel
{
    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QFrame *ToolBar1;
    QFrame *Bevel_Panel;
};

// Builds the panel at the top of `window`.
ToolPanel buildToolPanel(QWidget *window);

// Adds the white strip "Panel_Separator_1" under the tool bar's buttons, above the line.
QFrame *addSeparatorStrip(const ToolPanel &panel);

enum class Glyph { None, New, Edit, Delete, Find, Search, Filter, Print, Exit, Save, Ok, Cancel, Details, Chart };
QIcon glyph(Glyph glyph);

// A flat tool button with its glyph above the caption.
QToolButton *toolButton(QFrame *toolBar, const QString &name, const QString &caption, const QString &hint, Glyph icon);

// Moves a tool button behind the ones added after it (an exit button stays the last of its bar).
void moveToEnd(QWidget *button);

} // namespace zelta::windows

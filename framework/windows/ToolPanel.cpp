/*
 * Builds the white strip that tops a window and lets callers adjust the order of its contents
 * afterwards. buildToolPanel stacks the parts in one box layout and hands back plain pointers to
 * them. addSeparatorStrip and moveToEnd then work on those layouts, so both depend on the order in
 * which the parts were added.
 */
#include "framework/windows/ToolPanel.h"

#include "platform/widgets/LayoutBuilder.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLayout>
#include <QToolButton>

namespace zelta::windows {
namespace {

void paintWhite(QWidget *widget)
{
    // A child widget paints its palette's Window colour only with auto-fill on; without it the
    // white set below would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

} // namespace

ToolPanel buildToolPanel(QWidget *window)
{
    ToolPanel panel{};
    panel.Panel_ToolBar = widgets::panel(window, QStringLiteral("Panel_ToolBar"));
    panel.Panel_ToolBar->layout()->setContentsMargins(0, 0, 0, 0);
    panel.Panel_ToolBar->layout()->setSpacing(0);
    paintWhite(panel.Panel_ToolBar);
    panel.Panel_TopToolBar = widgets::panel(panel.Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    panel.Panel_TopToolBar->setFixedHeight(3);
    paintWhite(panel.Panel_TopToolBar);
    panel.ToolBar1 = widgets::toolBar(panel.Panel_ToolBar, QStringLiteral("ToolBar1"));
    panel.Bevel_Panel = widgets::bevel(panel.Panel_ToolBar, QStringLiteral("Bevel_Panel"));
    return panel;
}

QFrame *addSeparatorStrip(const ToolPanel &panel)
{
    auto *strip = new QFrame(panel.Panel_ToolBar);
    strip->setObjectName(QStringLiteral("Panel_Separator_1"));
    strip->setFixedHeight(2);
    // Index 2 follows Panel_TopToolBar (0) and ToolBar1 (1), so Bevel_Panel moves from 2 to 3.
    static_cast<QBoxLayout *>(panel.Panel_ToolBar->layout())->insertWidget(2, strip);
    return strip;
}

QToolButton *toolButton(QFrame *toolBar, const QString &name, const QString &caption, const QString &hint, Glyph icon)
{
    return widgets::toolButton(toolBar, name, caption, hint, glyph(icon));
}

void moveToEnd(QWidget *button)
{
    // A button without a parent, or whose parent has no layout, stays where it is.
    if (QWidget *bar = button->parentWidget(); bar && bar->layout()) {
        bar->layout()->removeWidget(button);
        widgets::place(bar, button);
    }
}

} // namespace zelta::windows

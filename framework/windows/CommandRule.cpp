#include "framework/windows/CommandRule.h"

#include <QAction>
#include <QToolButton>

namespace zelta::windows {
namespace {

// A button's Visible property: shown unless hidden itself.
void enableWhenVisible(QToolButton *button, bool enabled)
{
    if (!button->isHidden())
        button->setEnabled(enabled);
}

} // namespace

void applyCommandRule(const ListCommands &commands, bool noInsert, bool noDelete, bool hasRows)
{
    commands.novo->setEnabled(!noInsert);
    enableWhenVisible(commands.altera, hasRows);
    enableWhenVisible(commands.exclui, hasRows && !noDelete);
    enableWhenVisible(commands.print, hasRows);
    commands.novoItem->setEnabled(commands.novo->isEnabled());
    commands.alteraItem->setEnabled(commands.altera->isEnabled());
    commands.excluiItem->setEnabled(commands.exclui->isEnabled());
    commands.printItem->setEnabled(commands.print->isEnabled());
}

} // namespace zelta::windows

// The command rule of the list windows of both generations: New follows the insert right; Change, Delete
// (and the delete right) and Print follow whether the list has rows, each only while its button is
// visible (a hidden button keeps its state); the menu items follow their buttons.
#pragma once

class QAction;
class QToolButton;

namespace zelta::windows {

struct ListCommands
{
    QToolButton *novo, *altera, *exclui, *print;
    QAction *novoItem, *alteraItem, *excluiItem, *printItem;
};

void applyCommandRule(const ListCommands &commands, bool noInsert, bool noDelete, bool hasRows);

} // namespace zelta::windows

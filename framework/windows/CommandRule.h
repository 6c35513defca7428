// The command rule of the list windows of both generations: New follows the insert right; Change, Delete
// (and the delete right) and Print follow whether the list has rows, each only while its button is
// visible (a hidden button keeps its state); the menu items follow their buttons.
// The tool commands the list windows of both generations show, under each generation's names.
#pragma once

#include "platform/widgets/LayoutBuilder.h"

class QAction;
class QToolButton;

namespace zelta::windows {

// In tool-bar order. The captions carry the first generation's translations; the second generation has
// no translator and shows them in Portuguese.
struct ListToolCommands
{
    widgets::ToolCommand novo, altera, exclui, localiza, pesquisa, filtro, imprime, sair;
};
const ListToolCommands &listToolCommands();

struct ListCommands
{
    QToolButton *novo, *altera, *exclui, *print;
    QAction *novoItem, *alteraItem, *excluiItem, *printItem;
};

void applyCommandRule(const ListCommands &commands, bool noInsert, bool noDelete, bool hasRows);

} // namespace zelta::windows

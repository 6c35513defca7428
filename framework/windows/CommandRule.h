// The command rule of the list windows of both generations: New follows the insert right; Change, Delete
// (and the delete right) and Print follow whether the list has rows, each only while its button is
// visible (a hidden button keeps its state); the menu items follow their buttons.
// The tool commands the list windows of both generations show, under each generation's names.
#pragma once

#include "platform/widgets/LayoutBuilder.h"

class QAction;
class QToolButton;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
} // namespace zelta::data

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

// The commands of a list in a window (the panel that holds its buttons) act on its rows: the panel is enabled
// only while the list of `source` is open, whatever each button's own state, so that no command of a list
// not yet read (or left unread) runs on it. Menu twins that click their buttons follow them.
void enableWhileOpen(QWidget *commands, data::DataSource *source);

// The main query's events of the list windows of both generations: after every open, post and delete of
// MainTable the command rule runs. A descendant overrides a handler and calls it as inherited.
class MainTableEvents
{
public:
    virtual ~MainTableEvents() = default;

    virtual void MainTableAfterOpen(data::DataSet &DataSet);
    virtual void MainTableAfterPost(data::DataSet &DataSet);
    virtual void MainTableAfterDelete(data::DataSet &DataSet);
    // The command rule of the window's generation.
    virtual void Ativa_Desativa_Botoes() = 0;

protected:
    // Binds the three events of `MainTable` to the handlers above.
    void bindMainTableEvents(data::Query &MainTable);
    // After the record editor returns: `MainTable` is read again and stands on the row that was current (the
    // row the editor stored), so that the list shows what the database holds, the columns it joins included.
    static void reopenOnCurrentRow(data::Query &MainTable, const QString &keyField);
};

} // namespace zelta::windows

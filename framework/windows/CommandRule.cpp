/*
 * Keeps the commands of a list window in step with its main dataset. The open, post and delete
 * hooks of MainTable lead to Ativa_Desativa_Botoes, which the window implements; applyCommandRule
 * sets the buttons first and then copies their state to the menu items. enableWhileOpen works one
 * level higher, on the panel around the buttons, and reopenOnCurrentRow rereads the list, so a
 * bound query passes through the open hook again.
 */
#include "framework/windows/CommandRule.h"

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

namespace zelta::windows {
namespace {

// A button's Visible property: shown unless hidden itself.
void enableWhenVisible(QToolButton *button, bool enabled)
{
    // isHidden() is true only for a button hidden explicitly. isVisible() would also be false
    // while the window has not been shown yet, and a rule run that early would set nothing.
    if (!button->isHidden())
        button->setEnabled(enabled);
}

} // namespace

const ListToolCommands &listToolCommands()
{
    using widgets::Glyph;
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // The designated initialisers must stay in the members' declaration order.
    static const ListToolCommands commands{
        .novo = {{"&Novo", "&Nuevo", "&New"}, {"Cria um novo registro"}, Glyph::New},
        .altera = {{"&Altera", "&Edita", "&Edit"}, {"Altera o registro corrente"}, Glyph::Edit},
        .exclui = {{"&Exclui", "&Borra", "&Delete"}, {"Exclui o registro corrente"}, Glyph::Delete},
        .localiza = {{"&Localiza", "En&contra", "&Find"}, {"Localiza um registro"}, Glyph::Find},
        .pesquisa = {{"&Pesquisa"}, {"Localiza um registro"}, Glyph::Search},
        .filtro = {{"&Filtro", "&Filtro", "&Filter"}, {"Filtra os dados"}, Glyph::Filter},
        .imprime = {{"&Imprime", "&Imprime", "&Print"}, {"Imprime relatório de conferência"}, Glyph::Print},
        .sair = {{"&Sair", "&Salir", "E&xit"}, {"Fechar a janela"}, Glyph::Exit},
    };
    return commands;
}

void applyCommandRule(const ListCommands &commands, bool noInsert, bool noDelete, bool hasRows)
{
    commands.novo->setEnabled(!noInsert);
    enableWhenVisible(commands.altera, hasRows);
    enableWhenVisible(commands.exclui, hasRows && !noDelete);
    enableWhenVisible(commands.print, hasRows);
    // Runs after the buttons are set, since the items copy the result. With rows and noDelete, a
    // visible exclui goes off and excluiItem with it, while altera and print go on. isEnabled() is
    // also false while a parent panel is disabled.
    commands.novoItem->setEnabled(commands.novo->isEnabled());
    commands.alteraItem->setEnabled(commands.altera->isEnabled());
    commands.excluiItem->setEnabled(commands.exclui->isEnabled());
    commands.printItem->setEnabled(commands.print->isEnabled());
}

void enableWhileOpen(QWidget *commands, data::DataSource *source)
{
    const auto follow = [commands, source] {
        const data::DataSet *list = source->dataSet();
        commands->setEnabled(list && list->isActive());
    };
    // One signal covers a dataset that opens or closes, the other a source pointed at another
    // dataset. With the panel as context object, the connections end with it.
    QObject::connect(source, &data::DataSource::stateChanged, commands, follow);
    QObject::connect(source, &data::DataSource::dataSetChanged, commands, follow);
    // The signals report only later changes, so the present state is applied once here.
    follow();
}

void MainTableEvents::MainTableAfterOpen(data::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void MainTableEvents::MainTableAfterPost(data::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void MainTableEvents::MainTableAfterDelete(data::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void MainTableEvents::reopenOnCurrentRow(data::Query &MainTable, const QString &keyField)
{
    if (!MainTable.isActive())
        return;
    // Taken before close(), while the current row can still be read. An empty list gives a null
    // key, and the locate below is then skipped.
    const data::Variant key = MainTable.isEmpty() ? data::Variant::null() : MainTable.fieldByName(keyField).value();
    MainTable.close();
    MainTable.open();
    if (!key.isNull())
        MainTable.locate(keyField, key);
}

void MainTableEvents::bindMainTableEvents(data::Query &MainTable)
{
    // The lambdas call the virtual handlers, so a descendant's override answers. They hold a bare
    // `this`, so the query must not fire these events after this object is gone.
    MainTable.afterOpen = [this](data::DataSet &dataSet) { MainTableAfterOpen(dataSet); };
    MainTable.afterPost = [this](data::DataSet &dataSet) { MainTableAfterPost(dataSet); };
    MainTable.afterDelete = [this](data::DataSet &dataSet) { MainTableAfterDelete(dataSet); };
}

} // namespace zelta::windows

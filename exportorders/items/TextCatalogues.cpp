/*
 * Gives the catalogue windows their common behaviour. The constructor loads the catalogue's
 * statements into the main query and its update object, so a descendant adds its grid and its
 * editor. The New, Change and Delete buttons hand the main query to m_editor, which starts as
 * null, so the descendant has to set it before a button is clicked.
 */
#include "exportorders/items/TextCatalogues.h"

#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_DetailGrid5.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"

#include <QToolButton>

namespace zelta::exportorders {

TextCatalogueList::TextCatalogueList(QWidget *owner, const Table &table)
    : TF_EntryGrid5(owner), m_keyField(table.keyField), m_sequence(table.sequence)
{
    MainTable->setDatabaseName(QStringLiteral("Data_Base"));
    MainTable->sql().setText(table.select);
    UPD_MainTable->setInsertSql(table.insert);
    UPD_MainTable->setModifySql(table.modify);
    UPD_MainTable->setDeleteSql(table.remove);
    MainTable->afterInsert = [this](data::DataSet &DataSet) { MainTableAfterInsert(DataSet); };
    widgets::onClick(B_Novo, this, [this] { B_NovoClick(); });
}

void TextCatalogueList::B_NovoClick()
{
    m_editor->NovoRegistro(*MainTable);
}

void TextCatalogueList::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    m_editor->AlteraRegistro(*MainTable);
}

void TextCatalogueList::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    m_editor->ExcluiRegistro(*MainTable, true, 0);
}

void TextCatalogueList::MainTableAfterInsert(data::DataSet &DataSet)
{
    // The key is filled as soon as the row is inserted, before the user types, so the editor can
    // show it from the start.
    DataSet.fieldByName(m_keyField).setValue(U_ZELTA::ProximaSequencia(m_sequence));
}

widgets::DataGrid *TextCatalogueList::catalogueGrid(const QString &name, std::initializer_list<widgets::Column> columns)
{
    auto *grid = new widgets::DataGrid(this);
    grid->setObjectName(name);
    widgets::place(this, grid, 1);
    grid->setDataSource(DS_MainTable);
    grid->setReadOnly(true);
    widgets::addColumns(grid, columns);
    grid->setMinimumSize(560, 300);
    Grid = grid;
    // A double click goes through the button rather than straight to B_AlteraClick, so it does
    // nothing while the button is disabled.
    connect(grid, &widgets::Grid::recordDoubleClicked, this, [this] { B_Altera->click(); });
    return grid;
}

widgets::Memo *catalogueMemo(QWidget *parent, const QString &name, const QString &caption, data::DataSource *source,
                             const QString &field)
{
    QWidget *cell = widgets::captionCell(parent, caption);
    auto *memo = widgets::make<widgets::Memo>(cell, name);
    widgets::setCaptionBuddy(cell, memo);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setMinimumSize(480, 160);
    memo->bind(source, field);
    return memo;
}

} // namespace zelta::exportorders

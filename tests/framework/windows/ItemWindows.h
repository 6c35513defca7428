// A list window and its record editor over ITEM, written as the system's descendants are: components,
// queries and handlers only.
#pragma once

#include "ItemFixture.h"
#include "framework/windows/C_DetailGrid5.h"
#include "framework/windows/C_EntryGrid5.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QToolButton>

namespace zelta::windows::testing {

// The list creates the editor in its own constructor and hands it DS_MainTable, so the editor's
// bound edits and the list's grid work on one dataset, MainTable. The new, change and delete
// buttons lead to editor methods that take MainTable as their argument, which keeps the record
// logic in the editor's base class. Nothing opens MainTable here: a test may still rewrite its
// text after construction, and the query runs when the list is shown or opened.
class ItemEditor : public TF_DetailGrid5
{
public:
    ItemEditor(QWidget *owner, data::DataSource *source) : TF_DetailGrid5(owner)
    {
        setObjectName(QStringLiteral("F_ItemEditor"));
        EditId = widgets::labelled<widgets::Edit>(this, QStringLiteral("EditId"), QStringLiteral("Código"));
        EditNome = widgets::labelled<widgets::Edit>(this, QStringLiteral("EditNome"), QStringLiteral("Nome"));
        EditValor = widgets::labelled<widgets::Edit>(this, QStringLiteral("EditValor"), QStringLiteral("Valor"));
        EditId->bind(source, QStringLiteral("ID"));
        EditNome->bind(source, QStringLiteral("NOME"));
        EditValor->bind(source, QStringLiteral("VALOR"));
        DBGrid1 = widgets::make<widgets::DataGrid>(this, QStringLiteral("DBGrid1"));
        // A view grid whose two levels take input, as lists written at once do.
        cxGrid1 = widgets::make<widgets::Grid>(this, QStringLiteral("cxGrid1"));
        cxGrid1->setRootView(new widgets::GridView(this, QStringLiteral("DTVNivel1")));
        auto *lower = new widgets::GridView(this, QStringLiteral("DTVNivel2"));
        // The lower level is tied to the upper one by ID on both sides.
        cxGrid1->rootView()->addDetail(lower, {QStringLiteral("ID")}, {QStringLiteral("ID")});
        for (widgets::GridView *view : {cxGrid1->rootView(), lower})
            view->setEditable(true);
        setActiveControl(EditId);
    }
    void FormShow() override
    {
        // Counted ahead of the base handler, so a show is counted even if the base raises.
        ++shows;
        TF_DetailGrid5::FormShow();
    }

    widgets::Edit *EditId;
    widgets::Edit *EditNome;
    widgets::Edit *EditValor;
    widgets::DataGrid *DBGrid1;
    widgets::Grid *cxGrid1;
    int shows = 0;
};

class ItemList : public TF_EntryGrid5
{
public:
    explicit ItemList(const QStringList &sql = {QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM ITEM"),
                                                QStringLiteral("/* Clausula WHERE */"),
                                                QStringLiteral("/* Clausula ORDER BY */"),
                                                QStringLiteral("ORDER BY ID")})
    {
        setObjectName(QStringLiteral("F_ItemList"));
        DBGrid1 = widgets::make<widgets::DataGrid>(this, QStringLiteral("DBGrid1"));
        DBGrid1->setDataSource(DS_MainTable);
        DBGrid1->addColumn(QStringLiteral("ID"), QStringLiteral("Código"));
        DBGrid1->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
        // The default query selects no such field, which gives the tests a title whose sort must
        // fail.
        DBGrid1->addColumn(QStringLiteral("SEM_CAMPO"), QStringLiteral("Sem campo"));
        Grid = DBGrid1;
        connect(DBGrid1, &widgets::DataGrid::titleClicked, this,
                widgets::guard([this](widgets::GridColumn *column) { CliqueTitulo(column); }));
        MainTable->sql().setLines(sql);
        setItemUpdates(*UPD_MainTable);
        // The edits are bound to the source inside the editor's constructor, so it has to be
        // passed at creation.
        editor = createForm<ItemEditor>(this, DS_MainTable);
        bindClick(B_Novo, [this] { editor->NovoRegistro(*MainTable); });
    }
    void B_AlteraClick() override
    {
        // The base handler runs first; if it raises, the editor is not entered.
        TF_EntryGrid5::B_AlteraClick();
        editor->AlteraRegistro(*MainTable);
    }
    void B_ExcluiClick() override
    {
        TF_EntryGrid5::B_ExcluiClick();
        editor->ExcluiRegistro(*MainTable, true, 0);
    }

    widgets::DataGrid *DBGrid1;
    ItemEditor *editor;
};

} // namespace zelta::windows::testing

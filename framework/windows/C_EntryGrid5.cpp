/*
 * Runs a list window on one main query: the constructor builds the menu, the queries and the
 * toolbar, and FormShow then opens the criteria query, reads the permissions and opens the list,
 * in that order. Menu items act through the toolbar buttons, so both follow one command rule. The
 * filter's criteria live in Q_Criterio_Filtro2 between FormShow and FormClose; B_FiltroClick
 * copies them into a dialog, and back out when a filter was applied. Both title-click methods
 * reorder the query through sortByTitle.
 */
#include "framework/windows/C_EntryGrid5.h"

#include "framework/session/U_Datamodule_Library.h"
#include "framework/windows/C_FiltroGlobal2.h"
#include "framework/windows/CommandRule.h"
#include "framework/windows/EnterKeyRule.h"
#include "framework/windows/Permissions.h"
#include "framework/windows/QueryMarkers.h"
#include "framework/windows/ToolPanel.h"
#include "framework/windows/U_Listagem5.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Keyboard.h"
#include "platform/widgets/Language.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QToolButton>

#include <memory>

namespace zelta::windows {
using widgets::Texts;

TF_EntryGrid5::TF_EntryGrid5(QWidget *owner) : Form(owner)
{
    using W = TF_EntryGrid5;
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowTitle(QStringLiteral("EntryGrid5"));
    const ListToolCommands &list = listToolCommands();
    widgets::LayoutBuilder ui(this);
    siLang_F_EntryGrid5 =
        ui.translator("siLang_F_EntryGrid5", mainLanguageDispatcher(), {{"IDS_0", {"Listagem ", "Listado", "Report"}}});

    PopupMenu1 = widgets::popupMenu(this, "PopupMenu1");
    Novo1 = ui.item(PopupMenu1, "Novo1", list.novo.caption, Qt::Key_Insert, &W::Novo1Click);
    Altera1 = ui.item(PopupMenu1, "Altera1", list.altera.caption, Qt::ALT | Qt::Key_Return, &W::Altera1Click);
    Exclui1 = ui.item(PopupMenu1, "Exclui1", list.exclui.caption, Qt::CTRL | Qt::Key_Delete, &W::Exclui1Click);
    N1 = ui.separator(PopupMenu1, "N1");
    Filtro1 = ui.item(PopupMenu1, "Filtro1", list.filtro.caption, Qt::CTRL | Qt::Key_F, &W::Filtro1Click);
    Imprime1 = ui.item(PopupMenu1, "Imprime1", list.imprime.caption, Qt::CTRL | Qt::Key_P, &W::Imprime1Click);
    N2 = ui.separator(PopupMenu1, "N2");
    Sair1 = ui.item(PopupMenu1, "Sair1", list.sair.caption, Qt::ALT | Qt::Key_F4, &W::Sair1Click);
    widgets::attachPopupMenu(this, PopupMenu1);

    MainTable = ui.component<data::Query>("MainTable", data::Generation::First);
    MainTable->setDatabaseName(QStringLiteral("Data_Base"));
    MainTable->setCachedUpdates(true);
    UPD_MainTable = ui.component<data::UpdateSql>("UPD_MainTable");
    MainTable->setUpdateObject(UPD_MainTable);
    bindMainTableEvents(*MainTable);
    DS_MainTable = ui.component<data::DataSource>("DS_MainTable");
    DS_MainTable->setDataSet(MainTable);
    Q_Criterio_Filtro2 = ui.component<data::Query>("Q_Criterio_Filtro2", data::Generation::First);
    Upd_Criterio = ui.component<data::UpdateSql>("Upd_Criterio");
    prepareCriteriaQuery(*Q_Criterio_Filtro2, *Upd_Criterio);

    Template_Panel1 = widgets::panel(this, "Template_Panel1");
    Template_Panel1->layout()->setContentsMargins(0, 0, 0, 0);
    // Fills the ToolPanel part of this object with the controls just built. ToolBar1 is usable
    // from here on, so the buttons must come after this line.
    static_cast<ToolPanel &>(*this) = buildToolPanel(Template_Panel1);
    B_Novo = ui.button(ToolBar1, "B_Novo", list.novo);
    B_Altera = ui.button(ToolBar1, "B_Altera", list.altera, &W::B_AlteraClick);
    B_Exclui = ui.button(ToolBar1, "B_Exclui", list.exclui, &W::B_ExcluiClick);
    Template_Separator1 = ui.separator(ToolBar1, "Template_Separator1");
    B_Localiza = ui.button(ToolBar1, "B_Localiza", list.localiza, &W::B_LocalizaClick);
    B_Pesquisa_Principal = ui.button(ToolBar1, "B_Pesquisa_Principal", list.pesquisa);
    // Stays hidden until a descendant that offers this search shows it.
    B_Pesquisa_Principal->hide();
    B_Filtro = ui.button(ToolBar1, "B_Filtro", list.filtro, &W::B_FiltroClick);
    B_Print = ui.button(ToolBar1, "B_Print", list.imprime, &W::B_PrintClick);
    Template_Separator2 = ui.separator(ToolBar1, "Template_Separator2");
    B_Sair = ui.button(ToolBar1, "B_Sair", list.sair, &W::B_SairClick);
    Template_Separator3 = ui.separator(ToolBar1, "Template_Separator3");

    setKeyPreview(false);
    // Pointers to virtual methods call the override, so a descendant that overrides one of these
    // handlers need not bind the event again, but must call the inherited method to keep its work.
    ui.bind(OnCreate, &W::FormCreate);
    ui.bind(OnShow, &W::FormShow);
    ui.bind(OnClose, &W::FormClose);
    ui.bind(OnDestroy, &W::FormDestroy);
    ui.bind(OnKeyPress, &W::FormKeyPress);
}

void TF_EntryGrid5::FormCreate() {}

// The opening sequence: no remembered criteria, the permissions, the list, the commands.
void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2->open();
    QCoreApplication::processEvents();
    const Permissions permissions = readPermissions(this, QStringLiteral("Data_Base"));
    // The flags are stored before MainTable opens because its events run the command rule, which
    // reads them.
    NO_Insert = permissions.NO_Insert;
    NO_Update = permissions.NO_Update;
    NO_Delete = permissions.NO_Delete;
    MainTable->open();
    Ativa_Desativa_Botoes();
}

// Closing drops the remembered criteria; the query's own statement returns no rows, so the next
// FormShow starts with none.
void TF_EntryGrid5::FormClose(CloseAction &)
{
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::FormDestroy()
{
    MainTable->close();
}

void TF_EntryGrid5::FormKeyPress(QChar &Key)
{
    enterKeyRule(this, Key, EnterVariant::WithoutMemo);
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}

void TF_EntryGrid5::B_LocalizaClick()
{
    setActiveControl(nullptr);
}

// Change and Delete are already bound to these empty methods, so an override runs without a
// binding of its own, unlike New, which has no handler here.
void TF_EntryGrid5::B_AlteraClick() {}

void TF_EntryGrid5::B_ExcluiClick() {}

// The filter with the remembered criteria; they are replaced only by a filter that was applied.
void TF_EntryGrid5::B_FiltroClick()
{
    std::unique_ptr<TF_FiltroGlobal2> dialog(createForm<TF_FiltroGlobal2>(this));
    F_FiltroGlobal2 = dialog.get();
    // Clears the member pointer on every way out, an exception included. It is declared after the
    // dialog and so destroyed before it, which means F_FiltroGlobal2 never points at a deleted
    // window.
    struct Release
    {
        TF_FiltroGlobal2 *&dialog;
        ~Release() { dialog = nullptr; }
    } release{F_FiltroGlobal2};
    // The dialog's criteria query starts empty, so the remembered rows have to be in it before
    // Filtro shows the window. Q_Criterio_Filtro2 must be open, as FormShow leaves it.
    CopiaCriterios(*F_FiltroGlobal2->Q_Criterio, *Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(*MainTable);
    if (F_FiltroGlobal2->OK)
        CopiaCriterios(*Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
}

void TF_EntryGrid5::B_PrintClick()
{
    previewListing(Grid, cxGridTV, cxGridBandTV, siLang_F_EntryGrid5->text(QStringLiteral("IDS_0")) + windowTitle());
}

void TF_EntryGrid5::Novo1Click()
{
    // Clicking the button rather than calling a handler reaches whatever a descendant bound to it.
    // A disabled button ignores click(), so the shortcut obeys the command rule too.
    B_Novo->click();
}

void TF_EntryGrid5::Altera1Click()
{
    B_Altera->click();
}

void TF_EntryGrid5::Exclui1Click()
{
    B_Exclui->click();
}

void TF_EntryGrid5::Filtro1Click()
{
    B_Filtro->click();
}

void TF_EntryGrid5::Imprime1Click()
{
    B_Print->click();
}

void TF_EntryGrid5::Sair1Click()
{
    B_Sair->click();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    // The controls are given by position: four buttons, then their four menu items in the same
    // order. A closed query counts as a list without rows, and isEmpty is asked of an open one
    // alone.
    applyCommandRule({B_Novo, B_Altera, B_Exclui, B_Print, Novo1, Altera1, Exclui1, Imprime1}, NO_Insert, NO_Delete,
                     MainTable->isActive() && !MainTable->isEmpty());
}

void TF_EntryGrid5::CliqueTitulo(widgets::GridColumn *Column)
{
    if (data::Query *query = queryOfColumn(Column))
        sortByTitle(*query, Column->fieldName(), TitleSort::List);
}

void TF_EntryGrid5::CliqueTituloCxGrid(widgets::GridView *pGrid, widgets::GridColumn *Column)
{
    widgets::GridColumn *sortColumn = Column;
    // The grid is found by its root view; when none matches or none of its columns is focused, the
    // given column stays.
    for (widgets::Grid *grid : findChildren<widgets::Grid *>())
        if (grid->rootView() == pGrid && grid->focusedColumn())
            sortColumn = grid->focusedColumn();
    data::Query *query = queryOfColumn(sortColumn);
    if (!query)
        return;
    // Ascending first, then each click turns the order round; the view then sorts by this column alone.
    const bool ascending = sortColumn->sortOrder() == widgets::ColumnSort::Ascending;
    sortByTitle(*query, sortColumn->fieldName(), TitleSort::List,
                ascending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    // The same flag drives the query and the view, so the shown order agrees with the rows: an
    // unsorted column gives ascending, the next click descending, the third ascending again.
    sortColumn->view()->sortBy(sortColumn,
                               ascending ? widgets::ColumnSort::Descending : widgets::ColumnSort::Ascending);
}

void TF_EntryGrid5::CopiaCriterios(data::Query &Destino, data::Query &Origem)
{
    // Reopening throws away the rows Destino held, because the criteria statement itself returns
    // none. An empty Origem therefore leaves Destino empty. Both queries need the same fields in
    // the same order.
    Destino.close();
    Destino.open();
    Origem.first();
    while (!Origem.eof()) {
        Destino.append();
        // Writing every field after append also replaces defaults that an afterInsert handler of
        // Destino has put in, such as those of the filter dialog.
        for (int i = 0; i < Origem.fieldCount(); ++i)
            Destino.field(i).setValue(Origem.field(i).value());
        Origem.next();
        Destino.post();
    }
}

} // namespace zelta::windows

/*
 * Builds the second generation's list window: toolbar, main query, company query and menu, most of
 * whose commands a descendant has to bind. When the window is created, FormCreate decides whether
 * the two filter items show. The command rule, Ativa_Desativa_Botoes, is run by the events of
 * MainTable; it reads the permissions on its first run and keeps them in the three flags, so a
 * later change of rights is not seen by a window already in use.
 */
#include "framework/windows/C_EntryGridXE.h"

#include "framework/windows/CommandRule.h"
#include "framework/windows/GridPrinter.h"
#include "framework/windows/Permissions.h"
#include "framework/windows/ToolPanel.h"
#include "platform/data/Query.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

namespace zelta::windows {
namespace {

// The companies the user may see, with the company code before the name.
const QStringList CompaniesSql = {
    QStringLiteral("select codigo_empresa,"),
    QStringLiteral("       uf,"),
    QStringLiteral("       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,"),
    QStringLiteral("       razao_social desc_empresa_faturamento,"),
    QStringLiteral("       nome_fantasia"),
    QStringLiteral("from zelta_fis.empresa"),
    QStringLiteral("where zelta.permissao_empresa(codigo_empresa) = 1"),
    QStringLiteral("order by razao_social"),
};

} // namespace

TCF_EntryGridXE::TCF_EntryGridXE(QWidget *owner) : TCF_Global_FormXE(owner)
{
    using W = TCF_EntryGridXE;
    setObjectName(QStringLiteral("CF_EntryGridXE"));
    setWindowTitle(QStringLiteral("CF_EntryGridXE"));
    const ListToolCommands &list = listToolCommands();
    widgets::LayoutBuilder ui(this);
    btnNovo = ui.button(ToolBar1, "btnNovo", list.novo);
    btnAltera = ui.button(ToolBar1, "btnAltera", list.altera);
    btnExclui = ui.button(ToolBar1, "btnExclui", list.exclui);
    Template_Separator2 = ui.separator(ToolBar1, "Template_Separator2");
    btnLocaliza = ui.button(ToolBar1, "btnLocaliza", list.localiza);
    btnPesquisa = ui.button(ToolBar1, "btnPesquisa", list.pesquisa);
    btnPesquisa->hide();
    btnFiltro = ui.button(ToolBar1, "btnFiltro", list.filtro);
    btnImprime = ui.button(ToolBar1, "btnImprime", list.imprime);
    Template_Separator3 = ui.separator(ToolBar1, "Template_Separator3");
    btnSair = ui.button(ToolBar1, "btnSair", list.sair, &W::btnSairClick);
    cxButton1 = ui.button(Panel_ToolBar, "cxButton1", {}, {}, Glyph::Find);
    cxButton1->hide();

    MainTable = ui.component<data::Query>("MainTable", data::Generation::Second);
    // The connection is set before a descendant opens the query; the command rule later reads the
    // permissions over this same connection.
    useGlobalConnection(*MainTable);
    bindMainTableEvents(*MainTable);
    dsMainTable = ui.component<data::DataSource>("dsMainTable");
    dsMainTable->setDataSet(MainTable);
    qryEmpresa = ui.component<data::Query>("qryEmpresa", data::Generation::Second);
    useGlobalConnection(*qryEmpresa);
    // Oracle's to_char with '09' pads to two digits and keeps a blank for the sign, so company 5
    // shows as '( 05) ' and its name; desc_empresa_faturamento carries the bare name.
    qryEmpresa->sql().setLines(CompaniesSql);
    dsEmpresa = ui.component<data::DataSource>("dsEmpresa");

    Main_PopupMenu = widgets::popupMenu(this, "Main_PopupMenu");
    Novo1 = ui.item(Main_PopupMenu, "Novo1", list.novo.caption, Qt::Key_Insert);
    Altera1 = ui.item(Main_PopupMenu, "Altera1", list.altera.caption, Qt::ALT | Qt::Key_Return);
    Exclui1 = ui.item(Main_PopupMenu, "Exclui1", list.exclui.caption, Qt::CTRL | Qt::Key_Delete);
    N3 = ui.separator(Main_PopupMenu, "N3");
    Localizar = ui.item(Main_PopupMenu, "Localizar", {"Localizar"}, Qt::Key_F9);
    LimparFiltro = ui.item(Main_PopupMenu, "LimparFiltro", {"Limpar Filtro"}, Qt::Key_F10);
    N1 = ui.separator(Main_PopupMenu, "N1");
    Imprime1 = ui.item(Main_PopupMenu, "Imprime1", list.imprime.caption, Qt::CTRL | Qt::Key_P);
    N2 = ui.separator(Main_PopupMenu, "N2");
    Sair1 = ui.item(Main_PopupMenu, "Sair1", list.sair.caption, Qt::CTRL | Qt::Key_F4);
    widgets::attachPopupMenu(this, Main_PopupMenu);
    PrintGrid = ui.component<GridPrinter>("PrintGrid");
    ui.bind(OnCreate, &W::FormCreate);
}

void TCF_EntryGridXE::FormCreate()
{
    // LocalizaFiltro answers false and is not virtual, so both items are hidden here, and a method
    // of that name in a descendant does not change this call. A descendant that wants the items
    // shows them itself.
    Localizar->setVisible(LocalizaFiltro());
    // Follows the first item, so that the two appear or vanish together.
    LimparFiltro->setVisible(Localizar->isVisible());
}

void TCF_EntryGridXE::btnSairClick()
{
    close();
}

void TCF_EntryGridXE::Ativa_Desativa_Botoes()
{
    // Reading waits for the first run because the descendant has MainTable ready by then. The flag
    // is set last: if readPermissions throws, the next run tries again.
    if (!m_permissionsRead) {
        const Permissions permissions = readPermissions(this, MainTable->connection());
        notInsert = permissions.NO_Insert;
        notUpdate = permissions.NO_Update;
        notDelete = permissions.NO_Delete;
        m_permissionsRead = true;
    }
    // Buttons come first, then the menu items in the same order; position alone ties a control to
    // its command.
    applyCommandRule({btnNovo, btnAltera, btnExclui, btnImprime, Novo1, Altera1, Exclui1, Imprime1}, notInsert,
                     notDelete, MainTable->isActive() && !MainTable->isEmpty());
}

} // namespace zelta::windows

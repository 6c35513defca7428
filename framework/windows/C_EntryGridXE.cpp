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

TCF_EntryGridXE::TCF_EntryGridXE(QWidget *owner) : TCF_Global_FormXE(owner)
{
    setObjectName(QStringLiteral("CF_EntryGridXE"));
    setWindowTitle(QStringLiteral("CF_EntryGridXE"));
    btnNovo = toolButton(ToolBar1, QStringLiteral("btnNovo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"),
                         Glyph::New);
    btnAltera = toolButton(ToolBar1, QStringLiteral("btnAltera"), QStringLiteral("&Altera"),
                           QStringLiteral("Altera o registro corrente"), Glyph::Edit);
    btnExclui = toolButton(ToolBar1, QStringLiteral("btnExclui"), QStringLiteral("&Exclui"),
                           QStringLiteral("Exclui o registro corrente"), Glyph::Delete);
    Template_Separator2 = widgets::toolSeparator(ToolBar1, QStringLiteral("Template_Separator2"));
    btnLocaliza = toolButton(ToolBar1, QStringLiteral("btnLocaliza"), QStringLiteral("&Localiza"),
                             QStringLiteral("Localiza um registro"), Glyph::Find);
    btnPesquisa = toolButton(ToolBar1, QStringLiteral("btnPesquisa"), QStringLiteral("&Pesquisa"),
                             QStringLiteral("Localiza um registro"), Glyph::Search);
    btnPesquisa->hide();
    btnFiltro = toolButton(ToolBar1, QStringLiteral("btnFiltro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"),
                           Glyph::Filter);
    btnImprime = toolButton(ToolBar1, QStringLiteral("btnImprime"), QStringLiteral("&Imprime"),
                            QStringLiteral("Imprime relatório de conferência"), Glyph::Print);
    Template_Separator3 = widgets::toolSeparator(ToolBar1, QStringLiteral("Template_Separator3"));
    btnSair = toolButton(ToolBar1, QStringLiteral("btnSair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                         Glyph::Exit);
    cxButton1 = toolButton(Panel_ToolBar, QStringLiteral("cxButton1"), {}, {}, Glyph::Find);
    cxButton1->hide();

    MainTable = new data::Query(data::Generation::Second, this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    useGlobalConnection(*MainTable);
    MainTable->afterOpen = [this](data::DataSet &dataSet) { MainTableAfterOpen(dataSet); };
    MainTable->afterPost = [this](data::DataSet &dataSet) { MainTableAfterPost(dataSet); };
    MainTable->afterDelete = [this](data::DataSet &dataSet) { MainTableAfterDelete(dataSet); };
    dsMainTable = new data::DataSource(this);
    dsMainTable->setObjectName(QStringLiteral("dsMainTable"));
    dsMainTable->setDataSet(MainTable);
    qryEmpresa = new data::Query(data::Generation::Second, this);
    qryEmpresa->setObjectName(QStringLiteral("qryEmpresa"));
    useGlobalConnection(*qryEmpresa);
    qryEmpresa->sql().setLines({
        QStringLiteral("select codigo_empresa,"),
        QStringLiteral("       uf,"),
        QStringLiteral("       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,"),
        QStringLiteral("       razao_social desc_empresa_faturamento,"),
        QStringLiteral("       nome_fantasia"),
        QStringLiteral("from zelta_fis.empresa"),
        QStringLiteral("where zelta.permissao_empresa(codigo_empresa) = 1"),
        QStringLiteral("order by razao_social"),
    });
    dsEmpresa = new data::DataSource(this);
    dsEmpresa->setObjectName(QStringLiteral("dsEmpresa"));

    Main_PopupMenu = widgets::popupMenu(this, QStringLiteral("Main_PopupMenu"));
    Novo1 = widgets::menuItem(Main_PopupMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = widgets::menuItem(Main_PopupMenu, QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                                QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = widgets::menuItem(Main_PopupMenu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N3 = widgets::menuSeparator(Main_PopupMenu, QStringLiteral("N3"));
    Localizar = widgets::menuItem(Main_PopupMenu, QStringLiteral("Localizar"), QStringLiteral("Localizar"),
                                  QKeySequence(Qt::Key_F9));
    LimparFiltro = widgets::menuItem(Main_PopupMenu, QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"),
                                     QKeySequence(Qt::Key_F10));
    N1 = widgets::menuSeparator(Main_PopupMenu, QStringLiteral("N1"));
    Imprime1 = widgets::menuItem(Main_PopupMenu, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = widgets::menuSeparator(Main_PopupMenu, QStringLiteral("N2"));
    Sair1 = widgets::menuItem(Main_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                              QKeySequence(Qt::CTRL | Qt::Key_F4));
    widgets::attachPopupMenu(this, Main_PopupMenu);
    PrintGrid = new GridPrinter(this);
    PrintGrid->setObjectName(QStringLiteral("PrintGrid"));

    bindClick(btnSair, [this] { btnSairClick(); });
    OnCreate = [this] { FormCreate(); };
}

void TCF_EntryGridXE::FormCreate()
{
    Localizar->setVisible(LocalizaFiltro());
    LimparFiltro->setVisible(Localizar->isVisible());
}

void TCF_EntryGridXE::btnSairClick()
{
    close();
}

void TCF_EntryGridXE::MainTableAfterOpen(data::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void TCF_EntryGridXE::MainTableAfterPost(data::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void TCF_EntryGridXE::MainTableAfterDelete(data::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void TCF_EntryGridXE::Ativa_Desativa_Botoes()
{
    if (!m_permissionsRead) {
        const Permissions permissions = readPermissions(this, MainTable->connection());
        notInsert = permissions.NO_Insert;
        notUpdate = permissions.NO_Update;
        notDelete = permissions.NO_Delete;
        m_permissionsRead = true;
    }
    applyCommandRule({btnNovo, btnAltera, btnExclui, btnImprime, Novo1, Altera1, Exclui1, Imprime1}, notInsert, notDelete,
                     MainTable->isActive() && !MainTable->isEmpty());
}

} // namespace zelta::windows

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
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowTitle(QStringLiteral("EntryGrid5"));

    PopupMenu1 = widgets::popupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = widgets::menuItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = widgets::menuItem(PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                                QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = widgets::menuItem(PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = widgets::menuSeparator(PopupMenu1, QStringLiteral("N1"));
    Filtro1 = widgets::menuItem(PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = widgets::menuItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = widgets::menuSeparator(PopupMenu1, QStringLiteral("N2"));
    Sair1 = widgets::menuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    widgets::attachPopupMenu(this, PopupMenu1);

    MainTable = new data::Query(data::Generation::First, this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->setDatabaseName(QStringLiteral("Data_Base"));
    MainTable->setCachedUpdates(true);
    UPD_MainTable = new data::UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable->setUpdateObject(UPD_MainTable);
    MainTable->afterOpen = [this](data::DataSet &dataSet) { MainTableAfterOpen(dataSet); };
    MainTable->afterPost = [this](data::DataSet &dataSet) { MainTableAfterPost(dataSet); };
    MainTable->afterDelete = [this](data::DataSet &dataSet) { MainTableAfterDelete(dataSet); };
    DS_MainTable = new data::DataSource(this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable->setDataSet(MainTable);
    Q_Criterio_Filtro2 = new data::Query(data::Generation::First, this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Upd_Criterio = new data::UpdateSql(this);
    Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
    prepareCriteriaQuery(*Q_Criterio_Filtro2, *Upd_Criterio);

    Template_Panel1 = widgets::panel(this, QStringLiteral("Template_Panel1"));
    Template_Panel1->layout()->setContentsMargins(0, 0, 0, 0);
    const ToolPanel tools = buildToolPanel(Template_Panel1);
    Panel_ToolBar = tools.Panel_ToolBar;
    Panel_TopToolBar = tools.Panel_TopToolBar;
    ToolBar1 = tools.ToolBar1;
    Bevel_Panel = tools.Bevel_Panel;
    B_Novo = toolButton(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"),
                        Glyph::New);
    B_Altera = toolButton(ToolBar1, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                          QStringLiteral("Altera o registro corrente"), Glyph::Edit);
    B_Exclui = toolButton(ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                          QStringLiteral("Exclui o registro corrente"), Glyph::Delete);
    Template_Separator1 = widgets::toolSeparator(ToolBar1, QStringLiteral("Template_Separator1"));
    B_Localiza = toolButton(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                            QStringLiteral("Localiza um registro"), Glyph::Find);
    B_Pesquisa_Principal = toolButton(ToolBar1, QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"),
                                      QStringLiteral("Localiza um registro"), Glyph::Search);
    B_Pesquisa_Principal->hide();
    B_Filtro = toolButton(ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"),
                          Glyph::Filter);
    B_Print = toolButton(ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                         QStringLiteral("Imprime relatório de conferência"), Glyph::Print);
    Template_Separator2 = widgets::toolSeparator(ToolBar1, QStringLiteral("Template_Separator2"));
    B_Sair = toolButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                        Glyph::Exit);
    Template_Separator3 = widgets::toolSeparator(ToolBar1, QStringLiteral("Template_Separator3"));

    siLang_F_EntryGrid5 = new widgets::Translator(this, mainLanguageDispatcher());
    siLang_F_EntryGrid5->setObjectName(QStringLiteral("siLang_F_EntryGrid5"));
    siLang_F_EntryGrid5->caption(QStringLiteral("B_Novo"), Texts{"&Novo", "&Nuevo", "&New"});
    siLang_F_EntryGrid5->caption(QStringLiteral("B_Altera"), Texts{"&Altera", "&Edita", "&Edit"});
    siLang_F_EntryGrid5->caption(QStringLiteral("B_Exclui"), Texts{"&Exclui", "&Borra", "&Delete"});
    siLang_F_EntryGrid5->caption(QStringLiteral("B_Localiza"), Texts{"&Localiza", "En&contra", "&Find"});
    siLang_F_EntryGrid5->caption(QStringLiteral("B_Filtro"), Texts{"&Filtro", "&Filtro", "&Filter"});
    siLang_F_EntryGrid5->caption(QStringLiteral("B_Print"), Texts{"&Imprime", "&Imprime", "&Print"});
    siLang_F_EntryGrid5->caption(QStringLiteral("B_Sair"), Texts{"&Sair", "&Salir", "E&xit"});
    siLang_F_EntryGrid5->caption(QStringLiteral("Novo1"), Texts{"&Novo", "&Nuevo", "&New"});
    siLang_F_EntryGrid5->caption(QStringLiteral("Altera1"), Texts{"&Altera", "&Edita", "&Edit"});
    siLang_F_EntryGrid5->caption(QStringLiteral("Exclui1"), Texts{"&Exclui", "&Borra", "&Delete"});
    siLang_F_EntryGrid5->caption(QStringLiteral("Filtro1"), Texts{"&Filtro", "&Filtro", "&Filter"});
    siLang_F_EntryGrid5->caption(QStringLiteral("Imprime1"), Texts{"&Imprime", "&Imprime", "&Print"});
    siLang_F_EntryGrid5->caption(QStringLiteral("Sair1"), Texts{"&Sair", "&Salir", "E&xit"});
    siLang_F_EntryGrid5->string(QStringLiteral("IDS_0"), Texts{"Listagem ", "Listado", "Report"});
    siLang_F_EntryGrid5->apply();

    setKeyPreview(false);
    bindClick(B_Altera, [this] { B_AlteraClick(); });
    bindClick(B_Exclui, [this] { B_ExcluiClick(); });
    bindClick(B_Localiza, [this] { B_LocalizaClick(); });
    bindClick(B_Filtro, [this] { B_FiltroClick(); });
    bindClick(B_Print, [this] { B_PrintClick(); });
    bindClick(B_Sair, [this] { B_SairClick(); });
    bindClick(Novo1, [this] { Novo1Click(); });
    bindClick(Altera1, [this] { Altera1Click(); });
    bindClick(Exclui1, [this] { Exclui1Click(); });
    bindClick(Filtro1, [this] { Filtro1Click(); });
    bindClick(Imprime1, [this] { Imprime1Click(); });
    bindClick(Sair1, [this] { Sair1Click(); });
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](CloseAction &action) { FormClose(action); };
    OnDestroy = [this] { FormDestroy(); };
    OnKeyPress = [this](QChar &key) { FormKeyPress(key); };
}

void TF_EntryGrid5::FormCreate() {}

// The opening sequence: no remembered criteria, the permissions, the list, the commands.
void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2->open();
    QCoreApplication::processEvents();
    const Permissions permissions = readPermissions(this, QStringLiteral("Data_Base"));
    NO_Insert = permissions.NO_Insert;
    NO_Update = permissions.NO_Update;
    NO_Delete = permissions.NO_Delete;
    MainTable->open();
    Ativa_Desativa_Botoes();
}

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

void TF_EntryGrid5::B_AlteraClick() {}

void TF_EntryGrid5::B_ExcluiClick() {}

// The filter with the remembered criteria; they are replaced only by a filter that was applied.
void TF_EntryGrid5::B_FiltroClick()
{
    std::unique_ptr<TF_FiltroGlobal2> dialog(createForm<TF_FiltroGlobal2>(this));
    F_FiltroGlobal2 = dialog.get();
    struct Release
    {
        TF_FiltroGlobal2 *&dialog;
        ~Release() { dialog = nullptr; }
    } release{F_FiltroGlobal2};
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

void TF_EntryGrid5::MainTableAfterOpen(data::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(data::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(data::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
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
    for (widgets::Grid *grid : findChildren<widgets::Grid *>())
        if (grid->rootView() == pGrid && grid->focusedColumn())
            sortColumn = grid->focusedColumn();
    data::Query *query = queryOfColumn(sortColumn);
    if (!query)
        return;
    // Ascending first, then each click turns the order round; the view then sorts by this column alone.
    const bool ascending = sortColumn->sortOrder() == widgets::ColumnSort::Ascending;
    sortByTitle(*query, sortColumn->fieldName(), TitleSort::List, ascending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    sortColumn->view()->sortBy(sortColumn, ascending ? widgets::ColumnSort::Descending : widgets::ColumnSort::Ascending);
}

void TF_EntryGrid5::CopiaCriterios(data::Query &Destino, data::Query &Origem)
{
    Destino.close();
    Destino.open();
    Origem.first();
    while (!Origem.eof()) {
        Destino.append();
        for (int i = 0; i < Origem.fieldCount(); ++i)
            Destino.field(i).setValue(Origem.field(i).value());
        Origem.next();
        Destino.post();
    }
}

} // namespace zelta::windows

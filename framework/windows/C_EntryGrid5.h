// TF_EntryGrid5: the first generation's list window. It shows the rows of its main query, enables New,
// Change, Delete and Print from the session's permissions and from whether the list has rows, filters the
// list with remembered criteria, prints a listing of its grid, and sorts by a clicked column title.
//
// A descendant declares its grid and columns, gives MainTable its text (fixed part, then optionally the
// WHERE and ORDER BY markers) and the statements of UPD_MainTable, sets MainTable's parameters before the
// inherited FormShow, binds B_Novo, and calls the inherited Change and Delete handlers before its
// record editor's NovoRegistro / AlteraRegistro / ExcluiRegistro.
#pragma once

#include "framework/windows/CommandRule.h"
#include "framework/windows/ToolPanel.h"

class QAction;
class QFrame;
class QMenu;
class QToolButton;

namespace zelta::data {
class DataSource;
class Query;
class UpdateSql;
} // namespace zelta::data

namespace zelta::widgets {
class DataGrid;
class GridColumn;
class GridView;
class Translator;
} // namespace zelta::widgets

namespace zelta::windows {

class TF_FiltroGlobal2;

class TF_EntryGrid5 : public Form, public ToolPanel, public MainTableEvents
{
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *owner = nullptr);

    QMenu *PopupMenu1;
    QAction *Novo1;
    QAction *Altera1;
    QAction *Exclui1;
    QAction *N1;
    QAction *Filtro1;
    QAction *Imprime1;
    QAction *N2;
    QAction *Sair1;
    data::Query *MainTable;
    data::DataSource *DS_MainTable;
    data::UpdateSql *UPD_MainTable;
    data::Query *Q_Criterio_Filtro2;
    data::UpdateSql *Upd_Criterio;
    QFrame *Template_Panel1; // holds the tool panel
    QToolButton *B_Novo;
    QToolButton *B_Altera;
    QToolButton *B_Exclui;
    QFrame *Template_Separator1;
    QToolButton *B_Localiza;
    QToolButton *B_Pesquisa_Principal;
    QToolButton *B_Filtro;
    QToolButton *B_Print;
    QFrame *Template_Separator2;
    QToolButton *B_Sair;
    QFrame *Template_Separator3;
    widgets::Translator *siLang_F_EntryGrid5;

    // What the listing prints, set by the descendant: a data grid, or a grid view (banded or not).
    widgets::DataGrid *Grid = nullptr;
    widgets::GridView *cxGridTV = nullptr;
    widgets::GridView *cxGridBandTV = nullptr;

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose(CloseAction &Action);
    virtual void FormDestroy();
    virtual void FormKeyPress(QChar &Key);
    virtual void B_SairClick();
    virtual void B_LocalizaClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();

    // The command rule.
    void Ativa_Desativa_Botoes() override;
    // Sorts the column's query by the column (a descendant binds it to its grid's title click).
    void CliqueTitulo(widgets::GridColumn *Column);
    // Sorts the view's query by its focused column (the given one when none is focused): ascending at
    // first, then the other way round at each click; the view's other columns lose their sort.
    void CliqueTituloCxGrid(widgets::GridView *pGrid, widgets::GridColumn *Column);
    // Destino gets Origem's rows, field by field by position.
    static void CopiaCriterios(data::Query &Destino, data::Query &Origem);

private:
    TF_FiltroGlobal2 *F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

} // namespace zelta::windows

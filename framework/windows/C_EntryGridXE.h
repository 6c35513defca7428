// TCF_EntryGridXE: the second generation's list window over a query on Global_Library.DBXConnection, with
// the list of the companies the user may see. The base binds only its exit button and the three dataset
// events (the command rule); the descendant binds the other buttons and menu items, gives MainTable its
// text, and opens qryEmpresa.
#pragma once

#include "framework/windows/C_Global_FormXE.h"
#include "framework/windows/CommandRule.h"

class QAction;
class QMenu;
class QToolButton;

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::windows {

class GridPrinter;

class TCF_EntryGridXE : public TCF_Global_FormXE, public MainTableEvents
{
    Q_OBJECT
public:
    explicit TCF_EntryGridXE(QWidget *owner = nullptr);

    QToolButton *btnAltera;
    QToolButton *btnExclui;
    QToolButton *btnNovo;
    QFrame *Template_Separator2;
    QToolButton *btnLocaliza;
    QToolButton *btnPesquisa;
    QToolButton *btnFiltro;
    QToolButton *btnImprime;
    QFrame *Template_Separator3;
    QToolButton *btnSair;
    QToolButton *cxButton1;
    data::Query *MainTable;
    data::DataSource *dsMainTable;
    data::Query *qryEmpresa;
    data::DataSource *dsEmpresa;
    QMenu *Main_PopupMenu;
    QAction *Novo1;
    QAction *Altera1;
    QAction *Exclui1;
    QAction *N3;
    QAction *Localizar;
    QAction *LimparFiltro;
    QAction *N1;
    QAction *Imprime1;
    QAction *N2;
    QAction *Sair1;
    // Prints a grid for the descendants that link one to it.
    GridPrinter *PrintGrid;

    virtual void FormCreate();
    virtual void btnSairClick();

    // The command rule; the permissions are read on MainTable's connection before its first run.
    void Ativa_Desativa_Botoes() override;
    bool LocalizaFiltro() const { return false; }

private:
    bool notInsert = false;
    bool notUpdate = false;
    bool notDelete = false;
    bool m_permissionsRead = false;
};

} // namespace zelta::windows

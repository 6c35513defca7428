// The earliest lookup dialog, whose caller prepares the query with a "WordSearch" parameter and which
// keeps every column of the chosen row; and OrdenaPorColuna, the column-title sort of any grid over a
// first-generation query.
#pragma once

#include "framework/windows/LookupWindow.h"
#include "platform/data/Variant.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelta::data {
class Query;
}

namespace zelta::windows {

class TF_PesquisaGlobal : public LookupWindow
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    int ResultField = 0;                    // the column (from 1) to return
    bool WordSearch = false;                // whether the search panel is offered
    QList<data::Variant> Results;           // the values of the row chosen by the last confirmed Open
    const QMetaObject *TableForm = nullptr; // declared, never used

    QPushButton *B_Pesquisa;
    QLabel *Label1;
    QLineEdit *Word_Search;
    QRadioButton *RadioButton1; // "Conteúdo"
    QRadioButton *RadioButton2; // "Iniciado por"
    QRadioButton *RadioButton3; // "Finalizado por"
    QMenu *PopupMenu2;
    QAction *Pesquisar2;
    // The caller puts a statement with the text parameter "WordSearch" here before Open.
    data::Query *Query;

    // Shows the dialog; the value of column ResultField of the chosen row, or Null when cancelled.
    data::Variant Open();
    // Column `index` (from 1) of the row chosen by the last confirmed Open.
    data::Variant GetResults(int index) const;

    void FormShow() override;
    virtual void B_PesquisaClick();
    void Pesquisar1Click() override;
    // Searches, then gives the grid the focus.
    virtual void Pesquisar2Click();
    void DBGrid1TitleClick(widgets::GridColumn *column) override;
    // Published but bound to nothing.
    void DBGrid3D1DblClick();

private:
    void setSearchParameter();
};

// Sorts the first-generation query of `grid` by `column`: the query's text is cut at its first
// "where" and "order by", and the order part becomes the column, ascending, or descending when it
// was ascending by that column. A query that fails to reopen gets its previous text back, after
// "Erro no filtro!", and the operation ends silently.
void OrdenaPorColuna(widgets::DataGrid *grid, widgets::GridColumn *column);

// The one instance, created at start-up.
extern TF_PesquisaGlobal *F_PesquisaGlobal;

} // namespace zelta::windows

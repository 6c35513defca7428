// What the lookup dialogs share: the window "Pesquisa " with its tool bar (OK, Cancel and the hidden
// table button), the search panel that each dialog fills, the read-only grid over the result that
// shows every field of the data, the pop-up menu of the window and the grid, and the keys: Enter
// searches inside the search area and accepts elsewhere, F3 searches, Esc cancels.
#pragma once

#include "framework/windows/Form.h"

class QAction;
class QFrame;
class QMenu;
class QToolButton;

namespace zelta::data {
class DataSet;
class DataSource;
} // namespace zelta::data

namespace zelta::widgets {
class DataGrid;
class GridColumn;
} // namespace zelta::widgets

namespace zelta::windows {

class LookupWindow : public Form
{
    Q_OBJECT
public:
    QFrame *ToolBar1;
    QToolButton *B_OK;
    QToolButton *B_Cancela;
    QToolButton *B_Tabela; // hidden, no action
    QFrame *Panel1;
    widgets::DataGrid *DBGrid1;
    QMenu *PopupMenu1;
    QAction *Pesquisar1;
    QAction *OK1;
    QAction *Cancela1;
    data::DataSource *DataSource1;

    // Event handlers. OK and Cancel close the dialog with their modal result.
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void DBGrid1DblClick();
    virtual void OK1Click();
    virtual void Cancela1Click();
    virtual void Pesquisar1Click() = 0;
    virtual void DBGrid1TitleClick(widgets::GridColumn *column) = 0;
    virtual void FormShow() {}

protected:
    // `searchCaption` is the caption of Pesquisar1 ("&Localizar" or "&Pesquisar").
    LookupWindow(QWidget *parent, const QString &searchCaption);

    // A right click in `control` opens `menu`. The items' keys are not shortcuts: the window's key
    // rules below decide what Enter, F3 and Esc do.
    static void attachMenu(QWidget *control, QMenu *menu);
    // The part of the window where Enter runs `enterSearch` instead of accepting the dialog.
    void setSearchArea(QWidget *area, QAction *enterSearch);
    QSize sizeHint() const override;

private:
    // The grid shows every field of the dataset of DataSource1, in field order, titled by its
    // display name; this runs whenever the data opens.
    void showFieldsInGrid();
    void keyDown(int &key);

    QWidget *m_searchArea = nullptr;
    QAction *m_enterSearch = nullptr;
};

} // namespace zelta::windows

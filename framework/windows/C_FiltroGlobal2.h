// TF_FiltroGlobal2: the criteria filter of the first-generation list window. The user composes rows of
// connector, field, operator and values; on OK the condition part of the list's query (after the WHERE
// marker) is rebuilt with every value bound as a parameter, checked against the database without fetching
// a row, and the list reopens with it.
#pragma once

#include "framework/windows/ToolPanel.h"
#include "platform/data/Variant.h"

#include <vector>

class QFrame;
class QLabel;
class QToolButton;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
} // namespace zelta::data

namespace zelta::widgets {
class ComboBox;
class DataGrid;
class Edit;
} // namespace zelta::widgets

namespace zelta::windows {

// Gives a criteria query its text (five text columns, no rows) and its update object, whose statements
// are comments: the rows live only in the query's cache.
void prepareCriteriaQuery(data::Query &query, data::UpdateSql &updates);

class TF_FiltroGlobal2 : public ToolPanelForm
{
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *owner = nullptr);

    data::DataSource *DS_Criterio;
    data::Query *Q_Criterio;
    data::UpdateSql *Upd_Criterio;
    QFrame *Panel1;
    QFrame *DBCtrlGrid1;
    widgets::DataGrid *DBCtrlGrid1Rows; // the rows of the control grid; the current one is edited below it
    widgets::ComboBox *DBComboBox3;
    widgets::ComboBox *DBComboBox1;
    widgets::ComboBox *DBComboBox2;
    widgets::Edit *DBEdit1;
    widgets::Edit *DBEdit2;
    QFrame *Panel2;
    QLabel *Label5;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QFrame *DBNavigator1;
    QToolButton *DBNavigator1Insert;
    QToolButton *DBNavigator1Delete;
    data::Query *QryTeste;
    QToolButton *B_OK;
    QToolButton *B_Cancela;

    // True after a filter was applied.
    bool OK = false;

    // Shows the dialog for `MTable` and, on OK with valid criteria, rewrites and reopens it.
    void Filtro(data::Query &MTable);
    // Whether the text of `Q` (with the condition "1 = 0" added) opens on the database.
    bool TestaCriterio(data::Query &Q);

    virtual void Q_CriterioAfterInsert(data::DataSet &DataSet);
    virtual void DBEdit1Click();
    virtual void DBEdit2Click();
    virtual void DBComboBox2Change();
    virtual void B_OK1Click();
    virtual void B_Cancela1Click();

private:
    void DBNavigator1InsertClick();
    void DBNavigator1DeleteClick();
    void buildCriteriaHeader();
    void buildCriteriaGrid();

    struct Condition;
    std::vector<Condition> conditions(const data::Query &MTable);
    void bindListParameters(data::Query &query) const;
    static void bindConditions(data::Query &query, const std::vector<Condition> &conditions);

    std::vector<data::Variant> ParametersValues;
    QString CampoDefault;
};

} // namespace zelta::windows

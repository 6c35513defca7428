// A small list window and record editor over the demo clients, written as the system's descendants of
// the base windows are (components, queries and handlers only), so that a user can try New, Change,
// Delete, Filter and column sorting on the demo database before the export order windows exist.
#pragma once

#include "framework/windows/C_DetailGrid5.h"
#include "framework/windows/C_EntryGrid5.h"

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::widgets {
class CheckBox;
class DataGrid;
class Edit;
class LookupComboBox;
class NumericEdit;
} // namespace zelta::widgets

namespace zelta::windows {

class DemoClientEditor : public TF_DetailGrid5
{
    Q_OBJECT
public:
    DemoClientEditor(QWidget *owner, data::DataSource *clients);

    widgets::NumericEdit *EditCodigo;
    widgets::Edit *EditNome;
    widgets::LookupComboBox *ComboPais;
    widgets::Edit *EditFone;
    widgets::Edit *EditEmail;
    widgets::CheckBox *CheckAtiva;
    data::Query *Q_Pais;
    data::DataSource *DS_Pais;

    void FormCreate() override;
};

class DemoClientList : public TF_EntryGrid5
{
    Q_OBJECT
public:
    explicit DemoClientList(QWidget *owner = nullptr);

    widgets::DataGrid *DBGrid1;
    DemoClientEditor *F_Cliente;

    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_NovoClick();
    void MainTableAfterInsert(data::DataSet &DataSet);
};

} // namespace zelta::windows

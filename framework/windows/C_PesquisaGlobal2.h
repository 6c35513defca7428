// The forerunner of the current lookup dialog: the same column search on "Data_Base", with its own
// operator order, a search button in the panel, no automatic acceptance and no hidden ROWID column.
#pragma once

#include "framework/windows/ColumnSearchLookup.h"

class QPushButton;

namespace zelta::windows {

class TF_PesquisaGlobal2 : public ColumnSearchLookup
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    QPushButton *B_Pesquisa;
    data::Query *Query;

    // As the current dialog's Open without an order column; DefaultOperator counts in this
    // dialog's order (1 is "Contendo").
    data::Variant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    virtual void B_PesquisaClick();
    void FormShow() override;
    // Published but bound to nothing.
    void DBGrid3D1DblClick();

protected:
    data::Query &searchQuery() override { return *Query; }
    data::DataSet &shownData() override;
    QWidget *searchButton() const override;
    void search() override { B_PesquisaClick(); }
};

// The one instance, created at start-up.
extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;

} // namespace zelta::windows

/*
 * Gives the lookup base one query on "Data_Base" that is both the text to run and the rows shown,
 * and acts after each opening of it to hide the ROWID columns.
 */
#include "framework/windows/C_PesquisaGlobal5.h"

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/LayoutBuilder.h"

namespace zelta::windows {

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent) : LocateLookup(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    widgets::LayoutBuilder ui(this);
    Query = ui.component<data::Query>("Query", data::Generation::First);
    Query->setDatabaseName(QStringLiteral("Data_Base"));
    ui.bind(Query->afterOpen, &TF_PesquisaGlobal5::QueryAfterOpen);
    DataSource1->setDataSet(Query);
}

void TF_PesquisaGlobal5::QueryAfterOpen(data::DataSet &)
{
    // Repeated at each opening because the columns depend on the caller's SQL.
    hideRowidColumns();
}

data::DataSet &TF_PesquisaGlobal5::shownData()
{
    return *Query;
}

} // namespace zelta::windows

#include "framework/windows/C_PesquisaGlobal5.h"

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

namespace zelta::windows {

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent) : LocateLookup(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    Query = new data::Query(data::Generation::First, this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(QStringLiteral("Data_Base"));
    Query->afterOpen = [this](data::DataSet &) { QueryAfterOpen(); };
    DataSource1->setDataSet(Query);
}

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    hideRowidColumns();
}

data::DataSet &TF_PesquisaGlobal5::shownData()
{
    return *Query;
}

} // namespace zelta::windows

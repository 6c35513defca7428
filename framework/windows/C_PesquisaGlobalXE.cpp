#include "framework/windows/C_PesquisaGlobalXE.h"

#include "framework/session/U_Global_Library.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

namespace zelta::windows {

TF_PesquisaGlobalXE *F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget *parent) : LocateLookup(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
    query = new data::Query(data::Generation::Second, this);
    query->setObjectName(QStringLiteral("query"));
    // Without a connection of its own it runs on Global_Library's, looked up when it opens.
    query->setDefaultConnection(&globalConnection);
    dspMain = new data::Provider(this);
    dspMain->setObjectName(QStringLiteral("dspMain"));
    dspMain->setDataSet(query);
    cdsMain = new data::ClientDataSet(this);
    cdsMain->setObjectName(QStringLiteral("cdsMain"));
    cdsMain->setProvider(dspMain);
    cdsMain->afterOpen = [this](data::DataSet &) { cdsMainAfterOpen(); };
    DataSource1->setDataSet(cdsMain);
}

void TF_PesquisaGlobalXE::cdsMainAfterOpen()
{
    hideRowidColumns();
}

data::DataSet &TF_PesquisaGlobalXE::shownData()
{
    return *cdsMain;
}

} // namespace zelta::windows

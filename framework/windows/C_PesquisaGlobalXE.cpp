/*
 * Builds a chain in which query feeds dspMain, dspMain feeds cdsMain, and cdsMain feeds the grid
 * through DataSource1. The base therefore gets two different objects: searchQuery() is where the
 * SQL text goes, shownData() is where the rows come from.
 */
#include "framework/windows/C_PesquisaGlobalXE.h"

#include "framework/session/U_Global_Library.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/LayoutBuilder.h"

namespace zelta::windows {

TF_PesquisaGlobalXE *F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget *parent) : LocateLookup(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
    widgets::LayoutBuilder ui(this);
    query = ui.component<data::Query>("query", data::Generation::Second);
    // Without a connection of its own it runs on Global_Library's, looked up when it opens.
    query->setDefaultConnection(&globalConnection);
    dspMain = ui.component<data::Provider>("dspMain");
    dspMain->setDataSet(query);
    cdsMain = ui.component<data::ClientDataSet>("cdsMain");
    cdsMain->setProvider(dspMain);
    // Bound to the client dataset, not to query, because the grid's columns come from cdsMain.
    ui.bind(cdsMain->afterOpen, &TF_PesquisaGlobalXE::cdsMainAfterOpen);
    DataSource1->setDataSet(cdsMain);
}

void TF_PesquisaGlobalXE::cdsMainAfterOpen(data::DataSet &)
{
    hideRowidColumns();
}

data::DataSet &TF_PesquisaGlobalXE::shownData()
{
    return *cdsMain;
}

} // namespace zelta::windows

// The lookup dialog of the second generation: the caller's query runs on the connection of
// Global_Library, and the rows shown and returned come from a client dataset over it.
#pragma once

#include "framework/windows/LocateLookup.h"

namespace zelta::data {
class ClientDataSet;
class Provider;
} // namespace zelta::data

namespace zelta::windows {

class TF_PesquisaGlobalXE : public LocateLookup
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobalXE(QWidget *parent = nullptr);

    // Runs on Global_Library's connection unless it is given one of its own.
    data::Query *query;
    data::Provider *dspMain;
    data::ClientDataSet *cdsMain;

    virtual void cdsMainAfterOpen(data::DataSet &DataSet);

protected:
    data::Query &searchQuery() override { return *query; }
    data::DataSet &shownData() override;
};

// The one instance, created at start-up and reused by every caller.
extern TF_PesquisaGlobalXE *F_PesquisaGlobalXE;

} // namespace zelta::windows

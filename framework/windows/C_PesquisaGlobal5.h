// The lookup dialog of the first generation: the caller's query runs on "Data_Base".
#pragma once

#include "framework/windows/LocateLookup.h"

namespace zelta::windows {

class TF_PesquisaGlobal5 : public LocateLookup
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);

    data::Query *Query;

    virtual void QueryAfterOpen(data::DataSet &DataSet);

protected:
    data::Query &searchQuery() override { return *Query; }
    data::DataSet &shownData() override;
};

// The one instance, created at start-up and reused by every caller.
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;

} // namespace zelta::windows

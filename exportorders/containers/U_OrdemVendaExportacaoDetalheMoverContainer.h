// TF_OrdemVendaExportacaoDetalheMoverContainer ("Mover Container..."): moves the detail window's current
// container to another invoice of the order, through the container level's checks and writing.
#pragma once

#include "exportorders/containers/ContainerDestinationDialog.h"

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalheMoverContainer : public ContainerDestinationDialog
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheMoverContainer(TF_OrdemVendaExportacaoDetalhe &detail);

protected:
    bool executa() override;
};

} // namespace zelta::exportorders
